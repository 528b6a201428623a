/*
 * Checks, on each engine, how quotation items are saved to and loaded from their four tables,
 * copied, reset and listed, and how calculation lines and magnitudes become texts. The fixture
 * lays out the quotation and dua databases, inserts three expense concepts, and builds the expense
 * and magnitude objects that the tests read through. armo_tres and armo_muchos fill items in
 * memory. describo flattens every field into text, so a saved list and its reloaded copy compare
 * line by line. volcado dumps the raw rows for comparison with a stored file.
 */
#include "database_setup.h"
#include "doy_texto_valor.h"
#include "engine_fixture.h"
#include "item_list.h"
#include "tgastos.h"
#include "trubros.h"
#include "tvariables.h"

#include <QFile>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// The tests' SQL texts repeat 9001 literally, and the golden-file test also saves under 9002.
// Changing this value means changing those texts and the stored files too.
constexpr int kCoti = 9001;

// Expense concepts with their tax indicators: code, name, indicator.
const QStringList kConcepts{
    QStringLiteral("insert into D0000012 (codigo, nombre, indfact) values (1, 'FLETE', 0)"),
    QStringLiteral("insert into D0000012 (codigo, nombre, indfact) values (2, 'ESTIBA', 1)"),
    QStringLiteral("insert into D0000012 (codigo, nombre, indfact) values (3, 'TASA', 3)"),
};

// Arguments follow Tlinea_calculo's member order: condition, range from, range to, calculation
// type, value, base.
Tlinea_calculo linea(int condicion, double desde, double hasta, int tipo, double valor, int sobre)
{
    return Tlinea_calculo{condicion, desde, hasta, tipo, valor, sobre};
}

// Derives the flags from the concept number, so each concept stores different values. Concept 2
// gets separa_concepto and anticipa set, with base -1. Concept 3 gets liq_impuestos with base 1.
// Concept 1 has every flag but siempre false and base -1.
Tlinea_rubro &agrego_concepto(Trubro_facturacion &rubro, int concepto, double maximo)
{
    Tlinea_rubro &c = rubro.conceptos.add();
    c.concepto = concepto;
    c.maximo = maximo;
    c.moneda = 858;
    c.siempre = true;
    c.separa_concepto = concepto % 2 == 0;
    c.liq_impuestos = concepto == 3;
    c.sobre_que_liq_impuestos = concepto == 3 ? 1 : -1;
    c.anticipa = concepto == 2;
    return c;
}

// Every field of every item, one text per item, concept and calculation line.
QStringList describo(const Trubros &rubros)
{
    // Amounts print with four decimals, so values that differ below that, such as 1e-7, print
    // alike. For example, linea(1, 0, 10000, 2, 1.5, 2) under prefix "    " gives "    calc 1
    // 0.0000 10000.0000 2 1.5000 2".
    auto calculos = [](const Tlineas_calculos &ls, const QString &prefijo) {
        QStringList t;
        for (int j = 0; j < ls.count(); ++j) {
            const Tlinea_calculo &l = ls.getitem(j);
            t << QStringLiteral("%1calc %2 %3 %4 %5 %6 %7")
                     .arg(prefijo)
                     .arg(l.condicion)
                     .arg(l.desde, 0, 'f', 4)
                     .arg(l.hasta, 0, 'f', 4)
                     .arg(l.tipo_calculo)
                     .arg(l.valor, 0, 'f', 4)
                     .arg(l.sobre);
        }
        return t;
    };
    QStringList t;
    for (int i = 0; i < rubros.count(); ++i) {
        const Trubro_facturacion &r = rubros.getItem(i).rubro;
        // Booleans go through the int overload and print as 0 or 1.
        t << QStringLiteral("rubro %1|%2|%3|%4|%5|%6|%7|%8")
                 .arg(r.nombre_cliente)
                 .arg(r.modo_liquidacion)
                 .arg(r.moneda)
                 .arg(r.abrir_conceptos)
                 .arg(r.observaciones)
                 .arg(r.minimo, 0, 'f', 4)
                 .arg(r.maximo, 0, 'f', 4)
                 .arg(r.IndFact);
        for (int k = 0; k < r.conceptos.count(); ++k) {
            const Tlinea_rubro &c = r.conceptos.getitem(k);
            t << QStringLiteral("  conc %1 %2 %3 %4 %5 %6 %7 %8")
                     .arg(c.concepto)
                     .arg(c.maximo, 0, 'f', 4)
                     .arg(c.moneda)
                     .arg(c.siempre)
                     .arg(c.separa_concepto)
                     .arg(c.liq_impuestos)
                     .arg(c.sobre_que_liq_impuestos)
                     .arg(c.anticipa);
            t << calculos(c.lineas, QStringLiteral("    "));
        }
        // The item's own calculation lines come after all its concepts and are indented less than
        // concept lines.
        t << calculos(r.calculo, QStringLiteral("  "));
    }
    return t;
}

class QuotesItemsTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const QString sources = QString::fromLocal8Bit(qgetenv("QM_SOURCE_DIR"));
        DatabaseSetup(db, sources).run(QStringLiteral("coti"), true);
        DatabaseSetup(db, sources).run(QStringLiteral("dua"), false);
        gastos = std::make_unique<Tgastos>(&db, &db, &db);
        // The indicators inserted here (0, 1 and 3 for concepts 1, 2 and 3) are what the indicator
        // test's expectations rest on.
        run(kConcepts);
        variables = std::make_unique<Tvariables>(&db);
    }

    // Three items: concepts with calculation lines, an empty one, one of each.
    void armo_tres(Trubros &rubros)
    {
        // Items take positions 1 to 3 in save order, so the empty VACÍO item is position 2 in the
        // tests' row counts. Item 1's second concept has two lines, the second open-ended through
        // hasta_abierto.
        Trubro_facturacion &a = rubros.add().rubro;
        a.nombre_cliente = QStringLiteral("HONORARIOS D'ADUANA");
        a.modo_liquidacion = 2;
        a.moneda = 840;
        a.abrir_conceptos = true;
        a.observaciones = QStringLiteral("según acuerdo");
        a.minimo = 10.5;
        a.maximo = 2500.25;
        a.IndFact = 3;
        agrego_concepto(a, 1, 100).lineas.add(linea(0, 0, 0, 0, 150, 0));
        Tlinea_rubro &segundo = agrego_concepto(a, 2, 50);
        segundo.lineas.add(linea(1, 0, 10000, 2, 1.5, 2));
        segundo.lineas.add(linea(1, 10000, hasta_abierto, 1, 12, 3));
        a.calculo.add(linea(0, 0, 0, 0, 75, 0));
        Trubro_facturacion &b = rubros.add().rubro;
        b.nombre_cliente = QStringLiteral("VACÍO");
        b.IndFact = 4;
        Trubro_facturacion &c = rubros.add().rubro;
        c.nombre_cliente = QStringLiteral("TASAS");
        c.modo_liquidacion = 0;
        c.moneda = 858;
        c.IndFact = 3;
        agrego_concepto(c, 3, 20).lineas.add(linea(4, 1, 5, 1, 3, 4));
        c.calculo.add(linea(0, 0, 0, 0, 1, 0));
        c.calculo.add(linea(2, 100, 200, 2, 0.75, 1));
    }

    QStringList cargados(int codigo)
    {
        // A fresh list means the comparison sees only what the tables hold.
        Trubros leidos(&db);
        leidos.cargo(codigo, *gastos);
        return describo(leidos);
    }

    std::unique_ptr<Tgastos> gastos;
    std::unique_ptr<Tvariables> variables;
};

