/*
 * Builds the small statement patterns the security records use on top of TImpQuery: run, open,
 * test for rows, read a first-row value, compute the next id and split rows into two lists. Every
 * helper reuses the caller's query, so each call loses whatever result was open before it.
 */
#include "record_sql.h"

#include "item_list.h"
#include "timpquery.h"

#include <QDate>

namespace record_sql {

namespace {

TField campo_o_primero(const TImpQuery &query, const QString &campo)
{
    // An empty column name picks column 0, which suits single-value selects such as max(id).
    return campo.isEmpty() ? query.Fields(0) : query.FieldByName(campo);
}

}  // namespace

void ejecuto(TImpQuery &query, const QStringList &lines)
{
    query.Close();
    query.SQL = lines;
    query.ExecSQL();
}

void abro(TImpQuery &query, const QStringList &lines)
{
    query.Close();
    query.SQL = lines;
    query.setActive(true);
}

bool hay_filas(TImpQuery &query, const QStringList &lines)
{
    abro(query, lines);
    // Eof right after opening means the statement returned no rows.
    return !query.Eof();
}

int entero_de(TImpQuery &query, const QStringList &lines, const QString &campo, int ninguno)
{
    abro(query, lines);
    return query.Eof() ? ninguno : campo_o_primero(query, campo).AsInteger();
}

QString texto_de(TImpQuery &query, const QStringList &lines, const QString &campo)
{
    abro(query, lines);
    return query.Eof() ? QString() : campo_o_primero(query, campo).AsString();
}

int proximo_id(TImpQuery &query, const QString &tabla)
{
    // Example: ids 0, 3 and 7 give 8.
    return entero_de(query, {QStringLiteral("select max(id) from ") + tabla}, {}, 0) + 1;
}

bool existe_membresia(TImpQuery &query, int usuario, int grupo)
{
    return hay_filas(query, {QStringLiteral("select * from SEG_GRUPO_USER where id_usuario=%1 "
                                            "and id_grupo=%2")
                                 .arg(usuario)
                                 .arg(grupo)});
}

bool grupo_maneja_programa(TImpQuery &query, int grupo, int programa)
{
    return hay_filas(query, {QStringLiteral("select * from SEG_GRUPO_PROG"),
                             QStringLiteral("where id_grupo=%1 and id_programa=%2")
                                 .arg(grupo)
                                 .arg(programa)});
}

void reparto(TImpQuery &query, const QStringList &lines, const std::function<bool(int)> &pertenece,
             ItemList &dentro, ItemList &fuera)
{
    dentro.clear();
    fuera.clear();
    // Opening is the loop's first step, so the rows are read once from the first one; the query is
    // closed after the last row.
    for (abro(query, lines); !query.Eof(); query.Next()) {
        const int id = query.FieldByName(QStringLiteral("id")).AsInteger();
        ItemList &destino = pertenece(id) ? dentro : fuera;
        destino.add(query.FieldByName(QStringLiteral("nombre")).AsString(), id);
    }
    query.Close();
}

QString blanco_si_vacio(const QString &texto)
{
    // A single blank stands for the empty text and vacio_si_blanco reverses it, so a text that was
    // one blank also reads back empty.
    return texto.isEmpty() ? QStringLiteral(" ") : texto;
}

QString vacio_si_blanco(const QString &texto)
{
    return texto == QLatin1StringView(" ") ? QString() : texto;
}

QString hoy_yyyymmdd()
{
    return QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
}

}  // namespace record_sql
