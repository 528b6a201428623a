/*
 * Tests the quotation editors' preview pane. Each test shows an editor, turns the pane on with its
 * button and reads the pane's rendered text. `tras` is the only way the text is read: it makes one
 * change, waits for the pane's `refrescada` signal, then asks the web page for its plain text, so
 * each check sees the document as it stood after that change. Editors are held in `Mostrado` so
 * they are hidden before they are deleted. `SetUp` saves the pane preference as false for both
 * users, so the pane starts closed unless a test opens it.
 */
#include "cotizaciones_globales.h"
#include "preferencia_usuario.h"
#include "quotation_editor_fixture.h"
#include "tcoti_cliente.h"
#include "tcoti_general.h"
#include "tcoti_particular.h"
#include "vista_previa.h"

#include <QComboBox>
#include <QEventLoop>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <functional>
#include <memory>
#include <stdexcept>

namespace {

// Two user codes, so the pane preference one user saves can be checked against the other user's.
constexpr int kCotizador = 4;
constexpr int kOtroCotizador = 6;
constexpr int kMaritimaMontevideo = 1;  // accepted, two billing items
constexpr int kImportadoraDelEste = 9;  // particular, parent 1
// Upper bound for both waits in `tras`, the refresh signal and the page's text; a wait that runs
// out ends that wait and the test goes on.
constexpr int kEsperaMs = 30000;

// Runs what changes the document and waits for the pane to show it again; the pane's text.
QString tras(VistaPrevia &vista, const std::function<void()> &cambio)
{
    QSignalSpy refrescada(&vista, &VistaPrevia::refrescada);
    cambio();
    // A failed wait is reported, but the text is still read, so the checks after it show what the
    // pane held at that moment.
    EXPECT_TRUE(refrescada.wait(kEsperaMs)) << "the preview was not refreshed";
    QString texto;
    QEventLoop espera;
    // `toPlainText` answers through a callback run later from the event loop, so a local loop runs
    // until the callback stores the text and quits it.
    vista.vista->page()->toPlainText([&](const QString &leido) {
        texto = leido;
        espera.quit();
    });
    // If the page never answers, the timer ends the loop and `tras` returns an empty string, which
    // fails the `contains` checks instead of hanging.
    QTimer::singleShot(kEsperaMs, &espera, &QEventLoop::quit);
    espera.exec();
    return texto;
}

// A shown editor is closed before it goes, as the program closes it: leaving a field while
// the window is destroyed would reach a quotation the window no longer has.
template <typename Editor>
struct Cierro
{
    void operator()(Editor *ventana) const
    {
        ventana->hide();
        delete ventana;
    }
};
// An owned editor that goes through `Cierro` when it leaves scope, so each test's shown windows
// close in reverse order of creation.
template <typename Editor>
using Mostrado = std::unique_ptr<Editor, Cierro<Editor>>;

class VistaPreviaTest : public QuotationEditorTest
{
protected:
    void SetUp() override
    {
        QuotationEditorTest::SetUp();
        // Both users start with the pane preference saved as false, whatever was stored before, so
        // a pane found open was opened by the test itself.
        for (const int usuario : {kCotizador, kOtroCotizador})
            PreferenciaUsuario(usuario, QStringLiteral("VistaPrevia")).grabo(false);
    }

    template <typename Editor>
    Mostrado<Editor> muestro(Tcotizacion &coti, int codigo, int usuario)
    {
        // `release` moves the editor out of the default-deleting pointer into `Mostrado`, so
        // destruction goes through `Cierro`; showing it is needed because `isVisible` is false for
        // a pane in a hidden window.
        Mostrado<Editor> ventana(abro_editor<Editor>(coti, codigo, usuario).release());
        ventana->show();
        return ventana;
    }

