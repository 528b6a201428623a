#include "desktop_actions.h"

#include <cstdio>

namespace {

Desktop *installedDesktop = nullptr;

void logRequest(const char *action, const QString &ruta)
{
    std::fprintf(stderr, "[%s] %s\n", action, qUtf8Printable(ruta));
    std::fflush(stderr);
}

const Desktop::Result kNoDesktop{false, 0};

} // namespace

Desktop::Result abro_archivo(const QString &ruta)
{
    logRequest("abrir", ruta);
    return installedDesktop != nullptr ? installedDesktop->open(ruta) : kNoDesktop;
}

Desktop::Result imprimo_archivo(const QString &ruta)
{
    logRequest("imprimir", ruta);
    return installedDesktop != nullptr ? installedDesktop->print(ruta) : kNoDesktop;
}

QStringList programas_de_correo()
{
    return installedDesktop != nullptr ? installedDesktop->mailPrograms() : QStringList();
}

Desktop::Result redacto_correo(const QString &programa, const MailDraft &borrador)
{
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
    Desktop *previous = installedDesktop;
    installedDesktop = desktop;
    return previous;
}
