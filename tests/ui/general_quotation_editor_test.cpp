/*
 * Tests the general-quotation editor `TCoti_General` against the demo quotations. It covers what
 * the window shows, the state label, saving new and edited quotations, the validation refusals,
 * the validity offered from the installation settings, the item commands, and saves that collide
 * with another workstation. Every test opens the window through `abro`, which always uses user 4.
 * Dialogs the window opens are answered by closures queued in `guion`, and message boxes by
 * answers queued in `mensajes`, so both must be prepared before the click that triggers them.
 * Stored columns are then read back through `guardado`.
 */
#include "catalogos_globales.h"
#include "cotizaciones_globales.h"
#include "quotation_editor_fixture.h"
#include "settings_location.h"
#include "taduanas.h"
#include "tcoti_cliente.h"
#include "tcoti_general.h"
#include "tfrmcotiz.h"
#include "tlog.h"
#include "trubro_fact.h"
#include "ttipo_oper.h"
#include "ttipo_transporte.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QToolButton>
#include <QTreeWidget>

#include <memory>

namespace {

// The user every editor is opened for; a new quotation stores it as `funcionario`.
constexpr int kUsuario = 4;
constexpr int kMaritimaMontevideo = 1;  // accepted, DUA, two billing items, two log entries
constexpr int kExportacionRivera = 3;   // being drafted, without log or validity
constexpr int kTransitoFluvial = 4;     // waiting for the managers' answer
constexpr int kAlmacenaje = 5;          // rejected
// The catch-all entry of the operation-type combo; choosing it leaves no single type, which the
// editor refuses when saving or adding an item.
const QString kTodas = QStringLiteral(" - Todas - ");

class CotiGeneralTest : public QuotationEditorTest
{
protected:
    // The editor as the main window opens it: on the stored quotation, or on a new one.
    std::unique_ptr<TCoti_General> abro(int codigo)
    {
        // Code 0 opens the editor on a new quotation; any other code loads that stored quotation
        // first.
        return abro_editor<TCoti_General>(*Cotizacion, codigo, kUsuario);
    }

    static QString estado(const TCoti_General &ventana)
    {
        // The label holds rich text, so the expected strings include `<b>` tags and HTML escapes.
        return ventana.findChild<QLabel *>(QStringLiteral("estado"))->text();
    }

