#pragma once

#include "editor_fixture.h"

#include <QList>
#include <QString>

class QComboBox;
class QTreeWidget;

// The editors' demo setting; the quotation database is the program's DbCoti there, for the
// windows that run their own statements on it.
using SeleccionTest = EditorTest;

// Chooses the entry as the user does, running the combo's change handler.
void elijo(QComboBox *combo, const QString &texto);
// The texts of the combo's entries in the order it shows them.
QStringList entradas(const QComboBox *combo);
// The quotation codes the list's rows carry, in ascending order.
QList<int> codigos(const QTreeWidget *lista);
// A double click on the list's free area.
void doble_click(QTreeWidget *lista);
