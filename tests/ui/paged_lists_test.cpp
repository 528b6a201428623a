// The quotation pickers and the listing on a database larger than one page of their list:
// first page shown, more read on scrolling, ordered in the database by a header click, filtered
// in the database, the chosen code right after scrolling and ordering.
#include "catalogos_globales.h"
#include "dbconn.h"
#include "globales.h"
#include "insercion_filas.h"
#include "lista_paginada.h"
#include "recording_desktop.h"
#include "seleccion_fixture.h"
#include "taduanas.h"
#include "timpquery.h"
#include "tlistado.h"
#include "tsel_coti.h"
#include "tsel_coti_cliente.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTreeWidget>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

// Five thousand quotations, so every list needs many pages to show them all.
constexpr int kCotizaciones = 5000;
// Generated quotation i gets code kPrimerCodigo + i, so the last one, i = 4999, has code 6000.
constexpr int kPrimerCodigo = 1001;
// Quotation i uses customs office 100 + i % kReceptorias, so each of the 200 offices inserted by
// receptorias() is used.
constexpr int kReceptorias = 200;
// A client name holding quotes and a whole statement; the filter test expects exactly its three
// rows and an unchanged row count, which holds only if the text reaches the database as a value.
const QString kClienteHostil = QStringLiteral("O'Brien'); delete from COTI0001; --");

// Customs offices 100.. named in the opposite order of their codes.
QStringList receptorias()
{
    QStringList filas;
    for (int i = 0; i < kReceptorias; ++i) {
        // Office 100 + i is named after kReceptorias - i, padded to three digits: i = 0 gives code
        // 100 "RECEPTORIA 200" and i = 199 gives code 299 "RECEPTORIA 001", so ordering by name is
        // the reverse of ordering by code.
        filas << QStringLiteral("(%1, 'RECEPTORIA %2', '20000101', '20301231', 0)")
                     .arg(100 + i)
                     .arg(kReceptorias - i, 3, 10, QLatin1Char('0'));
    }
    // All offices go in one insert statement, returned as a one-statement list for run().
    return {QStringLiteral("insert into DUA00002 (codigo, nombre, desde, hasta, amparo) values ")
            + filas.join(QStringLiteral(", "))};
}

// Half general, half of 50 clients; names in an order unlike their codes', each customs office
// of receptorias() in turn; the last three of the hostile client.
// The values of generated quotation i.
QStringList cotizacion(int i)
{
    // Even i is a general quotation, whose client is stored as NULL; odd i has a client, and since
    // i is odd, i % 50 is odd too, giving the names CLIENTE 01, CLIENTE 03 and so on up to CLIENTE
    // 49.
    const bool general = i % 2 == 0;
    // Rows 4997, 4998 and 4999 take kClienteHostil even when i is even, so row 4998 is stored with
    // a client and counts among the particular quotations.
    const QString cliente = i >= kCotizaciones - 3 ? kClienteHostil
                                                   : QStringLiteral("CLIENTE %1").arg(i % 50, 2, 10,
                                                                                     QLatin1Char('0'));
    // Values follow the column order given in inserto_cotizaciones. Names are "COTI " and (i *
    // 7919) % 5000 in five digits; since 7919 shares no factor with 5000 each name appears once,
    // for example i = 1 gives COTI 02919, so ordering by name has no ties. A client is written as
    // a literal with each quote doubled.
    return {QString::number(kPrimerCodigo + i),
            QStringLiteral("'COTI %1'").arg((i * 7919) % kCotizaciones, 5, 10, QLatin1Char('0')),
            QStringLiteral("1"), QString::number(1 + i % 4), QStringLiteral("0"),
            QString::number(100 + i % kReceptorias), QStringLiteral("1"), QStringLiteral("'20200101'"),
            QStringLiteral("'20301231'"), QStringLiteral("1"), QStringLiteral("'20250101'"),
            QString::number(i % 4), QStringLiteral("0"),
            general && i < kCotizaciones - 3
                ? QStringLiteral("NULL")
                : QLatin1Char('\'') + QString(cliente).replace(QLatin1Char('\''), QStringLiteral("''"))
                      + QLatin1Char('\'')};
}

