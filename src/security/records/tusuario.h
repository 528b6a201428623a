#pragma once

#include "tgrupos_usuario.h"
#include "timpquery.h"

#include <QString>

class DBConn;
class ItemList;

// A user of the security database (SEG_USUARIOS) with its groups.
class Tusuario
{
public:
    explicit Tusuario(DBConn *db);

    // A new user: id 0, empty texts, today's password date, no groups.
    void inicializar();
    // Loads user `cod` with its clear password and groups; false when there is no such user.
    // `clave_encriptacion` is not used.
    bool cargo(int cod, const QString &clave_encriptacion = {});
    // Saves the user (a new one gets the next id, never 0) and replaces its memberships.
    // `password` must hold the stored form. A password that differs from the loaded one dates
    // `ultimaFechaPass` today.
    bool salvo();
    // Deletes the user and its memberships.
    void elimino(int cod);

    bool es_administrador(int usr);
    bool pertenece_al_grupo(int usr, int grupo);
    // Id of that login name: -1 (doy_codigo_usuario) or 0 (doy_codigo) when there is none.
    int doy_codigo_usuario(const QString &nom);
    int doy_codigo(const QString &nom);

    // Appends one item per user: login name, full name as sub-item.
    void cargo_lista(ItemList &lista);
    // Every loadable user, carrying its id, into `usu_grp` when a member of group `id_grp`,
    // otherwise into `usuarios`.
    void cargo_grupos_usuario(int id_grp, ItemList &usu_grp, ItemList &usuarios);

    TImpQuery cons;
    TImpQuery cons1;
    int id = 0;
    QString usuario;
    QString password;
    QString nombre;
    QString mail;
    QString ultimaFechaPass;
    Tgrupos_usuario grupos;

private:
    int nuevo_id();
    void lee_fila();

    QString passwordCargada_;
};
