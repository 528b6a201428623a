#pragma once

#include <QString>

#include <functional>
#include <optional>

// What the user typed to find quotations, compared without regard to case or to the accents of
// Spanish (á é í ó ú ü ñ): the same folding is done here on the text and in SQL on the stored
// columns, so both engines compare alike. The text is data: LIKE's wildcards and quotes in it
// are searched as they stand.
class TextoBusqueda
{
public:
    // Fewer characters find nothing: too many quotations would match.
    static constexpr int kMinimo = 2;

    explicit TextoBusqueda(const QString &texto);

    bool alcanza() const { return texto_.size() >= kMinimo; }
    // The LIKE pattern that finds the folded text anywhere in a column, its wildcards escaped
    // with a backslash (the statement says "escape '\'").
    QString patron() const;
    // A wider pattern for lower(column), cheap to test before folding a column: each letter
    // that some letter folds to stands for any character.
    QString patron_amplio() const;
    // The quotation code the text names, when it is a whole number.
    std::optional<int> codigo() const;

    // The text folded: lower case, the Spanish accents and the tilde of ñ removed.
    static QString pliego(const QString &texto);
    // An SQL expression with the folded text of a column (NULL stays NULL).
    static QString pliego_sql(const QString &columna);

private:
    QString patron_con(const std::function<QString(QChar)> &letra) const;

    QString texto_;
};
