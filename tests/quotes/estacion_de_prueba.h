#pragma once

#include <QStringList>

class DBConn;

// The start of a test program that plays another workstation: its arguments (the data source
// first) and its connection. 0 when connected; otherwise the exit code, after saying why.
int conecto_estacion(const QStringList &argumentos, const char *uso, DBConn &db);
