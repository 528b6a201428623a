#pragma once

#include "permission_session.h"

#include <QString>

class PermissionRegistry;
class QDomDocument;
class QDomElement;

// Imports the running program's tasks, grants and components from an XML file: one element
// per program (its "ID"), holding "TAREA" elements with "ID", "PADRE", "NOMBRE", their
// "TAREA_GRUPO" grants ("GRUPO", "ACTIVA" = "ON") and "COMPONENTES". Elements of other
// programs are passed over; existing tasks are left unchanged. A file in the format of the
// vendor's security definition (an element whose attribute "NUM" is the program) is applied as
// that definition instead. Either way the import is one transaction: all of it or nothing.
class PermissionImport
{
public:
    explicit PermissionImport(const PermissionSession &sesion);

    // A file that cannot be read, is too big, is not XML, declares a document type, holds an
    // invalid definition or that the database refuses raises std::runtime_error naming it and,
    // where there is one, the place in it.
    void proceso_habilitacion(const QString &archivo);

private:
    bool aplico_definicion(const QString &archivo, const QDomDocument &documento);
    void proceso_programas(const QDomDocument &documento);
    void proceso_tarea(PermissionRegistry &registro, const QDomElement &tarea);
    void proceso_componentes(PermissionRegistry &registro, const QDomElement &componentes);

    PermissionSession sesion_;
};
