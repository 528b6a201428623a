/*
 * Routes every desktop action through the one Desktop held in a file-level pointer, logging each
 * request to stderr first. With none installed, every action fails with error 0 and the list of
 * mail programs is empty. A failed open or print also raises an error box; a failed mail does not.
 */
#include "desktop_actions.h"

#include "mensajes.h"

#include <cstdio>

namespace {

Desktop *installedDesktop = nullptr;

void logRequest(const char *action, const QString &ruta)
{
    std::fprintf(stderr, "[%s] %s\n", action, qUtf8Printable(ruta));
    std::fflush(stderr);
}

// The result when no desktop is installed, and the one the base composeMail gives.
const Desktop::Result kNoDesktop{false, 0};

} // namespace

Desktop::Result abro_archivo(const QString &ruta)
{
    logRequest("abrir", ruta);
    const Desktop::Result result =
        installedDesktop != nullptr ? installedDesktop->open(ruta) : kNoDesktop;
    if (!result.succeeded)
        mensaje_error(QStringLiteral("No se pudo abrir el documento: el escritorio no tiene un "
                                     "programa para mostrarlo. El documento quedó en %1")
                          .arg(ruta));
    return result;
}

Desktop::Result imprimo_archivo(const QString &ruta)
{
    logRequest("imprimir", ruta);
    const Desktop::Result result =
        installedDesktop != nullptr ? installedDesktop->print(ruta) : kNoDesktop;
    if (!result.succeeded)
        mensaje_error(QStringLiteral("Se produjo el error %1 al imprimir el documento %2")
                          .arg(result.error)
                          .arg(ruta));
    return result;
}

QStringList programas_de_correo()
{
    return installedDesktop != nullptr ? installedDesktop->mailPrograms() : QStringList();
}

Desktop::Result redacto_correo(const QString &programa, const MailDraft &borrador)
{
    // The log line holds the program and subject, not the recipients or the body.
    logRequest("correo", programa + QStringLiteral(": ") + borrador.subject);
    return installedDesktop != nullptr ? installedDesktop->composeMail(programa, borrador)
                                       : kNoDesktop;
}

Desktop::Result Desktop::composeMail(const QString &, const MailDraft &)
{
    return kNoDesktop;
}

Desktop *set_desktop(Desktop *desktop)
{
    // Returning the previous desktop lets a temporary one, such as a test recorder, put it back
    // when it is done.
    Desktop *previous = installedDesktop;
    installedDesktop = desktop;
    return previous;
}