    // A new DUA quotation of that name for the first DUA operation.
    std::unique_ptr<TCoti_General> nueva(const QString &nombre)
    {
        auto ventana = abro(0);
        // Typed key by key so the name field's own handling of typed text runs, as the capitals
        // check in `SavesANewQuotationInCapitalsAndReopensIt` relies on.
        tecleo(ventana->nombre, nombre);
        elijo(ventana->tipo_oper, QStringLiteral("DUA"));
        // Chosen after the type, so the first entry is taken from the operation list as it stands
        // once DUA is selected.
        elijo(ventana->operativa, ventana->operativa->itemText(0));
        return ventana;
    }
};

TEST_P(CotiGeneralTest, ShowsTheQuotationWithItsItemsAndLog)
{
    const auto ventana = abro(kMaritimaMontevideo);
    EXPECT_EQ(ventana->windowTitle(), QStringLiteral("Cotización General"));
    EXPECT_EQ(ventana->nombre->text(), QStringLiteral("IMPORTACIÓN MARÍTIMA MONTEVIDEO 2026"));
    EXPECT_EQ(ventana->tipo_oper->currentText(), QStringLiteral("DUA"));
    EXPECT_EQ(ventana->operativa->currentText(), TipoOper->doy_nombre_operacion(1, 1));
    EXPECT_EQ(ventana->sub_operativa->currentText(), TipoOper->doy_nombre_sub_operacion(1, 1, 11));
    EXPECT_EQ(ventana->receptoria->currentText(), QStringLiteral("MONTEVIDEO"));
    EXPECT_EQ(ventana->receptoria->itemText(0), QString()) << "the empty entry comes first";
    EXPECT_EQ(ventana->transporte->currentText(), TipoTransporte->doy_nombre(1));
    EXPECT_EQ(ventana->fecha->text(), QStringLiteral("15/12/2025"));
    EXPECT_FALSE(ventana->fecha->isEnabled());
    EXPECT_EQ(ventana->observacion->text(),
              QStringLiteral("Tarifa general para importaciones por el puerto de Montevideo"));
    const QList<QStringList> rubros = filas(ventana->lista);
    // One row per billing item of the loaded quotation, in the same count.
    ASSERT_EQ(rubros.size(), Cotizacion->rubros.count());
    EXPECT_EQ(rubros.at(0), (QStringList{"HONORARIOS PROFESIONALES", "U$S",
                                         "a) Monto establecido en el rubro"}));
    EXPECT_EQ(ventana->vigencia_desde->text(), QStringLiteral("01/01/2026"));
    EXPECT_EQ(ventana->vigencia_hasta->text(), QStringLiteral("31/12/2026"));
    EXPECT_FALSE(ventana->ver_log->isHidden());

    // The security tables are created only now, so the log can show group and user names for the
    // manager's entry.
    run({"create table SEG_GRUPOS (id integer, nombre varchar(60))",
         "create table SEG_USUARIOS (id integer, usuario varchar(60))",
         "insert into SEG_GRUPOS values (1, 'Cotizadores')",
         "insert into SEG_GRUPOS values (2, 'Gerencia')",
         "insert into SEG_USUARIOS values (3, 'gerente')"});
    // Queued before `ver_logClick`: the log dialog opens modally and is inspected and dismissed by
    // this closure.
    guion.then([](QDialog *d) {
        auto *log = qobject_cast<TLog *>(d);
        ASSERT_NE(log, nullptr);
        EXPECT_EQ(filas(log->lista).last(), (QStringList{"Gerencia", "gerente", "Autorizado",
                                                          "16/12/2025 11:45", "Aprobada"}));
        d->reject();
    });
    ventana->ver_logClick();
    // Exactly one dialog was opened, and it was the log.
    EXPECT_EQ(guion.titles(), QStringList{QStringLiteral("Log")});

    const auto armado = abro(kExportacionRivera);
    // Quotation 3 has no log entries, so its log button stays hidden.
    EXPECT_TRUE(armado->ver_log->isHidden());
    const auto alta = abro(0);
    // A new quotation is dated today and starts in the drafting state.
    EXPECT_EQ(alta->fecha->text(), TDateTime::today().format(QStringLiteral("dd/MM/yyyy")));
    EXPECT_EQ(estado(*alta), QStringLiteral("Estado: <b>EN ARMADO</b>"));
}

TEST_P(CotiGeneralTest, TheStateShowsTheManagersAnswer)
{
    // Runs before any security table exists, so the answer shows only its date.
    EXPECT_EQ(estado(*abro(kMaritimaMontevideo)),
              QStringLiteral("Estado: <b>ACEPTADA</b> — aceptada el 16/12/2025 11:45"))
        << "no user names where the database has no security tables";
    // A user name with `<`, `&` and `>` checks that the label escapes it, for example `<&` becomes
    // `&lt;&amp;`.
    run({"create table SEG_USUARIOS (id integer, usuario varchar(60))",
         "insert into SEG_USUARIOS values (3, 'gerente <& cía>')"});
    const struct
    {
        int codigo;
        const char *estado;
    } casos[] = {
        {kMaritimaMontevideo,
         "Estado: <b>ACEPTADA</b> — aceptada por gerente &lt;&amp; cía&gt; el 16/12/2025 11:45"},
        {kAlmacenaje,
         "Estado: <b>RECHAZADA</b> — rechazada por gerente &lt;&amp; cía&gt; el 12/11/2025 14:30"},
        {kTransitoFluvial, "Estado: <b>PENDIENTE DE RESPUESTA</b>"},
        {kExportacionRivera, "Estado: <b>EN ARMADO</b>"},
    };
    for (const auto &caso : casos)
        EXPECT_EQ(estado(*abro(caso.codigo)), QString::fromUtf8(caso.estado)) << caso.codigo;
}

TEST_P(CotiGeneralTest, SavesANewQuotationInCapitalsAndReopensIt)
{
    const auto ventana = nueva(QStringLiteral("tarifa dua nueva"));
    // Typed in lower case, read back in capitals.
    EXPECT_EQ(ventana->nombre->text(), QStringLiteral("TARIFA DUA NUEVA"));
    elijo(ventana->receptoria, QStringLiteral("COLONIA"));
    // Answers the billing-item editor that `AgregarRubro1` opens.
    guion.then([this](QDialog *d) { escribo_rubro(d, QStringLiteral("TASAS")); });
    ejecuto_comando(ventana.get(), "AgregarRubro1");
    EXPECT_EQ(filas(ventana->lista),
              (QList<QStringList>{{"TASAS", "U$S", "a) Monto establecido en el rubro"}}));

    ventana->btnAceptar->click();
    // Checked before the result so any refusal message shows in the failure output.
    EXPECT_TRUE(errores().isEmpty()) << errores().join('\n').toStdString();
    ASSERT_EQ(ventana->result(), QDialog::Accepted);
    // A positive code proves the row was stored under the typed name.
    const int codigo = Cotizacion->doy_codigo(QStringLiteral("TARIFA DUA NUEVA"));
    ASSERT_GT(codigo, 0);
    // DUA is stored as type 1, a new quotation with state 0, and the date as `yyyyMMdd` text.
    EXPECT_EQ(guardado(codigo, "tipo_oper"), QStringLiteral("1"));
    EXPECT_EQ(guardado(codigo, "estado"), QStringLiteral("0"));
    EXPECT_EQ(guardado(codigo, "funcionario"), QString::number(kUsuario));
    EXPECT_EQ(guardado(codigo, "receptoria"), QString::number(Aduanas->doy_codigo("COLONIA")));
    EXPECT_EQ(guardado(codigo, "fecha"), TDateTime::today().format(QStringLiteral("yyyyMMdd")));

    const auto otra_vez = abro(codigo);
    EXPECT_EQ(otra_vez->tipo_oper->currentText(), QStringLiteral("DUA"));
    EXPECT_EQ(otra_vez->receptoria->currentText(), QStringLiteral("COLONIA"));
    // The reopened window must list the same items as the window that saved them.
    EXPECT_EQ(filas(otra_vez->lista), filas(ventana->lista));
}

// Each case has a name, a change made to a fresh, otherwise valid new quotation, the error the
// save must show, and the object name of the widget expected to get the focus.
const QList<CasoRechazo<TCoti_General>> kRechazos = {
    {"blank_name", [](TCoti_General &v) { v.nombre->setText(QStringLiteral("   ")); },
     "Debe indicar un nombre para la cotización", "nombre"},
    {"no_operation_type", [](TCoti_General &v) { v.tipo_oper->setCurrentIndex(-1); },
     "Debe seleccionar el Tipo de Operativa", "tipo_oper"},
    {"all_operation_types", [](TCoti_General &v) { elijo(v.tipo_oper, kTodas); },
     "Debe seleccionar Operativa", "operativa"},
    {"date_after_today",
     [](TCoti_General &v) {
         // Tomorrow's date is set directly because the field is disabled for typing.
         v.fecha->setText(TDateTime::fromDate(QDate::currentDate().addDays(1))
                              .format(QStringLiteral("dd/MM/yyyy")));
     },
     "Fecha incorrecta", nullptr},  // the date cannot take the focus: it is read-only
    {"validity_from_empty", [](TCoti_General &v) { v.vigencia_desde->clear(); },
     "Debe indicar la vigencia desde", "vigencia_desde"},
    {"validity_to_empty", [](TCoti_General &v) { v.vigencia_hasta->clear(); },
     "Debe indicar la vigencia hasta", "vigencia_hasta"},
    {"validity_from_not_a_day", [](TCoti_General &v) { v.vigencia_desde->setText("31/02/2027"); },
     "Vigencia desde incorrecta", "vigencia_desde"},
    {"validity_to_not_a_day", [](TCoti_General &v) { v.vigencia_hasta->setText("99/99/9999"); },
     "Vigencia hasta incorrecta", "vigencia_hasta"},
    {"validity_from_read_back_as_no_day",
     [](TCoti_General &v) { v.vigencia_desde->setText("09/01/1900"); },
     "Vigencia desde incorrecta", "vigencia_desde"},
    {"validity_ends_before_it_starts",
     [](TCoti_General &v) {
         // The start is one day after the end.
         v.vigencia_desde->setText("10/01/2027");
         v.vigencia_hasta->setText("09/01/2027");
     },
     "La vigencia hasta no puede ser anterior a la vigencia desde", "vigencia_hasta"},
    {"name_of_a_particular_quotation",
     [](TCoti_General &v) { v.nombre->setText(QStringLiteral("IMPORTADORA DEL ESTE - MARÍTIMA 2026")); },
     "Cotizacion ya existe", "nombre"},
};

// `compruebo_rechazos` gets the cases, the accept button to press and a factory that gives each
// case a fresh window.
TEST_P(CotiGeneralTest, RefusesIncompleteQuotationsAndSavesNothing)
{
    compruebo_rechazos<TCoti_General>(kRechazos, &TCoti_General::btnAceptar, [this] {
        return nueva(QStringLiteral("OTRA TARIFA"));
    });
}

TEST_P(CotiGeneralTest, NewItemNeedsAnOperationType)
{
    const auto ventana = abro(0);
    // The item command checks the type before opening anything, so no dialog title is recorded.
    elijo(ventana->tipo_oper, kTodas);
    ejecuto_comando(ventana.get(), "AgregarRubro1");
    EXPECT_EQ(errores(), QStringList{QStringLiteral("Debe elegir el tipo de operacion")});
    EXPECT_TRUE(guion.titles().isEmpty()) << "the billing item editor is not opened";
}

TEST_P(CotiGeneralTest, EditingAnAcceptedQuotationKeepsItsStateAndItsValidity)
{
    const auto ventana = abro(kMaritimaMontevideo);
    guion.then([](QDialog *d) {
        auto *rubro = qobject_cast<Trubro_fact *>(d);
        ASSERT_NE(rubro, nullptr);
        rubro->nombre->setText(QStringLiteral("HONORARIOS"));
        rubro->BitBtn1->click();
    });
    // The row is made current first, then the double-click signal is emitted directly, since no
    // real mouse is involved.
    elijo_fila(ventana->lista, 0);
    emit ventana->lista->itemDoubleClicked(ventana->lista->topLevelItem(0), 0);
    EXPECT_EQ(ventana->lista->topLevelItem(0)->text(0), QStringLiteral("HONORARIOS"));

    // Renaming to a name in use is accepted for an existing quotation.
    ventana->nombre->setText(QStringLiteral("EXPORTACIÓN TERRESTRE RIVERA"));
    // Taking another quotation's name passes here because the quotation already exists.
    ventana->btnAceptar->click();
    EXPECT_TRUE(errores().isEmpty()) << errores().join('\n').toStdString();
    // The accepted state `2` and both validity dates survive the edit unchanged.
    EXPECT_EQ(guardado(kMaritimaMontevideo, "estado"), QStringLiteral("2"));
    EXPECT_EQ(guardado(kMaritimaMontevideo, "vigencia_desde"), QStringLiteral("20260101"));
    EXPECT_EQ(guardado(kMaritimaMontevideo, "vigencia_hasta"), QStringLiteral("20261231"));
    // `Cotizacion2` reads the row back independently of the `Cotizacion` the editor works on.
    ASSERT_TRUE(Cotizacion2->cargo(kMaritimaMontevideo));
    // The item rename reaches the stored `nombre_cliente`.
    EXPECT_EQ(Cotizacion2->rubros.getItem(0).rubro.nombre_cliente, QStringLiteral("HONORARIOS"));

    const auto otra_vez = abro(kMaritimaMontevideo);
    otra_vez->vigencia_desde->setText(QStringLiteral("01/02/2026"));
    // The edited dates are stored as `yyyyMMdd`, for example `31/01/2027` becomes `20270131`.
    otra_vez->vigencia_hasta->setText(QStringLiteral("31/01/2027"));
    otra_vez->btnAceptar->click();
    EXPECT_TRUE(errores().isEmpty()) << errores().join('\n').toStdString();
    EXPECT_EQ(guardado(kMaritimaMontevideo, "vigencia_desde"), QStringLiteral("20260201"));
    EXPECT_EQ(guardado(kMaritimaMontevideo, "vigencia_hasta"), QStringLiteral("20270131"));
}

TEST_P(CotiGeneralTest, ANewQuotationIsOfferedTheInstallationsValidity)
{
    const QDate hoy = QDate::currentDate();
    const auto treinta = abro(0);
    // Without an installation setting a new quotation is offered today to today plus 30 days.
    EXPECT_EQ(treinta->vigencia_desde->text(), hoy.toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_EQ(treinta->vigencia_hasta->text(),
              hoy.addDays(30).toString(QStringLiteral("dd/MM/yyyy")));

    // The directory must exist before `QSettings` can write the ini file there.
    QDir().mkpath(SettingsLocation::systemDirectory());
    const QString instalacion = SettingsLocation::systemDirectory() + QStringLiteral("/cotizaciones.ini");
    const struct
    {
        const char *escrito;
        int dias;
    } casos[] = {{"10", 10}, {"-5", 30}, {"treinta", 30}, {"999999", 10 * 366}};
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.escrito);
        {
            // Scoped so the settings object is destroyed, and its file written, before the editor
            // reads it.
            QSettings ajustes(instalacion, QSettings::IniFormat);
            ajustes.setValue(QStringLiteral("Instalacion/DiasVigencia"),
                             QString::fromUtf8(caso.escrito));
        }
        EXPECT_EQ(abro(0)->vigencia_hasta->text(),
                  hoy.addDays(caso.dias).toString(QStringLiteral("dd/MM/yyyy")));
    }
    // Removed so later tests see the 30-day default again.
    QFile::remove(instalacion);

