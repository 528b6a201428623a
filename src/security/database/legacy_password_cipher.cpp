/*
 * Reads passwords in the legacy SEG_USUARIOS form. The scrambling key is hashed into a Blowfish
 * key, and that key also yields the initial vector. decipher then Base64-decodes the text and runs
 * byte-wise CFB decryption. Each call rebuilds the key and vector from the stored scrambling key,
 * so one object can decipher any number of texts.
 */
#include "legacy_password_cipher.h"

#include "installation_settings.h"

#include <crypto++/blowfish.h>
#include <crypto++/modes.h>
#include <crypto++/ripemd.h>

#include <QByteArray>

#include <array>

namespace {

using Digest = std::array<CryptoPP::byte, CryptoPP::RIPEMD128::DIGESTSIZE>;
using Block = std::array<CryptoPP::byte, CryptoPP::Blowfish::BLOCKSIZE>;

const auto *bytesOf(const QByteArray &data)
{
    return reinterpret_cast<const CryptoPP::byte *>(data.constData());
}

// The 16-byte digest is used directly as the Blowfish key; Blowfish accepts that key length.
Digest keyDigest(const QString &scramblingKey)
{
    const QByteArray keyBytes = scramblingKey.toLatin1();
    Digest digest{};
    CryptoPP::RIPEMD128().CalculateDigest(digest.data(), bytesOf(keyBytes), keyBytes.size());
    return digest;
}

// Encrypting one all-zero block with the key gives the initial vector, so the vector depends only
// on the key.
Block initialVector(const Digest &key)
{
    CryptoPP::BlowfishEncryption cipher(key.data(), key.size());
    Block block{};
    cipher.ProcessBlock(block.data());
    return block;
}

}  // namespace

LegacyPasswordCipher::LegacyPasswordCipher(const QString &scramblingKey)
    : scramblingKey_(scramblingKey)
{
}

QString LegacyPasswordCipher::installationKey()
{
    return InstallationSettings::value(QStringLiteral("LegacyPasswordKey"),
                                       QStringLiteral("MoLiVu"));
}

std::optional<QString> LegacyPasswordCipher::decipher(const QString &legacyText) const
{
    const auto decoded = QByteArray::fromBase64Encoding(
        legacyText.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // Any character outside the Base64 alphabet aborts decoding, giving nothing instead of a
    // partial password.
    if (!decoded)
        return std::nullopt;
    const QByteArray &cipherText = decoded.decoded;
    const Digest key = keyDigest(scramblingKey_);
    const Block iv = initialVector(key);
    // With one feedback byte the clear text has the same length as the cipher text, so there is no
    // padding to strip.
    constexpr int kFeedbackBytes = 1;
    CryptoPP::CFB_Mode<CryptoPP::Blowfish>::Decryption cfb(key.data(), key.size(), iv.data(),
                                                          kFeedbackBytes);
    QByteArray clear(cipherText.size(), Qt::Uninitialized);
    cfb.ProcessData(reinterpret_cast<CryptoPP::byte *>(clear.data()), bytesOf(cipherText),
                    cipherText.size());
    return QString::fromLatin1(clear);
}
