/*
 * Prepares the quotation-editor tests and gives them helpers that drive Qt widgets the way a user
 * would. `SetUp` builds on `QuotesTest`, flags two currencies as invoicing currencies, then
 * reloads the currency catalogue and reinitialises the shared quotation as DUA. The table update
 * must run before `Monedas->inicializar()` so the reload sees it. The free helpers read list rows
 * as text, select a row, trigger a named popup action, fill a calculation-line dialog and type
 * text key by key.
 */
#include "editor_fixture.h"

#include "catalogos_globales.h"
#include "cotizaciones_globales.h"
#include "tcotizacion.h"
#include "tgrupo_radio.h"
#include "tlinea_concepto.h"
#include "tmonedas.h"
#include "ttipo_oper.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

void EditorTest::SetUp()
{
    QuotesTest::SetUp();
    // A skipped or failed base setup leaves no usable database, so nothing below is attempted.
    if (IsSkipped() || HasFatalFailure())
        return;
    // The office invoices in dollars and pesos.
    run({QStringLiteral("update D0000010 set mone_fact=1, signo='U$S' where codigo=840"),
         QStringLiteral("update D0000010 set mone_fact=1, signo='$' where codigo=858")});
    Monedas->inicializar();
    Cotizacion->inicializo();
    // Set after `inicializo`, so whatever type that call leaves is overridden with DUA.
    Cotizacion->tipo_oper = Ttipo_oper::kDua;
}

QList<QStringList> filas(const QTreeWidget *lista)
{
    QList<QStringList> textos;
    // Only top-level rows are read, with every column the widget declares, so a row without a
    // sub-text yields an empty string for it.
    for (int i = 0; i < lista->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *fila = lista->topLevelItem(i);
        QStringList columnas;
        for (int c = 0; c < lista->columnCount(); ++c)
            columnas << fila->text(c);
        textos << columnas;
    }
    return textos;
}

void elijo_fila(QTreeWidget *lista, int fila)
{
    lista->setCurrentItem(lista->topLevelItem(fila));
}

void ejecuto_comando(QWidget *ventana, const char *comando)
{
    auto *accion = ventana->findChild<QAction *>(QLatin1String(comando));
    // `ASSERT_NE` returns only from this helper, so the calling test keeps running after a missing
    // action.
    ASSERT_NE(accion, nullptr) << comando;
    accion->trigger();
}

void escribo_linea(QDialog *ventana, const LineaEscrita &linea)
{
    auto *form = qobject_cast<Tlinea_concepto *>(ventana);
    ASSERT_NE(form, nullptr) << ventana->windowTitle().toStdString();
    // An empty condition picks the first entry. A text the combo lacks gives `findText` -1, which
    // leaves the combo with no choice.
    form->condicion->setCurrentIndex(
        linea.condicion.isEmpty() ? 0 : form->condicion->findText(linea.condicion));
    form->desde->setText(linea.desde);
    form->hasta->setText(linea.hasta);
    form->tipo_calculo->boton(linea.tipo)->click();
    form->campo_valor(linea.tipo)->setText(linea.valor);
    // A calculation type without a base list returns null here, and then `sobre` is ignored.
    if (QComboBox *sobre = form->lista_sobre(linea.tipo))
        sobre->setCurrentIndex(sobre->findText(linea.sobre));
    form->BitBtn1->click();
}

void tecleo(QWidget *control, const QString &texto)
{
    for (const QChar letra : texto) {
        // Key code 0 with the character as event text makes the control handle it as typed input,
        // so any conversion the control applies to typed keys also runs. `sendEvent` delivers each
        // key before the next one.
        QKeyEvent tecla(QEvent::KeyPress, 0, Qt::NoModifier, QString(letra));
        QApplication::sendEvent(control, &tecla);
    }
}
