#include "coti_rtf.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

#include <stdexcept>

namespace {

// A field: a name between square brackets, blanks allowed around it.
const QRegularExpression kCampo(QStringLiteral("\\[\\s*(\\w+)\\s*\\]"));

// The value as RTF text: control characters of RTF escaped, other characters beyond ASCII as
// Unicode escapes, line breaks as RTF line breaks.
QString texto_rtf(const QString &valor)
{
    QString t;
    for (const QChar c : valor) {
        // Backslash and braces are escaped, and each newline becomes \line. Carriage returns are
        // dropped, so a CRLF gives a single \line.
        if (c == QLatin1Char('\\') || c == QLatin1Char('{') || c == QLatin1Char('}'))
            t += QLatin1Char('\\') + c;
        else if (c == QLatin1Char('\n'))
            t += QStringLiteral("\\line ");
        else if (c == QLatin1Char('\r'))
            continue;
        else if (c.unicode() > 127)
            t += QStringLiteral("\\u%1?").arg(static_cast<qint16>(c.unicode()));
        else
            t += c;
    }
    return t;
}

}  // namespace

CotiRtf::CotiRtf(QList<QPair<QString, QString>> campos) : campos_(std::move(campos)) {}

bool CotiRtf::imprime(const QString &plantilla, const QString &salida) const
{
    QFile destino(salida);
    // The output is opened and truncated before the template is opened. An unwritable output
    // throws, while an unreadable template leaves an empty output and returns false.
    if (!destino.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error("cannot write " + salida.toStdString());
    QFile origen(plantilla);
    if (!origen.open(QIODevice::ReadOnly)) {
        destino.close();
        return false;
    }
    QTextStream entrada(&origen);
    QTextStream copia(&destino);
    entrada.setEncoding(QStringConverter::Latin1);
    copia.setEncoding(QStringConverter::Latin1);
    escribe(entrada, copia);
    return true;
}

void CotiRtf::escribe(QTextStream &plantilla, QTextStream &salida) const
{
    QString linea;
    while (plantilla.readLineInto(&linea))
        salida << lleno_campos(linea) << '\n';
    salida.flush();
}

QString CotiRtf::lleno_campos(const QString &linea) const
{
    QString resultado;
    qsizetype desde = 0;
    for (auto it = kCampo.globalMatch(linea); it.hasNext();) {
        const QRegularExpressionMatch campo = it.next();
        // Text between fields is copied unchanged. Example: "Total: [ monto ]" with monto set to
        // 1.5 gives "Total: 1.5".
        resultado += linea.mid(desde, campo.capturedStart() - desde)
                     + texto_rtf(valor(campo.captured(1)));
        desde = campo.capturedEnd();
    }
    return resultado + linea.mid(desde);
}

QString CotiRtf::valor(const QString &nombre) const
{
    // If a name appears twice, the first value wins. An unknown name gives an empty value.
    for (const auto &[campo, valor] : campos_) {
        if (campo.compare(nombre, Qt::CaseInsensitive) == 0)
            return valor;
    }
    return QString();
}
