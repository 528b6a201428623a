/*
 * Stores each attachment as file and display name.
 */
#include "tattachments.h"

void TAttachments::AddAttachment(const QString &FileName, const QString &DisplayName)
{
    append({FileName, DisplayName.isEmpty() ? FileName : DisplayName});
}
