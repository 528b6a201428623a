/*
 * Edits one expense concept line of a billing item. cargo_form fills the currency list and shows
 * the line's fields. It then copies the line's calculation lines into lineas_concepto, which a
 * TListaLineasCalculo edits through the list's popup menu. The concept's name is only shown, never
 * edited. BitBtn1Click accepts only when datos_correctos passes. Nothing is written to the concept
 * here; the opener reads the controls and lineas_concepto afterwards.
 */
#include "tmodi_gasto_asoc.h"

#include "botones_menu.h"
#include "catalogos_globales.h"
#include "controles_formulario.h"
#include "formato_numero.h"
#include "item_list_view.h"
#include "tgastos.h"
#include "tlinea_rubro.h"
#include "tlista_lineas_calculo.h"
#include "tmonedas.h"
#include "tvariables.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

QCheckBox *creo_casilla(QWidget *padre, const char *nombre, const QString &texto)
{
    auto *casilla = new QCheckBox(texto, padre);
    casilla->setObjectName(QLatin1String(nombre));
    return casilla;
}

// The control with its caption above it.
QLayout *con_titulo(const QString &titulo, QWidget *control)
{
    // The label shares the control's parent, so both sit in the same block.
    auto *columna = new QVBoxLayout;
    columna->addWidget(new QLabel(titulo, control->parentWidget()));
    columna->addWidget(control);
    return columna;
}

} // namespace

TModiGastoAsoc::TModiGastoAsoc(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ModiGastoAsoc"));
    setWindowTitle(QStringLiteral("Modificar Gasto Asociado"));

    auto *principal = new QVBoxLayout(this);
    principal->addWidget(creo_nombre_gasto());
    principal->addWidget(creo_importe());
    siempre = creo_casilla(this, "siempre", QStringLiteral("Se Cobra Siempre"));
    separa_alfacturar = creo_casilla(this, "separa_alfacturar",
                                     QStringLiteral("Se Separa al Facturar Si el Monto Supera lo Pagado"));
    anticipo = creo_casilla(this, "anticipo", QStringLiteral("Anticipo"));
    principal->addWidget(siempre);
    principal->addWidget(separa_alfacturar);
    principal->addWidget(anticipo);
    principal->addWidget(creo_liquidacion());
    principal->addWidget(new QLabel(QStringLiteral("Liquidación:"), this));
    lineas = TListaLineasCalculo::creo_lista(this, "lineas");
    principal->addWidget(lineas, 1);
    principal->addLayout(creo_botones(this, BitBtn1, BitBtn2));

    // Created after the lines list exists and bound to lineas_concepto. Because it is declared
    // after that member, lista_lineas_ is destroyed first, so its reference never outlives the
    // lines.
    lista_lineas_ = std::make_unique<TListaLineasCalculo>(lineas, lineas_concepto);
    BotonesMenu::pongo_junto_a(
        lineas, creo_menu_lista(lineas, "PopupMenu1",
                                {{"Agregar1", QStringLiteral("Agregar"), [this] { Agregar1Click(); }},
                                 {"Modificar1", QStringLiteral("Modificar"), [this] { Modificar1Click(); }},
                                 {"Eliminar1", QStringLiteral("Eliminar"), [this] { Eliminar1Click(); }}}));
    connect(BitBtn1, &QPushButton::clicked, this, &TModiGastoAsoc::BitBtn1Click);
    resize(840, 480);
}

// Defined here rather than in the header because std::unique_ptr needs TListaLineasCalculo to be a
// complete type where it is destroyed.
TModiGastoAsoc::~TModiGastoAsoc() = default;

QLabel *TModiGastoAsoc::creo_nombre_gasto()
{
    Gasto = new QLabel(this);
    Gasto->setObjectName(QStringLiteral("Gasto"));
    Gasto->setAlignment(Qt::AlignCenter);
    Gasto->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Gasto->setMinimumHeight(28);
    Gasto->setStyleSheet(QStringLiteral("color: maroon; font-weight: bold;"));
    return Gasto;
}

QWidget *TModiGastoAsoc::creo_importe()
{
    auto *fila = new QHBoxLayout;
    QWidget *importe = creo_bloque(this, fila);
    maximo = creo_edit(importe, "maximo");
    maximo->setMaximumWidth(160);
    moneda = creo_lista_desplegable(importe, "moneda");
    moneda->setMinimumWidth(200);
    fila->addLayout(con_titulo(QStringLiteral("Máximo"), maximo));
    fila->addLayout(con_titulo(QStringLiteral("Moneda"), moneda));
    fila->addStretch();
    return importe;
}

