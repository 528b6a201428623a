#pragma once

#include <QHash>

class DBConn;

// The role bit set of each expense concept for one company (table DUA00141). Without a company
// (code 0 or below) every concept has every role; a concept without a row has none.
class ConceptTypes
{
public:
    static constexpr int kGastoEmpresa = 1;
    static constexpr int kGastoOperativo = 2;
    static constexpr int kFacturacion = 4;
    static constexpr int kTodos = kGastoEmpresa | kGastoOperativo | kFacturacion;

    // Reads the rows of the company in one statement.
    ConceptTypes(DBConn *db, int empresa);

    int of(int concepto) const;
    static bool has(int tipo, int rol) { return (tipo & rol) != 0; }

private:
    bool todos_;
    QHash<int, int> tipos_;
};
