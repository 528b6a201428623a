#pragma once

#include "tautorizacion.h"

#include <QString>

#include <optional>

// Who did what to the quotation whose log is loaded in the shared log (Autorizaciones).

// The login name of a user; empty when there is none, also where the quotation database holds
// no security tables (security switched off).
QString nombre_usuario(int id);

// The managers' answer that left the quotation accepted or rejected: the latest entry of its
// log with that action, by a user. None in any other state.
std::optional<Tautorizacion> ultima_respuesta(int estado);
