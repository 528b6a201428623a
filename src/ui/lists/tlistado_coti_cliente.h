#pragma once

#include <QDialog>

class QComboBox;
class QPushButton;

// "Listado Cotizaciones Cliente": the HTML report of a client's accepted quotations with their
// billing items and rules.
class Tlistado_coti_cliente : public QDialog
{
    Q_OBJECT

public:
    explicit Tlistado_coti_cliente(QWidget *parent = nullptr);

    QComboBox *clientes;
    QPushButton *BitBtn1;

    void cargo_form();
    void BitBtn1Click();
};
