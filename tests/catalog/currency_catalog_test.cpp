/*
 * Tests the currency catalogue Tmonedas on a database that starts without its table, so the
 * constructor creates D0000010 and fills 25 currencies, or adapts a table the test made first.
 * Lookups by name and by code fill the registros cache. Later lookups answer from that cache until
 * inicializar empties it, while misses are asked again. The fillers are checked for their order,
 * their selection, and whether they replace or append to the list.
 */
#include "catalog_fixture.h"
#include "tmonedas.h"

namespace {

// Currencies on a customs reference database whose table the catalogue creates itself.
class CurrencyCatalogTest : public EmptyCatalogTest
{
};

TEST_P(CurrencyCatalogTest, FirstStartCreatesTheTableWithItsCurrenciesAndASecondChangesNothing)
{
    Tmonedas monedas(&db);
    // The constructor creates the table, and every external code column starts as empty text or
    // zero.
    EXPECT_EQ(countRows(QStringLiteral("from D0000010")), 25);
    EXPECT_EQ(monedas.doy_codigo(QStringLiteral("PESO URUGUAYO")), 858);
    EXPECT_EQ(monedas.doy_signo_codigo(858), QString());
    EXPECT_EQ(firstValue(QStringLiteral("select count(*) from D0000010 where signo='' and "
                                        "cod_brou=0 and mone_fact=0 and cod_latu=0 and "
                                        "codigo_dgi=''")),
              QStringLiteral("25"));
    ItemList lista;
    // The order here differs from the name order of cargo_combo, which starts with BOLIVAR.
    monedas.cargoListaMonedasCheck(lista);
    ASSERT_EQ(lista.count(), 25);
    EXPECT_EQ(lista.at(0).text, QStringLiteral("PESOS ARGENTINOS"));
    EXPECT_EQ(lista.at(0).data, 32);
    EXPECT_EQ(lista.at(24).text, QStringLiteral("RUBLO RUSO"));

    run({QStringLiteral("update D0000010 set signo='$' where codigo=858")});
    // A second start on the filled table adds nothing and keeps the edited symbol. The first
    // object reads the new symbol even though doy_codigo already remembered 858, so the symbol
    // lookup is not answered from registros.
    Tmonedas{&db};
    EXPECT_EQ(countRows(QStringLiteral("from D0000010")), 25);
    EXPECT_EQ(monedas.doy_signo_codigo(858), QStringLiteral("$"));
}

TEST_P(CurrencyCatalogTest, CodesAreUnique)
{
    Tmonedas monedas(&db);
    // run throws on a failed statement, so the table the constructor made must reject the
    // duplicate 858.
    EXPECT_ANY_THROW(run({QStringLiteral("insert into D0000010 (codigo, moneda) values (858, 'X')")}));
}

TEST_P(CurrencyCatalogTest, NamesAndCodesFoundOnceAreRememberedUntilReset)
{
    Tmonedas monedas(&db);
    EXPECT_EQ(monedas.doy_codigo(QStringLiteral("EURO")), 902);
    EXPECT_EQ(monedas.doy_nombre(858), QStringLiteral("PESO URUGUAYO"));
    // The table changes behind the catalogue after both lookups have filled registros.
    run({QStringLiteral("update D0000010 set codigo=978 where codigo=902"),
         QStringLiteral("update D0000010 set moneda='PESO' where codigo=858")});

    // Both answers come from the cache. Code 902 gives EURO although only the name was looked up,
    // so one remembered record serves both directions.
    EXPECT_EQ(monedas.doy_codigo(QStringLiteral("EURO")), 902);
    EXPECT_EQ(monedas.doy_nombre(902), QStringLiteral("EURO"));
    EXPECT_EQ(monedas.doy_nombre(858), QStringLiteral("PESO URUGUAYO"));
    // One record is kept per currency found, EURO and 858, and each carries its symbol.
    ASSERT_EQ(monedas.registros.count(), 2);
    EXPECT_EQ(monedas.registros.get_item(0).signo, QString());

    // inicializar empties the cache, so the next lookups see the edited codes and names.
    monedas.inicializar();
    EXPECT_EQ(monedas.registros.count(), 0);
    EXPECT_EQ(monedas.doy_codigo(QStringLiteral("EURO")), 978);
    EXPECT_EQ(monedas.doy_nombre(858), QStringLiteral("PESO"));
}

TEST_P(CurrencyCatalogTest, MissingCurrenciesAreAskedAgain)
{
    Tmonedas monedas(&db);
    // Misses return 0 and empty text and leave nothing in registros. The currency inserted next is
    // therefore found, and it is the first remembered record.
    EXPECT_EQ(monedas.doy_codigo(QStringLiteral("DRACMA")), 0);
    EXPECT_EQ(monedas.doy_nombre(300), QString());
    run({QStringLiteral("insert into D0000010 (codigo, moneda, signo) values (300, 'DRACMA', 'D')")});
    EXPECT_EQ(monedas.doy_codigo(QStringLiteral("DRACMA")), 300);
    EXPECT_EQ(monedas.doy_nombre(300), QStringLiteral("DRACMA"));
    EXPECT_EQ(monedas.registros.get_item(0).signo, QStringLiteral("D"));
}

TEST_P(CurrencyCatalogTest, FillersListByNameWithCodes)
{
    Tmonedas monedas(&db);
    // Marks both currencies for invoicing. The test does not fix this filler's order, so it sorts
    // the texts before comparing.
    monedas.seteoMonedaFact(858, true);
    monedas.seteoMonedaFact(840, true);
    run({QStringLiteral("update D0000010 set cod_latu=5 where codigo=902")});

    ItemList combo;
    monedas.cargo_monedas_fact(combo);
    QStringList facturacion = textsOf(combo);
    facturacion.sort();
    EXPECT_EQ(facturacion, (QStringList{QStringLiteral("DOLARES AMERICANOS"),
                                        QStringLiteral("PESO URUGUAYO")}));
    monedas.seteoMonedaFact(840, false);
    monedas.cargo_monedas_fact(combo);
    // Unmarking 840 removes it on the next fill, which shows the filler replaces its list.
    EXPECT_EQ(dataOf(combo), QList<int>{858});

    // Only 902 has a LATU code. The combo holds the currency code 902 as data, while the LATU
    // lookups answer 5.
    monedas.cargo_combo_latu(combo);
    EXPECT_EQ(textsOf(combo), QStringList{QStringLiteral("EURO")});
    EXPECT_EQ(dataOf(combo), QList<int>{902});
    EXPECT_EQ(monedas.doy_nombre_latu(5), QStringLiteral("EURO"));
    EXPECT_EQ(monedas.doy_codigo_latu(QStringLiteral("EURO")), 5);
    EXPECT_EQ(monedas.doy_codigo_latu_por_cod(902), 5);

    monedas.cargo_combo(combo);
    ASSERT_EQ(combo.count(), 25);
    EXPECT_EQ(combo.at(0).text, QStringLiteral("BOLIVAR"));
    EXPECT_EQ(combo.at(0).data, 862);
    EXPECT_EQ(combo.at(24).text, QStringLiteral("YUANES RENMIBI"));
    // With 25 entries, nothing is selected.
    EXPECT_EQ(combo.currentIndex, -1);

    ItemList lista;
    monedas.listoCodigoDescripcion(lista);
    ASSERT_EQ(lista.count(), 25);
    // Uses the same name order as the combo, with the code as text and the name as the only
    // sub-item.
    EXPECT_EQ(lista.at(0).text, QStringLiteral("862"));
    EXPECT_EQ(lista.at(0).subItems, QStringList{QStringLiteral("BOLIVAR")});

    monedas.cargoListaMonedasCheck(lista);
    // This filler appends to the 25 rows already in the list. Of its own 25 rows, only 858 is
    // ticked, the one currency still marked for invoicing.
    ASSERT_EQ(lista.count(), 50);
    for (int i = 25; i < 50; ++i)
        EXPECT_EQ(lista.at(i).checked, lista.at(i).data == 858) << lista.at(i).text.toStdString();

    ItemList grilla;
    grilla.add(QStringLiteral("old"));
    monedas.cargo_stringGrig_arbitrajes(grilla);
    // Replaces the old row and lists every currency except DOLARES AMERICANOS.
    EXPECT_EQ(grilla.count(), 24);
    EXPECT_FALSE(textsOf(grilla).contains(QStringLiteral("DOLARES AMERICANOS")));
    EXPECT_EQ(grilla.at(0).text, QStringLiteral("BOLIVAR"));
}

TEST_P(CurrencyCatalogTest, SingleCurrencyIsSelected)
{
    // A three-column table made before the start keeps its single row, so the constructor adds no
    // currencies to an existing table.
    run({QStringLiteral("create table D0000010 (codigo integer, moneda varchar(240), "
                        "signo varchar(3))"),
         QStringLiteral("insert into D0000010 values (858, 'PESO URUGUAYO', '$')")});
    Tmonedas monedas(&db);
    EXPECT_EQ(countRows(QStringLiteral("from D0000010")), 1);
    ItemList combo;
    monedas.cargo_combo(combo);
    // The only entry is selected.
    EXPECT_EQ(combo.currentText(), QStringLiteral("PESO URUGUAYO"));
    EXPECT_EQ(monedas.doy_signo(QStringLiteral("PESO URUGUAYO")), QStringLiteral("$"));
}

// A table with every column the office's other systems keep.
TEST_P(CurrencyCatalogTest, ExternalCodesOfAFullTable)
{
    run({QStringLiteral("create table D0000010 (codigo integer, moneda varchar(240), "
                        "signo varchar(3), cod_brou integer, mone_fact integer, cod_latu integer, "
                        "codigo_dgi varchar(10), cod_dna varchar(10), CodExterno varchar(20))"),
         QStringLiteral("insert into D0000010 values (858, 'PESO URUGUAYO', '$', 7, 1, 2, "
                        "'UYU', '1', NULL)")});
    Tmonedas monedas(&db);
    // An external code with an apostrophe round-trips and is found again by both reverse lookups.
    monedas.set_codigo_externo(858, QStringLiteral("O'UY"));
    EXPECT_EQ(monedas.doy_codigo_externo(858), QStringLiteral("O'UY"));
    EXPECT_EQ(monedas.doy_codigo_segun_externo(QStringLiteral("O'UY")), 858);
    EXPECT_EQ(monedas.doy_codigo_porexterno(QStringLiteral("O'UY")), 858);
    EXPECT_EQ(monedas.doy_codigo_brou(QStringLiteral("PESO URUGUAYO")), 7);
    EXPECT_EQ(monedas.doy_codigo_dgi(858), QStringLiteral("UYU"));
    EXPECT_EQ(monedas.doy_codigo_dna(858), QStringLiteral("1"));

    // Each lookup below runs in order while the array is initialised, and each uses a key that the
    // single row lacks: numbers give 0 and strings give empty text.
    const struct
    {
        const char *what;
        QString found;
        QString expected;
    } notFound[] = {
        {"code by external code", QString::number(monedas.doy_codigo_segun_externo("XX")), "0"},
        {"external code", monedas.doy_codigo_externo(1), ""},
        {"customs code", monedas.doy_codigo_dna(1), ""},
        {"tax office code", monedas.doy_codigo_dgi(1), ""},
        {"bank code", QString::number(monedas.doy_codigo_brou("XX")), "0"},
        {"LATU code by name", QString::number(monedas.doy_codigo_latu("XX")), "0"},
        {"LATU code by code", QString::number(monedas.doy_codigo_latu_por_cod(1)), "0"},
        {"name by LATU code", monedas.doy_nombre_latu(99), ""},
        {"symbol by name", monedas.doy_signo("XX"), ""},
        {"symbol by code", monedas.doy_signo_codigo(1), ""},
        {"code", QString::number(monedas.doy_codigo("XX")), "0"},
        {"name", monedas.doy_nombre(1), ""},
    };
    for (const auto &c : notFound)
        EXPECT_EQ(c.found, c.expected) << c.what;
}

QM_INSTANTIATE_FOR_ENGINES(CurrencyCatalogTest);

}  // namespace
