/*
 * Formats doubles for fixed-width display and for editing, and checks and reads back the plain
 * numbers typed.
 */
#include "formato_numero.h"

#include <QLocale>
#include <QRegularExpression>

QString formato_fijo(double valor, int ancho, int decimales)
{
    return QString::number(valor, 'f', decimales).rightJustified(ancho, QLatin1Char(' '));
}

QString formato_editable(double valor, int ancho)
{
    const QString dos_decimales = QString::number(valor, 'f', 2);
    // For example, 1.5 prints as 1.50, which reads back as 1.5, so it is kept; 1.234 prints as
    // 1.23, which differs, so 1.234 is shown.
    const QString texto = dos_decimales.toDouble() == valor
                              ? dos_decimales
                              : QString::number(valor, 'f', QLocale::FloatingPointShortest);
    return texto.rightJustified(ancho, QLatin1Char(' '));
}

bool es_numero_simple(const QString &texto)
{
    static const QRegularExpression numero(
        QStringLiteral("^ *[+-]?\\d+(\\.\\d+)?([eE][+-]?\\d+)?$"));
    return numero.match(texto).hasMatch();
}

double leo_numero(const QString &texto)
{
    return texto.toDouble();
}
