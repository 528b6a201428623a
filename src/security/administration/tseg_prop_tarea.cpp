/*
 * Shows the tasks of Tareas_Grupo as a tree and lets the user switch each one on or off by
 * clicking its image. cargo_datos must be called with Tareas_Grupo set: it rebuilds the tree from
 * that task list, then loads the program of the list's sistema to show its name. Each node keeps
 * its task id and its state in item data. Clicks change only the nodes, and only aceptarClick
 * copies the node states back into the task list before closing with OK.
 */
#include "tseg_prop_tarea.h"

#include "arbol_tareas.h"
#include "controles_administracion.h"
#include "tprograma.h"
#include "ttareas.h"

#include <QAction>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

namespace {

// A node keeps its own state in kRolEstado, and the check mark and icon only mirror it. The items
// are not user-checkable, so only cambio_estado changes the state.
constexpr int kRolTarea = Qt::UserRole;
constexpr int kRolEstado = Qt::UserRole + 1;

void muestro_estado(QTreeWidgetItem *nodo, bool activa)
{
    nodo->setData(0, kRolEstado, activa);
    nodo->setCheckState(0, activa ? Qt::Checked : Qt::Unchecked);
    nodo->setIcon(0, icono_seguridad(activa ? 1 : 0));
}

void pongo_en_rama(QTreeWidgetItem *nodo, bool activa)
{
    muestro_estado(nodo, activa);
    for (int i = 0; i < nodo->childCount(); ++i)
        pongo_en_rama(nodo->child(i), activa);
}

}  // namespace

Tseg_Prop_Tarea::Tseg_Prop_Tarea(TPrograma &programa_compartido, QWidget *parent)
    : QDialog(parent), programa_(programa_compartido)
{
    setObjectName(QStringLiteral("seg_Prop_Tarea"));
    setWindowTitle(QStringLiteral("Tareas del Programa"));
    auto *layout = new QVBoxLayout(this);
    auto *cabecera = new QFormLayout;
    programa = new QLineEdit;
    programa->setObjectName(QStringLiteral("programa"));
    programa->setReadOnly(true);
    cabecera->addRow(QStringLiteral("Programa:"), programa);
    layout->addLayout(cabecera);
    layout->addWidget(new QLabel(QStringLiteral("Tareas")));
    tareas = new ArbolTareas;
    tareas->setObjectName(QStringLiteral("tareas"));
    tareas->setMinimumSize(320, 300);
    layout->addWidget(tareas);
    connect(tareas, &ArbolTareas::imagenPulsada, this, &Tseg_Prop_Tarea::cambio_estado);
    creo_menu();
    connect(creo_botones(this, layout, QStringLiteral("Aceptar"), QStringLiteral("Cancelar")),
            &QPushButton::clicked, this, &Tseg_Prop_Tarea::aceptarClick);
    fijo_y_centrado(this);
}

void Tseg_Prop_Tarea::creo_menu()
{
    tareas->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto *expandir = new QAction(QStringLiteral("Expandir Todo"), tareas);
    auto *contraer = new QAction(QStringLiteral("Contraer Todo"), tareas);
    connect(expandir, &QAction::triggered, tareas, &QTreeWidget::expandAll);
    connect(contraer, &QAction::triggered, tareas, &QTreeWidget::collapseAll);
    tareas->addActions({expandir, contraer});
}

void Tseg_Prop_Tarea::cargo_datos()
{
    tareas->clear();
    // Root tasks are those whose Padre is 0.
    agrego_hijos(nullptr, 0, {});
    programa_.CargarPorID(Tareas_Grupo->sistema);
    programa->setText(programa_.Nombre);
}

void Tseg_Prop_Tarea::agrego_hijos(QTreeWidgetItem *padre, int tarea_padre, QSet<int> camino)
{
    // camino is passed by value, so it holds just the ancestors of this branch. A task already
    // among them is skipped, which stops a loop in the Padre links. For example, when listing the
    // children of 2 with camino {0, 1, 2}, a task with Id 1 and Padre 2 is skipped.
    camino.insert(tarea_padre);
    for (int i = 0; i < Tareas_Grupo->Count(); ++i) {
        const TTarea &tarea = Tareas_Grupo->GetItem(i);
        if (tarea.Padre != tarea_padre || camino.contains(tarea.Id))
            continue;
        const QString nombre = programa_.Doy_Nombre_Tarea(Tareas_Grupo->sistema, tarea.Id);
        // A task without a name is left out together with everything under it, since its children
        // are only reached through it.
        if (nombre.isEmpty())
            continue;
        auto *nodo = padre != nullptr ? new QTreeWidgetItem(padre, {nombre})
                                      : new QTreeWidgetItem(tareas, {nombre});
        nodo->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        nodo->setData(0, kRolTarea, tarea.Id);
        muestro_estado(nodo, tarea.activa);
        agrego_hijos(nodo, tarea.Id, camino);
    }
}

void Tseg_Prop_Tarea::cambio_estado(QTreeWidgetItem *nodo)
{
    if (nodo == nullptr)
        return;
    // Clicking an inactive node activates it, its whole branch and every ancestor. Clicking an
    // active node deactivates only it and its branch, and the ancestors stay active.
    const bool activa = !estado_de(nodo);
    pongo_en_rama(nodo, activa);
    for (QTreeWidgetItem *arriba = nodo->parent(); activa && arriba != nullptr;
         arriba = arriba->parent())
        muestro_estado(arriba, true);
    tareas->viewport()->update();
}

void Tseg_Prop_Tarea::aceptarClick()
{
    for (QTreeWidgetItemIterator it(tareas); *it != nullptr; ++it) {
        // A node whose id matches no task in the list is skipped.
        if (TTarea *tarea = Tareas_Grupo->GetTarea(tarea_de(*it)))
            tarea->activa = estado_de(*it);
    }
    accept();
}

int Tseg_Prop_Tarea::tarea_de(const QTreeWidgetItem *nodo)
{
    return nodo->data(0, kRolTarea).toInt();
}

bool Tseg_Prop_Tarea::estado_de(const QTreeWidgetItem *nodo)
{
    return nodo->data(0, kRolEstado).toBool();
}
