#pragma once

#include <QString>

// The program's own folder for the documents it writes for the desktop to open:
// "cotizaciones-<user id>" in the temporary folder, open to its user alone. A document is kept
// there for a week.
class DocumentFolder
{
public:
    static constexpr int kDaysKept = 7;

    // The folder, created when missing. Raises std::runtime_error when that path holds anything
    // but a folder of the user's own (a link, a file, another user's folder).
    static QString path();
    // Removes the documents older than kDaysKept days. Never raises: a folder that is refused is
    // left alone and the refusal written to the log.
    static void removeOldDocuments();
};
