#pragma once

#include <QString>

// The first n parts (major, minor, release, build) of the program's version, joined by ".".
QString version_programa(int n);
