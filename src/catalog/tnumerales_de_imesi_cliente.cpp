/*
 * Holds a client's IMESI numerals in a list in the order added. Duplicates are stored as given,
 * and membership is a linear scan.
 */
#include "tnumerales_de_imesi_cliente.h"

#include <algorithm>

void TNumeralesDeImesiCliente::add(int numero)
{
    items_.append(TNumeralDeImesiCliente{numero});
}

bool TNumeralesDeImesiCliente::esta_numeral(int numeral) const
{
    return std::any_of(items_.cbegin(), items_.cend(), [numeral](const TNumeralDeImesiCliente &n) {
        return n.numero == numeral;
    });
}
