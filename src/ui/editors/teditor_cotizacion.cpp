/*
 * Builds and runs the part both quotation editors share, working on the quotation that
 * cotizacion() returns. The constructor makes the common fields, the billing item list, the footer
 * buttons and the preview pane; the subclass lays out its header with creo_grilla and agrego_campo
 * and then calls armo_ventana, which puts the window together and ties every field to the preview.
 * Combo handlers run the operation cascade: the operation type refills the operations, an
 * operation refills the sub-operations, and each step calls filtro_cambiado and writes codes into
 * the shared quotation. Billing items are edited in a modal dialog and kept in the quotation's
 * rubros and in the list's rows at the same index. The checks of "Aceptar" refuse through rechazo,
 * and guardo hands the save to GuardadoVigilado.
 */
#include "teditor_cotizacion.h"

#include "botones_menu.h"
#include "catalogos_globales.h"
#include "combo_box_helpers.h"
#include "coti_documento.h"
#include "cotizaciones_globales.h"
#include "globales.h"
#include "guardado_vigilado.h"
#include "iconos_estado.h"
#include "installation_settings.h"
#include "item_list_view.h"
#include "mensajes.h"
#include "taduanas.h"
#include "tautorizaciones.h"
#include "tcotizacion.h"
#include "tlog.h"
#include "tmonedas.h"
#include "trubro_fact.h"
#include "ttipo_oper.h"
#include "ttipo_transporte.h"
#include "usuarios_del_log.h"
#include "vista_previa.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Maximum length of the name and observation fields.
constexpr int kLargoTexto = 120;
// Pixels the window widens by when the preview pane opens.
constexpr int kAnchoVistaPrevia = 600;
// Used both to show a day and to parse it back in dia_escrito, so only a full "dd/MM/yyyy" entry
// reads as a day.
const QString kFormatoDia = QStringLiteral("dd/MM/yyyy");

// A day written as "dd/MM/yyyy".
QLineEdit *creo_dia(QWidget *padre, const char *nombre)
{
    QLineEdit *dia = creo_edit(padre, nombre);
    // Each 9 takes one digit and unfilled places show '_'; the ten characters match the length of
    // "dd/MM/yyyy".
    dia->setInputMask(QStringLiteral("99/99/9999;_"));
    dia->setMaxLength(10);
    return dia;
}

void muestro_dia(QLineEdit *campo, TDateTime dia)
{
    // The zero date is shown as an empty field rather than as a formatted day.
    campo->setText(dia.isZero() ? QString() : dia.format(kFormatoDia));
}

// Nothing written but the mask's separators.
bool en_blanco(const QLineEdit *campo)
{
    // An untouched masked field still holds its '/' separators, so they are removed and spaces
    // trimmed before testing for emptiness.
    return campo->text().remove(QLatin1Char('/')).trimmed().isEmpty();
}

// " — aceptada por cpereira el 16/12/2025 11:45", as rich text; empty without an answer.
QString texto_respuesta(int estado)
{
    // No recorded answer for this state gives an empty text, so the footer shows the state alone.
    const std::optional<Tautorizacion> respuesta = ultima_respuesta(estado);
    if (!respuesta)
        return QString();
    // Every state other than ACEPTADA is worded as a rejection.
    QString texto = estado == Tcotizacion::ACEPTADA ? QStringLiteral(" — aceptada")
                                                     : QStringLiteral(" — rechazada");
    const QString usuario = nombre_usuario(respuesta->usuario);
    if (!usuario.isEmpty())
        texto += QStringLiteral(" por ") + usuario.toHtmlEscaped();
    return texto + QStringLiteral(" el ")
           + respuesta->fecha.format(QStringLiteral("dd/MM/yyyy HH:nn"));
}

} // namespace

