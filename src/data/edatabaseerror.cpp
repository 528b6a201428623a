/*
 * Keeps the message as a QString and, for what(), as UTF-8 bytes.
 */
#include "edatabaseerror.h"

EDatabaseError::EDatabaseError(const QString &message)
    : std::runtime_error(message.toStdString()), message_(message)
{
}
