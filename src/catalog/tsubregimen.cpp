/*
 * Looks up sub-regimes in DUA00027, joining DUA00113 to find those belonging to a regime, and
 * checks a tariff code's length against the sub-regime's largo_dna. Single-value queries are built
 * by por_codigo and read either through entero or through abro and cons; cons is closed after each
 * direct read.
 */
#include "tsubregimen.h"

#include "item_list.h"
#include "texto.h"

namespace {

const QString kNombre = QStringLiteral("nombre");
const QString kCodOper = QStringLiteral("cod_oper");

// A linear scan that keeps each name once in the combo, since the joined rows can repeat a name.
bool contiene_texto(const ItemList &lista, const QString &texto)
{
    for (const ListItem &item : lista.items)
        if (item.text == texto)
            return true;
    return false;
}

// The digits of a tariff code as a number; 0 when they are no number.
qint64 numero_de_ncm(QString ncm)
{
    // Dots and blanks are stripped first, so "8471.30 00" becomes 84713000. Any other character
    // makes toLongLong fail and yield 0.
    ncm.remove(QLatin1Char('.'));
    ncm.remove(QLatin1Char(' '));
    return ncm.toLongLong();
}

}  // namespace

QStringList Tsubregimen::por_codigo(const QString &columnas, int cod) const
{
    return {QStringLiteral("select ") + columnas + QStringLiteral(" from DUA00027"),
            QStringLiteral("where codigo=") + QString::number(cod)};
}

void Tsubregimen::cargo_combo(const QString &tipo_oper, ItemList &combo, bool propios)
{
    combo.clear();
    QStringList sql{QStringLiteral("select s.* from DUA00027 s, DUA00113 a"),
                    QStringLiteral("where s.codigo=a.subregimen"),
                    QStringLiteral("and a.cod_regimen=") + citado_entero(tipo_oper)};
    if (propios)
        sql << QStringLiteral("and normal=1");
    recorro(sql, [&](const TImpQuery &q) {
        const QString nombre = q.FieldByName(kNombre).AsString();
        if (!contiene_texto(combo, nombre))
            combo.add(nombre);
    });
}

QString Tsubregimen::doy_nombre(const QString &cod)
{
    return nombre_de(QStringLiteral("DUA00027"), cod);
}

QString Tsubregimen::doy_codigo(const QString &nom)
{
    return codigo_texto_de(QStringLiteral("DUA00027"), nom);
}

int Tsubregimen::doy_regimen(int tipo_oper, int cod)
{
    const QString regimen = QStringLiteral("regimen");
    // First tries the row restricted to the operation kind; only when none matches does it fall
    // back to the code alone.
    if (abro(por_codigo(regimen, cod) << QStringLiteral("and cod_oper=") + QString::number(tipo_oper))) {
        const int valor = cons.FieldByName(regimen).AsInteger();
        cons.Close();
        return valor;
    }
    return entero(por_codigo(regimen, cod), regimen);
}

int Tsubregimen::doy_cod_oper(int tipo_oper, int cod)
{
    int filas = 0;
    int cod_oper = tipo_oper;
    recorro(por_codigo(kCodOper, cod), [&](const TImpQuery &q) {
        ++filas;
        cod_oper = q.FieldByName(kCodOper).AsInteger();
    });
    // filas counts every row for the code; with none or several, the caller's tipo_oper comes back
    // unchanged.
    return filas == 1 ? cod_oper : tipo_oper;
}

int Tsubregimen::largo_ncm(int cod)
{
    return entero(por_codigo(QStringLiteral("largo"), cod), QStringLiteral("largo"));
}

int Tsubregimen::largo_ncm_dna(int cod)
{
    return entero(por_codigo(QStringLiteral("largo_dna"), cod), QStringLiteral("largo_dna"));
}

bool Tsubregimen::ncm_valido(const QString &ncm, int subregimen)
{
    // A required length under 2 means no check is made, so every code passes.
    const int largo = largo_ncm_dna(subregimen);
    if (largo < 2)
        return true;
    // arg pads the number with leading blanks to largo characters, and ceros_por_blancos is given
    // that padding. For example, with largo 10, the number 847130 gets four padding characters, so
    // the text starts with "00" and fails. A code that reads as 0 fails whenever largo is 2 or
    // more. A number longer than largo is not cut and passes.
    const QString ajustado =
        ceros_por_blancos(QStringLiteral("%1").arg(numero_de_ncm(ncm), largo));
    return !ajustado.startsWith(QStringLiteral("00"));
}
