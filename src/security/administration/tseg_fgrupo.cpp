/*
 * A group properties dialog that edits the shared TGrupo through three tabs: description, member
 * users and enabled programs, the last two shown as paired lists that cargo_form fills. Moves
 * between the program lists update grupo_.programas at once through the recibido and entregado
 * signals, and removed ids are recorded in deshabilitados_. Nothing is written until Aceptar,
 * except task rights, which the per-program task window saves on its own OK.
 */
#include "tseg_fgrupo.h"

#include "arbol_tareas.h"
#include "controles_administracion.h"
#include "item_list.h"
#include "lista_seguridad.h"
#include "tgrupo.h"
#include "tprograma.h"
#include "tseg_prop_tarea.h"
#include "ttareas.h"
#include "tusuario.h"

#include <QAction>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

ListaSeguridad *creo_lista(const char *nombre, const QString &columna)
{
    // Every list in this dialog is 170 pixels wide.
    return creo_lista_ordenada(QLatin1String(nombre), columna, 170);
}

}  // namespace

Tseg_fgrupo::Tseg_fgrupo(TGrupo &grupo_compartido, Tusuario &usuario_compartido,
                         TPrograma &programa_compartido, DBConn *db, QWidget *parent)
    : QDialog(parent),
      grupo_(grupo_compartido),
      usuario_(usuario_compartido),
      programa_(programa_compartido),
      cons_(db, true),
      cons1_(db, true)
{
    setObjectName(QStringLiteral("seg_fgrupo"));
    setWindowTitle(QStringLiteral("Propiedades de ") + grupo_.Nombre);
    // The pages are built as arguments, so descripcion and the four lists exist before the
    // constructor ends. Aceptar, returned by creo_pestanas, runs aceptarClick.
    connect(creo_pestanas(this, {
                           {creo_general(), QStringLiteral("General")},
                           {creo_miembros(), QStringLiteral("Miembros")},
                           {creo_sistemas(), QStringLiteral("Sistemas")}}),
            &QPushButton::clicked, this, &Tseg_fgrupo::aceptarClick);
    fijo_y_centrado(this);
}

QWidget *Tseg_fgrupo::creo_general()
{
    auto *pagina = new QWidget;
    auto *layout = new QFormLayout(pagina);
    auto *imagen = new QLabel;
    imagen->setPixmap(icono_seguridad(1).pixmap(32, 32));
    layout->addRow(imagen, new QLabel(grupo_.Nombre));
    descripcion = new QLineEdit;
    descripcion->setObjectName(QStringLiteral("descripcion"));
    layout->addRow(QStringLiteral("Descripcion:"), descripcion);
    return pagina;
}

QWidget *Tseg_fgrupo::creo_miembros()
{
    usuarios_grupo = creo_lista("usuarios_grupo", QStringLiteral("Usuarios"));
    usuarios = creo_lista("usuarios", QStringLiteral("Usuarios"));
    return creo_par_de_listas(usuarios_grupo, QStringLiteral("Usuarios del Grupo"), usuarios,
                              QStringLiteral("Usuarios Disponibles"));
}

QWidget *Tseg_fgrupo::creo_sistemas()
{
    programas_grupo = creo_lista("programas_grupo", QStringLiteral("Sistemas"));
    programas = creo_lista("programas", QStringLiteral("Sistemas"));
    auto *tareas = new QAction(QStringLiteral("Tareas del Programa"), programas_grupo);
    tareas->setObjectName(QStringLiteral("TareasdelPrograma1"));
    programas_grupo->setContextMenuPolicy(Qt::ActionsContextMenu);
    programas_grupo->addAction(tareas);
    connect(tareas, &QAction::triggered, this, &Tseg_fgrupo::tareas_del_programa);
    connect(programas_grupo, &QTreeWidget::itemDoubleClicked, this,
            &Tseg_fgrupo::tareas_del_programa);
    connect(programas_grupo, &ListaSeguridad::recibido, this, &Tseg_fgrupo::habilito_programa);
    connect(programas_grupo, &ListaSeguridad::entregado, this,
            &Tseg_fgrupo::deshabilito_programa);
    return creo_par_de_listas(programas_grupo, QStringLiteral("Sistemas Habilitados"), programas,
                              QStringLiteral("Sistemas Disponibles"));
}

void Tseg_fgrupo::cargo_form()
{
    // The group must already be loaded in grupo_, since its ID selects the members and programs.
    descripcion->setText(grupo_.descripcion);
    ItemList dentro;
    ItemList fuera;
    usuario_.cargo_grupos_usuario(grupo_.ID, dentro, fuera);
    usuarios_grupo->lleno(dentro, 2, icono_seguridad(2));
    usuarios->lleno(fuera, 2, icono_seguridad(2));
    programa_.Cargo_programas_grupo(grupo_.ID, dentro, fuera);
    programas_grupo->lleno(dentro, 3, icono_seguridad(3));
    programas->lleno(fuera, 3, icono_seguridad(3));
}

void Tseg_fgrupo::habilito_programa(int id)
{
    // A program moved out and back in is no longer unlinked on OK; removeAll also drops repeated
    // entries.
    deshabilitados_.removeAll(id);
    // An id already in the collection is not added twice.
    if (grupo_.programas.getitem_por_id(id) != nullptr)
        return;
    Tprograma_grupo &programa = grupo_.programas.add();
    programa.programa = id;
    // The new entry's properties are loaded for this group and program.
    programa.propiedades.cargo(grupo_.ID, id);
}

// The collection cannot drop one item: it is rebuilt with the other programs.
void Tseg_fgrupo::deshabilito_programa(int id)
{
    deshabilitados_.append(id);
    QList<int> quedan;
    for (int i = 0; i < grupo_.programas.Count(); ++i) {
        // Example: with programs 4, 7 and 9, removing 7 leaves 4 and 9. These are added back
        // through habilito_programa and get their properties loaded again.
        if (grupo_.programas.getitem(i).programa != id)
            quedan << grupo_.programas.getitem(i).programa;
    }
    grupo_.programas.clear();
    for (int programa : quedan)
        habilito_programa(programa);
}

void Tseg_fgrupo::tareas_del_programa()
{
    const int id = programas_grupo->id_seleccionado();
    // -1 means there is no selected row in the enabled list.
    if (id < 0)
        return;
    TTareas tareas;
    tareas.cargo_tareas_del_grupo_y_prog(id, grupo_.ID, cons_, cons1_);
    Tseg_Prop_Tarea ventana(programa_, this);
    ventana.Tareas_Grupo = &tareas;
    ventana.cargo_datos();
    // A program without tasks opens no window, and the rights are saved with cons_ only when the
    // task window is accepted.
    if (ventana.tareas->topLevelItemCount() > 0 && ventana.exec() == QDialog::Accepted)
        tareas.salvo(cons_);
}

// A program moved out of the enabled list loses its link to the group.
void Tseg_fgrupo::aceptarClick()
{
    grupo_.descripcion = descripcion->text();
    // The member list is replaced by the ids left in the group's list, in display order.
    grupo_.usuarios.clear();
    for (int id : usuarios_grupo->ids())
        grupo_.usuarios.add().usuario = id;
    grupo_.Salvo();
    // Each removed program is written separately, after the group itself.
    for (int id : deshabilitados_)
        grupo_.programas.salvo(grupo_.ID, id);
    accept();
}
