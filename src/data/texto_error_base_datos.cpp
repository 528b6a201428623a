/*
 * Builds the user-facing database error sentence, adding the driver's trimmed text as detail only
 * when that text is not blank.
 */
#include "texto_error_base_datos.h"

#include <QSqlError>

QString texto_error_base_datos(const QSqlError &error)
{
    const QString sentence = QStringLiteral("Error de la base de datos");
    const QString detail = error.text().trimmed();
    return detail.isEmpty() ? sentence : sentence + QStringLiteral(". Detalle: ") + detail;
}
