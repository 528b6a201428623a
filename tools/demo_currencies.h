#pragma once

#include <QString>

// The currency table of the demo's customs reference database as an office that works with
// it has it: the program's own table, with the signs of the currencies the demo quotes in and
// the two it invoices in.
class DemoCurrencies
{
public:
    static void prepare(const QString &alias);
};
