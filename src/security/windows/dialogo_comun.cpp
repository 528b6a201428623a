/*
 * Builds the shared layout of the security dialogs. A vertical layout with a fixed-size constraint
 * holds a grid of caption and edit rows over a button row. The button row is framed by two
 * stretches. agrego_fila and agrego_boton rely on that structure, so preparo_dialogo must run
 * first. termino_dialogo sizes and centres the dialog after every control has been added.
 */
#include "dialogo_comun.h"

#include <QDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

namespace {

constexpr int kAnchoMinimoCampo = 160;

void centro_en_pantalla(QWidget *dialogo)
{
    // With no primary screen, the dialog keeps its position.
    if (const QScreen *pantalla = QGuiApplication::primaryScreen()) {
        dialogo->setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter,
                                                 dialogo->size(), pantalla->availableGeometry()));
    }
}

}  // namespace

void campo_de_clave(QLineEdit *campo)
{
    campo->setEchoMode(QLineEdit::Password);
    campo->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
}

QString texto_tecleado(const QLineEdit *campo)
{
    QString texto = campo->text();
    // Removes characters of the Other_Control category, such as tab, line feed and NUL; spaces and
    // all other text are kept.
    texto.removeIf([](QChar c) { return c.category() == QChar::Other_Control; });
    return texto;
}

QGridLayout *preparo_dialogo(QDialog *dialogo)
{
    auto *principal = new QVBoxLayout(dialogo);
    // SetFixedSize makes the dialog take its layout's size, so the user cannot resize it.
    principal->setSizeConstraint(QLayout::SetFixedSize);
    auto *grilla = new QGridLayout;
    principal->addLayout(grilla);
    auto *botones = new QHBoxLayout;
    // There is nothing between the two stretches yet. agrego_boton inserts before the last one, so
    // the buttons stay centred.
    botones->addStretch();
    botones->addStretch();
    principal->addLayout(botones);
    return grilla;
}

QLineEdit *agrego_fila(QGridLayout *grilla, const char *nombre, const QString &etiqueta,
                       int columna)
{
    QWidget *dialogo = grilla->parentWidget();
    auto *edit = new QLineEdit(dialogo);
    edit->setObjectName(QLatin1String(nombre));
    edit->setMinimumWidth(kAnchoMinimoCampo);
    auto *texto = new QLabel(etiqueta, dialogo);
    texto->setBuddy(edit);
    // An empty grid still counts one row.
    const int fila = grilla->count() == 0 ? 0 : grilla->rowCount();
    grilla->addWidget(texto, fila, columna);
    grilla->addWidget(edit, fila, columna + 1);
    return edit;
}

QPushButton *agrego_boton(QDialog *dialogo, const char *nombre, const QString &texto)
{
    // Item 1 of the main layout must be the button row that preparo_dialogo added.
    auto *botones = static_cast<QBoxLayout *>(dialogo->layout()->itemAt(1)->layout());
    auto *boton = new QPushButton(texto, dialogo);
    boton->setObjectName(QLatin1String(nombre));
    botones->insertWidget(botones->count() - 1, boton);  // before the closing stretch
    return boton;
}

void termino_dialogo(QDialog *dialogo)
{
    dialogo->adjustSize();
    // Centring uses the size that adjustSize just set, so it must come after it.
    centro_en_pantalla(dialogo);
}
