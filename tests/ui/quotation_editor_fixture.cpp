/*
 * Helpers shared by the quotation editor tests: SetUp points dir_html at the templates folder
 * under QM_SOURCE_DIR, guardado and cantidad_cotizaciones read COTI0001 back, escribo_rubro fills
 * the item dialog and adds one line, and elijo picks a combo entry as a user would.
 */
#include "quotation_editor_fixture.h"

#include "catalogos_globales.h"
#include "globales.h"
#include "tmonedas.h"
#include "tgrupo_radio.h"
#include "trubro_fact.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

void QuotationEditorTest::SetUp()
{
    EditorTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
        return;
    dir_html = QString::fromLocal8Bit(qgetenv("QM_SOURCE_DIR")) + QStringLiteral("/templates");
}

QString QuotationEditorTest::guardado(int codigo, const QString &columna)
{
    auto q = query();
    q->SQL << QStringLiteral("select %1 from COTI0001 where codigo=%2").arg(columna).arg(codigo);
    q->setActive(true);
    // An empty string when no quotation has that code.
    return q->Eof() ? QString() : q->Fields(0).AsString();
}

int QuotationEditorTest::cantidad_cotizaciones()
{
    auto q = query();
    q->SQL << QStringLiteral("select count(*) from COTI0001");
    q->setActive(true);
    return q->Fields(0).AsInteger();
}

void QuotationEditorTest::escribo_rubro(QDialog *ventana, const QString &nombre)
{
    auto *rubro = qobject_cast<Trubro_fact *>(ventana);
    ASSERT_NE(rubro, nullptr) << ventana->windowTitle().toStdString();
    rubro->nombre->setText(nombre);
    rubro->modo_liquidacion->boton(0)->click();
    rubro->sobre->setCurrentIndex(2);
    rubro->moneda->setCurrentIndex(rubro->moneda->findText(Monedas->doy_nombre(Tmonedas::kDolar)));
    guion.then([](QDialog *d) { escribo_linea(d, {"", "", "", 0, "100", ""}); });
    ejecuto_comando(rubro, "Agregar1");
    rubro->BitBtn1->click();
}

void elijo(QComboBox *combo, const QString &texto)
{
    const int indice = combo->findText(texto);
    ASSERT_GE(indice, 0) << texto.toStdString();
    combo->setCurrentIndex(indice);
    // setCurrentIndex does not emit activated, so it is emitted here for slots that react only to
    // a user's choice.
    emit combo->activated(indice);
}
