#pragma once

#include "tsel_coti_base.h"

// "Seleccionar Cotizacion Particular": picks one particular quotation by client and operation.
// It searches on "Buscar" only, or at once through cargo_form.
class TSelCotiCliente : public TSelCotiBase
{
    Q_OBJECT

public:
    explicit TSelCotiCliente(QWidget *parent = nullptr);

    QComboBox *cliente;

    void FormCreate();
    void cargo_form();
    void SpeedButton1Click();
    void BitBtn1Click();

protected:
    void agrego_fila(const TImpQuery &q, ItemList &filas) override;
};
