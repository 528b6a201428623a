#include "dialogo_comun.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QStyle>

void fijo_y_centro_dialogo(QWidget *dialogo, int ancho, int alto)
{
    dialogo->setFixedSize(ancho, alto);
    if (const QScreen *pantalla = QGuiApplication::primaryScreen()) {
        dialogo->setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter,
                                                 dialogo->size(), pantalla->availableGeometry()));
    }
}

void campo_de_clave(QLineEdit *campo)
{
    campo->setEchoMode(QLineEdit::Password);
    campo->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
}
