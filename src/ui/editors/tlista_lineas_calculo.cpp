/*
 * Connects a report list to a Tlineas_calculos held by reference and not owned, so the lines must
 * outlive this object. agrego, modifico and elimino open Tlinea_concepto loaded with the
 * magnitudes of the general quotation's operation type. They change a line only after the window
 * is accepted, and then update the matching row in place rather than rebuilding the list. fila
 * turns a line into row texts in the column order that creo_lista sets up.
 */
#include "tlista_lineas_calculo.h"

#include "catalogos_globales.h"
#include "controles_formulario.h"
#include "cotizaciones_globales.h"
#include "formato_numero.h"
#include "tcotizacion.h"
#include "tgrupo_radio.h"
#include "tlinea_concepto.h"
#include "ttipo_oper.h"
#include "tvariables.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTreeWidget>

TListaLineasCalculo::TListaLineasCalculo(QTreeWidget *lista, Tlineas_calculos &lineas)
    : lista_(lista), lineas_(lineas)
{
}

QTreeWidget *TListaLineasCalculo::creo_lista(QWidget *padre, const char *nombre)
{
    // The column order must match the texts that fila returns.
    return creo_lista_reporte(padre, nombre,
                              {{QStringLiteral("Condición"), 130, Qt::AlignLeft},
                               {QStringLiteral("Desde"), 125, Qt::AlignRight},
                               {QStringLiteral("Hasta"), 125, Qt::AlignRight},
                               {QStringLiteral("Tipo"), 125, Qt::AlignHCenter},
                               {QStringLiteral("Valor"), 85, Qt::AlignRight},
                               {QStringLiteral("Sobre"), 100, Qt::AlignLeft}});
}

QString TListaLineasCalculo::tipo_operacion()
{
    return TipoOper->doy_nombre(Cotizacion->tipo_oper);
}

QStringList TListaLineasCalculo::fila(const Tlinea_calculo &linea)
{
    // Any condition code below 1 shows as no condition. Ranges use two decimals and the value
    // four.
    return {linea.condicion < 1 ? QStringLiteral("-- Sin Condicion --")
                                : Variables->doy_nombre(linea.condicion),
            muestro_numero(linea.desde, 2),
            muestro_numero(linea.hasta, 2),
            Tvariables::doy_tipo_calculo(linea.tipo_calculo),
            muestro_numero(linea.valor, 4),
            Variables->doy_nombre(linea.sobre)};
}

void TListaLineasCalculo::muestro()
{
    lista_->clear();
    for (int i = 0; i < lineas_.count(); ++i)
        agrego_fila(lista_, fila(lineas_.getitem(i)));
}

void TListaLineasCalculo::agrego()
{
    // The type is read once and used both to fill the window and to turn its chosen names back
    // into codes, so both sides use the same magnitudes.
    const QString tipo = tipo_operacion();
    Tlinea_concepto ventana(lista_->window());
    ventana.cargo_form(tipo);
    ventana.tipo_calculo->setItemIndex(0);
    ventana.tipo_calculoClick();
    if (ventana.exec() != QDialog::Accepted)
        return;
    // The line is only added after acceptance, so cancelling leaves the lines untouched.
    Tlinea_calculo &linea = lineas_.add();
    leo_linea(ventana, tipo, linea);
    agrego_fila(lista_, fila(linea));
}

void TListaLineasCalculo::modifico()
{
    const int posicion = fila_elegida(lista_);
    if (posicion < 0)
        return;
    const QString tipo = tipo_operacion();
    // This is a reference into the lines, and leo_linea changes it in place only when the window
    // is accepted.
    Tlinea_calculo &linea = lineas_.getitem(posicion);
    Tlinea_concepto ventana(lista_->window());
    ventana.cargo_form(tipo);
    muestro_linea(ventana, linea);
    if (ventana.exec() != QDialog::Accepted)
        return;
    leo_linea(ventana, tipo, linea);
    const QStringList textos = fila(linea);
    QTreeWidgetItem *renglon = lista_->topLevelItem(posicion);
    // The row is rewritten cell by cell rather than replaced, so it keeps its position.
    for (int i = 0; i < textos.size(); ++i)
        renglon->setText(i, textos.at(i));
}

void TListaLineasCalculo::elimino()
{
    const int posicion = fila_elegida(lista_);
    if (posicion < 0)
        return;
    // The line and the row are removed at the same position, keeping row i on line i.
    lineas_.remove(posicion);
    delete lista_->takeTopLevelItem(posicion);
}

void TListaLineasCalculo::muestro_linea(Tlinea_concepto &ventana, const Tlinea_calculo &linea)
{
    const int condicion = ventana.condicion->findText(Variables->doy_nombre(linea.condicion));
    // A condition name the list lacks gives -1, which is raised to 0, the no-condition entry.
    ventana.condicion->setCurrentIndex(qMax(condicion, 0));
    // Called directly because setCurrentIndex emits no change signal when the index is already the
    // current one.
    ventana.condicionChange();
    ventana.tipo_calculo->setItemIndex(linea.tipo_calculo);
    ventana.tipo_calculoClick();
    ventana.desde->setText(muestro_editable(linea.desde));
    ventana.hasta->setText(muestro_editable(linea.hasta));
    // The value goes into the edit of the line's own type, the same one that campo_valor returns
    // when the window is checked and read.
    ventana.campo_valor(linea.tipo_calculo)->setText(muestro_editable(linea.valor));
    if (QComboBox *sobre = ventana.lista_sobre(linea.tipo_calculo))
        sobre->setCurrentIndex(sobre->findText(Variables->doy_nombre(linea.sobre)));
}

void TListaLineasCalculo::leo_linea(const Tlinea_concepto &ventana, const QString &tipo,
                                    Tlinea_calculo &linea)
{
    linea.condicion = Variables->doy_codigo(tipo, ventana.condicion->currentText());
    // Text that does not parse becomes 0.
    linea.desde = leo_numero(ventana.desde->text()).value_or(0);
    linea.hasta = leo_numero(ventana.hasta->text()).value_or(0);
    linea.tipo_calculo = ventana.tipo_calculo->itemIndex();
    linea.valor = leo_numero(ventana.campo_valor(linea.tipo_calculo)->text()).value_or(0);
    const QComboBox *sobre = ventana.lista_sobre(linea.tipo_calculo);
    // Type 0 has no base list, so an empty name is looked up.
    linea.sobre = Variables->doy_codigo(tipo, sobre != nullptr ? sobre->currentText() : QString());
}
