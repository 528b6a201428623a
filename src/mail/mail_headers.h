#pragma once

#include <QByteArray>
#include <QString>

// The header values of a message. Free texts (subject, display names) are written as RFC 2047
// encoded words whenever they hold anything beyond printable ASCII, so a line break typed into
// them stays inside the value; addresses holding anything that could end or split a header or
// an SMTP command are refused.
class MailHeaders
{
public:
    // Throws ESmtpError (sending phase) for an address that cannot be sent to.
    static QByteArray checkedAddress(const QString &address);
    static QByteArray encodedText(const QString &text);
    // "Name" <address>, or <address> alone when the name is empty.
    static QByteArray mailbox(const QString &name, const QString &address);
    // A new message identifier, "<random@domain>": the sender's domain when it is a plain host
    // name, else "cotizaciones.local".
    static QByteArray messageId(const QString &fromAddress);
};