TEST_P(QuotesItemsTest, SavedItemsLoadBackWithTheirConceptsAndCalculationLines)
{
    Trubros rubros(&db);
    armo_tres(rubros);
    rubros.salvo(kCoti);
    EXPECT_EQ(cargados(kCoti), describo(rubros));
    // There are three item rows. Position 2, the empty item, has an item row but no concept rows
    // in COTI0004 and no item calculation rows in COTI0008. COTI0007 holds item 1, concept 2's two
    // lines as Orden 1 and 2.
    EXPECT_EQ(countRows(QStringLiteral("from COTI0003 where CodCoti=9001")), 3);
    EXPECT_EQ(countRows(QStringLiteral("from COTI0003 where CodCoti=9001 and Orden=2")), 1);
    EXPECT_EQ(countRows(QStringLiteral("from COTI0004 where CodCoti=9001 and Orden_Rubro=2")), 0);
    EXPECT_EQ(countRows(QStringLiteral("from COTI0008 where CodCoti=9001 and Orden_Rubro=2")), 0);
    EXPECT_EQ(countRows(QStringLiteral("from COTI0007 where CodCoti=9001 and OrdenRubro=1 and "
                                       "OrdenConc=2 and Orden in (1, 2)")),
              2);
}

TEST_P(QuotesItemsTest, SavingAgainRewritesPositionsFromTheMemoryOrder)
{
    Trubros rubros(&db);
    armo_tres(rubros);
    rubros.salvo(kCoti);
    // Removing VACÍO moves TASAS from position 3 to 2. After the second save, its concept 3, its
    // one concept line and its two item lines sit under position 2. The new third item has no
    // concepts, so no concept rows remain at position 3.
    rubros.remove(1);
    rubros.add().rubro.nombre_cliente = QStringLiteral("ÚLTIMO");
    rubros.salvo(kCoti);
    EXPECT_EQ(cargados(kCoti), describo(rubros));
    EXPECT_EQ(firstValue(QStringLiteral("select nombre_cliente from COTI0003 where CodCoti=9001 "
                                        "and Orden=2")),
              QStringLiteral("TASAS"));
    EXPECT_EQ(firstValue(QStringLiteral("select concepto from COTI0004 where CodCoti=9001 and "
                                        "Orden_Rubro=2 and Orden=1")),
              QStringLiteral("3"));
    EXPECT_EQ(countRows(QStringLiteral("from COTI0007 where CodCoti=9001 and OrdenRubro=2")), 1);
    EXPECT_EQ(countRows(QStringLiteral("from COTI0008 where CodCoti=9001 and Orden_Rubro=2")), 2);
    EXPECT_EQ(countRows(QStringLiteral("from COTI0004 where CodCoti=9001 and Orden_Rubro=3")), 0);
}

TEST_P(QuotesItemsTest, SavingJoinsTheCallersTransaction)
{
    Trubros rubros(&db);
    armo_tres(rubros);
    rubros.salvo(kCoti);
    const QStringList guardados = cargados(kCoti);
    rubros.remove(0);
    // The rollback undoes a save made inside an open transaction and the commit keeps it, so salvo
    // works within the caller's transaction.
    db.BeginTransaction();
    rubros.salvo(kCoti);
    db.RollbackTransaction();
    EXPECT_EQ(cargados(kCoti), guardados);
    db.BeginTransaction();
    rubros.salvo(kCoti);
    db.EndTransaction();
    EXPECT_EQ(cargados(kCoti), describo(rubros));
}

TEST_P(QuotesItemsTest, ItemWithoutIndicatorTakesItFromItsFirstFoundConcept)
{
    struct Caso
    {
        int guardado;
        QList<int> conceptos;
        int esperado;
    };
    const QList<Caso> casos{
        {0, {1, 2}, 10},  // first concept has none; the second's 1 becomes 10
        {0, {3, 2}, 3},
        {3, {2}, 3},      // a stored indicator stays
        {0, {99}, 0},     // an unknown concept gives nothing
    };
    // Every case saves under the same code, which replaces the previous case's items. Each reads
    // back with Tgastos holding kConcepts' indicators: 0 for concept 1, 1 for 2, 3 for 3.
    for (const Caso &caso : casos) {
        Trubros rubros(&db);
        Trubro_facturacion &r = rubros.add().rubro;
        r.IndFact = caso.guardado;
        for (int concepto : caso.conceptos)
            agrego_concepto(r, concepto, 1);
        rubros.salvo(kCoti);
        Trubros leidos(&db);
        leidos.cargo(kCoti, *gastos);
        EXPECT_EQ(leidos.getItem(0).rubro.IndFact, caso.esperado) << caso.guardado;
    }
}

