/*
 * Adds one trimmed recipient, skipping blank addresses and naming nameless ones after their
 * address.
 */
#include "trecipients.h"

void TRecipients::AddMail(const QString &Email, const QString &Name)
{
    const QString email = Email.trimmed();
    if (email.isEmpty())
        return;
    const QString name = Name.trimmed();
    append({email, name.isEmpty() ? email : name});
}
