/*
 * Drives the particular quotation editor TCoti_Particular against a seeded database: abro() opens
 * a stored quotation through abro_editor with the shared CotiCliente and user kUsuario, code 0
 * giving an empty one, and nueva() fills a new one up to a valid operation. Tests act through
 * widgets and helpers such as elijo, ejecuto_comando and the guion script that answers dialogs,
 * then read results from the global quotation objects and from saved rows through guardado. They
 * cover what a stored quotation shows, the order of refusals, how choosing or losing a parent
 * affects the items, parents the list no longer offers, payment terms, a single company and adding
 * and removing items.
 */
#include "catalogos_globales.h"
#include "cotizaciones_globales.h"
#include "quotation_editor_fixture.h"
#include "taduanas.h"
#include "tcoti_cliente.h"
#include "tcoti_particular.h"
#include "tempresas.h"
#include "trubro_fact.h"
#include "ttipo_oper.h"
#include "ttipo_transporte.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>

#include <memory>

namespace {

// Checked in the funcionario column after saving.
constexpr int kUsuario = 5;
constexpr int kMaritimaMontevideo = 1;     // accepted general quotation, DUA, office 1
constexpr int kImportadoraDelEste = 9;     // particular, parent 1, company 1, 30 days
constexpr int kFrigorificoSanJose = 10;    // particular, parent 2, company 2, no tax on fees
// Client of kImportadoraDelEste; nueva() picks it for new quotations.
const QString kCliente = QStringLiteral("IMPORTADORA DEL ESTE S.A.");
// Name of general quotation 1, kMaritimaMontevideo, offered as a parent.
const QString kPadre = QStringLiteral("IMPORTACIÓN MARÍTIMA MONTEVIDEO 2026");

class CotiParticularTest : public QuotationEditorTest
{
protected:
    std::unique_ptr<TCoti_Particular> abro(int codigo)
    {
        // CotiCliente is the object the editor fills, so tests read the editor's working data from
        // it.
        return abro_editor<TCoti_Particular>(*CotiCliente, codigo, kUsuario);
    }

    // A new quotation of the client for the first DUA operation.
    std::unique_ptr<TCoti_Particular> nueva(const QString &nombre)
    {
        // Code 0 opens a blank quotation.
        auto ventana = abro(0);
        elijo(ventana->cliente, kCliente);
        ventana->nombre->setText(nombre);
        elijo(ventana->tipo_oper, QStringLiteral("DUA"));
        elijo(ventana->operativa, TipoOper->doy_nombre_operacion(Ttipo_oper::kDua, 1));
        return ventana;
    }

