#pragma once

#include <QList>

// One IMESI numeral under which a client pays the tax.
struct TNumeralDeImesiCliente
{
    int numero = 0;
};

// The IMESI numerals of a client.
class TNumeralesDeImesiCliente
{
public:
    static constexpr int kCantidad = 20;

    void add(int numero);
    const TNumeralDeImesiCliente &get_item(int index) const { return items_.at(index); }
    int count() const { return static_cast<int>(items_.size()); }
    void clear() { items_.clear(); }
    bool esta_numeral(int numeral) const;

private:
    QList<TNumeralDeImesiCliente> items_;
};
