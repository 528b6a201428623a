#pragma once

#include "timpquery.h"
#include "tprogramas_grupo.h"
#include "tusuarios_grupo.h"

#include <QString>

class DBConn;
class ItemList;

// A group of the security database (SEG_GRUPOS) with its users and its programs.
class TGrupo
{
public:
    explicit TGrupo(DBConn *db);

    // Loads group `cod` with its users and programs; false when there is no such group.
    bool CargarPorID(int cod);
    // Saves the group (a negative ID gets the next id), replaces its memberships and the link
    // rows of the programs in `programas`.
    void Salvo();
    // Deletes the group with its task rights, memberships and program links.
    void elimino(int id_grp);
    // Deletes the group and its memberships only.
    void BorrarPorID(int cod);
    // Writes name and description of group ID.
    void ActualizarPorID();
    bool ExisteGrupo(const QString &pName);
    // Id of the group of that name, -1 when there is none.
    int DoyIDGrupo(const QString &pName);
    QString Doy_Nombre(int id_grp);
    bool maneja_programa(int id_grp, int id_prg);

    // Every group by name: caption name, sub-item description, carrying the id.
    void Listar(ItemList &Lst);
    // Every group by name as "name (description)", carrying the id.
    void ListarSimple(ItemList &Lst);
    // Every group, carrying its id, into `lista` when user `id_usr` is a member, otherwise
    // into `grupos`.
    void cargo_grupos_usuario(int id_usr, ItemList &lista, ItemList &grupos);

    TImpQuery Cons;
    TImpQuery Cons1;
    int ID = -1;
    QString Nombre;
    QString descripcion;
    Tusuarios_grupo usuarios;
    Tprogramas_grupo programas;

private:
    void abro_grupos_por_nombre();
};
