// The main window's commands on the demo quotations: each menu item and toolbar button opens
// its window, and the commands that act on a chosen quotation do what they say.
#include "comandos_principal.h"
#include "cotizaciones_globales.h"
#include "demo_codigos.h"
#include "globales.h"
#include "quotes_fixture.h"
#include "recording_message_sink.h"
#include "tcoti_general.h"
#include "tcotizacion.h"
#include "tprincipal.h"
#include "tresponder.h"
#include "tsecurity_user.h"
#include "tsel_coti.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <functional>

namespace {

using Paso = std::function<void(QDialog &)>;

class MainWindowCommandsTest : public QuotesTest
{
protected:
    void SetUp() override
    {
        QuotesTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ventana = std::make_unique<Tprincipal>();
    }

    void TearDown() override
    {
        ventana.reset();
        QuotesTest::TearDown();
    }

    // Runs the command of the control named nombre; each modal window it opens in turn is
    // handed to the next step, and closed when the steps run out. Returns the windows' classes.
    QStringList corro(const QString &nombre, QList<Paso> pasos = {})
    {
        return atiendo(
            [&] {
                if (auto *accion = ventana->findChild<QAction *>(nombre))
                    accion->trigger();
                else
                    ventana->findChild<QToolButton *>(nombre)->click();
            },
            std::move(pasos));
    }

    QStringList atiendo(const std::function<void()> &comando, QList<Paso> pasos)
    {
        QStringList ventanas;
        QPointer<QDialog> atendido;  // null again once that window is gone
        QTimer vigia;  // looks for each new modal window while the command runs
        vigia.setInterval(5);
        QObject::connect(&vigia, &QTimer::timeout, [&] {
            auto *dialogo = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            // A picker fills its list again when it is activated: a choice made before that
            // would be lost.
            if (!dialogo || dialogo == atendido || !dialogo->isActiveWindow())
                return;
            atendido = dialogo;
            ventanas << QString::fromLatin1(dialogo->metaObject()->className());
            nombres << dialogo->objectName();
            if (pasos.isEmpty())
                dialogo->reject();
            else
                pasos.takeFirst()(*dialogo);
        });
        vigia.start();
        comando();
        return ventanas;
    }

    // Chooses the row of quotation codigo in a picker and accepts it.
    static Paso elijo(int codigo)
    {
        return [codigo](QDialog &dialogo) {
            auto *lista = dialogo.findChild<QTreeWidget *>(QStringLiteral("lista"));
            for (int i = 0; i < lista->topLevelItemCount(); ++i) {
                if (lista->topLevelItem(i)->data(0, Qt::UserRole).toInt() == codigo)
                    lista->setCurrentItem(lista->topLevelItem(i));
            }
            dialogo.accept();
        };
    }

    std::unique_ptr<Tprincipal> ventana;
    QStringList nombres;  // the object names of the windows opened, as permission rules see them
    RecordingMessageSink mensajes;
};

TEST_P(MainWindowCommandsTest, EveryMenuItemAndButtonOpensItsWindow)
{
    const QList<std::pair<const char *, const char *>> casos{
        {"Codigos1", "TNo_Aceptacion"},       {"Configuracin1", "TfrmConfi"},
        {"Nueva1", "TCoti_General"},          {"btnGeneral", "TCoti_General"},
        {"Modificar1", "TSelCoti"},           {"Eliminar1", "TSelCoti"},
        {"Enviar1", "TSelCoti"},              {"btnEnviarGeneral", "TSelCoti"},
        {"VerAcepadas1", "TSelCoti"},         {"VerRechazadas1", "TSelCoti"},
        {"Prorrogar1", "TSelCoti"},           {"ImprimirRTF1", "TSelCoti"},
        {"ModificarAceptadas2", "TSelCoti"},  {"Nueva2", "TCoti_Particular"},
        {"btnParticular", "TCoti_Particular"}, {"Modificacion1", "TSelCotiCliente"},
        {"Enviar2", "TSelCotiCliente"},       {"btnEnviarParticular", "TSelCotiCliente"},
        {"Eliminar2", "TSelCotiCliente"},     {"Prorrogar2", "TSelCotiCliente"},
        {"VerAceptadas1", "TSelCotiCliente"}, {"VerRechazadas2", "TSelCotiCliente"},
        {"ReporteWord1", "TSelCotiCliente"},  {"ModificarAceptadas1", "TSelCotiCliente"},
        {"Listar1", "Tlistado"},              {"btnListado", "Tlistado"},
        {"MostrarCotizPorCliente1", "Tlistado_coti_cliente"},
        {"Responder1", "TSelCoti"},           {"Responder2", "TSelCotiCliente"},
    };
    for (const auto &[nombre, clase] : casos) {
        EXPECT_EQ(corro(QString::fromLatin1(nombre)), QStringList{QString::fromLatin1(clase)})
            << nombre;
        // Rules name a window by its class without the leading T.
        EXPECT_EQ(nombres.takeLast(), QString::fromLatin1(clase).mid(1)) << nombre;
    }
}

TEST_P(MainWindowCommandsTest, ViewingAnAcceptedQuotationOpensItsEditorReadOnly)
{
    bool aceptar_habilitado = true;
    const QStringList ventanas = corro(QStringLiteral("VerAcepadas1"),
                                       {elijo(1), [&](QDialog &editor) {
                                            aceptar_habilitado = qobject_cast<TCoti_General *>(&editor)
                                                                     ->btnAceptar->isEnabled();
                                            editor.reject();
                                        }});
    EXPECT_EQ(ventanas, (QStringList{"TSelCoti", "TCoti_General"}));
    EXPECT_FALSE(aceptar_habilitado);
    EXPECT_EQ(Cotizacion->codigo, 1);
}

// "Modificar" opens a quotation the user may not change read-only: an accepted one needs the
// command "Modificar Aceptadas".
TEST_P(MainWindowCommandsTest, AQuotationTheUserMayNotChangeOpensReadOnly)
{
    const struct
    {
        const char *rehusado;  // the command the user may not use
        int codigo;
        bool editable;
    } casos[] = {
        {"ModificarAceptadas2", 1, false},
        {"ModificarAceptadas2", kEnArmado, true},
        {"Eliminar1", 1, true},
    };
    const TSecurityUser nadie;
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.codigo);
        ComandosPrincipal comandos(
            ventana.get(), [&]() -> const TSecurityUser & { return nadie; },
            [&](const QString &control) { return control != QLatin1String(caso.rehusado); });
        bool aceptar = !caso.editable;
        QString titulo;
        atiendo([&] { comandos.Modificar1Click(); },
                {elijo(caso.codigo), [&](QDialog &editor) {
                     aceptar = qobject_cast<TCoti_General *>(&editor)->btnAceptar->isEnabled();
                     titulo = editor.windowTitle();
                     editor.reject();
                 }});
        EXPECT_EQ(aceptar, caso.editable);
        EXPECT_EQ(titulo.endsWith(QStringLiteral(" (solo lectura)")), !caso.editable)
            << titulo.toStdString();
    }
}

