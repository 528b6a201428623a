#pragma once

#include <QLocale>

// The workstation's number format for the life of the object: the default QLocale is set to
// the named one and restored afterwards.
class PuestoConLocale
{
public:
    explicit PuestoConLocale(const char *nombre)
    {
        QLocale::setDefault(QLocale(QLatin1String(nombre)));
    }
    ~PuestoConLocale() { QLocale::setDefault(anterior_); }
    PuestoConLocale(const PuestoConLocale &) = delete;
    PuestoConLocale &operator=(const PuestoConLocale &) = delete;

private:
    QLocale anterior_;
};
