#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class ItemList;
class TImpQuery;

// Statement helpers of the security records. Each closes the query and replaces its statement.
namespace record_sql {

// Runs the lines; a database error raises.
void ejecuto(TImpQuery &query, const QStringList &lines);
// Opens the lines on their first row; a database error raises.
void abro(TImpQuery &query, const QStringList &lines);
bool hay_filas(TImpQuery &query, const QStringList &lines);
// The integer column `campo` (empty: the first column) of the first row, `ninguno` without rows.
int entero_de(TImpQuery &query, const QStringList &lines, const QString &campo, int ninguno);
// The text column `campo` (empty: the first column) of the first row, empty without rows.
QString texto_de(TImpQuery &query, const QStringList &lines, const QString &campo = {});
// The highest id of the table plus one (1 on an empty table).
int proximo_id(TImpQuery &query, const QString &tabla);

// Whether user `usuario` is a member of group `grupo`.
bool existe_membresia(TImpQuery &query, int usuario, int grupo);
// Whether group `grupo` has program `programa`.
bool grupo_maneja_programa(TImpQuery &query, int grupo, int programa);

// Empties both lists and adds one item per row of `lines` (columns `id` and `nombre`),
// captioned with the name and carrying the id: into `dentro` when `pertenece` the id,
// otherwise into `fuera`.
void reparto(TImpQuery &query, const QStringList &lines, const std::function<bool(int)> &pertenece,
             ItemList &dentro, ItemList &fuera);

// Empty texts are stored as a single blank and read back empty.
QString blanco_si_vacio(const QString &texto);
QString vacio_si_blanco(const QString &texto);

// Today as "yyyyMMdd".
QString hoy_yyyymmdd();

}  // namespace record_sql
