#pragma once

#include "teditor_cotizacion.h"

class QCheckBox;
class QLabel;
class Tcoti_cliente;

// "Cotizacion Particular": edits the shared particular quotation of a client and saves it on
// "Aceptar". Choosing a parent general quotation replaces the billing items by its own.
class TCoti_Particular : public TEditorCotizacion
{
    Q_OBJECT

public:
    // id_usuario: the logged-in user, recorded as the author of the saved quotation.
    explicit TCoti_Particular(int id_usuario, QWidget *parent = nullptr);

    void cargo_form() override;
    void clienteExit();
    void plazo_pagoExit();
    void padreChange();
    void SpeedButton1Click() override;
    void btnOkClick();

    // The leading whole number of a text; 0 when it has none.
    static int numero_inicial(const QString &texto);

    QComboBox *cliente;
    QLineEdit *plazo_pago;
    QComboBox *padre;
    QComboBox *empresa;
    QCheckBox *liq_impuesto;
    QPushButton *btnOk;

protected:
    Tcotizacion &cotizacion() const override;
    bool es_particular() const override { return true; }
    // The parents on offer follow the operation type, operation, office and transport chosen.
    void filtro_cambiado() override;
    QString documento_en_edicion() const override;

private:
    QWidget *creo_encabezado();
    void cargo_listas_cliente();
    void muestro_datos_cliente();
    void muestro_padre();
    // The parent chosen: the offered entry's code, or the stored parent kept.
    int padre_elegido() const;
    void tomo_datos_cliente(Tcoti_cliente &coti) const;

    QLabel *etiqueta_empresa_;
};
