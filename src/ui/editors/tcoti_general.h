#pragma once

#include "teditor_cotizacion.h"

// "Cotización General": edits the shared general quotation and saves it on "Aceptar". The
// caller loads or resets the quotation, sets alta and calls cargo_form before showing it.
class TCoti_General : public TEditorCotizacion
{
    Q_OBJECT

public:
    // id_usuario: the logged-in user, recorded as the author of the saved quotation.
    explicit TCoti_General(int id_usuario, QWidget *parent = nullptr);

    void cargo_form() override;
    void CopiarRubros1Click();
    void SpeedButton1Click() override;
    void btnAceptarClick();

    QPushButton *btnAceptar;

protected:
    Tcotizacion &cotizacion() const override;
    bool es_particular() const override { return false; }
    bool puedo_agregar_rubro() override;
    QString documento_en_edicion() const override;
};
