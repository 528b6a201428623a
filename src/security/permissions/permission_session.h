#pragma once

class DBConn;

// What the permission model needs to know about the security component's state at the moment
// of a call: the security connection, the running program and the logged-in user.
struct PermissionSession
{
    DBConn *DbSec = nullptr;         // the security database; nil or closed: not open
    int Sistema = 0;                 // id of the running program in SEG_SISTEMAS
    int IdUsuario = 0;               // the logged-in user's id
    bool es_administrador = false;   // the user belongs to group 0
    bool Active = false;             // the component's Active: a user logged in

    bool baseAbierta() const;
};
