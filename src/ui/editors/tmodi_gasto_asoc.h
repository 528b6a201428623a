#pragma once

#include "tlineas_calculos.h"

#include <QDialog>

#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class TListaLineasCalculo;
struct Tlinea_rubro;

// "Modificar Gasto Asociado": one expense concept imputed to a billing item. It works on its
// own copy of the concept's calculation lines; the opener reads the controls and that copy
// back after acceptance.
class TModiGastoAsoc : public QDialog
{
    Q_OBJECT

public:
    explicit TModiGastoAsoc(QWidget *parent = nullptr);
    ~TModiGastoAsoc() override;

    bool cot_cliente = false;
    Tlineas_calculos lineas_concepto;

    // Shows the concept line conc; a particular quotation's concept also shows its advance
    // and tax-on-commissions settings.
    void cargo_form(const Tlinea_rubro &conc, bool cotiz_cliente);
    void Agregar1Click();
    void Modificar1Click();
    void Eliminar1Click();
    void BitBtn1Click();

    QLabel *Gasto;
    QLineEdit *maximo;
    QComboBox *moneda;
    QCheckBox *siempre;
    QCheckBox *separa_alfacturar;
    QGroupBox *liq_imp;
    QCheckBox *liq_imp_com;
    QComboBox *sobre_lic;
    QTreeWidget *lineas;
    QCheckBox *anticipo;
    QPushButton *BitBtn1;
    QPushButton *BitBtn2;

private:
    QLabel *creo_nombre_gasto();
    QWidget *creo_importe();
    QGroupBox *creo_liquidacion();
    void muestro_nombre(int concepto);
    void muestro_liquidacion(const Tlinea_rubro &conc);
    bool datos_correctos();

    std::unique_ptr<TListaLineasCalculo> lista_lineas_;
};
