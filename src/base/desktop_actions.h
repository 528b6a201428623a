#pragma once

#include "desktop.h"
#include "mail_draft.h"

#include <QString>

// Every desktop action of the program. Each request is also written to the log (stderr).
// Opening or printing a document that fails says so in an error box naming the file.
Desktop::Result abro_archivo(const QString &ruta);
Desktop::Result imprimo_archivo(const QString &ruta);
QStringList programas_de_correo();
Desktop::Result redacto_correo(const QString &programa, const MailDraft &borrador);

// Installs the desktop that carries the actions out (none: log only, every action fails).
// Returns the previous desktop.
Desktop *set_desktop(Desktop *desktop);
