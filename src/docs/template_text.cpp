/*
 * Decodes template bytes by BOM, then as UTF-8, then as Windows-1252. It splits text into lines at
 * any of the three line-break conventions.
 */
#include "template_text.h"

#include "windows1252.h"

#include <QStringDecoder>

namespace {

QString decodeWith(QStringConverter::Encoding encoding, const QByteArray &bytes, bool *valid)
{
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    QString text = decoder.decode(bytes);
    *valid = !decoder.hasError();
    return text;
}

} // namespace

QString TemplateText::decode(const QByteArray &bytes)
{
    bool valid = false;
    if (const auto marked = QStringConverter::encodingForData(bytes))
        return decodeWith(*marked, bytes, &valid);
    QString text = decodeWith(QStringConverter::Utf8, bytes, &valid);
    return valid ? text : Windows1252::decode(bytes);
}

QStringList TemplateText::lines(const QString &text)
{
    QStringList result;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        result << text.mid(start, i - start);
        // CR LF counts as one break: "a\r\nb\n" gives ["a","b"], while "a\n\nb" gives
        // ["a","","b"].
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        result << text.mid(start);
    return result;
}
