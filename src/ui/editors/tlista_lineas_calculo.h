#pragma once

#include "tlineas_calculos.h"

#include <QString>

class QTreeWidget;
class QWidget;
class Tlinea_concepto;

// Calculation lines shown in a report-style list, with the commands that add, change and
// remove them through "Liquidacion de Valor". The list's rows and the lines stay in step, row
// i showing line i. The magnitudes are those of the current general quotation's operation type.
class TListaLineasCalculo
{
public:
    TListaLineasCalculo(QTreeWidget *lista, Tlineas_calculos &lineas);

    // An empty list with the columns of calculation lines.
    static QTreeWidget *creo_lista(QWidget *padre, const char *nombre);

    // Rebuilds the rows from the lines.
    void muestro();
    void agrego();
    // Changes the line of the selected row; nothing without one.
    void modifico();
    // Removes the line of the selected row; nothing without one.
    void elimino();

private:
    static QString tipo_operacion();
    static QStringList fila(const Tlinea_calculo &linea);
    static void muestro_linea(Tlinea_concepto &ventana, const Tlinea_calculo &linea);
    static void leo_linea(const Tlinea_concepto &ventana, const QString &tipo,
                          Tlinea_calculo &linea);

    QTreeWidget *lista_;
    Tlineas_calculos &lineas_;
};
