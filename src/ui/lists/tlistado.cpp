/*
 * Search dialog for quotations, filtered by client or general ones, by date range, by state and by
 * current validity. The filter controls build the WHERE fragments in condiciones. These fragments
 * go into a ConsultaCotis that ListaPaginada reads page by page, building each row through
 * agrego_cotizacion. "Ver" opens the row's quotation in the client-specific or the general editor,
 * chosen by whether its client cell is blank. The report reads every row of the search, not just
 * the pages shown.
 */
#include "tlistado.h"

#include "catalogos_globales.h"
#include "consulta_cotis.h"
#include "controles_formulario.h"
#include "cotizaciones_globales.h"
#include "genero_reporte.h"
#include "globales.h"
#include "iconos_estado.h"
#include "item_list_view.h"
#include "lista_paginada.h"
#include "mensajes.h"
#include "tcoti_cliente.h"
#include "tcotizacion.h"
#include "timpquery.h"
#include "timportador.h"
#include "vigencia.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

const QString kTodosLosClientes = QStringLiteral("-- Todos los Clientes --");
const QString kFormatoFecha = QStringLiteral("dd/MM/yyyy");

// The order of these titles must match the cell order built in agrego_cotizacion. ListaPaginada
// also matches these titles to decide which columns can be sorted.
const QList<Columna> &columnas()
{
    static const QList<Columna> lista{
        {QStringLiteral("Cliente"), 160},
        {QStringLiteral("Nombre"), 120},
        {QStringLiteral("Vigencia"), 110, Qt::AlignHCenter},
        {QStringLiteral("Tipo Operación"), 120},
        {QStringLiteral("Operación"), 150},
        {QStringLiteral("SubOperación"), 120},
        {QStringLiteral("Receptoria"), 100},
        {QStringLiteral("Transporte"), 100},
        {QStringLiteral("Desde"), 80, Qt::AlignHCenter},
        {QStringLiteral("Hasta"), 80, Qt::AlignHCenter}};
    return lista;
}

QList<ReportColumn> columnas_reporte()
{
    QList<ReportColumn> reporte;
    for (const Columna &columna : columnas()) {
        // Centred columns stay centred in the report; every other alignment becomes left.
        reporte.append({columna.titulo, columna.alineacion == Qt::AlignHCenter
                                            ? ReportColumn::Alignment::Center
                                            : ReportColumn::Alignment::Left});
    }
    return reporte;
}

// The date the user wrote as "dd/mm/yyyy", the order of the edit's mask.
std::optional<QDate> leo_fecha(const QLineEdit *edit)
{
    const QDate fecha = QDate::fromString(edit->text(), kFormatoFecha);
    // An incomplete entry keeps its blanks from the mask and does not parse, so it gives no date.
    return fecha.isValid() ? std::optional<QDate>(fecha) : std::nullopt;
}

QString yyyymmdd(const QDate &fecha)
{
    // The compact form is what the search compares the dates against, as quoted text.
    return fecha.toString(QStringLiteral("yyyyMMdd"));
}

QString dia_o_guiones(TDateTime dia)
{
    return dia.isZero() ? QStringLiteral("--") : dia.format(kFormatoFecha);
}

// A date edit of ten characters: day and month of up to two digits, four of year.
QLineEdit *creo_fecha(QWidget *padre, const char *nombre)
{
    QLineEdit *fecha = creo_edit(padre, nombre);
    // Qt mask: 0 is a required digit, 9 an optional one, and _ is the blank shown.
    fecha->setInputMask(QStringLiteral("00/00/9999;_"));
    fecha->setMaximumWidth(100);
    return fecha;
}

} // namespace

Tlistado::Tlistado(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("listado"));
    setWindowTitle(QStringLiteral("Listado"));
    auto *principal = new QVBoxLayout(this);
    // The filters have to exist before the connect calls below, which use genericas and btnBuscar.
    principal->addWidget(creo_filtros());
    lista = creo_lista_reporte(this, "lista", columnas());
    lista->setIconSize(QSize(16, 16));
    // The pager is parented to the list. Its row callback is agrego_cotizacion, and the state
    // icons are indexed by state code.
    paginada_ = new ListaPaginada(
        lista, columnas(),
        [this](const TImpQuery &q, ItemList &filas) { agrego_cotizacion(q, filas); },
        iconos_estado());
    pop = creo_menu_lista(lista, "pop", {{"Ver1", QStringLiteral("Ver"), [this] { Ver1Click(); }}});
    principal->addWidget(lista, 1);
    btnReporte = new QPushButton(QStringLiteral("Reporte"), this);
    btnReporte->setObjectName(QStringLiteral("btnReporte"));
    btnReporte->setAutoDefault(false);
    auto *pie = new QHBoxLayout;
    pie->addStretch();
    pie->addWidget(btnReporte);
    principal->addLayout(pie);

    connect(genericas, &QCheckBox::clicked, this, &Tlistado::genericasClick);
    connect(btnBuscar, &QPushButton::clicked, this, &Tlistado::btnBuscarClick);
    connect(btnReporte, &QPushButton::clicked, this, &Tlistado::btnReporteClick);
    resize(1100, 520);
}

