#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class DBConn;
class TImpQuery;

// The quotations (rows of COTI0001) a list shows: one statement with the list's conditions, in
// the order the list asks the database for, read a page at a time where the engine pages
// (PostgreSQL and SQLite take "limit ... offset ..."), whole in one go elsewhere. Each row
// carries the columns the lists show and, as nombre_padre, the name of its parent quotation
// (NULL when there is none).
class ConsultaCotis
{
public:
    using Fila = std::function<void(const TImpQuery &)>;

    // condiciones: lines of the where clause, the first beginning with "Where".
    ConsultaCotis(DBConn *db, QStringList condiciones);

    // Order expressions, each with its direction; the code always breaks ties, so that pages
    // follow one another.
    void ordeno(const QStringList &orden);
    // Whether pages are read one at a time.
    bool pagina() const;
    // Calls fila on each row from position desde on, at most cantidad of them (all the rest
    // where the engine does not page); the number of rows read.
    int leo(int desde, int cantidad, const Fila &fila) const;
    // Calls fila on every row, in the list's order.
    void leo_todas(const Fila &fila) const;

private:
    QStringList sentencia() const;
    int recorro(const QStringList &sql, const Fila &fila) const;

    DBConn *db_;
    QStringList condiciones_;
    QStringList orden_;
};
