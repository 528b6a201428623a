/*
 * Builds header values that cannot break the message. Free text passes as printable ASCII or
 * becomes Base64 UTF-8 encoded words cut only between characters. Addresses with control
 * characters or separators are refused. Message identifiers join system randomness with the
 * sender's domain.
 */
#include "mail_headers.h"

#include "esmtp_error.h"

#include <QByteArrayList>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>

namespace {

// Encoded words stay within the recommended 75 characters: 45 bytes give 60 in Base64.
constexpr qsizetype kBytesPerWord = 45;
// 32-bit random words of a message identifier.
constexpr int kIdentifierWords = 4;
const QByteArray kDefaultDomain = QByteArrayLiteral("cotizaciones.local");

// The domain of the address as dot-separated ASCII labels of letters, digits and inner hyphens;
// empty when it is not one.
QByteArray hostDomain(const QString &address)
{
    static const QRegularExpression kHostName(
        QStringLiteral("^[a-z0-9](?:[a-z0-9-]*[a-z0-9])?(?:\\.[a-z0-9](?:[a-z0-9-]*[a-z0-9])?)*$"));
    const QString domain = address.mid(address.lastIndexOf(QLatin1Char('@')) + 1).toLower();
    return kHostName.match(domain).hasMatch() ? domain.toLatin1() : QByteArray();
}

bool isPlainPrintable(const QString &text)
{
    for (const QChar c : text) {
        // Controls, DEL and any non-ASCII character make the text need encoding.
        if (c.unicode() < 0x20 || c.unicode() > 0x7e)
            return false;
    }
    return true;
}

// UTF-8 bytes cut into pieces that never split a character.
QList<QByteArray> utf8Pieces(const QString &text)
{
    QList<QByteArray> pieces;
    QByteArray piece;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A surrogate pair is one character and goes into a piece whole.
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QByteArray character = text.mid(i, length).toUtf8();
        // Opens a new piece before the limit is passed: with 2-byte characters, 22 fit (44 bytes)
        // and the 23rd starts the next piece.
        if (piece.size() + character.size() > kBytesPerWord) {
            pieces << piece;
            piece.clear();
        }
        piece += character;
        i += length - 1;
    }
    pieces << piece;
    return pieces;
}

}  // namespace

QByteArray MailHeaders::checkedAddress(const QString &address)
{
    static const QString kForbidden = QStringLiteral("<>()[],;:\\\" ");
    // Needs an '@' and no control character, DEL, space or listed separator; non-ASCII characters
    // are kept and sent as UTF-8.
    const bool valid = !address.isEmpty() && address.contains(QLatin1Char('@')) &&
                       std::none_of(address.begin(), address.end(), [](QChar c) {
                           return c.unicode() < 0x20 || c.unicode() == 0x7f ||
                                  kForbidden.contains(c);
                       });
    if (!valid)
        throw ESmtpError(ESmtpError::Fase::Envio,
                         QStringLiteral("Dirección de correo no válida: %1")
                             .arg(QString(address).replace(QLatin1Char('\r'), QLatin1Char(' '))
                                      .replace(QLatin1Char('\n'), QLatin1Char(' '))));
    return address.toUtf8();
}

QByteArray MailHeaders::encodedText(const QString &text)
{
    // Printable ASCII passes unchanged unless it holds "=?", which a reader could take as the
    // start of an encoded word.
    if (isPlainPrintable(text) && !text.contains(QLatin1String("=?")))
        return text.toLatin1();
    QList<QByteArray> words;
    for (const QByteArray &piece : utf8Pieces(text))
        words << "=?UTF-8?B?" + piece.toBase64() + "?=";
    return words.join(' ');
}

QByteArray MailHeaders::mailbox(const QString &name, const QString &address)
{
    const QByteArray angleAddress = '<' + checkedAddress(address) + '>';
    if (name.isEmpty())
        return angleAddress;
    static const QString kQuotedSpecials = QStringLiteral("\"\\");
    // Quotes and backslashes would need escaping inside the quoted string, so names holding them
    // are encoded instead.
    const bool needsWords = !isPlainPrintable(name) ||
                            std::any_of(name.begin(), name.end(),
                                        [](QChar c) { return kQuotedSpecials.contains(c); });
    const QByteArray shown = needsWords ? encodedText(name) : '"' + name.toLatin1() + '"';
    return shown + ' ' + angleAddress;
}

QByteArray MailHeaders::messageId(const QString &fromAddress)
{
    QByteArray random;
    for (int i = 0; i < kIdentifierWords; ++i) {
        const quint32 word = QRandomGenerator::system()->generate();
        // Each word is padded to eight hex digits, so the random part is always 32 characters.
        random += QByteArray::number(word, 16).rightJustified(8, '0');
    }
    const QByteArray domain = hostDomain(fromAddress);
    return '<' + random + '@' + (domain.isEmpty() ? kDefaultDomain : domain) + '>';
}