QGroupBox *TModiGastoAsoc::creo_liquidacion()
{
    liq_imp = new QGroupBox(QStringLiteral("Liquidación"), this);
    liq_imp->setObjectName(QStringLiteral("liq_imp"));
    auto *fila = new QHBoxLayout(liq_imp);
    liq_imp_com = creo_casilla(liq_imp, "liq_imp_com", QStringLiteral("Liq. Imp. Comisiones"));
    sobre_lic = creo_lista_desplegable(liq_imp, "sobre_lic");
    // The concept stores the index of these two entries as sobre_que_liq_impuestos, and it is read
    // back by index. -1 means none chosen.
    sobre_lic->addItems({Tvariables::doy_sobre_imp_com(0), Tvariables::doy_sobre_imp_com(1)});
    sobre_lic->setCurrentIndex(-1);
    fila->addWidget(liq_imp_com);
    fila->addWidget(sobre_lic);
    fila->addStretch();
    return liq_imp;
}

void TModiGastoAsoc::cargo_form(const Tlinea_rubro &conc, bool cotiz_cliente)
{
    // Set first because muestro_liquidacion reads it.
    cot_cliente = cotiz_cliente;
    ItemList monedas;
    Monedas->cargo_monedas_fact(monedas);
    // Filled with nothing chosen. A currency the list lacks leaves index -1 below, which
    // datos_correctos rejects.
    monedas.currentIndex = -1;
    ItemListView::fill(moneda, monedas);
    muestro_nombre(conc.concepto);
    maximo->setText(muestro_editable(conc.maximo));
    moneda->setCurrentIndex(moneda->findText(Monedas->doy_nombre(conc.moneda)));
    siempre->setChecked(conc.siempre);
    separa_alfacturar->setChecked(conc.separa_concepto);
    anticipo->setChecked(conc.anticipa);
    muestro_liquidacion(conc);
    // Copied before muestro because the list view reads lineas_concepto. The concept's own lines
    // stay unchanged until the opener copies them back.
    lineas_concepto.copio(conc.lineas);
    lista_lineas_->muestro();
}

void TModiGastoAsoc::muestro_nombre(int concepto)
{
    // A concept missing from the catalogue shows no name rather than the last one loaded.
    Gasto->setText(Gastos->cargo_cod(-1, concepto) ? Gastos->nombre : QString());
}

void TModiGastoAsoc::muestro_liquidacion(const Tlinea_rubro &conc)
{
    // Advances and tax on commissions apply only to a particular quotation's concept, so both are
    // hidden otherwise.
    anticipo->setVisible(cot_cliente);
    liq_imp->setVisible(cot_cliente);
    if (cot_cliente) {
        liq_imp_com->setChecked(conc.liq_impuestos);
        sobre_lic->setCurrentIndex(conc.sobre_que_liq_impuestos);
    } else {
        // Outside a particular quotation the base choice is cleared to -1, so reading sobre_lic
        // back gives -1. The checkbox keeps whatever state it had.
        sobre_lic->setCurrentIndex(-1);
    }
}

void TModiGastoAsoc::Agregar1Click()
{
    lista_lineas_->agrego();
}

void TModiGastoAsoc::Modificar1Click()
{
    lista_lineas_->modifico();
}

void TModiGastoAsoc::Eliminar1Click()
{
    lista_lineas_->elimino();
}

void TModiGastoAsoc::BitBtn1Click()
{
    if (datos_correctos())
        accept();
}

bool TModiGastoAsoc::datos_correctos()
{
    // Checks run in order amount, currency, tax base. The first failure stops and keeps the window
    // open.
    if (!leo_campo(maximo, QStringLiteral("Importe Maximo Incorrecto")))
        return false;
    if (moneda->currentIndex() < 0) {
        rechazo(moneda, QStringLiteral("Debe seleccionar la moneda"));
        return false;
    }
    // The tax base is required only for a particular quotation with the tax on commissions
    // checked. For example, a checked box with sobre_lic at -1 is rejected.
    if (cot_cliente && liq_imp_com->isChecked() && sobre_lic->currentIndex() < 0) {
        rechazo(sobre_lic, QStringLiteral("Debe seleccionar sobre que se calcula el imp. a las comisiones"));
        return false;
    }
    return true;
}
