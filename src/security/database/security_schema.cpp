/*
 * Produces the statements as plain SQL text that create the security tables and move their schema
 * one level at a time; nothing here touches a database. stepFrom packages each upgrade level as a
 * Step. The caller runs the Step's statements one by one, and its recordLevel statement stores the
 * reached level in secure_imp. A multi-line statement is kept as one QStringList entry, so it runs
 * as a single statement.
 */
#include "security_schema.h"

QString SecuritySchema::createSistemas()
{
    return QStringLiteral("create table SEG_SISTEMAS (id integer, nombre varchar(200), "
                          "descripcion varchar(200), path varchar(200), control integer, "
                          "segundos integer)");
}

QStringList SecuritySchema::createUserTables()
{
    return {
        QStringLiteral("create table SEG_USUARIOS (id integer, usuario varchar(50), "
                       "passwrd varchar(200), descripcion varchar(200), mail varchar(200))"),
        QStringLiteral("create table SEG_TAREAS (id integer, sistema integer, "
                       "nombre varchar(200), padre integer, reservado integer)"),
        QStringLiteral("create table SEG_COMPONENTES (id integer, sistema integer, "
                       "form varchar(50), componente varchar(50), propiedad varchar(50), "
                       "valor_si varchar(50), valor_no varchar(50), texto varchar(100))"),
        QStringLiteral("create table SEG_TAREA_COMP (tarea integer, componente integer, "
                       "sistema integer)"),
        QStringLiteral("create table SEG_GRUPO_USER (id_usuario integer, id_grupo integer)"),
        QStringLiteral("create table SEG_GRUPOS (id integer, nombre varchar(50), "
                       "descripcion varchar(200))"),
    };
}

QStringList SecuritySchema::createGrantTables()
{
    return {
        QStringLiteral("create table SEG_GRUPO_TAREA (id_grupo integer, id_tarea integer, "
                       "activa integer, id_sistema integer)"),
        QStringLiteral("create table SEG_GRUPO_PROG (id_grupo integer, id_programa integer)"),
    };
}

QString SecuritySchema::addSistemaToTareaComp()
{
    // Adds the column on tables that lack sistema; on tables that already have it the statement
    // fails, and the caller then skips the assignment.
    return QStringLiteral("alter table SEG_TAREA_COMP add sistema integer");
}

QString SecuritySchema::assignSistemaToTareaComp(int sistema)
{
    // %1 appears twice and arg fills both, so only links of that program's tasks get it: sistema 5
    // gives "set sistema=5 ... where sistema=5".
    return QStringLiteral("update SEG_TAREA_COMP set sistema=%1 where tarea in "
                          "(select id from SEG_TAREAS where sistema=%1)")
        .arg(sistema);
}

// The update has no where clause, so every row of secure_imp gets the level.
QString SecuritySchema::recordLevel(int level)
{
    if (level == kCurrentLevel)
        return QStringLiteral("update secure_imp set act = %1").arg(level);
    return QStringLiteral("update secure_imp set act=%1").arg(level);
}

// Wraps each statement in its own list so that a Step runs them separately and each can fail
// alone.
QList<QStringList> SecuritySchema::singleLines(const QStringList &statements)
{
    QList<QStringList> result;
    for (const QString &statement : statements)
        result.append(QStringList{statement});
    return result;
}

QStringList SecuritySchema::levelThreeIndexes()
{
    // Each row is an index name, a table and a column list; the rows are created in this order.
    static const char *const kIndexes[][3] = {
        {"SEG_USUARIOSX01", "SEG_USUARIOS", "id"},
        {"SEG_USUARIOSX02", "SEG_USUARIOS", "usuario"},
        {"SEG_SISTEMASX01", "SEG_SISTEMAS", "id"},
        {"SEG_SISTEMASX02", "SEG_SISTEMAS", "nombre"},
        {"SEG_SISTEMASX03", "SEG_SISTEMAS", "nombre,path"},
        {"SEG_COMPONENTESX01", "SEG_COMPONENTES", "sistema,form,componente"},
        {"SEG_COMPONENTESX02", "SEG_COMPONENTES", "id,sistema"},
        {"SEG_TAREA_COMPX01", "SEG_TAREA_COMP", "sistema,tarea,componente"},
        {"SEG_TAREASX01", "SEG_TAREAS", "sistema,id,padre"},
        {"SEG_GRUPO_USERX01", "SEG_GRUPO_USER", "id_usuario,id_grupo"},
        {"SEG_GRUPO_TAREAX01", "SEG_GRUPO_TAREA", "id_grupo,id_tarea,activa"},
        {"SEG_GRUPOSX01", "SEG_GRUPOS", "id"},
        {"SEG_GRUPOSX02", "SEG_GRUPOS", "nombre"},
        {"SEG_GRUPO_PROGX01", "SEG_GRUPO_PROG", "id_grupo,id_programa"},
    };
    QStringList statements;
    // Example: the first row gives "create index SEG_USUARIOSX01 on SEG_USUARIOS (id)".
    for (const auto &index : kIndexes)
        statements << QStringLiteral("create index %1 on %2 (%3)")
                          .arg(QLatin1StringView(index[0]), QLatin1StringView(index[1]),
                               QLatin1StringView(index[2]));
    return statements;
}

SecuritySchema::Step SecuritySchema::stepFrom(int level)
{
    switch (level) {
    // Level 1 creates SEG_AUTORIZA_TAREA as one six-line statement followed by three single-line
    // indexes. Its level record may fail without stopping the step.
    case 1:
        return {{{QStringLiteral("Create table SEG_AUTORIZA_TAREA("),
                  QStringLiteral(" ID_tarea integer,"), QStringLiteral(" usr integer,"),
                  QStringLiteral(" sup integer,"), QStringLiteral(" fecha varchar(20),"),
                  QStringLiteral(" detalle varchar(250));")},
                 {QStringLiteral("Create index L1_SEG_AUTORIZA_TAREA on SEG_AUTORIZA_TAREA "
                                 "(ID_Tarea)")},
                 {QStringLiteral("Create index TUS_SEG_AUTORIZA_TAREA on SEG_AUTORIZA_TAREA "
                                 "(ID_tarea,usr,sup)")},
                 {QStringLiteral("Create index FEC_SEG_AUTORIZA_TAREA on SEG_AUTORIZA_TAREA "
                                 "(fecha)")}},
                recordLevel(2),
                true};
    case 2:
        return {singleLines({QStringLiteral("alter table SEG_GRUPO_TAREA add id_sistema integer")}),
                recordLevel(3)};
    // Level 3 creates the fourteen indexes, one statement each, so an index that already exists
    // fails alone.
    case 3:
        return {singleLines(levelThreeIndexes()), recordLevel(4)};
    case 4:
        return {singleLines({QStringLiteral("alter table SEG_SISTEMAS add segundos integer")}),
                recordLevel(5)};
    // Any level other than 1 to 4, including 5, adds the password-policy columns and records level
    // 6, the current one.
    default:
        return {singleLines({QStringLiteral("alter table SEG_USUARIOS add ultimaFechaPass varchar(8)"),
                             QStringLiteral("alter table SEG_SISTEMAS add cambiarPass int"),
                             QStringLiteral("alter table SEG_SISTEMAS add diasParaCambioPass int"),
                             QStringLiteral("alter table SEG_SISTEMAS add minPass int"),
                             QStringLiteral("alter table SEG_SISTEMAS add maxPass int")}),
                recordLevel(6)};
    }
}