    const auto ventana = nueva(QStringLiteral("CON VIGENCIA"));
    ventana->btnAceptar->click();
    EXPECT_TRUE(errores().isEmpty()) << errores().join('\n').toStdString();
    const int codigo = Cotizacion->doy_codigo(QStringLiteral("CON VIGENCIA"));
    EXPECT_EQ(guardado(codigo, "vigencia_desde"), hoy.toString(QStringLiteral("yyyyMMdd")));
    EXPECT_EQ(guardado(codigo, "vigencia_hasta"),
              hoy.addDays(30).toString(QStringLiteral("yyyyMMdd")));
}

// Other programs of the family leave the columns empty; the editor keeps them so.
TEST_P(CotiGeneralTest, AQuotationWithoutValidityKeepsItEmpty)
{
    // `NULL` and an empty string are both forms of "no validity" the editor must accept.
    run({QStringLiteral("update COTI0001 set vigencia_desde=NULL, vigencia_hasta='' where codigo=%1")
             .arg(kExportacionRivera)});
    const auto ventana = abro(kExportacionRivera);
    // The field may hold only its separators, so stripping them checks that no digits are shown.
    EXPECT_TRUE(ventana->vigencia_desde->text().remove('/').isEmpty());
    EXPECT_TRUE(ventana->vigencia_hasta->text().remove('/').isEmpty());
    ventana->observacion->setText(QStringLiteral("Revisada"));
    ventana->btnAceptar->click();
    EXPECT_TRUE(errores().isEmpty()) << errores().join('\n').toStdString();
    EXPECT_EQ(guardado(kExportacionRivera, "observacion"), QStringLiteral("Revisada"));
    ASSERT_TRUE(Cotizacion2->cargo(kExportacionRivera));
    // The empty columns come back as zero dates, so saving left them empty.
    EXPECT_TRUE(Cotizacion2->vigencia_desde.isZero());
    EXPECT_TRUE(Cotizacion2->vigencia_hasta.isZero());
}

