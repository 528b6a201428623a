#pragma once

#include <QString>

class ConflictoGuardado;
class Tcotizacion;

// An editor's save of its quotation when another workstation may have changed or deleted it
// meanwhile: the user is told who and chooses to reload the stored quotation, keep editing, or
// save over it (after a second question); a deleted quotation can be saved as a new one.
class GuardadoVigilado
{
public:
    enum class Resultado { Guardada, Recargada, SigueEditando };

    explicit GuardadoVigilado(Tcotizacion &coti);

    // Saves; Recargada when the user chose the stored quotation, which coti then holds.
    Resultado guardo();

private:
    Resultado resuelvo_cambio(const ConflictoGuardado &conflicto);
    Resultado guardo_como_nueva();
    QString quien_cambio(const ConflictoGuardado &conflicto) const;

    Tcotizacion &coti_;
};
