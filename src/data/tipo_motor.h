#pragma once

#include <QString>

// Engine name ("INTERBASE", "SQLSERVER", "POSTGRESQL", ...) from an ODBC driver description;
// empty when no rule matches.
QString tipo_motor_de_descripcion(const QString &descripcion);
