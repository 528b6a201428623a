#pragma once

#include <QString>

// A column of a list shown in a report: its caption and how its cells are aligned.
struct ReportColumn
{
    enum class Alignment { Left, Center, Right };

    QString caption;
    Alignment alignment = Alignment::Left;
};
