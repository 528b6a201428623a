#pragma once

#include "tattachments.h"
#include "trecipients.h"

#include <QString>
#include <QStringList>

class ItemList;

// Hands a message to the workstation's mail program, which leaves it open for the user to send.
// The chosen program is kept as the per-program setting "MailClient".
class TMailClient
{
public:
    TMailClient();

    // Empties the attachments, the body and the three recipient lists; the subject stays.
    void Clear();
    // The mail programs with the chosen one selected.
    void Cargo_Combo_Programas(ItemList &Combo) const;
    // The combo's change: the program at that position becomes the chosen one and is kept.
    void elijo_programa(int indice);
    // Through automation for Outlook (the result is then always false: the user sends from
    // Outlook); otherwise the program's own answer.
    bool Send();

    int ClientIndex() const { return fClientIndex; }

    QString Subject;
    QStringList Body;
    TAttachments AttachmentFiles;
    TRecipients MailTo;
    TRecipients MailCC;
    TRecipients MailBCC;

private:
    MailDraft borrador() const;

    int fClientIndex = -1;
    QStringList FMailClients;
};

// The program's one desktop mail client, made at start-up and kept until the program ends.
extern TMailClient *MailClient;
