#pragma once

#include <QDialog>

#include <QSet>

class ArbolTareas;
class QLineEdit;
class QTreeWidgetItem;
class TPrograma;
class TTareas;

// The rights of one group over the tasks of one program, as a tree of named tasks. "Aceptar"
// copies the tree into Tareas_Grupo; the caller writes them.
class Tseg_Prop_Tarea : public QDialog
{
    Q_OBJECT

public:
    Tseg_Prop_Tarea(TPrograma &programa_compartido, QWidget *parent = nullptr);

    // Fills the tree from Tareas_Grupo: named tasks under their named parents.
    void cargo_datos();
    // Flips the node; its descendants follow, and a grant reaches its ancestors.
    void cambio_estado(QTreeWidgetItem *nodo);

    int id_padre = 0;
    TTareas *Tareas_Grupo = nullptr;

    QLineEdit *programa = nullptr;
    ArbolTareas *tareas = nullptr;

    static int tarea_de(const QTreeWidgetItem *nodo);
    static bool estado_de(const QTreeWidgetItem *nodo);

private:
    void creo_menu();
    // Adds the named children of the task under the parent (nullptr: top level); a task
    // already on the way down is not added again.
    void agrego_hijos(QTreeWidgetItem *padre, int tarea_padre, QSet<int> camino);
    void aceptarClick();

    TPrograma &programa_;
};
