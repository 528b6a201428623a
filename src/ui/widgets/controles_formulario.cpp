/*
 * Builds the common controls of the program's forms: read-only report lists with their popup
 * menus, margin-free blocks, line edits, fixed-choice combos and the Aceptar/Cancelar row. Each
 * new widget is parented to the owner passed in, so Qt deletes it with that owner. The alignment
 * each column gets in the list header is what agrego_fila later copies into every row's cells.
 */
#include "controles_formulario.h"

#include "mensajes.h"

#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>

QTreeWidget *creo_lista_reporte(QWidget *padre, const char *nombre, const QList<Columna> &columnas)
{
    auto *lista = new QTreeWidget(padre);
    lista->setObjectName(QLatin1String(nombre));
    lista->setRootIsDecorated(false);
    lista->setUniformRowHeights(true);
    lista->setSelectionBehavior(QAbstractItemView::SelectRows);
    lista->setSelectionMode(QAbstractItemView::SingleSelection);
    lista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Grid lines; a style sheet on items also takes over their selected look, so it is given.
    lista->setStyleSheet(QStringLiteral(
        "QTreeView::item { border-right: 1px solid #d4d4d4; border-bottom: 1px solid #d4d4d4; }"
        "QTreeView::item:selected { background: palette(highlight); color: palette(highlighted-text); }"));
    // The header item gets one title per column; a column left at ancho 0 keeps the tree's default
    // width.
    lista->setColumnCount(static_cast<int>(columnas.size()));
    QTreeWidgetItem *cabecera = lista->headerItem();
    for (int i = 0; i < columnas.size(); ++i) {
        cabecera->setText(i, columnas.at(i).titulo);
        // Qt::AlignVCenter is added so titles stay vertically centred whatever horizontal
        // alignment the column has.
        cabecera->setTextAlignment(i, columnas.at(i).alineacion | Qt::AlignVCenter);
        if (columnas.at(i).ancho > 0)
            lista->setColumnWidth(i, columnas.at(i).ancho);
    }
    // The last column stretches over whatever width the others leave, so no blank strip remains on
    // the right.
    lista->header()->setStretchLastSection(true);
    return lista;
}

void agrego_fila(QTreeWidget *lista, const QStringList &textos)
{
    auto *fila = new QTreeWidgetItem(lista, textos);
    for (int i = 0; i < textos.size(); ++i)
        fila->setTextAlignment(i, Qt::Alignment(lista->headerItem()->textAlignment(i)));
}

int fila_elegida(const QTreeWidget *lista)
{
    const QList<QTreeWidgetItem *> elegidas = lista->selectedItems();
    // Only the first selected item counts; creo_lista_reporte allows a single selection, so there
    // is at most one.
    return elegidas.isEmpty() ? -1 : lista->indexOfTopLevelItem(elegidas.first());
}

QMenu *creo_menu_lista(QTreeWidget *lista, const char *nombre, const QList<Comando> &comandos)
{
    auto *menu = new QMenu(lista);
    menu->setObjectName(QLatin1String(nombre));
    for (const Comando &comando : comandos) {
        QAction *accion = menu->addAction(comando.texto);
        accion->setObjectName(QLatin1String(comando.nombre));
        // The list is the context object, so each command's connection ends when the list is
        // destroyed.
        QObject::connect(accion, &QAction::triggered, lista, comando.accion);
    }
    if (!menu->actions().isEmpty())
        menu->setDefaultAction(menu->actions().first());
    lista->setContextMenuPolicy(Qt::CustomContextMenu);
    // The requested position is in viewport coordinates, so it is mapped from the viewport, not
    // the list, to place the menu at the cursor.
    QObject::connect(lista, &QWidget::customContextMenuRequested, menu, [lista, menu](QPoint p) {
        menu->popup(lista->viewport()->mapToGlobal(p));
    });
    return menu;
}

QWidget *creo_bloque(QWidget *padre, QLayout *disposicion, const char *nombre)
{
    auto *bloque = new QWidget(padre);
    if (nombre != nullptr)
        bloque->setObjectName(QLatin1String(nombre));
    disposicion->setContentsMargins(0, 0, 0, 0);
    bloque->setLayout(disposicion);
    return bloque;
}

QLineEdit *creo_edit(QWidget *padre, const char *nombre)
{
    auto *edit = new QLineEdit(padre);
    edit->setObjectName(QLatin1String(nombre));
    return edit;
}

QComboBox *creo_lista_desplegable(QWidget *padre, const char *nombre)
{
    auto *combo = new QComboBox(padre);
    combo->setObjectName(QLatin1String(nombre));
    combo->setEditable(false);
    return combo;
}

QLayout *creo_botones(QDialog *dialogo, QPushButton *&aceptar, QPushButton *&cancelar)
{
    aceptar = new QPushButton(QStringLiteral("Aceptar"), dialogo);
    aceptar->setObjectName(QStringLiteral("BitBtn1"));
    aceptar->setDefault(true);
    cancelar = new QPushButton(QStringLiteral("Cancelar"), dialogo);
    cancelar->setObjectName(QStringLiteral("BitBtn2"));
    // Only Cancelar is connected here; Aceptar does nothing until the caller connects it.
    QObject::connect(cancelar, &QPushButton::clicked, dialogo, &QDialog::reject);
    auto *fila = new QHBoxLayout;
    fila->addStretch();
    fila->addWidget(aceptar);
    fila->addWidget(cancelar);
    return fila;
}

void rechazo(QWidget *control, const QString &mensaje)
{
    mensaje_error(mensaje);
    // The focus moves after the message, so the user lands back on the control that needs
    // correcting.
    control->setFocus();
}
