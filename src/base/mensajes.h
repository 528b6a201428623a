#pragma once

#include <QString>
#include <QStringList>

class MessageSink;

// Every message box of the program. Each text is also written to the log (stderr).
void mensaje_error(const QString &texto);
void mensaje_informacion(const QString &texto);
bool confirmo(const QString &texto);
// The position of the option the user chose; -1 when none was (or no box is shown).
int elijo(const QString &texto, const QStringList &opciones);

// Installs the sink that shows the boxes (none: log only, questions answered No).
// Returns the previous sink.
MessageSink *set_message_sink(MessageSink *sink);