void inserto_cotizaciones(TImpQuery &q)
{
    InsercionFilas filas(QStringLiteral("COTI0001"),
                         {QStringLiteral("codigo"), QStringLiteral("nombre"), QStringLiteral("tipo_oper"),
                          QStringLiteral("operativa"), QStringLiteral("sub_operativa"),
                          QStringLiteral("receptoria"), QStringLiteral("transporte"),
                          QStringLiteral("vigencia_desde"), QStringLiteral("vigencia_hasta"),
                          QStringLiteral("funcionario"), QStringLiteral("fecha"), QStringLiteral("estado"),
                          QStringLiteral("padre"), QStringLiteral("cliente")});
    for (int i = 0; i < kCotizaciones; ++i)
        filas.agrego(cotizacion(i));
    filas.ejecuto(q);
}

// One of the three lists: how it opens and searches, the quotations it lists (a from-and-where
// clause on COTI0001) and its columns.
struct Lista
{
    // Shown by SCOPED_TRACE and used in the names of the round-trip properties.
    const char *nombre;
    // Opens the window and runs its first search, leaving the first page in the tree.
    std::function<std::unique_ptr<QDialog>()> abro;
    // Appended to select lists by the tests to count rows, find the smallest and largest names and
    // the code expected at a chosen row.
    QString donde;
    // Tree column indices of the quotation name and of the customs office name: 0 and 5 in
    // TSelCoti, 1 and 6 in the other two lists.
    int columna_nombre;
    int columna_receptoria;
};

// Particular quotations, those with a non-empty client; shared by TSelCotiCliente and Tlistado.
const QString kParticulares = QStringLiteral("from COTI0001 where cliente<>'' and cliente is not null");

const QList<Lista> &listas()
{
    // Built on the first call and kept for the run; TSelCoti lists only general quotations, whose
    // client is NULL or empty.
    static const QList<Lista> casos{
        {"TSelCoti",
         [] {
             auto ventana = std::make_unique<TSelCoti>();
             ventana->show();
             ventana->activateWindow();
             ventana->btnBuscarClick();
             return std::unique_ptr<QDialog>(std::move(ventana));
         },
         QStringLiteral("from COTI0001 where cliente is null or cliente=''"), 0, 5},
        {"TSelCotiCliente",
         [] {
             auto ventana = std::make_unique<TSelCotiCliente>();
             ventana->show();
             ventana->cargo_form();
             return std::unique_ptr<QDialog>(std::move(ventana));
         },
         kParticulares, 1, 6},
        {"Tlistado",
         [] {
             auto ventana = std::make_unique<Tlistado>();
             ventana->cargo_form();
             // The dates span the validity 20200101 to 20301231 of every generated quotation and
             // vigentes is cleared before Buscar is pressed, since the tests expect the search to
             // cover all rows of kParticulares.
             ventana->fdesde->setText(QStringLiteral("01/01/2020"));
             ventana->fhasta->setText(QStringLiteral("31/12/2030"));
             ventana->vigentes->setChecked(false);
             ventana->show();
             ventana->btnBuscar->click();
             return std::unique_ptr<QDialog>(std::move(ventana));
         },
         kParticulares, 1, 6}};
    return casos;
}

QTreeWidget *lista_de(QDialog &ventana)
{
    // Finds the tree by its object name "lista"; null if the window has none.
    return ventana.findChild<QTreeWidget *>(QStringLiteral("lista"));
}

ListaPaginada *paginada_de(QDialog &ventana)
{
    // The paging helper is looked up among the tree's children, so it must be parented to the
    // tree.
    return lista_de(ventana)->findChild<ListaPaginada *>();
}

// Scrolls to the end of the rows shown, as the user drags the scroll bar down.
void desplazo_al_final(QTreeWidget *lista)
{
    // Processing events first lets pending layout reach the scroll bar so maximum() is current;
    // the second call runs the reading the move starts before the caller counts rows.
    QApplication::processEvents();
    lista->verticalScrollBar()->setValue(lista->verticalScrollBar()->maximum());
    QApplication::processEvents();
}

