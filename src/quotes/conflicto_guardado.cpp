/*
 * Builds the save-conflict exception, choosing its message by whether the quotation was deleted or
 * changed.
 */
#include "conflicto_guardado.h"

ConflictoGuardado::ConflictoGuardado(Motivo motivo, int estado, int funcionario)
    : std::runtime_error(motivo == Motivo::Eliminada ? "quotation deleted meanwhile"
                                                     : "quotation changed meanwhile")
    , motivo_(motivo)
    , estado_(estado)
    , funcionario_(funcionario)
{
}
