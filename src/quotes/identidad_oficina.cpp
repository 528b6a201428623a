/*
 * Reads the office's letterhead settings once, at construction, HTML-escaping each text, and
 * writes them as template variables into a page buffer. The logo path is kept as typed and is read
 * only when pongo_en runs, so each call reads the file again. logo_html reads at most kLogoMaximo
 * bytes, checks the leading bytes for a known image type and embeds the file, base64-encoded, in
 * an img element. A rejected logo logs a warning and leaves its variable empty.
 */
#include "identidad_oficina.h"

#include "installation_settings.h"
#include "tpagebuffer.h"

#include <QFile>
#include <QFileInfo>
#include <QtDebug>

#include <optional>

namespace {

// The letterhead of an installation that names no office.
const QString kNombreComun = QStringLiteral("Despachos Aduaneros");

QString texto(const char *clave)
{
    return InstallationSettings::text(QLatin1String(clave)).trimmed().toHtmlEscaped();
}

// The media type of the image the bytes begin, or empty for anything else.
QString tipo_imagen(const QByteArray &datos)
{
    if (datos.startsWith("\x89PNG\r\n\x1a\n"))
        return QStringLiteral("image/png");
    if (datos.startsWith("\xff\xd8\xff"))
        return QStringLiteral("image/jpeg");
    if (datos.startsWith("GIF87a") || datos.startsWith("GIF89a"))
        return QStringLiteral("image/gif");
    if (datos.startsWith("RIFF") && datos.mid(8, 4) == "WEBP")
        return QStringLiteral("image/webp");
    // Only the leading bytes are checked; the rest of the file is not examined.
    return QString();
}

void descarto_logo(const QString &ruta, const QString &motivo)
{
    qWarning().noquote() << QStringLiteral("No se muestra el logo de la oficina %1: %2.")
                                .arg(ruta, motivo);
}

// The file's bytes when it is a regular file within the bound; never reads past the bound.
std::optional<QByteArray> leo_archivo(const QString &ruta)
{
    // The file is opened only after QFileInfo has shown it to be a regular file.
    const QFileInfo info(ruta);
    QFile archivo(ruta);
    QByteArray datos;
    QString motivo;
    if (!info.isFile())
        motivo = info.exists() ? QStringLiteral("no es un archivo") : QStringLiteral("no existe");
    else if (!archivo.open(QIODevice::ReadOnly))
        motivo = QStringLiteral("no se puede leer");
    else if (datos = archivo.read(IdentidadOficina::kLogoMaximo + 1);
             datos.size() > IdentidadOficina::kLogoMaximo)
        motivo = QStringLiteral("ocupa más de %1 bytes").arg(IdentidadOficina::kLogoMaximo);
    // An empty reason means every check passed. An empty but readable file also passes here, and
    // tipo_imagen then rejects it.
    if (motivo.isEmpty())
        return datos;
    descarto_logo(ruta, motivo);
    return std::nullopt;
}

}  // namespace

IdentidadOficina::IdentidadOficina()
    : nombre_(texto("OficinaNombre"))
    , direccion_(texto("OficinaDireccion"))
    , cuit_(texto("OficinaCuit"))
    , telefono_(texto("OficinaTelefono"))
    , correo_(texto("OficinaCorreo"))
    , ruta_logo_(InstallationSettings::text(QStringLiteral("OficinaLogo")).trimmed())
{
    // An empty or blank OficinaNombre falls back to kNombreComun, which also becomes the logo's
    // alt text.
    if (nombre_.isEmpty())
        nombre_ = kNombreComun;
}

void IdentidadOficina::pongo_en(TPageBuffer &pag) const
{
    pongo_nombre_en(pag);
    pag.SetVarVal(QStringLiteral("oficina_direccion"), direccion_);
    pag.SetVarVal(QStringLiteral("oficina_cuit"), cuit_);
    pag.SetVarVal(QStringLiteral("oficina_telefono"), telefono_);
    pag.SetVarVal(QStringLiteral("oficina_correo"), correo_);
    // With no logo path set, the file is not read and no warning is logged.
    pag.SetVarVal(QStringLiteral("oficina_logo"),
                  ruta_logo_.isEmpty() ? QString() : logo_html(ruta_logo_, nombre_));
}

void IdentidadOficina::pongo_nombre_en(TPageBuffer &pag) const
{
    pag.SetVarVal(QStringLiteral("oficina_nombre"), nombre_);
}

QString IdentidadOficina::logo_html(const QString &ruta, const QString &alt)
{
    const std::optional<QByteArray> datos = leo_archivo(ruta);
    if (!datos)
        return QString();
    const QString tipo = tipo_imagen(*datos);
    if (tipo.isEmpty()) {
        descarto_logo(ruta, QStringLiteral("no es una imagen PNG, JPEG, GIF ni WebP"));
        return QString();
    }
    return QStringLiteral("<img class=\"logo\" src=\"data:%1;base64,%2\" alt=\"%3\">")
        .arg(tipo, QString::fromLatin1(datos->toBase64()), alt);
}
