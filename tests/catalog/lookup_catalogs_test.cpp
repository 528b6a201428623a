/*
 * Tests the lookup catalogues for customs offices, transport types, companies, document types and
 * staff over the demo rows. createCatalogues builds each catalogue once the database is ready.
 * Lookups by key return 0 or empty text when nothing matches. Combo fillers replace or append, and
 * select an entry only when it is the only one. The staff catalogue also saves records under the
 * next free code, and EmptyStaffTest covers the first save into an empty table.
 */
#include "catalog_fixture.h"
#include "taduanas.h"
#include "tempresas.h"
#include "tfuncionario.h"
#include "ttipo_doc.h"
#include "ttipo_transporte.h"

#include <QDate>

#include <functional>

namespace {

// The lookup catalogues over the demo data.
class LookupCatalogsTest : public CatalogTest
{
protected:
    // Runs after the demo rows are loaded, so each catalogue starts against filled tables.
    void createCatalogues() override
    {
        aduanas = std::make_unique<Taduanas>(&db);
        transporte = std::make_unique<Ttipo_transporte>(&db);
        empresas = std::make_unique<Tempresas>(&db);
        tipoDoc = std::make_unique<Ttipo_doc>(&db);
        funcionario = std::make_unique<Tfuncionario>(&db);
    }

    std::unique_ptr<Taduanas> aduanas;
    std::unique_ptr<Ttipo_transporte> transporte;
    std::unique_ptr<Tempresas> empresas;
    std::unique_ptr<Ttipo_doc> tipoDoc;
    std::unique_ptr<Tfuncionario> funcionario;
};

TEST_P(LookupCatalogsTest, MissingRowsGiveTheirNotFoundValue)
{
    // Each case runs through its lambda under a scoped trace naming the lookup. A name with an
    // apostrophe must be quoted and give 0. The text overload of the document-type doy_nombre
    // finds nothing for 99 or for RUT, which is no code.
    const struct
    {
        const char *what;
        std::function<QString()> call;
        QString expected;
    } cases[] = {
        {"office code", [&] { return QString::number(aduanas->doy_codigo("NO EXISTE")); }, "0"},
        {"office name", [&] { return aduanas->doy_nombre(99); }, ""},
        {"transport name", [&] { return transporte->doy_nombre(99); }, ""},
        {"transport code", [&] { return QString::number(transporte->doy_codigo("NO EXISTE")); }, "0"},
        {"transport code of a name with an apostrophe",
         [&] { return QString::number(transporte->doy_codigo("D'ALTRO")); }, "0"},
        {"company code", [&] { return QString::number(empresas->doy_codigo("NO EXISTE")); }, "0"},
        {"company name", [&] { return empresas->doy_nombre(99); }, ""},
        {"document type name", [&] { return tipoDoc->doy_nombre(99); }, ""},
        {"document type name by text", [&] { return tipoDoc->doy_nombre(QStringLiteral("99")); }, ""},
        {"document type name by a text that is no code",
         [&] { return tipoDoc->doy_nombre(QStringLiteral("RUT")); }, ""},
        {"document type code", [&] { return QString::number(tipoDoc->doy_codigo("NO EXISTE")); }, "0"},
        {"document type tax office code", [&] { return tipoDoc->doy_codigo_DGI(99); }, ""},
        {"staff name", [&] { return funcionario->doy_nombre(99); }, ""},
        {"staff code", [&] { return QString::number(funcionario->doy_codigo("NO EXISTE")); }, "0"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.call(), c.expected);
    }
}

TEST_P(LookupCatalogsTest, FoundRows)
{
    EXPECT_EQ(aduanas->doy_codigo(QStringLiteral("PAYSANDÚ")), 8);
    EXPECT_EQ(transporte->doy_nombre(2), QStringLiteral("AÉREO"));
    EXPECT_EQ(transporte->doy_codigo(QStringLiteral("FLUVIAL")), 4);
    EXPECT_EQ(empresas->doy_nombre(2), QStringLiteral("RODRÍGUEZ & ASOCIADOS DESPACHANTES DE ADUANA"));
    // The text overload reads "4" as code 4.
    EXPECT_EQ(tipoDoc->doy_nombre(QStringLiteral("4")), QStringLiteral("RUT"));
    EXPECT_EQ(tipoDoc->doy_codigo(QStringLiteral("PASAPORTE")), 6);
    EXPECT_EQ(tipoDoc->doy_codigo_DGI(2), QStringLiteral("3"));
    EXPECT_EQ(funcionario->doy_codigo(QStringLiteral("Ana Sosa")), 4);
}

QDate dia(int y, int m, int d)
{
    return QDate(y, m, d);
}

TEST_P(LookupCatalogsTest, CustomsOfficesValidOnADate)
{
    // Lists the offices valid on the date, in name order, with their codes as data. A null date
    // and a serial of 10 both count as no date and list all ten offices. Both ends of a validity
    // are inclusive: in the last-day case office 8 is still listed and 10 is not yet, and on the
    // next day 10 is listed and 8 is gone.
    const struct
    {
        const char *what;
        TDateTime fecha;
        QList<int> codigos;  // by name
    } cases[] = {
        {"no date", TDateTime(), {2, 6, 3, 4, 1, 7, 8, 5, 10, 9}},
        {"serial up to 10 is no date", TDateTime(10), {2, 6, 3, 4, 1, 7, 8, 5, 10, 9}},
        {"last day of an office", TDateTime::fromDate(dia(2025, 12, 31)), {2, 6, 3, 4, 1, 7, 8, 5, 9}},
        {"first day of another", TDateTime::fromDate(dia(2026, 1, 1)), {2, 6, 3, 4, 1, 7, 5, 10, 9}},
        {"before some offices opened", TDateTime::fromDate(dia(2009, 6, 1)), {2, 6, 1, 8, 5, 9}},
        {"after every office closed", TDateTime::fromDate(dia(2031, 1, 1)), {}},
    };
    ItemList combo;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The same combo is refilled each time, so the filler replaces its contents. Each listed
        // name must match doy_nombre of its code.
        aduanas->cargo_combo(combo, c.fecha);
        EXPECT_EQ(dataOf(combo), c.codigos);
        for (const ListItem &item : combo.items)
            EXPECT_EQ(aduanas->doy_nombre(item.data), item.text);
    }
}