    template <typename Editor>
    Mostrado<Editor> con_vista_previa(Tcotizacion &coti, int codigo, int usuario, QString &texto)
    {
        Mostrado<Editor> ventana = muestro<Editor>(coti, codigo, usuario);
        // The pane is turned on by clicking its button, and `texto` receives what it shows after
        // that first refresh.
        texto = tras(*ventana->vista_previa, [&] { ventana->btnVistaPrevia->click(); });
        return ventana;
    }
};

TEST_P(VistaPreviaTest, TheGeneralEditorsPreviewFollowsWhatIsTypedAndLeavesTheQuotationAlone)
{
    QString texto;
    const auto ventana = con_vista_previa<TCoti_General>(*Cotizacion, kMaritimaMontevideo,
                                                         kCotizador, texto);
    EXPECT_TRUE(ventana->vista_previa->isVisible());
    EXPECT_TRUE(texto.contains(QStringLiteral("IMPORTACIÓN MARÍTIMA MONTEVIDEO 2026")));
    EXPECT_TRUE(texto.contains(QStringLiteral("HONORARIOS PROFESIONALES")));

    texto = tras(*ventana->vista_previa, [&] { tecleo(ventana->nombre, QStringLiteral(" <b>bis")); });
    EXPECT_TRUE(texto.contains(QStringLiteral("IMPORTACIÓN MARÍTIMA MONTEVIDEO 2026 <B>BIS")))
        << "typed markup shows as text";
    EXPECT_EQ(Cotizacion->nombre, QStringLiteral("IMPORTACIÓN MARÍTIMA MONTEVIDEO 2026"))
        << "the shared quotation takes the name only when the field is left";

    // The removal asks for confirmation; the recording sink is primed to answer yes to it.
    mensajes.prepareAnswer(true);
    elijo_fila(ventana->lista, 0);
    // Row 0 is selected first because the removal command acts on the selected billing item; the
    // item's title gone from the pane shows that the preview follows the list.
    texto = tras(*ventana->vista_previa, [&] { ejecuto_comando(ventana.get(), "EliminarRubro1"); });
    EXPECT_FALSE(texto.contains(QStringLiteral("HONORARIOS PROFESIONALES")));
}

TEST_P(VistaPreviaTest, TheParticularEditorsPreviewShowsTheClientChosen)
{
    QString texto;
    const auto ventana = con_vista_previa<TCoti_Particular>(*CotiCliente, kImportadoraDelEste,
                                                            kCotizador, texto);
    EXPECT_TRUE(texto.contains(CotiCliente->cliente));
    // Picks whichever of the first two entries is not current: index 1 when 0 is current, else 0,
    // so the combo needs at least two clients.
    const int otro = ventana->cliente->currentIndex() == 0 ? 1 : 0;
    const QString cliente = ventana->cliente->itemText(otro);
    texto = tras(*ventana->vista_previa, [&] { elijo(ventana->cliente, cliente); });
    EXPECT_TRUE(texto.contains(cliente));
}

TEST_P(VistaPreviaTest, EachUserFindsThePaneAsTheyLeftItAndADeniedButtonHidesIt)
{
    QString texto;
    // The returned editor is a temporary that is destroyed at the end of this statement, closing
    // right after the pane was opened; what it saved is what the next two editors find.
    con_vista_previa<TCoti_General>(*Cotizacion, kMaritimaMontevideo, kCotizador, texto);

    const auto mismo = muestro<TCoti_General>(*Cotizacion, kMaritimaMontevideo, kCotizador);
    const auto otro = muestro<TCoti_General>(*Cotizacion, kMaritimaMontevideo, kOtroCotizador);
    EXPECT_TRUE(mismo->btnVistaPrevia->isChecked());
    EXPECT_TRUE(mismo->vista_previa->isVisible());
    EXPECT_FALSE(otro->btnVistaPrevia->isChecked());
    EXPECT_FALSE(otro->vista_previa->isVisible());

    // Disabling the button alone must hide the pane, even though the button stays checked.
    mismo->btnVistaPrevia->setEnabled(false);
    EXPECT_FALSE(mismo->vista_previa->isVisible()) << "a user denied the button sees no pane";
    mismo->btnVistaPrevia->setEnabled(true);
    mismo->btnVistaPrevia->click();
    EXPECT_FALSE(mismo->vista_previa->isVisible());
    // Opened but not shown, so only the button's checked state is checked: clicking the button off
    // above saved the preference as closed.
    const auto despues = abro_editor<TCoti_General>(*Cotizacion, kMaritimaMontevideo, kCotizador);
    EXPECT_FALSE(despues->btnVistaPrevia->isChecked());
}

TEST_P(VistaPreviaTest, ADocumentThatCannotBeMadeSaysWhyInThePane)
{
    // The document function throws; the pane must catch the exception and show its message as text
    // rather than let it escape.
    VistaPrevia vista([]() -> QString {
        throw std::runtime_error("la base de datos no responde");
    });
    // Showing the pane is what starts its first refresh here, since there is no editor or button.
    const QString texto = tras(vista, [&] { vista.show(); });
    EXPECT_TRUE(texto.contains(
        QStringLiteral("No se puede mostrar la vista previa: la base de datos no responde")))
        << texto.toStdString();
}

} // namespace

QM_INSTANTIATE_FOR_ENGINES(VistaPreviaTest);
