#pragma once

#include "formato_documento.h"
#include "identidad_oficina.h"
#include "nombres_recordados.h"
#include "tlineas_calculos.h"
#include "tpagebuffer.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>

class Tcotizacion;
class Tcoti_cliente;
class Trubros;
class Trubro_facturacion;
struct Tlinea_rubro;

// The HTML document of a quotation, assembled from the page, item, concept and calculation
// templates of the installation's template folder (CotiEmpresa* for general quotations,
// CotiParticular* for particular ones). Texts users type and catalogue names are HTML-escaped;
// the rows built here go into the outer template as HTML. Each catalogue entry a document shows
// is looked up once per CotiDocumento, and the office's identity read once, so a window that
// makes its document again and again keeps one. Besides the variables the installation's own templates
// rely on, the document gives ours the quotation's code, date and validity, the office's
// identity and the amounts as the client reads them (the "_texto" variables).
class CotiDocumento
{
public:
    explicit CotiDocumento(QString dir_actual);

    std::unique_ptr<TPageBuffer> general(const Tcotizacion &coti);
    std::unique_ptr<TPageBuffer> particular(const Tcoti_cliente &coti);

private:
    // Loads the four templates whose names start with prefijo; returns the page.
    std::unique_ptr<TPageBuffer> cargo_plantillas(const QString &prefijo);
    void pongo_cabecera(TPageBuffer &pag, const Tcotizacion &coti) const;
    void pongo_datos_documento(TPageBuffer &pag, const Tcotizacion &coti) const;
    static void pongo_datos_cliente(TPageBuffer &pag, const Tcoti_cliente &coti);
    void pongo_rubros(TPageBuffer &pag, const Trubros &rubros);
    QString fila_rubro(const Trubro_facturacion &rubro);
    QString fila_concepto(const Tlinea_rubro &linea);
    void pongo_liquidacion_impuestos(const Tlinea_rubro &linea);
    // decimales: those of the currency of the item or concept line the lines belong to.
    QString filas_calculo(const Tlineas_calculos &lineas, int decimales);
    QString fila_calculo(const Tlinea_calculo &linea, int decimales);
    NombreMagnitud nombre_magnitud();

    // An expense concept as a document shows it.
    struct ConceptoMostrado
    {
        QString nombre;  // empty for a concept that is not in the catalogue
        bool liquida_iva = false;
    };
    const ConceptoMostrado &concepto(int codigo);

    QString dir_actual_;
    FormatoDocumento formato_;
    IdentidadOficina oficina_;
    bool particular_ = false;
    TPageBuffer rubro_;
    TPageBuffer concepto_;
    TPageBuffer calculo_;
    NombresRecordados magnitudes_;
    NombresRecordados signos_;  // currency symbols
    QHash<int, ConceptoMostrado> conceptos_;
};
