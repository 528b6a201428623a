/*
 * Database tests of the client catalog through Timportador, instantiated per engine by
 * QM_INSTANTIATE_FOR_ENGINES. ClientStartTest seeds DUA00004 with three clients in the older
 * layout. Constructing a Timportador runs the start-up migration: it copies clients into
 * iclientes, adds columns and sets numerals. The tests check the first start, that a second start
 * changes nothing, and that an empty table still gets clients that arrive later. ClientCatalogTest
 * adds a ready Timportador for catalog operations, and ClientRulesTest reuses that setup on SQLite
 * only, for rules that do not depend on the engine.
 */
#include "catalogos_globales.h"
#include "database_setup.h"
#include "dua_database_fixture.h"
#include "item_list.h"
#include "recording_message_sink.h"
#include "timportador.h"
#include "ttipo_doc.h"

#include <functional>

namespace {

// Clients of the older DUA00004 layout: an identity card, a RUT, a foreign client (type 0),
// an IMESI taxpayer.
const QStringList kOlderClients{
    QStringLiteral("insert into DUA00004 (codigo, tipo, nombre, direccion, cont_imesi) values "
                   "('1.234.567-8', 2, 'PEREZ JUAN', 'Rivera 1', 'F')"),
    QStringLiteral("insert into DUA00004 (codigo, tipo, nombre, direccion, cont_imesi) values "
                   "('210000000011', 4, 'ACME SA', 'Colonia 2', 'T')"),
    QStringLiteral("insert into DUA00004 (codigo, tipo, nombre, direccion, cont_imesi) values "
                   "('X-77', 0, 'ZETA LTD', 'Main St', 'F')"),
};

class ClientStartTest : public DuaDatabaseTest
{
protected:
    // Seeds only when the base SetUp neither skipped the engine nor failed, so run never works on
    // a missing connection.
    void SetUp() override
    {
        DuaDatabaseTest::SetUp();
        if (!IsSkipped() && !HasFatalFailure())
            run(kOlderClients);
    }
};

// Each client's iclientes.codigo equals its DUA00004.codcli. The identity-card client gets country
// 858 and the same number as its electronic-invoice document; the type-0 client gets country 0.
// The qualified TCliente::cargo call selects the base class's load by name.
TEST_P(ClientStartTest, FirstStartCopiesEveryClientIntoIclientesAndLinksIt)
{
    Timportador importador(&db, &db);

    EXPECT_EQ(firstValue("select count(*) from iclientes"), "3");
    for (const char *nombre : {"PEREZ JUAN", "ACME SA", "ZETA LTD"}) {
        const QString codcli =
            firstValue(QStringLiteral("select codcli from DUA00004 where nombre='%1'").arg(nombre));
        EXPECT_EQ(firstValue("select nombre from iclientes where codigo=" + codcli), nombre);
    }
    ASSERT_TRUE(importador.TCliente::cargo(QStringLiteral("PEREZ JUAN")));
    EXPECT_EQ(importador.Pais(), 858);
    EXPECT_EQ(importador.NumeroDocumento(), "1.234.567-8");
    EXPECT_EQ(importador.NumeroDocumentoEFact(), "1.234.567-8");
    EXPECT_EQ(importador.TipoDocumento(), 2);
    EXPECT_EQ(importador.Direccion(), "Rivera 1");
    EXPECT_FALSE(importador.Inactivo());
    ASSERT_TRUE(importador.TCliente::cargo(QStringLiteral("ZETA LTD")));
    EXPECT_EQ(importador.Pais(), 0);
}

// cont_imesi 'T' sets NUMERAL20 to 1 and 'F' leaves NUMERAL01 at 0. Every seeded client starts not
// voided, and the added columns stay null.
TEST_P(ClientStartTest, FirstStartAddsColumnsAndSetsNumeralsFromImesiFlag)
{
    Timportador importador(&db, &db);

    EXPECT_EQ(firstValue("select NUMERAL20 from DUA00004 where nombre='ACME SA'"), "1");
    EXPECT_EQ(firstValue("select NUMERAL01 from DUA00004 where nombre='ZETA LTD'"), "0");
    EXPECT_EQ(firstValue("select count(*) from DUA00004 where anulado=0"), "3");
    EXPECT_EQ(firstValue("select count(*) from DUA00004 where mailFact is null and pais is null "
                         "and ciudad is null and numero_cliente is null"),
              "3");
    ASSERT_TRUE(importador.cargo(QStringLiteral("ACME SA")));
    EXPECT_TRUE(importador.es_contribuyente_numeral(7));
}

// A second start must leave both tables as the first one left them, including numerals
// changed since, on every engine.
TEST_P(ClientStartTest, SecondStartChangesNothing)
{
    { Timportador first(&db, &db); }
    // Changes a numeral, voids one client and removes its iclientes row. A second start that
    // re-copied clients or reset numerals would change the snapshots taken below.
    run({"update DUA00004 set NUMERAL05=1 where nombre='PEREZ JUAN'",
         "update DUA00004 set anulado=1 where nombre='ZETA LTD'",
         "delete from iclientes where nombre='ZETA LTD'"});
    const QStringList clients = rows("DUA00004", "nombre");
    const QStringList iclientes = rows("iclientes", "codigo");

    Timportador second(&db, &db);

    EXPECT_EQ(rows("DUA00004", "nombre"), clients);
    EXPECT_EQ(rows("iclientes", "codigo"), iclientes);
}

// The first start sees an empty table. One client and a numeral are then added, and the second
// start copies that client while keeping NUMERAL03.
TEST_P(ClientStartTest, EmptyClientTableStartsTwiceWithoutChanges)
{
    run({"delete from DUA00004"});
    { Timportador first(&db, &db); }
    run(kOlderClients.mid(0, 1));
    run({"update DUA00004 set NUMERAL03=1"});
    const QStringList clients = rows("DUA00004", "nombre");

    Timportador second(&db, &db);

    // Nothing was copied before, so the client that arrived since is copied now.
    EXPECT_EQ(firstValue("select count(*) from iclientes"), "1");
    EXPECT_EQ(firstValue("select NUMERAL03 from DUA00004"), "1");
    EXPECT_EQ(rows("DUA00004", "nombre").size(), clients.size());
}

QM_INSTANTIATE_FOR_ENGINES(ClientStartTest);

class ClientCatalogTest : public ClientStartTest
{
protected:
    void SetUp() override
    {
        // The Timportador is built after the seeding, so its constructor has already run the start
        // when each test begins.
        ClientStartTest::SetUp();
        if (!IsSkipped() && !HasFatalFailure())
            importador = std::make_unique<Timportador>(&db, &db);
    }

