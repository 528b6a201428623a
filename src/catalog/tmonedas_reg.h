#pragma once

#include "tmoneda_reg.h"

#include <QList>

// The currencies the currency catalogue has looked up, in the order it found them.
class TMonedas_Reg
{
public:
    void add(const TMoneda_Reg &moneda);
    const TMoneda_Reg &get_item(int i) const;
    int count() const;
    void clear();
    // The code of the last currency of exactly that name; 0 when none.
    int doy_codigo(const QString &nombre) const;
    // The name of the last currency of that code; empty when none.
    QString doy_nombre(int codigo) const;

private:
    QList<TMoneda_Reg> items_;
};
