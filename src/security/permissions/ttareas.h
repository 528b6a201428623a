#pragma once

#include "ttarea.h"

#include <QList>

#include <utility>

class TImpQuery;

// The tasks of one program. `sistema` and `grupo` name the program and group whose rights
// cargo_tareas_del_grupo_y_prog loaded and salvo saves. Lookups by id take the last entry.
class TTareas
{
public:
    int sistema = 0;
    int grupo = 0;

    // Appends a task with no groups.
    TTarea &add();
    TTarea &GetItem(int posicion) { return items_[posicion]; }
    const TTarea &GetItem(int posicion) const { return items_.at(posicion); }
    int Count() const { return static_cast<int>(items_.size()); }
    void clear() { items_.clear(); }

    TTarea *GetTarea(int id)
    {
        return const_cast<TTarea *>(std::as_const(*this).GetTarea(id));
    }
    const TTarea *GetTarea(int id) const;
    // The task with that id, appended with only its id when missing.
    TTarea &addTarea(int IdTarea);

    // Whether the chain of ancestors starting at id_tarea meets a task that id_grupo grants, or
    // reaches the top (0), before it meets an id missing from the list. A chain that turns back
    // on itself meets neither and fails.
    bool padre_esta_activo_para_el_grupo(int id_tarea, int id_grupo) const;

    // Every task of the program (off) with the group's grants in it.
    void cargo_tareas_del_grupo_y_prog(int id_sistema, int id_grupo, TImpQuery &cons,
                                       TImpQuery &cons1);
    // The parent of a task of a program; 0 when there is no such task.
    int doy_padre_de_tarea(int id_tarea, int id_sistema, TImpQuery &cons);
    // Replaces the group's grants in the program by one row per task of the list.
    void salvo(TImpQuery &cons);

private:
    QList<TTarea> items_;
};