// Forty more items with texts that look like SQL, accents, quotes, and amounts of every size.
void armo_muchos(Trubros &rubros)
{
    // Item i gets i % 6 concepts, concept k gets k % 3 lines, and the item gets i % 4 lines of its
    // own. For i = 5 that means concepts 1, 2, 3, 1, 2 (a repeated code) with 0, 1, 2, 0, 1 lines,
    // one item line, and a null observaciones, as for every multiple of 5.
    for (int i = 0; i < 40; ++i) {
        Trubro_facturacion &r = rubros.add().rubro;
        r.nombre_cliente = QStringLiteral("RUBRO %1 'ñandú' \"x\"; -- drop table COTI0003").arg(i);
        r.modo_liquidacion = i % 3;
        r.moneda = i % 2 == 0 ? 858 : 840;
        r.abrir_conceptos = i % 2 == 1;
        r.observaciones = i % 5 == 0 ? QString() : QStringLiteral("obs\\%1 ' '' %2").arg(i).arg(-i);
        r.minimo = i * 1.25;
        r.maximo = i * 1000.5 + 0.1;
        r.IndFact = i % 4;
        for (int k = 0; k < i % 6; ++k) {
            Tlinea_rubro &c = agrego_concepto(r, k % 3 + 1, k * 0.1 + 1e-7);
            for (int j = 0; j < k % 3; ++j)
                c.lineas.add(linea(j, j * 0.1, j * 1e6 + 0.5, j % 3, -5.5 + j, j));
        }
        for (int j = 0; j < i % 4; ++j)
            r.calculo.add(linea(j, j, hasta_abierto, 2, 0.33 * j, 1));
    }
}

// The stored rows of every item table, each row its columns joined by '|'.
QStringList volcado(EngineTest &prueba, const std::function<QString(const QString &)> &valor)
{
    const QStringList selects{
        QStringLiteral("select * from COTI0003 order by CodCoti, Orden"),
        QStringLiteral("select * from COTI0004 order by CodCoti, Orden_Rubro, Orden"),
        QStringLiteral("select * from COTI0007 order by CodCoti, OrdenRubro, OrdenConc, Orden"),
        QStringLiteral("select * from COTI0008 order by CodCoti, Orden_Rubro, Orden"),
    };
    QStringList filas;
    // Each dump follows its select text, so a mismatch in the stored file shows which table
    // changed.
    for (const QString &select : selects)
        filas << select << valor(select);
    return filas;
}

TEST_P(QuotesItemsTest, SavesStoreTheSameRowsAsTheyAlwaysHave)
{
    // Columns are read as text and joined with '|', and rows with newlines, so a whole table
    // compares as one string.
    auto filas = [this](const QString &select) {
        auto q = query();
        q->SQL = QStringList{select};
        QStringList resultado;
        for (q->setActive(true); !q->Eof(); q->Next()) {
            QStringList columnas;
            for (int i = 0; i < q->FieldCount(); ++i)
                columnas << q->Fields(i).AsString();
            resultado << columnas.join(QLatin1Char('|'));
        }
        return resultado.join(QLatin1Char('\n'));
    };
    Trubros rubros(&db);
    armo_tres(rubros);
    armo_muchos(rubros);
    rubros.salvo(kCoti);
    rubros.salvo(kCoti + 1);
    QStringList guardado = volcado(*this, filas);
    // The list shrinks as it goes, so removing index 2i takes the original items 0, 3, 6 through
    // 33. That is twelve of 43, leaving 31 before armo_tres adds three more.
    for (int i = 0; i < 12; ++i)
        rubros.remove(i * 2);
    armo_tres(rubros);
    // Only 9001 is saved again, so the second dump also shows 9002 unchanged.
    rubros.salvo(kCoti);
    guardado << volcado(*this, filas);

    const QString archivo = QStringLiteral("%1/tests/quotes/data/filas_rubros_%2.txt")
                                .arg(qEnvironmentVariable("QM_SOURCE_DIR"),
                                     isPostgres() ? QStringLiteral("postgresql")
                                                  : QStringLiteral("sqlite"));
    QFile esperado(archivo);
    // With QM_GRABO_FILAS set, this run rewrites the file and nothing is compared. Otherwise the
    // dumps must match that engine's file exactly.
    if (qEnvironmentVariableIsSet("QM_GRABO_FILAS")) {
        ASSERT_TRUE(esperado.open(QIODevice::WriteOnly | QIODevice::Truncate));
        esperado.write(guardado.join(QLatin1Char('\n')).toUtf8() + '\n');
        return;
    }
    ASSERT_TRUE(esperado.open(QIODevice::ReadOnly)) << archivo.toStdString();
    EXPECT_EQ(QString::fromUtf8(esperado.readAll()), guardado.join(QLatin1Char('\n')) + '\n');
}

