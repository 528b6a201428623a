#pragma once

#include <QDialog>

class QLineEdit;

// The logged-in user's own password change. "Aceptar" closes with OK only when the new password
// meets the program's length policy, the old password is right, the confirmation matches and
// the new one differs from the old; each failed check shows its message and keeps the dialog
// open, and the third failed check closes it as cancelled.
class Tseg_cambiar_clave : public QDialog
{
    Q_OBJECT

public:
    // Failed checks after which the dialog closes as cancelled.
    static constexpr int kIntentosMaximos = 3;

    explicit Tseg_cambiar_clave(QWidget *parent = nullptr);

    // The new password as typed, without control characters, as the login reads it.
    QString clave_nueva() const;

    QString passwd;          // the user's current password in clear
    int veces = 0;           // failed checks so far
    int largo_maximo = 0;    // 0 = no limit
    int largo_minimo = 0;    // 0 = no limit

    QLineEdit *usuario = nullptr;
    QLineEdit *pass_ant = nullptr;
    QLineEdit *pass1 = nullptr;
    QLineEdit *pass2 = nullptr;

private:
    struct Falla
    {
        QString mensaje;
        QLineEdit *foco;
    };

    void creo_controles();
    void btnAceptarClick();
    // The first check that fails, in order; no message when all pass.
    Falla primera_falla() const;
    void rechazo(const Falla &falla);
};
