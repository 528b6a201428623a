// The answer window of a manager, offscreen on the demo quotations: the answer is recorded
// from it, and one that cannot be taken is refused with its reason.
#include "cotizaciones_globales.h"
#include "demo_codigos.h"
#include "demo_security.h"
#include "editor_fixture.h"
#include "globales.h"
#include "tcotizacion.h"
#include "tpagebuffer.h"
#include "tresponder.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBrowser>

namespace {

// Each test opens the answer window on the quotation that SetUp loads. It then checks the dialog
// result, the recorded messages, and the COTI0001 state and COTI0002 log of quotation 4.
class AnswerWindowTest : public EditorTest
{
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        // A skipped or fatally failed base setup leaves nothing to prepare, so the rest is not
        // run.
        if (IsSkipped() || HasFatalFailure())
            return;
        DemoSecurity::prepare(alias, QStringLiteral("cotizaciones"));
        // Templates come from the source tree named by QM_SOURCE_DIR; ventana generates the
        // quotation's page from them.
        dir_html = QString::fromLocal8Bit(qgetenv("QM_SOURCE_DIR")) + QStringLiteral("/templates");
        // Every test depends on this quotation being loaded, so a failure stops the test here.
        ASSERT_TRUE(Cotizacion->cargo(kPendiente));
    }

    // The window gets the loaded quotation, the HTML content generated from the templates and the
    // id of the user who answers.
    std::unique_ptr<TResponder> ventana(int usuario)
    {
        return std::make_unique<TResponder>(*Cotizacion, Cotizacion->genero_coti(dir_html)->Content(),
                                            usuario);
    }

    QString logGerencia()
    {
        // Quotation 4's group 2 log row as "usuario|tipo|observacion"; the tests read "-1||" as
        // the row before any answer.
        return firstValue(QStringLiteral("select usuario || '|' || tipo || '|' || observacion "
                                         "from COTI0002 where CodCoti=4 and grupo=2"));
    }
};

TEST_P(AnswerWindowTest, AManagerRejectsWithAReasonAndAComment)
{
    auto respuesta = ventana(kAsosa);
    EXPECT_TRUE(respuesta->documento->toPlainText().contains("TRÁNSITO FLUVIAL NUEVA PALMIRA"));
    EXPECT_FALSE(respuesta->cbMotivo->isEnabled());
    respuesta->rbRechazar->setChecked(true);
    EXPECT_TRUE(respuesta->cbMotivo->isEnabled());
    respuesta->cbMotivo->setCurrentIndex(respuesta->cbMotivo->findText("PLAZO DE PAGO NO ACEPTADO"));
    // Markup, a quote, an SQL comment and surrounding spaces; the expected log shows them stored
    // literally, trimmed, after the reason and " - ".
    respuesta->memComentario->setPlainText(QStringLiteral("  <i>Pedir</i> 30 días'; --  "));

    respuesta->btnAceptar->click();

    // No mail server is configured: the author's notice fails and the answer stays recorded.
    EXPECT_EQ(respuesta->result(), QDialog::Accepted);
    const QStringList informes = mensajes.texts(RecordingMessageSink::Kind::Information);
    ASSERT_EQ(informes.size(), 1);
    EXPECT_TRUE(informes[0].startsWith("La cotización quedó RECHAZADA.\nNo se pudo avisar la "
                                       "respuesta de la cotización 4 a su autor: "))
        << informes[0].toStdString();
    // State 3 is what the rejection leaves on quotation 4.
    EXPECT_EQ(firstValue(QStringLiteral("select estado from COTI0001 where codigo=4")), "3");
    EXPECT_EQ(logGerencia(), "4|R|PLAZO DE PAGO NO ACEPTADO - <i>Pedir</i> 30 días'; --");
}

TEST_P(AnswerWindowTest, AnAnswerThatCannotBeTakenIsRefusedWithItsReason)
{
    // A user the window refuses because they are not in "Gerencia", as the expected error states.
    auto respuesta = ventana(kMrodriguez);

    respuesta->btnAceptar->click();

    EXPECT_EQ(respuesta->result(), QDialog::Rejected);
    EXPECT_EQ(errores(), QStringList{"El usuario no es miembro de \"Gerencia\": no puede "
                                     "responder pedidos de aprobación."});
    EXPECT_EQ(firstValue(QStringLiteral("select estado from COTI0001 where codigo=4")), "1");
    // State 1 and the unanswered log row are unchanged, so the refusal recorded nothing.
    EXPECT_EQ(logGerencia(), "-1||");
}

// The quotation changed after the manager opened it: the answer would approve a version nobody
// showed them.
TEST_P(AnswerWindowTest, AQuotationChangedSinceItWasOpenedIsNotAnswered)
{
    auto respuesta = ventana(kAsosa);
    // A second copy on the same database saves a change, which leaves the copy shown in the window
    // out of date.
    Tcotizacion otra(&db);
    ASSERT_TRUE(otra.cargo(kPendiente));
    otra.rubros.getItem(0).rubro.maximo = 99999;
    otra.salvo();

    respuesta->btnAceptar->click();

    EXPECT_EQ(respuesta->result(), QDialog::Rejected);
    EXPECT_EQ(errores(), QStringList{"La cotización 4 cambió desde que la abrió: vuelva a abrirla "
                                     "para ver la versión guardada antes de responder."});
    EXPECT_EQ(firstValue(QStringLiteral("select estado from COTI0001 where codigo=4")), "1");
    EXPECT_EQ(logGerencia(), "-1||");
}

// Runs only on the SQLite engine.
QM_INSTANTIATE_FOR_SQLITE(AnswerWindowTest);

}  // namespace
