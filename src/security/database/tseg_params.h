#pragma once

#include <QString>

// The security database named by the switch row of secure_imp.
struct TSegParams
{
    QString AliasName;
    QString UserName;
    QString Password;
};
