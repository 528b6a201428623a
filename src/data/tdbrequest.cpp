/*
 * Builds and posts the remote data service's requests. CreateRequest writes an XML document of
 * Alias, Username, Password, Action and Query elements, joined with CR LF, in the 8-bit code page.
 * The statement lines are joined, character-referenced, passed through the code page and
 * URL-encoded. Send builds and posts through Pag. SendForXml then rejects a transport or HTTP
 * failure before parsing the body.
 */
#include "tdbrequest.h"

#include "remote_answer.h"
#include "windows1252.h"

namespace {

const QString kLineBreak = QStringLiteral("\r\n");

// DbExecSql and any value not listed are sent as EXECSQL.
QString actionName(TDBAction operacion)
{
    switch (operacion) {
    case DbConnect:
        return QStringLiteral("CONNECT");
    case DbActive:
        return QStringLiteral("ACTIVE");
    case DbExecSql:
        break;
    }
    return QStringLiteral("EXECSQL");
}

// Only "$" and code points 0xA0 to 0xFF, except 0xAD, are turned into references.
bool needsReference(QChar c)
{
    const char16_t code = c.unicode();
    return c == QLatin1Char('$') || (code >= 0xA0 && code <= 0xFF && code != 0xAD);
}

// Only ASCII letters, digits and the listed punctuation pass unencoded. A blank becomes '+' in
// urlEncoded, and every other byte becomes %XX.
bool keptAsIs(char byte)
{
    const auto c = static_cast<unsigned char>(byte);
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
           QByteArrayView("!$'()*-._@").contains(byte);
}

QString urlEncoded(const QString &text)
{
    static const char kHexDigits[] = "0123456789ABCDEF";
    QString encoded;
    // Encoding works on UTF-8 bytes, so a character above ASCII becomes two or more %XX groups.
    for (const char byte : text.toUtf8()) {
        const auto code = static_cast<unsigned char>(byte);
        if (keptAsIs(byte))
            encoded += QLatin1Char(byte);
        else if (byte == ' ')
            encoded += QLatin1Char('+');
        else
            encoded += QLatin1Char('%') + QString(QLatin1Char(kHexDigits[code >> 4])) +
                       QLatin1Char(kHexDigits[code & 0x0F]);
    }
    return encoded;
}

// Alias, user and password as element text: markup characters in them cannot end the element.
QString elementText(const QString &value)
{
    QString text = value;
    // The ampersand is replaced first, otherwise the '&' added for "&lt;" would itself become
    // "&amp;lt;".
    text.replace(QLatin1Char('&'), QStringLiteral("&amp;"));
    text.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
    text.replace(QLatin1Char('>'), QStringLiteral("&gt;"));
    return text;
}

QString element(const QString &name, const QString &text)
{
    return QStringLiteral("<%1>%2</%1>").arg(name, text);
}

}  // namespace

QString TDBRequest::codifico_html(const QString &texto)
{
    QString result;
    result.reserve(texto.size());
    for (const QChar c : texto) {
        if (needsReference(c))
            result += QStringLiteral("&#%1;").arg(c.unicode(), 3, 10, QLatin1Char('0'));
        else
            result += c;
    }
    return result;
}

QString TDBRequest::EncodedStatement(const QString &statement)
{
    // Each byte of the 8-bit text stands for the character the code page gives it; that
    // character's UTF-8 form is what is percent-encoded.
    const QString eightBit = Windows1252::decode(Windows1252::encode(codifico_html(statement)));
    return urlEncoded(eightBit);
}

QString TDBRequest::statementText(TDBAction operacion) const
{
    // A connect sends an empty Query element.
    if (operacion == DbConnect)
        return {};
    QString text;
    // Every line, the last one included, ends with CR LF.
    for (const QString &line : Query)
        text += line + kLineBreak;
    return text;
}

void TDBRequest::CreateRequest(TDBAction Operacion, QByteArray &Ms) const
{
    const QStringList lines{QStringLiteral("<xml>"),
                            element(QStringLiteral("Alias"), elementText(Alias)),
                            element(QStringLiteral("Username"), elementText(UserName)),
                            element(QStringLiteral("Password"), elementText(Password)),
                            element(QStringLiteral("Action"), actionName(Operacion)),
                            element(QStringLiteral("Query"),
                                    EncodedStatement(statementText(Operacion))),
                            QStringLiteral("</xml>")};
    Ms = Windows1252::encode(lines.join(kLineBreak) + kLineBreak);
}

QByteArray TDBRequest::Execute(const QByteArray &Ms)
{
    // Post is guarded, so a failed request gives an empty Ss here and the reason in
    // Pag.lastError().
    Pag.Post(Host, Ms);
    return Pag.Ss;
}

QByteArray TDBRequest::Send(TDBAction Operacion)
{
    QByteArray message;
    CreateRequest(Operacion, message);
    return Execute(message);
}

bool TDBRequest::SendForXml(TDBAction Operacion, QDomDocument &xml, QString &why)
{
    const QByteArray answer = Send(Operacion);
    // The failure is checked before parsing, so an empty or error body is never offered to the XML
    // parser.
    why = failure();
    return why.isEmpty() && RemoteAnswer::Parse(answer, xml, why);
}

QString TDBRequest::failure() const
{
    // The transport error comes first because a failed guarded Post leaves httpRes at the previous
    // request's value.
    if (!Pag.lastError().isEmpty())
        return QStringLiteral("No se pudo consultar el servicio remoto de datos. ") + Pag.lastError();
    if (Pag.httpRes < 200 || Pag.httpRes > 299)
        return QStringLiteral("El servicio remoto de datos respondió con un error (HTTP %1)")
            .arg(Pag.httpRes);
    return {};
}
