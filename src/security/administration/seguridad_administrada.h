#pragma once

#include <QString>

class DBConn;

// The security component as the administration window it opens sees it: its security
// database, the running program and the logged-in user, a program's password lengths and the
// request to end the program.
class SeguridadAdministrada
{
public:
    virtual DBConn *DbSec() const = 0;
    virtual QString nombre_del_sistema() const = 0;
    virtual int id_usuario_logueado() const = 0;
    // maxPass and minPass of a program; both 0 when there is no such program.
    virtual void doy_largos_password(int programa, int &largo_maximo, int &largo_minimo) = 0;
    virtual void solicito_terminacion(int codigo) = 0;

protected:
    ~SeguridadAdministrada() = default;
};
