#pragma once

#include <QIcon>
#include <QString>

class ListaSeguridad;
class QBoxLayout;
class QDialog;
class QPushButton;
class QWidget;

// Pieces shared by the security administration windows.

// The images of the administration lists: 0 security, 1 group, 2 user, 3 program.
QIcon icono_seguridad(int imagen);
// The icon of the program file at that path; a generic one when there is no such file.
QIcon icono_de_archivo(const QString &camino);

// The message of a password whose confirmation differs.
QString clave_no_confirmada();

// The dialog keeps the size of its layout and sits in the middle of the screen.
void fijo_y_centrado(QDialog *dialogo);

// A one-column list sorted by text, named as given.
ListaSeguridad *creo_lista_ordenada(const QString &nombre, const QString &columna, int ancho);
// The two lists side by side under their titles, each accepting rows from the other only, by a
// drag or by the buttons between them ("agregar_<dentro>" brings the selected row of `fuera`
// into `dentro`, "quitar_<dentro>" takes the selected row of `dentro` out).
QWidget *creo_par_de_listas(ListaSeguridad *dentro, const QString &titulo_dentro,
                            ListaSeguridad *fuera, const QString &titulo_fuera);

// The pages as tabs above "Aceptar" (default, returned) and "Cancelar" (closes).
QPushButton *creo_pestanas(QDialog *dialogo, const QList<std::pair<QWidget *, QString>> &paginas);

// The default button and the closing button at the bottom right of the layout.
QPushButton *creo_botones(QDialog *dialogo, QBoxLayout *layout, const QString &por_defecto,
                          const QString &cierre);