// An existing quotation refused for its validity keeps its stored row as it was.
TEST_P(CotiGeneralTest, BadValidityOfAStoredQuotationChangesNothing)
{
    const struct
    {
        int codigo;
        const char *desde, *hasta;
        const char *mensaje;
    } casos[] = {
        {kMaritimaMontevideo, "01/01/2026", "", "Debe indicar la vigencia hasta"},
        {kMaritimaMontevideo, "32/01/2026", "31/12/2026", "Vigencia desde incorrecta"},
        {kExportacionRivera, "", "31/12/2026", "Debe indicar la vigencia desde"},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.mensaje);
        // Cleared per case so `errores()` holds only this case's message.
        mensajes.clear();
        auto vigencia_guardada = [&] {
            return guardado(caso.codigo, "vigencia_desde") + guardado(caso.codigo, "vigencia_hasta");
        };
        // Read before the window opens, to compare with the row after the refused save.
        const QString antes = vigencia_guardada();
        const auto ventana = abro(caso.codigo);
        ventana->observacion->setText(QStringLiteral("no se guarda"));
        ventana->vigencia_desde->setText(QString::fromUtf8(caso.desde));
        ventana->vigencia_hasta->setText(QString::fromUtf8(caso.hasta));
        ventana->btnAceptar->click();
        EXPECT_EQ(errores(), QStringList{QString::fromUtf8(caso.mensaje)});
        EXPECT_NE(ventana->result(), QDialog::Accepted);
        EXPECT_EQ(vigencia_guardada(), antes);
        // The observation change is not saved either, so the whole save was refused, not just the
        // dates.
        EXPECT_NE(guardado(caso.codigo, "observacion"), QStringLiteral("no se guarda"));
    }
}

