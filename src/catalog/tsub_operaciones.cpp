/*
 * Reads and writes the office's operations (LG000002) and sub-operations (LG000003) through the
 * catalogue base helpers. The list loaders differ in whether they empty the list first and whether
 * each item carries its code, a fixed 1, or nothing. New rows take their code from proximo_codigo
 * just before the insert.
 */
#include "tsub_operaciones.h"

#include "item_list.h"

namespace {

const QString kNombre = QStringLiteral("nombre");
const QString kCodigo = QStringLiteral("codigo");
const QString kOperaciones = QStringLiteral("LG000002");
const QString kSubOperaciones = QStringLiteral("LG000003");

}  // namespace

// Builds the query shared by the sub-operation loaders. The operation code is written as a bare
// number, while names pass through citado.
QStringList Tsub_operaciones::sub_operaciones_de(int oper) const
{
    return {QStringLiteral("select nombre from LG000003"),
            QStringLiteral("where operacion=") + QString::number(oper)};
}

void Tsub_operaciones::cargo_lista(ItemList &lista)
{
    agrego_filas(lista, {QStringLiteral(" select nombre,codigo from LG000003 order by nombre")},
                 kNombre, kCodigo);
}

void Tsub_operaciones::cargo_combo_operaciones(ItemList &lista)
{
    lista.clear();
    agrego_items(lista,
                 {QStringLiteral("select codigo, nombre from LG000002"),
                  QStringLiteral("order by nombre")},
                 kNombre, {kCodigo});
}

// Does not clear the list, so the operations land after any items already there.
void Tsub_operaciones::agrego_combo_operaciones(ItemList &lista)
{
    agrego_items(lista,
                 {QStringLiteral("select nombre from LG000002"), QStringLiteral("order by nombre")},
                 kNombre, {{}, 1});
}

void Tsub_operaciones::cargo_combo_sub_operaciones(ItemList &lista, int oper)
{
    lista.clear();
    agrego_items(lista, sub_operaciones_de(oper), kNombre, {{}, 1});
}

// Loads the same rows as agrego_combo_sub_operaciones after emptying the list. Unlike
// cargo_combo_sub_operaciones, the items get no value.
void Tsub_operaciones::cargo_lista_sub_operaciones(ItemList &lista, int oper)
{
    lista.clear();
    agrego_combo_sub_operaciones(lista, oper);
}

void Tsub_operaciones::agrego_combo_sub_operaciones(ItemList &lista, int oper)
{
    agrego_items(lista, sub_operaciones_de(oper), kNombre);
}

QString Tsub_operaciones::doy_nombre_operacion(int cod)
{
    return nombre_de(kOperaciones, cod);
}

QString Tsub_operaciones::doy_nombre_sub_operacion(int cod)
{
    return nombre_de(kSubOperaciones, cod);
}

int Tsub_operaciones::doy_codigo_operacion(const QString &nom)
{
    return codigo_de(kOperaciones, nom);
}

int Tsub_operaciones::doy_codigo_sub_operacion(const QString &nom)
{
    return codigo_de(kSubOperaciones, nom);
}

int Tsub_operaciones::salvo_oper(const QString &nombre)
{
    const int codigo = proximo_codigo(kOperaciones);
    // The values are positional, code then name, so this insert depends on the table's column
    // order.
    ejecuto({QStringLiteral("insert into LG000002"),
             QStringLiteral(" values (") + QString::number(codigo) + QLatin1Char(',') +
                 citado(nombre) + QLatin1Char(')')});
    return codigo;
}

void Tsub_operaciones::salvo_suboper(const QString &nombre, int cod_oper)
{
    const QString operacion = QString::number(cod_oper);
    // When the select finds the pair, the open result in cons is closed and nothing is inserted.
    if (abro({QStringLiteral("select codigo from LG000003"),
              QStringLiteral(" where operacion=") + operacion,
              QStringLiteral(" and nombre=") + citado(nombre)})) {
        cons.Close();
        return;
    }
    const int codigo = proximo_codigo(kSubOperaciones);
    // The values are positional again: code, name, then the operation code.
    ejecuto({QStringLiteral("insert into LG000003"),
             QStringLiteral(" values (") + QString::number(codigo) + QLatin1Char(',') +
                 citado(nombre) + QLatin1Char(',') + operacion + QLatin1Char(')')});
}
