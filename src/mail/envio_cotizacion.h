#pragma once

#include <QString>

#include <functional>

class TSecurityUser;
class Tcotizacion;
struct MailMessage;
struct MailSettings;
struct mensaje;

// Mails the current quotation to one recipient at a time: the approval request of the general
// or the particular quotation (its HTML document attached) or the notice that a general
// quotation was extended (nothing attached). The sender is the logged-in user's address, or the
// mail settings' own sender for a user without one; addresses are trimmed. The SMTP settings are
// read again for every message. Failures are shown to the user.
class EnvioCotizacion
{
public:
    enum class Modo { General, Particular, Notificacion };

    // The notification mode takes precedence over the particular one.
    static Modo modo_de(bool particular, bool notificacion);

    // estado receives each progress text as it happens.
    EnvioCotizacion(Modo modo, const TSecurityUser &usuario,
                    std::function<void(const QString &)> estado);

    // True when the server accepted the message. An unreadable body file throws
    // std::runtime_error; a sending the user cancelled throws ESmtpError (phase Cancelado).
    bool EnvioMensaje(const QString &dirhtml, const mensaje &m) const;

    // The name the quotation's document is attached under: "Cotizacion-", the code, "-" and the
    // name in letters without accents, digits, "-" and "_" (anything else becomes "_"), at most
    // kLargoNombreAdjunto characters of it, and ".html".
    static QString nombre_adjunto(int codigo, const QString &nombre);
    static constexpr int kLargoNombreAdjunto = 60;

private:
    MailMessage armo_mensaje(const QString &dirhtml, const mensaje &m) const;
    QString asunto() const;
    // The general or the particular quotation, as the mode says.
    const Tcotizacion &cotizacion() const;
    // The quotation's document saved as an HTML file; empty (and the user told) when it could
    // not be built.
    QString adjunto(const QString &dirhtml) const;
    // The sender's address; ESmtpError (sending phase) when there is none.
    QString remitente(const MailSettings &settings) const;
    bool envio(MailMessage message) const;

    Modo modo_;
    const TSecurityUser &usuario_;
    std::function<void(const QString &)> estado_;
};
