#pragma once

#include "mail_settings.h"

struct MailMessage;

// Sends one message per call over SMTP with libcurl: its own connection each time, the user
// name and password passed on when a user name is set (the server's offer picks the method),
// and, when the settings require it, a switch to TLS 1.2 or later that must succeed before
// anything is sent. Certificates are checked against the system's store plus the
// installation's extra certificate authorities.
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
