// Arbitrary texts and serials through the shared text and date helpers, checking what each one
// promises: fields without their separators, XML texts without markup and within their length,
// dates that are always valid. Start from the inputs in seeds/:
//   fuzz_text_dates -max_total_time=600 corpus/ fuzz/text_dates/seeds/
//
// Input (read by FuzzedDataProvider): a serial's bits, a field number, a separator, a length, two
// flags, then the texts as UTF-16.

#include "fechas.h"
#include "tdatetime.h"
#include "texto.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QString>

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>

namespace {

void require(bool condition)
{
    if (!condition)
        __builtin_trap();
}

QString utf16Text(FuzzedDataProvider &input)
{
    const std::string bytes = input.ConsumeRandomLengthString();
    return QString::fromUtf16(reinterpret_cast<const char16_t *>(bytes.data()),
                              static_cast<qsizetype>(bytes.size() / 2));
}

void checkSerial(double serial)
{
    const TDateTime value(serial);
    require(value.date().isValid() && value.time().isValid());
    require(value.format(QStringLiteral("yyyyMMdd")).size() == 8);
    const TDateTime again = TDateTime::fromDateTime(value.toDateTime());
    require(again.date() == value.date());
    value.dateOnly().hasTime();
}

void checkDateTexts(const QString &text)
{
    for (const TDateTime value : {fecha_de_yyyymmdd(text), fecha_hora_de_texto(text)})
        require(value.isZero() || (value.date().isValid() && value.date().year() <= 9999));
}

void checkTexts(FuzzedDataProvider &input)
{
    const int field = input.ConsumeIntegralInRange<int>(-2, 40);
    const QChar separator(input.ConsumeIntegral<char16_t>());
    const int length = input.ConsumeIntegralInRange<int>(-2, 300);
    const bool trim = input.ConsumeBool();
    const bool fixedWidth = input.ConsumeBool();
    const QString text = utf16Text(input);
    const QString name = utf16Text(input);
    const QString value = input.remaining_bytes() % 2 == 0 ? utf16Text(input) : QString();

    require(!doy_parte(text, field, separator, trim).contains(QLatin1Char('|')));
    require(!ceros_por_blancos(text).contains(QLatin1Char(' ')));
    reemplazo_marca(name, value, text, fixedWidth);
    const QString xml = limpio_texto_xml(text, length);
    require(!xml.contains(QLatin1Char('<')) && !xml.contains(QLatin1Char('>')));
    require(length <= 0 || xml.size() <= length);
    checkDateTexts(text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    // Every bit pattern, not-a-number and the infinities included.
    checkSerial(std::bit_cast<double>(input.ConsumeIntegral<std::uint64_t>()));
    checkTexts(input);
    return 0;
}
