#pragma once

#include "../data/engine_fixture.h"
#include "permission_session.h"

#include <QString>
#include <QStringList>

// A security database of one engine with its tables, for program 5. User 4 belongs to groups
// 3 and 7; groups 3, 7 and 8 are enabled for the program.
class PermissionsTest : public EngineTest
{
protected:
    static constexpr int kPrograma = 5;
    static constexpr int kUsuario = 4;

    QStringList setupStatements() const override;

    // The logged-in user 4 (or an administrator) of program 5.
    PermissionSession sesion(bool administrador = false);
    void tarea(int id, int padre, int sistema = kPrograma);
    void concesion(int grupo, int tarea, bool activa, int sistema = kPrograma);
    // The rows of a table that meet the condition, each as its columns joined by '|'.
    QStringList filas(const QString &columnas, const QString &fromAndWhere);
};
