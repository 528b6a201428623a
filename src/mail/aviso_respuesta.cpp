/*
 * Builds and mails the notice of a quotation's answer. leo_respuesta reads the quotation from
 * COTI0001 and the management group's log row for its current state from COTI0002. It also loads
 * the author and the answering manager as users, filling a Respuesta. envio_aviso then builds a
 * MailMessage with cuerpo's HTML and hands it to SmtpSender. Any std::exception thrown along the
 * way, SinAviso included, is caught in envio and turned into a logged reason.
 */
#include "aviso_respuesta.h"

#include "fechas.h"
#include "mail_message.h"
#include "smtp_sender.h"
#include "tautorizaciones.h"
#include "tcotizacion.h"
#include "timpquery.h"
#include "tsecurity_lookups.h"
#include "tusuario.h"

#include <QDebug>

#include <stdexcept>

struct AvisoRespuesta::Respuesta
{
    int codigo = 0;
    QString nombre;
    int estado = 0;
    QString autor;
    QString mail_autor;
    QString gerente;
    QString mail_gerente;
    TDateTime fecha;
    QString observacion;
};

namespace {

// A reason the notice cannot go out; nothing of it is sent.
class SinAviso : public std::runtime_error
{
public:
    explicit SinAviso(const QString &motivo) : std::runtime_error(motivo.toStdString()) {}
};

}  // namespace

QByteArray AvisoRespuesta::cuerpo(const Respuesta &respuesta)
{
    // Each arg fills the lowest remaining placeholder: autor goes to %1, codigo to %2, and the
    // multi-argument call fills %3 to %6 in order. The texts users typed pass through
    // toHtmlEscaped so that their markup shows as text.
    QString html = QStringLiteral("<html><body><p>%1:</p><p>La cotización <b>%2 - %3</b> fue "
                                  "<b>%4</b> por %5 el %6.</p>")
                       .arg(respuesta.autor.toHtmlEscaped())
                       .arg(respuesta.codigo)
                       .arg(respuesta.nombre.toHtmlEscaped(), Tcotizacion::texto_estado(respuesta.estado),
                            respuesta.gerente.toHtmlEscaped(),
                            respuesta.fecha.format(QStringLiteral("dd/MM/yyyy HH:nn")));
    if (!respuesta.observacion.isEmpty()) {
        html += QStringLiteral("<p>Motivo y comentario: %1</p>")
                    .arg(respuesta.observacion.toHtmlEscaped());
    }
    // The message body is handed over as UTF-8 bytes.
    return (html + QStringLiteral("</body></html>")).toUtf8();
}

AvisoRespuesta::AvisoRespuesta(DBConn *cotizaciones, DBConn *seguridad, MailSettings settings)
    : cotizaciones_(cotizaciones), seguridad_(seguridad), settings_(std::move(settings))
{
}

QString AvisoRespuesta::envio(int codigo)
{
    try {
        // The answer is read completely before any mail is built, so a missing piece sends
        // nothing.
        envio_aviso(leo_respuesta(codigo));
        return {};
    } catch (const std::exception &error) {
        // The reason was stored with toStdString, which encodes UTF-8, so reading it back with
        // fromUtf8 keeps its accents.
        const QString motivo =
            QStringLiteral("No se pudo avisar la respuesta de la cotización %1 a su autor: %2")
                .arg(codigo)
                .arg(QString::fromUtf8(error.what()));
        qWarning().noquote() << motivo;
        return motivo;
    }
}

AvisoRespuesta::Respuesta AvisoRespuesta::leo_respuesta(int codigo) const
{
    Respuesta respuesta;
    respuesta.codigo = codigo;
    TImpQuery cons(cotizaciones_);
    cons.setSQL({QStringLiteral("Select nombre, estado, funcionario from COTI0001"),
                 QStringLiteral("Where codigo = %1").arg(codigo)});
    cons.setActive(true);
    if (cons.Eof())
        throw SinAviso(QStringLiteral("la cotización no existe"));
    respuesta.nombre = cons.FieldByName(QStringLiteral("nombre")).AsString();
    respuesta.estado = cons.FieldByName(QStringLiteral("estado")).AsInteger();
    const int funcionario = cons.FieldByName(QStringLiteral("funcionario")).AsInteger();
    cons.setSQL({QStringLiteral("Select usuario, fecha, observacion from COTI0002"),
                 QStringLiteral("Where CodCoti=%1 and grupo=%2 and estado=%3")
                     .arg(codigo)
                     .arg(TSecurityLookups(seguridad_).doy_codigo_grupo(Tautorizaciones::kGerencia))
                     .arg(respuesta.estado)});
    cons.setActive(true);
    // A quotation in any state other than accepted or rejected has no answer to tell, even with a
    // matching log row.
    if (cons.Eof() || (respuesta.estado != Tcotizacion::ACEPTADA &&
                       respuesta.estado != Tcotizacion::RECHAZADA))
        throw SinAviso(QStringLiteral("no tiene una respuesta registrada"));
    respuesta.fecha = fecha_hora_de_texto(cons.FieldByName(QStringLiteral("fecha")).AsString());
    respuesta.observacion = cons.FieldByName(QStringLiteral("observacion")).AsString();
    const int gerente = cons.FieldByName(QStringLiteral("usuario")).AsInteger();
    // The query is closed before the user lookups.
    cons.Close();
    // One Tusuario is reused: the author's name and address are copied out before cargo loads the
    // manager into it.
    Tusuario usuario(seguridad_);
    if (!usuario.cargo(funcionario) || usuario.mail.trimmed().isEmpty())
        throw SinAviso(QStringLiteral("su autor no tiene dirección de correo"));
    respuesta.autor = usuario.nombre;
    respuesta.mail_autor = usuario.mail.trimmed();
    // A manager that cannot be loaded leaves gerente and mail_gerente empty, so the sender falls
    // back to the settings' address.
    if (usuario.cargo(gerente)) {
        respuesta.gerente = usuario.nombre.isEmpty() ? usuario.usuario : usuario.nombre;
        respuesta.mail_gerente = usuario.mail.trimmed();
    }
    return respuesta;
}

void AvisoRespuesta::envio_aviso(const Respuesta &respuesta) const
{
    MailMessage mensaje;
    mensaje.fromAddress = respuesta.mail_gerente.isEmpty() ? settings_.remitente.trimmed()
                                                           : respuesta.mail_gerente;
    if (mensaje.fromAddress.isEmpty())
        throw SinAviso(QStringLiteral("falta la dirección de correo del remitente"));
    // fromName can be empty when the manager was not found.
    mensaje.fromName = respuesta.gerente;
    mensaje.to = respuesta.mail_autor;
    mensaje.subject = QStringLiteral("Cotización %1 %2: %3")
                          .arg(respuesta.codigo)
                          .arg(Tcotizacion::texto_estado(respuesta.estado), respuesta.nombre);
    mensaje.htmlBody = cuerpo(respuesta);
    SmtpSender(settings_).envio(mensaje);
}
