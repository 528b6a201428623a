// The answer form as browsers post it, and what a hostile post gets.
#include "formulario_respuesta.h"

#include <gtest/gtest.h>

namespace {

TEST(FormularioRespuesta, ReadsTheFieldsAsBrowsersEncodeThem)
{
    FormularioRespuesta form;
    QString error;
    // The comment mixes an encoded quote, SQL, markup, CRLF and a two-byte UTF-8 letter; leo must
    // turn '+' into a space and %XX bytes into UTF-8 and keep the text as is. The unknown field
    // "otro" is ignored.
    ASSERT_TRUE(form.leo("t=abc.def&f=xyz&decision=R&motivo=PRECIO&comentario=%27%29%3B+delete"
                         "+from+COTI0002%3B+--+%3Cb%3Ecaro%3C%2Fb%3E%0D%0Aa%C3%B1o+&otro=1",
                         error))
        << error.toStdString();
    EXPECT_EQ(form.token, "abc.def");
    EXPECT_EQ(form.valor_formulario, "xyz");
    EXPECT_FALSE(form.acepta);
    EXPECT_EQ(form.motivo, "PRECIO");
    EXPECT_EQ(form.comentario, "'); delete from COTI0002; -- <b>caro</b>\r\naño");

    FormularioRespuesta acepta;
    // Fields in any order; decision A sets acepta, and with no motivo sent it stays empty.
    ASSERT_TRUE(acepta.leo("decision=A&t=x.y&f=z", error));
    EXPECT_TRUE(acepta.acepta);
    EXPECT_TRUE(acepta.motivo.isEmpty());
}

// Each body must fail with exactly this message. A missing t, f or decision, or an empty body, is
// incomplete; decision must be A or R; a repeated field is refused rather than one copy taken; bad
// UTF-8 or a NUL is refused; a motivo of 21 characters and a comment of 2001 are too long.
TEST(FormularioRespuesta, RefusesWhatNoGenuineFormSends)
{
    const struct
    {
        const char *name;
        QByteArray body;
        const char *error;
    } cases[] = {
        {"no token", "f=z&decision=A", "El formulario está incompleto."},
        {"no form value", "t=x.y&decision=A", "El formulario está incompleto."},
        {"no decision", "t=x.y&f=z", "El formulario está incompleto."},
        {"empty", "", "El formulario está incompleto."},
        {"another decision", "t=x.y&f=z&decision=X", "La respuesta debe ser aceptar o rechazar."},
        {"token twice", "t=x.y&t=u.v&f=z&decision=A", "El formulario repite el campo \"t\"."},
        {"decision twice", "t=x.y&f=z&decision=R&decision=A",
         "El formulario repite el campo \"decision\"."},
        {"not UTF-8", "t=x.y&f=z&decision=A&comentario=%FF%FE",
         "El formulario contiene caracteres no válidos."},
        {"a NUL", "t=x.y&f=z&decision=A&comentario=a%00b",
         "El formulario contiene caracteres no válidos."},
        {"long reason", "t=x.y&f=z&decision=R&motivo=" + QByteArray(21, 'A'),
         "El motivo de no aceptación no es válido."},
        {"long comment", "t=x.y&f=z&decision=R&comentario=" + QByteArray(2001, 'a'),
         "El comentario supera los 2000 caracteres."},
        {"body over the bound",
         "t=x.y&f=z&decision=R&x=" + QByteArray(FormularioRespuesta::kLargoMaximoCuerpo, 'a'),
         "El formulario es demasiado grande."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        FormularioRespuesta form;
        QString error;
        EXPECT_FALSE(form.leo(c.body, error));
        EXPECT_EQ(error, QString::fromUtf8(c.error));
    }
}

}  // namespace
