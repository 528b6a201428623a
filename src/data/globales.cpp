/*
 * Defines the shared connection pointers, null until assigned, and the template folder path, empty
 * until assigned.
 */
#include "globales.h"

DBConn *DbCoti = nullptr;
DBConn *DbDua = nullptr;
DBConn *DbContab = nullptr;
DBConn *DbAduana = nullptr;

QString dir_html;
