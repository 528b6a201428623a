#pragma once

#include "catalogo.h"

// The office's own operations (LG000002) and sub-operations (LG000003) of the DUA database:
// the operations of the type "OTRAS OPERACIONES".
class Tsub_operaciones : public TCatalogo
{
public:
    using TCatalogo::TCatalogo;

    // Appends one row per sub-operation by name: caption the name, sub-item the code.
    void cargo_lista(ItemList &lista);
    // Operations by name, each with its code.
    void cargo_combo_operaciones(ItemList &lista);
    // Appends the operations by name, each with the value 1.
    void agrego_combo_operaciones(ItemList &lista);
    // Sub-operations of the operation, each with the value 1.
    void cargo_combo_sub_operaciones(ItemList &lista, int oper);
    void cargo_lista_sub_operaciones(ItemList &lista, int oper);
    // Appends the names of the operation's sub-operations.
    void agrego_combo_sub_operaciones(ItemList &lista, int oper);

    QString doy_nombre_operacion(int cod);
    QString doy_nombre_sub_operacion(int cod);
    int doy_codigo_operacion(const QString &nom);
    int doy_codigo_sub_operacion(const QString &nom);

    // Inserts the operation under the highest code plus one (even when the name exists) and
    // returns that code.
    int salvo_oper(const QString &nombre);
    // Inserts the sub-operation under the operation unless that pair exists.
    void salvo_suboper(const QString &nombre, int cod_oper);

private:
    QStringList sub_operaciones_de(int oper) const;
};
