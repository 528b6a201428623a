// Arbitrary RTF templates and field values through the quotation's RTF fill. Whatever the
// values hold, a filled field stays plain RTF text: only ASCII, and no brace that opens or
// closes a group. Start from the inputs in seeds/:
//   fuzz_rtf_fill -max_total_time=600 corpus/ fuzz/rtf_fill/seeds/
//
// Input: NUL-separated UTF-8 parts: the template, then field names and values in turn.

#include "coti_rtf.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QRegularExpression>
#include <QString>
#include <QTextStream>

#include <cstddef>
#include <cstdint>

namespace {

using Campos = QList<QPair<QString, QString>>;

void require(bool condition)
{
    if (!condition)
        __builtin_trap();
}

QString filled(const Campos &campos, const QString &plantilla)
{
    QString entrada = plantilla;
    QString salida;
    QTextStream origen(&entrada);
    QTextStream destino(&salida);
    CotiRtf(campos).escribe(origen, destino);
    return salida;
}

// True when every brace of the text is escaped: the text neither opens nor closes a group.
bool withoutGroupBraces(const QString &rtf)
{
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        if (rtf.at(i) == QLatin1Char('\\'))
            ++i;
        else if (rtf.at(i) == QLatin1Char('{') || rtf.at(i) == QLatin1Char('}'))
            return false;
    }
    return true;
}

bool isAscii(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() > 127)
            return false;
    }
    return true;
}

void checkFieldsStayText(const Campos &campos)
{
    static const QRegularExpression kNombreDeCampo(
        QRegularExpression::anchoredPattern(QStringLiteral("\\w+")));
    for (const auto &[nombre, valor] : campos) {
        if (!kNombreDeCampo.match(nombre).hasMatch())
            continue;
        const QString campo = filled(campos, QStringLiteral("[") + nombre + QStringLiteral("]"));
        require(isAscii(campo) && withoutGroupBraces(campo));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QList<QByteArray> parts =
        QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)).split('\0');
    Campos campos;
    for (qsizetype i = 1; i + 1 < parts.size(); i += 2)
        campos.append({QString::fromUtf8(parts.at(i)), QString::fromUtf8(parts.at(i + 1))});
    filled(campos, QString::fromUtf8(parts.first()));
    checkFieldsStayText(campos);
    return 0;
}
