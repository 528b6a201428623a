/*
 * Builds the error, keeping the phase and the user's text, also as what().
 */
#include "esmtp_error.h"

ESmtpError::ESmtpError(Fase fase, const QString &texto)
    : std::runtime_error(texto.toStdString()), fase_(fase), texto_(texto)
{
}
