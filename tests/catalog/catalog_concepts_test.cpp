/*
 * Tests the expense-concept catalogue Tgastos against a freshly built database in the older
 * declarations layout, seeded with six concepts and their roles per company. Constructing a
 * Tgastos is the first start: it upgrades the D0000012 rows, and every later lookup, list filler,
 * save and report here reads the state that start left. ConceptStartTest checks the start itself.
 * ConceptCatalogTest keeps one Tgastos built after the seed for lookups and saves.
 * ConceptReportTest adds a role and writes small templates, so that every row variable of the
 * report can be compared as text.
 */
#include "dua_database_fixture.h"
#include "item_list.h"
#include "schema_upgrade.h"
#include "tgastos.h"
#include "tpagebuffer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

namespace {

// Concepts of the older D0000012 layout and their roles per company (1 company expense,
// 2 operation expense, 4 invoicing).
const QStringList kOlderConcepts{
    QStringLiteral("insert into D0000012 (codigo, nombre, valor, moneda, sistema, VENTA, "
                   "LIQ_IVA, LIQ_COFIS, LIQ_LEY, defecto, ANTICIPO) values "
                   "(1, 'FLETE', 100, 0, 0, 0, 1, 1, 0, 'T', 'F')"),
    QStringLiteral("insert into D0000012 (codigo, nombre, valor, moneda, sistema, VENTA, "
                   "LIQ_IVA) values (2, 'ESTIBA', 50, 840, 0, 1, 3)"),
    QStringLiteral("insert into D0000012 (codigo, nombre, sistema, LIQ_IVA) values "
                   "(3, 'TASA CONSULAR', 0, 0)"),
    QStringLiteral("insert into D0000012 (codigo, nombre, sistema, LIQ_IVA) values "
                   "(4, 'HONORARIOS', 1, 1)"),
    QStringLiteral("insert into D0000012 (codigo, nombre, sistema, LIQ_IVA) values "
                   "(5, 'TIMBRES', 1, 0)"),
    QStringLiteral("insert into D0000012 (codigo, nombre, sistema, LIQ_IVA) values "
                   "(6, 'VARIOS', 0, 2)"),
    QStringLiteral("insert into DUA00141 (concepto, empresa, tipoConcepto) values (1, 1, 3)"),
    QStringLiteral("insert into DUA00141 (concepto, empresa, tipoConcepto) values (2, 1, 2)"),
    QStringLiteral("insert into DUA00141 (concepto, empresa, tipoConcepto) values (2, 2, 6)"),
    QStringLiteral("insert into DUA00141 (concepto, empresa, tipoConcepto) values (3, 1, 7)"),
    QStringLiteral("insert into DUA00141 (concepto, empresa, tipoConcepto) values (4, 2, 6)"),
    QStringLiteral("insert into DUA00141 (concepto, empresa, tipoConcepto) values (5, 1, 1)"),
};

// Keeps the item order, so the comparisons below also check the order a filler produced.
QStringList textsOf(const ItemList &list)
{
    QStringList texts;
    for (const ListItem &item : list.items)
        texts << item.text;
    return texts;
}

class ConceptStartTest : public DuaDatabaseTest
{
protected:
    // The seed rows go in before any Tgastos exists, so the first constructor in each test sees
    // the unconverted layout. They are skipped when the base setup was skipped or failed.
    void SetUp() override
    {
        DuaDatabaseTest::SetUp();
        if (!IsSkipped() && !HasFatalFailure())
            run(kOlderConcepts);
    }
};

TEST_P(ConceptStartTest, FirstStartDerivesTaxIndicatorAndActivatesEveryConcept)
{
    // Constructing the catalogue is what upgrades the rows checked below.
    Tgastos gastos(&db, &db, &db);

    // The expected indicators trace the seed. System concepts 4 and 5 get 6 whatever their
    // LIQ_IVA. Non-system concepts map LIQ_IVA 1 and 3 to 3 and LIQ_IVA 0 to 10, while LIQ_IVA 2
    // leaves indfact empty.
    const QString indicators = QStringLiteral(
        "select indfact from D0000012 where codigo=%1");
    EXPECT_EQ(firstValue(indicators.arg(1)), "3");
    EXPECT_EQ(firstValue(indicators.arg(2)), "3");
    EXPECT_EQ(firstValue(indicators.arg(3)), "10");
    EXPECT_EQ(firstValue(indicators.arg(4)), "6");  // a system concept with VAT
    EXPECT_EQ(firstValue(indicators.arg(5)), "6");
    EXPECT_EQ(firstValue(indicators.arg(6)), "");   // LIQ_IVA 2 has no rule
    // The start also sets activo on all six rows, but leaves the newer irae, pagoterceros and
    // descripcionfactura columns null.
    EXPECT_EQ(firstValue("select count(*) from D0000012 where activo=1"), "6");
    EXPECT_EQ(firstValue("select count(*) from D0000012 where irae is null and pagoterceros is "
                         "null and descripcionfactura is null"),
              "6");
}

TEST_P(ConceptStartTest, SecondStartChangesNothing)
{
    { Tgastos first(&db, &db, &db); }
    // This changes by hand values the start would have set. If the second start derived or
    // activated again, codigo 3 would no longer match the snapshot.
    run({"update D0000012 set indfact=2, activo=0 where codigo=3"});
    const QStringList concepts = rows("D0000012", "codigo");

    Tgastos second(&db, &db, &db);

    EXPECT_EQ(rows("D0000012", "codigo"), concepts);
}

// The columns of a table are read once; an upgrade that changes the layout is seen at once.
TEST_P(ConceptStartTest, UpgradesSeeTheColumnsOfATableIgnoringCase)
{
    const SchemaUpgrade upgrade(&db);
    const QString condition = QStringLiteral("codigo=0");
    // Table and column names match regardless of case, so d0000012 and NOMBRE are found.
    EXPECT_FALSE(upgrade.columnMissing(QStringLiteral("d0000012"), QStringLiteral("NOMBRE"), condition));
    EXPECT_TRUE(upgrade.columnMissing(QStringLiteral("D0000012"), QStringLiteral("nueva"), condition));
    // A table that does not exist reports its column as missing.
    EXPECT_TRUE(upgrade.columnMissing(QStringLiteral("NO_EXISTE"), QStringLiteral("codigo"), condition));
    // The same SchemaUpgrade object sees the column right after its own alter statement.
    upgrade.runIgnoringErrors({QStringLiteral("alter table D0000012 add nueva integer")});
    EXPECT_FALSE(upgrade.columnMissing(QStringLiteral("D0000012"), QStringLiteral("nueva"), condition));
}

QM_INSTANTIATE_FOR_ENGINES(ConceptStartTest);

class ConceptCatalogTest : public ConceptStartTest
{
protected:
    void SetUp() override
    {
        ConceptStartTest::SetUp();
        // Built once the seed and the first start are done, so these tests see the upgraded rows.
        if (!IsSkipped() && !HasFatalFailure())
            gastos = std::make_unique<Tgastos>(&db, &db, &db);
    }