void leo_todas(QTreeWidget *lista, ListaPaginada *paginada)
{
    // Scrolls until hay_mas() turns false; the cap of kCotizaciones + 1 scrolls ends the loop even
    // if it never does.
    for (int paginas = 0; paginada->hay_mas() && paginas <= kCotizaciones; ++paginas)
        desplazo_al_final(lista);
}

QStringList columna(const QTreeWidget *lista, int columna)
{
    QStringList textos;
    // Texts of one column over the top-level rows, in display order.
    for (int i = 0; i < lista->topLevelItemCount(); ++i)
        textos << lista->topLevelItem(i)->text(columna);
    return textos;
}

class PagedListsTest : public SeleccionTest
{
protected:
    void SetUp() override
    {
        // Rows are added only when the base setup ran and was not skipped.
        SeleccionTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Offices go in before the quotations whose receptoria column refers to them.
        run(receptorias());
        inserto_cotizaciones(*query());
    }

    // Counts the rows of a from-and-where clause through the base's countRows.
    int cuantas(const QString &donde) { return countRows(donde); }

    // The customs office names of the quotations of the clause, first and last as the lists
    // order texts (case aside).
    std::pair<QString, QString> receptorias_extremas(const QString &donde)
    {
        QStringList nombres;
        TImpQuery q(DbCoti);
        // Each distinct office code is mapped to its name by the Aduanas catalogue and the names
        // sorted case-insensitively; the clause must match at least one quotation for first() and
        // last() to have a value.
        q.setSQL({QStringLiteral("select distinct receptoria ") + donde});
        for (q.setActive(true); !q.Eof(); q.Next())
            nombres << Aduanas->doy_nombre(q.Fields(0).AsInteger());
        q.Close();
        std::sort(nombres.begin(), nombres.end(), [](const QString &a, const QString &b) {
            return QString::compare(a, b, Qt::CaseInsensitive) < 0;
        });
        return {nombres.first(), nombres.last()};
    }
};

TEST_P(PagedListsTest, ShowTheFirstPageAndReadMoreOnScrolling)
{
    for (const Lista &caso : listas()) {
        SCOPED_TRACE(caso.nombre);
        const std::unique_ptr<QDialog> ventana = caso.abro();
        QTreeWidget *lista = lista_de(*ventana);
        ListaPaginada *paginada = paginada_de(*ventana);
        QApplication::processEvents();
        // After opening, one page is loaded although every clause matches more rows than that.
        EXPECT_EQ(lista->topLevelItemCount(), ListaPaginada::kFilasPorPagina);
        EXPECT_TRUE(paginada->hay_mas());

        // One scroll to the end reads exactly one more page.
        desplazo_al_final(lista);
        EXPECT_EQ(lista->topLevelItemCount(), 2 * ListaPaginada::kFilasPorPagina);

        leo_todas(lista, paginada);
        // Reading to the end leaves one tree row per quotation matching the clause.
        EXPECT_EQ(lista->topLevelItemCount(), cuantas(caso.donde));
        QList<int> leidos = codigos(lista);
        EXPECT_EQ(std::unique(leidos.begin(), leidos.end()), leidos.end()) << "a row read twice";
    }
}

