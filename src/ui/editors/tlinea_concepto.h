#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class TGrupoRadio;

// "Liquidacion de Valor": one calculation line as controls. The opener fills the lists with
// cargo_form, sets the controls, and after acceptance reads them back; the window only checks
// them.
class Tlinea_concepto : public QDialog
{
    Q_OBJECT

public:
    explicit Tlinea_concepto(QWidget *parent = nullptr);

    // The condition and base magnitudes of the operation type named tipo; no condition chosen.
    void cargo_form(const QString &tipo);
    // The range shows only while a condition is chosen.
    void condicionChange();
    // Shows the value panel of the chosen calculation type.
    void tipo_calculoClick();
    void BitBtn1Click();

    // The value edit of a calculation type (0, 1, 2).
    QLineEdit *campo_valor(int tipo) const;
    // The base list of a calculation type; none for "Valor Fijo".
    QComboBox *lista_sobre(int tipo) const;

    QComboBox *condicion;
    QWidget *pnlcondicion;
    QLineEdit *desde;
    QLineEdit *hasta;
    TGrupoRadio *tipo_calculo;
    QWidget *panel_valor_fijo;
    QLineEdit *valor_fijo;
    QWidget *panel_valor_fijo_aplicado;
    QLineEdit *valor_fijo_aplicado;
    QComboBox *sobre_fijo_aplicado;
    QWidget *panel_porcentual;
    QLineEdit *valor_porcentual;
    QComboBox *sobre_porcentual;
    QPushButton *BitBtn1;
    QPushButton *BitBtn2;

private:
    QWidget *creo_rango();
    // A value panel: the value edit and, for an applied type, "sobre" and its base list.
    QWidget *creo_panel(const char *nombre, QLineEdit *&valor, const char *nombre_valor,
                        QComboBox **sobre = nullptr, const char *nombre_sobre = nullptr);
    bool rango_correcto();
    bool valor_correcto();

    QStackedWidget *paneles_;
};
