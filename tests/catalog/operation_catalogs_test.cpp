/*
 * Tests the operation-type facade Ttipo_oper, the packing of three flags into one integer, and the
 * four catalogues the facade reads. Tests without a fixture need no database.
 * OperationCatalogsTest builds the office sub-operations, regimes, sub-regimes and
 * transit-document types over the demo data, publishes them through the global pointers, and
 * clears those pointers again in TearDown. Type 0 (office operations), type 1 (DUA regimes) and
 * type 2 (DSMRA documents) each send combo loading and code or name lookups to their own
 * catalogue, and other type codes give empty results. OfficeOperationsTest checks on an empty
 * layout how saved operations and sub-operations get their codes.
 */
#include "catalog_fixture.h"
#include "catalogos_globales.h"
#include "tds_tipos_operacion.h"
#include "tregimenes.h"
#include "tres_banderas.h"
#include "tsub_operaciones.h"
#include "tsubregimen.h"
#include "ttipo_oper.h"

#include <functional>
#include <memory>

namespace {

TEST(OperationTypes, NamesAndCodesAreExactTexts)
{
    const Ttipo_oper tipos;
    // Only the three exact names give codes. A case change ("Dua"), a trailing blank ("DUA "), the
    // empty text and the " - Todas - " entry all give -1.
    const struct
    {
        const char *nombre;
        int codigo;
    } casos[] = {{"OTRAS OPERACIONES", 0}, {"DUA", 1},  {"DSMRA", 2},
                 {"Dua", -1},              {"", -1},    {" - Todas - ", -1}, {"DUA ", -1}};
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        EXPECT_EQ(tipos.doy_codigo(QString::fromUtf8(caso.nombre)), caso.codigo);
    }
    // The reverse lookup covers only codes 0 to 2, so -1 and 3 both give an empty QString.
    EXPECT_EQ(tipos.doy_nombre(2), QStringLiteral("DSMRA"));
    EXPECT_EQ(tipos.doy_nombre(-1), QString());
    EXPECT_EQ(tipos.doy_nombre(3), QString());
}

TEST(OperationTypes, ComboStartsWithAllAndStoresCodes)
{
    ItemList combo;
    // The stale "old" entry is absent from the result, which shows that cargo_combo clears the
    // list before filling it.
    combo.add(QStringLiteral("old"));
    Ttipo_oper().cargo_combo(combo);
    EXPECT_EQ(textsOf(combo), (QStringList{QStringLiteral(" - Todas - "),
                                           QStringLiteral("OTRAS OPERACIONES"),
                                           QStringLiteral("DUA"), QStringLiteral("DSMRA")}));
    // The leading " - Todas - " entry carries -1, the same value doy_codigo gives for that text.
    EXPECT_EQ(dataOf(combo), (QList<int>{-1, 0, 1, 2}));
}

TEST(FlagPacking, EachFlagHasItsBitAndEveryValueRoundTrips)
{
    // Each flag has its own bit: the second flag is 1, the first is 2 and the third is 4.
    EXPECT_EQ(tres_banderas_a_entero({false, true, false}), 1);
    EXPECT_EQ(tres_banderas_a_entero({true, false, false}), 2);
    EXPECT_EQ(tres_banderas_a_entero({false, false, true}), 4);
    // All eight values survive the round trip, so the three bits cover 0 to 7 without loss.
    for (int valor = 0; valor < 8; ++valor)
        EXPECT_EQ(tres_banderas_a_entero(entero_a_tres_banderas(valor)), valor) << valor;
    // 10 is 8 + 2. The bit above the lowest three is dropped, and bit 2 alone sets only the first
    // flag.
    EXPECT_EQ(entero_a_tres_banderas(8 + 2), (TTresBanderas{true, false, false}));
}

// The four operation catalogues over the demo data, installed as the shared objects the
// operation type facade works on.
class OperationCatalogsTest : public CatalogTest
{
protected:
    // All four catalogues read through the fixture's db. The unique_ptrs own them, and the raw
    // pointers are copied into the globals where the facade finds them.
    void createCatalogues() override
    {
        subOperaciones = std::make_unique<Tsub_operaciones>(&db);
        regimenes = std::make_unique<Tregimenes>(&db);
        subregimen = std::make_unique<Tsubregimen>(&db);
        dsTipos = std::make_unique<Tds_tipos_operacion>(&db);
        SubOperaciones = subOperaciones.get();
        Regimenes = regimenes.get();
        Subregimen = subregimen.get();
        DsTiposOperacion = dsTipos.get();
    }

