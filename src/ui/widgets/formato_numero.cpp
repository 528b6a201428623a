#include "formato_numero.h"

#include "controles_formulario.h"

#include <QLineEdit>
#include <QList>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

// No amount anybody types is longer.
constexpr qsizetype kLargoMaximo = 40;
// Integer parts up to this many digits may also be grouped as the workstation groups them.
constexpr qsizetype kDigitosAgrupables = 18;

// A number as written: its sign, its digit runs (as ASCII digits) and the separators between
// them, every kind of blank written as " ".
struct NumeroEscrito
{
    bool negativo = false;
    QStringList tramos{QString()};
    QString separadores;
    QString exponente;  // "e" and its digits, or empty
};

QChar primero(const QString &texto)
{
    return texto.isEmpty() ? QChar() : texto.front();
}

bool es_blanco(QChar c)
{
    return c.category() == QChar::Separator_Space;
}

bool puede_ser_decimal(QChar c, const QLocale &puesto)
{
    return c == u'.' || c == u',' || c == primero(puesto.decimalPoint());
}

// Blanks separate thousands only where the workstation groups with them ("1 800,00").
bool es_separador(QChar c, const QLocale &puesto)
{
    const QChar grupo = primero(puesto.groupSeparator());
    return puede_ser_decimal(c, puesto) || c == grupo || (es_blanco(c) && es_blanco(grupo));
}

bool quito_prefijo(QString &texto, const QStringList &prefijos)
{
    for (const QString &prefijo : prefijos) {
        if (!prefijo.isEmpty() && texto.startsWith(prefijo)) {
            texto.remove(0, prefijo.size());
            return true;
        }
    }
    return false;
}

// Removes a trailing exponent from texto; false when what follows an "e" is no exponent.
bool quito_exponente(QString &texto, NumeroEscrito &numero)
{
    static const QRegularExpression exponente(QStringLiteral("[eE]([+-]?[0-9]{1,3})$"));
    const qsizetype posicion = texto.indexOf(u'e', 0, Qt::CaseInsensitive);
    if (posicion < 0)
        return true;
    const QRegularExpressionMatch encontrado = exponente.match(texto.mid(posicion));
    if (!encontrado.hasMatch())
        return false;
    numero.exponente = QLatin1Char('e') + encontrado.captured(1);
    texto.truncate(posicion);
    return true;
}

std::optional<NumeroEscrito> separo(QString texto, const QLocale &puesto)
{
    NumeroEscrito numero;
    numero.negativo = quito_prefijo(texto, {puesto.negativeSign(), QStringLiteral("-"),
                                            QStringLiteral("\u2212")});
    if (!numero.negativo)
        quito_prefijo(texto, {puesto.positiveSign(), QStringLiteral("+")});
    if (!quito_exponente(texto, numero))
        return std::nullopt;
    for (const QChar c : texto) {
        if (c.isDigit()) {
            numero.tramos.last() += QChar(u'0' + c.digitValue());
        } else if (es_separador(c, puesto)) {
            numero.separadores += es_blanco(c) ? QChar(u' ') : c;
            numero.tramos << QString();
        } else {
            return std::nullopt;
        }
    }
    return numero;
}

bool en_miles(const QList<qsizetype> &largos)
{
    const auto de_tres = [](qsizetype largo) { return largo == 3; };
    return largos.front() <= 3 && std::all_of(largos.begin() + 1, largos.end(), de_tres);
}

// The group lengths the workstation writes for an integer of that many digits (lakhs in
// India, an ungrouped leading four in Spain); empty past kDigitosAgrupables.
QList<qsizetype> largos_del_puesto(qsizetype digitos, const QLocale &puesto)
{
    if (digitos > kDigitosAgrupables)
        return {};
    const QString uno_y_ceros = QLatin1Char('1') + QString(digitos - 1, QLatin1Char('0'));
    QList<qsizetype> largos;
    const QString escrito = puesto.toString(uno_y_ceros.toLongLong());
    for (const QString &grupo : escrito.split(puesto.groupSeparator()))
        largos << grupo.size();
    return largos;
}

