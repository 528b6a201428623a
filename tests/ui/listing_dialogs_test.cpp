// The quotation listing and the client report window, offscreen on the demo quotations.
#include "cotizaciones_globales.h"
#include "recording_desktop.h"
#include "seleccion_fixture.h"
#include "tcoti_cliente.h"
#include "tcoti_general.h"
#include "tlistado.h"
#include "tlistado_coti_cliente.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <memory>

namespace {

const QString kTodosLosClientes = QStringLiteral("-- Todos los Clientes --");
const QString kImportadora = QStringLiteral("IMPORTADORA DEL ESTE S.A.");

// Reads the whole file as UTF-8; a file that cannot be opened, including an empty name, gives an
// empty string, so content checks fail instead of crashing.
QString contenido(const QString &archivo)
{
    QFile file(archivo);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The row of the quotation; -1 when the list does not show it.
int fila_de(const QTreeWidget *lista, int codigo)
{
    // Matches the code kept in column 0 under Qt::UserRole, not the visible text, and returns the
    // first matching row.
    for (int i = 0; i < lista->topLevelItemCount(); ++i)
        if (lista->topLevelItem(i)->data(0, Qt::UserRole).toInt() == codigo)
            return i;
    return -1;
}

QString yyyymmdd(int dias_desde_hoy)
{
    // Dates relative to the run day, in the yyyyMMdd form the COTI0001 updates write, so validity
    // tests hold whenever they run; -1 gives yesterday.
    return QDate::currentDate().addDays(dias_desde_hoy).toString(QStringLiteral("yyyyMMdd"));
}

// The listing as the main window opens it, made between 2020 and 2030, of any validity.
class ListadoTest : public SeleccionTest
{
protected:
    // Every test starts with a range wide enough for all demo quotations and Solo Vigentes off, so
    // results don't depend on today's date.
    void SetUp() override
    {
        SeleccionTest::SetUp();
        // When the base fixture skipped or failed, no window is created and ventana stays null.
        if (IsSkipped() || HasFatalFailure())
            return;
        ventana = std::make_unique<Tlistado>();
        ventana->cargo_form();
        ventana->fdesde->setText(QStringLiteral("01/01/2020"));
        ventana->fhasta->setText(QStringLiteral("31/12/2030"));
        ventana->vigentes->setChecked(false);
    }

    void TearDown() override
    {
        // The window is destroyed before the base teardown, so it never outlives what
        // SeleccionTest set up.
        ventana.reset();
        SeleccionTest::TearDown();
    }

    QList<int> busco()
    {
        // Returns the listed codes in row order, so expected lists also check the order.
        ventana->btnBuscar->click();
        return codigos(ventana->lista);
    }

    // The text of the report "Reporte" hands to the desktop.
    QString reporte()
    {
        // RecordingDesktop records open requests while alive; exactly one is expected, and if none
        // arrives value(0) is empty and the text read is empty.
        RecordingDesktop escritorio;
        ventana->btnReporte->click();
        const QStringList abiertos = escritorio.paths(RecordingDesktop::Action::Open);
        EXPECT_EQ(abiertos.size(), 1);
        return contenido(abiertos.value(0));
    }

    std::unique_ptr<Tlistado> ventana;
};

TEST_P(ListadoTest, OpensOnThisMonthsCurrentQuotationsOfEveryClient)
{
    // A fresh window, because the fixture's one already had its dates and Solo Vigentes changed in
    // SetUp.
    Tlistado nuevo;
    nuevo.cargo_form();
    const QDate hoy = QDate::currentDate();
    // The default range runs from the first of the current month to today.
    EXPECT_EQ(nuevo.fdesde->text(), QDate(hoy.year(), hoy.month(), 1).toString("dd/MM/yyyy"));
    EXPECT_EQ(nuevo.fhasta->text(), hoy.toString("dd/MM/yyyy"));
    EXPECT_EQ(nuevo.estado->currentText(), QStringLiteral("TODOS"));
    EXPECT_TRUE(nuevo.vigentes->isChecked());
    EXPECT_EQ(nuevo.cliente->currentIndex(), 0);
    EXPECT_EQ(nuevo.cliente->currentText(), kTodosLosClientes);
    EXPECT_TRUE(entradas(nuevo.cliente).contains(kImportadora));
}

TEST_P(ListadoTest, ListsParticularQuotationsByState)
{
    const struct
    {
        const char *estado;
        QList<int> codigos;
    } casos[] = {{"TODOS", {9, 10, 11, 12, 13, 14}},
                 {"EN ARMADO", {11, 14}},
                 {"PENDIENTE DE RESPUESTA", {10}},
                 {"ACEPTADA", {9, 13}},
                 {"RECHAZADA", {12}}};
    for (const auto &caso : casos) {
        elijo(ventana->estado, QString::fromUtf8(caso.estado));
        EXPECT_EQ(busco(), caso.codigos) << caso.estado;
    }
}

TEST_P(ListadoTest, ShowsEachQuotationsNamesAndValidity)
{
    // Quotation 9 gets an end date far ahead, so its validity column reads "hasta ..." whatever
    // the run date.
    run({QStringLiteral("update COTI0001 set vigencia_hasta='20991231' where codigo=9")});
    elijo(ventana->cliente, kImportadora);
    busco();
    const int fila = fila_de(ventana->lista, 9);
    ASSERT_GE(fila, 0);
    EXPECT_EQ(filas(ventana->lista).at(fila),
              (QStringList{kImportadora, "IMPORTADORA DEL ESTE - MARÍTIMA 2026", "hasta 31/12/2099",
                           "DUA", "IMPORTACIÓN DEFINITIVA", "CONSUMO GENERAL", "MONTEVIDEO",
                           "MARÍTIMO", "15/01/2026", "31/12/2099"}));
    // Quotation 13 is expected as VENCIDA while still showing its start and end dates in columns 8
    // and 9.
    const QStringList vencida = filas(ventana->lista).at(fila_de(ventana->lista, 13));
    EXPECT_EQ(vencida.at(2), QStringLiteral("VENCIDA"));
    EXPECT_EQ(vencida.mid(8), (QStringList{"10/01/2025", "31/12/2025"}));
    const QTreeWidgetItem *item = ventana->lista->topLevelItem(fila);
    // Column 8 must be centred and column 0 must carry an icon.
    EXPECT_EQ(item->textAlignment(8) & Qt::AlignHCenter, Qt::AlignHCenter);
    EXPECT_FALSE(item->icon(0).isNull());

    elijo(ventana->cliente, QStringLiteral("COMERCIAL ARTIGAS LTDA."));
    busco();
    ASSERT_EQ(filas(ventana->lista).size(), 1);
    const QStringList sin_vigencia = filas(ventana->lista).first();
    // The single COMERCIAL ARTIGAS quotation has no validity dates, so status and both date
    // columns show "--".
    EXPECT_EQ(sin_vigencia.at(2), QStringLiteral("--"));
    EXPECT_EQ(sin_vigencia.mid(8), (QStringList{"--", "--"})) << "no validity dates";
}

TEST_P(ListadoTest, SoloVigentesKeepsWhatIsCurrentToday)
{
    // Quotation 9 ended yesterday, 10 starts tomorrow, 12 ends today and 13 starts today; the
    // expected {12, 13} shows that a quotation starting or ending today is kept.
    run({QStringLiteral("update COTI0001 set vigencia_desde='%1', vigencia_hasta='%2' where codigo=9")
             .arg(yyyymmdd(-30), yyyymmdd(-1)),
         QStringLiteral("update COTI0001 set vigencia_desde='%1' where codigo=10").arg(yyyymmdd(1)),
         QStringLiteral("update COTI0001 set vigencia_desde='%1', vigencia_hasta='%2' where codigo=12")
             .arg(yyyymmdd(-30), yyyymmdd(0)),
         QStringLiteral("update COTI0001 set vigencia_desde='%1', vigencia_hasta='18991230' "
                        "where codigo=13")
             .arg(yyyymmdd(0))});
    ventana->vigentes->setChecked(true);
    EXPECT_EQ(busco(), (QList<int>{12, 13}))
        << "ended yesterday, starts tomorrow and no start date are left out";
}

// A quotation saved from its editor has the validity the editor offers, so "Solo Vigentes"
// finds it.
TEST_P(ListadoTest, SoloVigentesFindsAQuotationJustSaved)
{
    // Works on general quotations; antes is taken with Solo Vigentes already on, so the new code
    // should be the only addition.
    ventana->genericas->click();
    ventana->vigentes->setChecked(true);
    const QList<int> antes = busco();

    // Resets the shared Cotizacion record before the editor loads it as a new quotation; after
    // saving, its codigo holds the assigned code.
    Cotizacion->inicializo();
    TCoti_General editor(4);
    editor.alta = true;
    editor.cargo_form();
    editor.nombre->setText(QStringLiteral("TARIFA DEL DÍA"));
    elijo(editor.tipo_oper, QStringLiteral("DUA"));
    elijo(editor.operativa, editor.operativa->itemText(0));
    editor.btnAceptar->click();
    ASSERT_TRUE(errores().isEmpty()) << errores().join('\n').toStdString();

    EXPECT_EQ(busco(), antes + QList<int>{Cotizacion->codigo});
    const int fila = fila_de(ventana->lista, Cotizacion->codigo);
    ASSERT_GE(fila, 0);
    // The editor's default validity ends 30 days from today, shown in column 2 as "hasta
    // dd/MM/yyyy".
    EXPECT_EQ(filas(ventana->lista).at(fila).at(2),
              QStringLiteral("hasta ")
                  + QDate::currentDate().addDays(30).toString(QStringLiteral("dd/MM/yyyy")));
}

TEST_P(ListadoTest, ListsOneClientsQuotations)
{
    elijo(ventana->cliente, kImportadora);
    EXPECT_EQ(busco(), (QList<int>{9, 13}));
    // The report header names the client and repeats the searched range and state.
    const QString texto = reporte();
    EXPECT_TRUE(texto.contains(
        QStringLiteral("Listado de Cotizaciones Particulares para IMPORTADORA DEL ESTE S.A.")));
    EXPECT_TRUE(texto.contains(QStringLiteral("01/01/2020-31/12/2030, Estado:TODOS")));
    EXPECT_TRUE(texto.contains(QStringLiteral("IMPORTADORA DEL ESTE - MARÍTIMA 2025")));
}

TEST_P(ListadoTest, GenericasListsGeneralQuotationsWithoutClient)
{
    elijo(ventana->cliente, kImportadora);
    ventana->genericas->click();
    // Genericas disables the client combo and resets it to all clients, and every listed row has
    // an empty first column.
    EXPECT_FALSE(ventana->cliente->isEnabled());
    EXPECT_EQ(ventana->cliente->currentText(), kTodosLosClientes);
    EXPECT_EQ(busco(), demoCodes(false));
    for (const QStringList &fila : filas(ventana->lista))
        EXPECT_EQ(fila.first(), QString()) << fila.value(1).toStdString();
    const QString texto = reporte();
    EXPECT_TRUE(texto.contains(QStringLiteral("Listado de Cotizaciones")));
    EXPECT_FALSE(texto.contains(QStringLiteral("Particulares")));

    // Unchecking Genericas enables the client combo again.
    ventana->genericas->click();
    EXPECT_TRUE(ventana->cliente->isEnabled());
}

TEST_P(ListadoTest, UnreadableDatesLeaveTheListEmpty)
{
    const struct
    {
        const char *desde;
        const char *hasta;
        const char *mensaje;
    } casos[] = {{"99/99/2026", "31/12/2030", "Fecha desde incorrecta"},
                 {"31/02/2026", "31/12/2030", "Fecha desde incorrecta"},
                 {"", "31/12/2030", "Fecha desde incorrecta"},
                 {"01/01/2020", "12/13/2030", "Fecha hasta incorrecta"},
                 {"01/01/2020", "", "Fecha hasta incorrecta"}};
    for (const auto &caso : casos) {
        // Each case first searches with good dates and expects rows, so the empty result
        // afterwards can only come from the bad date and not from an earlier case.
        ventana->fdesde->setText(QStringLiteral("01/01/2020"));
        ventana->fhasta->setText(QStringLiteral("31/12/2030"));
        ASSERT_FALSE(busco().isEmpty());
        // Cleared after the good search, so errores() holds only this case's message.
        mensajes.clear();
        ventana->fdesde->setText(QString::fromUtf8(caso.desde));
        ventana->fhasta->setText(QString::fromUtf8(caso.hasta));
        EXPECT_TRUE(busco().isEmpty()) << caso.desde << " " << caso.hasta;
        EXPECT_EQ(errores(), QStringList{QString::fromUtf8(caso.mensaje)});
    }
}

TEST_P(ListadoTest, VerLoadsTheQuotationForItsEditor)
{
    const struct
    {
        bool genericas;
        int codigo;
    } casos[] = {{false, 9}, {true, 5}};
    for (const auto &caso : casos) {
        QStringList abiertos;
        // The editor hooks are replaced by recorders, so the test sees which editor Ver1 would
        // open for the chosen row.
        ventana->abro_editor_particular = [&] { abiertos << "particular"; };
        ventana->abro_editor_general = [&] { abiertos << "general"; };
        ventana->genericas->setChecked(caso.genericas);
        busco();
        const int fila = fila_de(ventana->lista, caso.codigo);
        ASSERT_GE(fila, 0);
        elijo_fila(ventana->lista, fila);
        ejecuto_comando(ventana.get(), "Ver1");
        // General quotations are loaded into Cotizacion and particular ones into CotiCliente.
        const int cargado = caso.genericas ? Cotizacion->codigo : CotiCliente->codigo;
        EXPECT_EQ(cargado, caso.codigo);
        EXPECT_EQ(abiertos, QStringList{caso.genericas ? "general" : "particular"});
    }
}

// The client report, from the program's templates.
class ListadoCotiClienteTest : public SeleccionTest
{
protected:
    void SetUp() override
    {
        SeleccionTest::SetUp();
        // Switches to the templates folder under QM_SOURCE_DIR while the report is built; the
        // previous directory is kept so TearDown restores it for later tests.
        previa = QDir::currentPath();
        QDir::setCurrent(QString::fromLocal8Bit(qgetenv("QM_SOURCE_DIR")) + "/templates");
    }

    void TearDown() override
    {
        QDir::setCurrent(previa);
        SeleccionTest::TearDown();
    }

    QString previa;
};

TEST_P(ListadoCotiClienteTest, ReportsTheChosenClientsAcceptedQuotations)
{
    Tlistado_coti_cliente ventana;
    ventana.cargo_form();
    EXPECT_TRUE(entradas(ventana.clientes).contains(kImportadora));
    // Clicking with no client chosen must produce no desktop request at all.
    RecordingDesktop escritorio;
    ventana.BitBtn1->click();
    EXPECT_TRUE(escritorio.requests().isEmpty()) << "no client chosen";

    elijo(ventana.clientes, kImportadora);
    ventana.BitBtn1->click();
    const QStringList abiertos = escritorio.paths(RecordingDesktop::Action::Open);
    ASSERT_EQ(abiertos.size(), 1);
    EXPECT_TRUE(abiertos.first().endsWith(".HTML", Qt::CaseInsensitive));
    const QString texto = contenido(abiertos.first());
    // The 2025 quotation must appear before the 2026 one in the report.
    const auto anterior = texto.indexOf(QStringLiteral("IMPORTADORA DEL ESTE - MARÍTIMA 2025"));
    EXPECT_GE(anterior, 0);
    EXPECT_GT(texto.indexOf(QStringLiteral("IMPORTADORA DEL ESTE - MARÍTIMA 2026")), anterior);
}

// Both listing fixtures run on every configured engine.
QM_INSTANTIATE_FOR_ENGINES(ListadoTest);
QM_INSTANTIATE_FOR_ENGINES(ListadoCotiClienteTest);

} // namespace
