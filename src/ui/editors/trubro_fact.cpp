/*
 * Edits one billing item of either the particular or the general quotation, working on the
 * _rubro_facturacion record the dialog holds. Its calculation lines are edited through a
 * TListaLineasCalculo bound to that record's calculo. Its expense concepts are edited through the
 * gastos list, the add button and TModiGastoAsoc, and both paths change the record as soon as each
 * step is accepted. cargo_form must run first: it fills the currency and concept lists and, unless
 * Alta is set, shows the record. On BitBtn1, datos_correctos writes the header and amounts back
 * into the record and accepts only when every check passes.
 */
#include "trubro_fact.h"

#include "botones_menu.h"
#include "catalogos_globales.h"
#include "combo_box_helpers.h"
#include "controles_formulario.h"
#include "cotizaciones_globales.h"
#include "formato_numero.h"
#include "item_list_view.h"
#include "mensajes.h"
#include "tcoti_cliente.h"
#include "tgastos.h"
#include "tgrupo_radio.h"
#include "tlista_lineas_calculo.h"
#include "tmodi_gasto_asoc.h"
#include "tmonedas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Index of mode c) in kModos and in the radio group built from it.
constexpr int kModoSumaGastos = 2;
// Currency code given to a new concept whose expense has currency 0.
constexpr int kMonedaPesos = 858;
// Index of the "Anticipa" column in conceptos, which is hidden for a general quotation.
constexpr int kColumnaAnticipa = 5;

// The editor spells mode b) with "imputados"; lists and documents keep their own texts.
const QStringList kModos = {
    QStringLiteral("a) Monto establecido en el rubro"),
    QStringLiteral("b) Monto establecido en el rubro, solo si no supera los gastos imputados al mismo"),
    QStringLiteral("c) Suma de gastos imputados"),
};

// Each text begins with its code and a colon. muestro_tratamiento_gasto finds a treatment by
// matching that prefix after trimming.
const QStringList kTratamientos = {
    QStringLiteral(" 1: Exento de IVA"),
    QStringLiteral(" 2: Gravado a Tasa Mínima"),
    QStringLiteral(" 3: Gravado a Tasa Básica"),
    QStringLiteral(" 4: Gravado a Otra Tasa"),
    QStringLiteral(" 6: Producto o servicio no facturable"),
    QStringLiteral(" 7: Producto o servicio no facturable negativo"),
    QStringLiteral("10: Exportación y asimiladas"),
};

// Returns "X" for a set flag and sin_marca otherwise. Rows built on load pass an empty string,
// while rows added or changed pass a space.
QString marca(bool valor, const QString &sin_marca)
{
    return valor ? QStringLiteral("X") : sin_marca;
}

} // namespace

Trubro_fact::Trubro_fact(DBConn *db, QWidget *parent) : QDialog(parent), _rubro_facturacion(db)
{
    setObjectName(QStringLiteral("rubro_fact"));
    setWindowTitle(QStringLiteral("Rubro de Facturación"));

    auto *principal = new QVBoxLayout(this);
    principal->addWidget(creo_encabezado());
    lineas = TListaLineasCalculo::creo_lista(this, "lineas");
    principal->addWidget(lineas, 1);
    principal->addWidget(creo_importes());
    principal->addWidget(creo_conceptos(), 1);
    principal->addLayout(creo_botones(this, BitBtn1, BitBtn2));

    // Bound to the record's calculo, so calculation lines change in the record as soon as each is
    // accepted, not at BitBtn1.
    lista_calculo_ = std::make_unique<TListaLineasCalculo>(lineas, _rubro_facturacion.calculo);
    BotonesMenu::pongo_junto_a(
        lineas, creo_menu_lista(lineas, "PopupMenu2",
                                {{"Agregar1", QStringLiteral("Agregar"), [this] { Agregar1Click(); }},
                                 {"MenuItem1", QStringLiteral("Modificar"), [this] { MenuItem1Click(); }},
                                 {"MenuItem2", QStringLiteral("Eliminar"), [this] { MenuItem2Click(); }}}));
    BotonesMenu::pongo_junto_a(
        conceptos, creo_menu_lista(conceptos, "PopupMenu1",
                                   {{"Modificar1", QStringLiteral("Modificar"), [this] { Modificar1Click(); }},
                                    {"Eliminar1", QStringLiteral("Eliminar"), [this] { Eliminar1Click(); }}}));
    // Double-clicking a concept opens it just as the Modificar menu entry does.
    connect(conceptos, &QTreeWidget::itemDoubleClicked, this, &Trubro_fact::Modificar1Click);
    connect(modo_liquidacion, &TGrupoRadio::click, this, &Trubro_fact::modo_liquidacionClick);
    connect(SpeedButton1, &QToolButton::clicked, this, &Trubro_fact::SpeedButton1Click);
    connect(BitBtn1, &QPushButton::clicked, this, &Trubro_fact::BitBtn1Click);
    resize(880, 640);
}

