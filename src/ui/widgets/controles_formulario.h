#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QComboBox;
class QDialog;
class QLayout;
class QLineEdit;
class QMenu;
class QPushButton;
class QTreeWidget;
class QWidget;

// One column of a report-style list.
struct Columna
{
    QString titulo;
    int ancho = 0;  // 0: the list's default width
    Qt::Alignment alineacion = Qt::AlignLeft;
};

// One command of a list's popup menu.
struct Comando
{
    const char *nombre;
    QString texto;
    std::function<void()> accion;
};

// A read-only report-style list with grid lines and whole-row selection.
QTreeWidget *creo_lista_reporte(QWidget *padre, const char *nombre, const QList<Columna> &columnas);
// Appends a row, each text aligned as its column.
void agrego_fila(QTreeWidget *lista, const QStringList &textos);
// Position of the selected row; -1 when none is.
int fila_elegida(const QTreeWidget *lista);
// The popup menu the list opens on a right click; the first command is its default.
QMenu *creo_menu_lista(QTreeWidget *lista, const char *nombre, const QList<Comando> &comandos);

// A widget laid out by disposicion, without margins of its own.
QWidget *creo_bloque(QWidget *padre, QLayout *disposicion, const char *nombre = nullptr);

QLineEdit *creo_edit(QWidget *padre, const char *nombre);
QComboBox *creo_lista_desplegable(QWidget *padre, const char *nombre);
// "Aceptar" (default button) and "Cancelar" (rejects the dialog), right-aligned.
QLayout *creo_botones(QDialog *dialogo, QPushButton *&aceptar, QPushButton *&cancelar);

// Shows the error and puts the focus on the control that caused it.
void rechazo(QWidget *control, const QString &mensaje);
