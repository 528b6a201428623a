#pragma once

#include <QString>

class TPageBuffer;

// The office as its documents present it, from the installation's settings (section
// "Instalacion" of cotizaciones.ini): "OficinaNombre", "OficinaDireccion", "OficinaCuit",
// "OficinaTelefono", "OficinaCorreo" and "OficinaLogo", the path of an image file. The texts are
// HTML-escaped. The logo is embedded in the document as a data: URI, so the document shows it
// wherever it goes (the viewer, its PDF, a mailed copy); a logo that is not a readable PNG,
// JPEG, GIF or WebP file of at most kLogoMaximo bytes is left out and the reason logged.
class IdentidadOficina
{
public:
    static constexpr qint64 kLogoMaximo = 512 * 1024;

    IdentidadOficina();

    // Sets oficina_nombre, oficina_direccion, oficina_cuit, oficina_telefono, oficina_correo
    // and oficina_logo (an img element, or empty).
    void pongo_en(TPageBuffer &pag) const;
    // Sets oficina_nombre only, for the mailed pages.
    void pongo_nombre_en(TPageBuffer &pag) const;

    // The img element of the image file at ruta, described by alt (HTML text); empty when the
    // file is no usable logo.
    static QString logo_html(const QString &ruta, const QString &alt);

private:
    QString nombre_;
    QString direccion_;
    QString cuit_;
    QString telefono_;
    QString correo_;
    QString ruta_logo_;
};