TEST_P(PagedListsTest, HeaderClickOrdersTheWholeSearchBothWays)
{
    for (const Lista &caso : listas()) {
        SCOPED_TRACE(caso.nombre);
        const std::unique_ptr<QDialog> ventana = caso.abro();
        QTreeWidget *lista = lista_de(*ventana);
        // %1 becomes min or max, so the first row after one click is compared with the smallest
        // name of the whole clause and after a second click with the largest.
        const QString nombres = QStringLiteral("select %1(nombre) as n ") + caso.donde;

        emit lista->header()->sectionClicked(caso.columna_nombre);
        EXPECT_EQ(lista->topLevelItem(0)->text(caso.columna_nombre), firstValue(nombres.arg("min")));
        // The first row is the smallest name of all matching quotations while only one page is
        // loaded, so the order was applied in the database.
        EXPECT_EQ(lista->topLevelItemCount(), ListaPaginada::kFilasPorPagina);
        emit lista->header()->sectionClicked(caso.columna_nombre);
        EXPECT_EQ(lista->topLevelItem(0)->text(caso.columna_nombre), firstValue(nombres.arg("max")));

        // A column of catalogue names orders by the names, not by their codes.
        const auto [primera, ultima] = receptorias_extremas(caso.donde);
        // Office names run opposite to their codes, so only ordering by name puts the
        // alphabetically first name, primera, on top.
        emit lista->header()->sectionClicked(caso.columna_receptoria);
        EXPECT_EQ(lista->topLevelItem(0)->text(caso.columna_receptoria), primera);
        // All pages are read so the order is checked across page boundaries, not only on the first
        // page.
        leo_todas(lista, paginada_de(*ventana));
        const QStringList textos = columna(lista, caso.columna_receptoria);
        EXPECT_TRUE(std::is_sorted(textos.begin(), textos.end(),
                                   [](const QString &a, const QString &b) {
                                       return QString::compare(a, b, Qt::CaseInsensitive) < 0;
                                   }));
        // A second click on the same column reverses the order.
        emit lista->header()->sectionClicked(caso.columna_receptoria);
        EXPECT_EQ(lista->topLevelItem(0)->text(caso.columna_receptoria), ultima);
    }
}

TEST_P(PagedListsTest, ChosenCodeIsTheRowsAfterOrderingAndScrolling)
{
    for (const Lista &caso : listas()) {
        SCOPED_TRACE(caso.nombre);
        const std::unique_ptr<QDialog> ventana = caso.abro();
        QTreeWidget *lista = lista_de(*ventana);
        // Two clicks give descending names, matching the "order by nombre desc" query below.
        emit lista->header()->sectionClicked(caso.columna_nombre);
        emit lista->header()->sectionClicked(caso.columna_nombre);
        // Row kFilasPorPagina + 50 lies on the second page, which is loaded only after this
        // scroll.
        desplazo_al_final(lista);
        const int fila = ListaPaginada::kFilasPorPagina + 50;
        ASSERT_GT(lista->topLevelItemCount(), fila);

        TImpQuery q(DbCoti);
        q.setSQL({QStringLiteral("select codigo ") + caso.donde,
                  QStringLiteral("order by nombre desc")});
        q.setActive(true);
        // Starting on the first row, fila calls to Next() land on row index fila, the same index
        // as topLevelItem(fila); unique names make that row the same in both orders.
        for (int i = 0; i < fila; ++i)
            q.Next();
        const int esperado = q.Fields(0).AsInteger();
        q.Close();

        elijo_fila(lista, fila);
        // Windows that are TSelCotiBase also report the chosen code; every list is checked for the
        // code kept in column 0 under Qt::UserRole.
        if (auto *selector = qobject_cast<TSelCotiBase *>(ventana.get())) {
            EXPECT_EQ(selector->codigo_elegido(), esperado);
        }
        EXPECT_EQ(lista->topLevelItem(fila)->data(0, Qt::UserRole).toInt(), esperado);
    }
}

TEST_P(PagedListsTest, ListingReportHasEveryRowNotOnlyThoseShown)
{
    // Entry 2 of listas() is Tlistado; the static_cast below relies on that.
    const std::unique_ptr<QDialog> ventana = listas().at(2).abro();
    // Records the paths the report asks the desktop to open.
    RecordingDesktop escritorio;
    static_cast<Tlistado *>(ventana.get())->btnReporte->click();
    const QStringList abiertos = escritorio.paths(RecordingDesktop::Action::Open);
    ASSERT_EQ(abiertos.size(), 1);
    QFile reporte(abiertos.first());
    ASSERT_TRUE(reporte.open(QIODevice::ReadOnly));
    const QString texto = QString::fromUtf8(reporte.readAll());
    // Every COTI name of a particular quotation must be in the report while the tree still holds
    // one page, so the report reads the whole search.
    EXPECT_EQ(texto.count(QRegularExpression(QStringLiteral("COTI \\d{5}"))),
              cuantas(kParticulares + QStringLiteral(" and nombre like 'COTI %'")));
    EXPECT_EQ(lista_de(*ventana)->topLevelItemCount(), ListaPaginada::kFilasPorPagina);
}

