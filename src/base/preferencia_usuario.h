#pragma once

#include <QString>

// A choice a logged-in user makes in the program's windows (a pane shown or hidden), kept among
// the program's per-user registry values as "<nombre>_<user id>", so that each person who logs
// in on a workstation finds their own.
class PreferenciaUsuario
{
public:
    PreferenciaUsuario(int id_usuario, QString nombre);

    // The stored choice; por_defecto when none was made.
    bool activa(bool por_defecto) const;
    void grabo(bool activa) const;

private:
    QString clave_;
};
