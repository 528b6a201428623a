#pragma once

#include <QDialog>

class QComboBox;
class QPushButton;

// "Cotizaciones": picks the general quotation whose billing items are copied into the one
// being edited.
class Tfrmcotiz : public QDialog
{
    Q_OBJECT

public:
    explicit Tfrmcotiz(QWidget *parent = nullptr);

    // The names of every general quotation; the only one is preselected.
    void cargo_form();

    QComboBox *cotiz;
    QPushButton *btnAceptar;
    QPushButton *BitBtn2;
};