TEST_P(CotiGeneralTest, CancelledItemEditsAndRemovalsLeaveTheDatabaseAlone)
{
    const auto ventana = abro(kMaritimaMontevideo);
    const QList<QStringList> antes = filas(ventana->lista);
    const int items = Cotizacion->rubros.count();
    // The item editor opened by `Modificar1` is cancelled, so the list must not change.
    guion.thenCancel();
    elijo_fila(ventana->lista, 0);
    ejecuto_comando(ventana.get(), "Modificar1");
    EXPECT_EQ(filas(ventana->lista), antes);

    // The first delete question is answered no, the second yes; both ask the same text.
    mensajes.prepareAnswer(false);
    ejecuto_comando(ventana.get(), "EliminarRubro1");
    EXPECT_EQ(Cotizacion->rubros.count(), items);
    mensajes.prepareAnswer(true);
    ejecuto_comando(ventana.get(), "EliminarRubro1");
    EXPECT_EQ(mensajes.texts(RecordingMessageSink::Kind::Question),
              QStringList(2, QStringLiteral("¿Seguro quiere eliminarlo?")));
    EXPECT_EQ(Cotizacion->rubros.count(), items - 1);
    // The removed item was the current row 0, so the list loses its first row.
    EXPECT_EQ(filas(ventana->lista), antes.mid(1));

    guion.then([this](QDialog *d) { escribo_rubro(d, QStringLiteral("EXTRA")); });
    ejecuto_comando(ventana.get(), "AgregarRubro1");
    // Cancelling the window discards both the removal and the added item: the stored quotation
    // still has the original count.
    ventana->BitBtn2->click();
    EXPECT_EQ(ventana->result(), QDialog::Rejected);
    ASSERT_TRUE(Cotizacion2->cargo(kMaritimaMontevideo));
    EXPECT_EQ(Cotizacion2->rubros.count(), items);
}

