#pragma once

#include "permission_session.h"

#include <QString>

class PermissionRegistry;
class QDomElement;

// Imports the running program's tasks, grants and components from an XML file: one element
// per program (its "ID"), holding "TAREA" elements with "ID", "PADRE", "NOMBRE", their
// "TAREA_GRUPO" grants ("GRUPO", "ACTIVA" = "ON") and "COMPONENTES". Elements of other
// programs are passed over; existing tasks are left unchanged.
class PermissionImport
{
public:
    explicit PermissionImport(const PermissionSession &sesion);

    // A file that cannot be read or parsed raises std::runtime_error naming it.
    void proceso_habilitacion(const QString &archivo);

private:
    void proceso_tarea(PermissionRegistry &registro, const QDomElement &tarea);
    void proceso_componentes(PermissionRegistry &registro, const QDomElement &componentes);

    PermissionSession sesion_;
};
