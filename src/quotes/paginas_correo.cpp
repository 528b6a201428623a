#include "paginas_correo.h"

#include "installation_settings.h"
#include "tpagebuffer.h"

QString PaginasCorreo::pedido_aprobacion(const QString &dir_actual, int cod, int usuario,
                                         const QString &opciones_no_aceptacion)
{
    TPageBuffer pag;
    pag.SourceFromFile(dir_actual + QStringLiteral("/mail.html"));
    pag.SetVarVal(QStringLiteral("cod"), QString::number(cod));
    pag.SetVarVal(QStringLiteral("observa"), QString());
    pag.SetVarVal(QStringLiteral("usuario"), QString::number(usuario));
    pag.SetVarVal(QStringLiteral("NoAceptacion"), opciones_no_aceptacion);
    pag.SetVarVal(QStringLiteral("url_respuesta"),
                  InstallationSettings::approvalAnswerUrl().toHtmlEscaped());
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
    return pag.SaveContent(QStringLiteral(".HTML"));
}