TEST_P(LookupCatalogsTest, OfficesThatCoverOthersOnADate)
{
    ItemList combo;
    // Covering offices are listed by name with no code attached, so every data is 0. By the later
    // date, NUEVA PALMIRA is no longer among them.
    aduanas->cargo_combo_derivado(combo, TDateTime());
    EXPECT_EQ(textsOf(combo),
              (QStringList{QStringLiteral("AEROPUERTO INTERNACIONAL DE CARRASCO"),
                           QStringLiteral("MONTEVIDEO"), QStringLiteral("NUEVA PALMIRA"),
                           QStringLiteral("RIVERA")}));
    EXPECT_EQ(dataOf(combo), QList<int>(4, 0));
    aduanas->cargo_combo_derivado(combo, TDateTime::fromDate(dia(2011, 6, 1)));
    EXPECT_EQ(textsOf(combo),
              (QStringList{QStringLiteral("AEROPUERTO INTERNACIONAL DE CARRASCO"),
                           QStringLiteral("MONTEVIDEO"), QStringLiteral("RIVERA")}));
}

TEST_P(LookupCatalogsTest, CurrentCustomsOffice)
{
    EXPECT_TRUE(aduanas->cargo_codigo(5));
    EXPECT_EQ(aduanas->nombre, QStringLiteral("RIVERA"));
    // A failed load clears codigo and nombre, unlike a failed staff load further down, which keeps
    // the previous record.
    EXPECT_FALSE(aduanas->cargo_nombre(QStringLiteral("NO EXISTE")));
    EXPECT_EQ(aduanas->codigo, 0);
    EXPECT_EQ(aduanas->nombre, QString());
    EXPECT_TRUE(aduanas->cargo_nombre(QStringLiteral("SALTO")));
    EXPECT_EQ(aduanas->codigo, 9);
    EXPECT_FALSE(aduanas->cargo_codigo(99));
    EXPECT_EQ(aduanas->nombre, QString());
}

TEST_P(LookupCatalogsTest, TransportNamesAreQuoted)
{
    // The doubled quote stores O'HIGGINS, and doy_codigo must quote the apostrophe to find it.
    run({QStringLiteral("insert into DUA00003 (codigo, nombre) values (7, 'O''HIGGINS')")});
    EXPECT_EQ(transporte->doy_codigo(QStringLiteral("O'HIGGINS")), 7);
    ItemList combo;
    transporte->cargo_combo(combo);
    EXPECT_EQ(combo.count(), 7);
    // Transport combo items carry no code.
    EXPECT_EQ(dataOf(combo), QList<int>(7, 0));

    // With a default transport set, the next fill lists only that transport.
    transporte->asigno_transporte_por_defecto(2);
    transporte->cargo_combo(combo);
    EXPECT_EQ(textsOf(combo), QStringList{QStringLiteral("AÉREO")});
}

TEST_P(LookupCatalogsTest, CompanyComboSelectsASingleCompany)
{
    ItemList combo;
    empresas->cargo_combo(combo);
    // With two companies none is selected; once only one is left, it is selected.
    EXPECT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.currentIndex, -1);
    run({QStringLiteral("delete from EMPRESAS where codigo=2")});
    empresas->cargo_combo(combo);
    EXPECT_EQ(combo.currentText(), QStringLiteral("DESPACHOS DEL PLATA S.A."));
}

