/*
 * Shows a list of recipients with check boxes; each row stores, on column 0, the index of its
 * message in mensajes_ and its icon number. "Enviar" sends every ticked row through
 * EnvioCotizacion, whose mode comes from particular and notificacion. It marks each row that went
 * out and closes when at least one row was processed. Callers then read each row's state with
 * icono.
 */
#include "tenvio.h"

#include "envio_cotizacion.h"
#include "mensajes.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <exception>

namespace {

// Both roles are stored on column 0 of every row.
constexpr int kMensajeRole = Qt::UserRole;
constexpr int kIconoRole = Qt::UserRole + 1;
// The status column is 200 wide; name and mail are 250.
constexpr int kColumnaStatus = 2;

}  // namespace

TEnvio::TEnvio(const TSecurityUser &usuario, QString dir_html, QWidget *parent)
    : QDialog(parent),
      lista(new QTreeWidget(this)),
      Panel1(new QWidget(this)),
      status(new QLabel(Panel1)),
      btnEnviar(new QPushButton(QStringLiteral("Enviar"), Panel1)),
      usuario_(usuario),
      dir_html_(std::move(dir_html)),
      ImageList1{style()->standardIcon(QStyle::SP_MessageBoxQuestion),
                 style()->standardIcon(QStyle::SP_DialogApplyButton)}
{
    setObjectName(QStringLiteral("Envio"));
    setWindowTitle(QStringLiteral("Envío de mails"));
    lista->setObjectName(QStringLiteral("lista"));
    Panel1->setObjectName(QStringLiteral("Panel1"));
    status->setObjectName(QStringLiteral("status"));
    btnEnviar->setObjectName(QStringLiteral("btnEnviar"));

    lista->setHeaderLabels({QStringLiteral("Nombre"), QStringLiteral("Mail"), QStringLiteral("Status")});
    lista->setRootIsDecorated(false);
    lista->setIconSize(QSize(16, 16));
    lista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lista->setSelectionBehavior(QAbstractItemView::SelectRows);
    lista->setStyleSheet(QStringLiteral("QTreeWidget::item { border: 1px solid lightgray; }"));
    for (int columna = 0; columna < 3; ++columna)
        lista->header()->resizeSection(columna, columna == kColumnaStatus ? 200 : 250);

    auto *panel = new QHBoxLayout(Panel1);
    panel->addWidget(status, 1);
    panel->addWidget(btnEnviar);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lista, 1);
    layout->addWidget(Panel1);
    resize(720, 360);
    connect(btnEnviar, &QPushButton::clicked, this, &TEnvio::btnEnviarClick);
}

void TEnvio::agrego(const mensaje &m, bool marcado)
{
    auto *fila = new QTreeWidgetItem(lista, {m.nombre, m.mail, QStringLiteral("Pendiente")});
    // The index is taken before the append, so it is the message's position in mensajes_.
    fila->setData(0, kMensajeRole, mensajes_.size());
    fila->setCheckState(0, marcado ? Qt::Checked : Qt::Unchecked);
    pongo_icono(fila, kPendiente);
    mensajes_.append(m);
}

int TEnvio::icono(int fila) const
{
    // The stored number is read rather than the icon compared.
    return lista->topLevelItem(fila)->data(0, kIconoRole).toInt();
}

void TEnvio::btnEnviarClick()
{
    const EnvioCotizacion envio(EnvioCotizacion::modo_de(particular, notificacion), usuario_,
                                [this](const QString &texto) { muestro_estado(texto); });
    // Set once EnvioMensaje returns for any ticked row, even when it returns false.
    bool procesada = false;
    try {
        for (int i = 0; i < lista->topLevelItemCount(); ++i) {
            QTreeWidgetItem *fila = lista->topLevelItem(i);
            // Unticked rows are skipped and keep "Pendiente".
            if (fila->checkState(0) != Qt::Checked)
                continue;
            const bool enviado =
                envio.EnvioMensaje(dir_html_, mensajes_.at(fila->data(0, kMensajeRole).toInt()));
            procesada = true;
            // A false result leaves the row pending.
            if (enviado) {
                fila->setText(kColumnaStatus, QStringLiteral("Enviado"));
                pongo_icono(fila, kEnviado);
            }
        }
    } catch (const std::exception &error) {
        mensaje_error(QString::fromStdString(error.what()));
    }
    // When no ticked row was processed, the window stays open for another try.
    if (procesada)
        close();
}

void TEnvio::muestro_estado(const QString &texto)
{
    status->setText(texto);
    // The sending runs inside the click handler, so repaint shows the text right away instead of
    // waiting for the event loop.
    status->repaint();
}

void TEnvio::pongo_icono(QTreeWidgetItem *fila, int icono)
{
    fila->setData(0, kIconoRole, icono);
    // The icon number indexes ImageList1, which has two entries, so only kPendiente and kEnviado
    // fit.
    fila->setIcon(0, ImageList1.at(icono));
}
