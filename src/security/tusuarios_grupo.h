#pragma once

#include "record_collection.h"
#include "timpquery.h"

class DBConn;

struct Tusuario_grupo
{
    int usuario = 0;
};

// The users of one group (SEG_GRUPO_USER rows by id_grupo).
class Tusuarios_grupo : public RecordCollection<Tusuario_grupo>
{
public:
    explicit Tusuarios_grupo(DBConn *db);

    // Replaces the items by the group's users.
    void cargo(int id);
    // Replaces every membership row of the group by the items.
    void salvo(int id);

    TImpQuery cons;
};
