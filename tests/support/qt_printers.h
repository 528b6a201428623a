#pragma once

#include <QString>
#include <QStringList>

#include <ostream>

// Texts in failure messages as text rather than as bytes.
void PrintTo(const QString &text, std::ostream *os);
void PrintTo(const QStringList &texts, std::ostream *os);
