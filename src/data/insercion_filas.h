#pragma once

#include <QString>
#include <QStringList>

class TImpQuery;

// The rows of one table inserted together: in few statements of several rows each where the
// engine takes them (PostgreSQL, SQLite), one statement per row elsewhere and on the remote
// kind. Values are SQL literals already written for the query's engine.
class InsercionFilas
{
public:
    InsercionFilas(QString tabla, QStringList columnas);

    void agrego(const QStringList &valores);
    bool vacia() const { return filas_.isEmpty(); }

    // Runs the inserts on q and forgets the rows; a database error raises.
    void ejecuto(TImpQuery &q);

    // A statement carries at most this many rows and, past the first row, this many characters.
    static constexpr int kFilasPorSentencia = 500;
    static constexpr int kLargoPorSentencia = 256 * 1024;

private:
    static bool varias_filas_por_sentencia(const TImpQuery &q);
    QString encabezado() const;
    void ejecuto_una(TImpQuery &q, const QStringList &filas) const;

    QString tabla_;
    QStringList columnas_;
    QStringList filas_;  // each "(v1, v2, ...)"
};