TEST_P(QuotesItemsTest, CopiesShareNothingWithTheirSource)
{
    Trubros rubros(&db);
    armo_tres(rubros);
    Trubros copia(&db);
    // The copy starts with one item yet ends equal to the source, so copiar replaces what the
    // target held.
    copia.add();
    copia.copiar(rubros);
    EXPECT_EQ(describo(copia), describo(rubros));
    const QStringList antes = describo(rubros);
    Trubro_facturacion &primero = copia.getItem(0).rubro;
    // Changing the copy's item, concept and nested line values must leave the source untouched.
    primero.calculo.getitem(0).valor = 1;
    primero.conceptos.getitem(1).lineas.getitem(0).hasta = 7;
    primero.conceptos.getitem(0).concepto = 5;
    primero.nombre_cliente = QStringLiteral("OTRO");
    EXPECT_EQ(describo(rubros), antes);
    EXPECT_TRUE(rubros.getItem(0).rubro.existe_concepto(2));
    EXPECT_FALSE(rubros.getItem(0).rubro.existe_concepto(3));
}

TEST_P(QuotesItemsTest, InicializoEmptiesTheItem)
{
    Trubros rubros(&db);
    armo_tres(rubros);
    Trubro_facturacion &r = rubros.getItem(0).rubro;
    // inicializo sets modo_liquidacion to -1 and clears currency, texts, amounts, concepts and
    // lines, but it keeps IndFact, so 3 stays at the end.
    r.inicializo();
    EXPECT_EQ(describo(rubros).first(), QStringLiteral("rubro |-1|0|0||0.0000|0.0000|3"));
    EXPECT_EQ(r.conceptos.count(), 0);
    EXPECT_EQ(r.calculo.count(), 0);
}

TEST_P(QuotesItemsTest, ItemNamesOfEveryQuotationFillListsAndCombos)
{
    Trubros rubros(&db);
    armo_tres(rubros);
    rubros.salvo(kCoti);
    Trubro_facturacion &rubro = rubros.getItem(0).rubro;
    ItemList combo;
    rubro.cargo_combo(combo);
    ItemList lista;
    rubro.cargo_lista(lista);
    QStringList nombres;
    for (const ListItem &item : combo.items)
        nombres << item.text;
    // The combo lists item names from every quotation in COTI0003, demo rows included, not just
    // from this one.
    ASSERT_EQ(combo.count(), countRows(QStringLiteral("from COTI0003")));
    EXPECT_EQ(lista.count(), combo.count());
    EXPECT_TRUE(std::is_sorted(nombres.begin(), nombres.end())) << nombres.join('|').toStdString();
    for (const QString &nombre : QStringList{"HONORARIOS D'ADUANA", "TASAS", "VACÍO"})
        EXPECT_TRUE(nombres.contains(nombre)) << nombre.toStdString();
}

