// The two quotation selection dialogs, offscreen on the demo quotations.
#include "iconos_estado.h"
#include "seleccion_fixture.h"
#include "tcotizacion.h"
#include "tsel_coti.h"
#include "tsel_coti_cliente.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QFontMetrics>
#include <QHeaderView>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QTreeWidget>

#include <functional>
#include <memory>

namespace {

// The "any" entry; the client dialog also lists it first among operation types, but its other
// filters use an empty entry instead (see `dialogos`).
const QString kTodas = QStringLiteral(" - Todas - ");
// The six DUA regimes in the order the operation filter lists them after its "any" entry.
const QStringList kRegimenes{QStringLiteral("ADMISIÓN TEMPORARIA"),
                             QStringLiteral("DEPÓSITO ADUANERO"),
                             QStringLiteral("EXPORTACIÓN DEFINITIVA"),
                             QStringLiteral("IMPORTACIÓN DEFINITIVA"),
                             QStringLiteral("REIMPORTACIÓN"), QStringLiteral("TRÁNSITO")};

// One of the two dialogs with the entry its filters show for "any" and the quotations a
// filtered search finds in it.
struct Dialogo
{
    const char *nombre;
    std::function<std::unique_ptr<TSelCotiBase>()> creo;
    QString todas;
    // Sorted, as `codigos` returns them, so they compare directly with the list.
    QList<int> importacion_en_montevideo;  // DUA, "IMPORTACIÓN DEFINITIVA", "MONTEVIDEO"
};

const QList<Dialogo> &dialogos()
{
    // Built once; each use calls `creo` for a fresh dialog. The general dialog finds codes 1 and
    // 7, the client dialog codes 9 and 13.
    static const QList<Dialogo> lista{
        {"TSelCoti", [] { return std::make_unique<TSelCoti>(); }, kTodas, {1, 7}},
        {"TSelCotiCliente", [] { return std::make_unique<TSelCotiCliente>(); }, QString(),
         {9, 13}}};
    return lista;
}

// The day ten days from today, as stored and as the lists show it.
QString yyyymmdd_en_diez_dias()
{
    // Relative to today, so the quotation is still in force whatever day the test runs; `yyyyMMdd`
    // is the stored form, and the list shows `dd/MM/yyyy` after "hasta ".
    return QDate::currentDate().addDays(10).toString(QStringLiteral("yyyyMMdd"));
}

QString hasta_en_diez_dias()
{
    return QStringLiteral("hasta ")
           + QDate::currentDate().addDays(10).toString(QStringLiteral("dd/MM/yyyy"));
}

class SelCotiTest : public SeleccionTest
{
};

TEST_P(SelCotiTest, OpensListingEveryGeneralQuotation)
{
    // Quotation 1 is set in force ten days ahead, so its row shows that date rather than a state
    // word such as "VENCIDA".
    run({QStringLiteral("update COTI0001 set vigencia_hasta='%1' where codigo=1")
             .arg(yyyymmdd_en_diez_dias())});
    TSelCoti ventana;
    // A state is set before showing; the dialog must still list every general quotation and reset
    // `estado_selec` to -1.
    ventana.estado_selec = Tcotizacion::ACEPTADA;
    ventana.show();
    ventana.activateWindow();
    // Lets the events from showing and activating run before the filters and list are checked.
    QApplication::processEvents();

    for (const QComboBox *filtro : {ventana.tipo_oper, ventana.operativa, ventana.suboperativa,
                                    ventana.receptoria})
        EXPECT_EQ(filtro->currentText(), kTodas) << filtro->objectName().toStdString();
    EXPECT_EQ(codigos(ventana.lista), demoCodes(false));
    EXPECT_EQ(ventana.estado_selec, -1);
    QTreeWidgetItem *primera = ventana.lista->findItems(
        QStringLiteral("IMPORTACIÓN MARÍTIMA MONTEVIDEO 2026"), Qt::MatchExactly).value(0);
    ASSERT_NE(primera, nullptr);
    // The row is found by its name so the check does not depend on sort order; the columns are
    // name, validity, operation type, operation, suboperation and office.
    EXPECT_EQ(filas(ventana.lista).at(ventana.lista->indexOfTopLevelItem(primera)),
              (QStringList{"IMPORTACIÓN MARÍTIMA MONTEVIDEO 2026", hasta_en_diez_dias(), "DUA",
                           "IMPORTACIÓN DEFINITIVA", "CONSUMO GENERAL", "MONTEVIDEO"}));
    EXPECT_FALSE(primera->icon(0).isNull());
}

TEST_P(SelCotiTest, TheClientDialogStartsEmptyAndSearchesEveryState)
{
    run({QStringLiteral("update COTI0001 set vigencia_hasta='%1' where codigo=9")
             .arg(yyyymmdd_en_diez_dias())});
    TSelCotiCliente ventana;
    // Built without `cargo_form`, the client dialog lists nothing and no filter has an entry
    // chosen (index -1).
    EXPECT_EQ(ventana.lista->topLevelItemCount(), 0);
    for (const QComboBox *filtro : {ventana.cliente, ventana.tipo_oper, ventana.receptoria})
        EXPECT_EQ(filtro->currentIndex(), -1) << filtro->objectName().toStdString();
    EXPECT_EQ(entradas(ventana.tipo_oper),
              (QStringList{kTodas, "OTRAS OPERACIONES", "DUA", "DSMRA", ""}));
    EXPECT_EQ(entradas(ventana.cliente).value(0), QString());
    EXPECT_TRUE(entradas(ventana.cliente).contains(QStringLiteral("IMPORTADORA DEL ESTE S.A.")));

    ventana.estado_selec = Tcotizacion::ACEPTADA;
    ventana.cargo_form();
    // `cargo_form` lists every particular quotation despite the state set just before, then resets
    // it to -1.
    EXPECT_EQ(codigos(ventana.lista), demoCodes(true));
    EXPECT_EQ(ventana.estado_selec, -1);

    elijo(ventana.cliente, QStringLiteral("IMPORTADORA DEL ESTE S.A."));
    ventana.buscar->click();
    // The client's two quotations: the 2025 one shows "VENCIDA", the 2026 one the date set at the
    // top of the test.
    EXPECT_EQ(filas(ventana.lista),
              (QList<QStringList>{{"IMPORTADORA DEL ESTE S.A.", "IMPORTADORA DEL ESTE - MARÍTIMA 2025",
                                   "VENCIDA", "DUA", "IMPORTACIÓN DEFINITIVA", "CONSUMO GENERAL",
                                   "MONTEVIDEO", "IMPORTACIÓN MARÍTIMA MONTEVIDEO 2025"},
                                  {"IMPORTADORA DEL ESTE S.A.", "IMPORTADORA DEL ESTE - MARÍTIMA 2026",
                                   hasta_en_diez_dias(), "DUA", "IMPORTACIÓN DEFINITIVA",
                                   "CONSUMO GENERAL", "MONTEVIDEO", "IMPORTACIÓN MARÍTIMA MONTEVIDEO 2026"}}));
    // Both accepted: the icon of their state, as in the general list.
    const QIcon aceptada = iconos_estado().at(Tcotizacion::ACEPTADA);
    for (int fila = 0; fila < ventana.lista->topLevelItemCount(); ++fila) {
        // `QIcon` has no equality operator, so both icons are compared as 16-pixel images.
        EXPECT_EQ(ventana.lista->topLevelItem(fila)->icon(0).pixmap(16).toImage(),
                  aceptada.pixmap(16).toImage())
            << fila;
    }
}

// Shown at its size, the list keeps every column in sight; a narrowed column shows the whole
// text on hovering.
TEST_P(SelCotiTest, EveryColumnOfTheClientListStaysInSight)
{
    TSelCotiCliente ventana;
    ventana.show();
    elijo(ventana.cliente, QStringLiteral("IMPORTADORA DEL ESTE S.A."));
    ventana.buscar->click();
    // Two rows are needed for the width and tooltip checks to mean anything.
    ASSERT_EQ(ventana.lista->topLevelItemCount(), 2);
    // The header's total length fits in the viewport, so no column lies past the visible area.
    EXPECT_LE(ventana.lista->header()->length(), ventana.lista->viewport()->width());
    for (int columna = 0; columna < ventana.lista->columnCount(); ++columna)
        EXPECT_GE(ventana.lista->columnWidth(columna), ventana.lista->header()->sectionSizeHint(columna))
            << "the title of column " << columna;
    const QTreeWidgetItem *fila = ventana.lista->topLevelItem(0);
    const QFontMetrics medida(ventana.lista->font());
    // Only a column narrower than the first row's text must carry the full text as tooltip; the
    // last column is not checked.
    for (int columna = 0; columna + 1 < ventana.lista->columnCount(); ++columna) {
        if (medida.horizontalAdvance(fila->text(columna)) > ventana.lista->columnWidth(columna))
            EXPECT_EQ(fila->toolTip(columna), fila->text(columna)) << columna;
    }
}

TEST_P(SelCotiTest, DuaListsItsOperationsAndFilters)
{
    for (const Dialogo &dialogo : dialogos()) {
        SCOPED_TRACE(dialogo.nombre);
        const auto ventana = dialogo.creo();
        elijo(ventana->tipo_oper, QStringLiteral("DUA"));
        // Choosing DUA refills the operation filter with the dialog's "any" entry followed by the
        // regimes.
        EXPECT_EQ(entradas(ventana->operativa), QStringList{dialogo.todas} + kRegimenes);
        elijo(ventana->operativa, QStringLiteral("TRÁNSITO"));
        EXPECT_EQ(entradas(ventana->suboperativa),
                  (QStringList{dialogo.todas, "TRÁNSITO FLUVIAL Y MARÍTIMO", "TRÁNSITO TERRESTRE"}));

        // Operation and office are chosen after the suboperation was filled, and the search must
        // find only the dialog's import quotations in Montevideo.
        elijo(ventana->operativa, QStringLiteral("IMPORTACIÓN DEFINITIVA"));
        elijo(ventana->receptoria, QStringLiteral("MONTEVIDEO"));
        ventana->buscar->click();
        EXPECT_EQ(codigos(ventana->lista), dialogo.importacion_en_montevideo);
    }
}

TEST_P(SelCotiTest, ADoubleClickChoosesTheOnlyRow)
{
    TSelCoti ventana;
    elijo(ventana.tipo_oper, QStringLiteral("DUA"));
    ventana.btnBuscarClick();
    // Several rows and no selection: the double click must not accept.
    ASSERT_GT(ventana.lista->topLevelItemCount(), 1);
    doble_click(ventana.lista);
    EXPECT_NE(ventana.result(), QDialog::Accepted) << "several rows and none selected";

    // Narrowing to "TRÁNSITO" leaves one row; with nothing selected, the double click then takes
    // that row, code 4.
    elijo(ventana.operativa, QStringLiteral("TRÁNSITO"));
    ventana.btnBuscarClick();
    ASSERT_EQ(ventana.lista->topLevelItemCount(), 1);
    // No code is chosen before the double click, so the code found after it comes from the double
    // click.
    ASSERT_FALSE(ventana.codigo_elegido().has_value());
    doble_click(ventana.lista);
    EXPECT_EQ(ventana.result(), QDialog::Accepted);
    EXPECT_EQ(ventana.codigo_elegido(), 4);
}

TEST_P(SelCotiTest, AceptarChoosesTheOnlyParticularQuotation)
{
    TSelCotiCliente ventana;
    elijo(ventana.cliente, QStringLiteral("COMERCIAL ARTIGAS LTDA."));
    ventana.SpeedButton1Click();
    // This client has one particular quotation; "Aceptar" takes it, code 11, without a row being
    // selected.
    ASSERT_EQ(ventana.lista->topLevelItemCount(), 1);
    ventana.BitBtn1->click();
    EXPECT_EQ(ventana.result(), QDialog::Accepted);
    EXPECT_EQ(ventana.codigo_elegido(), 11);
}

TEST_P(SelCotiTest, AceptarWithNothingChosenStillAccepts)
{
    // Both dialogs accept with an empty list, leaving `codigo_elegido` empty, so a caller must
    // check `has_value` before using the code.
    for (const Dialogo &dialogo : dialogos()) {
        SCOPED_TRACE(dialogo.nombre);
        const auto ventana = dialogo.creo();
        ventana->BitBtn1->click();
        EXPECT_EQ(ventana->result(), QDialog::Accepted);
        EXPECT_FALSE(ventana->codigo_elegido().has_value());
    }
}

QM_INSTANTIATE_FOR_ENGINES(SelCotiTest);

} // namespace
