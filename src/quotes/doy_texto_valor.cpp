/*
 * Builds the sentence that describes a calculation line from its condition, range, value and
 * calculation type, and joins several lines into HTML. Every public overload ends in texto_valor.
 * The Tvariables overloads wrap the variables in a NombreMagnitud lambda that looks a name up by
 * its code, and sentencias_html escapes each sentence before joining them.
 */
#include "doy_texto_valor.h"

#include "tvariables.h"

#include <QLocale>

namespace {

// Shortest decimal form, up to 15 significant digits, the user's decimal separator.
QString formato_general(double v)
{
    QLocale locale;
    // Grouping is turned off, so 12345.5 prints as a plain run of digits with the locale's decimal
    // separator and no thousands separator.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(v, 'g', 15);
}

QString condicion_texto(const NombreMagnitud &nombre, int condicion, double desde, double hasta)
{
    QString texto = "Si " + nombre(condicion) + " desde " + formato_general(desde)
                    + " hasta ";
    // A hasta at or above hasta_abierto prints "--" instead of a number, which marks an open upper
    // bound.
    return texto + (hasta < hasta_abierto ? formato_general(hasta) + ", " : QStringLiteral("--, "));
}

QString texto_valor(const NombreMagnitud &nombre, int condicion, double desde, double hasta,
                    double valor, int sobre, int tipo_calculo)
{
    // A condition of 0 or below means the line applies unconditionally, so no "Si ..." prefix is
    // written.
    QString texto = condicion > 0 ? condicion_texto(nombre, condicion, desde, hasta) : QString();
    // The value is padded to a width of ten with four decimals, so 1.5 becomes "    1.5000".
    const QString valor_texto = QString::asprintf("%10.4f", valor);
    switch (tipo_calculo) {
    case 0: return texto + "valor fijo " + valor_texto;
    case 1: return texto + valor_texto + " por " + nombre(sobre);
    case 2: return texto + valor_texto + "% sobre " + nombre(sobre);
    // An unknown calculation type leaves only the condition prefix, or an empty string when there
    // is no condition.
    default: return texto;
    }
}

NombreMagnitud nombres_de(Tvariables &variables)
{
    // The lambda captures variables by reference, so the returned function must not be called
    // after that object is gone.
    return [&variables](int codigo) { return variables.doy_nombre(codigo); };
}

}  // namespace

QString doy_texto_valor(Tvariables &variables, int condicion, double desde, double hasta,
                        double valor, int sobre, int tipo_calculo)
{
    return texto_valor(nombres_de(variables), condicion, desde, hasta, valor, sobre, tipo_calculo);
}

QString doy_texto_valor(Tvariables &variables, const Tlinea_calculo &linea)
{
    return doy_texto_valor(nombres_de(variables), linea);
}

QString doy_texto_valor(const NombreMagnitud &nombre, const Tlinea_calculo &linea)
{
    return texto_valor(nombre, linea.condicion, linea.desde, linea.hasta, linea.valor, linea.sobre,
                       linea.tipo_calculo);
}

QString sentencias_html(const NombreMagnitud &nombre, const Tlineas_calculos &lineas)
{
    QStringList textos;
    for (int i = 0; i < lineas.count(); ++i)
        textos << doy_texto_valor(nombre, lineas.getitem(i)).toHtmlEscaped();
    return textos.join(QStringLiteral("<br>"));
}
