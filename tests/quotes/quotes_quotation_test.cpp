// General and particular quotations on SQLite and PostgreSQL: codes, saving and loading whole,
// deletion, states, parents and the lists the windows show.
#include "cotizaciones_globales.h"
#include "item_list_values.h"
#include "quotes_fixture.h"
#include "tautorizaciones.h"
#include "tcoti_cliente.h"

#include <QSet>

namespace {

TDateTime dia(int year, int month, int day)
{
    return TDateTime::fromDate(QDate(year, month, day));
}

class QuotesQuotationTest : public QuotesTest
{
protected:
    // A general quotation with three items, the first with a concept and a calculation line.
    void armo(Tcotizacion &coti, const QString &nombre)
    {
        // The reset comes first because NewQuotationsTakeTheNextFreeCode fills the same object
        // twice: without it the second quotation would keep the first one's code and items instead
        // of taking a new code.
        coti.inicializo();
        coti.nombre = nombre;
        coti.tipo_oper = 1;
        coti.operativa = 3;
        coti.sub_operativa = 31;
        coti.receptoria = 5;
        coti.transporte = 3;
        coti.funcionario = 4;
        coti.fecha = dia(2026, 12, 13);
        coti.observacion = QStringLiteral("Tarifa de prueba");
        for (const char *item : {"HONORARIOS", "FLETE", "TASAS"}) {
            Trubro_facturacion &rubro = coti.rubros.add().rubro;
            rubro.nombre_cliente = QString::fromLatin1(item);
            rubro.modo_liquidacion = 0;
            rubro.moneda = 840;
            rubro.IndFact = 3;
        }
        // Only the first item gets a concept and a calculation line, so the load and reorder tests
        // expect one line under item 0 and one COTI0004 row once HONORARIOS survives.
        Tlinea_rubro &concepto = coti.rubros.getItem(0).rubro.conceptos.add();
        concepto.concepto = 1;
        concepto.lineas.add(Tlinea_calculo{0, 0, 0, 0, 150, 0});
    }

    // Reads COTI0003 back as "Orden nombre_cliente" texts in stored order, so a test can check
    // both the renumbering and which items remain.
    QStringList storedItems(int codigo)
    {
        QStringList filas;
        auto q = query();
        q->SQL << QStringLiteral("select Orden, nombre_cliente from COTI0003 where CodCoti=") +
                      QString::number(codigo)
               << QStringLiteral("order by Orden");
        for (q->setActive(true); !q->Eof(); q->Next())
            filas << q->Fields(0).AsString() + QLatin1Char(' ') + q->Fields(1).AsString();
        return filas;
    }