    // The globals are reset because the catalogues they point to are destroyed with this fixture.
    void TearDown() override
    {
        SubOperaciones = nullptr;
        Regimenes = nullptr;
        Subregimen = nullptr;
        DsTiposOperacion = nullptr;
    }

    std::unique_ptr<Tsub_operaciones> subOperaciones;
    std::unique_ptr<Tregimenes> regimenes;
    std::unique_ptr<Tsubregimen> subregimen;
    std::unique_ptr<Tds_tipos_operacion> dsTipos;
    Ttipo_oper tipos;
};

TEST_P(OperationCatalogsTest, OperationsOfEachTypeComeFromItsCatalogue)
{
    ItemList combo;
    tipos.cargo_combo_operaciones(Ttipo_oper::kOtrasOperaciones, combo);
    // The office operations come sorted by name, but their data is out of order (1, 5, 2, 3, 4).
    // So data is the stored code, not the position in the list.
    EXPECT_EQ(textsOf(combo),
              (QStringList{QStringLiteral("ALMACENAJE"), QStringLiteral("ASESORAMIENTO ADUANERO"),
                           QStringLiteral("CONSOLIDACIÓN DE CARGA"), QStringLiteral("COURIER"),
                           QStringLiteral("TRÁMITES ANTE ORGANISMOS")}));
    EXPECT_EQ(dataOf(combo), (QList<int>{1, 5, 2, 3, 4}));

    tipos.cargo_combo_operaciones(Ttipo_oper::kDua, combo);
    // ASSERT stops the test here, so the loop below only runs when the count is right.
    ASSERT_EQ(combo.count(), 6);
    // Each item's data is a regime code whose name in regimenes equals the item text, which shows
    // the DUA list is filled from Tregimenes.
    for (const ListItem &item : combo.items)
        EXPECT_EQ(regimenes->doy_nombre(QString::number(item.data)), item.text);

    tipos.cargo_combo_operaciones(Ttipo_oper::kDsmra, combo);
    EXPECT_EQ(textsOf(combo),
              (QStringList{QStringLiteral("D.S.E."), QStringLiteral("D.S.T."),
                           QStringLiteral("D.S.T. ANEXO"), QStringLiteral("DS GRANEL"),
                           QStringLiteral("REEMBARCO"), QStringLiteral("TRASBORDO"),
                           QStringLiteral("TRASLADO")}));

    // Type 3 matches no catalogue. The combo held seven DSMRA entries before this call and now
    // holds none, so the call still clears it.
    tipos.cargo_combo_operaciones(3, combo);
    EXPECT_EQ(combo.count(), 0);
}

TEST_P(OperationCatalogsTest, SubOperationsOfAnOperationByItsName)
{
    ItemList combo;
    tipos.cargo_combo_sub_operaciones(Ttipo_oper::kOtrasOperaciones, QStringLiteral("ALMACENAJE"),
                                      combo);
    // The order of sub-operations is not part of the contract, so the names are sorted before
    // comparing.
    QStringList nombres = textsOf(combo);
    nombres.sort();
    EXPECT_EQ(nombres, (QStringList{QStringLiteral("DEPÓSITO FISCAL"),
                                    QStringLiteral("DEPÓSITO PROPIO")}));
    // Both items carry 1, the same value ALMACENAJE has as data in the office operations combo
    // above.
    EXPECT_EQ(dataOf(combo), (QList<int>{1, 1}));

    // Sub-regime 13 joins regime 1 through two rows; the office's own ones only.
    tipos.cargo_combo_sub_operaciones(Ttipo_oper::kDua, QStringLiteral("IMPORTACIÓN DEFINITIVA"),
                                      combo);
    nombres = textsOf(combo);
    nombres.sort();
    EXPECT_EQ(nombres, (QStringList{QStringLiteral("CONSUMO CON FRANQUICIA"),
                                    QStringLiteral("CONSUMO GENERAL"),
                                    QStringLiteral("ZONA FRANCA A PLAZA")}));
    tipos.cargo_combo_sub_operaciones(Ttipo_oper::kDua, QStringLiteral("ADMISIÓN TEMPORARIA"),
                                      combo);
    EXPECT_EQ(textsOf(combo),
              QStringList{QStringLiteral("ADMISIÓN TEMPORARIA PARA PERFECCIONAMIENTO")});

    // An unknown regime has two blanks for a code, which match no sub-regime.
    tipos.cargo_combo_sub_operaciones(Ttipo_oper::kDua, QStringLiteral("NO EXISTE"), combo);
    EXPECT_EQ(combo.count(), 0);
    // DSMRA documents have no sub-operations, even under a name the DSMRA list contains.
    tipos.cargo_combo_sub_operaciones(Ttipo_oper::kDsmra, QStringLiteral("TRASLADO"), combo);
    EXPECT_EQ(combo.count(), 0);
}

