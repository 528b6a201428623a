#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class TImpQuery;

// Statements shared by the operations of the permission model.

// Opens the select; true when it gives a row, on which the query stays open.
bool abro_con_filas(TImpQuery &q, const QStringList &select);
// Runs a statement that gives no rows.
void ejecuto_sentencia(TImpQuery &q, const QStringList &sentencia);
// An integer as SQL text.
QString sql_numero(int valor);
// The integer column of every row of the select, in the order the database gives them.
QList<int> enteros_de(TImpQuery &q, const QStringList &select, const QString &columna);
// The statement that grants (activa) or refuses a task of a program to a group.
QStringList insercion_concesion(int id_grupo, int id_tarea, bool activa, int id_sistema);
