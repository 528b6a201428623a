#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

// "Codigo de No Aceptacion": adds a non-acceptance code or renames one through the shared
// NoAceptacion object. Typing an existing code shows its name.
class TNo_Aceptacion : public QDialog
{
    Q_OBJECT

public:
    explicit TNo_Aceptacion(QWidget *parent = nullptr);

    QLineEdit *Codigo;
    QLineEdit *Nombre;
    QPushButton *BitBtn1;
    QPushButton *BitBtn2;

    // Shows the shared object's code and name.
    void cargo_form();
    void CodigoChange();
    void BitBtn1Click();
};
