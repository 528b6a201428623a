/*
 * Table-driven tests of the number reading and writing the editors use. leo_numero parses typed
 * text into an optional double, and muestro_numero and muestro_editable format a number as text.
 * Each case installs its workstation locale with a PuestoConLocale held for that case only, so one
 * text is checked under several locales. The tables record which separator readings are accepted
 * and which texts are refused. They also check that whatever muestro_editable shows reads back as
 * exactly the same value.
 */
#include "formato_numero.h"
#include "puesto_con_locale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

// A text typed on a workstation with the given locale and the number it reads (nullopt:
// refused).
struct Lectura
{
    const char *locale;
    QString texto;
    std::optional<double> valor;
};

// Marks refusal in the table; it compares equal to an empty optional.
const std::nullopt_t kRechazo = std::nullopt;

// On es_UY "1.800" is 1800, but "01.800" and "0.800" read as 1.8 and 0.8, so a leading zero rules
// out the thousands reading. "1,800" is 1.8 on every locale listed. Blanks, including narrow and
// no-break spaces, group thousands on fr_FR and sv_SE, but "1 800,00" is refused on es_UY. Texts
// of 41 or 100000 digits are refused outright.
const Lectura kLecturas[] = {
    // The office's own way on a "," workstation.
    {"es_UY", "175,50", 175.5},
    {"es_UY", "1.800,00", 1800},
    {"es_UY", "1800,5", 1800.5},
    {"es_UY", "1.234.567,89", 1234567.89},
    {"es_UY", "0,1275", 0.1275},
    {"es_UY", ",5", 0.5},
    // "." decimals and "," thousands are read there too.
    {"es_UY", "1,800.00", 1800},
    {"es_UY", "1800.5", 1800.5},
    {"es_UY", "1,800,000", 1800000},
    // One "." and exactly three digits: thousands on a "," workstation, a decimal otherwise.
    {"es_UY", "1.800", 1800},
    {"es_UY", "0.800", 0.8},
    {"es_UY", "01.800", 1.8},
    {"es_UY", "1.80", 1.8},
    {"es_UY", "1.8000", 1.8},
    {"es_UY", "1,800", 1.8},
    // Sign, exponent and blanks around the number.
    {"es_UY", "  -1,5e3 ", -1500},
    {"es_UY", "+2E2", 200},
    {"es_UY", "-0", 0},
    // A "." workstation reads the same texts.
    {"en_US", "175,50", 175.5},
    {"en_US", "1.800,00", 1800},
    {"en_US", "1,800.00", 1800},
    {"en_US", "1800,5", 1800.5},
    {"en_US", "1.800", 1.8},
    {"en_US", "1,800", 1.8},
    {"C", "1,800.00", 1800},
    {"C", "9999999999", 9999999999.0},
    // Blanks group thousands only where the workstation groups with them.
    {"fr_FR", "1 800,00", 1800},
    {"fr_FR", "1\u202f800,00", 1800},
    {"fr_FR", "1\u00a0800\u00a0000", 1800000},
    {"fr_FR", "1.800", 1800},
    {"sv_SE", "\u22121 234,5", -1234.5},
    {"es_UY", "1 800,00", kRechazo},
    {"en_US", "1 800.00", kRechazo},
    {"fr_FR", "12 34", kRechazo},
    // Groups as the workstation itself writes them.
    {"es_ES", "1234.567,89", 1234567.89},
    {"hi_IN", "12,34,567.89", 1234567.89},
    {"de_CH", "1\u2019800.50", 1800.5},
    // Not numbers.
    {"es_UY", "12abc", kRechazo},
    {"es_UY", "1,2,3", kRechazo},
    {"en_US", "1.2.3", kRechazo},
    {"es_UY", "", kRechazo},
    {"es_UY", "   ", kRechazo},
    {"es_UY", "NaN", kRechazo},
    {"es_UY", "inf", kRechazo},
    {"es_UY", "-inf", kRechazo},
    {"es_UY", "1e999", kRechazo},
    {"es_UY", "1e", kRechazo},
    {"es_UY", "e5", kRechazo},
    {"es_UY", "1.800.00", kRechazo},
    {"es_UY", "1.800,000.5", kRechazo},
    {"es_UY", "5,", kRechazo},
    {"es_UY", "1,,5", kRechazo},
    {"es_UY", "1..5", kRechazo},
    {"es_UY", "--1", kRechazo},
    {"es_UY", "1-", kRechazo},
    {"es_UY", "-", kRechazo},
    {"es_UY", "1.5%", kRechazo},
    {"es_UY", "$ 150", kRechazo},
    {"es_UY", QString(41, QLatin1Char('9')), kRechazo},
    {"es_UY", QString(100000, QLatin1Char('1')), kRechazo},
};

