#pragma once

#include "tsel_coti_base.h"

// "Selección de Cotización": picks one general quotation. Every activation of the window
// searches again with the filters as they are.
class TSelCoti : public TSelCotiBase
{
    Q_OBJECT

public:
    explicit TSelCoti(QWidget *parent = nullptr);

    void FormCreate();
    void FormActivate();
    void btnBuscarClick();

protected:
    bool event(QEvent *event) override;
    void agrego_fila(const TImpQuery &q, ItemList &filas) override;
};
