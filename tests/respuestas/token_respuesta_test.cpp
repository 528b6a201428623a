// Signed answer links: what the installation signed reads back; anything changed, forged,
// expired or malformed is refused.
#include "token_respuesta.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

const QByteArray kSecreto = QByteArrayLiteral("un secreto de la instalacion de 32+ bytes");
// Fixed issue time, so each case's "now" is placed around it.
constexpr qint64 kEmitido = 1765700000;
constexpr qint64 kDia = 24 * 60 * 60;
const TokenRespuesta::Datos kDatos{4, 3, QStringLiteral("202612131015"), kEmitido};

using Falla = TokenRespuesta::Falla;

TEST(TokenRespuesta, ReadsBackWhatItSignedWhileValid)
{
    // Verified at issue time, at exactly 30 days (the bound is inclusive) and 60 s before issue;
    // the refusal cases show one more second, or an hour before issue, is Vencido.
    const TokenRespuesta tokens(kSecreto, 30);
    const QString token = tokens.firmo(kDatos);
    for (const qint64 ahora : {kEmitido, kEmitido + 30 * kDia, kEmitido - 60}) {
        TokenRespuesta::Datos leidos;
        EXPECT_EQ(tokens.verifico(token, ahora, leidos), Falla::Ninguna) << ahora;
        EXPECT_EQ(leidos, kDatos);
    }
    EXPECT_LE(token.size(), TokenRespuesta::kLargoMaximo);
}

TEST(TokenRespuesta, RefusesWhatItDidNotSignAsIs)
{
    const TokenRespuesta tokens(kSecreto, 30);
    const QString token = tokens.firmo(kDatos);
    const QString otraInstalacion =
        TokenRespuesta(QByteArrayLiteral("el secreto de otra instalacion, 32+ bytes"), 30)
            .firmo(kDatos);
    TokenRespuesta::Datos otroUsuario = kDatos;
    otroUsuario.usuario = 4;
    const QString ajeno = tokens.firmo(otroUsuario);
    // The data part of a token for user 4 joined to the signature part of the real token, so the
    // signature must cover the whole first part.
    const QString conDatosAjenos = ajeno.section('.', 0, 0) + '.' + token.section('.', 1, 1);
    QString letraCambiada = token;
    // Switches between A and B, so the letter always changes.
    letraCambiada[3] = letraCambiada[3] == u'A' ? u'B' : u'A';

    struct Case
    {
        const char *name;
        QString token;
        qint64 ahora;
        Falla expected;
    };
    const Case cases[] = {
        {"another installation's secret", otraInstalacion, kEmitido, Falla::Firma},
        {"another manager's data under this signature", conDatosAjenos, kEmitido, Falla::Firma},
        {"a letter changed", letraCambiada, kEmitido, Falla::Firma},
        {"expired", token, kEmitido + 30 * kDia + 1, Falla::Vencido},
        {"issued in the future", token, kEmitido - 3600, Falla::Vencido},
        {"empty", QString(), kEmitido, Falla::Malformado},
        {"no signature", token.section('.', 0, 0), kEmitido, Falla::Malformado},
        {"three parts", token + ".AAAA", kEmitido, Falla::Malformado},
        {"not base64", QStringLiteral("a*b.c$d"), kEmitido, Falla::Malformado},
        {"SQL", QStringLiteral("4' or '1'='1.x"), kEmitido, Falla::Malformado},
        {"too long", QString(300, u'A') + QStringLiteral(".AAAA"), kEmitido, Falla::Malformado},
        {"non-ASCII", QStringLiteral("cotización.firma"), kEmitido, Falla::Malformado},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TokenRespuesta::Datos leidos;
        EXPECT_EQ(tokens.verifico(c.token, c.ahora, leidos), c.expected);
        // On any failure the output must stay default, with nothing partly filled in.
        EXPECT_EQ(leidos, TokenRespuesta::Datos{});
    }
}

// Data the installation itself would never sign, but a signature does not make them good.
TEST(TokenRespuesta, SignedNonsenseIsMalformed)
{
    // Each has a valid signature but impossible data: code 0, user -1, a request with '|' or a
    // shorter one; verifico still refuses them as malformed.
    const TokenRespuesta tokens(kSecreto, 30);
    const TokenRespuesta::Datos cases[] = {
        {0, 3, QStringLiteral("202612131015"), kEmitido},
        {4, -1, QStringLiteral("202612131015"), kEmitido},
        {4, 3, QStringLiteral("2026|1213"), kEmitido},
        {4, 3, QStringLiteral("20261213"), kEmitido},
    };
    for (const TokenRespuesta::Datos &datos : cases) {
        TokenRespuesta::Datos leidos;
        EXPECT_EQ(tokens.verifico(tokens.firmo(datos), kEmitido, leidos), Falla::Malformado)
            << datos.codigo << ' ' << datos.usuario << ' ' << datos.pedido.toStdString();
    }
}

TEST(TokenRespuesta, TheFormValueBelongsToItsTokenAndInstallation)
{
    const TokenRespuesta tokens(kSecreto, 30);
    const QString token = tokens.firmo(kDatos);
    // The form value is tied to its token and secret: another token, an empty value, one character
    // less or another secret all fail.
    const QString valor = tokens.valor_formulario(token);
    EXPECT_TRUE(tokens.formulario_valido(token, valor));
    TokenRespuesta::Datos otro = kDatos;
    otro.codigo = 6;
    EXPECT_FALSE(tokens.formulario_valido(tokens.firmo(otro), valor));
    EXPECT_FALSE(tokens.formulario_valido(token, QString()));
    EXPECT_FALSE(tokens.formulario_valido(token, valor.left(valor.size() - 1)));
    EXPECT_FALSE(TokenRespuesta(QByteArrayLiteral("el secreto de otra instalacion, 32+ bytes"), 30)
                     .formulario_valido(token, valor));
}

TEST(TokenRespuesta, AShortSecretIsRefused)
{
    // The constructor throws for a secret that is too short or empty.
    EXPECT_THROW(TokenRespuesta(QByteArrayLiteral("corto"), 30), std::invalid_argument);
    EXPECT_THROW(TokenRespuesta(QByteArray(), 30), std::invalid_argument);
}

}  // namespace
