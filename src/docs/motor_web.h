#pragma once

class QWebEngineProfile;

// The web engine that shows the program's documents and prints them to PDF, set up once:
// Chromium's sandbox off when the program runs as root (Chromium refuses to start there
// otherwise), and an off-the-record profile that runs no script and loads nothing but the
// document's own local files.
class MotorWeb
{
public:
    // The profile every document page uses; the first call sets the engine up. Needs a GUI
    // application (QGuiApplication).
    static QWebEngineProfile *perfil();
};
