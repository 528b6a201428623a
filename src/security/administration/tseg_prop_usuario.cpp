/*
 * Builds a two-page properties dialog for the user held in the shared Tusuario object and writes
 * the edits back into that object. The constructor creates the "General" page (login label, full
 * name, a hidden password panel, mail) and the "Miembro de" page (two group lists), and wires the
 * button returned for the tabs to aceptarClick. cargo_form must run before the dialog is shown: it
 * copies the user into the fields, decides whether the password panel is shown, and fills both
 * lists from the shared TGrupo. On accept, aceptarClick checks the password confirmation, then
 * salvo_usuario rebuilds the group list, encodes the password and saves the record.
 */
#include "tseg_prop_usuario.h"

#include "controles_administracion.h"
#include "dialogo_comun.h"
#include "item_list.h"
#include "lista_seguridad.h"
#include "mensajes.h"
#include "stored_password.h"
#include "tgrupo.h"
#include "tusuario.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Gives the edit an object name, so it can be found by that name, and a length limit; the layout
// it is added to takes ownership.
QLineEdit *creo_edit(const char *nombre, int largo)
{
    auto *edit = new QLineEdit;
    edit->setObjectName(QLatin1String(nombre));
    edit->setMaxLength(largo);
    return edit;
}

}  // namespace

Tseg_prop_usuario::Tseg_prop_usuario(Tusuario &usuario_compartido, TGrupo &grupo_compartido,
                                     QWidget *parent)
    : QDialog(parent), usuario_(usuario_compartido), grupo_(grupo_compartido)
{
    setObjectName(QStringLiteral("seg_prop_usuario"));
    setWindowTitle(QStringLiteral("Propiedades de ") + usuario_.usuario);
    // The click of the button that creo_pestanas returns for the tab set is what validates and
    // saves.
    connect(creo_pestanas(this, {
                           {creo_general(), QStringLiteral("General")},
                           {creo_miembro_de(), QStringLiteral("Miembro de")}}),
            &QPushButton::clicked, this, &Tseg_prop_usuario::aceptarClick);
    fijo_y_centrado(this);
}

QWidget *Tseg_prop_usuario::creo_general()
{
    auto *pagina = new QWidget;
    auto *layout = new QVBoxLayout(pagina);
    login_ = new QLabel(usuario_.usuario);
    login_->setObjectName(QStringLiteral("usuario"));
    layout->addWidget(login_);
    auto *datos = new QFormLayout;
    nombre = creo_edit("nombre", 200);
    datos->addRow(QStringLiteral("Nombre Completo:"), nombre);
    layout->addLayout(datos);

    panel_clave_ = new QWidget;
    panel_clave_->setObjectName(QStringLiteral("panel_clave"));
    auto *claves = new QFormLayout(panel_clave_);
    claves->setContentsMargins(0, 0, 0, 0);
    // pass2 is the password and pass1 its confirmation, as the row labels show; aceptarClick
    // compares the two and salvo_usuario stores pass1.
    pass2 = creo_edit("pass2", 50);
    pass1 = creo_edit("pass1", 50);
    campo_de_clave(pass2);
    campo_de_clave(pass1);
    claves->addRow(QStringLiteral("Contraseña:"), pass2);
    claves->addRow(QStringLiteral("Confirmar Contraseña:"), pass1);
    // Stays hidden until cargo_form knows whether the logged user is an administrator.
    panel_clave_->hide();
    layout->addWidget(panel_clave_);

    auto *correo = new QFormLayout;
    mail = creo_edit("mail", 200);
    correo->addRow(QStringLiteral("Correo Electronico:"), mail);
    layout->addLayout(correo);
    layout->addStretch();
    return pagina;
}

QWidget *Tseg_prop_usuario::creo_miembro_de()
{
    grupos_usr = creo_lista_ordenada(QStringLiteral("grupos_usr"), QStringLiteral("Grupos"), 170);
    grupos = creo_lista_ordenada(QStringLiteral("grupos"), QStringLiteral("Grupos"), 170);
    return creo_par_de_listas(grupos_usr, QStringLiteral("Grupos a los que Pertenece"), grupos,
                              QStringLiteral("Grupos Disponibles"));
}

void Tseg_prop_usuario::cargo_form(int, bool EsAdministrador)
{
    nombre->setText(usuario_.nombre);
    mail->setText(usuario_.mail);
    // Records the same decision as the panel's visibility, so aceptarClick and salvo_usuario touch
    // the password only when the panel was shown.
    cambia_clave_ = EsAdministrador;
    panel_clave_->setVisible(EsAdministrador);
    if (EsAdministrador) {
        // Both fields start with the loaded password, so accepting without retyping passes the
        // confirmation check.
        pass2->setText(usuario_.password);
        pass1->setText(usuario_.password);
    }
    ItemList miembro;
    ItemList disponibles;
    // The shared group object splits the groups into those the user belongs to and the rest; both
    // lists show them with the same kind 1 icon.
    grupo_.cargo_grupos_usuario(usuario_.id, miembro, disponibles);
    grupos_usr->lleno(miembro, 1, icono_seguridad(1));
    grupos->lleno(disponibles, 1, icono_seguridad(1));
}

void Tseg_prop_usuario::aceptarClick()
{
    // Name and mail are copied before validation, so they are already in the shared user even when
    // the confirmation check returns early without saving.
    usuario_.nombre = nombre->text();
    usuario_.mail = mail->text();
    // Checked only while the panel is shown; for example, "abc" against "abd" shows the error,
    // focuses the password field and leaves the dialog open.
    if (cambia_clave_ && pass1->text() != pass2->text()) {
        mensaje_error(clave_no_confirmada());
        pass2->setFocus();
        return;
    }
    salvo_usuario();
    accept();
}

// The loaded password is kept when the panel is hidden; the record stores its stored form.
void Tseg_prop_usuario::salvo_usuario()
{
    // Membership is rebuilt from the ids in the left list, so groups moved out of it are dropped
    // and the order follows the list.
    usuario_.grupos.clear();
    for (int id : grupos_usr->ids())
        usuario_.grupos.add().grupo = id;
    usuario_.password = StoredPassword::encode(cambia_clave_ ? pass1->text() : usuario_.password);
    usuario_.salvo();
}