Trubro_fact::~Trubro_fact() = default;

QWidget *Trubro_fact::creo_encabezado()
{
    auto *grilla = new QGridLayout;
    QWidget *encabezado = creo_bloque(this, grilla);
    nombre = creo_edit(encabezado, "nombre");
    nombre->setMaxLength(200);
    // Names are kept in capitals, as typed.
    connect(nombre, &QLineEdit::textEdited, nombre, [this](const QString &texto) {
        // setText moves the cursor to the end, so its position is saved and restored. setText does
        // not emit textEdited, so this handler does not call itself again.
        const int cursor = nombre->cursorPosition();
        nombre->setText(texto.toUpper());
        nombre->setCursorPosition(cursor);
    });
    modo_liquidacion = new TGrupoRadio(QStringLiteral("Modo Liquidación"), kModos, encabezado);
    modo_liquidacion->setObjectName(QStringLiteral("modo_liquidacion"));
    sobre = creo_lista_desplegable(encabezado, "sobre");
    sobre->addItems(kTratamientos);
    // Starts with no treatment chosen, which SpeedButton1Click and datos_correctos both reject.
    sobre->setCurrentIndex(-1);
    grilla->addWidget(new QLabel(QStringLiteral("Nombre:"), encabezado), 0, 0);
    grilla->addWidget(nombre, 0, 1, 1, 3);
    grilla->addWidget(modo_liquidacion, 1, 0, 1, 4);
    grilla->addWidget(new QLabel(QStringLiteral("Ind. Fact:"), encabezado), 2, 0);
    grilla->addWidget(sobre, 2, 1);
    grilla->setColumnStretch(3, 1);
    return encabezado;
}

QWidget *Trubro_fact::creo_importes()
{
    auto *grilla = new QGridLayout;
    QWidget *importes = creo_bloque(this, grilla);
    min = creo_edit(importes, "min");
    max = creo_edit(importes, "max");
    moneda = creo_lista_desplegable(importes, "moneda");
    moneda->setMinimumWidth(180);
    observa = creo_edit(importes, "observa");
    observa->setMaxLength(250);
    grilla->addWidget(new QLabel(QStringLiteral("Min.:"), importes), 0, 0);
    grilla->addWidget(min, 0, 1);
    grilla->addWidget(new QLabel(QStringLiteral("Max.:"), importes), 0, 2);
    grilla->addWidget(max, 0, 3);
    grilla->addWidget(new QLabel(QStringLiteral("Moneda:"), importes), 0, 4);
    grilla->addWidget(moneda, 0, 5);
    grilla->addWidget(new QLabel(QStringLiteral("Observac.:"), importes), 1, 0);
    grilla->addWidget(observa, 1, 1, 1, 5);
    return importes;
}

QWidget *Trubro_fact::creo_conceptos()
{
    auto *columna = new QVBoxLayout;
    QWidget *bloque = creo_bloque(this, columna);
    auto *fila = new QHBoxLayout;
    gastos = creo_lista_desplegable(bloque, "gastos");
    gastos->setMinimumWidth(300);
    SpeedButton1 = new QToolButton(bloque);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("+"));
    SpeedButton1->setToolTip(QStringLiteral("Agregar"));
    SpeedButton1->setAutoRaise(true);
    tratamiento_gasto = new QLabel(bloque);
    tratamiento_gasto->setObjectName(QStringLiteral("tratamiento_gasto"));
    connect(gastos, &QComboBox::currentTextChanged, this, &Trubro_fact::muestro_tratamiento_gasto);
    fila->addWidget(new QLabel(QStringLiteral("Gastos: "), bloque));
    fila->addWidget(gastos);
    fila->addWidget(SpeedButton1);
    fila->addWidget(tratamiento_gasto);
    fila->addStretch();
    conceptos = creo_lista_reporte(bloque, "conceptos",
                                   {{QStringLiteral("Concepto"), 200, Qt::AlignLeft},
                                    {QStringLiteral("Mon"), 40, Qt::AlignHCenter},
                                    {QStringLiteral("Maximo"), 80, Qt::AlignRight},
                                    {QStringLiteral("Siempre"), 0, Qt::AlignHCenter},
                                    {QStringLiteral("Separa"), 0, Qt::AlignHCenter},
                                    {QStringLiteral("Anticipa"), 0, Qt::AlignLeft}});
    abrir_por_concepto = new QCheckBox(QStringLiteral("Abrir por Concepto al Facturar"), bloque);
    abrir_por_concepto->setObjectName(QStringLiteral("abrir_por_concepto"));
    // Enabled only in mode c), by modo_liquidacionClick.
    abrir_por_concepto->setEnabled(false);
    columna->addLayout(fila);
    columna->addWidget(conceptos, 1);
    columna->addWidget(abrir_por_concepto);
    return bloque;
}

