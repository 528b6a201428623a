#pragma once

#include <QString>

#include <optional>

// Passwords as older programs of the family wrote them in SEG_USUARIOS.passwd: Blowfish keyed
// by the RIPEMD-128 digest of a scrambling key, initial vector the encryption of a zero block,
// 8-bit cipher feedback, Base64 of the result. Key text and clear text are one byte per
// character.
class LegacyPasswordCipher
{
public:
    explicit LegacyPasswordCipher(const QString &scramblingKey);

    // The scrambling key of this installation (installation setting "LegacyPasswordKey").
    static QString installationKey();

    // The clear password; nothing when the text is not valid Base64.
    std::optional<QString> decipher(const QString &legacyText) const;

private:
    QString scramblingKey_;
};
