#pragma once

#include "catalogo.h"

// The office's staff (LG000014 of the DUA database), with one current record.
class Tfuncionario : public TCatalogo
{
public:
    using TCatalogo::TCatalogo;

    int codigo = 0;
    QString nombre;
    QString mail;
    QString seccion;
    QString UsrName;
    QString Pswd;

    // Loads the staff member as the current record; false, with the record unchanged, when none.
    bool cargo(int cod);
    bool cargo_nombre(const QString &nom);
    bool Cargo_UsrName(const QString &pUsrName);
    // Saves the current record; a record without code gets the highest code plus one.
    void salvo();
    // The names in the engine's order; agrego_combo appends to what the list holds.
    void cargo_combo(ItemList &combo);
    void agrego_combo(ItemList &combo);
    QString doy_nombre(int cod);
    int doy_codigo(const QString &nom);
    // Clears the current record.
    void inicializo();

private:
    // Loads the staff member whose row the condition selects.
    bool cargo_donde(const QString &condicion);
};
