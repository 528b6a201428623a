/*
 * Builds the mailed pages from HTML templates by setting their variables in a page buffer and
 * saving the result to a temporary file. It also builds the signed answer link that the approval
 * request carries. The token signs the quotation code, the user, the request date and the current
 * time, using the installation's link secret and lifetime in days.
 */
#include "paginas_correo.h"

#include "identidad_oficina.h"
#include "installation_settings.h"
#include "token_respuesta.h"
#include "tpagebuffer.h"

#include <QDateTime>

QString PaginasCorreo::enlace_respuesta(int cod, int usuario, const QString &fecha_pedido)
{
    const TokenRespuesta tokens(InstallationSettings::answerLinkSecret(),
                                InstallationSettings::answerLinkDays());
    const QString token =
        tokens.firmo({cod, usuario, fecha_pedido, QDateTime::currentSecsSinceEpoch()});
    const QString direccion = InstallationSettings::approvalAnswerUrl();
    // An address without '?' gets "?t=" followed by the token, and an address that already has a
    // query gets "&t=" instead.
    return direccion + (direccion.contains(QLatin1Char('?')) ? QLatin1Char('&') : QLatin1Char('?')) +
           QStringLiteral("t=") + token;
}

QString PaginasCorreo::pedido_aprobacion(const QString &dir_actual, int cod, int usuario,
                                         const QString &opciones_no_aceptacion,
                                         const QString &fecha_pedido, const QString &resumen)
{
    const QString enlace = enlace_respuesta(cod, usuario, fecha_pedido);
    TPageBuffer pag;
    pag.SourceFromFile(dir_actual + QStringLiteral("/mail.html"));
    pag.SetVarVal(QStringLiteral("cod"), QString::number(cod));
    // observa is set to empty, so the template's variable shows nothing.
    pag.SetVarVal(QStringLiteral("observa"), QString());
    pag.SetVarVal(QStringLiteral("usuario"), QString::number(usuario));
    pag.SetVarVal(QStringLiteral("NoAceptacion"), opciones_no_aceptacion);
    pag.SetVarVal(QStringLiteral("url_respuesta"),
                  InstallationSettings::approvalAnswerUrl().toHtmlEscaped());
    // The decision follows the token as one more parameter, d=A to accept and d=R to reject. Both
    // links are HTML-escaped because they are written into the page's HTML.
    pag.SetVarVal(QStringLiteral("url_aceptar"), (enlace + QStringLiteral("&d=A")).toHtmlEscaped());
    pag.SetVarVal(QStringLiteral("url_rechazar"), (enlace + QStringLiteral("&d=R")).toHtmlEscaped());
    pag.SetVarVal(QStringLiteral("resumen"), resumen);
    IdentidadOficina().pongo_nombre_en(pag);
    return pag.SaveContent(QStringLiteral(".HTML"));
}

QString PaginasCorreo::aviso_extension(const QString &nombre, const QString &cliente,
                                       const QString &padre)
{
    TPageBuffer pag;
    pag.SourceFromFile(QStringLiteral("noti.html"));
    pag.SetVarVal(QStringLiteral("Nombre"), nombre.toHtmlEscaped());
    pag.SetVarVal(QStringLiteral("Cliente"), cliente.toHtmlEscaped());
    pag.SetVarVal(QStringLiteral("Padre"), padre.toHtmlEscaped());
    IdentidadOficina().pongo_nombre_en(pag);
    return pag.SaveContent(QStringLiteral(".HTML"));
}
