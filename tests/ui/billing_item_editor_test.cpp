/*
 * Drives the billing-item editor window Trubro_fact offscreen against quotation data. The tests
 * check how an item loads into the widgets, which expense concepts and calculation lines can be
 * added, changed and removed, and what "Aceptar" refuses or stores, in several workstation
 * locales. Every test opens the editor through `abro`, which resets the item, copies the chosen
 * quotation item into it unless the item is new, and only then loads the form. Nested dialogs are
 * answered by closures queued on `guion` before the command that opens them, and
 * `sigue_abierta_es_error` turns a dialog that stays open into a failure. Table-driven tests loop
 * over case arrays and reset the quotation each time, so no case inherits another's items.
 */
#include "catalogos_globales.h"
#include "cotizaciones_globales.h"
#include "editor_fixture.h"
#include "puesto_con_locale.h"
#include "tcoti_cliente.h"
#include "tgrupo_radio.h"
#include "tlinea_concepto.h"
#include "tmodi_gasto_asoc.h"
#include "tmonedas.h"
#include "trubro_fact.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

#include <memory>

namespace {

// Positions of tax indicators in "Ind. Fact:".
constexpr int kExento = 0;
// These are combo positions, not the stored indicator codes. Position 2 is the treatment shared by
// concepts such as FLETE INTERNO, which the added_once case accepts.
constexpr int kTasaBasica = 2;
// Choosing this position stores IndFact 10 and lets concepts of treatment 10 be added, as
// AcceptingGivesTheQuotationTheEditedItem and AnAddedConceptTakesItsCatalogueValues check.
constexpr int kExportacion = 6;

// Cases append the other item's name and " de la misma cotización." to this prefix to build the
// full expected message.
const QString kOtroRubro = QStringLiteral("El gasto que desea incluir pertenece al rubro ");
const QString kModosAyB =
    QStringLiteral("Para los Modos de Liquidacion a) y b) debe indicar el Monto y la Moneda");
const QString kModoC =
    QStringLiteral("Para el Modo de Liquidacion c) debe indicar al menos un concepto");

// After a dialog's "Aceptar": a dialog that refused fails the test and is closed, so the
// test goes on.
void sigue_abierta_es_error(QDialog *dialogo)
{
    // An accepted dialog hides itself, so visibility after "Aceptar" means validation refused the
    // input. reject() ends the modal loop so the next queued step can run.
    if (dialogo->isVisible()) {
        ADD_FAILURE() << dialogo->windowTitle().toStdString() << " refused what was written";
        dialogo->reject();
    }
}

// On a workstation writing "." for decimals and "," for thousands, unless a test says otherwise.
class RubroFactTest : public EditorTest
{
protected:
    // Applies to the whole fixture. Cases needing another locale build their own PuestoConLocale
    // for the length of one loop iteration.
    PuestoConLocale puesto_{"en_US"};

    // The editor as the quotation editors open it: on a copy of item `orden` of the quotation,
    // or on a new item when orden is below 0.
    std::unique_ptr<Trubro_fact> abro(const Tcotizacion &coti, int orden, bool cot_cliente)
    {
        auto ventana = std::make_unique<Trubro_fact>(&db);
        // The item is reset before any copy, so a new item starts without values left from an
        // earlier use of the window.
        ventana->_rubro_facturacion.inicializo();
        ventana->Alta = orden < 0;
        // The editor works on a copy, so the quotation's own item changes only when a test copies
        // the result back, as AcceptingGivesTheQuotationTheEditedItem does.
        if (orden >= 0)
            ventana->_rubro_facturacion.copio(coti.rubros.getItem(orden).rubro);
        // The form must be loaded after the copy; loading first would show the reset item instead
        // of the quotation's.
        ventana->cargo_form(cot_cliente);
        return ventana;
    }

