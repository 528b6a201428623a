#pragma once

#include <QByteArray>
#include <QString>

// One e-mail as the SMTP sender puts it on the wire: a single recipient, an empty plain-text
// alternative beside the HTML body, and at most one HTML file attached.
struct MailMessage
{
    QString fromAddress;
    QString fromName;
    QString to;
    QString subject;
    QByteArray htmlBody;
    QString attachmentFile;  // empty: no attachment
    QString attachmentName;  // the name the recipient sees; empty: the file's own
};
