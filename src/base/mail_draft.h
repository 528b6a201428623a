#pragma once

#include <QList>
#include <QString>

// A message handed to the workstation's mail program, which leaves it open for the user to
// send: plain-text body, recipients by kind and files to attach.
struct MailDraft
{
    struct Address
    {
        QString email;
        QString name;
    };

    struct Attachment
    {
        QString fileName;
        QString displayName;
    };

    QString subject;
    QString body;
    QList<Address> to;
    QList<Address> cc;
    QList<Address> bcc;
    QList<Attachment> attachments;
};
