// Arbitrary templates, delimiters and variables through the template buffer's substitution.
//
// Input: one byte of flags, then NUL-separated parts: the template's bytes, the value for blank
// variables, (with flag 2) the two delimiters, then names and values in turn.

#include "html_charset.h"
#include "tpagebuffer.h"

#include <QBuffer>
#include <QByteArray>
#include <QList>

#include <cstddef>
#include <cstdint>
#include <stdexcept>

namespace {

constexpr std::uint8_t kReadAsStream = 1;
constexpr std::uint8_t kOwnDelimiters = 2;

QString part(const QList<QByteArray> &parts, qsizetype index)
{
    return index < parts.size() ? QString::fromUtf8(parts.at(index)) : QString();
}

void loadTemplate(TPageBuffer &buffer, const QByteArray &bytes, bool asStream)
{
    if (!asStream) {
        buffer.SourceFromString(QString::fromUtf8(bytes));
        return;
    }
    QBuffer stream;
    stream.setData(bytes);
    stream.open(QIODevice::ReadOnly);
    buffer.SourceFromStream(stream);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::uint8_t flags = data[0];
    const QList<QByteArray> parts =
        QByteArray(reinterpret_cast<const char *>(data + 1), static_cast<qsizetype>(size - 1)).split('\0');

    TPageBuffer buffer;
    loadTemplate(buffer, parts.first(), (flags & kReadAsStream) != 0);
    buffer.setValNull(part(parts, 1));
    qsizetype next = 2;
    if ((flags & kOwnDelimiters) != 0) {
        buffer.setVarDelimStart(part(parts, 2));
        buffer.setVarDelimEnd(part(parts, 3));
        next = 4;
    }
    for (; next < parts.size(); next += 2)
        buffer.SetVarVal(part(parts, next), part(parts, next + 1));

    try {
        HtmlCharset::declareUtf8(buffer.Content());
        buffer.Content2JS();
    } catch (const std::length_error &) {
        // A document past the length limit is refused, not built.
    }
    return 0;
}
