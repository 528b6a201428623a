/*
 * Builds a frameless, fixed-size splash window: an image scaled over its whole area, with a white
 * loading caption near its bottom, centred on screen.
 */
#include "tfrm_inicio.h"

#include "window_placement.h"

#include <QLabel>
#include <QPixmap>

TfrmInicio::TfrmInicio(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmInicio"));
    setFixedSize(657, 294);

    auto *imagen = new QLabel(this);
    imagen->setGeometry(rect());
    imagen->setScaledContents(true);
    imagen->setPixmap(QPixmap(QStringLiteral(":/imagenes/splash.png")));

    auto *cargando = new QLabel(QStringLiteral("Cargando Programa..."), this);
    cargando->setStyleSheet(QStringLiteral("color: white; font-size: 12pt;"));
    cargando->setGeometry(38, 240, 400, 30);

    // Centred after the size is fixed, so the final size is the one centred.
    centro_en_pantalla(this);
}
