/*
 * Gives catalogues one shared query, cons, and the helpers built on it. abro closes whatever ran
 * before opening the next statement, so the helpers run one after another on the same query and
 * cannot be nested: a recorro callback that called another helper would close the query it is
 * walking. texto, entero, recorro and funciona close the query when done; abro and ejecuto do not.
 * Values put into SQL text go through citado or citado_entero.
 */
#include "catalogo.h"

#include "edatabaseerror.h"
#include "item_list.h"

TCatalogo::TCatalogo(DBConn *db) : cons(db, true) {}

TCatalogo::~TCatalogo() = default;

bool TCatalogo::abro(const QStringList &sql)
{
    cons.Close();
    cons.SQL = sql;
    cons.setActive(true);
    // Eof right after opening means the statement gave no rows.
    return !cons.Eof();
}

QString TCatalogo::texto(const QStringList &sql, const QString &campo,
                         const QString &no_encontrado)
{
    // Only the first row is read; any further rows are ignored.
    const QString valor = abro(sql) ? cons.FieldByName(campo).AsString() : no_encontrado;
    cons.Close();
    return valor;
}

int TCatalogo::entero(const QStringList &sql, const QString &campo, int no_encontrado)
{
    const int valor = abro(sql) ? cons.FieldByName(campo).AsInteger() : no_encontrado;
    cons.Close();
    return valor;
}

void TCatalogo::recorro(const QStringList &sql, const std::function<void(const TImpQuery &)> &fila)
{
    // Eof is checked before each row, so an empty result calls fila zero times, and abro's result
    // is not needed.
    for (abro(sql); !cons.Eof(); cons.Next())
        fila(cons);
    cons.Close();
}

void TCatalogo::agrego_items(ItemList &lista, const QStringList &sql, const QString &campo,
                             const DatoItem &dato)
{
    recorro(sql, [&](const TImpQuery &q) {
        // An empty column name gives every item the fixed value.
        const int valor = dato.columna.isEmpty() ? dato.fijo
                                                 : q.FieldByName(dato.columna).AsInteger();
        lista.add(q.FieldByName(campo).AsString(), valor);
    });
}

void TCatalogo::agrego_items(ItemList &lista, const QStringList &sql, const QString &campo)
{
    agrego_items(lista, sql, campo, DatoItem{});
}

void TCatalogo::agrego_filas(ItemList &lista, const QStringList &sql, const QString &campo,
                             const QString &subitem)
{
    recorro(sql, [&](const TImpQuery &q) {
        // One sub-item per row is appended to what add returns.
        lista.add(q.FieldByName(campo).AsString())
            .subItems.append(q.FieldByName(subitem).AsString());
    });
}

void TCatalogo::ejecuto(const QStringList &sql)
{
    cons.Close();
    cons.SQL = sql;
    cons.ExecSQL();
}

bool TCatalogo::funciona(const QStringList &sql)
{
    // Only EDatabaseError counts as failure; any other exception propagates.
    try {
        abro(sql);
    } catch (const EDatabaseError &) {
        cons.Close();
        return false;
    }
    cons.Close();
    return true;
}

QString TCatalogo::nombre_de(const QString &tabla, int codigo)
{
    return texto({QStringLiteral("select nombre from ") + tabla,
                  QStringLiteral("where codigo=") + QString::number(codigo)},
                 QStringLiteral("nombre"));
}

QString TCatalogo::nombre_de(const QString &tabla, const QString &codigo)
{
    return texto({QStringLiteral("select nombre from ") + tabla,
                  QStringLiteral("where codigo=") + citado_entero(codigo)},
                 QStringLiteral("nombre"));
}

QStringList TCatalogo::codigo_por_nombre(const QString &tabla, const QString &nombre) const
{
    return {QStringLiteral("select codigo from ") + tabla,
            QStringLiteral("where nombre=") + citado(nombre)};
}

int TCatalogo::codigo_de(const QString &tabla, const QString &nombre)
{
    return entero(codigo_por_nombre(tabla, nombre), QStringLiteral("codigo"));
}

QString TCatalogo::codigo_texto_de(const QString &tabla, const QString &nombre)
{
    return texto(codigo_por_nombre(tabla, nombre), QStringLiteral("codigo"),
                 QStringLiteral("  "));
}

int TCatalogo::proximo_codigo(const QString &tabla)
{
    // An aggregate always yields one row, even for an empty table, so the not-found value of
    // entero does not apply here.
    return entero({QStringLiteral("select max(codigo) as maximo from ") + tabla},
                  QStringLiteral("maximo")) +
           1;
}

QString TCatalogo::citado(const QString &texto) const
{
    return cons.StrQuoted(texto);
}

QString TCatalogo::citado_entero(const QString &codigo) const
{
    bool entero = false;
    // Only whole numbers within 64-bit range pass: "12.0", "" and "1e3" become NULL. The trimmed
    // text is tested, but the original is quoted, so " 12" is sent as " 12".
    codigo.trimmed().toLongLong(&entero);
    return entero ? citado(codigo) : QStringLiteral("NULL");
}

void selecciono_unico(ItemList &lista)
{
    // A list with zero or several items keeps its current index.
    if (lista.count() == 1)
        lista.currentIndex = 0;
}
