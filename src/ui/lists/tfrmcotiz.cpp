/*
 * Dialog with a single combo box of general quotation names and accept and cancel buttons.
 * cargo_form fills the combo box from Cotizacion2 before the dialog is shown. A caller reads the
 * choice from cotiz after accept.
 */
#include "tfrmcotiz.h"

#include "controles_formulario.h"
#include "cotizaciones_globales.h"
#include "item_list_view.h"
#include "tcotizacion.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

Tfrmcotiz::Tfrmcotiz(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmcotiz"));
    setWindowTitle(QStringLiteral("Cotizaciones"));
    cotiz = creo_lista_desplegable(this, "cotiz");
    cotiz->setMinimumWidth(360);
    auto *fila = new QHBoxLayout;
    fila->addWidget(new QLabel(QStringLiteral("Cotizaciones:"), this));
    fila->addWidget(cotiz, 1);
    auto *disposicion = new QVBoxLayout(this);
    disposicion->addLayout(fila);
    disposicion->addLayout(creo_botones(this, btnAceptar, BitBtn2));
    btnAceptar->setObjectName(QStringLiteral("btnAceptar"));
    connect(btnAceptar, &QPushButton::clicked, this, &QDialog::accept);
    // The dialog takes its layout's size and cannot be resized.
    disposicion->setSizeConstraint(QLayout::SetFixedSize);
}

void Tfrmcotiz::cargo_form()
{
    ItemList nombres;
    Cotizacion2->cargo_combo(nombres);
    nombres.sorted = true;
    // A single name is preselected; with more than one, or none, no entry is current, so nothing
    // is chosen by default.
    nombres.currentIndex = nombres.count() == 1 ? 0 : -1;
    ItemListView::fill(cotiz, nombres);
}
