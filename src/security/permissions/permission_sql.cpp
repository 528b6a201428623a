/*
 * Builds and runs the permission model's statements on a caller's TImpQuery, each passed as a list
 * of lines for setSQL. Selects opened here stay open except in enteros_de, which closes its query.
 */
#include "permission_sql.h"

#include "timpquery.h"

bool abro_con_filas(TImpQuery &q, const QStringList &select)
{
    q.setSQL(select);
    q.setActive(true);
    // Eof right after opening means the select gave no row.
    return !q.Eof();
}

void ejecuto_sentencia(TImpQuery &q, const QStringList &sentencia)
{
    q.setSQL(sentencia);
    q.ExecSQL();
}

QString sql_numero(int valor)
{
    return QString::number(valor);
}

QList<int> enteros_de(TImpQuery &q, const QStringList &select, const QString &columna)
{
    QList<int> valores;
    q.setSQL(select);
    q.setActive(true);
    for (; !q.Eof(); q.Next())
        valores << q.FieldByName(columna).AsInteger();
    // Closed so the caller can run its next statement on the same query.
    q.Close();
    return valores;
}

QStringList insercion_concesion(int id_grupo, int id_tarea, bool activa, int id_sistema)
{
    // Example: (4, 12, true, 3) gives the lines that join into "insert ... values (4,12,1,3)".
    return {QStringLiteral("insert into SEG_GRUPO_TAREA (id_grupo,id_tarea,activa,id_sistema) values ("),
            sql_numero(id_grupo) + QLatin1Char(','),
            sql_numero(id_tarea) + QLatin1Char(','),
            activa ? QStringLiteral("1,") : QStringLiteral("0,"),
            sql_numero(id_sistema),
            QStringLiteral(")")};
}