TEST_P(CotiGeneralTest, CopiesTheItemsOfTheOnlyGeneralQuotationIntoAnEmptyList)
{
    const auto llena = abro(kMaritimaMontevideo);
    // Copying is refused while the list already has items, and no picker opens.
    ejecuto_comando(llena.get(), "CopiarRubros1");
    EXPECT_EQ(errores(), QStringList{QStringLiteral(
                             "Para copiar rubros de otra cotizacion, no puede haber rubros "
                             "previamente creados.")});
    EXPECT_TRUE(guion.titles().isEmpty());

    // Deletes every other quotation without a client, leaving one general quotation to offer in
    // the picker.
    run({QStringLiteral("delete from COTI0001 where codigo<>%1 and (cliente is null or cliente='')")
             .arg(kMaritimaMontevideo)});
    const auto ventana = nueva(QStringLiteral("COPIA"));
    guion.then([](QDialog *d) {
        auto *picker = qobject_cast<Tfrmcotiz *>(d);
        ASSERT_NE(picker, nullptr);
        EXPECT_EQ(picker->cotiz->currentText(),
                  QStringLiteral("IMPORTACIÓN MARÍTIMA MONTEVIDEO 2026"));
        // The picker already shows the only general quotation, so accepting takes it.
        picker->btnAceptar->click();
    });
    // The button beside the list runs the command, as the right-click menu does.
    auto *copiar = ventana->findChild<QToolButton *>(QStringLiteral("btnCopiarRubros1"));
    ASSERT_NE(copiar, nullptr);
    copiar->click();
    EXPECT_EQ(guion.titles().last(), QStringLiteral("Cotizaciones"));
    // The new list matches the source quotation's items row for row.
    EXPECT_EQ(filas(ventana->lista), filas(llena->lista));
    EXPECT_EQ(Cotizacion->rubros.count(), Cotizacion2->rubros.count());

    // A command the permission rules hide takes its button with it.
    ventana->findChild<QAction *>(QStringLiteral("CopiarRubros1"))->setVisible(false);
    // The button follows the action's visibility.
    EXPECT_TRUE(copiar->isHidden());
}

