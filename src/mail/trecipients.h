#pragma once

#include "mail_draft.h"
#include "mail_items.h"

#include <QString>

using TRecipient = MailDraft::Address;

// One kind of recipients (To, Cc or Bcc) of a message of the desktop mail client.
class TRecipients : public MailItems<TRecipient>
{
public:
    // Address and name trimmed; an empty address adds nothing, an empty name becomes the address.
    void AddMail(const QString &Email, const QString &Name);
};
