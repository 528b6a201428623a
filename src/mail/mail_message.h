#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// One e-mail as the SMTP sender puts it on the wire: a single recipient, an empty plain-text
// alternative beside the HTML body, and the files attached, in order.
struct MailMessage
{
    struct Attachment
    {
        QString file;
        QString name;   // the name the recipient sees; empty: the file's own
        QByteArray type;  // the MIME type
    };

    QString fromAddress;
    QString fromName;
    QString to;
    QString subject;
    QByteArray htmlBody;
    QList<Attachment> attachments;
};
