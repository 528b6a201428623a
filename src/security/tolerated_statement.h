#pragma once

#include <QStringList>

class TImpQuery;

// Statements whose failure is expected (probes, schema steps). On PostgreSQL inside an open
// transaction each runs under a savepoint, so its failure does not abort the transaction.
class ToleratedStatement
{
public:
    // Runs the lines with ExecSQL; false when the database refused them.
    static bool exec(TImpQuery &query, const QStringList &lines);
    // Opens the lines as a result set; false when the database refused them.
    static bool open(TImpQuery &query, const QStringList &lines);

private:
    template <typename Run>
    static bool guarded(TImpQuery &query, const QStringList &lines, Run run);
};
