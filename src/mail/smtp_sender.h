#pragma once

#include "mail_settings.h"

struct MailMessage;

// Sends one message per call over SMTP with libcurl: its own connection each time, switched to
// TLS 1.2 or later (STARTTLS) whenever the server offers it. The switch must succeed before
// anything is sent when the settings require TLS or a user name is set: the user name and
// password (the server's offer picks the method) never go over a plain connection.
// Certificates are checked against the system's store plus the installation's extra
// certificate authorities. Each connection runs within the installation's stall and size
// limits and is shown, cancellable, by the installed transfer display.
class SmtpSender
{
public:
    explicit SmtpSender(MailSettings settings);

    // Throws ESmtpError when the server did not accept the message.
    void envio(const MailMessage &message) const;
    // Whether a connection (with TLS when required) can be opened; nothing is sent.
    bool pruebo_conexion() const;

private:
    MailSettings settings_;
};
