/*
 * Helpers shared by the security dialogs: they build fixed-size centred dialogs, caption-and-edit
 * rows, standard-size buttons and password edits, and read edits back with control characters
 * removed. Each widget created here gets the dialog as its parent, so the dialog owns and deletes
 * it.
 */
#include "dialogo_comun.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

namespace {

constexpr QSize kTamanoBoton(80, 25);

}  // namespace

void fijo_y_centro_dialogo(QWidget *dialogo, int ancho, int alto)
{
    dialogo->setFixedSize(ancho, alto);
    // With no primary screen the dialog keeps its fixed size but is not moved.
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

QString texto_tecleado(const QLineEdit *campo)
{
    QString texto = campo->text();
    // Only the Other_Control category is dropped; spaces and every other character stay.
    texto.removeIf([](QChar c) { return c.category() == QChar::Other_Control; });
    return texto;
}

QLineEdit *creo_fila(QWidget *dialogo, const char *nombre, const QString &etiqueta,
                     QPoint posicion_etiqueta, QRect campo)
{
    auto *texto = new QLabel(etiqueta, dialogo);
    texto->move(posicion_etiqueta);
    texto->adjustSize();
    auto *edit = new QLineEdit(dialogo);
    edit->setObjectName(QLatin1String(nombre));
    edit->setGeometry(campo);
    return edit;
}

QPushButton *creo_boton(QWidget *dialogo, const char *nombre, const QString &texto,
                        QPoint posicion)
{
    auto *boton = new QPushButton(texto, dialogo);
    boton->setObjectName(QLatin1String(nombre));
    boton->setGeometry(QRect(posicion, kTamanoBoton));
    return boton;
}
