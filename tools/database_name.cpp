/*
 * Checks database names against one pattern: a lowercase letter, then up to 62 lowercase letters,
 * digits or underscores, 63 characters at most. validated() passes a good name through and raises
 * a Spanish SetupError, quoting at most 80 characters, otherwise.
 */
#include "database_name.h"

#include "setup_error.h"

#include <QRegularExpression>

bool DatabaseName::isValid(const QString &name)
{
    // "coti_2" passes. "Coti", "2coti", "_coti" and the empty name fail.
    static const QRegularExpression pattern(QStringLiteral(R"(^[a-z][a-z0-9_]{0,62}$)"));
    return pattern.match(name).hasMatch();
}

QString DatabaseName::validated(const QString &name)
{
    if (!isValid(name))
        throw SetupError(QStringLiteral("El nombre de base de datos \"%1\" no es válido: use "
                                        "una letra minúscula seguida de hasta 62 letras "
                                        "minúsculas, dígitos o \"_\"")
                             .arg(name.left(80)));
    return name;
}
