/*
 * Keeps one task's group grants in a list. posicionDe scans from the end, and addGrupo and
 * GetGrupo both rely on it, so addGrupo never appends a second item for a group already present.
 */
#include "ttarea_grupos.h"

#include "ultima_posicion.h"

TTareaGrupo &TTareaGrupos::add()
{
    return items_.emplace_back();
}

int TTareaGrupos::posicionDe(int idGrupo) const
{
    return ultima_posicion(items_, [idGrupo](const TTareaGrupo &g) { return g.Grupo == idGrupo; });
}

TTareaGrupo &TTareaGrupos::addGrupo(int IdGrupo)
{
    const int posicion = posicionDe(IdGrupo);
    if (posicion >= 0)
        return items_[posicion];
    TTareaGrupo &nuevo = add();
    // A new item starts with activa false.
    nuevo.Grupo = IdGrupo;
    return nuevo;
}

const TTareaGrupo *TTareaGrupos::GetGrupo(int idGrupo) const
{
    const int posicion = posicionDe(idGrupo);
    return posicion >= 0 ? &items_.at(posicion) : nullptr;
}
