#pragma once

#include <QString>

// A particular quotation derived from a general one: its name, code, staff member and client.
struct Titem_lista_cotis
{
    QString nombre;
    int cod = 0;
    int usuario = 0;  // the quotation's funcionario
    QString cliente;
};
