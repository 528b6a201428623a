/*
 * Builds the service's pages as UTF-8 HTML. pagina wraps a title and a body fragment in one shared
 * document with its own inline style. formulario assembles the quotation summary and the answer
 * form from PaginaRespuesta::Formulario. mensaje wraps one escaped paragraph.
 */
#include "pagina_respuesta.h"

namespace {

QString pagina(const QString &titulo, const QString &contenido)
{
    // Only the title is escaped here; contenido goes in as given, so callers must pass HTML that
    // is already escaped. The two-argument arg fills both markers in one pass, so a "%2" inside
    // the title is never replaced by the content.
    return QStringLiteral(
               "<!DOCTYPE html><html lang=\"es\"><head><meta charset=\"utf-8\">"
               "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
               "<title>%1</title><style>"
               "body{font-family:sans-serif;max-width:40em;margin:2em auto;padding:0 1em;"
               "color:#1b2a3a}h1{font-size:1.4em;color:#1f3a5f}label{display:block;"
               "margin:.6em 0 .2em}select,textarea{width:100%;box-sizing:border-box;font:inherit}"
               "button{margin-top:1em;padding:.5em 1.5em;font:inherit}"
               ".dato{color:#555}</style></head><body><h1>%1</h1>%2</body></html>")
        .arg(titulo.toHtmlEscaped(), contenido);
}

QString opcion(const QString &valor, const QString &texto, bool elegida)
{
    return QStringLiteral("<option value=\"%1\"%2>%3</option>")
        .arg(valor.toHtmlEscaped(), elegida ? QStringLiteral(" selected") : QString(),
             texto.toHtmlEscaped());
}

QString decision(const QString &valor, const QString &texto, bool elegida)
{
    // Neither value nor text is escaped; the only callers pass fixed literals.
    return QStringLiteral("<label><input type=\"radio\" name=\"decision\" value=\"%1\" "
                          "required%2> %3</label>")
        .arg(valor, elegida ? QStringLiteral(" checked") : QString(), texto);
}

}  // namespace

QByteArray PaginaRespuesta::formulario(const Formulario &datos)
{
    // The first option has an empty value and is selected, which the form parser accepts as no
    // reason given.
    QString motivos = opcion(QString(), QStringLiteral("(sin motivo)"), true);
    for (const auto &[codigo, nombre] : datos.motivos)
        motivos += opcion(codigo, nombre, false);
    QString resumen = QStringLiteral("<p><b>Cotización %1 - %2</b></p>")
                          .arg(datos.codigo)
                          .arg(datos.nombre.toHtmlEscaped());
    // Client and remark lines appear only when there is something to show.
    if (!datos.cliente.isEmpty())
        resumen += QStringLiteral("<p class=\"dato\">Cliente: %1</p>").arg(datos.cliente.toHtmlEscaped());
    if (!datos.observacion.isEmpty())
        resumen += QStringLiteral("<p class=\"dato\">%1</p>").arg(datos.observacion.toHtmlEscaped());
    // The hidden t and f fields carry the token and the anti-forgery value back in the POST. The
    // relative action "respuesta" resolves against the page's /respuesta address. The textarea's
    // maxlength of 2000 must stay equal to FormularioRespuesta::kLargoMaximoComentario.
    const QString formulario =
        QStringLiteral("<form method=\"post\" action=\"respuesta\">"
                       "<input type=\"hidden\" name=\"t\" value=\"%1\">"
                       "<input type=\"hidden\" name=\"f\" value=\"%2\">%3%4"
                       "<label for=\"motivo\">Motivo de no aceptación</label>"
                       "<select id=\"motivo\" name=\"motivo\">%5</select>"
                       "<label for=\"comentario\">Comentario</label>"
                       "<textarea id=\"comentario\" name=\"comentario\" rows=\"4\" "
                       "maxlength=\"2000\"></textarea>"
                       "<button type=\"submit\">Enviar respuesta</button></form>")
            .arg(datos.token.toHtmlEscaped(), datos.valor_formulario.toHtmlEscaped(),
                 decision(QStringLiteral("A"), QStringLiteral("Aceptar la cotización"),
                          datos.preseleccion == QLatin1String("A")),
                 decision(QStringLiteral("R"), QStringLiteral("Rechazar la cotización"),
                          datos.preseleccion == QLatin1String("R")),
                 motivos);
    return pagina(QStringLiteral("Respuesta al pedido de aprobación"), resumen + formulario).toUtf8();
}

QByteArray PaginaRespuesta::mensaje(const QString &titulo, const QString &texto)
{
    // The message text is escaped before pagina inserts it unescaped.
    return pagina(titulo, QStringLiteral("<p>%1</p>").arg(texto.toHtmlEscaped())).toUtf8();
}
