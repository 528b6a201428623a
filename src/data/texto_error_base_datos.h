#pragma once

#include <QString>

class QSqlError;

// A database failure as the user is told it: the Spanish sentence "Error de la base de datos",
// then the driver's own text as the detail.
QString texto_error_base_datos(const QSqlError &error);
