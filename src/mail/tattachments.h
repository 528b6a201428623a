#pragma once

#include "mail_draft.h"
#include "mail_items.h"

#include <QString>

using TAttachment = MailDraft::Attachment;

// The files to attach to a message of the desktop mail client.
class TAttachments : public MailItems<TAttachment>
{
public:
    // An empty display name becomes the file name.
    void AddAttachment(const QString &FileName, const QString &DisplayName);
};