void Trubro_fact::cargo_form(bool cotiz_cliente)
{
    // Set first because muestro_conceptos and cotizacion() read it.
    cot_cliente = cotiz_cliente;
    cargo_listas();
    if (!Alta)
        cargo_controles();
}

void Trubro_fact::cargo_listas()
{
    ItemList monedas;
    Monedas->cargo_monedas_fact(monedas);
    monedas.currentIndex = -1;
    ItemListView::fill(moneda, monedas);
    ItemList conceptos_cotizacion;
    Gastos->cargo_combo_cotizacion(conceptos_cotizacion);
    conceptos_cotizacion.sorted = true;
    conceptos_cotizacion.currentIndex = -1;
    ItemListView::fill(gastos, conceptos_cotizacion);
    // No treatment has been taken yet; mismo_tratamiento sets this from sobre.
    tributos = -1;
}

void Trubro_fact::cargo_controles()
{
    const Trubro_facturacion &rubro = _rubro_facturacion;
    nombre->setText(rubro.nombre_cliente);
    modo_liquidacion->setItemIndex(rubro.modo_liquidacion);
    // The checkbox's enabled state follows the mode before the record's abrir_conceptos is set
    // further down.
    modo_liquidacionClick();
    posiciono_codigo_combo(sobre, rubro.IndFact);
    // A currency the list lacks leaves none chosen. tomo_importes then stores 0, which
    // importes_correctos rejects outside mode c).
    moneda->setCurrentIndex(moneda->findText(Monedas->doy_nombre(rubro.moneda)));
    min->setText(muestro_editable(rubro.minimo));
    max->setText(muestro_editable(rubro.maximo));
    abrir_por_concepto->setChecked(rubro.abrir_conceptos);
    observa->setText(rubro.observaciones);
    lista_calculo_->muestro();
    muestro_conceptos();
}

void Trubro_fact::muestro_conceptos()
{
    conceptos->clear();
    for (int i = 0; i < _rubro_facturacion.conceptos.count(); ++i) {
        const Tlinea_rubro &linea = _rubro_facturacion.conceptos.getitem(i);
        // Rows shown on load leave unset flags empty.
        agrego_fila(conceptos, fila_concepto(Gastos->doy_nombre(linea.concepto), linea, {}));
    }
    // A general quotation's concepts are never advances.
    if (!cot_cliente && _rubro_facturacion.conceptos.count() > 0)
        conceptos->setColumnHidden(kColumnaAnticipa, true);
}

QStringList Trubro_fact::fila_concepto(const QString &nombre, const Tlinea_rubro &linea,
                                       const QString &sin_marca)
{
    // The texts follow the column order set in creo_conceptos.
    return {nombre,
            Monedas->doy_signo_codigo(linea.moneda),
            muestro_numero(linea.maximo, 2),
            marca(linea.siempre, sin_marca),
            marca(linea.separa_concepto, sin_marca),
            marca(linea.anticipa, sin_marca)};
}

void Trubro_fact::modo_liquidacionClick()
{
    const bool por_concepto = modo_liquidacion->itemIndex() == kModoSumaGastos;
    // Leaving mode c) clears the checkbox before disabling it.
    if (!por_concepto)
        abrir_por_concepto->setChecked(false);
    abrir_por_concepto->setEnabled(por_concepto);
}

void Trubro_fact::SpeedButton1Click()
{
    // With no concept chosen in gastos the button does nothing, without a message.
    if (gastos->currentIndex() < 0)
        return;
    // The treatment must be chosen first because mismo_tratamiento compares it with the concept's.
    if (sobre->currentIndex() < 0) {
        rechazo(sobre, QStringLiteral(
                           "Debe seleccionar tipo de tratamiento tributario antes de agregar conceptos"));
        return;
    }
    const QString elegido = gastos->currentText();
    // A name already in the list is skipped without a message. concepto_libre refuses, with its
    // own message, a concept used by another item of the same quotation.
    if (concepto_en_lista(elegido) || !concepto_libre(Gastos->doy_codigo(elegido)))
        return;
    // mismo_tratamiento and agrego_concepto read Gastos's fields after this call, so it must come
    // before them.
    Gastos->cargo(0, elegido);
    if (mismo_tratamiento())
        agrego_concepto(elegido);
}

