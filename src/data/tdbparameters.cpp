/*
 * Defines the single program-wide connection parameters object that the header declares.
 */
#include "tdbparameters.h"

TDBParameters ParametrosConexion;
