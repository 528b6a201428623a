#pragma once

#include <QString>

// Text helpers shared by every layer.

// Field n (1-based) of texto split at separador and at every '|'; double quotes protect
// separators and are removed. Empty when there are fewer fields.
QString doy_parte(const QString &texto, int n, QChar separador, bool recortar = true);

// Every blank becomes the digit 0.
QString ceros_por_blancos(const QString &texto);

// Replaces the tag "[NOMBRE]" (or, with ancho_fijo, "[NOMBRE   ]" padded to its width) in linea.
QString reemplazo_marca(const QString &nombre, const QString &valor, const QString &linea,
                        bool ancho_fijo);

// Makes a text safe for the plain XML the family's services exchange; cut to largo when > 0.
QString limpio_texto_xml(const QString &texto, int largo = 0);