bool Trubro_fact::concepto_en_lista(const QString &nombre) const
{
    // Compares by the name in column 0, which is where each row holds its concept's name.
    for (int i = 0; i < conceptos->topLevelItemCount(); ++i) {
        if (conceptos->topLevelItem(i)->text(0) == nombre)
            return true;
    }
    return false;
}

Tcotizacion &Trubro_fact::cotizacion() const
{
    // A particular quotation's item is checked against CotiCliente, and any other against
    // Cotizacion.
    return cot_cliente ? *CotiCliente : *Cotizacion;
}

bool Trubro_fact::concepto_libre(int codigo)
{
    const Trubros &rubros = cotizacion().rubros;
    // Every item of the quotation is checked. The first one already holding the code stops the
    // loop with a message naming that item.
    for (int i = 0; i < rubros.count(); ++i) {
        const Trubro_facturacion &rubro = rubros.getItem(i).rubro;
        if (rubro.existe_concepto(codigo)) {
            mensaje_error(QStringLiteral("El gasto que desea incluir pertenece al rubro ") +
                          rubro.nombre_cliente + QStringLiteral(" de la misma cotización."));
            return false;
        }
    }
    return true;
}

// Every concept of an item has the item's tax treatment: the one of the concept about to be
// added is in sight beside it.
void Trubro_fact::muestro_tratamiento_gasto()
{
    // The colon keeps codes apart. For code 1 the prefix is "1:", which matches " 1: Exento de
    // IVA" once trimmed but not "10: Exportación y asimiladas".
    const QString codigo = QString::number(Gastos->doy_iva(gastos->currentText())) + QLatin1Char(':');
    const auto hallado = std::find_if(kTratamientos.begin(), kTratamientos.end(),
                                      [&](const QString &t) { return t.trimmed().startsWith(codigo); });
    // Blank when no concept is chosen or its code has no entry. Otherwise, for example, code 3
    // shows "Tratamiento: 3: Gravado a Tasa Básica".
    tratamiento_gasto->setText(gastos->currentIndex() < 0 || hallado == kTratamientos.end()
                                   ? QString()
                                   : QStringLiteral("Tratamiento: ") + hallado->trimmed());
}

bool Trubro_fact::mismo_tratamiento()
{
    // Stores the chosen treatment's code in tributos as a side effect, then compares it with the
    // indfac of the concept that Gastos last loaded.
    tributos = doy_codigo_combo(sobre);
    if (tributos == Gastos->indfac)
        return true;
    mensaje_error(
        QStringLiteral("Los conceptos de un rubro deben tener todos el mismo tratamiento tributario legal"));
    return false;
}

void Trubro_fact::agrego_concepto(const QString &nombre)
{
    Tlinea_rubro &linea = _rubro_facturacion.conceptos.add();
    linea.concepto = Gastos->codigo;
    linea.maximo = Gastos->valor;
    // A concept with currency 0 gets kMonedaPesos; any other code is kept.
    linea.moneda = Gastos->moneda == 0 ? kMonedaPesos : Gastos->moneda;
    linea.separa_concepto = false;
    linea.anticipa = Gastos->anticipo;
    // New concepts start charged always and not split, with no tax on commissions and no base. The
    // base is -1, the no-choice index of TModiGastoAsoc's sobre_lic.
    linea.siempre = true;
    linea.liq_impuestos = false;
    linea.sobre_que_liq_impuestos = -1;
    agrego_fila(conceptos, fila_concepto(nombre, linea, QStringLiteral(" ")));
}

void Trubro_fact::Modificar1Click()
{
    const int posicion = fila_elegida(conceptos);
    if (posicion < 0)
        return;
    // This is a reference into the record, changed only after the window is accepted.
    Tlinea_rubro &linea = _rubro_facturacion.conceptos.getitem(posicion);
    TModiGastoAsoc ventana(this);
    ventana.cargo_form(linea, cot_cliente);
    if (ventana.exec() != QDialog::Accepted)
        return;
    tomo_concepto(ventana, linea);
    QTreeWidgetItem *fila = conceptos->topLevelItem(posicion);
    const QStringList textos = fila_concepto(fila->text(0), linea, QStringLiteral(" "));
    // Starts at column 1 because the concept itself is not edited in that window, so its name cell
    // is kept.
    for (int i = 1; i < textos.size(); ++i)
        fila->setText(i, textos.at(i));
}

