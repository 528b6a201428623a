/*
 * Builds and checks answer-link tokens of the form base64url(text) "." base64url(HMAC-SHA-256 of
 * text), where text is "v1|codigo|usuario|pedido|emitido". firmo joins the fields and signs them.
 * verifico checks the token's shape, decodes both halves and compares the recomputed signature;
 * only then does it parse the fields with leo_datos and check the age. valor_formulario signs the
 * token itself under a "formulario|" prefix, giving a second value bound to that one token.
 */
#include "token_respuesta.h"

#include <QMessageAuthenticationCode>
#include <QRegularExpression>

#include <stdexcept>

namespace {

constexpr qint64 kSegundosPorDia = 24 * 60 * 60;
// A link issued a little "later" than the server's clock (another workstation's clock ahead)
// is still taken.
constexpr qint64 kToleranciaReloj = 5 * 60;
const QByteArray kVersion = QByteArrayLiteral("v1");

// The URL-safe alphabet without '=' padding needs no escaping in a link and matches the shape
// pattern in verifico.
constexpr auto kBase64 = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

bool iguales(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    // Every byte is XORed and ORed into one accumulator before deciding, so the loop's time does
    // not depend on where the first difference lies.
    unsigned char diferencia = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diferencia |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diferencia == 0;
}

bool entero_estricto(const QByteArray &texto, qint64 minimo, qint64 maximo, qint64 &valor)
{
    // The pattern caps the text at 12 digits before toLongLong, so no overflow reaches the range
    // check; it also rejects '+', spaces and empty fields.
    static const QRegularExpression digitos(QStringLiteral("^-?[0-9]{1,12}$"));
    if (!digitos.match(QString::fromLatin1(texto)).hasMatch())
        return false;
    bool ok = false;
    valor = texto.toLongLong(&ok);
    return ok && valor >= minimo && valor <= maximo;
}

QByteArray decodifico(const QByteArray &texto, bool &ok)
{
    const auto resultado = QByteArray::fromBase64Encoding(
        texto, kBase64 | QByteArray::AbortOnBase64DecodingErrors);
    ok = resultado.decodingStatus == QByteArray::Base64DecodingStatus::Ok;
    return resultado.decoded;
}

}  // namespace

TokenRespuesta::TokenRespuesta(QByteArray secreto, int dias_validez)
    : secreto_(std::move(secreto)), dias_validez_(dias_validez)
{
    if (secreto_.size() < kLargoMinimoSecreto)
        throw std::invalid_argument("El secreto de los enlaces de respuesta es demasiado corto");
}

QByteArray TokenRespuesta::firma(const QByteArray &texto) const
{
    return QMessageAuthenticationCode::hash(texto, secreto_, QCryptographicHash::Sha256);
}

QString TokenRespuesta::firmo(const Datos &datos) const
{
    const QByteArray texto = kVersion + '|' + QByteArray::number(datos.codigo) + '|' +
                             QByteArray::number(datos.usuario) + '|' + datos.pedido.toLatin1() +
                             '|' + QByteArray::number(datos.emitido);
    return QString::fromLatin1(texto.toBase64(kBase64) + '.' + firma(texto).toBase64(kBase64));
}

TokenRespuesta::Falla TokenRespuesta::verifico(const QString &token, qint64 ahora,
                                               Datos &datos) const
{
    static const QRegularExpression forma(QStringLiteral("^[A-Za-z0-9_-]+\\.[A-Za-z0-9_-]+$"));
    // The length check runs before the pattern. The pattern allows exactly one dot, so split
    // yields exactly the two parts read below.
    if (token.size() > kLargoMaximo || !forma.match(token).hasMatch())
        return Falla::Malformado;
    const QList<QByteArray> partes = token.toLatin1().split('.');
    bool texto_ok = false;
    bool firma_ok = false;
    const QByteArray texto = decodifico(partes[0], texto_ok);
    const QByteArray firma_recibida = decodifico(partes[1], firma_ok);
    if (!texto_ok || !firma_ok)
        return Falla::Malformado;
    // The signature is compared before any field is parsed, so unsigned text never reaches
    // leo_datos.
    if (!iguales(firma(texto), firma_recibida))
        return Falla::Firma;
    // The fields go into a local so the caller's datos is written only when every check passes and
    // stays unchanged on any failure.
    Datos leidos;
    if (!leo_datos(texto, leidos))
        return Falla::Malformado;
    // Example with dias_validez_ 7: the limit is 604800 seconds. A token issued 604801 seconds
    // before ahora is Vencido, while one issued up to 300 seconds after ahora is still taken.
    if (leidos.emitido > ahora + kToleranciaReloj ||
        ahora - leidos.emitido > qint64(dias_validez_) * kSegundosPorDia)
        return Falla::Vencido;
    datos = leidos;
    return Falla::Ninguna;
}

bool TokenRespuesta::leo_datos(const QByteArray &texto, Datos &datos)
{
    static const QRegularExpression fecha(QStringLiteral("^[0-9]{12}$"));
    const QList<QByteArray> campos = texto.split('|');
    qint64 codigo = 0;
    qint64 usuario = 0;
    // There must be exactly five fields. codigo runs 1 to INT32_MAX, usuario 0 to INT32_MAX,
    // pedido is exactly 12 digits and emitido runs 0 to 999999999999. These ranges keep the int
    // casts below lossless.
    if (campos.size() != 5 || campos[0] != kVersion ||
        !entero_estricto(campos[1], 1, INT32_MAX, codigo) ||
        !entero_estricto(campos[2], 0, INT32_MAX, usuario) ||
        !fecha.match(QString::fromLatin1(campos[3])).hasMatch() ||
        !entero_estricto(campos[4], 0, INT64_C(999999999999), datos.emitido))
        return false;
    datos.codigo = static_cast<int>(codigo);
    datos.usuario = static_cast<int>(usuario);
    datos.pedido = QString::fromLatin1(campos[3]);
    return true;
}

QString TokenRespuesta::valor_formulario(const QString &token) const
{
    // The "formulario|" prefix keeps this signed text distinct from any token text, which starts
    // with the version field.
    return QString::fromLatin1(firma("formulario|" + token.toLatin1()).toBase64(kBase64));
}

bool TokenRespuesta::formulario_valido(const QString &token, const QString &valor) const
{
    return iguales(valor_formulario(token).toLatin1(), valor.toLatin1());
}