TEST_P(PagedListsTest, ClientFilterNarrowsInTheDatabaseTakingTheTextVerbatim)
{
    // Total rows before filtering, to confirm afterwards that the client text removed nothing.
    const int guardadas = cuantas(QStringLiteral("from COTI0001"));
    TSelCotiCliente ventana;
    ventana.show();
    elijo(ventana.cliente, kClienteHostil);
    ventana.SpeedButton1Click();
    // Only codes 5998, 5999 and 6000 carry that client; 5998 comes from the even row 4998, which
    // still has a client.
    EXPECT_EQ(codigos(ventana.lista),
              (QList<int>{kPrimerCodigo + kCotizaciones - 3, kPrimerCodigo + kCotizaciones - 2,
                          kPrimerCodigo + kCotizaciones - 1}));
    // Three rows fit on one page, so nothing is left to read.
    EXPECT_FALSE(paginada_de(ventana)->hay_mas());
    EXPECT_EQ(cuantas(QStringLiteral("from COTI0001")), guardadas);
}

// An engine without "limit ... offset ..." gets its whole list from one statement.
TEST_P(PagedListsTest, EngineThatDoesNotPageListsEverythingAtOnce)
{
    // The engine name is swapped only around opening, when the list reads its rows, and restored
    // for the rest of the test.
    const QString motor = DbCoti->TipoMotor;
    DbCoti->TipoMotor = QStringLiteral("INTERBASE");
    const std::unique_ptr<QDialog> ventana = listas().at(0).abro();
    DbCoti->TipoMotor = motor;
    // Every general quotation arrives at once and hay_mas() is false.
    EXPECT_EQ(lista_de(*ventana)->topLevelItemCount(), cuantas(listas().at(0).donde));
    EXPECT_FALSE(paginada_de(*ventana)->hay_mas());
}

using PagedListsRoundTripsTest = PagedListsTest;

// Opening a list reads each catalogue it names once and a page in one statement; 200 customs
// offices on the first page cost no more than one.
TEST_P(PagedListsRoundTripsTest, FillingAListTakesRoundTripsPerStatementNotPerRow)
{
    for (const Lista &caso : listas()) {
        SCOPED_TRACE(caso.nombre);
        // Counts are reset before each phase so each figure covers only opening, one scroll or one
        // ordering.
        proxy()->resetCounts();
        const std::unique_ptr<QDialog> ventana = caso.abro();
        const long long abrir = proxy()->roundTrips();
        QTreeWidget *lista = lista_de(*ventana);
        proxy()->resetCounts();
        desplazo_al_final(lista);
        const long long pagina = proxy()->roundTrips();
        proxy()->resetCounts();
        emit lista->header()->sectionClicked(caso.columna_receptoria);
        const long long ordenar = proxy()->roundTrips();

        // Lets any reading queued by the ordering finish before the row count is checked.
        QApplication::processEvents();
        EXPECT_EQ(lista->topLevelItemCount(), ListaPaginada::kFilasPorPagina);
        // Limits: 40 round trips to open, 3 to read a page and 3 to reorder; with 200 offices on a
        // page these hold only if office names are not fetched row by row.
        EXPECT_LE(abrir, 40);
        EXPECT_LE(pagina, 3);
        EXPECT_LE(ordenar, 3);
        // Opening and page counts are recorded as test properties, and all three are printed for
        // each list.
        RecordProperty(std::string("round_trips_open_") + caso.nombre, static_cast<int>(abrir));
        RecordProperty(std::string("round_trips_page_") + caso.nombre, static_cast<int>(pagina));
        std::printf("%s: open %lld, page %lld, order %lld round trips\n", caso.nombre, abrir,
                    pagina, ordenar);
    }
}

} // namespace

// PagedListsTest runs on each engine of QM_INSTANTIATE_FOR_ENGINES, the round-trip suite only on
// Engine::PostgreSQLThroughProxy.
QM_INSTANTIATE_FOR_ENGINES(PagedListsTest);
INSTANTIATE_TEST_SUITE_P(Engines, PagedListsRoundTripsTest,
                         ::testing::Values(Engine::PostgreSQLThroughProxy), engineName);