// The successor of an extended quotation is offered a new validity period, not the old one.
TEST_P(MainWindowCommandsTest, ExtendingOffersTheSuccessorANewValidityPeriod)
{
    QString desde;
    QString hasta;
    corro(QStringLiteral("Prorrogar1"), {elijo(1), [&](QDialog &editor) {
                                             auto &general = static_cast<TCoti_General &>(editor);
                                             desde = general.vigencia_desde->text();
                                             hasta = general.vigencia_hasta->text();
                                             editor.reject();
                                         }});
    const QDate hoy = QDate::currentDate();
    EXPECT_EQ(desde, hoy.toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_EQ(hasta, hoy.addDays(30).toString(QStringLiteral("dd/MM/yyyy")));
}

// The answer window opens on the chosen pending quotation, showing its document.
TEST_P(MainWindowCommandsTest, AnsweringOpensTheChosenPendingQuotation)
{
    dir_html = QString::fromLocal8Bit(qgetenv("QM_SOURCE_DIR")) + QStringLiteral("/templates");
    QString documento;
    const QStringList ventanas = corro(QStringLiteral("Responder1"),
                                       {elijo(4), [&](QDialog &respuesta) {
                                            documento = qobject_cast<TResponder *>(&respuesta)
                                                            ->documento->toPlainText();
                                            respuesta.reject();
                                        }});
    EXPECT_EQ(ventanas, (QStringList{"TSelCoti", "TResponder"}));
    EXPECT_TRUE(documento.contains(QStringLiteral("TRÁNSITO FLUVIAL NUEVA PALMIRA")));
    EXPECT_EQ(firstValue(QStringLiteral("select estado from COTI0001 where codigo=4")), "1");
}

TEST_P(MainWindowCommandsTest, DeletingAsksAndOnlyOkDeletes)
{
    mensajes.prepareAnswer(false);
    corro(QStringLiteral("Eliminar1"), {elijo(3)});
    EXPECT_EQ(countRows(QStringLiteral("from COTI0001 where codigo = 3")), 1);
    mensajes.prepareAnswer(true);
    corro(QStringLiteral("Eliminar1"), {elijo(3)});
    EXPECT_EQ(countRows(QStringLiteral("from COTI0001 where codigo = 3")), 0);
    EXPECT_EQ(mensajes.texts(RecordingMessageSink::Kind::Question),
              QStringList(2, QStringLiteral("Desea eliminar la cotizacion EXPORTACIÓN TERRESTRE RIVERA")));
}

// A parent's deletion names the particular quotations made from it, which keep it as parent.
TEST_P(MainWindowCommandsTest, DeletingAParentNamesItsParticularQuotations)
{
    mensajes.prepareAnswer(true);
    corro(QStringLiteral("Eliminar1"), {elijo(2)});
    EXPECT_EQ(mensajes.texts(RecordingMessageSink::Kind::Question),
              QStringList{"Desea eliminar la cotizacion IMPORTACIÓN AÉREA CARRASCO 2026\n\n"
                          "Es la cotización padre de 2 cotizaciones particulares, que quedarán con "
                          "su padre eliminado:\n"
                          "- FRIGORÍFICO SAN JOSÉ - CARGA AÉREA (FRIGORÍFICO SAN JOSÉ S.A.)\n"
                          "- ELECTRÓNICA MALVÍN - CARRASCO (ELECTRÓNICA MALVÍN S.A.)"});
    EXPECT_EQ(countRows(QStringLiteral("from COTI0001 where codigo = 2")), 0);
    EXPECT_EQ(countRows(QStringLiteral("from COTI0001 where padre = 2")), 2);
}

INSTANTIATE_TEST_SUITE_P(Engines, MainWindowCommandsTest, ::testing::Values(Engine::SQLite),
                         engineName);

}  // namespace
