#pragma once

class QLineEdit;
class QWidget;

// Gives a dialog a fixed size (no resizing border) and puts it in the middle of the screen.
void fijo_y_centro_dialogo(QWidget *dialogo, int ancho, int alto);

// The edit hides what is typed, showing "*" for each character.
void campo_de_clave(QLineEdit *campo);
