/*
 * Reports whether the security connection exists and is connected.
 */
#include "permission_session.h"

#include "dbconn.h"

bool PermissionSession::baseAbierta() const
{
    return DbSec != nullptr && DbSec->IsConnected();
}
