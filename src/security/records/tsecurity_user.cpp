/*
 * Keeps the logged-in user's group list in memory and answers membership questions from it without
 * touching the database.
 */
#include "tsecurity_user.h"

#include <algorithm>

TSecurityUser::TGruposUsuario::TGrupo &TSecurityUser::TGruposUsuario::add(int grupo)
{
    items_.append(TGrupo{grupo});
    return items_.last();
}

bool TSecurityUser::TGruposUsuario::contiene(int grupo) const
{
    return std::any_of(items_.cbegin(), items_.cend(),
                       [grupo](const TGrupo &item) { return item.grupo == grupo; });
}

bool TSecurityUser::es_administrador() const
{
    // Administrator status is nothing more than membership of group 0.
    return pertenece_grupo(kGrupoAdministradores);
}

bool TSecurityUser::pertenece_grupo(int idGrupo) const
{
    return Grupos.contiene(idGrupo);
}
