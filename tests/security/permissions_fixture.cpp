/*
 * Helpers for the permission tests. setupStatements creates the user and grant tables and the
 * supervisor log table, adds users 4 (marta) and 6 (luis), puts user 4 in groups 3 and 7 and user
 * 6 in group 8, and links groups 3, 7 and 8 to program 5 and group 3 to program 9. tarea and
 * concesion insert single rows. filas reads query results back as strings for comparison.
 */
#include "permissions_fixture.h"

#include "security_schema.h"

QStringList PermissionsTest::setupStatements() const
{
    return SecuritySchema::createUserTables() + SecuritySchema::createGrantTables()
           + QStringList{
               QStringLiteral("create table SEG_AUTORIZA_TAREA (ID_tarea integer, usr integer, "
                              "sup integer, fecha varchar(20), detalle varchar(250))"),
               QStringLiteral("insert into SEG_USUARIOS (id, usuario) values (4, 'marta')"),
               QStringLiteral("insert into SEG_USUARIOS (id, usuario) values (6, 'luis')"),
               QStringLiteral("insert into SEG_GRUPO_USER values (4, 3)"),
               QStringLiteral("insert into SEG_GRUPO_USER values (4, 7)"),
               QStringLiteral("insert into SEG_GRUPO_USER values (6, 8)"),
               QStringLiteral("insert into SEG_GRUPO_PROG values (3, 5)"),
               QStringLiteral("insert into SEG_GRUPO_PROG values (7, 5)"),
               QStringLiteral("insert into SEG_GRUPO_PROG values (8, 5)"),
               QStringLiteral("insert into SEG_GRUPO_PROG values (3, 9)"),
           };
}

PermissionSession PermissionsTest::sesion(bool administrador)
{
    // The trailing true is the session's Active flag, which one test clears to see that nothing is
    // registered.
    return PermissionSession{&db, kPrograma, kUsuario, administrador, true};
}

void PermissionsTest::tarea(int id, int padre, int sistema)
{
    // Every task is named "tarea <id>".
    run({QStringLiteral("insert into SEG_TAREAS (id, sistema, nombre, padre) values (%1, %2, "
                        "'tarea %1', %3)")
             .arg(id)
             .arg(sistema)
             .arg(padre)});
}

void PermissionsTest::concesion(int grupo, int tarea, bool activa, int sistema)
{
    // Values go in by column position: group, task, activa as 1 or 0, then program.
    run({QStringLiteral("insert into SEG_GRUPO_TAREA values (%1, %2, %3, %4)")
             .arg(grupo)
             .arg(tarea)
             .arg(activa ? 1 : 0)
             .arg(sistema)});
}

QStringList PermissionsTest::filas(const QString &columnas, const QString &fromAndWhere)
{
    auto q = query();
    // fromAndWhere must begin with the from clause, for example "from SEG_TAREAS order by id".
    q->SQL = QStringList{QStringLiteral("select ") + columnas + QLatin1Char(' ') + fromAndWhere};
    q->setActive(true);
    QStringList resultado;
    for (; !q->Eof(); q->Next()) {
        QStringList valores;
        for (int i = 0; i < q->FieldCount(); ++i)
            valores << q->Fields(i).AsString();
        resultado << valores.join(QLatin1Char('|'));
    }
    return resultado;
}
