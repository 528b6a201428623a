/*
 * Keeps the user ids that belong to one group, as a membership collection owned by the group side.
 */
#pragma once

#include "membership_collection.h"

class DBConn;

struct Tusuario_grupo
{
    int usuario = 0;
};

// The users of one group.
class Tusuarios_grupo : public MembershipCollection<Tusuario_grupo, &Tusuario_grupo::usuario>
{
public:
    explicit Tusuarios_grupo(DBConn *db) : MembershipCollection(db, Owner::Grupo) {}
};
