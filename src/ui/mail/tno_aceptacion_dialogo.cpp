/*
 * Runs the dialog that adds a non-acceptance code or renames one, over the shared NoAceptacion
 * object. Both edits keep their text in capitals. Each change of the code looks it up through
 * NoAceptacion->cargo and shows the name it finds. BitBtn1Click requires both fields to be
 * non-blank, copies them into the object, saves it and closes the dialog.
 */
#include "tno_aceptacion_dialogo.h"

#include "controles_formulario.h"
#include "cotizaciones_globales.h"
#include "tno_aceptacion.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// An edit whose text is kept in capitals as it is typed.
QLineEdit *creo_edit_mayusculas(QWidget *padre, const char *nombre, int largo)
{
    QLineEdit *edit = creo_edit(padre, nombre);
    edit->setMaxLength(largo);
    // textEdited fires only on the user's typing, not on setText, so the setText below does not
    // call this lambda again. The cursor is saved and restored because setText moves it to the
    // end, which would break typing in the middle of the text.
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString &texto) {
        const int cursor = edit->cursorPosition();
        edit->setText(texto.toUpper());
        edit->setCursorPosition(cursor);
    });
    return edit;
}

} // namespace

TNo_Aceptacion::TNo_Aceptacion(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("No_Aceptacion"));
    setWindowTitle(QStringLiteral("Codigo de No Aceptacion"));
    auto *principal = new QVBoxLayout(this);
    auto *campos = new QFormLayout;
    Codigo = creo_edit_mayusculas(this, "Codigo", 20);
    Nombre = creo_edit_mayusculas(this, "Nombre", 150);
    Codigo->setMaximumWidth(180);
    campos->addRow(QStringLiteral("Codigo:"), Codigo);
    campos->addRow(QStringLiteral("Nombre:"), Nombre);
    principal->addLayout(campos);
    principal->addStretch();
    principal->addLayout(creo_botones(this, BitBtn1, BitBtn2));
    // textChanged also fires on setText, so the lookup runs for cargo_form's text and again for
    // the capitalised text the edit's lambda writes back.
    connect(Codigo, &QLineEdit::textChanged, this, &TNo_Aceptacion::CodigoChange);
    connect(BitBtn1, &QPushButton::clicked, this, &TNo_Aceptacion::BitBtn1Click);
    setFixedSize(520, 110);
}

void TNo_Aceptacion::cargo_form()
{
    Codigo->setText(NoAceptacion->codigo);
    Nombre->setText(NoAceptacion->nombre);
}

void TNo_Aceptacion::CodigoChange()
{
    // When cargo finds no code, Nombre keeps whatever it held, so a new code can be given a typed
    // name.
    if (NoAceptacion->cargo(Codigo->text()))
        Nombre->setText(NoAceptacion->nombre);
}

void TNo_Aceptacion::BitBtn1Click()
{
    if (Codigo->text().trimmed().isEmpty()) {
        rechazo(Codigo, QStringLiteral("Debe indicar el codigo"));
        return;
    }
    if (Nombre->text().trimmed().isEmpty()) {
        rechazo(Nombre, QStringLiteral("Debe indicar el nombre"));
        return;
    }
    NoAceptacion->codigo = Codigo->text();
    NoAceptacion->nombre = Nombre->text();
    NoAceptacion->salvo();
    accept();
}