// signos_ looks currency symbols up through Monedas; the preview preference is stored per user
// under "VistaPrevia".
TEditorCotizacion::TEditorCotizacion(const AspectoEditor &aspecto, int id_usuario,
                                     QWidget *parent)
    : QDialog(parent)
    , pregunta_eliminar_(aspecto.pregunta_eliminar)
    , id_usuario_(id_usuario)
    , signos_([](int moneda) { return Monedas->doy_signo_codigo(moneda); })
    , vista_previa_elegida_(id_usuario, QStringLiteral("VistaPrevia"))
{
    setWindowTitle(aspecto.titulo);
    nombre = creo_edit(this, "nombre");
    nombre->setMaxLength(kLargoTexto);
    // Names are kept in capitals.
    connect(nombre, &QLineEdit::textEdited, nombre, [this](const QString &texto) {
        // setText moves the cursor to the end, so its position is saved and restored. textEdited
        // fires only on user edits, not on setText, so this does not call itself again.
        const int cursor = nombre->cursorPosition();
        nombre->setText(texto.toUpper());
        nombre->setCursorPosition(cursor);
    });
    tipo_oper = creo_lista_desplegable(this, "tipo_oper");
    operativa = creo_lista_desplegable(this, "operativa");
    sub_operativa = creo_lista_desplegable(this, "sub_operativa");
    receptoria = creo_lista_desplegable(this, "receptoria");
    transporte = creo_lista_desplegable(this, "transporte");
    fecha = creo_dia(this, "fecha");
    // The date is only shown here; muestro_fecha fills it and tomo_cabecera reads it back.
    fecha->setEnabled(false);
    vigencia_desde = creo_dia(this, "vigencia_desde");
    vigencia_hasta = creo_dia(this, "vigencia_hasta");
    observacion = creo_edit(this, "observacion");
    observacion->setMaxLength(kLargoTexto);
    Lin = creo_lineas(aspecto);
    SpeedButton1 = new QPushButton(aspecto.texto_reporte, this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    ver_log = new QPushButton(QStringLiteral("Ver Log"), this);
    ver_log->setObjectName(QStringLiteral("ver_log"));
    // The preview button must exist before creo_pie places it in the footer, and lista before
    // conecto_eventos connects it.
    creo_vista_previa();
    // The layout holds only the footer for now; armo_ventana inserts the fields and the preview
    // above it at index 0.
    setLayout(new QVBoxLayout);
    layout()->addItem(creo_pie(aspecto));
    conecto_eventos();
}

TEditorCotizacion::~TEditorCotizacion() = default;

QGroupBox *TEditorCotizacion::creo_lineas(const AspectoEditor &aspecto)
{
    auto *grupo = new QGroupBox(QStringLiteral("Líneas de la Cotización"), this);
    grupo->setObjectName(QStringLiteral("Lin"));
    lista = creo_lista_reporte(grupo, "lista", aspecto.columnas);
    pop = creo_menu_lista(
        lista, "pop",
        {{"AgregarRubro1", QStringLiteral("Nuevo"), [this] { AgregarRubro1Click(); }},
         {"Modificar1", QStringLiteral("Modificar"), [this] { Modificar1Click(); }},
         {"EliminarRubro1", QStringLiteral("Eliminar"), [this] { EliminarRubro1Click(); }}});
    auto *disposicion = new QVBoxLayout(grupo);
    disposicion->addWidget(lista);
    BotonesMenu::pongo_junto_a(lista, pop);
    return grupo;
}

void TEditorCotizacion::creo_vista_previa()
{
    vista_previa = new VistaPrevia([this] { return documento_en_edicion(); }, this);
    vista_previa->hide();
    btnVistaPrevia = new QPushButton(QStringLiteral("Vista previa"), this);
    btnVistaPrevia->setObjectName(QStringLiteral("vista_previa"));
    btnVistaPrevia->setCheckable(true);
    // The stored choice is applied before the toggled connection exists, so the constructor does
    // not reach muestro_vista_previa, whose division_ is made only in armo_ventana.
    btnVistaPrevia->setChecked(vista_previa_elegida_.activa(false));
    btnVistaPrevia->installEventFilter(this);
    connect(btnVistaPrevia, &QPushButton::toggled, this, [this](bool elegida) {
        vista_previa_elegida_.grabo(elegida);
        muestro_vista_previa();
    });
}

void TEditorCotizacion::muestro_vista_previa()
{
    // mostrar equal to the pane's current visibility means nothing changes, so the window is not
    // resized twice.
    const bool mostrar = btnVistaPrevia->isChecked() && btnVistaPrevia->isEnabled();
    if (mostrar != vista_previa->isHidden())
        return;
    // When hiding, the pane's present width is taken before it hides, so the window shrinks by
    // exactly what the pane occupied.
    const int ancho = mostrar ? kAnchoVistaPrevia : vista_previa->width();
    vista_previa->setVisible(mostrar);
    // A maximized window keeps its size; only the pane's visibility changes.
    if (isMaximized())
        return;
    if (!mostrar) {
        resize(width() - ancho, height());
        return;
    }
    // The growth is capped at the screen's available width. Example: a 900-pixel window on a
    // 1000-pixel screen becomes 1000 wide, the panel is min(600, 500) = 500 and the splitter gets
    // {500, 500}.
    resize(qMin(width() + ancho, screen()->availableGeometry().width()), height());
    const int panel = qMin(ancho, width() / 2);
    division_->setSizes({width() - panel, panel});
}

bool TEditorCotizacion::eventFilter(QObject *objeto, QEvent *evento)
{
    // The button being enabled or disabled re-evaluates whether the pane shows; the event is then
    // passed on, not swallowed.
    if (objeto == btnVistaPrevia && evento->type() == QEvent::EnabledChange)
        muestro_vista_previa();
    return QDialog::eventFilter(objeto, evento);
}

void TEditorCotizacion::conecto_cambios()
{
    const auto pido = [this] { vista_previa->pido_refresco(); };
    // findChildren sees only the controls that exist now, which is why armo_ventana calls this
    // after the subclass has built its header; controls made later are not tied to the preview.
    for (QLineEdit *campo : findChildren<QLineEdit *>())
        connect(campo, &QLineEdit::textChanged, vista_previa, pido);
    for (QComboBox *lista_desplegable : findChildren<QComboBox *>())
        connect(lista_desplegable, &QComboBox::currentIndexChanged, vista_previa, pido);
    for (QCheckBox *casilla : findChildren<QCheckBox *>())
        connect(casilla, &QCheckBox::toggled, vista_previa, pido);
    // Row insertions, removals and text changes cover the list edits made by adding, deleting and
    // modifying billing items.
    const QAbstractItemModel *filas = lista->model();
    connect(filas, &QAbstractItemModel::rowsInserted, vista_previa, pido);
    connect(filas, &QAbstractItemModel::rowsRemoved, vista_previa, pido);
    connect(filas, &QAbstractItemModel::dataChanged, vista_previa, pido);
}

QLayout *TEditorCotizacion::creo_pie(const AspectoEditor &aspecto)
{
    QPushButton *cancelar = nullptr;
    // creo_botones fills aceptar_ and cancelar through its parameters; the OK button then takes
    // the name the subclass asked for.
    QLayout *botones = creo_botones(this, aceptar_, cancelar);
    aceptar_->setObjectName(QLatin1String(aspecto.nombre_aceptar));
    BitBtn2 = cancelar;
    icono_estado_ = new QLabel(this);
    estado_ = new QLabel(this);
    estado_->setObjectName(QStringLiteral("estado"));
    // Footer order: state icon, state text, report button, preview, log, then the dialog buttons.
    auto *pie = new QHBoxLayout;
    pie->addWidget(icono_estado_);
    pie->addWidget(estado_);
    pie->addSpacing(12);
    pie->addWidget(SpeedButton1);
    pie->addWidget(btnVistaPrevia);
    pie->addWidget(ver_log);
    pie->addLayout(botones);
    return pie;
}

void TEditorCotizacion::conecto_eventos()
{
    connect(tipo_oper, &QComboBox::activated, this, &TEditorCotizacion::tipo_operChange);
    connect(operativa, &QComboBox::activated, this, &TEditorCotizacion::operativaChange);
    connect(sub_operativa, &QComboBox::activated, this, &TEditorCotizacion::sub_operativaChange);
    connect(receptoria, &QComboBox::activated, this, &TEditorCotizacion::receptoriaChange);
    connect(transporte, &QComboBox::activated, this, &TEditorCotizacion::transporteChange);
    connect(nombre, &QLineEdit::editingFinished, this, &TEditorCotizacion::nombreExit);
    connect(observacion, &QLineEdit::editingFinished, this, &TEditorCotizacion::observacionExit);
    connect(lista, &QTreeWidget::itemDoubleClicked, this, &TEditorCotizacion::listaDblClick);
    connect(SpeedButton1, &QPushButton::clicked, this, &TEditorCotizacion::SpeedButton1Click);
    connect(ver_log, &QPushButton::clicked, this, &TEditorCotizacion::ver_logClick);
}

QGridLayout *TEditorCotizacion::creo_grilla(QWidget *&encabezado)
{
    auto *grilla = new QGridLayout;
    encabezado = creo_bloque(this, grilla);
    // Columns 1 and 3 hold the controls of two label/control pairs per row and take the extra
    // width.
    grilla->setColumnStretch(1, 1);
    grilla->setColumnStretch(3, 1);
    return grilla;
}

void TEditorCotizacion::armo_ventana(QWidget *encabezado)
{
    auto *edicion = new QWidget(this);
    auto *columna = new QVBoxLayout(edicion);
    columna->setContentsMargins(0, 0, 0, 0);
    columna->addWidget(encabezado);
    columna->addWidget(Lin, 1);
    division_ = new QSplitter(this);
    division_->setObjectName(QStringLiteral("division"));
    division_->setChildrenCollapsible(false);
    division_->addWidget(edicion);
    division_->addWidget(vista_previa);
    // Relies on the QVBoxLayout set in the constructor; inserting at 0 puts the splitter above the
    // footer, and stretch 1 gives it the spare height.
    qobject_cast<QVBoxLayout *>(layout())->insertWidget(0, division_, 1);
    // Done after the header exists so its controls are included; muestro_vista_previa then applies
    // the stored choice of pane.
    conecto_cambios();
    muestro_vista_previa();
}

void TEditorCotizacion::agrego_campo(QGridLayout *grilla, int fila, int columna,
                                     const QString &etiqueta, QWidget *control, int ancho)
{
    // The label shares the control's parent, and setBuddy sends the label's mnemonic focus to the
    // control.
    auto *texto = new QLabel(etiqueta, control->parentWidget());
    texto->setBuddy(control);
    grilla->addWidget(texto, fila, columna);
    grilla->addWidget(control, fila, columna + 1, 1, ancho);
}

void TEditorCotizacion::lleno(QComboBox *combo, ItemList lista, bool ordenada, bool con_vacia)
{
    // lista is taken by value, so the empty entry added here does not reach the caller's list.
    lista.sorted = ordenada;
    if (con_vacia)
        lista.add(QString());
    lista.currentIndex = -1;
    ItemListView::fill(combo, lista);
}

void TEditorCotizacion::elijo_texto(QComboBox *combo, const QString &texto)
{
    // findText gives -1 when no entry has that text, which clears the selection.
    combo->setCurrentIndex(combo->findText(texto));
}

void TEditorCotizacion::cargo_listas_operacion()
{
    ItemList aduanas;
    Aduanas->cargo_combo(aduanas, TDateTime::today());
    // Customs office and transport may be left unset through their empty entry; the operation type
    // list has none.
    lleno(receptoria, aduanas, true, true);
    ItemList transportes;
    TipoTransporte->cargo_combo(transportes);
    lleno(transporte, transportes, true, true);
    ItemList tipos;
    TipoOper->cargo_combo(tipos);
    lleno(tipo_oper, tipos, false, false);
}

void TEditorCotizacion::muestro_operacion(const Tcotizacion &coti)
{
    // The order matters: tipo_operChange refills the operations before one can be chosen by text,
    // and operativaChange refills the sub-operations. These handlers also write codes into the
    // shared quotation.
    posiciono_objeto_combo(coti.tipo_oper, tipo_oper);
    tipo_operChange();
    elijo_texto(operativa, TipoOper->doy_nombre_operacion(coti.tipo_oper, coti.operativa));
    operativaChange();
    elijo_texto(sub_operativa, TipoOper->doy_nombre_sub_operacion(coti.tipo_oper, coti.operativa,
                                                                   coti.sub_operativa));
    elijo_texto(receptoria, Aduanas->doy_nombre(coti.receptoria));
    elijo_texto(transporte, TipoTransporte->doy_nombre(coti.transporte));
}

void TEditorCotizacion::muestro_fecha(const Tcotizacion &coti)
{
    muestro_dia(fecha, coti.fecha.isZero() ? TDateTime::today() : coti.fecha);
}

void TEditorCotizacion::muestro_vigencia(const Tcotizacion &coti)
{
    Vigencia vigencia = coti.vigencia();
    // Only a new quotation with neither day gets the default; a stored one without validity shows
    // both fields blank, which vigencia_correcta accepts.
    if (alta && vigencia.desde().isZero() && vigencia.hasta().isZero()) {
        vigencia = Vigencia::nueva(TDateTime::today(),
                                   InstallationSettings::quotationValidityDays());
    }
    muestro_dia(vigencia_desde, vigencia.desde());
    muestro_dia(vigencia_hasta, vigencia.hasta());
}

void TEditorCotizacion::muestro_rubros()
{
    lista->clear();
    cargo_lista_rubros();
}

void TEditorCotizacion::muestro_aprobacion()
{
    // A new quotation is shown as EN_ARMADO whatever state its object holds.
    const int estado = alta ? Tcotizacion::EN_ARMADO : cotizacion().estado;
    icono_estado_->setPixmap(iconos_estado().value(estado).pixmap(QSize(16, 16), devicePixelRatioF()));
    ver_log->hide();
    // The log of this quotation's code is loaded before its entry count decides whether "Ver Log"
    // shows.
    Autorizaciones->cargo(cotizacion().codigo);
    ver_log->setVisible(Autorizaciones->count() > 0);
    estado_->setText(QStringLiteral("Estado: <b>%1</b>").arg(Tcotizacion::texto_estado(estado))
                     + texto_respuesta(estado));
}

QStringList TEditorCotizacion::fila_rubro(const Trubro_facturacion &rubro)
{
    // Three columns: the client-facing name, the currency symbol and the liquidation mode;
    // Modificar1Click rewrites the row from these same texts.
    return {rubro.nombre_cliente, signos_.de(rubro.moneda),
            Tcotizacion::doy_texto_modo(rubro.modo_liquidacion)};
}

void TEditorCotizacion::cargo_lista_rubros()
{
    const Trubros &rubros = cotizacion().rubros;
    // Row i shows item i; editing and deleting rely on that match of indexes.
    for (int i = 0; i < rubros.count(); ++i)
        agrego_fila(lista, fila_rubro(rubros.getItem(i).rubro));
}

int TEditorCotizacion::tipo_elegido() const
{
    // With no operation type chosen, the kTodas code is used.
    return tipo_oper->currentIndex() < 0 ? Ttipo_oper::kTodas : doy_objeto_combo(tipo_oper);
}

int TEditorCotizacion::operativa_elegida(int tipo) const
{
    return TipoOper->doy_codigo_operacion(tipo, operativa->currentText());
}

void TEditorCotizacion::tipo_operChange()
{
    ItemList operaciones;
    TipoOper->cargo_combo_operaciones(tipo_elegido(), operaciones);
    // The particular editor keeps operations in list order, the general one sorts them; the
    // operation list gets no empty entry.
    lleno(operativa, operaciones, !es_particular(), false);
    filtro_cambiado();
    // The calculation lines of the billing item editor take their operation type from the
    // general quotation, whichever quotation is being edited.
    Cotizacion->tipo_oper = TipoOper->doy_codigo(tipo_oper->currentText());
}

void TEditorCotizacion::operativaChange()
{
    ItemList sub_operaciones;
    TipoOper->cargo_combo_sub_operaciones(tipo_elegido(), operativa->currentText(),
                                          sub_operaciones);
    // The sub-operation list does get an empty entry, so none may be chosen.
    lleno(sub_operativa, sub_operaciones, !es_particular(), true);
    filtro_cambiado();
    Tcotizacion &coti = cotizacion();
    coti.operativa = TipoOper->doy_codigo_operacion(coti.tipo_oper, operativa->currentText());
}

void TEditorCotizacion::sub_operativaChange()
{
    Tcotizacion &coti = cotizacion();
    coti.sub_operativa = TipoOper->doy_codigo_sub_operacion(coti.tipo_oper, coti.operativa,
                                                            sub_operativa->currentText());
}

void TEditorCotizacion::receptoriaChange()
{
    filtro_cambiado();
    cotizacion().receptoria = Aduanas->doy_codigo(receptoria->currentText());
}

void TEditorCotizacion::transporteChange()
{
    filtro_cambiado();
    cotizacion().transporte = TipoTransporte->doy_codigo(transporte->currentText());
}

void TEditorCotizacion::nombreExit()
{
    cotizacion().nombre = nombre->text();
}

void TEditorCotizacion::observacionExit()
{
    cotizacion().observacion = observacion->text();
}

bool TEditorCotizacion::edito_rubro(Trubro_facturacion &rubro, bool nuevo)
{
    Trubro_fact editor(DbCoti, this);
    // The editor's item is reset and, when modifying, loaded from rubro; rubro changes only on
    // acceptance, so cancelling leaves it as it was.
    editor._rubro_facturacion.inicializo();
    if (!nuevo)
        editor._rubro_facturacion.copio(rubro);
    editor.Alta = nuevo;
    editor.cargo_form(es_particular());
    if (editor.exec() != QDialog::Accepted)
        return false;
    rubro.copio(editor._rubro_facturacion);
    return true;
}

void TEditorCotizacion::AgregarRubro1Click()
{
    if (!puedo_agregar_rubro())
        return;
    Trubro_facturacion rubro(DbCoti);
    if (!edito_rubro(rubro, true))
        return;
    // Appended to the quotation and to the list together, keeping their indexes aligned.
    cotizacion().rubros.add().rubro.copio(rubro);
    agrego_fila(lista, fila_rubro(rubro));
}

void TEditorCotizacion::Modificar1Click()
{
    const int fila = fila_elegida(lista);
    if (fila < 0)
        return;
    Trubro_facturacion &rubro = cotizacion().rubros.getItem(fila).rubro;
    if (!edito_rubro(rubro, false))
        return;
    const QStringList textos = fila_rubro(rubro);
    // The item is edited in place in the quotation; each column of its row is then rewritten.
    for (int columna = 0; columna < textos.size(); ++columna)
        lista->topLevelItem(fila)->setText(columna, textos.at(columna));
    vista_previa->pido_refresco();  // what changed may not show in the row
}

void TEditorCotizacion::listaDblClick()
{
    Modificar1Click();
}

void TEditorCotizacion::EliminarRubro1Click()
{
    const int fila = fila_elegida(lista);
    if (fila < 0 || !confirmo(pregunta_eliminar_))
        return;
    // Removed at the same index from both; takeTopLevelItem gives up the tree's ownership, so the
    // row is deleted here.
    cotizacion().rubros.remove(fila);
    delete lista->takeTopLevelItem(fila);
}

void TEditorCotizacion::ver_logClick()
{
    TLog log(this);
    log.cargo_lista();
    log.exec();
}

bool TEditorCotizacion::nombre_correcto()
{
    // A name of only spaces counts as missing.
    if (!nombre->text().trimmed().isEmpty())
        return true;
    rechazo(nombre, QStringLiteral("Debe indicar un nombre para la cotización"));
    return false;
}

bool TEditorCotizacion::elegido(QComboBox *combo, const QString &mensaje)
{
    // Only "no entry selected" fails; an empty entry selected counts as chosen.
    if (combo->currentIndex() >= 0)
        return true;
    rechazo(combo, mensaje);
    return false;
}

TDateTime TEditorCotizacion::dia_escrito(const QLineEdit *campo)
{
    return TDateTime::fromDate(QDate::fromString(campo->text(), kFormatoDia));
}

bool TEditorCotizacion::fecha_correcta()
{
    const TDateTime dia = dia_escrito(fecha);
    // A day that did not parse (zero) or one after today is refused.
    if (!dia.isZero() && dia <= TDateTime::today())
        return true;
    rechazo(fecha, QStringLiteral("Fecha incorrecta"));
    return false;
}

std::optional<TDateTime> TEditorCotizacion::dia_de_vigencia(QLineEdit *campo,
                                                            const QString &extremo)
{
    if (en_blanco(campo)) {
        rechazo(campo, QStringLiteral("Debe indicar la vigencia ") + extremo);
        return std::nullopt;
    }
    const TDateTime dia = dia_escrito(campo);
    if (!Vigencia::es_dia(dia)) {
        rechazo(campo, QStringLiteral("Vigencia %1 incorrecta").arg(extremo));
        return std::nullopt;
    }
    return dia;
}

bool TEditorCotizacion::vigencia_correcta()
{
    // A stored quotation may keep both days blank; a new one must give both. Example: desde
    // 10/01/2025 with hasta 05/01/2025 is refused, while the same day in both passes.
    if (!alta && en_blanco(vigencia_desde) && en_blanco(vigencia_hasta))
        return true;
    const std::optional<TDateTime> desde = dia_de_vigencia(vigencia_desde, QStringLiteral("desde"));
    if (!desde)
        return false;
    const std::optional<TDateTime> hasta = dia_de_vigencia(vigencia_hasta, QStringLiteral("hasta"));
    if (!hasta)
        return false;
    if (*hasta >= *desde)
        return true;
    rechazo(vigencia_hasta,
            QStringLiteral("La vigencia hasta no puede ser anterior a la vigencia desde"));
    return false;
}

bool TEditorCotizacion::nombre_libre()
{
    if (!alta)
        return true;
    Tcotizacion &coti = cotizacion();
    // The code is zeroed before looking the name up; a positive code means another quotation
    // already holds it.
    coti.codigo = 0;
    if (coti.doy_codigo(nombre->text()) > 0) {
        rechazo(nombre, QStringLiteral("Cotizacion ya existe"));
        return false;
    }
    // The state is set only once the name is known to be free.
    coti.estado = Tcotizacion::EN_ARMADO;
    return true;
}

bool TEditorCotizacion::guardo()
{
    switch (GuardadoVigilado(cotizacion()).guardo()) {
    case GuardadoVigilado::Resultado::Guardada:
        return true;
    case GuardadoVigilado::Resultado::Recargada:
        // The stored quotation replaces the window's values, and false keeps the window open.
        cargo_form();
        return false;
    case GuardadoVigilado::Resultado::SigueEditando:
        return false;
    }
    // Reached only by a result outside the listed ones.
    return false;
}

void TEditorCotizacion::tomo_cabecera(Tcotizacion &coti) const
{
    coti.nombre = nombre->text();
    coti.tipo_oper = tipo_elegido();
    coti.operativa = operativa_elegida(coti.tipo_oper);
    coti.sub_operativa = TipoOper->doy_codigo_sub_operacion(coti.tipo_oper, coti.operativa,
                                                            sub_operativa->currentText());
    coti.receptoria = Aduanas->doy_codigo(receptoria->currentText());
    coti.transporte = TipoTransporte->doy_codigo(transporte->currentText());
    // The author is set to the logged-in user on every call.
    coti.funcionario = id_usuario_;
    coti.fecha = dia_escrito(fecha);
    coti.vigencia_desde = dia_escrito(vigencia_desde);
    coti.vigencia_hasta = dia_escrito(vigencia_hasta);
    coti.observacion = observacion->text();
}

void TEditorCotizacion::copio_edicion(Tcotizacion &copia) const
{
    const Tcotizacion &coti = cotizacion();
    // Code, state and parent come from the shared quotation, while the header comes from the
    // fields, so the copy shows edits not yet written back on leaving a field.
    copia.codigo = coti.codigo;
    copia.estado = coti.estado;
    copia.padre = coti.padre;
    tomo_cabecera(copia);
    for (int i = 0; i < coti.rubros.count(); ++i)
        copia.rubros.add().rubro.copio(coti.rubros.getItem(i).rubro);
}

CotiDocumento &TEditorCotizacion::documento_previa() const
{
    // Made on first use; mutable lets the const preview path create it.
    if (!documento_previa_)
        documento_previa_ = std::make_unique<CotiDocumento>(dir_html);
    return *documento_previa_;
}
