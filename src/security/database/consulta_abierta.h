#pragma once

#include <QString>
#include <QStringList>

class TImpQuery;

// Replaces the query's statement by the lines and opens it on its first row.
void abro_consulta(TImpQuery &query, const QStringList &lineas);
// Whether the open query's result has a column of that name (case does not matter).
bool tiene_columna(const TImpQuery &query, const QString &columna);
