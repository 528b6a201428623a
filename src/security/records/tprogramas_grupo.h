#pragma once

#include "record_collection.h"
#include "timpquery.h"
#include "ttareas_programa.h"

class DBConn;

struct Tprograma_grupo
{
    explicit Tprograma_grupo(DBConn *db) : propiedades(db) {}

    int programa = 0;
    TTareas_programa propiedades;  // the group's rights over the program's tasks
};

// The programs of one group (SEG_GRUPO_PROG), each with the group's task rights.
class Tprogramas_grupo : public RecordCollection<Tprograma_grupo>
{
public:
    explicit Tprogramas_grupo(DBConn *db);

    // Appends a program with empty task rights on the collection's connection.
    Tprograma_grupo &add();
    // The last item of that program, or nullptr.
    Tprograma_grupo *getitem_por_id(int id);
    // Replaces the items by the group's programs, each with its task rights.
    void cargo(int id);
    // Replaces the group's link row of program `id_sistema` by the items of that program.
    void salvo(int id, int id_sistema);

    TImpQuery cons;
    DBConn *db;
};
