#pragma once

#include <QString>

// `bytes` bytes from the system's secure random source, as hex.
QString randomHexSecret(int bytes);