QWidget *Tlistado::creo_filtros()
{
    auto *grilla = new QGridLayout;
    QWidget *bloque = creo_bloque(this, grilla);
    fdesde = creo_fecha(bloque, "fdesde");
    fhasta = creo_fecha(bloque, "fhasta");
    estado = creo_lista_desplegable(bloque, "estado");
    estado->addItem(QStringLiteral("TODOS"));
    for (int codigo = Tcotizacion::EN_ARMADO; codigo <= Tcotizacion::RECHAZADA; ++codigo)
        estado->addItem(Tcotizacion::texto_estado(codigo));
    cliente = creo_lista_desplegable(bloque, "cliente");
    cliente->setMinimumWidth(280);
    genericas = new QCheckBox(QStringLiteral("Genéricas"), bloque);
    genericas->setObjectName(QStringLiteral("genericas"));
    vigentes = new QCheckBox(QStringLiteral("Solo Vigentes"), bloque);
    vigentes->setObjectName(QStringLiteral("vigentes"));
    btnBuscar = new QPushButton(QStringLiteral("Buscar"), bloque);
    btnBuscar->setObjectName(QStringLiteral("btnBuscar"));
    btnBuscar->setDefault(true);

    auto *fechas = new QHBoxLayout;
    fechas->addWidget(fdesde);
    fechas->addWidget(fhasta);
    fechas->addStretch();
    grilla->addWidget(new QLabel(QStringLiteral("Fechas:"), bloque), 0, 0);
    grilla->addLayout(fechas, 0, 1);
    grilla->addWidget(new QLabel(QStringLiteral("Estado:"), bloque), 0, 2);
    grilla->addWidget(estado, 0, 3);
    grilla->addWidget(new QLabel(QStringLiteral("Cliente:"), bloque), 1, 0);
    grilla->addWidget(cliente, 1, 1);
    grilla->addWidget(genericas, 1, 2);
    grilla->addWidget(vigentes, 1, 3);
    grilla->addWidget(btnBuscar, 1, 4);
    grilla->setColumnStretch(1, 1);
    return bloque;
}

void Tlistado::cargo_form()
{
    ItemList clientes;
    clientes.sorted = true;
    Importador->cargo_combo(clientes, true);
    clientes.add(kTodosLosClientes);
    ItemListView::fill(cliente, clientes);
    cliente->setCurrentIndex(cliente->findText(kTodosLosClientes));
    vigentes->setChecked(true);
    const QDate hoy = QDate::currentDate();
    // By default, the range runs from the first of the current month through today.
    fdesde->setText(QDate(hoy.year(), hoy.month(), 1).toString(kFormatoFecha));
    fhasta->setText(hoy.toString(kFormatoFecha));
    estado->setCurrentIndex(0);
}

void Tlistado::genericasClick()
{
    // General quotations have no client, so the client filter is reset and locked while the box is
    // checked.
    if (genericas->isChecked())
        cliente->setCurrentIndex(cliente->findText(kTodosLosClientes));
    cliente->setEnabled(!genericas->isChecked());
}

void Tlistado::btnBuscarClick()
{
    // Emptied first, so a date that cannot be read leaves an empty list and not the previous
    // results.
    paginada_->vacio();
    // Used only to quote values for the SQL fragments.
    const TImpQuery q(DbCoti);
    const std::optional<QStringList> donde = condiciones(q);
    if (donde)
        paginada_->muestro(std::make_unique<ConsultaCotis>(DbCoti, *donde));
}

std::optional<QStringList> Tlistado::condiciones(const TImpQuery &q) const
{
    const std::optional<QStringList> fechas = condicion_fechas(q);
    if (!fechas)
        return std::nullopt;
    // Order matters: the client condition opens with "Where", and every later fragment starts with
    // "And" or "or".
    return QStringList{condicion_clientes(q)} + *fechas + condicion_vigencia(q)
           + condicion_estado();
}

QString Tlistado::condicion_clientes(const TImpQuery &q) const
{
    const QString vacio = q.StrQuoted(QString());
    if (genericas->isChecked())
        return QStringLiteral("Where (cliente is NULL or cliente =") + vacio + QStringLiteral(")");
    // Index 0 and no selection both fall to the last case: every quotation that has a client.
    if (cliente->currentIndex() > 0)
        return QStringLiteral("Where Cliente=") + q.StrQuoted(cliente->currentText());
    return QStringLiteral("Where Cliente<>") + vacio + QStringLiteral(" and Cliente is NOT NULL");
}

