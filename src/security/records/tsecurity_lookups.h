#pragma once

#include "timpquery.h"

#include <QString>

class DBConn;
class ItemList;

// Look-ups over the users and groups of the security database for the security component.
class TSecurityLookups
{
public:
    explicit TSecurityLookups(DBConn *seguridad);

    // Every login name, by name.
    void Cargo_combo_usuarios(ItemList &combo);
    // Every group name but the administrators' group, by name.
    void Cargo_combo_grupos(ItemList &combo);
    // The login names of the members of `grupo`.
    void Cargo_combo_usuarios_grupo(ItemList &combo, int grupo);
    // Empty when there is no such group or user.
    QString doy_nombre_grupo(int idgrupo);
    QString doy_nombre_usuario(int iduser);
    // Group id of that name, 0 when there is none.
    int doy_codigo_grupo(const QString &nombre);
    // User id of that login name, -1 when there is none.
    int doy_cod_usuario(const QString &nombre);
    // "login - full name - #id", or "no encontrado".
    QString DescripUsuario(int UsuarioID);

private:
    void cargo_primera_columna(ItemList &combo, const QStringList &sentencia);

    TImpQuery Cons;
};