    std::unique_ptr<Tgastos> gastos;
};

TEST_P(ConceptCatalogTest, ConceptTypeDependsOnTheCompany)
{
    struct Case
    {
        int empresa;
        const char *concepto;
        int tipo;
    };
    // The roles are read as bits 1, 2 and 4. Companies 0 and -1 give 7, every role. Company 1
    // reads its stored 3 for FLETE. Company 2 has no FLETE row and gives 0. ESTIBA for company 2
    // reads 6 and TIMBRES for company 1 reads 1.
    const Case cases[] = {{0, "FLETE", 7}, {-1, "FLETE", 7}, {1, "FLETE", 3},
                          {2, "FLETE", 0}, {2, "ESTIBA", 6}, {1, "TIMBRES", 1}};
    for (const Case &c : cases) {
        // ASSERT stops at the first concept that fails to load, so tipoConcepto is never compared
        // after a failed load.
        ASSERT_TRUE(gastos->cargo(c.empresa, QString::fromUtf8(c.concepto)));
        EXPECT_EQ(gastos->tipoConcepto, c.tipo) << c.empresa << " " << c.concepto;
    }
}

TEST_P(ConceptCatalogTest, BillingItemsOfferOperationExpensesOnlyOnceInCodeOrder)
{
    ItemList combo;
    // Pre-filled so that the test shows the filler clears the list first.
    combo.add(QStringLiteral("left over"));
    gastos->cargo_combo_cotizacion(combo);

    // ESTIBA has roles for companies 1 and 2 yet appears once, and HONORARIOS follows it by code.
    // FLETE is absent although its role 3 for company 1 includes the operation bit.
    EXPECT_EQ(textsOf(combo), (QStringList{"ESTIBA", "HONORARIOS"}));
}

TEST_P(ConceptCatalogTest, MissingConceptsGiveTheirNotFoundValues)
{
    struct Case
    {
        const char *lookup;
        std::function<QString(Tgastos &)> call;
        const char *expected;
    };
    // Concept 1 has currency 0 and gets 858 instead, while a missing concept gets 0.
    // es_operativa(1, 2) is 0 because concept 1 has no row for company 2. es_operativa(1, 1) is 1
    // because its type 3 holds the operation bit. The accounting tables are set up without rows,
    // so doy_codigo_contable finds nothing.
    const Case cases[] = {
        {"doy_nombre", [](Tgastos &g) { return g.doy_nombre(99); }, ""},
        {"doy_codigo", [](Tgastos &g) { return QString::number(g.doy_codigo("NADA")); }, "0"},
        {"doy_moneda of a missing concept",
         [](Tgastos &g) { return QString::number(g.doy_moneda(99)); }, "0"},
        {"doy_moneda without currency",
         [](Tgastos &g) { return QString::number(g.doy_moneda(1)); }, "858"},
        {"doy_moneda in dollars", [](Tgastos &g) { return QString::number(g.doy_moneda(2)); },
         "840"},
        {"es_operativa without row",
         [](Tgastos &g) { return QString::number(g.es_operativa(1, 2)); }, "0"},
        {"es_operativa", [](Tgastos &g) { return QString::number(g.es_operativa(1, 1)); }, "1"},
        {"es_de_sistema", [](Tgastos &g) { return QString::number(g.es_de_sistema(99)); }, "0"},
        {"doy_iva", [](Tgastos &g) { return QString::number(g.doy_iva("NADA")); }, "0"},
        {"doy_cofis", [](Tgastos &g) { return QString::number(g.doy_cofis("NADA")); }, "0"},
        {"doy_codigo_contable", [](Tgastos &g) { return g.doy_codigo_contable(1, 858, 1); }, ""},
        {"cargo_cod", [](Tgastos &g) { return QString::number(g.cargo_cod(0, 99)); }, "0"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.call(*gastos), c.expected) << c.lookup;
}

TEST_P(ConceptCatalogTest, FailedLoadKeepsThePreviousConcept)
{
    ASSERT_TRUE(gastos->cargo(1, QStringLiteral("ESTIBA")));
    // A failed load returns false and leaves every field of the ESTIBA load in place rather than
    // clearing them.
    EXPECT_FALSE(gastos->cargo(1, QStringLiteral("NO EXISTE")));
    EXPECT_EQ(gastos->codigo, 2);
    EXPECT_EQ(gastos->nombre, "ESTIBA");
    EXPECT_EQ(gastos->moneda, 840);
    EXPECT_TRUE(gastos->venta);
    EXPECT_EQ(gastos->liqIva(), 3);
}

TEST_P(ConceptCatalogTest, SavedConceptGetsItsCodeFromTheDatabaseAndLoadsBack)
{
    // inicializo clears the loaded state so that salvo inserts a new row. The name carries an
    // apostrophe and accents to check that they survive the statement.
    gastos->inicializo();
    gastos->nombre = QStringLiteral("D'ALESSANDRO GESTIÓN");
    gastos->valor = 12.5;
    gastos->moneda = 840;
    gastos->indfac = 2;
    gastos->anticipo = true;
    gastos->pago_terceros = true;
    gastos->descripcionfactura = QStringLiteral("Gestión de trámite");
    gastos->tipoConcepto = 6;
    gastos->salvo(1);
    // Six seeded codes exist, so the database hands out 7.
    EXPECT_EQ(gastos->codigo, 7);

    // A second instance reads the row back, which shows the values reached the table. activo comes
    // back true although it was never set.
    Tgastos leido(&db, &db, &db);
    ASSERT_TRUE(leido.cargo(1, QStringLiteral("D'ALESSANDRO GESTIÓN")));
    EXPECT_EQ(leido.codigo, 7);
    EXPECT_EQ(leido.valor, 12.5);
    EXPECT_EQ(leido.moneda, 840);
    EXPECT_EQ(leido.liqIva(), 2);
    EXPECT_TRUE(leido.anticipo);
    EXPECT_TRUE(leido.pago_terceros);
    EXPECT_TRUE(leido.activo);
    EXPECT_EQ(leido.descripcionfactura, "Gestión de trámite");
    EXPECT_EQ(leido.tipoConcepto, 6);

    leido.tipoConcepto = 2;
    leido.valor = 20;
    // Saving an instance that holds code 7 updates the row. The table keeps seven rows and only
    // the company 1 role changes, and the first instance finds the same code by name.
    leido.salvo(1);
    EXPECT_EQ(firstValue("select count(*) from D0000012"), "7");
    EXPECT_EQ(firstValue("select tipoConcepto from DUA00141 where concepto=7 and empresa=1"), "2");
    EXPECT_EQ(gastos->doy_codigo(QStringLiteral("D'ALESSANDRO GESTIÓN")), 7);
}

// Ticked concepts keep their roles (every role when they had none), unticked ones lose them.
TEST_P(ConceptCatalogTest, CompanyPropertyListSavesTheTickedRoles)
{
    ItemList lista;
    // Lists all six concepts for company 2, ticked where the company has a role: ESTIBA and
    // HONORARIOS, both at 6.
    gastos->cargo_lista_propiedad(2, lista);
    ASSERT_EQ(lista.count(), 6);
    for (ListItem &item : lista.items) {
        EXPECT_EQ(item.checked, item.text == "ESTIBA" || item.text == "HONORARIOS") << item.text.toStdString();
        // Flips ESTIBA off and TASA CONSULAR on; the other items keep their state.
        if (item.text == "ESTIBA" || item.text == "TASA CONSULAR")
            item.checked = !item.checked;
    }
    gastos->salvo_lista_propiedad(2, lista);

    const QString tipo = QStringLiteral(
        "select tipoConcepto from DUA00141 where empresa=2 and concepto=%1");
    // ESTIBA, now unticked, reads 0. TASA CONSULAR had no role for company 2 and gets 7.
    // HONORARIOS keeps 6. FLETE, never ticked, also reads 0.
    EXPECT_EQ(firstValue(tipo.arg(2)), "0");
    EXPECT_EQ(firstValue(tipo.arg(3)), "7");
    EXPECT_EQ(firstValue(tipo.arg(4)), "6");
    EXPECT_EQ(firstValue(tipo.arg(1)), "0");
}

TEST_P(ConceptCatalogTest, CompanyListsFollowTheRoles)
{
    ItemList lista;
    // Lists the concepts with a role for company 2 in code order, each item's data holding the
    // concept code.
    gastos->cargo_lista(2, lista);
    EXPECT_EQ(textsOf(lista), (QStringList{"ESTIBA", "HONORARIOS"}));
    EXPECT_EQ(lista.at(0).data, 2);
    // The same list is reused and comes back holding only company 1's concepts, ordered by name,
    // so each filler replaces its contents.
    gastos->cargo_lista_para_proves(1, lista);
    EXPECT_EQ(textsOf(lista), (QStringList{"ESTIBA", "FLETE", "TASA CONSULAR", "TIMBRES"}));
    // The listbox text appends the currency: ESTIBA is in 840 and shows (U$S), while the rest
    // carry six trailing spaces.
    gastos->cargo_listbox(lista, 1, false, false, true);
    EXPECT_EQ(textsOf(lista), (QStringList{"ESTIBA (U$S)", "FLETE      ", "TASA CONSULAR      ",
                                           "TIMBRES      "}));
    // Only TIMBRES appears, whose company 1 role is 1, although FLETE (3) and TASA CONSULAR (7)
    // also contain that bit.
    gastos->cargo_combo_empresa(1, lista);
    EXPECT_EQ(textsOf(lista), QStringList{"TIMBRES"});
}

// The report over templates that show every variable of a row.
class ConceptReportTest : public ConceptCatalogTest
{
protected:
    void SetUp() override
    {
        ConceptCatalogTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Gives VARIOS the invoicing role alone for company 1, so the report has a row with only
        // that flag.
        run({"insert into DUA00141 (concepto, empresa, tipoConcepto) values (6, 1, 4)"});
        // The page template only places the row marker. The row template prints every variable
        // between bars, so one report line compares as one string.
        write("conceptos.html", "<#reng_concepto>");
        write("conceptos.Reng.html",
              "<#concepto>|<#empresa>|<#operativa>|<#facturacion>|<#iva>|<#cofis>|<#LEY>|"
              "<#sistema>|<#fa>.");
    }

    void write(const char *name, const char *text)
    {
        // Writes into the temporary directory that reporte receives as its template path.
        QFile file(QDir(templates.path()).filePath(QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    QStringList reportLines(bool facturacion, bool solicitables)
    {
        TPageBuffer pag;
        gastos->reporte(1, pag, facturacion, solicitables, templates.path());
        // The report separates rows with CRLF, and skipping empty parts drops the page text around
        // them.
        return pag.Content().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }

    QTemporaryDir templates;
};

TEST_P(ConceptReportTest, RowsShowTheRolesAndTaxFlagsOfTheCompany)
{
    // Rows follow name order, and HONORARIOS has no company 1 role, so it is absent. A set flag
    // prints X and an unset one prints &nbsp;. The first three flags are the role bits. iva marks
    // a nonzero LIQ_IVA, cofis marks FLETE's LIQ_COFIS, sistema marks TIMBRES, and <#fa> prints
    // nothing.
    EXPECT_EQ(reportLines(false, false),
              (QStringList{"ESTIBA|&nbsp;|X|&nbsp;|X|&nbsp;|&nbsp;|&nbsp;|.",
                           "FLETE|X|X|&nbsp;|X|X|&nbsp;|&nbsp;|.",
                           "TASA CONSULAR|X|X|X|&nbsp;|&nbsp;|&nbsp;|&nbsp;|.",
                           "TIMBRES|X|&nbsp;|&nbsp;|&nbsp;|&nbsp;|&nbsp;|X|.",
                           "VARIOS|&nbsp;|&nbsp;|X|X|&nbsp;|&nbsp;|&nbsp;|."}));
}

TEST_P(ConceptReportTest, InvoicingAndRequestableFiltersChooseTheRows)
{
    struct Case
    {
        bool facturacion;
        bool solicitables;
        QStringList conceptos;
    };
    // The invoicing filter keeps the rows with bit 4 (TASA CONSULAR at 7, VARIOS at 4). The
    // requestable filter keeps the other rows with a role. Both filters together keep only their
    // overlap.
    const Case cases[] = {
        {true, false, {"TASA CONSULAR", "VARIOS"}},
        {false, true, {"ESTIBA", "FLETE", "TASA CONSULAR", "TIMBRES"}},
        {true, true, {"TASA CONSULAR"}},
    };
    for (const Case &c : cases) {
        QStringList conceptos;
        // Only the first field, the concept name, is compared.
        for (const QString &line : reportLines(c.facturacion, c.solicitables))
            conceptos << line.section(QLatin1Char('|'), 0, 0);
        EXPECT_EQ(conceptos, c.conceptos) << c.facturacion << c.solicitables;
    }
}

TEST_P(ConceptReportTest, InstalledTemplatesLeaveNoMarkerUnfilled)
{
    TPageBuffer pag;
    // Uses the shipped templates instead of the written ones, so any marker in them that reporte
    // does not replace shows up as a leftover <#.
    gastos->reporte(1, pag, false, false,
                    QString::fromLocal8Bit(qgetenv("QM_SOURCE_DIR")) + QStringLiteral("/templates"));
    const QString content = pag.Content();
    EXPECT_TRUE(content.contains(QStringLiteral("<td>TASA CONSULAR</td>")));
    EXPECT_FALSE(content.contains(QStringLiteral("<#")));
}

QM_INSTANTIATE_FOR_ENGINES(ConceptCatalogTest);
QM_INSTANTIATE_FOR_ENGINES(ConceptReportTest);

}  // namespace
