/*
 * Keeps the QString message for callers and passes its std::string form to runtime_error, so
 * what() gives the same text.
 */
#include "setup_error.h"

SetupError::SetupError(const QString &message)
    : std::runtime_error(message.toStdString()), message_(message)
{
}