TEST(LeoNumero, ReadsWhatTheOfficeTypesAndRefusesTheRest)
{
    for (const Lectura &lectura : kLecturas) {
        // The text is cut to 60 characters for the trace because one case is 100000 characters
        // long.
        SCOPED_TRACE(std::string(lectura.locale) + " \"" + lectura.texto.left(60).toStdString() + "\"");
        // Constructed inside the loop so each case's locale ends with its iteration.
        const PuestoConLocale puesto(lectura.locale);
        // Comparing optionals checks presence and then the exact double, so a refused case fails
        // if any value comes back.
        EXPECT_EQ(leo_numero(lectura.texto), lectura.valor);
    }
}

TEST(LeoNumero, ANegativeZeroReadsAsZero)
{
    const PuestoConLocale puesto("es_UY");
    // -0.0 == 0.0 is true, so only signbit can show that the reader drops the sign; the
    // dereference relies on the text being accepted.
    EXPECT_FALSE(std::signbit(*leo_numero(QStringLiteral("-0,00"))));
}

// How a workstation shows 1800 and 0.1275.
struct Muestra
{
    const char *locale;
    QString mil_ochocientos;
    QString porcentaje;
};

TEST(MuestroNumero, ShowsTheWorkstationsFormWithoutPadding)
{
    const Muestra muestras[] = {
        {"es_UY", "1.800,00", "0,1275"},
        {"en_US", "1,800.00", "0.1275"},
        {"C", "1800.00", "0.1275"},
        {"fr_FR", "1\u202f800,00", "0,1275"},
    };
    for (const Muestra &muestra : muestras) {
        SCOPED_TRACE(muestra.locale);
        const PuestoConLocale puesto(muestra.locale);
        // muestro_numero pads to the decimals asked for, while muestro_editable chooses its own,
        // two for 1800 and four for 0.1275, producing the same texts; C shows no thousands
        // separator.
        EXPECT_EQ(muestro_numero(1800, 2), muestra.mil_ochocientos);
        EXPECT_EQ(muestro_numero(0.1275, 4), muestra.porcentaje);
        EXPECT_EQ(muestro_editable(1800), muestra.mil_ochocientos);
        EXPECT_EQ(muestro_editable(0.1275), muestra.porcentaje) << "no decimal is lost";
    }
}

TEST(MuestroNumero, WhatIsShownReadsBackUnchanged)
{
    // Values reach 123456789012.25, beyond the open bound 9999999999, and include a four-decimal
    // negative, so the shown text must carry every digit.
    const double valores[] = {0, 0.5, 150, 175.5, 1800, 1234567.89, -1234.1275, 0.1275,
                              9999999999.0, 123456789012.25};
    for (const char *locale : {"C", "es_UY", "en_US", "fr_FR", "de_CH", "es_ES", "sv_SE",
                               "hi_IN", "ar_EG"}) {
        const PuestoConLocale puesto(locale);
        for (const double valor : valores) {
            const QString texto = muestro_editable(valor);
            SCOPED_TRACE(std::string(locale) + " " + texto.toStdString());
            // Exact comparison: a text that rounded a decimal or lost a group would read back as a
            // different double.
            EXPECT_EQ(leo_numero(texto), valor);
        }
    }
}

} // namespace
