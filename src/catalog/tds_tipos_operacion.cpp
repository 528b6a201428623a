/*
 * Keeps the transit-document type table DS000003 in shape and answers lookups on it. The
 * constructor first adds the asocia column to an older table, then inserts any fixed row whose
 * code is missing; reading the codes creates the table when it can't be read, and creation seeds
 * the three initial rows. The order matters: the fixed-row inserts name asocia, so the column must
 * exist first. Lookups and combos go through the catalogue base helpers, and the letter
 * conversions are static.
 */
#include "tds_tipos_operacion.h"

#include "edatabaseerror.h"
#include "item_list.h"

#include <array>

namespace {

const QString kNombre = QStringLiteral("nombre");

// One row as plain texts plus the asocia integer; valores reads nombre as UTF-8 and the codes as
// Latin-1.
struct FilaFija
{
    const char *codigo;
    const char *nombre;
    const char *tipo;
    int asocia;
};

// The rows every installation has, inserted when missing, in this order.
constexpr std::array<FilaFija, 4> kFilasFijas{{
    {"Z", "D.S.T.", "S", 0},
    {"A", "D.S.T. ANEXO", "S", 1},
    {"S", "D.S.E.", "E", 0},
    {"G", "DS GRANEL", "S", 0},
}};

// The first rows of a table created by the program.
constexpr std::array<FilaFija, 3> kFilasIniciales{{
    {"D", "TRASLADO", "S", 1},
    {"R", "REEMBARCO", "S", 1},
    {"T", "TRASBORDO", "M", 1},
}};

// Types that take no association when the column is added to an older table.
constexpr std::array<const char *, 3> kSinAsociacion{"S", "Z", "G"};

// Position plus one is the integer code, so this order fixes both convierto_scod and
// convierto_icod.
constexpr std::array<const char *, 3> kLetras{"D", "R", "T"};

// The row's values as an insert writes them, closing parenthesis included.
QString valores(const TImpQuery &q, const FilaFija &fila)
{
    // The caller's text opens the values list, so the parenthesis is closed here.
    return q.StrQuoted(QLatin1StringView(fila.codigo)) + QLatin1Char(',') +
           q.StrQuoted(QString::fromUtf8(fila.nombre)) + QLatin1Char(',') +
           q.StrQuoted(QLatin1StringView(fila.tipo)) + QLatin1Char(',') +
           QString::number(fila.asocia) + QLatin1Char(')');
}

}  // namespace

Tds_tipos_operacion::Tds_tipos_operacion(DBConn *db) : TCatalogo(db)
{
    asseguro_columna_asocia();
    asseguro_filas_fijas();
}

void Tds_tipos_operacion::asseguro_columna_asocia()
{
    // A working select on asocia means the table is already up to date.
    if (funciona({QStringLiteral("select asocia from DS000003")}))
        return;
    // A missing table is created, with the column, by the first row probe below.
    if (!funciona({QStringLiteral("select codigo from DS000003")}))
        return;
    // Existing rows all get asocia 1, then the listed types are set back to 0.
    ejecuto({QStringLiteral("alter table DS000003 add asocia integer")});
    ejecuto({QStringLiteral("update DS000003 set asocia=1")});
    for (const char *codigo : kSinAsociacion)
        ejecuto({QStringLiteral("update DS000003 set asocia=0 where codigo=") +
                 citado(QLatin1StringView(codigo))});
}

// A missing table is created.
QSet<QString> Tds_tipos_operacion::codigos_guardados()
{
    QSet<QString> codigos;
    try {
        // Any database error is taken as a missing table: the table is created and no codes are
        // returned, so every fixed row is inserted next.
        for (abro({QStringLiteral("select codigo from DS000003")}); !cons.Eof(); cons.Next())
            codigos.insert(cons.FieldByName(QStringLiteral("codigo")).AsString());
        cons.Close();
    } catch (const EDatabaseError &) {
        cons.Close();
        Crear_Tablas();
    }
    return codigos;
}

void Tds_tipos_operacion::asseguro_filas_fijas()
{
    const QSet<QString> codigos = codigos_guardados();
    // Example: a table holding only Z and S gets A and G inserted, in kFilasFijas order.
    for (const FilaFija &fila : kFilasFijas)
        if (!codigos.contains(QLatin1StringView(fila.codigo)))
            ejecuto({QStringLiteral("insert into DS000003 (codigo,nombre,tipo,asocia) values (") +
                     valores(cons, fila)});
}

void Tds_tipos_operacion::Crear_Tablas()
{
    try {
        // A failing create is taken to mean the table exists, so the initial rows are only written
        // into a new table.
        ejecuto({QStringLiteral("create table DS000003 (codigo varchar(1), nombre varchar(30), "
                                "TIPO VARCHAR(1), ASOCIA INTEGER)")});
    } catch (const EDatabaseError &) {
        return;  // the table exists
    }
    for (const FilaFija &fila : kFilasIniciales)
        ejecuto({QStringLiteral("insert into DS000003 values (") + valores(cons, fila)});
}

QString Tds_tipos_operacion::doy_codigo(const QString &nom)
{
    return texto({QStringLiteral("select codigo from DS000003 where nombre=") + citado(nom)},
                 QStringLiteral("codigo"));
}

QString Tds_tipos_operacion::doy_nombre(const QString &cod)
{
    return texto({QStringLiteral("select nombre from DS000003 where codigo=") + citado(cod)},
                 kNombre);
}

bool Tds_tipos_operacion::lleva_asociacion(const QString &cod)
{
    // Only a stored asocia of 1 counts as yes; 0 or any other stored value is no.
    return entero({QStringLiteral("select asocia from DS000003 where codigo=") + citado(cod)},
                  QStringLiteral("asocia"), 1) == 1;
}

void Tds_tipos_operacion::cargo_nombres(ItemList &combo, const QStringList &sql)
{
    combo.clear();
    agrego_items(combo, sql, kNombre);
    selecciono_unico(combo);
}

void Tds_tipos_operacion::cargo_combo(ItemList &combo, const QString &tip)
{
    QStringList sql{QStringLiteral("select nombre from DS000003")};
    // An empty tip lists every kind.
    if (!tip.isEmpty())
        sql << QStringLiteral("where tipo=") + citado(tip);
    cargo_nombres(combo, sql << QStringLiteral("order by nombre"));
}

void Tds_tipos_operacion::cargo_combo_por_codigo(ItemList &combo, const QString &codigo)
{
    QStringList sql{QStringLiteral("select nombre from DS000003")};
    if (!codigo.isEmpty())
        sql << QStringLiteral("where codigo=") + citado(codigo);
    cargo_nombres(combo, sql);
}

int Tds_tipos_operacion::convierto_scod(const QString &cod)
{
    // Example: "R" sits at index 1 and gives 2; any other text, lower-case "r" included, gives 0.
    for (std::size_t i = 0; i < kLetras.size(); ++i)
        if (cod == QLatin1StringView(kLetras[i]))
            return static_cast<int>(i) + 1;
    return 0;
}

QString Tds_tipos_operacion::convierto_icod(int cod)
{
    // Keeps the index inside kLetras; 0, negatives and anything above 3 give empty.
    if (cod < 1 || cod > static_cast<int>(kLetras.size()))
        return {};
    return QLatin1StringView(kLetras[static_cast<std::size_t>(cod) - 1]);
}