// One lookup plus its expected text. Numeric results go through number(), so code and name lookups
// share one table.
struct FacadeCase
{
    const char *what;
    std::function<QString(const Ttipo_oper &)> call;
    QString expected;
};

QString number(int value)
{
    return QString::number(value);
}

TEST_P(OperationCatalogsTest, CodesAndNamesThroughTheFacade)
{
    // The type-2 cases show that "TRASLADO" gives 1 and "REEMBARCO" gives 2, while "D.S.E." gives
    // 0. In the other direction, code 4 has no document name. Unknown names give code 0, unknown
    // codes give an empty name, and types 5 and 7 give nothing. The office sub-operation
    // "CERTIFICADO DE ORIGEN" is found as 7 even though operation 1 is passed.
    const FacadeCase cases[] = {
        {"office operation code", [](auto &t) { return number(t.doy_codigo_operacion(0, "COURIER")); }, "3"},
        {"unknown office operation", [](auto &t) { return number(t.doy_codigo_operacion(0, "NO EXISTE")); }, "0"},
        {"regime code", [](auto &t) { return number(t.doy_codigo_operacion(1, "TRÁNSITO")); }, "4"},
        {"unknown regime", [](auto &t) { return number(t.doy_codigo_operacion(1, "NO EXISTE")); }, "0"},
        {"transit document D", [](auto &t) { return number(t.doy_codigo_operacion(2, "TRASLADO")); }, "1"},
        {"transit document R", [](auto &t) { return number(t.doy_codigo_operacion(2, "REEMBARCO")); }, "2"},
        {"letter without number", [](auto &t) { return number(t.doy_codigo_operacion(2, "D.S.E.")); }, "0"},
        {"other type", [](auto &t) { return number(t.doy_codigo_operacion(5, "COURIER")); }, "0"},
        {"office sub-operation by name alone", [](auto &t) { return number(t.doy_codigo_sub_operacion(0, 1, "CERTIFICADO DE ORIGEN")); }, "7"},
        {"sub-regime code", [](auto &t) { return number(t.doy_codigo_sub_operacion(1, 0, "ZONA FRANCA A PLAZA")); }, "13"},
        {"unknown sub-regime", [](auto &t) { return number(t.doy_codigo_sub_operacion(1, 0, "NO EXISTE")); }, "0"},
        {"no sub-operations for DSMRA", [](auto &t) { return number(t.doy_codigo_sub_operacion(2, 1, "TRASLADO")); }, "0"},
        {"office operation name", [](auto &t) { return t.doy_nombre_operacion(0, 3); }, "COURIER"},
        {"unknown office operation name", [](auto &t) { return t.doy_nombre_operacion(0, 99); }, ""},
        {"regime name", [](auto &t) { return t.doy_nombre_operacion(1, 4); }, "TRÁNSITO"},
        {"unknown regime name", [](auto &t) { return t.doy_nombre_operacion(1, 99); }, ""},
        {"transit document name", [](auto &t) { return t.doy_nombre_operacion(2, 3); }, "TRASBORDO"},
        {"transit document without letter", [](auto &t) { return t.doy_nombre_operacion(2, 4); }, ""},
        {"other type name", [](auto &t) { return t.doy_nombre_operacion(7, 1); }, ""},
        {"office sub-operation name", [](auto &t) { return t.doy_nombre_sub_operacion(0, 0, 7); }, "CERTIFICADO DE ORIGEN"},
        {"sub-regime name", [](auto &t) { return t.doy_nombre_sub_operacion(1, 0, 13); }, "ZONA FRANCA A PLAZA"},
        {"unknown sub-regime name", [](auto &t) { return t.doy_nombre_sub_operacion(1, 0, 99); }, ""},
        {"DSMRA sub-operation name", [](auto &t) { return t.doy_nombre_sub_operacion(2, 1, 1); }, ""},
    };
    for (const FacadeCase &c : cases) {
        // SCOPED_TRACE tags each failure with the case's label, because all cases share one
        // EXPECT.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.call(tipos), c.expected);
    }
}

