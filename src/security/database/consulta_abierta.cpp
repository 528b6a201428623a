/*
 * Thin helpers over TImpQuery: one replaces a query's statement and opens it, the other checks the
 * names of its result columns.
 */
#include "consulta_abierta.h"

#include "timpquery.h"

void abro_consulta(TImpQuery &query, const QStringList &lineas)
{
    query.setSQL(lineas);
    query.setActive(true);
}

bool tiene_columna(const TImpQuery &query, const QString &columna)
{
    QStringList columnas;
    query.GetFieldNames(columnas);
    return columnas.contains(columna, Qt::CaseInsensitive);
}
