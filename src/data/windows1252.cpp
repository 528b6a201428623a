/*
 * Converts between QString and Windows-1252 one UTF-16 unit or one byte at a time. Units below
 * 0x80 and from 0xA0 to 0xFF keep their value as the byte, so é (U+00E9) becomes 0xE9; a unit
 * found in the table becomes its position plus 0x80; every other unit becomes '?'. Decoding
 * reverses this, taking the table entry for bytes 0x80 to 0x9F.
 */
#include "windows1252.h"

#include <array>

namespace {

// Unicode of the bytes 0x80 to 0x9F; 0 where the code page defines no character.
constexpr std::array<char16_t, 32> kHighControlRange = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

constexpr char kUnmappable = '?';

bool inHighControlRange(unsigned code)
{
    return code >= 0x80 && code <= 0x9F;
}

char encodeCodeUnit(char16_t unit)
{
    if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF))
        return static_cast<char>(unit);
    for (unsigned i = 0; i < kHighControlRange.size(); ++i) {
        if (kHighControlRange[i] != 0 && kHighControlRange[i] == unit)
            return static_cast<char>(0x80 + i);
    }
    return kUnmappable;
}

}  // namespace

QByteArray Windows1252::encode(const QString &text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar unit = text.at(i);
        bytes.append(encodeCodeUnit(unit.unicode()));
        // One character outside the basic plane is one '?', not two.
        if (unit.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
    }
    return bytes;
}

QString Windows1252::decode(const QByteArray &bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes) {
        const auto code = static_cast<unsigned char>(byte);
        // Table slots of 0 fall back to the byte's own value, so those bytes decode to the control
        // character of the same number and no byte is lost.
        const char16_t mapped = inHighControlRange(code) ? kHighControlRange[code - 0x80] : 0;
        text.append(QChar(mapped != 0 ? mapped : char16_t(code)));
    }
    return text;
}
