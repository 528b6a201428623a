#pragma once

#include <QDialog>

class QLineEdit;

// The dialog that asks for a user name and a password: the start-up login (with the padlock)
// and the second-person validation. Controls: "edtUsuario", "edtPassword", "btnAceptar",
// "btnCancelar" and, on the login, "candado". The caret starts in the password edit.
class LoginDialog : public QDialog
{
    Q_OBJECT

public:
    enum class Clase { Ingreso, Validacion };

    LoginDialog(Clase clase, const QString &usuario_propuesto, QWidget *parent = nullptr);

    QString usuario() const;
    QString password() const;

private:
    void creo_botones();

    QLineEdit *edtUsuario = nullptr;
    QLineEdit *edtPassword = nullptr;
};
