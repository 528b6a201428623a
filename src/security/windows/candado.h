#pragma once

#include <QPixmap>

// The padlock picture of the login dialog, drawn on a transparent background.
QPixmap candado();