    // Totals a quotation's rows over the header and its item tables; zero means nothing of it is
    // left anywhere.
    int rowsOf(int codigo)
    {
        int filas = 0;
        for (const char *tabla : {"COTI0001", "COTI0002", "COTI0003", "COTI0004", "COTI0007",
                                  "COTI0008"}) {
            // The texts are compared as QByteArray because == on two const char* would compare
            // pointers, not text.
            const char *clave = QByteArray(tabla) == "COTI0001" ? "codigo" : "CodCoti";
            filas += countRows(QStringLiteral("from %1 where %2 = %3")
                                   .arg(QLatin1String(tabla), QLatin1String(clave))
                                   .arg(codigo));
        }
        return filas;
    }
};

// Codes follow the highest stored one rather than filling gaps: with 1, 2 and 7 stored, the next
// save takes 8, not 3.
TEST_P(QuotesQuotationTest, NewQuotationsTakeTheNextFreeCode)
{
    // An empty COTI0001 makes the first code 1.
    run({QStringLiteral("delete from COTI0001")});
    Tcotizacion coti(&db);
    armo(coti, QStringLiteral("PRIMERA"));
    coti.salvo();
    EXPECT_EQ(coti.codigo, 1);

    run({QStringLiteral("insert into COTI0001 (codigo, nombre) values (2, 'B')"),
         QStringLiteral("insert into COTI0001 (codigo, nombre) values (7, 'C')")});
    armo(coti, QStringLiteral("OCTAVA"));
    coti.salvo();
    EXPECT_EQ(coti.codigo, 8);
    EXPECT_EQ(coti.doy_codigo(QStringLiteral("OCTAVA")), 8);
    EXPECT_EQ(coti.doy_nombre(8), QStringLiteral("OCTAVA"));
    // Lookups of an unknown name or code give 0 and an empty string rather than failing.
    EXPECT_EQ(coti.doy_codigo(QStringLiteral("NO EXISTE")), 0);
    EXPECT_EQ(coti.doy_nombre(99), QString());
}

// An unset validity date is written as the text 18991230 and loads back as a zero date, while the
// real date 2026-12-13 is stored as 20261213.
TEST_P(QuotesQuotationTest, SavedQuotationLoadsBackWithZeroDatesStoredAs18991230)
{
    armo(*Cotizacion, QStringLiteral("IDA Y VUELTA"));
    Cotizacion->estado = Tcotizacion::ACEPTADA;
    Cotizacion->padre = 7;
    Cotizacion->salvo();
    const int codigo = Cotizacion->codigo;
    EXPECT_EQ(firstValue(QStringLiteral("select vigencia_desde from COTI0001 where codigo = ") +
                         QString::number(codigo)),
              QStringLiteral("18991230"));
    EXPECT_EQ(firstValue(QStringLiteral("select fecha from COTI0001 where codigo = ") +
                         QString::number(codigo)),
              QStringLiteral("20261213"));

    // Loading into a second object makes every checked value come from the database, not from the
    // object that saved it.
    ASSERT_TRUE(Cotizacion2->cargo(codigo));
    const Tcotizacion &c = *Cotizacion2;
    EXPECT_EQ(c.nombre, QStringLiteral("IDA Y VUELTA"));
    // Index 6 is the state, which this test expects to be 2 for ACEPTADA; index 7 is the parent,
    // 7.
    EXPECT_EQ(QList<int>({c.tipo_oper, c.operativa, c.sub_operativa, c.receptoria, c.transporte,
                          c.funcionario, c.estado, c.padre}),
              QList<int>({1, 3, 31, 5, 3, 4, 2, 7}));
    EXPECT_EQ(c.fecha, dia(2026, 12, 13));
    EXPECT_TRUE(c.vigencia_desde.isZero());
    EXPECT_TRUE(c.vigencia_hasta.isZero());
    EXPECT_EQ(c.observacion, QStringLiteral("Tarifa de prueba"));
    ASSERT_EQ(c.rubros.count(), 3);
    EXPECT_EQ(c.rubros.getItem(0).rubro.conceptos.getitem(0).lineas.count(), 1);

    // A failed load returns false and still clears the code and the items, so no trace of the
    // previous quotation is left.
    EXPECT_FALSE(Cotizacion2->cargo(9999));
    EXPECT_EQ(Cotizacion2->codigo, 0);
    EXPECT_EQ(Cotizacion2->rubros.count(), 0);
}

TEST_P(QuotesQuotationTest, SavingAgainStoresTheItemsInTheirNewOrderOnly)
{
    armo(*Cotizacion, QStringLiteral("REORDENADA"));
    Cotizacion->salvo();
    const int codigo = Cotizacion->codigo;
    ASSERT_TRUE(Cotizacion->cargo(codigo));
    Cotizacion->rubros.remove(1);  // FLETE
    // Traced: after remove(1) the list is [HONORARIOS, TASAS]; the copy makes it [HONORARIOS,
    // TASAS, HONORARIOS'], and remove(0) leaves [TASAS, HONORARIOS'].
    Cotizacion->rubros.add().rubro.copio(Cotizacion->rubros.getItem(0).rubro);
    Cotizacion->rubros.remove(0);  // HONORARIOS moves to the end
    Cotizacion->salvo();

    EXPECT_EQ(Cotizacion->codigo, codigo);
    // The orders are renumbered 1 and 2, and the FLETE row is gone rather than left behind under
    // its old order.
    EXPECT_EQ(storedItems(codigo), (QStringList{"1 TASAS", "2 HONORARIOS"}));
    // The one concept travelled with HONORARIOS through copio, so exactly one COTI0004 row
    // remains.
    EXPECT_EQ(countRows(QStringLiteral("from COTI0004 where CodCoti = ") + QString::number(codigo)), 1);
}

TEST_P(QuotesQuotationTest, ParticularQuotationKeepsItsClientFields)
{
    CotiCliente->empresa = 2;
    // The company is set before the reset and survives it, while the operation fields start at -1
    // and commission defaults to true.
    CotiCliente->inicializo();
    EXPECT_EQ(QList<int>({CotiCliente->tipo_oper, CotiCliente->operativa,
                          CotiCliente->sub_operativa, CotiCliente->empresa}),
              QList<int>({-1, -1, -1, 2}));
    EXPECT_TRUE(CotiCliente->liq_comision);

    armo(*CotiCliente, QStringLiteral("PARTICULAR"));
    CotiCliente->cliente = QStringLiteral("IMPORTADORA DEL ESTE S.A.");
    CotiCliente->plazo_pago = 45;
    CotiCliente->liq_comision = false;
    CotiCliente->padre = 1;
    CotiCliente->salvo();
    const QString fila = QStringLiteral(" from COTI0001 where codigo = ") +
                         QString::number(CotiCliente->codigo);
    // A false commission is stored as 0.
    EXPECT_EQ(firstValue(QStringLiteral("select liq_comision") + fila), QStringLiteral("0"));

    // The " where" clause is reused from fila; storing 2 shows that any nonzero value loads as
    // true.
    run({QStringLiteral("update COTI0001 set liq_comision = 2") + fila.mid(fila.indexOf(" where"))});
    Tcoti_cliente leida(&db);
    ASSERT_TRUE(leida.cargo(CotiCliente->codigo));
    EXPECT_EQ(leida.cliente, QStringLiteral("IMPORTADORA DEL ESTE S.A."));
    EXPECT_EQ(leida.plazo_pago, 45);
    EXPECT_TRUE(leida.liq_comision);
    EXPECT_EQ(leida.empresa, 2);
    EXPECT_EQ(leida.padre, 1);
    EXPECT_EQ(leida.rubros.count(), 3);
}

TEST_P(QuotesQuotationTest, DatabaseWithoutCompanyColumnLoadsCompanyZero)
{
    // Without the empresa column, loading quotation 9 still works and overwrites the 5 set
    // beforehand with 0.
    run({QStringLiteral("alter table COTI0001 drop column empresa")});
    Tcoti_cliente leida(&db);
    leida.empresa = 5;
    ASSERT_TRUE(leida.cargo(9));
    EXPECT_EQ(leida.empresa, 0);
    EXPECT_EQ(leida.cliente, QStringLiteral("IMPORTADORA DEL ESTE S.A."));
    EXPECT_EQ(leida.plazo_pago, 30);
}

TEST_P(QuotesQuotationTest, DeletingRemovesItemsHeaderAndLogAndLeavesChildrenTheirParent)
{
    // The demo quotation 1 must own rows beyond its header, or the deletion check would prove
    // nothing.
    ASSERT_GT(rowsOf(1), 1);
    Cotizacion->elimino(1);
    EXPECT_EQ(rowsOf(1), 0);
    // Quotation 9 keeps 1 as its parent after the deletion; the list test below shows how such an
    // orphan is displayed.
    EXPECT_EQ(firstValue(QStringLiteral("select padre from COTI0001 where codigo = 9")),
              QStringLiteral("1"));
}

TEST_P(QuotesQuotationTest, StateAndParentChangeOnlyTheStoredRow)
{
    const int filas = countRows(QStringLiteral("from COTI0001 where estado = 1"));
    // Setting a state on a code that does not exist changes no row.
    Cotizacion->set_estado(9999, 1);
    EXPECT_EQ(countRows(QStringLiteral("from COTI0001 where estado = 1")), filas);

    ASSERT_TRUE(Cotizacion->cargo(3));
    // Only the row changes: the object keeps its loaded EN_ARMADO while the stored state reads 1.
    Cotizacion->set_estado(3, Tcotizacion::PENDIENTE_DE_RESPUESTA);
    // set_padre takes no code and acts on the loaded quotation, 3.
    Cotizacion->set_padre(8);
    EXPECT_EQ(Cotizacion->estado, Tcotizacion::EN_ARMADO);
    EXPECT_EQ(firstValue(QStringLiteral("select estado from COTI0001 where codigo = 3")),
              QStringLiteral("1"));
    EXPECT_EQ(firstValue(QStringLiteral("select padre from COTI0001 where codigo = 3")),
              QStringLiteral("8"));
}

TEST_P(QuotesQuotationTest, GeneralListShowsEveryGeneralQuotationWithItsNames)
{
    ItemList lista;
    // With these arguments every general quotation is listed; the codes are sorted because the
    // list order is not what is checked here.
    Cotizacion->cargo_lista(lista, -1, 0, 0, 0, -1);
    QList<int> codigos = dataOf(lista);
    std::sort(codigos.begin(), codigos.end());
    EXPECT_EQ(codigos, demoCodes(false));

    // This filter leaves only quotation 3, with icon 0 and five columns, none empty, the first
    // showing "--" when there is no validity.
    Cotizacion->cargo_lista(lista, 1, 3, 31, 5, 0);
    ASSERT_EQ(lista.count(), 1);
    const ListItem &item = lista.at(0);
    EXPECT_EQ(item.text, QStringLiteral("EXPORTACIÓN TERRESTRE RIVERA"));
    EXPECT_EQ(item.data, 3);
    EXPECT_EQ(item.imageIndex, 0);
    ASSERT_EQ(item.subItems.count(), 5);
    EXPECT_FALSE(item.subItems.contains(QString()));
    EXPECT_EQ(item.subItems.first(), QStringLiteral("--")) << "no validity";
}

TEST_P(QuotesQuotationTest, ParentCandidatesAreAcceptedGeneralQuotationsMatchingOrAny)
{
    struct Case
    {
        int tipo_oper, oper, rec, transp;
        QSet<int> codigos;
    };
    const QList<Case> cases{
        {-1, 0, 0, 0, {1, 2, 7, 8}},
        {1, 1, 1, 1, {1, 7, 8}},
        {1, 0, 2, 0, {2, 8}},
        {2, 0, 5, 0, {8}},
    };
    for (const Case &c : cases) {
        ItemList combo;
        Cotizacion->cargo_combo_padre(combo, c.tipo_oper, c.oper, c.rec, c.transp);
        QSet<int> codigos;
        // Names are turned back into codes with doy_codigo, which relies on names being unique.
        // Comparing as sets ignores the combo's order.
        for (const QString &nombre : textsOf(combo))
            codigos << Cotizacion->doy_codigo(nombre);
        EXPECT_EQ(codigos, c.codigos) << c.tipo_oper << ' ' << c.oper << ' ' << c.rec << ' '
                                      << c.transp;
    }
}

TEST_P(QuotesQuotationTest, ParticularListIsOrderedByClientAndName)
{
    ItemList lista;
    CotiCliente->cargo_lista(lista, -1, 0, 0, 0, -1, QString());
    QList<int> codigos = dataOf(lista);
    QList<int> ordenados = codigos;
    std::sort(ordenados.begin(), ordenados.end());
    EXPECT_EQ(ordenados, demoCodes(true));
    QStringList claves;
    // Each icon index must equal the stored state of the quotation it shows.
    for (const ListItem &item : lista.items) {
        EXPECT_EQ(QString::number(item.imageIndex),
                  firstValue(QStringLiteral("select estado from COTI0001 where codigo = ")
                             + QString::number(item.data)))
            << "the icon is the state's";
        // The sort key is the text plus the first column, so ties on the text are ordered by that
        // column.
        claves << item.text + QLatin1Char('|') + item.subItems.value(0);
    }
    QStringList esperadas = claves;
    std::sort(esperadas.begin(), esperadas.end());
    EXPECT_EQ(claves, esperadas);

    CotiCliente->cargo_lista(lista, -1, 0, 0, 0, -1, QStringLiteral("IMPORTADORA DEL ESTE S.A."));
    // Filtered by client, 13 comes before 9 because of that ordering.
    EXPECT_EQ(dataOf(lista), (QList<int>{13, 9}));
    ASSERT_EQ(lista.at(0).subItems.count(), 7);
    EXPECT_EQ(lista.at(0).subItems.at(0), QStringLiteral("IMPORTADORA DEL ESTE - MARÍTIMA 2025"));
    EXPECT_EQ(lista.at(1).subItems.last(), QStringLiteral("IMPORTACIÓN MARÍTIMA MONTEVIDEO 2026"))
        << "the parent's name last";

    // Removing the header directly leaves 9 pointing at a missing parent, which shows as "(padre
    // eliminado)", while parent 0 means none and gives an empty name.
    run({QStringLiteral("delete from COTI0001 where codigo = 1")});  // the parent of 9
    CotiCliente->cargo_lista(lista, -1, 0, 0, 0, -1, QStringLiteral("IMPORTADORA DEL ESTE S.A."));
    EXPECT_EQ(lista.at(1).subItems.last(), QStringLiteral("(padre eliminado)"));
    EXPECT_EQ(Cotizacion->doy_nombre_padre(1), QStringLiteral("(padre eliminado)"));
    EXPECT_EQ(Cotizacion->doy_nombre_padre(0), QString());
}

TEST_P(QuotesQuotationTest, CombosOfGeneralQuotationsAndClients)
{
    ItemList combo;
    Cotizacion->cargo_combo(combo);
    // The general combo holds exactly the headers with no client.
    EXPECT_EQ(combo.count(), countRows(QStringLiteral("from COTI0001 where cliente is null")));
    Cotizacion->cargo_clientes(combo);
    // Clients appear once each, in alphabetical order.
    EXPECT_EQ(textsOf(combo), (QStringList{"COMERCIAL ARTIGAS LTDA.", "ELECTRÓNICA MALVÍN S.A.",
                                          "FRIGORÍFICO SAN JOSÉ S.A.", "IMPORTADORA DEL ESTE S.A.",
                                          "VIÑEDOS DE CANELONES S.R.L."}));
}

TEST_P(QuotesQuotationTest, DerivingCopiesTheParentsItemsIntoTheParticularQuotation)
{
    ASSERT_TRUE(Cotizacion->cargo(1));
    ItemList lista;
    Cotizacion->cargo_lista_rubros(lista);
    ASSERT_EQ(lista.count(), Cotizacion->rubros.count());
    EXPECT_EQ(lista.at(1).text, QStringLiteral("GASTOS PORTUARIOS"));
    EXPECT_EQ(lista.at(1).subItems.value(1), QStringLiteral("c) Suma de gastos imputados"));
    // After the load, CotiCliente holds as many items as Cotizacion, and renaming one in
    // Cotizacion leaves CotiCliente's unchanged, so the two hold separate copies.
    ASSERT_EQ(CotiCliente->rubros.count(), Cotizacion->rubros.count());
    Cotizacion->rubros.getItem(0).rubro.nombre_cliente = QStringLiteral("CAMBIADO");
    EXPECT_EQ(CotiCliente->rubros.getItem(0).rubro.nombre_cliente,
              QStringLiteral("HONORARIOS PROFESIONALES"));

    // Resetting the general quotation and listing again empties both the list and the particular
    // quotation's items.
    Cotizacion->inicializo();
    Cotizacion->cargo_lista_rubros(lista);
    EXPECT_EQ(lista.count(), 0);
    EXPECT_EQ(CotiCliente->rubros.count(), 0);
}

// Every test above runs once for each database engine.
QM_INSTANTIATE_FOR_ENGINES(QuotesQuotationTest);

}  // namespace
