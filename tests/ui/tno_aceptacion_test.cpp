// The non-acceptance code window, offscreen on the demo codes.
#include "cotizaciones_globales.h"
#include "editor_fixture.h"
#include "tno_aceptacion.h"
#include "tno_aceptacion_dialogo.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

namespace {

class NoAceptacionTest : public EditorTest
{
protected:
    // The name stored for the code; empty when there is no such code.
    QString nombre_guardado(const QString &codigo)
    {
        // A separate record on the test database, so the result is what was stored and not what
        // the window holds.
        Tno_aceptacion leido(&db);
        return leido.cargo(codigo) ? leido.nombre : QString();
    }
};

TEST_P(NoAceptacionTest, TypingAnExistingCodeShowsItsName)
{
    TNo_Aceptacion ventana;
    EXPECT_EQ(ventana.Codigo->text(), QString()) << "opens empty";
    ventana.Nombre->setText(QStringLiteral("LO ESCRITO"));
    // The typed code shows in upper case; "PLAZ" is no code, so the name field keeps what was
    // written.
    tecleo(ventana.Codigo, QStringLiteral("plaz"));
    EXPECT_EQ(ventana.Codigo->text(), QStringLiteral("PLAZ"));
    EXPECT_EQ(ventana.Nombre->text(), QStringLiteral("LO ESCRITO")) << "no such code yet";
    // One more letter makes "PLAZO", an existing code, and its stored name replaces what was
    // written.
    tecleo(ventana.Codigo, QStringLiteral("o"));
    EXPECT_EQ(ventana.Nombre->text(), QStringLiteral("PLAZO DE PAGO NO ACEPTADO"));
}

TEST_P(NoAceptacionTest, RefusesABlankCodeOrName)
{
    // Blank means empty or only spaces; each case must give only its message and leave focus on
    // the field named.
    const struct
    {
        const char *codigo;
        const char *nombre;
        const char *mensaje;
        const char *foco;
    } casos[] = {{"", "UN NOMBRE", "Debe indicar el codigo", "Codigo"},
                 {"   ", "UN NOMBRE", "Debe indicar el codigo", "Codigo"},
                 {"NUEVO", "  ", "Debe indicar el nombre", "Nombre"}};
    for (const auto &caso : casos) {
        TNo_Aceptacion ventana;
        // Shown so that `focusWidget` reports the field the window focuses.
        ventana.show();
        ventana.Codigo->setText(QString::fromUtf8(caso.codigo));
        ventana.Nombre->setText(QString::fromUtf8(caso.nombre));
        mensajes.clear();
        ventana.BitBtn1->click();
        EXPECT_EQ(errores(), QStringList{QString::fromUtf8(caso.mensaje)});
        EXPECT_TRUE(ventana.isVisible()) << caso.mensaje;
        EXPECT_EQ(ventana.focusWidget()->objectName(), QString::fromUtf8(caso.foco));
    }
    // None of the refused cases saved the new code.
    EXPECT_EQ(nombre_guardado(QStringLiteral("NUEVO")), QString());
}

TEST_P(NoAceptacionTest, AceptarAddsOrRenamesTheCode)
{
    const struct
    {
        const char *codigo;
        const char *nombre;
    } casos[] = {{"DEMORA", "RESPUESTA FUERA DE PLAZO"}, {"PRECIO", "PRECIO MUY ALTO"}};
    for (const auto &caso : casos) {
        TNo_Aceptacion ventana;
        // The code is typed, since typing an existing code loads its name; the name is set
        // afterwards so it replaces what was loaded.
        tecleo(ventana.Codigo, QString::fromUtf8(caso.codigo));
        ventana.Nombre->setText(QString::fromUtf8(caso.nombre));
        ventana.BitBtn1->click();
        EXPECT_EQ(ventana.result(), QDialog::Accepted);
        EXPECT_EQ(nombre_guardado(QString::fromUtf8(caso.codigo)), QString::fromUtf8(caso.nombre));
    }
    EXPECT_TRUE(errores().isEmpty());
}

TEST_P(NoAceptacionTest, CargoFormShowsTheSharedCode)
{
    // The shared record is loaded first; `cargo_form` must copy its code and name into the fields.
    ASSERT_TRUE(NoAceptacion->cargo(QStringLiteral("ALCANCE")));
    TNo_Aceptacion ventana;
    ventana.cargo_form();
    EXPECT_EQ(ventana.Codigo->text(), QStringLiteral("ALCANCE"));
    EXPECT_EQ(ventana.Nombre->text(), QStringLiteral("EL SERVICIO NO CUBRE LO SOLICITADO"));
}

QM_INSTANTIATE_FOR_ENGINES(NoAceptacionTest);

} // namespace
