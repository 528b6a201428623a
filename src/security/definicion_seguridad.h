#pragma once

#include <QString>

class QDomElement;
class TImpQuery;

// Applies the security definition the vendor publishes for a program family (one XML document,
// one element per program) to one program: its components, tasks and task-component links.
// The document is read as data only; every value reaches SQL as a number or a quoted text.
class DefinicionSeguridad
{
public:
    enum class Resultado { NoEsXml, SinPrograma, Aplicada };

    explicit DefinicionSeguridad(TImpQuery &cons);

    // Replaces each section the program's element holds; absent sections are left alone.
    Resultado aplico(const QString &documento, int programa);

private:
    void componentes(const QDomElement &seccion, int programa);
    void tareas(const QDomElement &seccion, int programa);
    void tareas_componentes(const QDomElement &seccion, int programa);
    void vacio(const char *tabla, int programa);

    TImpQuery &cons_;
};
