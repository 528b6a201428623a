#pragma once

#include "record_collection.h"
#include "timpquery.h"

class DBConn;

struct TTarea_programa
{
    int tarea = 0;
    int padre = 0;
    bool activa = true;
};

// The tasks of one program with the rights of one group over them.
class TTareas_programa : public RecordCollection<TTarea_programa>
{
public:
    explicit TTareas_programa(DBConn *db);

    // The last item of that task, or nullptr.
    TTarea_programa *getitem_por_tarea(int tarea);
    // Appends every task of the program (by parent, then id) with the group's right.
    void cargo(int id_grupo, int id_prg);
    // True when the group has no row for the task, otherwise whether its row is active.
    bool tarea_grupo_activada(int id_tarea, int id_grupo, int id_sistema);
    // Replaces every task right of the group (of every program) by the items.
    void salvo(int id, int id_sistema);

    TImpQuery cons;
    TImpQuery cons1;
};
