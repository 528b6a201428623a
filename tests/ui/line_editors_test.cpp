/*
 * Drives two editor dialogs offscreen through the EditorTest fixture and checks what they show and
 * when they refuse to close. Tlinea_concepto edits one calculation line: cargo_form fills its
 * combos for an operation type, then escribo_linea types a LineaEscrita and submits it. Each
 * refusal is checked by the single message in errores() and by the control that holds the focus.
 * TModiGastoAsoc edits a concept built from a Tlinea_rubro and formats amounts in the workstation
 * locale set by PuestoConLocale. It opens the line dialog through its commands, which the scripted
 * guion answers.
 */
#include "catalogos_globales.h"
#include "editor_fixture.h"
#include "puesto_con_locale.h"
#include "tgastos.h"
#include "tgrupo_radio.h"
#include "tlinea_concepto.h"
#include "tlinea_rubro.h"
#include "tmodi_gasto_asoc.h"
#include "tmonedas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// Exactly the entries the line dialog lists for the "DUA" operation type, in this order; the tests
// compare whole lists, so an added or reordered magnitude fails them.
const QStringList kMagnitudesDua = {
    QStringLiteral("CANTIDAD DE BULTOS"),   QStringLiteral("CANTIDAD DE CONTENEDORES"),
    QStringLiteral("CANTIDAD DE ÍTEMS DEL DUA"), QStringLiteral("PESO BRUTO (KG)"),
    QStringLiteral("VALOR CIF"),            QStringLiteral("VALOR FOB"),
};

