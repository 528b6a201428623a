#pragma once

#include "record_collection.h"
#include "timpquery.h"

class DBConn;

struct Tgrupo_usuario
{
    int grupo = 0;
};

// The groups of one user (SEG_GRUPO_USER rows by id_usuario).
class Tgrupos_usuario : public RecordCollection<Tgrupo_usuario>
{
public:
    explicit Tgrupos_usuario(DBConn *db);

    // Replaces the items by the user's groups.
    void cargo(int id);
    // Replaces every membership row of the user by the items.
    void salvo(int id);

    TImpQuery cons;
};
