#pragma once

#include <QString>

#include <optional>

class QLineEdit;

// Amounts and percentages of the editors, shown in the workstation's number format (QLocale())
// and read as the office types them.

// The number with d decimals in the workstation's format, thousands grouped, no padding.
QString muestro_numero(double valor, int decimales);

// muestro_numero with two decimals when they give the value back unchanged; otherwise the
// fewest decimals that do, so editing a value and accepting it unchanged stores the same value.
QString muestro_editable(double valor);

// The number written in texto, blanks around it ignored: an optional sign, digits with thousands
// separators and a decimal separator, an optional exponent. The decimal separator may be the
// workstation's, "," or "."; nothing when texto holds anything else, is empty, too long, or
// names no finite number.
std::optional<double> leo_numero(const QString &texto);

// The number in the field; when it holds none, shows mensaje, focuses the field and gives
// nothing.
std::optional<double> leo_campo(QLineEdit *campo, const QString &mensaje);