    // Client-facing names of the quotation's items, in list order.
    QStringList nombres_rubros(const Tcotizacion &coti) const
    {
        QStringList nombres;
        for (int i = 0; i < coti.rubros.count(); ++i)
            nombres << coti.rubros.getItem(i).rubro.nombre_cliente;
        return nombres;
    }
};

TEST_P(CotiParticularTest, ShowsTheQuotationOfTheClient)
{
    const auto ventana = abro(kImportadoraDelEste);
    EXPECT_EQ(ventana->windowTitle(), QStringLiteral("Cotizacion Particular"));
    EXPECT_EQ(ventana->cliente->currentText(), kCliente);
    EXPECT_EQ(ventana->nombre->text(), QStringLiteral("IMPORTADORA DEL ESTE - MARÍTIMA 2026"));
    EXPECT_EQ(ventana->tipo_oper->currentText(), QStringLiteral("DUA"));
    EXPECT_EQ(ventana->receptoria->currentText(), QStringLiteral("MONTEVIDEO"));
    EXPECT_EQ(ventana->padre->currentText(), kPadre);
    EXPECT_EQ(ventana->empresa->currentText(), Empresas->doy_nombre(1));
    EXPECT_FALSE(ventana->empresa->isHidden());
    EXPECT_EQ(ventana->plazo_pago->text(), QStringLiteral("30"));
    EXPECT_TRUE(ventana->liq_impuesto->isChecked());
    EXPECT_EQ(ventana->fecha->text(), QStringLiteral("12/01/2026"));
    EXPECT_EQ(ventana->vigencia_desde->text(), QStringLiteral("15/01/2026"));
    EXPECT_EQ(ventana->vigencia_hasta->text(), QStringLiteral("31/12/2026"));
    EXPECT_EQ(ventana->findChild<QLabel *>(QStringLiteral("estado"))->text(),
              QStringLiteral("Estado: <b>ACEPTADA</b> — aceptada el 13/01/2026 11:00"));
    EXPECT_EQ(ventana->lista->topLevelItemCount(), CotiCliente->rubros.count());
    EXPECT_EQ(ventana->SpeedButton1->text(), QStringLiteral("  Generar Reporte"));
    // Three context-menu actions; the message notes that Copiar is not among them.
    EXPECT_EQ(ventana->pop->actions().size(), 3) << "no Copiar";
    // kFrigorificoSanJose stores no tax on fees, so its box is unchecked.
    EXPECT_FALSE(abro(kFrigorificoSanJose)->liq_impuesto->isChecked());

    // A blank quotation offers all operation types and starts with the tax box checked.
    const auto alta = abro(0);
    EXPECT_EQ(alta->tipo_oper->currentText(), QStringLiteral(" - Todas - "));
    EXPECT_TRUE(alta->liq_impuesto->isChecked());
    // The report button opens exactly one file through the recording desktop.
    ventana->SpeedButton1->click();
    EXPECT_EQ(escritorio.paths(RecordingDesktop::Action::Open).size(), 1);
    ventana->show();
    ventana->grab().save(QStringLiteral("/tmp/coti_particular.png"));
}

// Each case breaks one field of an otherwise valid new quotation and gives the message expected
// and the widget named for it. The first clears both client and name yet expects the client's
// message, so the client is checked before the name; the last refuses kPadre, the name of a
// general quotation.
const QList<CasoRechazo<TCoti_Particular>> kRechazos = {
    {"no_client_before_no_name",
     [](TCoti_Particular &v) {
         v.cliente->setCurrentIndex(-1);
         v.nombre->clear();
     },
     "Debe seleccionar el Cliente", "cliente"},
    {"blank_name", [](TCoti_Particular &v) { v.nombre->setText(QStringLiteral("  ")); },
     "Debe indicar un nombre para la cotización", "nombre"},
    {"no_operation_type", [](TCoti_Particular &v) { v.tipo_oper->setCurrentIndex(-1); },
     "Debe seleccionar Tipo de Operativa", "tipo_oper"},
    {"no_operation", [](TCoti_Particular &v) { v.operativa->setCurrentIndex(-1); },
     "Debe seleccionar Operativa", "operativa"},
    {"validity_from_not_a_day", [](TCoti_Particular &v) { v.vigencia_desde->setText("00/00/0000"); },
     "Vigencia desde incorrecta", "vigencia_desde"},
    {"validity_ends_before_it_starts",
     [](TCoti_Particular &v) { v.vigencia_hasta->setText("01/01/2020"); },
     "La vigencia hasta no puede ser anterior a la vigencia desde", "vigencia_hasta"},
    {"no_company", [](TCoti_Particular &v) { v.empresa->setCurrentIndex(-1); },
     "Debe definir empresa", "empresa"},
    {"name_of_a_general_quotation", [](TCoti_Particular &v) { v.nombre->setText(kPadre); },
     "Cotizacion ya existe", "nombre"},
};

TEST_P(CotiParticularTest, RefusesIncompleteQuotationsInOrderAndSavesNothing)
{
    // The factory gives a quotation btnOk would accept: client, name, DUA operation and company 1.
    compruebo_rechazos<TCoti_Particular>(kRechazos, &TCoti_Particular::btnOk, [this] {
        auto ventana = nueva(QStringLiteral("NUEVA"));
        elijo(ventana->empresa, Empresas->doy_nombre(1));
        return ventana;
    });
}

TEST_P(CotiParticularTest, ChoosingAParentReplacesTheItemsWithoutAsking)
{
    const auto ventana = abro(kFrigorificoSanJose);
    const QStringList guardados = nombres_rubros(*CotiCliente);
    // Office and transport are set before the parent; elijo fails unless the parent combo then
    // offers kPadre.
    elijo(ventana->receptoria, QStringLiteral("MONTEVIDEO"));
    elijo(ventana->transporte, TipoTransporte->doy_nombre(1));
    elijo(ventana->padre, kPadre);
    // Quotation 1 is loaded on its own into Cotizacion2 to compare its items with those the editor
    // copied into CotiCliente.
    ASSERT_TRUE(Cotizacion2->cargo(kMaritimaMontevideo));
    EXPECT_EQ(nombres_rubros(*CotiCliente), nombres_rubros(*Cotizacion2));
    EXPECT_EQ(Cotizacion->codigo, kMaritimaMontevideo) << "the parent is the general quotation";
    EXPECT_EQ(CotiCliente->padre, kMaritimaMontevideo);
    EXPECT_EQ(filas(ventana->lista).size(), Cotizacion2->rubros.count());
    // The items were replaced without any question or message.
    EXPECT_TRUE(mensajes.messages().isEmpty());

    // After BitBtn2 the stored row keeps its old items and parent 2, so choosing the parent
    // changed only the editor's copy.
    ventana->BitBtn2->click();
    Tcoti_cliente guardada(&db);
    ASSERT_TRUE(guardada.cargo(kFrigorificoSanJose));
    EXPECT_EQ(nombres_rubros(guardada), guardados);
    EXPECT_EQ(guardada.padre, 2);
}

TEST_P(CotiParticularTest, ChangingTheOfficeClearsTheParentButKeepsTheItems)
{
    const auto ventana = abro(kImportadoraDelEste);
    elijo(ventana->padre, kPadre);
    const QList<QStringList> copiados = filas(ventana->lista);
    // Changing the office to COLONIA clears the parent while the tree rows stay as copied.
    elijo(ventana->receptoria, QStringLiteral("COLONIA"));
    EXPECT_EQ(ventana->padre->currentIndex(), -1);
    EXPECT_EQ(filas(ventana->lista), copiados);
    ventana->vigencia_hasta->setText(QStringLiteral("30/06/2027"));
    ventana->btnOk->click();
    EXPECT_TRUE(errores().isEmpty()) << errores().join('\n').toStdString();
    EXPECT_EQ(guardado(kImportadoraDelEste, "padre"), QStringLiteral("0"));
    EXPECT_EQ(guardado(kImportadoraDelEste, "vigencia_desde"), QStringLiteral("20260115"))
        << "a particular quotation keeps its validity";
    EXPECT_EQ(guardado(kImportadoraDelEste, "vigencia_hasta"), QStringLiteral("20270630"));
    EXPECT_EQ(guardado(kImportadoraDelEste, "funcionario"), QString::number(kUsuario));
}

// A parent the list no longer offers stays the parent: deleted, it shows as such; no longer
// accepted, by its name.
TEST_P(CotiParticularTest, AStoredParentTheListDoesNotOfferIsKeptOnSaving)
{
    // Both cases act on quotation 1, the stored parent of kImportadoraDelEste, and run in turn, so
    // the deletion follows the change of state.
    const struct
    {
        const char *cambio;
        QString mostrado;
    } casos[] = {
        {"update COTI0001 set estado = 0 where codigo = 1", kPadre},
        {"delete from COTI0001 where codigo = 1", QStringLiteral("(padre eliminado)")},
    };
    for (const auto &caso : casos) {
        run({QString::fromLatin1(caso.cambio)});
        const auto ventana = abro(kImportadoraDelEste);
        EXPECT_EQ(ventana->padre->currentText(), caso.mostrado) << caso.cambio;
        ventana->btnOk->click();
        EXPECT_TRUE(errores().isEmpty()) << errores().join('\n').toStdString();
        // The parent stays 1 after saving in both cases.
        EXPECT_EQ(guardado(kImportadoraDelEste, "padre"), QStringLiteral("1")) << caso.cambio;
    }
}

// Text typed into plazo_pago and the number expected in the saved row.
struct CasoPlazo
{
    QString escrito;
    int guardado;
};

TEST_P(CotiParticularTest, SavesANewQuotationWithItsPaymentTerm)
{
    // Leading digits are kept: "30 días" saves 30, " 45" saves 45 despite the space, and
    // "treinta", with no digits, saves 0.
    const CasoPlazo casos[] = {{"30 días", 30}, {"treinta", 0}, {" 45", 45}};
    for (const CasoPlazo &caso : casos) {
        SCOPED_TRACE(caso.escrito.toStdString());
        // Each case gets its own name so doy_codigo finds the row just saved.
        const QString nombre = QStringLiteral("DSMRA ") + caso.escrito.toUpper();
        auto ventana = nueva(nombre);
        elijo(ventana->tipo_oper, QStringLiteral("DSMRA"));
        elijo(ventana->operativa, ventana->operativa->itemText(0));
        elijo(ventana->empresa, Empresas->doy_nombre(2));
        ventana->plazo_pago->setText(caso.escrito);
        ventana->liq_impuesto->setChecked(false);
        // Schedules the answer to the item dialog AgregarRubro1 opens, filling it with TRASLADO.
        guion.then([this](QDialog *d) { escribo_rubro(d, QStringLiteral("TRASLADO")); });
        ejecuto_comando(ventana.get(), "AgregarRubro1");
        ventana->btnOk->click();
        EXPECT_TRUE(errores().isEmpty()) << errores().join('\n').toStdString();
        const int codigo = CotiCliente->doy_codigo(nombre);
        ASSERT_GT(codigo, 0);
        EXPECT_EQ(guardado(codigo, "plazo_pago"), QString::number(caso.guardado));
        // DSMRA is stored as operation type 2.
        EXPECT_EQ(guardado(codigo, "tipo_oper"), QStringLiteral("2"));
        EXPECT_EQ(guardado(codigo, "cliente"), kCliente);
        EXPECT_EQ(guardado(codigo, "empresa"), QStringLiteral("2"));
        // The cleared liq_impuesto box is saved as 0 in liq_comision.
        EXPECT_EQ(guardado(codigo, "liq_comision"), QStringLiteral("0"));
        EXPECT_EQ(guardado(codigo, "estado"), QStringLiteral("0"));
        // A new quotation's validity runs from today to 30 days later.
        const QDate hoy = QDate::currentDate();
        EXPECT_EQ(guardado(codigo, "vigencia_desde"), hoy.toString(QStringLiteral("yyyyMMdd")));
        EXPECT_EQ(guardado(codigo, "vigencia_hasta"),
                  hoy.addDays(30).toString(QStringLiteral("yyyyMMdd")));
        // Reopening destroys the previous window and checks that the type and first item were read
        // back.
        ventana = abro(codigo);
        EXPECT_EQ(ventana->tipo_oper->currentText(), QStringLiteral("DSMRA"));
        EXPECT_EQ(filas(ventana->lista).value(0).value(0), QStringLiteral("TRASLADO"));
    }
}

TEST_P(CotiParticularTest, WithOneCompanyItIsHiddenAndChosen)
{
    // With one company left the combo is hidden; nueva() does not choose one, yet company 1 is
    // saved.
    run({QStringLiteral("delete from EMPRESAS where codigo<>1")});
    const auto ventana = nueva(QStringLiteral("UNA EMPRESA"));
    EXPECT_TRUE(ventana->empresa->isHidden());
    ventana->btnOk->click();
    EXPECT_TRUE(errores().isEmpty()) << errores().join('\n').toStdString();
    EXPECT_EQ(guardado(CotiCliente->codigo, "empresa"), QStringLiteral("1"));
}

TEST_P(CotiParticularTest, ItemsAreAddedAtOnceAndRemovedAfterAsking)
{
    const auto ventana = abro(0);
    // Adding an item asks nothing beyond its own dialog, scripted here.
    guion.then([this](QDialog *d) { escribo_rubro(d, QStringLiteral("TASAS")); });
    ejecuto_comando(ventana.get(), "AgregarRubro1");
    EXPECT_EQ(nombres_rubros(*CotiCliente), QStringList{QStringLiteral("TASAS")});
    elijo_fila(ventana->lista, 0);
    // The yes answer is queued before the delete command shows its question.
    mensajes.prepareAnswer(true);
    ejecuto_comando(ventana.get(), "EliminarRubro1");
    EXPECT_EQ(mensajes.texts(RecordingMessageSink::Kind::Question),
              QStringList{QStringLiteral("¿Seguro quiere eliminar el rubro?")});
    EXPECT_EQ(CotiCliente->rubros.count(), 0);
    EXPECT_EQ(ventana->lista->topLevelItemCount(), 0);
}

} // namespace

// Runs the suite on each engine of QM_INSTANTIATE_FOR_ENGINES.
QM_INSTANTIATE_FOR_ENGINES(CotiParticularTest);
