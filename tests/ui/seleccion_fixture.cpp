/*
 * Small helpers for the selection tests: choosing a combo entry as the user would, reading a
 * combo's entries and a list's row codes, and sending a double click to a list.
 */
#include "seleccion_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <QTreeWidget>

#include <algorithm>

void elijo(QComboBox *combo, const QString &texto)
{
    const int indice = combo->findText(texto);
    // In a void function `ASSERT_GE` ends the helper on a missing text, and the text is printed.
    ASSERT_GE(indice, 0) << texto.toStdString();
    combo->setCurrentIndex(indice);
    // `setCurrentIndex` does not emit `activated`, which Qt sends only for user choices, so it is
    // emitted here to run the handlers connected to it.
    emit combo->activated(indice);
}

QStringList entradas(const QComboBox *combo)
{
    QStringList textos;
    for (int i = 0; i < combo->count(); ++i)
        textos << combo->itemText(i);
    return textos;
}

QList<int> codigos(const QTreeWidget *lista)
{
    QList<int> resultado;
    for (int i = 0; i < lista->topLevelItemCount(); ++i)
        resultado << lista->topLevelItem(i)->data(0, Qt::UserRole).toInt();
    // Sorting makes the result independent of the list's row order.
    std::sort(resultado.begin(), resultado.end());
    return resultado;
}

void doble_click(QTreeWidget *lista)
{
    // Two pixels inside the viewport's bottom-right corner, in viewport coordinates, with the
    // matching global position for the event.
    const QPointF punto(lista->viewport()->width() - 2, lista->viewport()->height() - 2);
    QMouseEvent evento(QEvent::MouseButtonDblClick, punto, lista->viewport()->mapToGlobal(punto),
                       Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(lista->viewport(), &evento);
}
