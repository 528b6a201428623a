#pragma once

#include <QString>

class TImpQuery;
class TSecurityDatabase;
class TSecurityUser;

// The credential check and the loading of a user, on the security database.
class UserCredentials
{
public:
    UserCredentials(TImpQuery &cons, TSecurityDatabase &base);

    // The id of the user with that login name and password, -1 when none. A password that only
    // the legacy column holds is accepted and stored again in the current form.
    int valido_usuario(const QString &usuario, const QString &password);
    // Loads the user with its groups and, unless an administrator, warns when the program's
    // password validity has run out.
    void leo_usuario(int id, TSecurityUser &user, int sistema);
    // Whether the user may use program `sistema`: administrators always, others through one of
    // their groups.
    bool loguea_usuario(const TSecurityUser &user, int sistema);

private:
    int id_con_password_actual(const QString &usuario, const QString &password);
    int id_con_password_legada(const QString &usuario, const QString &password);
    void leo_fila_usuario(int id, TSecurityUser &user, int sistema);
    QString ultima_fecha_pass(int sistema);
    void leo_grupos(int id, TSecurityUser &user);
    void aviso_vencimiento(const TSecurityUser &user, int sistema);

    TImpQuery &Cons;
    TSecurityDatabase &base_;
};
