/*
 * Binds the membership collection to a user as owner, keeping each membership's group id in grupo.
 */
#pragma once

#include "membership_collection.h"

class DBConn;

struct Tgrupo_usuario
{
    int grupo = 0;
};

// The groups of one user.
class Tgrupos_usuario : public MembershipCollection<Tgrupo_usuario, &Tgrupo_usuario::grupo>
{
public:
    explicit Tgrupos_usuario(DBConn *db) : MembershipCollection(db, Owner::Usuario) {}
};
