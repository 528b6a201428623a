/*
 * Parses a posted answer form into its public fields. leo splits the body on '&', decodes each
 * name and value, refuses repeated names, and hands each pair to asigno, which checks the known
 * fields and ignores the rest. Only after every pair passes does leo check that the token, the
 * anti-forgery value and a decision were all present.
 */
#include "formulario_respuesta.h"

#include <QSet>
#include <QStringDecoder>

namespace {

// A form value: '+' stands for a blank, then %XX escapes; the bytes must be UTF-8.
bool decodifico(QByteArray texto, QString &valor)
{
    // '+' is turned into a blank before percent decoding, so an encoded "%2B" still ends up as a
    // literal plus.
    texto.replace('+', ' ');
    QStringDecoder utf8(QStringDecoder::Utf8);
    valor = utf8(QByteArray::fromPercentEncoding(texto));
    // The decoder's error flag is what rejects byte sequences that are not valid UTF-8.
    return !utf8.hasError();
}

// Line breaks and tabs are part of a comment; other control characters are not text.
bool solo_texto(const QString &valor)
{
    for (const QChar c : valor) {
        if (c.category() == QChar::Other_Control && c != u'\n' && c != u'\r' && c != u'\t')
            return false;
    }
    return true;
}

}  // namespace

bool FormularioRespuesta::leo(const QByteArray &cuerpo, QString &error)
{
    // The size bound is checked before anything is split or decoded.
    if (cuerpo.size() > kLargoMaximoCuerpo) {
        error = QStringLiteral("El formulario es demasiado grande.");
        return false;
    }
    QSet<QString> vistos;
    bool con_decision = false;
    for (const QByteArray &par : cuerpo.split('&')) {
        // Empty pieces, as in "a=1&&b=2" or a trailing '&', are skipped.
        if (par.isEmpty())
            continue;
        // A pair without '=' gives the whole pair as the name and an empty value.
        const qsizetype igual = par.indexOf('=');
        QString nombre;
        QString valor;
        if (!decodifico(par.left(igual < 0 ? par.size() : igual), nombre) ||
            !decodifico(igual < 0 ? QByteArray() : par.mid(igual + 1), valor) ||
            !solo_texto(valor)) {
            error = QStringLiteral("El formulario contiene caracteres no válidos.");
            return false;
        }
        // Names are compared after decoding, so "t" and "%74" count as the same field.
        if (vistos.contains(nombre)) {
            error = QStringLiteral("El formulario repite el campo \"%1\".").arg(nombre.left(20));
            return false;
        }
        vistos.insert(nombre);
        // Tracked apart from acepta, whose default of false cannot tell a rejection from a missing
        // decision.
        con_decision |= nombre == QLatin1String("decision");
        if (!asigno(nombre, valor, error))
            return false;
    }
    // Motivo and comentario may be absent; for example, "t=abc&f=x&decision=A" alone is complete,
    // with acepta true.
    if (token.isEmpty() || valor_formulario.isEmpty() || !con_decision) {
        error = QStringLiteral("El formulario está incompleto.");
        return false;
    }
    return true;
}

bool FormularioRespuesta::asigno(const QString &nombre, const QString &valor, QString &error)
{
    if (nombre == QLatin1String("t")) {
        token = valor;
    } else if (nombre == QLatin1String("f")) {
        valor_formulario = valor;
    } else if (nombre == QLatin1String("decision")) {
        if (valor != QLatin1String("A") && valor != QLatin1String("R")) {
            error = QStringLiteral("La respuesta debe ser aceptar o rechazar.");
            return false;
        }
        acepta = valor == QLatin1String("A");
    } else if (nombre == QLatin1String("motivo")) {
        // Any code of at most 20 characters passes here, the empty one included.
        if (valor.size() > kLargoMaximoMotivo) {
            error = QStringLiteral("El motivo de no aceptación no es válido.");
            return false;
        }
        motivo = valor;
    } else if (nombre == QLatin1String("comentario")) {
        // The length is checked before trimming, so blanks count against the 2000 characters.
        if (valor.size() > kLargoMaximoComentario) {
            error = QStringLiteral("El comentario supera los %1 caracteres.")
                        .arg(kLargoMaximoComentario);
            return false;
        }
        comentario = valor.trimmed();
    }
    return true;
}