std::optional<QStringList> Tlistado::condicion_fechas(const TImpQuery &q) const
{
    const std::optional<QDate> desde = leo_fecha(fdesde);
    // Only the first bad date is reported; the second is not checked until the first one is fixed.
    if (!desde) {
        mensaje_error(QStringLiteral("Fecha desde incorrecta"));
        return std::nullopt;
    }
    const std::optional<QDate> hasta = leo_fecha(fhasta);
    if (!hasta) {
        mensaje_error(QStringLiteral("Fecha hasta incorrecta"));
        return std::nullopt;
    }
    // Both bounds are inclusive.
    return QStringList{QStringLiteral("And fecha>=") + q.StrQuoted(yyyymmdd(*desde)),
                       QStringLiteral("And fecha<=") + q.StrQuoted(yyyymmdd(*hasta))};
}

// Current: started on or before today, and ending today or later or never.
QStringList Tlistado::condicion_vigencia(const TImpQuery &q) const
{
    if (!vigentes->isChecked())
        return {};
    const QString desde_siempre = q.StrQuoted(yyyymmdd(Vigencia::ultimo_sin_dia()));
    const QString hoy = q.StrQuoted(yyyymmdd(QDate::currentDate()));
    // Each pair of fragments opens and closes one parenthesised test, so the four pieces form a
    // valid condition only when joined in this order.
    return {QStringLiteral("And (Vigencia_desde >= ") + desde_siempre,
            QStringLiteral("And Vigencia_desde <= ") + hoy + QStringLiteral(")"),
            QStringLiteral("And (Vigencia_hasta >= ") + hoy,
            QStringLiteral("or Vigencia_hasta <= ") + desde_siempre + QStringLiteral(")")};
}

// The entries after "TODOS" are the states in the order of their codes.
QStringList Tlistado::condicion_estado() const
{
    if (estado->currentIndex() <= 0)
        return {};
    // For example, entry 3 gives "And estado=2".
    return {QStringLiteral("And estado=") + QString::number(estado->currentIndex() - 1)};
}

void Tlistado::agrego_cotizacion(const TImpQuery &q, ItemList &filas)
{
    auto campo = [&q](const char *nombre) { return q.FieldByName(QString::fromLatin1(nombre)); };
    // In a general search, the client text is left blank. Ver1Click reads that blank to pick the
    // general editor.
    ListItem &fila = filas.add(genericas->isChecked() ? QString() : campo("cliente").AsString(),
                               campo("codigo").AsInteger());
    const Vigencia vigencia = Vigencia::de_fila(q);
    NombresCatalogos &nombres = paginada_->nombres();
    // The catalogue names fill the columns between Vigencia and Transporte, in the order of
    // columnas().
    fila.subItems = QStringList{campo("nombre").AsString(), vigencia.estado(TDateTime::today())}
                    + nombres.de_fila(q)
                    + QStringList{nombres.transporte(campo("transporte").AsInteger()),
                                  dia_o_guiones(vigencia.desde()), dia_o_guiones(vigencia.hasta())};
    // The state code selects the row's icon.
    fila.imageIndex = campo("estado").AsInteger();
}

void Tlistado::Ver1Click()
{
    const int elegida = fila_elegida(lista);
    // A negative value means no row is selected, and then nothing opens.
    if (elegida < 0)
        return;
    const QTreeWidgetItem *fila = lista->topLevelItem(elegida);
    const int codigo = fila->data(0, Qt::UserRole).toInt();
    // A quotation deleted since the search opens no editor: it would show an empty one.
    if (!fila->text(0).trimmed().isEmpty()) {
        // Each editor opens only when its load succeeds and a callback has been set.
        if (CotiCliente->cargo(codigo) && abro_editor_particular)
            abro_editor_particular();
    } else if (Cotizacion->cargo(codigo) && abro_editor_general) {
        abro_editor_general();
    }
}

QString Tlistado::titulo() const
{
    if (genericas->isChecked())
        return QStringLiteral("Listado de Cotizaciones");
    return QStringLiteral("Listado de Cotizaciones Particulares para ") + cliente->currentText();
}

void Tlistado::btnReporteClick()
{
    const QString subtitulo = fdesde->text() + QStringLiteral("-") + fhasta->text()
                              + QStringLiteral(", Estado:") + estado->currentText();
    ReportSection seccion;
    // All rows of the search, read again, so the report also includes pages not yet scrolled to.
    seccion.list = paginada_->todas();
    seccion.columns = columnas_reporte();
    seccion.kind = ReportSection::FullTable;
    genero_reporte(titulo(), subtitulo, {seccion}, true);
}
