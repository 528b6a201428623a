#pragma once

#include "engine_fixture.h"

#include <QString>
#include <QStringList>

// A fresh database of one engine per test, holding the declarations and accounting tables in
// the older layout the program upgrades at start-up, without rows.
class DuaDatabaseTest : public EngineTest
{
protected:
    void SetUp() override;

    // Every row of the table ordered by the given columns, one line per row.
    QStringList rows(const QString &table, const QString &orderBy);
};