TEST_P(LookupCatalogsTest, DocumentTypeFillers)
{
    ItemList combo;
    tipoDoc->cargo_combo(combo);
    EXPECT_EQ(combo.count(), 5);
    for (const ListItem &item : combo.items)
        EXPECT_EQ(tipoDoc->doy_nombre(item.data), item.text);
    // Drops the internal type, leaving four.
    tipoDoc->cargo_combo_sin_interno(combo);
    EXPECT_EQ(combo.count(), 4);
    EXPECT_FALSE(dataOf(combo).contains(Ttipo_doc::kInterno));

    ItemList lista;
    tipoDoc->listoCodigoDescripcion(lista);
    // Codes as text, in the same order in which the combo lists names, with the name as the
    // sub-item.
    EXPECT_EQ(textsOf(lista), (QStringList{QStringLiteral("2"), QStringLiteral("7"),
                                           QStringLiteral("0"), QStringLiteral("6"),
                                           QStringLiteral("4")}));
    EXPECT_EQ(lista.at(4).subItems, QStringList{QStringLiteral("RUT")});
}

TEST_P(LookupCatalogsTest, StaffByCodeNameAndUserName)
{
    // Loads by user name, filling code, section and mail.
    EXPECT_TRUE(funcionario->Cargo_UsrName(QStringLiteral("cpereira")));
    EXPECT_EQ(funcionario->codigo, 3);
    EXPECT_EQ(funcionario->seccion, QStringLiteral("GERENCIA"));
    EXPECT_EQ(funcionario->mail, QStringLiteral("carlos.pereira@despachosdelplata.example"));
    // An apostrophe cannot reach the statement.
    EXPECT_FALSE(funcionario->Cargo_UsrName(QStringLiteral("x' or '1'='1")));
    // A failed load keeps the record loaded before it.
    EXPECT_FALSE(funcionario->cargo(99));
    EXPECT_EQ(funcionario->codigo, 3);
    EXPECT_TRUE(funcionario->cargo_nombre(QStringLiteral("Lucía Fernández")));
    EXPECT_EQ(funcionario->UsrName, QStringLiteral("lfernandez"));
    // A name with an apostrophe that no staff member has returns false.
    EXPECT_FALSE(funcionario->cargo_nombre(QStringLiteral("O'Brien")));

    ItemList combo;
    combo.add(QStringLiteral("kept"));
    // agrego_combo appends the five staff members to the kept entry, and cargo_combo then replaces
    // everything with the five.
    funcionario->agrego_combo(combo);
    EXPECT_EQ(combo.count(), 6);
    funcionario->cargo_combo(combo);
    EXPECT_EQ(combo.count(), 5);
}

TEST_P(LookupCatalogsTest, ANewStaffMemberKeepsNothingOfThePreviousRecord)
{
    ASSERT_TRUE(funcionario->cargo(1));
    // inicializo clears every field of record 1, so the save inserts a row with no user name or
    // password. It takes code 6, the next after the five demo members.
    funcionario->inicializo();
    funcionario->nombre = QStringLiteral("María O'Neil");
    funcionario->salvo();
    EXPECT_EQ(funcionario->codigo, 6);
    ASSERT_TRUE(funcionario->cargo(6));
    EXPECT_EQ(funcionario->nombre, QStringLiteral("María O'Neil"));
    EXPECT_EQ(funcionario->UsrName, QString());
    EXPECT_EQ(funcionario->Pswd, QString());
}

QM_INSTANTIATE_FOR_ENGINES(LookupCatalogsTest);

class EmptyStaffTest : public EmptyCatalogTest
{
};

TEST_P(EmptyStaffTest, FirstSavedStaffMemberTakesCodeOneAndSavingAgainUpdates)
{
    // On an empty table the first save takes code 1, and a second save of the same object updates
    // that row instead of inserting another.
    Tfuncionario funcionario(&db);
    funcionario.nombre = QStringLiteral("Ana");
    funcionario.mail = QStringLiteral("ana@example.com");
    funcionario.salvo();
    EXPECT_EQ(funcionario.codigo, 1);
    funcionario.seccion = QStringLiteral("GERENCIA");
    funcionario.salvo();
    EXPECT_EQ(countRows(QStringLiteral("from LG000014")), 1);
    Tfuncionario leido(&db);
    ASSERT_TRUE(leido.cargo(1));
    EXPECT_EQ(leido.mail, QStringLiteral("ana@example.com"));
    EXPECT_EQ(leido.seccion, QStringLiteral("GERENCIA"));
}

QM_INSTANTIATE_FOR_ENGINES(EmptyStaffTest);

}  // namespace
