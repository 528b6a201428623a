#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

class QLineEdit;
class QPushButton;
class QWidget;

// Gives a dialog a fixed size (no resizing border) and puts it in the middle of the screen.
void fijo_y_centro_dialogo(QWidget *dialogo, int ancho, int alto);

// The edit hides what is typed, showing "*" for each character.
void campo_de_clave(QLineEdit *campo);

// What the user typed in the edit, without control characters: a user name or password pasted
// with a NUL, a tab or a line break reaches no query with them.
QString texto_tecleado(const QLineEdit *campo);

// A caption at `etiqueta` and the edit named `nombre` in `campo`.
QLineEdit *creo_fila(QWidget *dialogo, const char *nombre, const QString &etiqueta,
                     QPoint posicion_etiqueta, QRect campo);

// A button of the standard size at `posicion`.
QPushButton *creo_boton(QWidget *dialogo, const char *nombre, const QString &texto,
                        QPoint posicion);
