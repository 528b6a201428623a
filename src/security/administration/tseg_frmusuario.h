#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;
class Tusuario;

// Creates users one after another: after each new user the edits are emptied and the window
// stays open until "Cerrar".
class Tseg_frmusuario : public QDialog
{
    Q_OBJECT

public:
    Tseg_frmusuario(Tusuario &usuario_compartido, QWidget *parent = nullptr);

    // Empties the edits; "Crear" waits for a login name.
    void cargo_form();

    int largo_minimo = 0;  // password length policy of the running program, 0 = no limit
    int largo_maximo = 0;

    QLineEdit *usuario = nullptr;
    QLineEdit *nombre = nullptr;
    QLineEdit *pass1 = nullptr;
    QLineEdit *pass2 = nullptr;
    QLineEdit *mail = nullptr;

private:
    void creo_controles();
    void crearClick();
    // The message of the first check the new user fails, and the edit to fix; none when all pass.
    std::pair<QString, QLineEdit *> primera_falla();
    void salvo_usuario();

    Tusuario &usuario_;
    QPushButton *crear_ = nullptr;
};
