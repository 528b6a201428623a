/*
 * Looks up the condition and base magnitudes in COTIVARIABLES through one query, which abro closes
 * and reopens for each statement. It maps a magnitude's code to its name and back within one
 * operation type. Two static methods turn the numeric calculation type and the tax base into their
 * display labels.
 */
#include "tvariables.h"

#include "item_list.h"

Tvariables::Tvariables(DBConn *dbName) : cons(dbName) {}

void Tvariables::abro(const QStringList &sql)
{
    cons.Close();
    cons.SQL = sql;
    cons.setActive(true);
}

void Tvariables::cargo_combo(const QString &tipo, ItemList &combo)
{
    combo.clear();
    abro({QStringLiteral("Select * from COTIVARIABLES"), "where tipo=" + cons.StrQuoted(tipo)});
    while (!cons.Eof()) {
        combo.add(cons.FieldByName("condicion").AsString());
        cons.Next();
    }
    cons.Close();
    // A single magnitude is preselected. Otherwise currentIndex is not set here.
    if (combo.count() == 1)
        combo.currentIndex = 0;
}

int Tvariables::doy_codigo(const QString &tipo, const QString &nombre)
{
    abro({QStringLiteral("Select * from COTIVARIABLES"), "where tipo=" + cons.StrQuoted(tipo),
          "and condicion=" + cons.StrQuoted(nombre)});
    // Gives 0 when no row matches. If the name appears more than once within the type, the first
    // row returned decides.
    const int codigo = cons.Eof() ? 0 : cons.FieldByName("codigo").AsInteger();
    cons.Close();
    return codigo;
}

QString Tvariables::doy_nombre(int codigo)
{
    abro({QStringLiteral("Select * from COTIVARIABLES"),
          "where codigo=" + QString::number(codigo)});
    const QString nombre = cons.Eof() ? QString() : cons.FieldByName("condicion").AsString();
    cons.Close();
    return nombre;
}

QString Tvariables::doy_tipo_calculo(int i)
{
    switch (i) {
    // Any number other than 0, 1 or 2 gives an empty label.
    case 0: return QStringLiteral("Valor Fijo");
    case 1: return QStringLiteral("Valor Fijo Aplicado");
    case 2: return QStringLiteral("Porcentual");
    default: return {};
    }
}

QString Tvariables::doy_sobre_imp_com(int i)
{
    switch (i) {
    // These are the 0 and 1 of sobre_que_liq_impuestos; -1, which means not chosen, and any other
    // value give an empty label.
    case 0: return QStringLiteral("Ganancia");
    case 1: return QStringLiteral("Total");
    default: return {};
    }
}
