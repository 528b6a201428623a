#pragma once

#include "mail_message.h"

#include <QList>
#include <QString>

#include <functional>

class TSecurityUser;
class Tcotizacion;
struct MailSettings;
struct mensaje;

// Mails the current quotation to one recipient at a time: the approval request of the general
// or the particular quotation, or the notice that a general quotation was extended (the
// document of the current general quotation, its successor). Each carries the quotation's
// document as HTML and as PDF, unless the installation turns a form off (FormatosAdjunto). The
// sender is the logged-in user's address, or the mail settings' own sender for a user without
// one; addresses are trimmed. The SMTP settings are read again for every message. Failures are
// shown to the user.
class EnvioCotizacion
{
public:
    enum class Modo { General, Particular, Notificacion };

    // The notification mode takes precedence over the particular one.
    static Modo modo_de(bool particular, bool notificacion);

    // estado receives each progress text as it happens.
    EnvioCotizacion(Modo modo, const TSecurityUser &usuario,
                    std::function<void(const QString &)> estado);

    // True when the server accepted the message. An unreadable body file or a PDF that could not
    // be made throws std::runtime_error (nothing is sent); a sending the user cancelled throws ESmtpError (phase Cancelado).
    bool EnvioMensaje(const QString &dirhtml, const mensaje &m) const;

    // The name the quotation's document is attached under: "Cotizacion-", the code, "-" and the
    // name made safe (NombreArchivo, at most kLargoNombreAdjunto characters), "." and the
    // extension.
    static QString nombre_adjunto(int codigo, const QString &nombre,
                                  const QString &extension = QStringLiteral("html"));
    static constexpr int kLargoNombreAdjunto = 60;

private:
    MailMessage armo_mensaje(const QString &dirhtml, const mensaje &m) const;
    QString asunto() const;
    // The general or the particular quotation, as the mode says.
    const Tcotizacion &cotizacion() const;
    // The quotation's document in the forms the installation wants; none when it could not be
    // built (the user told).
    QList<MailMessage::Attachment> adjuntos(const QString &dirhtml) const;
    // The quotation's document saved as an HTML file; empty (and the user told) when it could
    // not be built.
    QString documento_html(const QString &dirhtml) const;
    // The PDF of the HTML document, written beside it.
    static QString documento_pdf(const QString &html);
    // The sender's address; ESmtpError (sending phase) when there is none.
    QString remitente(const MailSettings &settings) const;
    bool envio(MailMessage message) const;

    Modo modo_;
    const TSecurityUser &usuario_;
    std::function<void(const QString &)> estado_;
};
