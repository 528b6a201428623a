#pragma once

#include "tdatetime.h"

#include <optional>

// When each user of the program last logged in on this workstation, kept in the per-user
// settings (the security tables do not record it).
class UltimoIngreso
{
public:
    // Records the log-in of usuario at ahora and gives the previous one; none the first time
    // or when the stored value is not a date.
    static std::optional<TDateTime> registro(int usuario, TDateTime ahora);
};
