/*
 * Dialog that lists clients in a combo box and, on "Reporte", builds ListadoCotiCliente over
 * DbCoti for the selected client name. cargo_form must fill the combo box first.
 */
#include "tlistado_coti_cliente.h"

#include "catalogos_globales.h"
#include "controles_formulario.h"
#include "globales.h"
#include "item_list.h"
#include "item_list_view.h"
#include "listado_coti_cliente.h"
#include "timportador.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

Tlistado_coti_cliente::Tlistado_coti_cliente(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("listado_coti_cliente"));
    setWindowTitle(QStringLiteral("Listado Cotizaciones Cliente"));
    clientes = creo_lista_desplegable(this, "clientes");
    BitBtn1 = new QPushButton(QStringLiteral("Reporte"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setDefault(true);
    auto *fila = new QHBoxLayout(this);
    fila->addWidget(new QLabel(QStringLiteral("Cliente:"), this));
    fila->addWidget(clientes, 1);
    fila->addWidget(BitBtn1);
    connect(BitBtn1, &QPushButton::clicked, this, &Tlistado_coti_cliente::BitBtn1Click);
    // Fixed to a single row of label, combo box and button.
    setFixedSize(520, 60);
}

void Tlistado_coti_cliente::cargo_form()
{
    // The same client source as in Tlistado, but with no entry for all clients, so one specific
    // client is always reported.
    ItemList lista;
    lista.sorted = true;
    Importador->cargo_combo(lista, true);
    ItemListView::fill(clientes, lista);
}

void Tlistado_coti_cliente::BitBtn1Click()
{
    // With no client loaded or selected, the index is -1 and no report is made.
    if (clientes->currentIndex() < 0)
        return;
    ListadoCotiCliente(DbCoti).muestro(clientes->currentText());
}
