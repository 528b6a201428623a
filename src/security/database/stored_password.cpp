/*
 * Converts passwords to and from the stored Base64 form, one byte per character.
 */
#include "stored_password.h"

#include <QByteArray>

QString StoredPassword::encode(const QString &clearPassword)
{
    QByteArray bytes;
    bytes.reserve(clearPassword.size());
    for (const QChar c : clearPassword)
        bytes.append(c.unicode() < 256 ? static_cast<char>(c.unicode()) : '?');
    return QString::fromLatin1(bytes.toBase64());
}

QString StoredPassword::decode(const QString &storedPassword)
{
    return QString::fromLatin1(QByteArray::fromBase64(storedPassword.toLatin1()));
}
