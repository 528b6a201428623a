/*
 * Google Test prints QString and QStringList values through these overloads as quoted text, and
 * lists in braces, separated by commas.
 */
#include "qt_printers.h"

#include <gtest/gtest.h>

void PrintTo(const QString &text, std::ostream *os)
{
    *os << ::testing::PrintToString(text.toStdString());
}

void PrintTo(const QStringList &texts, std::ostream *os)
{
    *os << '{';
    for (qsizetype i = 0; i < texts.size(); ++i) {
        *os << (i ? ", " : "");
        PrintTo(texts.at(i), os);
    }
    *os << '}';
}
