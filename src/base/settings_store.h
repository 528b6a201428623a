#pragma once

#include <QString>

// INI files with a per-user registry cache, and per-program registry values.
QString leo_ini(const QString &archivo, const QString &seccion, const QString &clave);
QString leo_config(const QString &archivo, const QString &seccion, const QString &clave);
void grabo_config(const QString &archivo, const QString &seccion, const QString &clave,
                  const QString &valor);
QString leo_registro(const QString &clave);
void grabo_registro(const QString &clave, const QString &valor);