void Trubro_fact::tomo_concepto(const TModiGastoAsoc &ventana, Tlinea_rubro &linea)
{
    linea.maximo = leo_numero(ventana.maximo->text()).value_or(0);
    linea.moneda = Monedas->doy_codigo(ventana.moneda->currentText());
    linea.siempre = ventana.siempre->isChecked();
    linea.separa_concepto = ventana.separa_alfacturar->isChecked();
    linea.anticipa = ventana.anticipo->isChecked();
    linea.liq_impuestos = ventana.liq_imp_com->isChecked();
    // The base list's index is stored as it is, -1 when none is chosen.
    linea.sobre_que_liq_impuestos = ventana.sobre_lic->currentIndex();
    // The window's own copy of the lines replaces the concept's lines only here, after acceptance.
    linea.lineas.copio(ventana.lineas_concepto);
}

void Trubro_fact::Eliminar1Click()
{
    const int posicion = fila_elegida(conceptos);
    if (posicion < 0)
        return;
    // The concept is removed from the record and the row from the list at the same position,
    // keeping rows and concepts in step.
    _rubro_facturacion.conceptos.remove(posicion);
    delete conceptos->takeTopLevelItem(posicion);
}

void Trubro_fact::Agregar1Click()
{
    lista_calculo_->agrego();
}

void Trubro_fact::MenuItem1Click()
{
    lista_calculo_->modifico();
}

void Trubro_fact::MenuItem2Click()
{
    lista_calculo_->elimino();
}

void Trubro_fact::BitBtn1Click()
{
    if (datos_correctos())
        accept();
}

bool Trubro_fact::datos_correctos()
{
    // Checks run in order name, mode, treatment, amounts, then the rules per mode. The first
    // failure stops with its message and the window stays open.
    if (nombre->text().isEmpty()) {
        rechazo(nombre, QStringLiteral("Debe indicar el Nombre"));
        return false;
    }
    if (modo_liquidacion->itemIndex() < 0) {
        mensaje_error(QStringLiteral("Debe indicar el Modo de Liquidacion"));
        return false;
    }
    if (sobre->currentIndex() < 0) {
        rechazo(sobre, QStringLiteral("Debe indicar tratamiento tributario"));
        return false;
    }
    // tomo_importes stores name, mode and currency in the record before reading the amounts, so
    // those stay updated even when a later check fails.
    if (!tomo_importes() || !importes_correctos())
        return false;
    // These three are stored only once every check has passed.
    _rubro_facturacion.abrir_conceptos = abrir_por_concepto->isChecked();
    _rubro_facturacion.observaciones = observa->text();
    _rubro_facturacion.IndFact = doy_codigo_combo(sobre);
    return true;
}

bool Trubro_fact::tomo_importes()
{
    _rubro_facturacion.nombre_cliente = nombre->text();
    _rubro_facturacion.modo_liquidacion = modo_liquidacion->itemIndex();
    // No currency chosen stores 0.
    _rubro_facturacion.moneda =
        moneda->currentIndex() < 0 ? 0 : Monedas->doy_codigo(moneda->currentText());
    const std::optional<double> minimo =
        leo_importe(min, QStringLiteral("El importe mínimo es incorrecto"));
    if (!minimo)
        return false;
    const std::optional<double> maximo =
        leo_importe(max, QStringLiteral("El importe máximo es incorrecto"));
    if (!maximo)
        return false;
    // The amounts are stored only when both read correctly.
    _rubro_facturacion.minimo = *minimo;
    _rubro_facturacion.maximo = *maximo;
    return true;
}

std::optional<double> Trubro_fact::leo_importe(QLineEdit *campo, const QString &mensaje)
{
    // An empty amount counts as 0 without a message; any other text goes through leo_campo.
    if (campo->text().trimmed().isEmpty())
        return 0.0;
    return leo_campo(campo, mensaje);
}

bool Trubro_fact::importes_correctos()
{
    const Trubro_facturacion &rubro = _rubro_facturacion;
    // Mode c) needs at least one concept and no other rule here. For example, a mode c) item with
    // two concepts and no currency passes.
    if (rubro.modo_liquidacion == kModoSumaGastos) {
        if (rubro.conceptos.count() > 0)
            return true;
        mensaje_error(QStringLiteral("Para el Modo de Liquidacion c) debe indicar al menos un concepto"));
        return false;
    }
    // Modes a) and b) need at least one calculation line and a currency other than 0.
    if (rubro.calculo.count() > 0 && rubro.moneda != 0)
        return true;
    mensaje_error(QStringLiteral("Para los Modos de Liquidacion a) y b) debe indicar el Monto y la Moneda"));
    return false;
}