    std::unique_ptr<Timportador> importador;
};

// bajo voids that client. The listing with true includes voided clients, sorted by name; the
// listing with false leaves them out.
TEST_P(ClientCatalogTest, ListOfAllClientsHoldsVoidedOnesOrderedByName)
{
    importador->bajo(QStringLiteral("ACME SA"));
    ItemList todos;
    importador->cargo_combo(todos, true);
    ItemList activos;
    importador->cargo_combo(activos, false);

    ASSERT_EQ(todos.count(), 3);
    EXPECT_EQ(todos.at(0).text, "ACME SA");
    EXPECT_EQ(todos.at(1).text, "PEREZ JUAN");
    EXPECT_EQ(todos.at(2).text, "ZETA LTD");
    ASSERT_EQ(activos.count(), 2);
    EXPECT_EQ(activos.at(0).text, "PEREZ JUAN");
}

// Accounts and retention rates have no table here: loading a client gives them their initial
// values instead of keeping those of the client loaded before, and saving succeeds.
TEST_P(ClientCatalogTest, AccountsAndRetentionRatesKeepTheirInitialValues)
{
    // Non-initial values, so the test can see cargo reset them.
    importador->cuenta_p = QStringLiteral("1101");
    importador->cuenta_d = QStringLiteral("2101");
    importador->tasa_retencion = 3.5;
    importador->tasa_retencion_iva = 1.5;
    importador->tasa_retencion_Honorarios = 2;

    ASSERT_TRUE(importador->cargo(QStringLiteral("ACME SA")));
    EXPECT_EQ(importador->cuenta_p, "");
    EXPECT_EQ(importador->cuenta_d, "");
    EXPECT_EQ(importador->tasa_retencion, 0);
    EXPECT_EQ(importador->tasa_retencion_iva, 0);
    EXPECT_EQ(importador->tasa_retencion_Honorarios, 0);

    importador->tasa_retencion = 7;
    // Saving must not throw, even though these fields have no table.
    EXPECT_NO_THROW(importador->salvo());
}

TEST_P(ClientCatalogTest, SavedClientLoadsBackWithItsNumeralsAndFlags)
{
    // inicializar clears the loaded state, so salvo inserts a new client. The name's quote and
    // ampersand must survive storage.
    importador->inicializar();
    importador->fNombre = QStringLiteral("O'HARA & CIA");
    importador->setNumeroDocumento(QStringLiteral("219999990015"));
    importador->setTipoDocumento(4);
    importador->cont_imesi = true;
    importador->cont_iva = false;
    importador->cli_dua = true;
    importador->ciudad = QStringLiteral("Montevideo");
    importador->plazo = 30;
    importador->numeralesImesi.add(2);
    importador->numeralesImesi.add(14);
    importador->salvo();
    const int codigo = importador->Codigo();

    Timportador leido(&db, &db);
    ASSERT_TRUE(leido.cargo(codigo));
    // The new code is above the three seeded ones. coef_IRAE is 1 for document type 4, as
    // ElectronicInvoiceDocumentType also shows. Numeral 14 was added and 3 was not.
    EXPECT_GT(codigo, 3);
    EXPECT_EQ(leido.fNombre, "O'HARA & CIA");
    EXPECT_EQ(leido.NumeroDocumento(), "219999990015");
    EXPECT_EQ(leido.coef_IRAE(), 1);
    EXPECT_TRUE(leido.cont_imesi);
    EXPECT_FALSE(leido.cont_iva);
    EXPECT_TRUE(leido.cli_dua);
    EXPECT_EQ(leido.ciudad, "Montevideo");
    EXPECT_EQ(leido.plazo, 30);
    EXPECT_TRUE(leido.es_contribuyente_numeral(14));
    EXPECT_FALSE(leido.es_contribuyente_numeral(3));
    EXPECT_EQ(leido.DoyNombrePorCodigo(codigo), "O'HARA & CIA");
    // The other clients keep their rows.
    EXPECT_EQ(firstValue("select count(*) from DUA00004"), "4");
    ASSERT_TRUE(leido.cargo(QStringLiteral("ACME SA")));
    EXPECT_EQ(leido.NumeroDocumento(), "210000000011");
}

TEST_P(ClientCatalogTest, ClientListingShowsActiveClientsWithEveryAskedFlag)
{
    // The aduana script creates the document type table DUA00006, whose names the listing shows as
    // the second sub-item.
    DatabaseSetup(db, QString::fromLocal8Bit(qgetenv("QM_SOURCE_DIR")))
        .run(QStringLiteral("aduana"), false);
    run({"insert into DUA00006 (codigo, nombre) values (2, 'CÉDULA')",
         "insert into DUA00006 (codigo, nombre) values (4, 'RUT')",
         "update DUA00004 set cli_dua=1, dest_exp=1",
         "update DUA00004 set dest_exp=0 where nombre='PEREZ JUAN'",
         "update DUA00004 set anulado=1 where nombre='ZETA LTD'"});
    Ttipo_doc tipos(&db);
    // TipoDoc points to a local object, so it is reset before that object leaves scope.
    TipoDoc = &tipos;
    ItemList lista;
    importador->listadoDeClientes(lista, true, false, false, false);
    ItemList exportadores;
    // The third argument true keeps only clients with dest_exp set. PEREZ JUAN has it cleared and
    // ZETA LTD is voided, so one client remains.
    importador->listadoDeClientes(exportadores, true, true, false, false);
    TipoDoc = nullptr;

    ASSERT_EQ(lista.count(), 2);
    EXPECT_EQ(lista.at(0).text, "ACME SA");
    EXPECT_EQ(lista.at(0).subItems, (QStringList{"Colonia 2", "RUT", "210000000011"}));
    EXPECT_EQ(lista.at(1).subItems.at(1), "CÉDULA");
    ASSERT_EQ(exportadores.count(), 1);
    EXPECT_EQ(exportadores.at(0).text, "ACME SA");
}

TEST_P(ClientCatalogTest, LookUpsOfMissingClientsGiveEmptyValues)
{
    // Each lambda takes the Timportador, so lookups with different signatures share one table; the
    // lookup name is printed on failure.
    struct Case
    {
        const char *lookup;
        std::function<QString(Timportador &)> call;
        const char *expected;
    };
    const Case cases[] = {
        {"DoyCodigo", [](Timportador &c) { return QString::number(c.DoyCodigo("NADIE")); }, "0"},
        {"DoyCodigoPorTipoYNroDoc",
         [](Timportador &c) { return QString::number(c.DoyCodigoPorTipoYNroDoc(4, "1")); }, "0"},
        {"DoyCodigoPorNroDoc",
         [](Timportador &c) { return QString::number(c.DoyCodigoPorNroDoc("1")); }, "0"},
        {"DoyNombrePorCodigo", [](Timportador &c) { return c.DoyNombrePorCodigo(999); }, ""},
        {"DoyDireccionPorCodigo", [](Timportador &c) { return c.DoyDireccionPorCodigo(999); }, ""},
        {"DoyPaisPorCodigo",
         [](Timportador &c) { return QString::number(c.DoyPaisPorCodigo(999)); }, "0"},
        {"DoyTipoDocumentoPorCodigo",
         [](Timportador &c) { return QString::number(c.DoyTipoDocumentoPorCodigo(999)); }, "0"},
        {"DoyNumeroDocumentoPorCodigo of another type",
         [](Timportador &c) { return c.DoyNumeroDocumentoPorCodigo(c.DoyCodigo("ACME SA"), 2); },
         ""},
        {"DoyNombrePorTipoYNroDoc of the record itself",
         [](Timportador &c) {
             // Even with the record loaded, the lookup by its own type and number is expected to
             // give an empty name.
             c.TCliente::cargo(QStringLiteral("ACME SA"));
             return c.DoyNombrePorTipoYNroDoc(4, "210000000011");
         },
         ""},
        {"cargo by name", [](Timportador &c) { return QString::number(c.cargo("NADIE")); }, "0"},
        {"cargo_numero", [](Timportador &c) { return QString::number(c.cargo_numero(2, "9")); },
         "0"},
        {"tiene_carpetas",
         [](Timportador &c) { return QString::number(c.tiene_carpetas("ACME SA")); }, "0"},
        {"tiene_facturacion",
         [](Timportador &c) { return QString::number(c.tiene_facturacion("ACME SA")); }, "0"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.call(*importador), c.expected) << c.lookup;
}

QM_INSTANTIATE_FOR_ENGINES(ClientCatalogTest);

// Rules that need a client record but no particular engine.
class ClientRulesTest : public ClientCatalogTest
{
};

TEST_P(ClientRulesTest, ElectronicInvoiceDocumentType)
{
    // Pairs of document type and electronic-invoice type; unknown types give 0, and coef_IRAE is 1
    // only for type 4.
    const std::pair<int, int> cases[] = {{6, 5}, {4, 2}, {2, 3}, {0, 0}, {3, 0}};
    for (const auto &[tipo, efact] : cases) {
        importador->setTipoDocumento(tipo);
        EXPECT_EQ(importador->TipoDocumentoEFact1(), efact) << tipo;
        EXPECT_EQ(importador->coef_IRAE(), tipo == 4 ? 1 : 0) << tipo;
    }
}

// Type 2 numbers lose their dots, dash and leading zero ("0.123.456-7" becomes "1234567"), while
// type 4 is left unchanged. normalizo_rut turns each letter O, in either case, into a zero.
TEST_P(ClientRulesTest, DocumentNumbersAreNormalisedForTheTaxOffice)
{
    struct Case
    {
        int tipo;
        const char *numero;
        const char *normalizado;
    };
    const Case cases[] = {{2, "1.234.567-8", "12345678"},
                          {2, "0.123.456-7", "1234567"},
                          {4, "21.000.000.0011", "21.000.000.0011"}};
    for (const Case &c : cases) {
        importador->setTipoDocumento(c.tipo);
        importador->setNumeroDocumento(QString::fromUtf8(c.numero));
        importador->Normalizo_Cedula_para_DGI();
        EXPECT_EQ(importador->NumeroDocumento(), c.normalizado) << c.numero;
    }
    EXPECT_EQ(Timportador::normalizo_rut(QStringLiteral("21OOOOoOO11o")), "210000000110");
}

TEST_P(ClientRulesTest, TaxOfficeDataNamesEveryMissingItemInOneMessage)
{
    // The sink records messages while it exists. The missing city and country come back as one
    // error text, with each item ended by \r.
    RecordingMessageSink sink;
    importador->inicializar();
    EXPECT_FALSE(importador->validar_datos_dgi());
    EXPECT_EQ(sink.texts(RecordingMessageSink::Kind::Error),
              QStringList{"Debe indicar Ciudad del Receptor\rDebe indicar Pais del Receptor\r"});

    sink.clear();
    importador->ciudad = QStringLiteral("Salto");
    importador->pais = 858;
    EXPECT_TRUE(importador->validar_datos_dgi());
    EXPECT_TRUE(sink.messages().isEmpty());
}

// Runs on SQLite only, with engineName naming the instance.
INSTANTIATE_TEST_SUITE_P(SQLite, ClientRulesTest, ::testing::Values(Engine::SQLite), engineName);

}  // namespace
