/*
 * Draws the quotation-state icons at run time: one antialiased filled circle per colour, each with
 * a darker outline, returned in the state order the header gives.
 */
#include "iconos_estado.h"

#include <QColor>
#include <QPainter>
#include <QPixmap>

#include <array>

namespace {

QIcon circulo(const QColor &color)
{
    QPixmap imagen(16, 16);
    imagen.fill(Qt::transparent);
    QPainter pintor(&imagen);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setPen(QPen(color.darker(150), 1));
    pintor.setBrush(color);
    // The half-pixel offsets put the 1-pixel outline on whole pixels inside the 16×16 image.
    pintor.drawEllipse(QRectF(2.5, 2.5, 11, 11));
    return QIcon(imagen);
}

} // namespace

QList<QIcon> iconos_estado()
{
    // Grey while being drafted, amber while waiting, green accepted, red rejected.
    static const std::array<QColor, 4> colores{QColor(0x9e, 0x9e, 0x9e), QColor(0xf0, 0xa8, 0x00),
                                               QColor(0x2e, 0x9d, 0x3a), QColor(0xd3, 0x2f, 0x2f)};
    QList<QIcon> iconos;
    for (const QColor &color : colores)
        iconos << circulo(color);
    return iconos;
}
