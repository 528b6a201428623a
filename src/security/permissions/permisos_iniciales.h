#pragma once

#include <QString>
#include <QList>
#include <QStringList>

#include <utility>

class DBConn;
class QDomDocument;
class QDomElement;

// The grants a new installation gives each group of a program, by group name, from the section
// PERMISOS_INICIALES of the program's element of the security definition: one GRUPO element per
// group (attribute NOMBRE) holding the ids of the tasks it is granted, separated by blanks.
// Only missing grants are added; a grant that exists, on or off, is an administrator's choice
// and is kept, so applying the same section again adds nothing. Groups the security database
// does not have are passed over.
class PermisosIniciales
{
public:
    PermisosIniciales(DBConn &seguridad, int programa);

    // Reads the program's section of the definition; a task id that is not a number raises
    // std::runtime_error naming its line.
    void leo(const QDomDocument &definicion);
    // Adds the missing grants of the section read in one transaction and answers how many; a
    // database error raises with nothing added.
    int aplico();
    // The groups of the section that the database does not have, after aplico.
    const QStringList &grupos_ausentes() const { return ausentes_; }

private:
    // The section of the last element of the program (attribute NUM) that has one.
    QDomElement seccion(const QDomDocument &definicion) const;
    int id_grupo(const QString &nombre);
    int concedo(int grupo, const QList<int> &tareas);

    DBConn &seguridad_;
    int programa_;
    QList<std::pair<QString, QList<int>>> grupos_;  // name, granted tasks
    QStringList ausentes_;
};
