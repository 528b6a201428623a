/*
 * Selects a particular quotation. It adds a client combo in the base's free row 0 and fills every
 * filter with a blank entry that starts unselected. It searches only on "Buscar" or through
 * cargo_form, with a client condition added to the base filters, ordered by client and name. Each
 * row shows the client, the name, the validity state as of today, the operation names and the
 * parent quotation's name.
 */
#include "tsel_coti_cliente.h"

#include "catalogos_globales.h"
#include "cotizaciones_globales.h"
#include "globales.h"
#include "item_list.h"
#include "lista_paginada.h"
#include "tcoti_cliente.h"
#include "timpquery.h"
#include "ttipo_oper.h"
#include "vigencia.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

// The "any" entry is an empty string and is not selected when a list is filled.
TSelCotiCliente::TSelCotiCliente(QWidget *parent)
    : TSelCotiBase(parent, "SpeedButton1",
                   {{QStringLiteral("Cliente"), 150},
                    {QStringLiteral("Nombre"), 180},
                    {QStringLiteral("Vigencia"), 110},
                    {QStringLiteral("Tipo Op."), 80},
                    {QStringLiteral("Operativa"), 160},
                    {QStringLiteral("Sub Operativa"), 160},
                    {QStringLiteral("Receptoria"), 118},
                    {QStringLiteral("Padre"), 160}},
                   QString(), false)
{
    setObjectName(QStringLiteral("SelCotiCliente"));
    setWindowTitle(QStringLiteral("Seleccionar Cotizacion Particular"));
    auto *etiqueta = new QLabel(QStringLiteral("Cliente:"), this);
    etiqueta->setStyleSheet(QStringLiteral("font-weight: bold;"));
    cliente = creo_lista_desplegable(this, "cliente");
    filtros->addWidget(etiqueta, 0, 0);
    filtros->addWidget(cliente, 0, 1);
    connect(buscar, &QPushButton::clicked, this, &TSelCotiCliente::SpeedButton1Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TSelCotiCliente::BitBtn1Click);
    setFixedSize(1010, 460);
    FormCreate();
}

void TSelCotiCliente::FormCreate()
{
    ItemList tipos;
    TipoOper->cargo_combo(tipos);
    // The blank type entry carries -1, the value condiciones_filtros reads as no type filter.
    lleno_con_entrada(tipo_oper, tipos, QString(), -1, false);
    cargo_receptorias();
    ItemList clientes;
    clientes.sorted = true;
    Cotizacion->cargo_clientes(clientes);
    lleno_con_entrada(cliente, clientes, QString(), 0, false);
}

void TSelCotiCliente::cargo_form()
{
    SpeedButton1Click();
}

void TSelCotiCliente::SpeedButton1Click()
{
    const TImpQuery q(DbCoti);
    const QString elegido = cliente->currentText();
    // With no client chosen, the search lists every row whose client is neither empty nor NULL;
    // otherwise it lists only that client, its value quoted for SQL by StrQuoted.
    muestro_busqueda({elegido.isEmpty() ? QStringLiteral("And Cliente<>") + q.StrQuoted(QString())
                                              + QStringLiteral(" and Cliente is NOT NULL")
                                        : QStringLiteral("And Cliente=") + q.StrQuoted(elegido)},
                     {QStringLiteral("cliente"), QStringLiteral("nombre")});
}

void TSelCotiCliente::agrego_fila(const TImpQuery &q, ItemList &filas)
{
    auto texto = [&q](const char *campo) { return q.FieldByName(QLatin1String(campo)).AsString(); };
    // The row's data is the quotation code, which codigo_elegido reads back.
    ListItem &fila = filas.add(texto("cliente"), q.FieldByName(QStringLiteral("codigo")).AsInteger());
    // A padre above 0 marks a quotation derived from another. Its cell then holds the parent's
    // name, or kPadreEliminado when nombre_padre is NULL; with padre 0 the cell is empty.
    const bool con_padre = q.FieldByName(QStringLiteral("padre")).AsInteger() > 0;
    const TField padre = q.FieldByName(QStringLiteral("nombre_padre"));
    // The cells follow the eight columns: the client is the row text, then name and validity, then
    // the names of Tipo Op. to Receptoria from de_fila, then Padre.
    fila.subItems = QStringList{texto("nombre"), Vigencia::de_fila(q).estado(TDateTime::today())}
                    + paginada->nombres().de_fila(q)
                    + QStringList{!con_padre          ? QString()
                                  : padre.IsNull()    ? Tcotizacion::kPadreEliminado
                                                      : padre.AsString()};
    // The state code is the index of the row's icon in iconos_estado.
    fila.imageIndex = q.FieldByName(QStringLiteral("estado")).AsInteger();
}

void TSelCotiCliente::BitBtn1Click()
{
    // The dialog accepts even with no row selected; codigo_elegido then returns none. A list with
    // a single row has that row chosen.
    elijo_unica_fila();
    accept();
}
