#pragma once

#include <QString>

class QDialog;
class QGridLayout;
class QLineEdit;
class QPushButton;

// The small dialogs of the security component: rows of a caption and its edit in a grid, over a
// row of centred buttons, laid out to fit their texts at any font and scale.

// The edit hides what is typed, showing "*" for each character.
void campo_de_clave(QLineEdit *campo);

// What the user typed in the edit, without control characters: a user name or password pasted
// with a NUL, a tab or a line break reaches no query with them.
QString texto_tecleado(const QLineEdit *campo);

// Gives the dialog its layout, a grid of rows over a row of buttons; returns the grid.
QGridLayout *preparo_dialogo(QDialog *dialogo);

// A new row of the grid: the caption in column `columna` and the edit named `nombre` beside it.
QLineEdit *agrego_fila(QGridLayout *grilla, const char *nombre, const QString &etiqueta,
                       int columna = 0);

// A button at the end of the dialog's row of buttons.
QPushButton *agrego_boton(QDialog *dialogo, const char *nombre, const QString &texto);

// Gives the dialog the size that fits its rows and buttons (no resizing border) and puts it in
// the middle of the screen.
void termino_dialogo(QDialog *dialogo);