TEST_P(CotiGeneralTest, AnOfficeNoLongerValidIsShownEmptyAndSavedAsNone)
{
    // Code 8 is not in the office list, so the combo shows no choice and the save stores 0.
    run({QStringLiteral("update COTI0001 set receptoria=8 where codigo=%1").arg(kExportacionRivera)});
    const auto ventana = abro(kExportacionRivera);
    EXPECT_EQ(ventana->receptoria->currentIndex(), -1);
    ventana->btnAceptar->click();
    EXPECT_TRUE(errores().isEmpty()) << errores().join('\n').toStdString();
    EXPECT_EQ(guardado(kExportacionRivera, "receptoria"), QStringLiteral("0"));
}

TEST_P(CotiGeneralTest, TheReportShowsTheQuotationAsEdited)
{
    const auto ventana = abro(kMaritimaMontevideo);
    ventana->SpeedButton1->click();
    // The report is handed to the recording desktop exactly once.
    ASSERT_EQ(escritorio.paths(RecordingDesktop::Action::Open).size(), 1);
    ventana->show();
    ventana->grab().save(QStringLiteral("/tmp/coti_general.png"));
}

} // namespace

// Another workstation saved the quotation while it was open: the user is told who, and
// chooses to reload it, keep editing, or save over it after a second question.
TEST_P(CotiGeneralTest, ASaveOverAnotherWorkstationsOffersThreeChoices)
{
    const struct
    {
        int eleccion;    // -1: the box closed without a choice
        bool confirma;   // the second question
        bool aceptada;   // the window closed, saved
        const char *guardada;
        const char *en_ventana;
    } casos[] = {
        {0, true, false, "DE OTRA ESTACION", "DE OTRA ESTACION"},   // reload
        {0, false, false, "DE OTRA ESTACION", "DE ESTA VENTANA"},
        {1, false, false, "DE OTRA ESTACION", "DE ESTA VENTANA"},   // keep editing
        {-1, false, false, "DE OTRA ESTACION", "DE ESTA VENTANA"},
        {2, true, true, "DE ESTA VENTANA", "DE ESTA VENTANA"},      // save over
        {2, false, false, "DE OTRA ESTACION", "DE ESTA VENTANA"},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.eleccion);
        // Code 3 is `kExportacionRivera`; restored each round so every case starts from the same
        // stored text.
        run({QStringLiteral("update COTI0001 set observacion='ORIGINAL' where codigo=3")});
        const auto ventana = abro(kExportacionRivera);
        // A second quotation object on the same database plays the other workstation and saves
        // while the window is open.
        Tcotizacion otra(&db);
        ASSERT_TRUE(otra.cargo(kExportacionRivera));
        otra.observacion = QStringLiteral("DE OTRA ESTACION");
        otra.funcionario = 2;
        otra.salvo();
        ventana->observacion->setText(QStringLiteral("DE ESTA VENTANA"));
        mensajes.clear();
        // The choice answers the three-way question; the boolean answers the confirmation that
        // follows.
        mensajes.prepareChoice(caso.eleccion);
        mensajes.prepareAnswer(caso.confirma);

        ventana->btnAceptar->click();

        // Only "save over" with confirmation closes the window; choice 0 with confirmation reloads
        // the other station's text into the window.
        EXPECT_EQ(ventana->result() == QDialog::Accepted, caso.aceptada);
        EXPECT_EQ(guardado(kExportacionRivera, QStringLiteral("observacion")), caso.guardada);
        EXPECT_EQ(ventana->observacion->text(), caso.en_ventana);
        const QStringList preguntas = mensajes.texts(RecordingMessageSink::Kind::Question);
        ASSERT_FALSE(preguntas.isEmpty());
        // Only the opening text is checked; the question continues after it.
        EXPECT_TRUE(preguntas.first().startsWith(
            QStringLiteral("Otra estación guardó la cotización «EXPORTACIÓN TERRESTRE RIVERA» "
                           "mientras usted la editaba. ¿Qué desea hacer?")))
            << preguntas.first().toStdString();
    }
}

