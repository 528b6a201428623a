#pragma once

#include "timpquery.h"

#include <QString>
#include <QStringList>

#include <functional>

class DBConn;
class ItemList;

// What every catalogue shares: one query `cons` on the connection given at creation, and the
// few ways a catalogue uses it — a value of the first row by key, a visit of every row, a
// filled item list, a statement run or probed.
class TCatalogo
{
public:
    explicit TCatalogo(DBConn *db);
    virtual ~TCatalogo();
    TCatalogo(const TCatalogo &) = delete;
    TCatalogo &operator=(const TCatalogo &) = delete;

    TImpQuery cons;

protected:
    // What each added item carries: the integer of a column, or a fixed value (0 by default).
    struct DatoItem
    {
        QString columna;
        int fijo = 0;
    };

    // The column of the statement's first row as text / integer; `no_encontrado` when it
    // gives no row. The query is closed afterwards.
    QString texto(const QStringList &sql, const QString &campo,
                  const QString &no_encontrado = {});
    int entero(const QStringList &sql, const QString &campo, int no_encontrado = 0);
    // Calls `fila` on every row of the statement, then closes the query.
    void recorro(const QStringList &sql, const std::function<void(const TImpQuery &)> &fila);
    // Appends one item per row: the text of column `campo`, its data as `dato` says.
    void agrego_items(ItemList &lista, const QStringList &sql, const QString &campo,
                      const DatoItem &dato);
    void agrego_items(ItemList &lista, const QStringList &sql, const QString &campo);
    // Appends one list row per result row: caption column `campo`, one sub-item `subitem`.
    void agrego_filas(ItemList &lista, const QStringList &sql, const QString &campo,
                      const QString &subitem);
    // Opens the statement on cons, closed first; true when it gave a row. Left open.
    bool abro(const QStringList &sql);
    void ejecuto(const QStringList &sql);
    // Whether the statement opens without a database error (schema probes); closes the query.
    bool funciona(const QStringList &sql);

    // The `nombre` of the table's row with that `codigo`; empty when none.
    QString nombre_de(const QString &tabla, int codigo);
    // The same for a code written as text (see citado_entero).
    QString nombre_de(const QString &tabla, const QString &codigo);
    // The `codigo` of the table's row with that `nombre`; 0 when none.
    int codigo_de(const QString &tabla, const QString &nombre);
    // The same as text; two blanks when none, as the customs reference catalogues answer.
    QString codigo_texto_de(const QString &tabla, const QString &nombre);
    // The table's highest `codigo` plus one; 1 for an empty table.
    int proximo_codigo(const QString &tabla);

    QString citado(const QString &texto) const;
    // A code compared with an integer column as quoted text: a text that is no whole number
    // matches no row, and the server engine would reject it, so it becomes NULL, which
    // equals nothing.
    QString citado_entero(const QString &codigo) const;

private:
    QStringList codigo_por_nombre(const QString &tabla, const QString &nombre) const;
};

// Selects the only item of a list that holds exactly one.
void selecciono_unico(ItemList &lista);
