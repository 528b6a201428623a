#pragma once

#include "formato_documento.h"
#include "nombres_recordados.h"

#include <QString>

class Tcotizacion;
class Tcoti_cliente;
class Trubro_facturacion;

// The summary of a quotation that the approval request shows above its answer buttons, so a
// manager can answer from the mail: its name, client, validity and billing items with their
// amounts, as an HTML fragment styled inline for mail programs. Texts from the database are
// HTML-escaped.
class ResumenCotizacion
{
public:
    ResumenCotizacion();

    QString general(const Tcotizacion &coti);
    QString particular(const Tcoti_cliente &coti);

private:
    // cliente: HTML text; empty for a general quotation.
    QString html(const Tcotizacion &coti, const QString &cliente);
    QString filas_rubros(const Tcotizacion &coti);
    QString fila_rubro(const Trubro_facturacion &rubro);

    FormatoDocumento formato_;
    NombresRecordados magnitudes_;
    NombresRecordados signos_;  // currency symbols
};
