/*
 * Connects a helper program to the data source in its first argument, after checking it got
 * exactly three arguments besides the program name.
 */
#include "estacion_de_prueba.h"

#include "dbconn.h"

#include <QTextStream>

int conecto_estacion(const QStringList &argumentos, const char *uso, DBConn &db)
{
    if (argumentos.size() != 4) {
        QTextStream(stderr) << "usage: " << uso << '\n';
        return 2;
    }
    TDBParameters parameters;
    parameters.Alias = argumentos.at(1);
    if (!db.Connect(parameters, {})) {
        QTextStream(stderr) << "cannot connect: " << db.lastError() << '\n';
        return 1;
    }
    return 0;
}