// Collects every item text in index order, giving an empty list for an empty combo, so whole
// contents can be compared with one EXPECT_EQ.
QStringList textos(const QComboBox *combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

// ---- "Liquidacion de Valor"

// A workstation writing "." for decimals and "," for thousands.
class LineaConceptoTest : public EditorTest
{
protected:
    // Held for each test's lifetime; accepted amounts here are therefore expected with "."
    // decimals, as in kCero "0.00".
    PuestoConLocale puesto_{"en_US"};
};

TEST_P(LineaConceptoTest, OffersTheMagnitudesOfTheOperationTypeWithoutConditionChosen)
{
    Tlinea_concepto ventana;
    ventana.cargo_form(QStringLiteral("DUA"));
    // Index 0 is the "no condition" entry placed before the magnitudes and is preselected, which
    // keeps the condition panel hidden until a real magnitude such as index 2 is chosen.
    EXPECT_EQ(textos(ventana.condicion), QStringList{"-- Sin Condicion --"} + kMagnitudesDua);
    EXPECT_EQ(ventana.condicion->currentIndex(), 0);
    EXPECT_TRUE(ventana.pnlcondicion->isHidden());
    for (const QComboBox *sobre : {ventana.sobre_fijo_aplicado, ventana.sobre_porcentual}) {
        EXPECT_EQ(textos(sobre), kMagnitudesDua);
        // Neither base combo starts with a selection, so a fixed-applied or percentage line needs
        // the user to pick one; see the "without_base" refusals below.
        EXPECT_EQ(sobre->currentIndex(), -1);
    }
    ventana.condicion->setCurrentIndex(2);
    EXPECT_FALSE(ventana.pnlcondicion->isHidden());
}

TEST_P(LineaConceptoTest, ShowsOnlyTheValuePanelOfTheChosenType)
{
    Tlinea_concepto ventana;
    ventana.cargo_form(QStringLiteral("DUA"));
    const QWidget *paneles[] = {ventana.panel_valor_fijo, ventana.panel_valor_fijo_aplicado,
                                ventana.panel_porcentual};
    // The types are clicked out of order, so each click must also hide the panel the previous
    // click showed; panel i belongs to button i.
    for (int tipo : {2, 0, 1}) {
        ventana.tipo_calculo->boton(tipo)->click();
        for (int panel = 0; panel < 3; ++panel)
            EXPECT_EQ(paneles[panel]->isHidden(), panel != tipo) << tipo << " " << panel;
    }
}

// One typing of the line dialog and its expected outcome; on refusal the last two fields are
// unused, on acceptance mensaje and foco are.
struct CasoLinea
{
    const char *nombre;
    LineaEscrita linea;
    QString mensaje;       // empty: accepted
    const char *foco;      // the control focused on refusal
    QString desde_final;   // what the opener reads after acceptance
    QString hasta_final;
};

const QString kCero = QStringLiteral("0.00");
// Sixty digits, expected to be refused as desde although each character is a digit.
const QString kLargo = QString(60, QLatin1Char('9'));

// Accepted texts are only validated: desde and hasta stay as typed, with blanks, commas and
// exponents, and desde above hasta passes. Two rewrites do happen: a blank hasta becomes
// 9999999999, an open upper bound, and with no condition both bounds become "0.00" whatever was
// typed, so "abc" passes in no_condition_range_zero. The fourth field picks the calculation type
// button, 0 fixed, 1 fixed applied, 2 percentage, as the focus names show.
const CasoLinea kCasosLinea[] = {
    {"desde_decimal_comma", {"VALOR CIF", "1,5", "10", 0, "5", ""}, {}, nullptr, "1,5", "10"},
    {"desde_blanks_around", {"VALOR CIF", " 15 ", "10", 0, "5", ""}, {}, nullptr, " 15 ", "10"},
    {"desde_not_a_number", {"VALOR CIF", "12abc", "10", 0, "5", ""},
     "El valor desde es incorrecto", "desde", {}, {}},
    {"desde_empty", {"VALOR CIF", "", "10", 0, "5", ""}, "El valor desde es incorrecto", "desde", {}, {}},
    {"desde_absurdly_long", {"VALOR CIF", kLargo, "10", 0, "5", ""},
     "El valor desde es incorrecto", "desde", {}, {}},
    {"hasta_two_commas", {"VALOR CIF", "0", "1,2,3", 0, "5", ""},
     "El valor hasta es incorrecto", "hasta", {}, {}},
    {"hasta_not_finite", {"VALOR CIF", "0", "inf", 0, "5", ""},
     "El valor hasta es incorrecto", "hasta", {}, {}},
    {"hasta_thousands_and_decimals", {"VALOR CIF", "0", "1,800.00", 0, "5", ""}, {}, nullptr,
     "0", "1,800.00"},
    {"hasta_empty_is_open", {"VALOR CIF", "100", "  ", 0, "5", ""}, {}, nullptr, "100", "9999999999"},
    {"range_order_free", {"VALOR CIF", "500", "100", 0, "5", ""}, {}, nullptr, "500", "100"},
    {"leading_blanks_sign_exponent", {"PESO BRUTO (KG)", "  -1.5e3", "+2E2", 0, "5", ""}, {},
     nullptr, "  -1.5e3", "+2E2"},
    {"no_condition_range_zero", {"", "abc", "1,5", 0, "5", ""}, {}, nullptr, kCero, kCero},
    {"fixed_value_empty", {"", "", "", 0, "", ""}, "El valor fijo es incorrecto", "valor_fijo", {}, {}},
    {"fixed_value_blanks", {"", "", "", 0, "   ", ""}, "El valor fijo es incorrecto", "valor_fijo", {}, {}},
    {"applied_value_wrong", {"", "", "", 1, "NaN", "VALOR CIF"},
     "El valor fijo aplicado es incorrecto", "valor_fijo_aplicado", {}, {}},
    {"applied_without_base", {"", "", "", 1, "3,5", ""},
     "Debe elegir sobre que es el valor fijo aplicado", "sobre_fijo_aplicado", {}, {}},
    {"percentage_wrong", {"", "", "", 2, "1.5%", "VALOR CIF"}, "El valor porcentual es incorrecto",
     "valor_porcentual", {}, {}},
    {"percentage_without_base", {"", "", "", 2, "1.5", ""},
     "Debe elegir sobre que es el valor porcentual", "sobre_porcentual", {}, {}},
    {"percentage_with_base", {"", "", "", 2, "0,1275", "VALOR FOB"}, {}, nullptr, kCero, kCero},
};

TEST_P(LineaConceptoTest, ChecksTheLineBeforeClosing)
{
    for (const CasoLinea &caso : kCasosLinea) {
        SCOPED_TRACE(caso.nombre);
        // mensajes is shared by the whole test, so it is emptied per case; otherwise errores()
        // would also hold earlier cases' messages and the single-message check would fail.
        mensajes.clear();
        Tlinea_concepto ventana;
        ventana.cargo_form(QStringLiteral("DUA"));
        // Shown so that a refusal can be observed as the dialog staying visible with focus moved
        // to the offending control.
        ventana.show();
        escribo_linea(&ventana, caso.linea);
        if (caso.mensaje.isEmpty()) {
            EXPECT_EQ(ventana.result(), QDialog::Accepted);
            EXPECT_TRUE(errores().isEmpty());
            EXPECT_EQ(ventana.desde->text(), caso.desde_final);
            EXPECT_EQ(ventana.hasta->text(), caso.hasta_final);
        } else {
            EXPECT_TRUE(ventana.isVisible());
            EXPECT_EQ(errores(), QStringList{caso.mensaje});
            ASSERT_NE(ventana.focusWidget(), nullptr);
            // Compared by objectName, so renaming a control in the form breaks the matching case.
            EXPECT_EQ(ventana.focusWidget()->objectName(), QLatin1String(caso.foco));
        }
    }
}

// Instantiated only for SQLite, unlike the listing tests, which run on every engine.
QM_INSTANTIATE_FOR_SQLITE(LineaConceptoTest);

// ---- "Modificar Gasto Asociado"

class GastoAsociadoTest : public EditorTest
{
protected:
    PuestoConLocale puesto_{"en_US"};

    // "HONORARIOS DESPACHANTE" in dollars with a percentage line on the CIF value.
    static Tlinea_rubro concepto()
    {
        Tlinea_rubro linea;
        linea.concepto = 1;
        linea.maximo = 1500;
        linea.moneda = Tmonedas::kDolar;
        linea.siempre = true;
        linea.anticipa = true;
        linea.liq_impuestos = true;
        linea.sobre_que_liq_impuestos = 1;
        // One percentage line; ShowsTheConceptLine shows it rendered as a VALOR CIF condition from
        // 0 to 10,000 at 0.1275 on VALOR CIF.
        linea.lineas.add(Tlinea_calculo{1, 0, 10000, 2, 0.1275, 1});
        return linea;
    }
};

TEST_P(GastoAsociadoTest, ShowsTheConceptLine)
{
    const Tlinea_rubro linea = concepto();
    TModiGastoAsoc ventana;
    ventana.cargo_form(linea, true);
    EXPECT_EQ(ventana.Gasto->text(), QStringLiteral("HONORARIOS DESPACHANTE"));
    // The maximum 1500 comes back with two decimals and en_US grouping, "1,500.00".
    EXPECT_EQ(ventana.maximo->text(), QStringLiteral("1,500.00"));
    EXPECT_EQ(ventana.moneda->currentText(), Monedas->doy_nombre(Tmonedas::kDolar));
    EXPECT_TRUE(ventana.siempre->isChecked());
    EXPECT_FALSE(ventana.separa_alfacturar->isChecked());
    EXPECT_TRUE(ventana.anticipo->isChecked());
    EXPECT_EQ(filas(ventana.lineas),
              (QList<QStringList>{{"VALOR CIF", "0.00", "10,000.00", "Porcentual", "0.1275",
                                   "VALOR CIF"}}));
    ventana.lineas_concepto.getitem(0).valor = 3;
    EXPECT_EQ(linea.lineas.getitem(0).valor, 0.1275) << "the window edits a copy";
}

TEST_P(GastoAsociadoTest, ShowsAmountsAsTheWorkstationWritesThem)
{
    // Declared after the fixture's en_US puesto_, this es_UY one governs while the test runs, so
    // "." groups thousands and "," marks decimals.
    const PuestoConLocale puesto("es_UY");
    TModiGastoAsoc ventana;
    ventana.cargo_form(concepto(), true);
    EXPECT_EQ(ventana.maximo->text(), QStringLiteral("1.500,00"));
    EXPECT_EQ(filas(ventana.lineas),
              (QList<QStringList>{{"VALOR CIF", "0,00", "10.000,00", "Porcentual", "0,1275",
                                   "VALOR CIF"}}));
}

// Expected state of the quotation-dependent controls for one kind of quotation.
struct CasoCotizacion
{
    const char *nombre;
    bool cot_cliente;
    bool visibles;        // "Anticipo" and "Liquidación"
    bool liq_imp_com;
    int sobre_lic;
};

TEST_P(GastoAsociadoTest, ShowsTaxOnCommissionsOnlyForParticularQuotations)
{
    // A particular quotation shows the concept's tax settings (checked, base index 1); a general
    // one hides Anticipo and Liquidación and leaves the commissions box unchecked with no base,
    // although concepto() sets liq_impuestos.
    const CasoCotizacion casos[] = {{"particular", true, true, true, 1},
                                    {"general", false, false, false, -1}};
    for (const CasoCotizacion &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        TModiGastoAsoc ventana;
        ventana.cargo_form(concepto(), caso.cot_cliente);
        EXPECT_EQ(ventana.cot_cliente, caso.cot_cliente);
        EXPECT_EQ(ventana.anticipo->isHidden(), !caso.visibles);
        EXPECT_EQ(ventana.liq_imp->isHidden(), !caso.visibles);
        EXPECT_EQ(ventana.liq_imp_com->isChecked(), caso.liq_imp_com);
        EXPECT_EQ(ventana.sobre_lic->currentIndex(), caso.sobre_lic);
    }
}

TEST_P(GastoAsociadoTest, AConceptMissingFromTheCatalogueShowsNoName)
{
    Gastos->cargo_cod(-1, 2);
    Tlinea_rubro linea = concepto();
    // 999 has no catalogue entry, so the name field is expected empty rather than the load
    // failing.
    linea.concepto = 999;
    TModiGastoAsoc ventana;
    ventana.cargo_form(linea, false);
    EXPECT_EQ(ventana.Gasto->text(), QString());
}

// One attempt to close the concept dialog; sin_moneda clears the currency choice, and an empty
// mensaje means the dialog must accept.
struct CasoGasto
{
    const char *nombre;
    bool cot_cliente;
    QString maximo;
    bool sin_moneda;
    bool liq_imp_com;
    int sobre_lic;
    QString mensaje;  // empty: accepted
    const char *foco;
};

// Under the fixture's en_US workstation both "1500,50" and "1.500,50" are accepted, so the maximum
// is read in either convention, while "1e999" is refused because it overflows a double. The
// commission base is demanded only for particular quotations: general_commissions_not_asked checks
// the box with no base and still closes.
const CasoGasto kCasosGasto[] = {
    {"decimal_comma", true, "1500,50", false, false, -1, {}, nullptr},
    {"thousands_and_decimals", true, "1.500,50", false, false, -1, {}, nullptr},
    {"not_a_number", true, "12abc", false, false, -1, "Importe Maximo Incorrecto", "maximo"},
    {"two_commas", true, "1,2,3", false, false, -1, "Importe Maximo Incorrecto", "maximo"},
    {"not_finite", true, "1e999", false, false, -1, "Importe Maximo Incorrecto", "maximo"},
    {"empty_maximum", true, "", false, false, -1, "Importe Maximo Incorrecto", "maximo"},
    {"blank_maximum", true, "   ", false, false, -1, "Importe Maximo Incorrecto", "maximo"},
    {"no_currency", true, "10", true, false, -1, "Debe seleccionar la moneda", "moneda"},
    {"commissions_without_base", true, "10", false, true, -1,
     "Debe seleccionar sobre que se calcula el imp. a las comisiones", "sobre_lic"},
    {"commissions_with_base", true, "10", false, true, 0, {}, nullptr},
    {"general_commissions_not_asked", false, "10", false, true, -1, {}, nullptr},
};

TEST_P(GastoAsociadoTest, ChecksTheConceptBeforeClosing)
{
    for (const CasoGasto &caso : kCasosGasto) {
        SCOPED_TRACE(caso.nombre);
        mensajes.clear();
        TModiGastoAsoc ventana;
        ventana.cargo_form(concepto(), caso.cot_cliente);
        ventana.show();
        // Fields are set after cargo_form, which fills them from the concept, so each case's
        // values are the ones validated.
        ventana.maximo->setText(caso.maximo);
        if (caso.sin_moneda)
            ventana.moneda->setCurrentIndex(-1);
        ventana.liq_imp_com->setChecked(caso.liq_imp_com);
        // -1 clears the base, so commissions_without_base has no base even though cargo_form
        // selected one for particular quotations.
        ventana.sobre_lic->setCurrentIndex(caso.sobre_lic);
        ventana.BitBtn1->click();
        if (caso.mensaje.isEmpty()) {
            EXPECT_EQ(ventana.result(), QDialog::Accepted);
            EXPECT_TRUE(errores().isEmpty());
        } else {
            EXPECT_TRUE(ventana.isVisible());
            EXPECT_EQ(errores(), QStringList{caso.mensaje});
            ASSERT_NE(ventana.focusWidget(), nullptr);
            EXPECT_EQ(ventana.focusWidget()->objectName(), QLatin1String(caso.foco));
        }
    }
}

TEST_P(GastoAsociadoTest, EditsItsCopyOfTheCalculationLines)
{
    TModiGastoAsoc ventana;
    ventana.cargo_form(concepto(), true);
    // Scripted answer for the first dialog opened: it fills and accepts a fixed-applied line on
    // VALOR FOB with a blank hasta.
    guion.then([](QDialog *d) { escribo_linea(d, {"VALOR FOB", "0", "", 1, "25", "PESO BRUTO (KG)"}); });
    ejecuto_comando(&ventana, "Agregar1");
    // The second dialog, opened by Modificar1, is cancelled, so row 0 must stay unchanged.
    guion.thenCancel();
    elijo_fila(ventana.lineas, 0);
    ejecuto_comando(&ventana, "Modificar1");
    // Eliminar1 deletes row 0, the concept's original CIF line, leaving only the added one;
    // pending() being 0 proves both scripted steps were consumed.
    ejecuto_comando(&ventana, "Eliminar1");
    EXPECT_EQ(guion.pending(), 0);
    EXPECT_EQ(guion.titles(), QStringList(2, QStringLiteral("Liquidacion de Valor")));
    ASSERT_EQ(ventana.lineas_concepto.count(), 1);
    const Tlinea_calculo &linea = ventana.lineas_concepto.getitem(0);
    EXPECT_EQ(linea.condicion, 2);
    // The blank hasta was stored as the open bound 9999999999, shown below as "9,999,999,999.00",
    // and the value 25 is shown with four decimals.
    EXPECT_EQ(linea.hasta, 9999999999.0);
    EXPECT_EQ(linea.tipo_calculo, 1);
    EXPECT_EQ(linea.valor, 25);
    EXPECT_EQ(linea.sobre, 3);
    EXPECT_EQ(filas(ventana.lineas),
              (QList<QStringList>{{"VALOR FOB", "0.00", "9,999,999,999.00", "Valor Fijo Aplicado",
                                   "25.0000", "PESO BRUTO (KG)"}}));
}

QM_INSTANTIATE_FOR_SQLITE(GastoAsociadoTest);

} // namespace
