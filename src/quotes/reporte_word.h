#pragma once

#include <QString>

class DocumentoWord;
class Tcoti_cliente;
class Trubro_facturacion;

// The readable summary of a particular quotation typed into a word-processor document: client
// and name as the title, then per billing item its liquidation rule, calculation lines, limits
// and the expenses it includes.
class ReporteWord
{
public:
    static void escribo(const Tcoti_cliente &coti, DocumentoWord &doc);

private:
    static void escribo_titulo(const Tcoti_cliente &coti, DocumentoWord &doc);
    static void escribo_rubro(const Trubro_facturacion &rubro, DocumentoWord &doc);
    static void escribo_liquidacion(const Trubro_facturacion &rubro, const QString &signo,
                                    DocumentoWord &doc);
    static void escribo_limite(const QString &rotulo, double monto, const QString &signo,
                               DocumentoWord &doc);
    static void escribo_gastos(const Trubro_facturacion &rubro, DocumentoWord &doc);
    static void linea(const QString &texto, DocumentoWord &doc);
};
