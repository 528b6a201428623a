#pragma once

#include "catalogo.h"
#include "tdatetime.h"

// Customs offices (DUA00002 of the customs reference database), each valid from `desde` to
// `hasta` (texts year-month-day, both days included).
class Taduanas : public TCatalogo
{
public:
    using TCatalogo::TCatalogo;

    int codigo = 0;
    QString nombre;

    // The offices valid on that date (every office for no date) by name, with their codes.
    void cargo_combo(ItemList &combo, TDateTime fecha);
    // The names of the offices valid on that date that cover operations of others (amparo).
    void cargo_combo_derivado(ItemList &combo, TDateTime fecha);
    int doy_codigo(const QString &nom);
    QString doy_nombre(int cod);
    // Loads the office as the current record; false, with the record cleared, when none.
    bool cargo_nombre(const QString &nom);
    bool cargo_codigo(int cod);
    bool inicializo();

private:
    // The validity condition for a real date; nothing for no date.
    QStringList vigentes_en(TDateTime fecha) const;
    bool cargo(const QString &condicion);
};
