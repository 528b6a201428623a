/*
 * Puts a SetupReport into one line, such as "3 tables created, 2 existing".
 */
#include "setup_report.h"

QString SetupReport::summary() const
{
    QString text = QStringLiteral("%1 tables created, %2 existing")
                       .arg(createdTables.size())
                       .arg(existingTables.size());
    // The demo part is added only when some table got demo rows or was skipped because it held
    // rows; a run without demo rows reports the tables alone.
    if (!loadedTables.isEmpty() || !filledTables.isEmpty())
        text += QStringLiteral("; demo: %1 rows into %2 tables, %3 tables not empty")
                    .arg(insertedRows)
                    .arg(loadedTables.size())
                    .arg(filledTables.size());
    return text;
}
