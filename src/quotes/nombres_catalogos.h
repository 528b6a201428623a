#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class TCatalogo;
class TImpQuery;

// The names the quotation lists show beside the codes of a row (operation type, operation,
// sub-operation, customs office, transport), each catalogue read whole with one statement the
// first time a list needs it, so that filling a list costs no statement per row. Also the
// order of those names as an SQL expression, for lists that sort in the database.
class NombresCatalogos
{
public:
    QString tipo(int tipo_oper) const;
    QString operacion(int tipo_oper, int oper);
    QString sub_operacion(int tipo_oper, int suboper);
    QString aduana(int codigo);
    QString transporte(int codigo);
    // The names of type, operation, sub-operation and customs office of the current row of a
    // query on COTI0001.
    QStringList de_fila(const TImpQuery &q);

    // An integer expression on COTI0001 that orders its rows by the name of each column as
    // the lists show it; rows whose code has no name come first.
    QString orden_tipo() const;
    QString orden_operacion();
    QString orden_sub_operacion();
    QString orden_aduana();
    QString orden_transporte();

private:
    using Nombres = QHash<int, QString>;
    // A name and the condition on a row of COTI0001 that has it, e.g. "tipo_oper=1 and
    // operativa=10".
    struct Condicion
    {
        QString sql;
        QString nombre;
    };

    // The codes and names of the catalogue's table, read on the catalogue's connection the
    // first time; a code written as a letter (the DSMRA operations) counts by its position in
    // the alphabet.
    static const Nombres &leo(std::optional<Nombres> &nombres, const TCatalogo &catalogo,
                              const char *tabla, bool codigo_letra = false);
    const Nombres &operaciones(int tipo_oper);
    const Nombres &sub_operaciones(int tipo_oper);
    static QList<Condicion> por_codigo(const Nombres &nombres, const QString &columna,
                                       const QString &prefijo = {});
    QList<Condicion> por_tipo(const QString &columna,
                              const std::function<const Nombres &(int)> &nombres_de);
    static QString orden(QList<Condicion> condiciones);

    std::optional<Nombres> aduanas_, transportes_, otras_, otras_sub_, regimenes_,
        subregimenes_, ds_;
};
