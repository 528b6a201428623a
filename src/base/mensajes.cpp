/*
 * Sends every message to stderr and, when a MessageSink is installed, to that sink, which lives in
 * a file-level pointer swapped by set_message_sink. Without a sink, confirmo answers No and elijo
 * gives -1.
 */
#include "mensajes.h"

#include "message_sink.h"

#include <cstdio>

namespace {

MessageSink *installedSink = nullptr;

// One log line per message, whatever line breaks the text holds.
void logLine(const char *kind, const QString &texto, const QString &suffix = QString())
{
    QString line = texto;
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    std::fprintf(stderr, "[%s] %s%s\n", kind, qUtf8Printable(line), qUtf8Printable(suffix));
    std::fflush(stderr);
}

} // namespace

void mensaje_error(const QString &texto)
{
    logLine("error", texto);
    if (installedSink != nullptr)
        installedSink->showError(texto);
}

void mensaje_informacion(const QString &texto)
{
    logLine("información", texto);
    if (installedSink != nullptr)
        installedSink->showInformation(texto);
}

bool confirmo(const QString &texto)
{
    // The question is logged after it is answered, so its log line carries the answer, such as "
    // -> Sí".
    const bool answer = installedSink != nullptr && installedSink->askConfirmation(texto);
    logLine("pregunta", texto, answer ? QStringLiteral(" -> Sí") : QStringLiteral(" -> No"));
    return answer;
}

int elijo(const QString &texto, const QStringList &opciones)
{
    const int eleccion = installedSink != nullptr ? installedSink->askChoice(texto, opciones) : -1;
    logLine("pregunta", texto,
            QStringLiteral(" -> ") + (eleccion >= 0 ? opciones.value(eleccion) : QStringLiteral("ninguna")));
    return eleccion;
}

MessageSink *set_message_sink(MessageSink *sink)
{
    MessageSink *previous = installedSink;
    installedSink = sink;
    return previous;
}
