#pragma once

#include <stdexcept>

// A save refused because another workstation changed or deleted the stored quotation after
// this one loaded it; nothing was written. The stored header's state and staff member tell the
// user who changed it (for a deleted quotation there is nothing to tell).
class ConflictoGuardado : public std::runtime_error
{
public:
    enum class Motivo { Cambiada, Eliminada };

    ConflictoGuardado(Motivo motivo, int estado, int funcionario);

    Motivo motivo() const { return motivo_; }
    int estado() const { return estado_; }
    int funcionario() const { return funcionario_; }

private:
    Motivo motivo_;
    int estado_;
    int funcionario_;
};
