/*
 * Runs the client-quotation selection dialog on top of TSelCotiBase. It adds a Cliente combo in
 * the free grid row 0. The "any" entries are empty and left unselected. Searches go through
 * CotiCliente->cargo_lista with the client's shown text.
 */
#include "tsel_coti_cliente.h"

#include "catalogos_globales.h"
#include "cotizaciones_globales.h"
#include "item_list.h"
#include "tcoti_cliente.h"
#include "ttipo_oper.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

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
    // The type combo gets an empty entry and no selection. tipo_operChange is not called here, so
    // the operation and sub-operation lists stay empty until the user picks a type.
    lleno_con_entrada(tipo_oper, tipos, QString(), -1, false);
    cargo_receptorias();
    ItemList clientes;
    clientes.sorted = true;
    Cotizacion->cargo_clientes(clientes);
    // The client combo also starts with no selection, so a search passes an empty client text
    // until one is picked.
    lleno_con_entrada(cliente, clientes, QString(), 0, false);
}

void TSelCotiCliente::cargo_form()
{
    // Loading the form runs a search with the current filters.
    SpeedButton1Click();
}

void TSelCotiCliente::SpeedButton1Click()
{
    muestro_busqueda([this](ItemList &cotizaciones, const Filtro &filtro) {
        CotiCliente->cargo_lista(cotizaciones, filtro.tipo, filtro.oper, filtro.suboper, filtro.rec,
                                 estado_selec, cliente->currentText());
    });
}

void TSelCotiCliente::BitBtn1Click()
{
    // A one-row list is chosen even without a click. The dialog accepts in any case, so
    // codigo_elegido can still be empty.
    elijo_unica_fila();
    accept();
}