TEST_P(OperationCatalogsTest, RegimeLookups)
{
    // An unknown regime name gives two blanks as its code, not an empty string.
    EXPECT_EQ(regimenes->doy_codigo(QStringLiteral("NO EXISTE")), QStringLiteral("  "));
    // doy_tipo maps regime code "3" to type "40", and an unknown code gives an empty string.
    // doy_defecto goes from a type to its default regime name.
    EXPECT_EQ(regimenes->doy_tipo(QStringLiteral("3")), QStringLiteral("40"));
    EXPECT_EQ(regimenes->doy_tipo(QStringLiteral("99")), QString());
    EXPECT_EQ(regimenes->doy_defecto(QStringLiteral("10")), QStringLiteral("IMPORTACIÓN DEFINITIVA"));
    EXPECT_EQ(regimenes->doy_defecto(QStringLiteral("  ")), QString());
    EXPECT_EQ(regimenes->doy_nombre_por_Tipo(QStringLiteral("40")),
              QStringLiteral("EXPORTACIÓN DEFINITIVA"));
    EXPECT_EQ(regimenes->doy_tipo_impuestos(QStringLiteral("2")), 2);
    EXPECT_EQ(regimenes->doy_tipo_impuestos(QStringLiteral("99")), 0);

    ItemList combo;
    // The shipping list has five regimes with data 1 each, and "DEPÓSITO ADUANERO" is left out.
    regimenes->cargo_combo_envios(combo);
    EXPECT_EQ(combo.count(), 5);
    EXPECT_FALSE(textsOf(combo).contains(QStringLiteral("DEPÓSITO ADUANERO")));
    EXPECT_EQ(dataOf(combo), QList<int>(5, 1));
    regimenes->cargo_combo_por_tipo(combo, QStringLiteral("10"));
    // Three entries, not 5 + 3, so loading by type replaces the combo's contents.
    EXPECT_EQ(combo.count(), 3);
    // Without clearing, the regimes are appended.
    regimenes->cargo_combo(combo, false);
    // 9 is the 3 regimes of type "10" followed by the 6 regimes of the full list, the same six
    // that the DUA combo holds.
    EXPECT_EQ(combo.count(), 9);
}

TEST_P(OperationCatalogsTest, SubRegimeOfSeveralKindsOfOperation)
{
    // Sub-regime 13 belongs to regime 5 under operation 20 and to regime 1 under operation 10.
    // Sub-regime 11 gives regime 1 even under the unknown operation 99, and the unknown sub-regime
    // 99 gives 0.
    EXPECT_EQ(subregimen->doy_regimen(20, 13), 5);
    EXPECT_EQ(subregimen->doy_regimen(10, 13), 1);
    EXPECT_EQ(subregimen->doy_regimen(99, 11), 1);
    EXPECT_EQ(subregimen->doy_regimen(10, 99), 0);
    // doy_cod_oper returns the passed code (77) for sub-regime 13, which has two operations, and
    // for the unknown 99. For sub-regime 11 it returns that sub-regime's own operation, 10.
    EXPECT_EQ(subregimen->doy_cod_oper(77, 13), 77);
    EXPECT_EQ(subregimen->doy_cod_oper(77, 11), 10);
    EXPECT_EQ(subregimen->doy_cod_oper(77, 99), 77);
    EXPECT_EQ(subregimen->largo_ncm(22), 8);
    EXPECT_EQ(subregimen->largo_ncm_dna(99), 0);
}

