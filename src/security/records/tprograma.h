#pragma once

#include "record_collection.h"
#include "timpquery.h"

#include <QString>

class DBConn;
class ItemList;

struct TGrupo_programa
{
    int id = 0;
};

// A program of the family (SEG_SISTEMAS) with its login and password policy and its groups.
class TPrograma
{
public:
    explicit TPrograma(DBConn *db);

    // Loads program `cod` (at `exename` when given); false when there is no such row.
    bool CargarPorID(int cod, const QString &exename = {});
    // Writes the policy and the description and replaces the program's group links by
    // `Grupos`; name and path are not written.
    void Salvo();
    bool Programa_existe(const QString &nombre);
    // Path of the program of that name, empty when there is none.
    QString doy_camino(const QString &nombre);
    // Registers a program under the next id; a failure is ignored.
    void registro_programa(const QString &nombre, const QString &camino);
    // Every program, carrying its id, into `programas_grupo` when group `idgrp` has it,
    // otherwise into `programas`.
    void Cargo_programas_grupo(int idgrp, ItemList &programas_grupo, ItemList &programas);
    // Every group, carrying its id, into `grupos_programa` when it has program `idprg`,
    // otherwise into `grupos`.
    void Cargo_grupo_programas(int idprg, ItemList &grupos_programa, ItemList &grupos);
    // Name of a task of a program, empty when there is none.
    QString Doy_Nombre_Tarea(int id_prg, int id_tarea);

    TImpQuery Cons;
    TImpQuery Cons1;
    int ID = 0;
    QString Nombre;
    QString descripcion;
    int segundos = 0;       // inactivity before the re-login (0 = never)
    QString path;
    bool autenticar = false;
    bool cambiarPass = false;
    int cantidadDias = 0;   // days a password is valid
    int minPass = 0;        // 0 = no minimum length
    int maxPass = 0;        // 0 = no maximum length
    RecordCollection<TGrupo_programa> Grupos;

private:
    void lee_fila();
    void abro_por_nombre(const QString &nombre);
};
