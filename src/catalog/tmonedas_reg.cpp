/*
 * Keeps the currencies looked up so far in a list, in the order they were added. Look-ups by name
 * or by code search the list from its end, so when two entries match, the one added later wins.
 */
#include "tmonedas_reg.h"

#include <algorithm>

void TMonedas_Reg::add(const TMoneda_Reg &moneda)
{
    items_.append(moneda);
}

const TMoneda_Reg &TMonedas_Reg::get_item(int i) const
{
    return items_.at(i);
}

int TMonedas_Reg::count() const
{
    return static_cast<int>(items_.size());
}

void TMonedas_Reg::clear()
{
    items_.clear();
}

int TMonedas_Reg::doy_codigo(const QString &nombre) const
{
    // Reverse iterators make the newest match the one found. For example, adding code 840 and then
    // code 841 under the same name makes this return 841.
    const auto ultima = std::find_if(items_.crbegin(), items_.crend(),
                                     [&](const TMoneda_Reg &m) { return m.nombre == nombre; });
    return ultima == items_.crend() ? 0 : ultima->codigo;
}

QString TMonedas_Reg::doy_nombre(int codigo) const
{
    const auto ultima = std::find_if(items_.crbegin(), items_.crend(),
                                     [&](const TMoneda_Reg &m) { return m.codigo == codigo; });
    return ultima == items_.crend() ? QString() : ultima->nombre;
}