TEST_P(OperationCatalogsTest, TariffCodeLengthOfTheSubRegime)
{
    const struct
    {
        const char *ncm;
        int subregimen;
        bool valido;
    } casos[] = {
        {"12.34.56.78.90", 11, true}, // largo_dna 10
        {"1234.56.78", 11, false},    // two digits short
        {"123.456.789", 11, true},    // one digit short
        {"", 11, false},
        {"12AB", 11, false},          // no number
        {"1234.56", 22, false},       // largo_dna 8
        {"1", 41, true},              // largo_dna 0: any code
        {"1", 99, true},              // unknown sub-regime
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.ncm);
        EXPECT_EQ(subregimen->ncm_valido(QString::fromUtf8(caso.ncm), caso.subregimen), caso.valido);
    }
}

// Every TEST_P above runs once for each engine the macro instantiates.
QM_INSTANTIATE_FOR_ENGINES(OperationCatalogsTest);

// The office's operations on an empty layout.
class OfficeOperationsTest : public EmptyCatalogTest
{
};

TEST_P(OfficeOperationsTest, SavedOperationsTakeTheNextCode)
{
    Tsub_operaciones operaciones(&db);
    // salvo_oper returns the new code. Saving the same name twice adds a second row with the next
    // code instead of reusing the first.
    EXPECT_EQ(operaciones.salvo_oper(QStringLiteral("O'NEIL")), 1);
    EXPECT_EQ(operaciones.salvo_oper(QStringLiteral("O'NEIL")), 2);
    // The apostrophe is doubled only inside the SQL literal of this check, and the stored name
    // reads back as O'NEIL.
    EXPECT_EQ(countRows(QStringLiteral("from LG000002 where nombre='O''NEIL'")), 2);
    EXPECT_EQ(operaciones.doy_nombre_operacion(2), QStringLiteral("O'NEIL"));

    operaciones.salvo_suboper(QStringLiteral("PUERTO"), 1);
    // Three saves leave two rows, so repeating a name under the same operation adds nothing. The
    // row saved under operation 2 gets code 2.
    operaciones.salvo_suboper(QStringLiteral("PUERTO"), 1);
    operaciones.salvo_suboper(QStringLiteral("PUERTO"), 2);
    EXPECT_EQ(countRows(QStringLiteral("from LG000003")), 2);
    EXPECT_EQ(firstValue(QStringLiteral("select codigo from LG000003 where operacion=2")),
              QStringLiteral("2"));

    ItemList lista;
    lista.add(QStringLiteral("kept"));
    // agrego_combo_sub_operaciones appends after "kept", while cargo_lista_sub_operaciones
    // replaces the list's contents.
    operaciones.agrego_combo_sub_operaciones(lista, 2);
    EXPECT_EQ(textsOf(lista), (QStringList{QStringLiteral("kept"), QStringLiteral("PUERTO")}));
    operaciones.cargo_lista_sub_operaciones(lista, 1);
    EXPECT_EQ(textsOf(lista), QStringList{QStringLiteral("PUERTO")});
}

TEST_P(OfficeOperationsTest, SubOperationListShowsNamesWithCodesByName)
{
    run({QStringLiteral("insert into LG000003 (codigo, nombre, operacion) values (1, 'ZETA', 1)"),
         QStringLiteral("insert into LG000003 (codigo, nombre, operacion) values (2, 'ALFA', 1)")});
    ItemList lista;
    lista.add(QStringLiteral("kept"));
    Tsub_operaciones(&db).cargo_lista(lista);
    // cargo_lista appends after "kept" and orders by name, so ALFA (code 2) comes before ZETA
    // (code 1).
    ASSERT_EQ(textsOf(lista), (QStringList{QStringLiteral("kept"), QStringLiteral("ALFA"),
                                           QStringLiteral("ZETA")}));
    // The code is shown as the item's only sub-item, and the item starts unchecked.
    EXPECT_EQ(lista.at(1).subItems, QStringList{QStringLiteral("2")});
    EXPECT_FALSE(lista.at(1).checked);
}

QM_INSTANTIATE_FOR_ENGINES(OfficeOperationsTest);

}  // namespace
