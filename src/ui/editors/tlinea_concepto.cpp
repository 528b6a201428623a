/*
 * Builds and checks the window that edits one calculation line: an optional condition with a desde
 * to hasta range, one of three calculation types, and that type's value and base magnitude. The
 * radio group's indexes 0 to 2, the stacked panels' pages, campo_valor, lista_sobre and
 * kMensajesTipo all use the same type numbering, so adding a type means extending each of them in
 * the same order. cargo_form must run before the window is shown, because it fills the condition
 * and base lists. BitBtn1Click then accepts only when rango_correcto and valor_correcto both pass.
 */
#include "tlinea_concepto.h"

#include "controles_formulario.h"
#include "cotizaciones_globales.h"
#include "formato_numero.h"
#include "item_list_view.h"
#include "tgrupo_radio.h"
#include "tvariables.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

const QString kSinCondicion = QStringLiteral("-- Sin Condicion --");
// rango_correcto writes this into an empty hasta before parsing it, so a condition with no typed
// upper bound still passes the check.
const QString kHastaAbierto = QStringLiteral("9999999999");

// The messages of a calculation type's value and of its missing base.
struct MensajesTipo
{
    QString valor;
    QString sobre;
};

// valor_correcto indexes this by calculation type 0 to 2. Type 0 has no base list, so its empty
// sobre message is never read, because lista_sobre(0) returns nullptr.
const MensajesTipo kMensajesTipo[] = {
    {QStringLiteral("El valor fijo es incorrecto"), {}},
    {QStringLiteral("El valor fijo aplicado es incorrecto"),
     QStringLiteral("Debe elegir sobre que es el valor fijo aplicado")},
    {QStringLiteral("El valor porcentual es incorrecto"),
     QStringLiteral("Debe elegir sobre que es el valor porcentual")},
};

} // namespace

Tlinea_concepto::Tlinea_concepto(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("linea_concepto"));
    setWindowTitle(QStringLiteral("Liquidacion de Valor"));

    auto *principal = new QVBoxLayout(this);
    auto *fila_condicion = new QFormLayout;
    condicion = creo_lista_desplegable(this, "condicion");
    condicion->setMinimumWidth(260);
    fila_condicion->addRow(QStringLiteral("Condicion:"), condicion);
    principal->addLayout(fila_condicion);
    principal->addWidget(creo_rango());

    tipo_calculo = new TGrupoRadio(
        QStringLiteral("Tipo de Calculo"),
        {Tvariables::doy_tipo_calculo(0), Tvariables::doy_tipo_calculo(1),
         Tvariables::doy_tipo_calculo(2)},
        this);
    tipo_calculo->setObjectName(QStringLiteral("tipo_calculo"));
    principal->addWidget(tipo_calculo);

    // creo_panel adds pages in creation order, so page 0 is the fixed value, 1 the applied fixed
    // value and 2 the percentage, matching the radio group's indexes.
    paneles_ = new QStackedWidget(this);
    panel_valor_fijo = creo_panel("panel_valor_fijo", valor_fijo, "valor_fijo");
    panel_valor_fijo_aplicado =
        creo_panel("panel_valor_fijo_aplicado", valor_fijo_aplicado, "valor_fijo_aplicado",
                   &sobre_fijo_aplicado, "sobre_fijo_aplicado");
    panel_porcentual = creo_panel("panel_porcentual", valor_porcentual, "valor_porcentual",
                                  &sobre_porcentual, "sobre_porcentual");
    principal->addWidget(paneles_);
    principal->addStretch();
    principal->addLayout(creo_botones(this, BitBtn1, BitBtn2));

    connect(condicion, &QComboBox::currentIndexChanged, this, &Tlinea_concepto::condicionChange);
    connect(tipo_calculo, &TGrupoRadio::click, this, &Tlinea_concepto::tipo_calculoClick);
    connect(BitBtn1, &QPushButton::clicked, this, &Tlinea_concepto::BitBtn1Click);
    tipo_calculo->setItemIndex(0);
    // The condition list is still empty here (index -1), so this hides the range until cargo_form
    // fills the list.
    condicionChange();
    setFixedSize(420, 330);
}

QWidget *Tlinea_concepto::creo_rango()
{
    auto *fila = new QHBoxLayout;
    pnlcondicion = creo_bloque(this, fila, "pnlcondicion");
    // Hiding the range leaves its place empty, so the window keeps its layout.
    QSizePolicy politica = pnlcondicion->sizePolicy();
    politica.setRetainSizeWhenHidden(true);
    pnlcondicion->setSizePolicy(politica);
    desde = creo_edit(pnlcondicion, "desde");
    hasta = creo_edit(pnlcondicion, "hasta");
    fila->addWidget(new QLabel(QStringLiteral("Desde:"), pnlcondicion));
    fila->addWidget(desde);
    fila->addWidget(new QLabel(QStringLiteral("Hasta:"), pnlcondicion));
    fila->addWidget(hasta);
    return pnlcondicion;
}

