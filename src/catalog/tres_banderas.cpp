/*
 * Packs three flags into the bits of an integer and unpacks them again; the second flag takes the
 * lowest bit.
 */
#include "tres_banderas.h"

namespace {

constexpr int kSegunda = 1;
constexpr int kPrimera = 2;
constexpr int kTercera = 4;

}  // namespace

int tres_banderas_a_entero(const TTresBanderas &banderas)
{
    return (banderas.segunda ? kSegunda : 0) + (banderas.primera ? kPrimera : 0) +
           (banderas.tercera ? kTercera : 0);
}

TTresBanderas entero_a_tres_banderas(int valor)
{
    // The braces follow the field order primera, segunda, tercera. For example, 5 gives primera
    // false, segunda true and tercera true.
    return {(valor & kPrimera) != 0, (valor & kSegunda) != 0, (valor & kTercera) != 0};
}
