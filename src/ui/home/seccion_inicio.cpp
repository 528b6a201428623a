/*
 * Shows one home-screen section: a framed list of quotations, or a single message when there are
 * no rows or they could not be read. The rows passed to muestro are kept in filas_ in the same
 * order as the list's top-level items. Because of that, activation, the context menu and
 * fila_actual can turn an item's position back into its row. Each refill clears the list, swaps
 * the list and the message as needed and refits the list's height to the number of rows.
 */
#include "seccion_inicio.h"

#include "iconos_estado.h"
#include "tcotizacion.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The list grows with its rows up to this count, then scrolls.
constexpr int kFilasVisibles = 8;

// A zero date gives an empty cell.
QString fecha_texto(TDateTime fecha)
{
    if (fecha.isZero())
        return {};
    // The time of day is added only when the value differs from its own date at midnight, so a
    // date with no time shows day, month and year alone.
    const bool con_hora = fecha.serial() != fecha.dateOnly().serial();
    return fecha.format(con_hora ? QStringLiteral("dd/MM/yyyy HH:nn") : QStringLiteral("dd/MM/yyyy"));
}

// What the approval log says of the row: who asked, or who answered and why.
QString detalle(const ConsultaInicio::Fila &fila)
{
    // With nobody recorded, the cell only names the state.
    if (fila.quien.isEmpty())
        return Tcotizacion::texto_estado(fila.estado);
    QString texto;
    // Any state other than accepted or rejected reads as a request. For example, ACEPTADA with
    // quien "Admin" and motivo "precio" gives "Aceptada por Admin: precio".
    if (fila.estado == Tcotizacion::ACEPTADA)
        texto = QStringLiteral("Aceptada por ");
    else if (fila.estado == Tcotizacion::RECHAZADA)
        texto = QStringLiteral("Rechazada por ");
    else
        texto = QStringLiteral("Pedida por ");
    texto += fila.quien;
    return fila.motivo.isEmpty() ? texto : texto + QStringLiteral(": ") + fila.motivo;
}

QTreeWidgetItem *elemento(const ConsultaInicio::Fila &fila, const QList<QIcon> &iconos)
{
    auto *item = new QTreeWidgetItem(QStringList{QString::number(fila.codigo), fila.nombre,
                                                 fila.cliente, fecha_texto(fila.fecha),
                                                 detalle(fila)});
    // QList::value gives an empty icon for a state with no icon, so an out-of-range state shows no
    // icon and does not fail.
    item->setIcon(0, iconos.value(fila.estado));
    // The code is also kept as item data under UserRole, apart from the displayed text.
    item->setData(0, Qt::UserRole, fila.codigo);
    item->setTextAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

} // namespace

SeccionInicio::SeccionInicio(const QString &nombre, const QString &titulo,
                             const QString &titulo_fecha, QWidget *parent)
    : QWidget(parent), marco_(new QGroupBox(titulo, this)), lista_(new QTreeWidget(marco_)),
      aviso_(new QLabel(marco_))
{
    setObjectName(nombre);
    auto *exterior = new QVBoxLayout(this);
    exterior->setContentsMargins(0, 0, 0, 0);
    exterior->addWidget(marco_);
    auto *interior = new QVBoxLayout(marco_);
    interior->addWidget(aviso_);
    interior->addWidget(lista_);
    aviso_->setWordWrap(true);
    lista_->setHeaderLabels({QStringLiteral("Código"), QStringLiteral("Nombre"),
                             QStringLiteral("Cliente"), titulo_fecha, QStringLiteral("Detalle")});
    lista_->setRootIsDecorated(false);
    lista_->setUniformRowHeights(true);
    lista_->setAllColumnsShowFocus(true);
    lista_->setContextMenuPolicy(Qt::CustomContextMenu);
    lista_->header()->setStretchLastSection(true);
    // Items map back to rows by their position, which holds because items are added in filas_
    // order and the list never sorts them itself.
    connect(lista_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem *item) {
        if (const auto fila = fila_de(lista_->indexOfTopLevelItem(item)))
            emit abrir(*fila);
    });
    connect(lista_, &QWidget::customContextMenuRequested, this, [this](const QPoint &punto) {
        QTreeWidgetItem *item = lista_->itemAt(punto);
        if (!item)
            return;
        // Selecting the clicked item first makes fila_actual agree with the row the menu is for.
        lista_->setCurrentItem(item);
        // The point is in viewport coordinates, so the viewport maps it to the screen position
        // where the menu opens.
        if (const auto fila = fila_de(lista_->indexOfTopLevelItem(item)))
            emit menuPedido(*fila, lista_->viewport()->mapToGlobal(punto));
    });
    // Starts in the empty state, with the message shown and the height fitted for one row.
    muestro({});
}

void SeccionInicio::muestro(const QList<ConsultaInicio::Fila> &filas)
{
    filas_ = filas;
    // Built on the first call only and shared by every section.
    static const QList<QIcon> iconos = iconos_estado();
    lista_->clear();
    QList<QTreeWidgetItem *> items;
    for (const ConsultaInicio::Fila &fila : filas)
        items << elemento(fila, iconos);
    lista_->addTopLevelItems(items);
    // The last column stretches to fill the width, so only the others are fitted to their
    // contents.
    for (int columna = 0; columna < lista_->columnCount() - 1; ++columna)
        lista_->resizeColumnToContents(columna);
    // Clears the red colour that a previous muestro_error may have left.
    aviso_->setStyleSheet(QString());
    aviso_->setText(QStringLiteral("No hay cotizaciones."));
    aviso_->setVisible(filas.isEmpty());
    lista_->setVisible(!filas.isEmpty());
    ajusto_alto();
}

void SeccionInicio::muestro_error(const QString &detalle)
{
    // This must come first, because muestro resets the message's text and colour and shows it when
    // there are no rows.
    muestro({});
    aviso_->setStyleSheet(QStringLiteral("color: #b00020;"));
    aviso_->setText(QStringLiteral("No se pudieron leer las cotizaciones de esta sección. ")
                    + detalle);
}

void SeccionInicio::setTitulo(const QString &titulo)
{
    marco_->setTitle(titulo);
}

void SeccionInicio::setEnUso(bool en_uso)
{
    en_uso_ = en_uso;
    // Only the frame is hidden; the widget itself stays, so its object name can still be used to
    // show or hide it.
    marco_->setVisible(en_uso);
}

// Up to a screenful of rows without a scroll bar of its own.
void SeccionInicio::ajusto_alto()
{
    // Even with no rows, the height is kept for one row.
    const int filas = std::clamp(static_cast<int>(filas_.size()), 1, kFilasVisibles);
    // sizeHintForRow gives -1 when the list is empty, so the font height plus 4 is the fallback.
    // For example, a header of 24, 3 rows of 20 and a frame of 1 give 24 + 60 + 2 + 2 = 88 pixels.
    const int alto_fila = std::max(lista_->sizeHintForRow(0), lista_->fontMetrics().height() + 4);
    lista_->setFixedHeight(lista_->header()->sizeHint().height() + filas * alto_fila
                           + 2 * lista_->frameWidth() + 2);
}

std::optional<ConsultaInicio::Fila> SeccionInicio::fila_de(int indice) const
{
    // indexOfTopLevelItem gives -1 for an item that is not in the list, or for null, and both end
    // here as no row.
    if (indice < 0 || indice >= filas_.size())
        return std::nullopt;
    return filas_.at(indice);
}

std::optional<ConsultaInicio::Fila> SeccionInicio::fila_actual() const
{
    return fila_de(lista_->indexOfTopLevelItem(lista_->currentItem()));
}
