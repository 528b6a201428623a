/*
 * Builds the new-group dialog over a group object and a user object shared with its caller. When
 * the window shows, the user object fills the available list. "Crear" checks the name, then
 * salvo_grupo copies the edits and the chosen users into the shared group and saves it before the
 * dialog closes with OK. Because both objects are shared, the caller reads back from the group
 * whatever this dialog left there.
 */
#include "tseg_frmgrupo.h"

#include "controles_administracion.h"
#include "item_list.h"
#include "lista_seguridad.h"
#include "mensajes.h"
#include "tgrupo.h"
#include "tusuario.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// No group has this id, so every user is available.
constexpr int kNingunGrupo = -1;

}  // namespace

Tseg_frmgrupo::Tseg_frmgrupo(TGrupo &grupo_compartido, Tusuario &usuario_compartido,
                             QWidget *parent)
    : QDialog(parent), grupo_(grupo_compartido), usuario_(usuario_compartido)
{
    setObjectName(QStringLiteral("seg_frmgrupo"));
    setWindowTitle(QStringLiteral("Grupo"));
    auto *layout = new QVBoxLayout(this);
    auto *datos = new QFormLayout;
    nombre = new QLineEdit;
    nombre->setObjectName(QStringLiteral("nombre"));
    descripcion = new QLineEdit;
    descripcion->setObjectName(QStringLiteral("descripcion"));
    datos->addRow(QStringLiteral("Grupo:"), nombre);
    datos->addRow(QStringLiteral("Descripcion:"), descripcion);
    layout->addLayout(datos);
    usuarios_grupo = creo_lista_ordenada(QStringLiteral("usuarios_grupo"),
                                         QStringLiteral("Usuarios"), 170);
    usuarios = creo_lista_ordenada(QStringLiteral("usuarios"), QStringLiteral("Usuarios"), 170);
    layout->addWidget(creo_par_de_listas(usuarios_grupo, QStringLiteral("Usuarios del Grupo"),
                                         usuarios, QStringLiteral("Usuarios Disponibles")));
    connect(creo_botones(this, layout, QStringLiteral("Crear"), QStringLiteral("Cerrar")),
            &QPushButton::clicked, this, &Tseg_frmgrupo::crearClick);
    fijo_y_centrado(this);
}

void Tseg_frmgrupo::showEvent(QShowEvent *event)
{
    ItemList miembros;
    ItemList todos;
    // Only the available list is filled. The members list is cleared instead of taking `miembros`,
    // so every showing starts with no members.
    usuario_.cargo_grupos_usuario(kNingunGrupo, miembros, todos);
    usuarios_grupo->clear();
    usuarios->lleno(todos, 2, icono_seguridad(2));
    QDialog::showEvent(event);
}

void Tseg_frmgrupo::crearClick()
{
    // This is set before the checks, so the shared group holds id -1 even when a failed check
    // keeps the dialog open.
    grupo_.ID = -1;
    // A name of only blanks counts as empty. A valid name is still saved as typed, blanks
    // included.
    if (nombre->text().trimmed().isEmpty()) {
        nombre->setFocus();
        return;
    }
    if (grupo_.ExisteGrupo(nombre->text())) {
        mensaje_error(QStringLiteral("Grupo ya existe"));
        return;
    }
    salvo_grupo();
    accept();
}

// A new group starts without the programs of the group the shared object held before.
void Tseg_frmgrupo::salvo_grupo()
{
    grupo_.Nombre = nombre->text();
    grupo_.descripcion = descripcion->text();
    grupo_.programas.clear();
    grupo_.usuarios.clear();
    // Members are rebuilt from the left list's ids, one entry per id, in list order.
    for (int id : usuarios_grupo->ids())
        grupo_.usuarios.add().usuario = id;
    grupo_.Salvo();
}
