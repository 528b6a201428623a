/*
 * Keeps one staff record of LG000014 in its public fields. cargo and the cargo_* look-ups fill
 * those fields from a row, salvo writes them back and inicializo blanks them. The look-ups by name
 * or user name only find a row's code and then reload it through cargo, so every load reads the
 * same set of columns. The shared query cons is closed after each read. A code of 0 is what makes
 * salvo insert a new row.
 */
#include "tfuncionario.h"

#include "item_list.h"

namespace {

const QString kNombre = QStringLiteral("nombre");
const QString kCodigo = QStringLiteral("codigo");

}  // namespace

bool Tfuncionario::cargo(int cod)
{
    if (!abro({QStringLiteral("select * from LG000014 where codigo=") + QString::number(cod)})) {
        cons.Close();
        return false;
    }
    // The fields are read before Close because the values come from the open row.
    codigo = cons.FieldByName(kCodigo).AsInteger();
    nombre = cons.FieldByName(kNombre).AsString();
    mail = cons.FieldByName(QStringLiteral("mail")).AsString();
    seccion = cons.FieldByName(QStringLiteral("seccion")).AsString();
    UsrName = cons.FieldByName(QStringLiteral("UsrName")).AsString();
    Pswd = cons.FieldByName(QStringLiteral("Pswd")).AsString();
    cons.Close();
    return true;
}

bool Tfuncionario::cargo_donde(const QString &condicion)
{
    const bool existe = abro({QStringLiteral("select * from LG000014 where ") + condicion});
    // When no row matches, cod stays 0 and cargo is never called, so the current record is left
    // untouched.
    const int cod = existe ? cons.FieldByName(kCodigo).AsInteger() : 0;
    cons.Close();
    return existe && cargo(cod);
}

bool Tfuncionario::cargo_nombre(const QString &nom)
{
    return cargo_donde(QStringLiteral("nombre=") + citado(nom));
}

bool Tfuncionario::Cargo_UsrName(const QString &pUsrName)
{
    return cargo_donde(QStringLiteral("UsrName=") + texto_sql(pUsrName));
}

void Tfuncionario::salvo()
{
    // The bare row is inserted first so that the update below always has a row to write to.
    if (codigo == 0) {
        codigo = proximo_codigo(QStringLiteral("LG000014"));
        ejecuto({QStringLiteral("insert into LG000014 (codigo) values(") +
                 QString::number(codigo) + QLatin1Char(')')});
    }
    ejecuto({QStringLiteral("update LG000014"), QStringLiteral("set nombre=") + citado(nombre),
             QStringLiteral(", mail=") + citado(mail), QStringLiteral(", seccion=") + citado(seccion),
             QStringLiteral(", UsrName=") + citado(UsrName), QStringLiteral(", Pswd=") + citado(Pswd),
             QStringLiteral(" where codigo=") + QString::number(codigo)});
}

void Tfuncionario::cargo_combo(ItemList &combo)
{
    // Clearing here and then delegating lets agrego_combo be used on its own to append to an
    // existing list.
    combo.clear();
    agrego_combo(combo);
}

void Tfuncionario::agrego_combo(ItemList &combo)
{
    agrego_items(combo, {QStringLiteral("select * from LG000014")}, kNombre);
}

QString Tfuncionario::doy_nombre(int cod)
{
    return nombre_de(QStringLiteral("LG000014"), cod);
}

int Tfuncionario::doy_codigo(const QString &nom)
{
    return codigo_de(QStringLiteral("LG000014"), nom);
}

void Tfuncionario::inicializo()
{
    codigo = 0;
    nombre.clear();
    mail.clear();
    seccion.clear();
    UsrName.clear();
    Pswd.clear();
}
