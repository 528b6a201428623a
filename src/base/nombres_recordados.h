#pragma once

#include <QHash>
#include <QString>

#include <functional>

// Names (or symbols) by code that one window or document shows, each asked of its catalogue
// once while the window or document is made; the catalogue itself may ask the database at
// every look-up.
class NombresRecordados
{
public:
    explicit NombresRecordados(std::function<QString(int codigo)> busco);

    QString de(int codigo);

private:
    std::function<QString(int codigo)> busco_;
    QHash<int, QString> nombres_;
};
