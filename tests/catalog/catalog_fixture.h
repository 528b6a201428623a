#pragma once

#include "engine_fixture.h"
#include "item_list_values.h"

#include <QList>
#include <QStringList>

// A fresh database of one engine per test with the customs reference and declaration layouts,
// empty or with the demo rows.
class CatalogTest : public EngineTest
{
protected:
    void SetUp() override;

    virtual bool withDemo() const { return true; }
    // Builds the catalogues under test, once the database is ready.
    virtual void createCatalogues() {}
};

// An empty layout: the test inserts the rows it needs.
class EmptyCatalogTest : public CatalogTest
{
protected:
    bool withDemo() const override { return false; }
};
