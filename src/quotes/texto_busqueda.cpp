/*
 * Folds search text and SQL columns the same way: lower case, with the Spanish accented vowels, ü
 * and ñ mapped to plain letters. It also turns the trimmed text into LIKE patterns. pliego and
 * pliego_sql apply the same fourteen-entry table in the same order, so a pattern from patron can
 * be tested against pliego_sql(column). patron_amplio builds a looser pattern for a column that
 * has only been lower-cased. codigo reads the text as a quotation number.
 */
#include "texto_busqueda.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// Each letter and the letter it folds to; SQLite's lower() folds ASCII letters only, so the
// capitals are listed as well.
const std::array<std::pair<QChar, QChar>, 14> kPliegues{{
    {u'á', u'a'}, {u'é', u'e'}, {u'í', u'i'}, {u'ó', u'o'}, {u'ú', u'u'}, {u'ü', u'u'},
    {u'ñ', u'n'}, {u'Á', u'a'}, {u'É', u'e'}, {u'Í', u'i'}, {u'Ó', u'o'}, {u'Ú', u'u'},
    {u'Ü', u'u'}, {u'Ñ', u'n'},
}};

} // namespace

// The text is trimmed once here, so alcanza, the patterns and codigo all see it without
// surrounding spaces.
TextoBusqueda::TextoBusqueda(const QString &texto) : texto_(texto.trimmed()) {}

QString TextoBusqueda::pliego(const QString &texto)
{
    QString plegado = texto;
    for (const auto &[letra, base] : kPliegues)
        plegado.replace(letra, base);
    // Letters are replaced before lower-casing, which is why the table lists capitals as well. For
    // example, "Ñandú" becomes "Nandu" and then "nandu".
    return plegado.toLower();
}

QString TextoBusqueda::pliego_sql(const QString &columna)
{
    QString expresion = columna;
    for (const auto &[letra, base] : kPliegues)
        expresion = QStringLiteral("replace(%1, '%2', '%3')").arg(expresion, letra, base);
    return QStringLiteral("lower(%1)").arg(expresion);
}

QString TextoBusqueda::patron_con(const std::function<QString(QChar)> &letra) const
{
    QString patron;
    for (const QChar c : pliego(texto_)) {
        // A backslash before each wildcard keeps it literal. For example, "10%" gives the pattern
        // "%10\%%".
        if (c == u'\\' || c == u'%' || c == u'_')
            patron += u'\\' + QString(c);
        else
            patron += letra(c);
    }
    return u'%' + patron + u'%';
}

QString TextoBusqueda::patron() const
{
    return patron_con([](QChar c) { return QString(c); });
}

QString TextoBusqueda::patron_amplio() const
{
    return patron_con([](QChar c) {
        // In lower(column) the accented letters stay as they are, so each base letter must match
        // any character. For example, "peña" folds to "pena" and gives "%p___%".
        const bool plegada = std::any_of(kPliegues.begin(), kPliegues.end(),
                                         [c](const auto &pliegue) { return pliegue.second == c; });
        return plegada ? QStringLiteral("_") : QString(c);
    });
}

std::optional<int> TextoBusqueda::codigo() const
{
    bool entero = false;
    const int valor = texto_.toInt(&entero);
    // Zero, negative numbers and text that is not a whole number all give no code.
    return entero && valor > 0 ? std::optional<int>(valor) : std::nullopt;
}
