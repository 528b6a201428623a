#pragma once

#include "ttarea_grupo.h"

#include <QList>

// The groups that grant one task.
class TTareaGrupos
{
public:
    TTareaGrupo &add();
    TTareaGrupo &GetItem(int posicion) { return items_[posicion]; }
    const TTareaGrupo &GetItem(int posicion) const { return items_.at(posicion); }
    int Count() const { return static_cast<int>(items_.size()); }

    // The item of that group, appended when missing.
    TTareaGrupo &addGrupo(int IdGrupo);
    // The last item of that group, or nil.
    const TTareaGrupo *GetGrupo(int idGrupo) const;

private:
    // Position of the last item of that group, -1 when none.
    int posicionDe(int idGrupo) const;

    QList<TTareaGrupo> items_;
};
