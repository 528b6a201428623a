#pragma once

#include <QString>

// F(w,d): the number with d decimals and "." as decimal point, right-aligned in w characters
// with blanks on the left; a longer number is not cut.
QString formato_fijo(double valor, int ancho, int decimales);

// F(w,2) when two decimals give the value back unchanged; otherwise the fewest decimals that
// do, so editing a value and accepting it unchanged stores the same value.
QString formato_editable(double valor, int ancho);

// A plain number: optional leading blanks, an optional sign, digits with an optional "." and
// fraction, an optional exponent, and nothing after it.
bool es_numero_simple(const QString &texto);

// The number an edit holds, "." as decimal point; 0 when it holds none.
double leo_numero(const QString &texto);
