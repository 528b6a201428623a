#pragma once

#include "catalogo.h"

// Identity-document types (DUA00006 of the customs reference database); 0 is the internal one.
class Ttipo_doc : public TCatalogo
{
public:
    static constexpr int kInterno = 0;

    using TCatalogo::TCatalogo;

    QString doy_nombre(int cod);
    QString doy_nombre(const QString &cod);
    int doy_codigo(const QString &nom);
    // The names with their codes, in the engine's order.
    void cargo_combo(ItemList &combo);
    // The same without the internal type.
    void cargo_combo_sin_interno(ItemList &combo);
    QString doy_codigo_DGI(int cod);
    // Appends a row per type by name: caption the code, sub-item the name.
    void listoCodigoDescripcion(ItemList &lista);

private:
    void cargo_tipos(ItemList &combo, const QStringList &sql);
};
