#pragma once

#include "tdatetime.h"

#include <QString>

// "yyyyMMdd" to a date; zero when not a valid date.
TDateTime fecha_de_yyyymmdd(const QString &texto);

// "yyyyMMdd" or "yyyyMMddHHnn" to a date and time; zero when not valid.
TDateTime fecha_hora_de_texto(const QString &texto);
