#pragma once

#include "engine_fixture.h"
#include "objetos_globales.h"

#include <memory>

// One database of each engine holding the four databases' tables with their demo rows, and
// the program's shared objects created on it as start-up creates them; the quotation
// connection global names it.
class QuotesTest : public EngineTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Codes of the demo quotations, in code order, general (no client) or particular.
    QList<int> demoCodes(bool particular);

    std::unique_ptr<ObjetosGlobales> globales;
};

// The same with the demo's security data in the quotation database: its users and groups
// ("Cotizadores", "Gerencia") and the program.
class SecuredQuotesTest : public QuotesTest
{
protected:
    void SetUp() override;
};
