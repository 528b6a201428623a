/*
 * Sends a prepared quotation by mail from the current user. EnvioMensaje reports progress through
 * the estado callback. armo_mensaje reads the prepared HTML body file and builds the subject and
 * attachments. envio reads the mail settings, picks the sender's address and hands the message to
 * SmtpSender. The mode picks the global quotation used (CotiCliente for Particular, Cotizacion
 * otherwise) and the subject. Attachments, in HTML and/or PDF as FormatosAdjunto says, are
 * generated from the template under dirhtml.
 */
#include "envio_cotizacion.h"

#include "cotizaciones_globales.h"
#include "esmtp_error.h"
#include "formatos_adjunto.h"
#include "generador_pdf.h"
#include "mail_message.h"
#include "mail_settings.h"
#include "mensaje.h"
#include "mensajes.h"
#include "nombre_archivo.h"
#include "smtp_sender.h"
#include "tcoti_cliente.h"
#include "tcotizacion.h"
#include "tpagebuffer.h"
#include "tsecurity_user.h"

#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace {

QByteArray contenido(const QString &archivo)
{
    // A body file that cannot be opened raises std::runtime_error, which EnvioMensaje does not
    // catch.
    QFile file(archivo);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(
            QStringLiteral("No se puede abrir el archivo \"%1\": %2")
                .arg(archivo, file.errorString())
                .toStdString());
    return file.readAll();
}

}  // namespace

QString EnvioCotizacion::nombre_adjunto(int codigo, const QString &nombre,
                                        const QString &extension)
{
    // nombre_adjunto(15, "Peña & Cía.", "pdf") gives "Cotizacion-15-Pena_Cia.pdf"; a name with
    // nothing usable gives "Cotizacion-15.pdf".
    const QString seguro = NombreArchivo::seguro(nombre, kLargoNombreAdjunto);
    QString archivo = QStringLiteral("Cotizacion-") + QString::number(codigo);
    if (!seguro.isEmpty())
        archivo += u'-' + seguro;
    return archivo + u'.' + extension;
}

EnvioCotizacion::Modo EnvioCotizacion::modo_de(bool particular, bool notificacion)
{
    // Notificacion wins over particular.
    if (notificacion)
        return Modo::Notificacion;
    return particular ? Modo::Particular : Modo::General;
}

EnvioCotizacion::EnvioCotizacion(Modo modo, const TSecurityUser &usuario,
                                 std::function<void(const QString &)> estado)
    : modo_(modo), usuario_(usuario), estado_(std::move(estado))
{
}

bool EnvioCotizacion::EnvioMensaje(const QString &dirhtml, const mensaje &m) const
{
    estado_(QStringLiteral("Armando mensaje....."));
    const MailMessage message = armo_mensaje(dirhtml, m);
    estado_(QStringLiteral("Enviando mensaje....."));
    const bool enviado = envio(message);
    estado_(QStringLiteral("Proceso Finalizado....."));
    return enviado;
}

MailMessage EnvioCotizacion::armo_mensaje(const QString &dirhtml, const mensaje &m) const
{
    MailMessage message;
    message.fromName = usuario_.LongName();
    message.to = m.mail.trimmed();
    message.htmlBody = contenido(m.archivo);
    message.subject = asunto();
    message.attachments = adjuntos(dirhtml);
    return message;
}

const Tcotizacion &EnvioCotizacion::cotizacion() const
{
    // Notificacion and General both use Cotizacion.
    if (modo_ == Modo::Particular)
        return *CotiCliente;
    return *Cotizacion;
}

QString EnvioCotizacion::asunto() const
{
    switch (modo_) {
    case Modo::Notificacion:
        return QStringLiteral("Notificacion Cotizacion");
    case Modo::Particular:
        return QStringLiteral("Cotización - ") + CotiCliente->cliente + QStringLiteral(" - ") +
               CotiCliente->nombre;
    case Modo::General:
        break;
    }
    // General, and any value the switch does not return for, falls through to here.
    return QStringLiteral("Cotización - ") + Cotizacion->nombre;
}

QList<MailMessage::Attachment> EnvioCotizacion::adjuntos(const QString &dirhtml) const
{
    const FormatosAdjunto formatos = FormatosAdjunto::leo();
    // With neither format wanted, no template is generated at all.
    if (!formatos.html && !formatos.pdf)
        return {};
    const QString html = documento_html(dirhtml);
    // Empty when generation failed, after the error was shown; the mail then goes without
    // attachments.
    if (html.isEmpty())
        return {};
    const int codigo = cotizacion().codigo;
    const QString nombre = cotizacion().nombre;
    QList<MailMessage::Attachment> lista;
    if (formatos.html)
        lista << MailMessage::Attachment{html, nombre_adjunto(codigo, nombre), "text/html"};
    if (formatos.pdf)
        lista << MailMessage::Attachment{documento_pdf(html),
                                         nombre_adjunto(codigo, nombre, QStringLiteral("pdf")),
                                         "application/pdf"};
    return lista;
}

QString EnvioCotizacion::documento_html(const QString &dirhtml) const
{
    const std::unique_ptr<TPageBuffer> pag = modo_ == Modo::Particular
                                                 ? CotiCliente->genero_coti_cli(dirhtml)
                                                 : Cotizacion->genero_coti(dirhtml);
    if (pag == nullptr) {
        mensaje_error(QStringLiteral("El archivo adjunto no se pudo generar"));
        return QString();
    }
    return pag->SaveContent(QStringLiteral(".HTML"));
}

QString EnvioCotizacion::documento_pdf(const QString &html)
{
    const QFileInfo documento(html);
    // The PDF goes beside the HTML file with the same base name: "/tmp/abc.HTML" gives
    // "/tmp/abc.PDF".
    const QString pdf = documento.path() + u'/' + documento.completeBaseName() + QStringLiteral(".PDF");
    GeneradorPdf().genero(html, pdf);
    return pdf;
}

QString EnvioCotizacion::remitente(const MailSettings &settings) const
{
    const QString propio = usuario_.Mail().trimmed();
    // The user's own address is preferred over the settings' sender.
    const QString direccion = propio.isEmpty() ? settings.remitente.trimmed() : propio;
    if (direccion.isEmpty())
        throw ESmtpError(ESmtpError::Fase::Envio,
                         QStringLiteral("Falta la dirección de correo del remitente: el usuario no "
                                        "tiene una y la configuración de correo no indica un "
                                        "Remitente"));
    return direccion;
}

bool EnvioCotizacion::envio(MailMessage message) const
{
    try {
        // Settings are read on every send, so changes take effect without restarting.
        const MailSettings settings = MailSettings::leo();
        // remitente raises ESmtpError with phase Envio, which the handler below shows before
        // returning false.
        message.fromAddress = remitente(settings);
        SmtpSender(settings).envio(message);
        return true;
    } catch (const ESmtpError &error) {
        // A cancellation is rethrown so the caller can stop; every other mail error is shown and
        // reported as false.
        if (error.fase() == ESmtpError::Fase::Cancelado)
            throw;
        // Connection errors are shown with their own text; others get a prefix.
        mensaje_error(error.fase() == ESmtpError::Fase::Conexion
                          ? error.texto()
                          : QStringLiteral("Error al enviar el mensaje: ") + error.texto());
        return false;
    }
}