TEST_P(QuotesItemsTest, CalculationLineSentences)
{
    struct Caso
    {
        int condicion;
        double desde, hasta, valor;
        int sobre, tipo;
        QString texto;
    };
    // Condition 1 reads VALOR CIF, condition 3 PESO BRUTO (KG), and base 2 VALOR FOB. Type 2 gives
    // a percentage, 1 a per-unit amount and 0 a fixed value. hasta_abierto prints as "--", and
    // condition 0 leaves the range out, as the fifth case shows. An unknown type such as 7 ends
    // the text after the range.
    const QList<Caso> casos{
        {0, 0, 0, 150, 0, 0, "valor fijo   150.0000"},
        {1, 0, 10000, 1.5, 2, 2, "Si VALOR CIF desde 0 hasta 10000,     1.5000% sobre VALOR FOB"},
        {1, 0, hasta_abierto, 1.5, 2, 2, "Si VALOR CIF desde 0 hasta --,     1.5000% sobre VALOR FOB"},
        {0, 0, 0, 12, 2, 1, "   12.0000 por VALOR FOB"},
        {0, 5, 9, 12, 2, 1, "   12.0000 por VALOR FOB"},
        {3, 0.25, 1e6, 1234567.125, 0, 0, "Si PESO BRUTO (KG) desde 0.25 hasta 1000000, valor fijo 1234567.1250"},
        {1, 1, 2, 3, 0, 7, "Si VALOR CIF desde 1 hasta 2, "},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(doy_texto_valor(*variables, c.condicion, c.desde, c.hasta, c.valor, c.sobre,
                                  c.tipo),
                  c.texto);
}

TEST_P(QuotesItemsTest, MagnitudesByOperationType)
{
    // Codes are looked up by operation type and name; both the no-condition name and an unknown
    // type give 0.
    EXPECT_EQ(variables->doy_codigo(QStringLiteral("DUA"), QStringLiteral("VALOR FOB")), 2);
    EXPECT_EQ(variables->doy_codigo(QStringLiteral("DUA"), QStringLiteral("-- Sin Condicion --")), 0);
    EXPECT_EQ(variables->doy_codigo(QStringLiteral("D'UA"), QStringLiteral("VALOR FOB")), 0);
    EXPECT_EQ(variables->doy_nombre(9), QStringLiteral("METROS CÚBICOS"));
    EXPECT_EQ(variables->doy_nombre(99), QString());
    ItemList combo;
    // Each fill replaces the combo's items. An unknown type leaves it empty with no selection, and
    // DUA fills six without selecting one.
    variables->cargo_combo(QStringLiteral("DSMRA"), combo);
    ASSERT_EQ(combo.count(), 1);
    EXPECT_EQ(combo.currentText(), QStringLiteral("CANTIDAD DE CONTENEDORES"));
    variables->cargo_combo(QStringLiteral("NINGUNO"), combo);
    EXPECT_EQ(combo.count(), 0);
    EXPECT_EQ(combo.currentIndex, -1);
    variables->cargo_combo(QStringLiteral("DUA"), combo);
    EXPECT_EQ(combo.count(), 6);
    EXPECT_EQ(combo.currentIndex, -1);
}

TEST(TextosDeVariables, CalculationTypesAndTaxBases)
{
    // Codes past the known calculation types and tax bases, here 3 and -1, give empty texts.
    const QStringList tipos{Tvariables::doy_tipo_calculo(0), Tvariables::doy_tipo_calculo(1),
                            Tvariables::doy_tipo_calculo(2), Tvariables::doy_tipo_calculo(3)};
    EXPECT_EQ(tipos, (QStringList{"Valor Fijo", "Valor Fijo Aplicado", "Porcentual", ""}));
    const QStringList bases{Tvariables::doy_sobre_imp_com(0), Tvariables::doy_sobre_imp_com(1),
                            Tvariables::doy_sobre_imp_com(-1)};
    EXPECT_EQ(bases, (QStringList{"Ganancia", "Total", ""}));
}

QM_INSTANTIATE_FOR_ENGINES(QuotesItemsTest);

}  // namespace