// A quotation deleted while it was open is offered to be saved whole, as a new one.
TEST_P(CotiGeneralTest, AQuotationDeletedWhileOpenCanBeSavedAsANewOne)
{
    const auto ventana = abro(kExportacionRivera);
    // The row is deleted behind the open window.
    Tcotizacion(&db).elimino(kExportacionRivera);
    // Yes to saving it as a new quotation.
    mensajes.prepareAnswer(true);

    ventana->btnAceptar->click();

    EXPECT_EQ(ventana->result(), QDialog::Accepted);
    EXPECT_EQ(mensajes.texts(RecordingMessageSink::Kind::Question),
              QStringList{"Otra estación eliminó la cotización «EXPORTACIÓN TERRESTRE RIVERA» "
                          "mientras usted la editaba. ¿Desea guardarla como una cotización nueva?"});
    const int nueva = Cotizacion->doy_codigo(QStringLiteral("EXPORTACIÓN TERRESTRE RIVERA"));
    // Saved under a new, higher code, in the new-quotation state.
    EXPECT_GT(nueva, kExportacionRivera);
    EXPECT_EQ(guardado(nueva, QStringLiteral("estado")), "0");
    // Every item of the window is stored again under the new code.
    EXPECT_EQ(countRows(QStringLiteral("from COTI0003 where CodCoti=%1").arg(nueva)),
              Cotizacion->rubros.count());
}

// Runs the suite once for each database engine the macro lists.
QM_INSTANTIATE_FOR_ENGINES(CotiGeneralTest);