    // A new item on the fixture's general quotation, opened with cot_cliente false.
    std::unique_ptr<Trubro_fact> abro_nuevo() { return abro(*Cotizacion, -1, false); }
};

TEST_P(RubroFactTest, ShowsAnExistingItem)
{
    ASSERT_TRUE(Cotizacion->cargo(1));
    const auto ventana = abro(*Cotizacion, 0, false);
    EXPECT_EQ(ventana->nombre->text(), QStringLiteral("HONORARIOS PROFESIONALES"));
    // Index 0 is mode a). This is why the by-concept box below is both unchecked and disabled.
    EXPECT_EQ(ventana->modo_liquidacion->itemIndex(), 0);
    EXPECT_EQ(ventana->sobre->currentText(), QStringLiteral(" 3: Gravado a Tasa Básica"));
    EXPECT_EQ(ventana->moneda->currentText(), Monedas->doy_nombre(Tmonedas::kDolar));
    EXPECT_EQ(ventana->min->text(), QStringLiteral("150.00"));
    EXPECT_EQ(ventana->max->text(), QStringLiteral("1,500.00"));
    EXPECT_EQ(ventana->observa->text(), QStringLiteral("Según valor CIF declarado"));
    EXPECT_FALSE(ventana->abrir_por_concepto->isChecked());
    EXPECT_FALSE(ventana->abrir_por_concepto->isEnabled());
    // Columns are condition, from, to, calculation type, value and base. Amounts show two decimals
    // and values four. The second line's upper bound 9,999,999,999.00 is the open-ended limit
    // stored as 9999999999.
    EXPECT_EQ(filas(ventana->lineas),
              (QList<QStringList>{
                  {"VALOR CIF", "0.00", "10,000.00", "Valor Fijo", "150.0000", ""},
                  {"VALOR CIF", "10,000.00", "9,999,999,999.00", "Porcentual", "1.5000", "VALOR CIF"}}));
    EXPECT_EQ(filas(ventana->conceptos),
              (QList<QStringList>{{"HONORARIOS DESPACHANTE", "U$S", "1,500.00", "X", "", ""}}));
    // Column 5 is the advance flag of each concept row.
    EXPECT_TRUE(ventana->conceptos->isColumnHidden(5)) << "a general quotation has no advances";
    EXPECT_FALSE(ventana->cot_cliente);
    // tributos stays -1 after loading. Adding a concept sets it to that concept's treatment, which
    // is 10 in AnAddedConceptTakesItsCatalogueValues.
    EXPECT_EQ(ventana->tributos, -1);

    // The box is checked and enabled together, since the editor enables it only for mode c).
    const auto por_concepto = abro(*Cotizacion, 1, false);
    EXPECT_TRUE(por_concepto->abrir_por_concepto->isChecked());
    EXPECT_TRUE(por_concepto->abrir_por_concepto->isEnabled());
}

TEST_P(RubroFactTest, ANewItemStartsEmpty)
{
    const auto ventana = abro_nuevo();
    EXPECT_EQ(ventana->nombre->text(), QString());
    // -1 means no radio button is chosen. The no_mode case of ChecksTheItemBeforeClosing relies on
    // this.
    EXPECT_EQ(ventana->modo_liquidacion->itemIndex(), -1);
    EXPECT_EQ(ventana->sobre->currentIndex(), -1);
    EXPECT_EQ(ventana->moneda->currentIndex(), -1);
    EXPECT_EQ(ventana->moneda->count(), 2) << "dollars and pesos";
    EXPECT_FALSE(ventana->abrir_por_concepto->isEnabled());
    EXPECT_FALSE(ventana->conceptos->isColumnHidden(5));
}

TEST_P(RubroFactTest, AnUnknownTaxIndicatorShowsTheFirstEntry)
{
    ASSERT_TRUE(Cotizacion->cargo(1));
    // 5 matches no entry of "Ind. Fact:", so the editor falls back to position 0.
    Cotizacion->rubros.getItem(0).rubro.IndFact = 5;
    const auto ventana = abro(*Cotizacion, 0, false);
    EXPECT_EQ(ventana->sobre->currentText(), QStringLiteral(" 1: Exento de IVA"));
}

TEST_P(RubroFactTest, OnlyTheSumOfExpensesModeOpensByConcept)
{
    const auto ventana = abro_nuevo();
    EXPECT_EQ(ventana->modo_liquidacion->boton(1)->text(),
              QStringLiteral("b) Monto establecido en el rubro, solo si no supera los gastos "
                             "imputados al mismo"));
    // boton(2) is mode c), the only mode that enables the box.
    ventana->modo_liquidacion->boton(2)->click();
    ASSERT_TRUE(ventana->abrir_por_concepto->isEnabled());
    ventana->abrir_por_concepto->click();
    // Going back to mode a) must both uncheck and disable the box, so the flag cannot be stored
    // with a mode that ignores it.
    ventana->modo_liquidacion->boton(0)->click();
    EXPECT_FALSE(ventana->abrir_por_concepto->isChecked());
    EXPECT_FALSE(ventana->abrir_por_concepto->isEnabled());
}

TEST_P(RubroFactTest, TheNameIsWrittenInCapitals)
{
    const auto ventana = abro_nuevo();
    // Lowercase typing shows up uppercase in the field itself, before any accept.
    tecleo(ventana->nombre, QStringLiteral("tasas"));
    EXPECT_EQ(ventana->nombre->text(), QStringLiteral("TASAS"));
}

struct CasoConcepto
{
    const char *nombre;
    int cotizacion;     // the quotation being edited; 0: a new one
    // True edits CotiCliente and opens the editor with cot_cliente true.
    bool particular;
    int sobre;          // position in "Ind. Fact:", -1 none
    // Concept names are picked in `gastos` and added with SpeedButton1, one after another.
    QStringList agrego;
    QString mensaje;    // empty: none
    // Expected rows are name, currency symbol, maximum, always, separate and advance. An empty
    // list means nothing was added.
    QList<QStringList> filas;
};

// Each rejection yields exactly one message and no row. added_once shows that adding the same
// concept twice is ignored without a message. advance shows ANTICIPO DE TRIBUTOS marked in column
// 5 on a client quotation.
const CasoConcepto kCasosConcepto[] = {
    {"no_tax_indicator", 0, false, -1, {"FLETE INTERNO"},
     "Debe seleccionar tipo de tratamiento tributario antes de agregar conceptos", {}},
    {"other_tax_treatment", 0, false, kExportacion, {"FLETE INTERNO"},
     "Los conceptos de un rubro deben tener todos el mismo tratamiento tributario legal", {}},
    {"imputed_to_another_item", 1, false, kTasaBasica, {"HONORARIOS DESPACHANTE"},
     kOtroRubro + "HONORARIOS PROFESIONALES de la misma cotización.", {}},
    {"imputed_in_the_particular_quotation", 9, true, kTasaBasica, {"GASTOS DE TERMINAL PORTUARIA"},
     kOtroRubro + "GASTOS PORTUARIOS de la misma cotización.", {}},
    {"added_once", 0, false, kTasaBasica, {"FLETE INTERNO", "FLETE INTERNO"}, {},
     {{"FLETE INTERNO", "$", "180.00", "X", " ", " "}}},
    {"no_currency_is_pesos", 0, false, kExportacion, {"TIMBRES PROFESIONALES"}, {},
     {{"TIMBRES PROFESIONALES", "$", "12.00", "X", " ", " "}}},
    {"advance", 0, true, kExportacion, {"ANTICIPO DE TRIBUTOS"}, {},
     {{"ANTICIPO DE TRIBUTOS", "$", "0.00", "X", " ", "X"}}},
};

TEST_P(RubroFactTest, AddsExpenseConceptsOfOneTaxTreatmentNotImputedElsewhere)
{
    for (const CasoConcepto &caso : kCasosConcepto) {
        SCOPED_TRACE(caso.nombre);
        // Messages are cleared per case, so errores() holds only this case's message.
        mensajes.clear();
        Tcotizacion &coti = caso.particular ? *CotiCliente : *Cotizacion;
        // The quotation is reset before the optional load, so cotizacion 0 means a fresh quotation
        // with no items to collide with.
        coti.inicializo();
        if (caso.cotizacion > 0) {
            ASSERT_TRUE(coti.cargo(caso.cotizacion));
        }
        const auto ventana = abro(coti, -1, caso.particular);
        // Index -1 leaves no indicator chosen, which the no_tax_indicator case needs.
        ventana->sobre->setCurrentIndex(caso.sobre);
        for (const QString &concepto : caso.agrego) {
            ventana->gastos->setCurrentIndex(ventana->gastos->findText(concepto));
            ventana->SpeedButton1->click();
        }
        EXPECT_EQ(errores(), caso.mensaje.isEmpty() ? QStringList() : QStringList{caso.mensaje});
        EXPECT_EQ(filas(ventana->conceptos), caso.filas);
        // The item's own list must match the rows shown: added_once gives 1, not 2.
        EXPECT_EQ(ventana->_rubro_facturacion.conceptos.count(), caso.filas.size());
    }
}

TEST_P(RubroFactTest, AnAddedConceptTakesItsCatalogueValues)
{
    const auto ventana = abro_nuevo();
    ventana->sobre->setCurrentIndex(kExportacion);
    ventana->gastos->setCurrentIndex(ventana->gastos->findText("FLETE INTERNO"));
    // The label follows the selected concept and shows that concept's own treatment, even when it
    // differs from the chosen position.
    EXPECT_EQ(ventana->tratamiento_gasto->text(), "Tratamiento: 3: Gravado a Tasa Básica");
    ventana->gastos->setCurrentIndex(ventana->gastos->findText("TIMBRES PROFESIONALES"));
    EXPECT_EQ(ventana->tratamiento_gasto->text(), "Tratamiento: 10: Exportación y asimiladas");
    // TIMBRES PROFESIONALES has treatment 10, matching kExportacion, so it is added.
    ventana->SpeedButton1->click();
    EXPECT_EQ(ventana->tributos, 10);
    ASSERT_EQ(ventana->_rubro_facturacion.conceptos.count(), 1);
    const Tlinea_rubro &linea = ventana->_rubro_facturacion.conceptos.getitem(0);
    // Code, maximum and currency come from the catalogue. The remaining flags start false or -1,
    // with no calculation lines.
    EXPECT_EQ(linea.concepto, 10);
    EXPECT_EQ(linea.maximo, 12);
    EXPECT_EQ(linea.moneda, 858);
    EXPECT_TRUE(linea.siempre);
    EXPECT_FALSE(linea.separa_concepto);
    EXPECT_FALSE(linea.anticipa);
    EXPECT_FALSE(linea.liq_impuestos);
    EXPECT_EQ(linea.sobre_que_liq_impuestos, -1);
    EXPECT_EQ(linea.lineas.count(), 0);
}

// A concept's maximum as a workstation shows it and as typed there, the row's text and the
// value stored.
struct CasoMaximo
{
    const char *locale;
    // visto is how the catalogue maximum 180 appears in the concept window. tecleado is the text
    // typed over it, fila is the resulting row text, and guardado is the value stored.
    QString visto;
    QString tecleado;
    QString fila;
    double guardado;
};

const CasoMaximo kCasosMaximo[] = {
    {"en_US", "180.00", "250.5", "250.50", 250.5},
    {"es_UY", "180,00", "2.500,75", "2.500,75", 2500.75},
};

TEST_P(RubroFactTest, ChangesAndRemovesConceptsThroughTheirWindow)
{
    for (const CasoMaximo &caso : kCasosMaximo) {
        SCOPED_TRACE(caso.locale);
        const PuestoConLocale puesto(caso.locale);
        CotiCliente->inicializo();
        // A client quotation is used so the concept window offers the advance and tax options set
        // below.
        const auto ventana = abro(*CotiCliente, -1, true);
        ventana->sobre->setCurrentIndex(kTasaBasica);
        ventana->gastos->setCurrentIndex(ventana->gastos->findText("FLETE INTERNO"));
        ventana->SpeedButton1->click();
        // The row is selected first because "Modificar1" and "Eliminar1" act on the selected row.
        elijo_fila(ventana->conceptos, 0);
        // The script is queued before the command because the concept window is modal and blocks
        // until answered.
        guion.then([&caso](QDialog *d) {
            auto *gasto = qobject_cast<TModiGastoAsoc *>(d);
            ASSERT_NE(gasto, nullptr);
            EXPECT_EQ(gasto->maximo->text(), caso.visto);
            gasto->maximo->setText(caso.tecleado);
            gasto->moneda->setCurrentIndex(
                gasto->moneda->findText(Monedas->doy_nombre(Tmonedas::kDolar)));
            // Clicks toggle each box. siempre comes true from the catalogue and ends false; the
            // other two start false and end true.
            gasto->siempre->click();
            gasto->separa_alfacturar->click();
            gasto->liq_imp_com->click();
            gasto->sobre_lic->setCurrentIndex(1);
            // A calculation line with value 35 is added straight into the window's list rather
            // than through its own dialog.
            gasto->lineas_concepto.add(Tlinea_calculo{0, 0, 0, 0, 35, 0});
            gasto->BitBtn1->click();
            sigue_abierta_es_error(d);
        });
        ejecuto_comando(ventana.get(), "Modificar1");
        // The double-click opens the same window, and cancelling it must leave the first edit's
        // values in place. The assertions below check exactly those values.
        guion.thenCancel();
        emit ventana->conceptos->itemDoubleClicked(ventana->conceptos->topLevelItem(0), 0);
        // Zero pending confirms both windows opened and were answered.
        EXPECT_EQ(guion.pending(), 0);
        EXPECT_EQ(filas(ventana->conceptos),
                  (QList<QStringList>{{"FLETE INTERNO", "U$S", caso.fila, " ", "X", " "}}));
        const Tlinea_rubro &linea = ventana->_rubro_facturacion.conceptos.getitem(0);
        EXPECT_EQ(linea.maximo, caso.guardado);
        EXPECT_EQ(linea.moneda, Tmonedas::kDolar);
        EXPECT_FALSE(linea.siempre);
        EXPECT_TRUE(linea.separa_concepto);
        EXPECT_TRUE(linea.liq_impuestos);
        EXPECT_EQ(linea.sobre_que_liq_impuestos, 1);
        ASSERT_EQ(linea.lineas.count(), 1);
        EXPECT_EQ(linea.lineas.getitem(0).valor, 35);

        // Removal must clear both the tree row and the item's list.
        ejecuto_comando(ventana.get(), "Eliminar1");
        EXPECT_EQ(ventana->conceptos->topLevelItemCount(), 0);
        EXPECT_EQ(ventana->_rubro_facturacion.conceptos.count(), 0);
    }
    // Two windows per locale, for two locales, gives four titles.
    EXPECT_EQ(guion.titles(), QStringList(4, QStringLiteral("Modificar Gasto Asociado")));
    EXPECT_TRUE(errores().isEmpty());
}

// A percentage line typed on a workstation ("Hasta" left empty), the texts its row and
// "Modificar" show, and the "Desde" stored.
struct CasoLineaCalculo
{
    const char *locale;
    // desde and valor are typed; "Hasta" stays empty and is shown as the open-ended upper limit.
    QString desde;
    QString valor;
    QString desde_visto;
    QString hasta_visto;
    QString valor_visto;
    double desde_guardado;
};

const CasoLineaCalculo kCasosLineaCalculo[] = {
    {"en_US", "0", "0.1275", "0.00", "9,999,999,999.00", "0.1275", 0},
    {"es_UY", "1.000,5", "0,1275", "1.000,50", "9.999.999.999,00", "0,1275", 1000.5},
};

TEST_P(RubroFactTest, EditsCalculationLinesKeepingTheirDecimals)
{
    for (const CasoLineaCalculo &caso : kCasosLineaCalculo) {
        SCOPED_TRACE(caso.locale);
        const PuestoConLocale puesto(caso.locale);
        const auto ventana = abro_nuevo();
        guion.then([&caso](QDialog *d) {
            // Fields are condition, from, to, calculation type (2 is Porcentual), value and base.
            escribo_linea(d, {"VALOR CIF", caso.desde, "", 2, caso.valor, "VALOR FOB"});
            sigue_abierta_es_error(d);
        });
        ejecuto_comando(ventana.get(), "Agregar1");
        const QList<QStringList> fila = {{"VALOR CIF", caso.desde_visto, caso.hasta_visto,
                                          "Porcentual", caso.valor_visto, "VALOR FOB"}};
        EXPECT_EQ(filas(ventana->lineas), fila);

        // The second script checks that "MenuItem1" reopens the line with the same texts in the
        // workstation's locale. It then accepts without changes.
        guion.then([&caso](QDialog *d) {
            auto *linea = qobject_cast<Tlinea_concepto *>(d);
            ASSERT_NE(linea, nullptr);
            EXPECT_EQ(linea->condicion->currentText(), QStringLiteral("VALOR CIF"));
            EXPECT_FALSE(linea->pnlcondicion->isHidden());
            EXPECT_EQ(linea->tipo_calculo->itemIndex(), 2);
            EXPECT_FALSE(linea->panel_porcentual->isHidden());
            EXPECT_EQ(linea->desde->text(), caso.desde_visto);
            EXPECT_EQ(linea->hasta->text(), caso.hasta_visto);
            EXPECT_EQ(linea->valor_porcentual->text(), caso.valor_visto);
            EXPECT_EQ(linea->sobre_porcentual->currentText(), QStringLiteral("VALOR FOB"));
            linea->BitBtn1->click();
            sigue_abierta_es_error(d);
        });
        elijo_fila(ventana->lineas, 0);
        ejecuto_comando(ventana.get(), "MenuItem1");
        // The row must be unchanged after an edit with no changes.
        EXPECT_EQ(filas(ventana->lineas), fila);
        ASSERT_EQ(ventana->_rubro_facturacion.calculo.count(), 1);
        const Tlinea_calculo &linea = ventana->_rubro_facturacion.calculo.getitem(0);
        // VALOR CIF is stored as condition 1 and VALOR FOB as base 2.
        EXPECT_EQ(linea.condicion, 1);
        EXPECT_EQ(linea.desde, caso.desde_guardado);
        // The empty "Hasta" is stored as the open-ended limit.
        EXPECT_EQ(linea.hasta, 9999999999.0);
        EXPECT_EQ(linea.tipo_calculo, 2);
        EXPECT_EQ(linea.valor, 0.1275);
        EXPECT_EQ(linea.sobre, 2);

        // "MenuItem2" deletes the selected line from both the tree and the item.
        ejecuto_comando(ventana.get(), "MenuItem2");
        EXPECT_EQ(ventana->lineas->topLevelItemCount(), 0);
        EXPECT_EQ(ventana->_rubro_facturacion.calculo.count(), 0);
        EXPECT_EQ(guion.pending(), 0);
    }
}

struct CasoAceptar
{
    const char *nombre;
    QString texto_nombre;
    // -1 means no mode chosen; sobre uses -1 for no position in the same way.
    int modo;
    int sobre;
    int moneda;     // 0: none chosen
    int lineas;     // calculation lines of the item
    int conceptos;  // expense concepts of the item
    QString mensaje;
    // objectName of the widget expected to get focus; nullptr when the case does not check focus.
    const char *foco;
};

// Each case breaks a single rule that mode_a_accepted keeps. Modes a) and b) need both a
// calculation line and a currency. Mode c) needs only a concept, so it is accepted with no line
// and no currency.
const CasoAceptar kCasosAceptar[] = {
    {"no_name", "", 0, kTasaBasica, 840, 1, 0, "Debe indicar el Nombre", "nombre"},
    {"no_mode", "X", -1, kTasaBasica, 840, 1, 0, "Debe indicar el Modo de Liquidacion", nullptr},
    {"no_tax_indicator", "X", 0, -1, 840, 1, 0, "Debe indicar tratamiento tributario", "sobre"},
    {"mode_a_without_line", "X", 0, kTasaBasica, 840, 0, 0, kModosAyB, nullptr},
    {"mode_b_without_currency", "X", 1, kTasaBasica, 0, 1, 0, kModosAyB, nullptr},
    {"mode_c_without_concept", "X", 2, kTasaBasica, 840, 1, 0, kModoC, nullptr},
    {"mode_a_accepted", "X", 0, kTasaBasica, 840, 1, 0, {}, nullptr},
    {"mode_c_accepted_without_currency", "X", 2, kExento, 0, 0, 1, {}, nullptr},
};

TEST_P(RubroFactTest, ChecksTheItemBeforeClosing)
{
    for (const CasoAceptar &caso : kCasosAceptar) {
        SCOPED_TRACE(caso.nombre);
        mensajes.clear();
        Tcotizacion &coti = *Cotizacion;
        coti.inicializo();
        // The item is added at position 0 of a fresh quotation, which is the position abro opens
        // below.
        Trubro_facturacion &rubro = coti.rubros.add().rubro;
        rubro.modo_liquidacion = caso.modo;
        for (int i = 0; i < caso.lineas; ++i)
            rubro.calculo.add(Tlinea_calculo{0, 0, 0, 0, 100, 0});
        for (int i = 0; i < caso.conceptos; ++i)
            rubro.conceptos.add().concepto = 5;
        const auto ventana = abro(coti, 0, false);
        // Showing the window is needed for isVisible() and focusWidget() to reflect a refusal.
        ventana->show();
        ventana->nombre->setText(caso.texto_nombre);
        ventana->sobre->setCurrentIndex(caso.sobre);
        ventana->moneda->setCurrentIndex(
            caso.moneda == 0 ? -1 : ventana->moneda->findText(Monedas->doy_nombre(caso.moneda)));
        ventana->BitBtn1->click();
        if (caso.mensaje.isEmpty()) {
            EXPECT_EQ(ventana->result(), QDialog::Accepted);
            EXPECT_TRUE(errores().isEmpty());
            continue;
        }
        EXPECT_TRUE(ventana->isVisible());
        EXPECT_EQ(errores(), QStringList{caso.mensaje});
        if (caso.foco != nullptr) {
            ASSERT_NE(ventana->focusWidget(), nullptr);
            EXPECT_EQ(ventana->focusWidget()->objectName(), QLatin1String(caso.foco));
        }
    }
}

TEST_P(RubroFactTest, AcceptingGivesTheQuotationTheEditedItem)
{
    ASSERT_TRUE(Cotizacion->cargo(1));
    const auto ventana = abro(*Cotizacion, 0, false);
    ventana->nombre->setText(QStringLiteral("HONORARIOS"));
    // boton(1) is mode b), so the by-concept flag must end false.
    ventana->modo_liquidacion->boton(1)->click();
    ventana->sobre->setCurrentIndex(kExportacion);
    ventana->moneda->setCurrentIndex(ventana->moneda->findText(Monedas->doy_nombre(858)));
    ventana->min->setText(QStringLiteral("12.5"));
    // An empty maximum is stored as 0.
    ventana->max->setText(QString());
    ventana->observa->setText(QStringLiteral("Por despacho"));
    ventana->BitBtn1->click();
    ASSERT_EQ(ventana->result(), QDialog::Accepted);

    Trubro_facturacion &rubro = Cotizacion->rubros.getItem(0).rubro;
    // Copies back the way a quotation editor would after an accepted editor.
    rubro.copio(ventana->_rubro_facturacion);
    EXPECT_EQ(rubro.nombre_cliente, QStringLiteral("HONORARIOS"));
    EXPECT_EQ(rubro.modo_liquidacion, 1);
    EXPECT_EQ(rubro.IndFact, 10);
    EXPECT_EQ(rubro.moneda, 858);
    EXPECT_EQ(rubro.minimo, 12.5);
    EXPECT_EQ(rubro.maximo, 0);
    EXPECT_EQ(rubro.observaciones, QStringLiteral("Por despacho"));
    EXPECT_FALSE(rubro.abrir_conceptos);
    // The two calculation lines and one concept of the loaded item survive editing the header
    // fields.
    EXPECT_EQ(rubro.calculo.count(), 2);
    EXPECT_EQ(rubro.conceptos.count(), 1);
}

// Minimum and maximum as typed on a workstation with the given locale, and what they read.
struct CasoImportes
{
    const char *locale;
    QString min;
    QString max;
    double minimo;
    double maximo;
};

// The editor is expected to accept either separator convention whatever the locale, to trim
// surrounding spaces, and to read blank text as 0. For example, " 175.50 " on es_UY still gives
// 175.5, and fr_FR "1 800,00" gives 1800.
const CasoImportes kCasosImportes[] = {
    {"es_UY", "175,50", "1.800,00", 175.5, 1800},
    {"es_UY", " 175.50 ", "1,800.00", 175.5, 1800},
    {"es_UY", "175", "1.800", 175, 1800},
    {"en_US", "175,50", "1.800,00", 175.5, 1800},
    {"en_US", "175.50", "1,800.00", 175.5, 1800},
    {"fr_FR", "175,5", "1 800,00", 175.5, 1800},
    {"es_UY", "", "  ", 0, 0},
};

TEST_P(RubroFactTest, ReadsTheMinimumAndMaximumAsTheOfficeTypesThem)
{
    for (const CasoImportes &caso : kCasosImportes) {
        // The trace includes both texts, since several cases share a locale.
        SCOPED_TRACE(std::string(caso.locale) + " " + caso.min.toStdString() + " " +
                     caso.max.toStdString());
        mensajes.clear();
        const PuestoConLocale puesto(caso.locale);
        // Each case reloads quotation 1, so it starts from the stored minimum 150 and maximum
        // 1500.
        ASSERT_TRUE(Cotizacion->cargo(1));
        const auto ventana = abro(*Cotizacion, 0, false);
        ventana->min->setText(caso.min);
        ventana->max->setText(caso.max);
        ventana->BitBtn1->click();
        EXPECT_EQ(ventana->result(), QDialog::Accepted);
        EXPECT_TRUE(errores().isEmpty());
        EXPECT_EQ(ventana->_rubro_facturacion.minimo, caso.minimo);
        EXPECT_EQ(ventana->_rubro_facturacion.maximo, caso.maximo);
    }
}

struct CasoImporteIncorrecto
{
    const char *nombre;
    QString min;
    QString max;
    QString mensaje;
    const char *foco;
};

const QString kMinimoIncorrecto = QStringLiteral("El importe mínimo es incorrecto");
const QString kMaximoIncorrecto = QStringLiteral("El importe máximo es incorrecto");

// These cover trailing letters, NaN, two separators, an overflow to infinity and a 500-digit
// number. both_wrong_min_first shows the minimum is checked before the maximum.
const CasoImporteIncorrecto kCasosImporteIncorrecto[] = {
    {"min_letters", "12abc", "1800", kMinimoIncorrecto, "min"},
    {"min_not_a_number", "NaN", "", kMinimoIncorrecto, "min"},
    {"max_two_commas", "150", "1,2,3", kMaximoIncorrecto, "max"},
    {"max_infinite", "0", "1e999", kMaximoIncorrecto, "max"},
    {"max_absurdly_long", "0", QString(500, QLatin1Char('9')), kMaximoIncorrecto, "max"},
    {"both_wrong_min_first", "1..5", "x", kMinimoIncorrecto, "min"},
};

TEST_P(RubroFactTest, RefusesAMinimumOrMaximumThatIsNoNumber)
{
    const PuestoConLocale puesto("es_UY");
    for (const CasoImporteIncorrecto &caso : kCasosImporteIncorrecto) {
        SCOPED_TRACE(caso.nombre);
        mensajes.clear();
        ASSERT_TRUE(Cotizacion->cargo(1));
        const auto ventana = abro(*Cotizacion, 0, false);
        ventana->show();
        ventana->min->setText(caso.min);
        ventana->max->setText(caso.max);
        ventana->BitBtn1->click();
        EXPECT_TRUE(ventana->isVisible());
        EXPECT_EQ(errores(), QStringList{caso.mensaje});
        ASSERT_NE(ventana->focusWidget(), nullptr);
        EXPECT_EQ(ventana->focusWidget()->objectName(), QLatin1String(caso.foco));
        // After a refusal, the stored values keep the loaded 150 and 1500.
        EXPECT_EQ(ventana->min->text(), caso.min) << "the typed text stays to be mended";
        EXPECT_EQ(ventana->_rubro_facturacion.minimo, 150);
        EXPECT_EQ(ventana->_rubro_facturacion.maximo, 1500);
    }
}

TEST_P(RubroFactTest, ShowsAmountsAsTheWorkstationWritesThem)
{
    const PuestoConLocale puesto("es_UY");
    ASSERT_TRUE(Cotizacion->cargo(1));
    const auto ventana = abro(*Cotizacion, 0, false);
    EXPECT_EQ(ventana->min->text(), QStringLiteral("150,00"));
    EXPECT_EQ(ventana->max->text(), QStringLiteral("1.500,00"));
    EXPECT_EQ(filas(ventana->lineas),
              (QList<QStringList>{
                  {"VALOR CIF", "0,00", "10.000,00", "Valor Fijo", "150,0000", ""},
                  {"VALOR CIF", "10.000,00", "9.999.999.999,00", "Porcentual", "1,5000", "VALOR CIF"}}));
    EXPECT_EQ(filas(ventana->conceptos),
              (QList<QStringList>{{"HONORARIOS DESPACHANTE", "U$S", "1.500,00", "X", "", ""}}));
    // Accepting without edits must read the es_UY texts back to the same 150 and 1500.
    ventana->BitBtn1->click();
    ASSERT_EQ(ventana->result(), QDialog::Accepted);
    EXPECT_EQ(ventana->_rubro_facturacion.minimo, 150);
    EXPECT_EQ(ventana->_rubro_facturacion.maximo, 1500);
}

// Instantiates the parameterised suite; none of the TEST_P cases above run without it.
QM_INSTANTIATE_FOR_SQLITE(RubroFactTest);

} // namespace