// Thousands groups: a leading group not starting with 0, then groups of three, or the groups
// the workstation itself writes.
bool agrupado(const QStringList &grupos, const QLocale &puesto)
{
    if (grupos.front().isEmpty() || grupos.front().front() == u'0')
        return false;
    QList<qsizetype> largos;
    for (const QString &grupo : grupos)
        largos << grupo.size();
    return en_miles(largos) || largos == largos_del_puesto(grupos.join(QString()).size(), puesto);
}

// The decimal separator of the number: a null QChar when it has none; nothing when its
// separators fit no reading.
std::optional<QChar> separador_decimal(const NumeroEscrito &numero, const QLocale &puesto)
{
    const QString &separadores = numero.separadores;
    if (separadores.isEmpty())
        return QChar();
    const QChar ultimo = separadores.back();
    const QChar millar = separadores.front();
    if (millar != ultimo) {
        // Two kinds, as in "1.800,00" or "1,800.00": the last is the decimal one, written once.
        const bool dos_clases = separadores.count(millar) == separadores.size() - 1;
        if (!dos_clases || !puede_ser_decimal(ultimo, puesto))
            return std::nullopt;
        return ultimo;
    }
    if (separadores.size() > 1 || !puede_ser_decimal(ultimo, puesto))
        return QChar();
    // One separator that may be either. Where the workstation writes "," for decimals, a "."
    // followed by exactly three digits groups thousands, as it does there ("1.800" is 1800,
    // "0.800" and "1.80" are decimals); otherwise it is the decimal separator ("1,800" is 1.8
    // everywhere: the office writes decimals with a comma).
    const bool millar_con_coma = ultimo == u'.' && primero(puesto.decimalPoint()) == u',' &&
                                 agrupado(numero.tramos, puesto);
    return millar_con_coma ? QChar() : ultimo;
}

std::optional<double> valor(const NumeroEscrito &numero, QChar decimal, const QLocale &puesto)
{
    QStringList entero = numero.tramos;
    const QString fraccion = decimal.isNull() ? QString() : entero.takeLast();
    if (!decimal.isNull() && fraccion.isEmpty())
        return std::nullopt;
    if (entero.size() > 1 && !agrupado(entero, puesto))
        return std::nullopt;
    const QString digitos = entero.join(QString());
    if (digitos.isEmpty() && fraccion.isEmpty())
        return std::nullopt;
    const QString en_c = (numero.negativo ? QStringLiteral("-") : QString()) +
                         (digitos.isEmpty() ? QStringLiteral("0") : digitos) + QLatin1Char('.') +
                         (fraccion.isEmpty() ? QStringLiteral("0") : fraccion) + numero.exponente;
    bool correcto = false;
    const double leido = en_c.toDouble(&correcto);
    if (!correcto || !std::isfinite(leido))
        return std::nullopt;
    return leido == 0 ? 0.0 : leido;  // no "-0"
}

} // namespace

QString muestro_numero(double valor, int decimales)
{
    return QLocale().toString(valor, 'f', decimales);
}

QString muestro_editable(double valor)
{
    const bool dos_bastan = QString::number(valor, 'f', 2).toDouble() == valor;
    return muestro_numero(valor, dos_bastan ? 2 : QLocale::FloatingPointShortest);
}

std::optional<double> leo_numero(const QString &texto)
{
    const QString limpio = texto.trimmed();
    if (limpio.isEmpty() || limpio.size() > kLargoMaximo)
        return std::nullopt;
    const QLocale puesto;
    const std::optional<NumeroEscrito> numero = separo(limpio, puesto);
    if (!numero)
        return std::nullopt;
    const std::optional<QChar> decimal = separador_decimal(*numero, puesto);
    if (!decimal)
        return std::nullopt;
    return valor(*numero, *decimal, puesto);
}

std::optional<double> leo_campo(QLineEdit *campo, const QString &mensaje)
{
    const std::optional<double> leido = leo_numero(campo->text());
    if (!leido)
        rechazo(campo, mensaje);
    return leido;
}
