/*
 * Draws a 32-pixel padlock on a transparent pixmap. The grey shackle comes first, then the gold
 * body over the shackle's lower ends, then the dark keyhole on the body.
 */
#include "candado.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kLado = 32;

void dibujo_arco(QPainter &painter)
{
    painter.setPen(QPen(QColor(110, 110, 120), 4, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    QPainterPath arco;
    arco.moveTo(10, 15);
    arco.lineTo(10, 10);
    // A half ellipse runs from the left leg over the top to the right leg, joining the legs at x
    // 10 and x 22.
    arco.arcTo(QRectF(10, 3, 12, 14), 180, -180);
    arco.lineTo(22, 15);
    painter.drawPath(arco);
}

void dibujo_cuerpo(QPainter &painter)
{
    QLinearGradient oro(0, 14, 0, 30);
    oro.setColorAt(0, QColor(250, 210, 80));
    oro.setColorAt(1, QColor(200, 140, 20));
    painter.setPen(QPen(QColor(130, 90, 10), 1));
    painter.setBrush(oro);
    painter.drawRoundedRect(QRectF(5.5, 14.5, 21, 15), 3, 3);
}

void dibujo_cerradura(QPainter &painter)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(70, 45, 5));
    painter.drawEllipse(QRectF(14, 18, 4, 4));
    painter.drawRect(QRectF(15, 21, 2, 5));
}

}  // namespace

QPixmap candado()
{
    QPixmap dibujo(kLado, kLado);
    dibujo.fill(Qt::transparent);
    QPainter painter(&dibujo);
    painter.setRenderHint(QPainter::Antialiasing);
    dibujo_arco(painter);
    // Drawn after the shackle, so the body covers the shackle's lower ends.
    dibujo_cuerpo(painter);
    dibujo_cerradura(painter);
    return dibujo;
}