// valor is a reference to the member pointer and sobre a pointer to one, so the new controls land
// in the dialog's fields. Without sobre the row gets a stretch instead of a base list.
QWidget *Tlinea_concepto::creo_panel(const char *nombre, QLineEdit *&valor,
                                     const char *nombre_valor, QComboBox **sobre,
                                     const char *nombre_sobre)
{
    auto *fila = new QHBoxLayout;
    QWidget *panel = creo_bloque(paneles_, fila, nombre);
    valor = creo_edit(panel, nombre_valor);
    valor->setMaximumWidth(110);
    fila->addWidget(valor);
    if (sobre != nullptr) {
        *sobre = creo_lista_desplegable(panel, nombre_sobre);
        fila->addWidget(new QLabel(QStringLiteral("sobre"), panel));
        fila->addWidget(*sobre, 1);
    } else {
        fila->addStretch();
    }
    // The page index is the order of the calls in the constructor, and tipo_calculoClick relies on
    // it.
    paneles_->addWidget(panel);
    return panel;
}

void Tlinea_concepto::cargo_form(const QString &tipo)
{
    ItemList magnitudes;
    Variables->cargo_combo(tipo, magnitudes);
    // condicionChange and rango_correcto treat index 0 of this list as no condition, and
    // setCurrentIndex(0) below selects it.
    magnitudes.sorted = true;
    magnitudes.currentIndex = -1;
    ItemListView::fill(condicion, magnitudes);
    // The base lists offer the same magnitudes as the condition list, in its order.
    ItemList bases = ItemListView::itemsOf(condicion);
    bases.currentIndex = -1;
    ItemListView::fill(sobre_fijo_aplicado, bases);
    ItemListView::fill(sobre_porcentual, bases);
    magnitudes.add(kSinCondicion);
    // This second fill replaces the first, now with kSinCondicion in the list.
    ItemListView::fill(condicion, magnitudes);
    condicion->setCurrentIndex(0);
    condicionChange();
}

void Tlinea_concepto::condicionChange()
{
    // Index -1 (empty list) and 0 (no condition) both hide the range. For example, a magnitude
    // chosen at index 2 shows it.
    pnlcondicion->setVisible(condicion->currentIndex() > 0);
}

void Tlinea_concepto::tipo_calculoClick()
{
    // A negative itemIndex (no type chosen) is clamped to 0, which shows the fixed-value page.
    paneles_->setCurrentIndex(qMax(tipo_calculo->itemIndex(), 0));
}

QLineEdit *Tlinea_concepto::campo_valor(int tipo) const
{
    QLineEdit *const campos[] = {valor_fijo, valor_fijo_aplicado, valor_porcentual};
    // Out-of-range types are clamped: -1 gives valor_fijo and 5 gives valor_porcentual, so the
    // array is never read outside its three entries.
    return campos[qBound(0, tipo, 2)];
}

QComboBox *Tlinea_concepto::lista_sobre(int tipo) const
{
    switch (tipo) {
    case 1: return sobre_fijo_aplicado;
    case 2: return sobre_porcentual;
    default: return nullptr;
    }
}

void Tlinea_concepto::BitBtn1Click()
{
    // The range is checked first, and the value only once the range passes. The window stays open
    // on either failure.
    if (rango_correcto() && valor_correcto())
        accept();
}

bool Tlinea_concepto::rango_correcto()
{
    // With no condition both bounds are overwritten with zero at two decimals, so the opener reads
    // a 0 to 0 range whatever was typed.
    if (condicion->currentIndex() <= 0) {
        desde->setText(muestro_numero(0, 2));
        hasta->setText(muestro_numero(0, 2));
        return true;
    }
    if (!leo_campo(desde, QStringLiteral("El valor desde es incorrecto")))
        return false;
    // An empty upper bound is filled rather than rejected, while an empty lower bound goes to
    // leo_campo as it is.
    if (hasta->text().trimmed().isEmpty())
        hasta->setText(kHastaAbierto);
    return leo_campo(hasta, QStringLiteral("El valor hasta es incorrecto")).has_value();
}

bool Tlinea_concepto::valor_correcto()
{
    // The type is clamped as in tipo_calculoClick, so with no type chosen the fixed value is the
    // one checked.
    const int tipo = qMax(tipo_calculo->itemIndex(), 0);
    if (!leo_campo(campo_valor(tipo), kMensajesTipo[tipo].valor))
        return false;
    QComboBox *sobre = lista_sobre(tipo);
    // currentIndex -1 means no base was chosen, which rejects the line. Type 0 has no list and
    // skips this check.
    if (sobre != nullptr && sobre->currentIndex() < 0) {
        rechazo(sobre, kMensajesTipo[tipo].sobre);
        return false;
    }
    return true;
}
