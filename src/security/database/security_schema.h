#pragma once

#include <QString>
#include <QStringList>

// The statements that create the security tables and bring them from one schema level to the
// next. Levels run from 0 to 6.
class SecuritySchema
{
public:
    static constexpr int kCurrentLevel = 6;

    static QString createSistemas();
    // SEG_USUARIOS, SEG_TAREAS, SEG_COMPONENTES, SEG_TAREA_COMP, SEG_GRUPO_USER, SEG_GRUPOS.
    static QStringList createUserTables();
    // SEG_GRUPO_TAREA, SEG_GRUPO_PROG.
    static QStringList createGrantTables();

    // One schema step: its statements on the security database (each may fail) and the
    // statement that records the reached level in secure_imp.
    struct Step
    {
        QList<QStringList> statements;
        QString recordLevel;
        bool recordMayFail = false;
    };
    // The step from `level` (1 to 5); level 0 is conditional and has its own statements.
    static Step stepFrom(int level);

    static QString addSistemaToTareaComp();
    static QString assignSistemaToTareaComp(int sistema);
    static QString recordLevel(int level);

private:
    static QList<QStringList> singleLines(const QStringList &statements);
    static QStringList levelThreeIndexes();
};
