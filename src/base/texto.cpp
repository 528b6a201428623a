/*
 * Text helpers built on QString: field splitting that respects quotes, tag replacement in template
 * lines, and cleaning text for XML. Cleaning escapes '&', drops angle brackets, folds accented
 * letters and cuts to a length without splitting an entity. Every function returns a new string
 * and leaves its argument as it was.
 */
#include "texto.h"

namespace {

const QChar kQuote = QLatin1Char('"');
const QChar kBar = QLatin1Char('|');
const QString kAmpersandEntity = QStringLiteral("&amp;");

// Replacements of limpio_texto_xml after the markup characters, in the order they apply.
struct Replacement
{
    const char16_t *from;
    const char16_t *to;
};

// Order matters: the two-character entries starting with 'Ã' come before the lone 'Ã' entry, which
// would otherwise remove their first character first.
constexpr Replacement kXmlReplacements[] = {
    {u"Á", u"A"}, {u"É", u"E"}, {u"Í", u"I"}, {u"Ó", u"O"}, {u"Ú", u"U"},
    {u"á", u"a"}, {u"é", u"e"}, {u"í", u"i"}, {u"ó", u"o"}, {u"ú", u"u"},
    {u"Ñ", u"N"}, {u"ñ", u"n"},
    // UTF-8 texts read as Latin-1: ñ, ó, í, Ñ.
    {u"Ã\u00B1", u"n"}, {u"Ã\u00B3", u"o"}, {u"Ã\u00AD", u"i"}, {u"Ã\u0091", u"N"},
    {u"\n", u""}, {u"\r", u""},
    {u"Ã", u"A"},
    {u"\u0081", u""},
};

// Cuts the text to largo characters without splitting an "&amp;" entity.
QString cutKeepingEntities(const QString &texto, int largo)
{
    // Every '&' left in the text starts an entity.
    const qsizetype entityStart = texto.lastIndexOf(QLatin1Char('&'), largo - 1);
    // An '&' whose five-character entity would run past largo is cut together with the entity. For
    // "a&amp;" and largo 4, the '&' is at 1, and 1 + 5 = 6 > 4, so the result is "a".
    const bool entitySplit = entityStart >= 0 && entityStart + kAmpersandEntity.size() > largo;
    return texto.left(entitySplit ? entityStart : largo);
}

} // namespace

QString doy_parte(const QString &texto, int n, QChar separador, bool recortar)
{
    QString field;
    int fieldNumber = 1;
    bool insideQuotes = false;
    // A quote flips the protection and is never copied. A '|' always separates, even inside
    // quotes.
    for (const QChar c : texto) {
        if (c == kQuote) {
            insideQuotes = !insideQuotes;
        } else if (c == kBar || (c == separador && !insideQuotes)) {
            if (fieldNumber == n)
                break;
            ++fieldNumber;
        } else if (fieldNumber == n) {
            field.append(c);
        }
    }
    // With fewer fields, fieldNumber never reaches n. An n of 0 or less never matches either.
    if (fieldNumber != n)
        return QString();
    return recortar ? field.trimmed() : field;
}

QString ceros_por_blancos(const QString &texto)
{
    QString result = texto;
    return result.replace(QLatin1Char(' '), QLatin1Char('0'));
}

QString reemplazo_marca(const QString &nombre, const QString &valor, const QString &linea,
                        bool ancho_fijo)
{
    // Only the first "[nombre" is tried, ignoring case. If it is not closed as expected, the line
    // comes back unchanged, even when a later occurrence would match.
    const qsizetype start = linea.indexOf(QLatin1Char('[') + nombre, 0, Qt::CaseInsensitive);
    if (start < 0)
        return linea;
    qsizetype end = start + 1 + nombre.size();
    if (ancho_fijo) {
        while (end < linea.size() && linea.at(end) == QLatin1Char(' '))
            ++end;
    }
    if (end >= linea.size() || linea.at(end) != QLatin1Char(']'))
        return linea;
    const qsizetype width = end + 1 - start;
    // With truncation on, the value is padded or cut to the tag's full width, brackets included:
    // "[NOM  ]" is 7 wide, so "Ana" becomes "Ana    ".
    const QString replacement = ancho_fijo ? valor.leftJustified(width, QLatin1Char(' '), true)
                                           : valor;
    return QString(linea).replace(start, width, replacement);
}

QString limpio_texto_xml(const QString &texto, int largo)
{
    QString result = texto;
    // '&' is escaped first, so the entities added here are the only ampersands left, which
    // cutKeepingEntities counts on.
    result.replace(QLatin1Char('&'), kAmpersandEntity);
    result.remove(QLatin1Char('<'));
    result.remove(QLatin1Char('>'));
    for (const Replacement &r : kXmlReplacements)
        result.replace(QString::fromUtf16(r.from), QString::fromUtf16(r.to));
    if (largo > 0)
        result = cutKeepingEntities(result, largo);
    return result.trimmed();
}
