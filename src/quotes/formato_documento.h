#pragma once

#include "doy_texto_valor.h"
#include "tdatetime.h"
#include "vigencia.h"

#include <QLocale>
#include <QString>

// How the documents a client reads write numbers, dates and periods: amounts in the office's
// number format (the workstation's, as the editors show them) with thousands grouped and the
// currency's decimals, open ranges as "en adelante", percentages without trailing zeros.
class FormatoDocumento
{
public:
    explicit FormatoDocumento(const QLocale &puesto = QLocale());

    // The decimals of a currency's amounts by its code (the catalogue numbers currencies as
    // ISO 4217 does): none for the yen, the Chilean peso, the guaraní and the like, three for
    // the Gulf dinars, two for every other currency.
    static int decimales_moneda(int moneda);

    // "1.234,50" with decimales decimals, thousands grouped.
    QString monto(double valor, int decimales) const;
    // The upper bound of a range: "en adelante" for the open bound and anything above it.
    QString hasta(double valor, int decimales) const;
    // "1,5 %": up to four decimals, without trailing zeros.
    QString porcentaje(double valor) const;
    // The value of a calculation line: an amount, or a percentage for type 2.
    QString valor(const Tlinea_calculo &linea, int decimales) const;
    // The condition's range: "desde 0,00 hasta 10.000,00", "desde 10.000,00 en adelante".
    QString rango(const Tlinea_calculo &linea, int decimales) const;
    // The calculation line as a sentence: "Si N desde 10.000,00 en adelante: 1,5 % sobre B".
    QString sentencia(const NombreMagnitud &nombre, const Tlinea_calculo &linea,
                      int decimales) const;

    // The sentences of the lines as HTML text, separated by "<br>".
    QString sentencias_html(const NombreMagnitud &nombre, const Tlineas_calculos &lineas,
                            int decimales) const;

    // "dd/MM/yyyy"; empty for no day.
    static QString fecha(TDateTime dia);
    // The last day of the period, or "sin vencimiento".
    static QString vence(const Vigencia &vigencia);
    // "del 01/01/2026 al 31/12/2026", "desde 01/03/2026, sin vencimiento", "hasta 31/12/2026"
    // or "sin vencimiento".
    static QString periodo(const Vigencia &vigencia);

private:
    QLocale puesto_;
};
