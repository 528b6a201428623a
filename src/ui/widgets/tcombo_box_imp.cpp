/*
 * Keeps every name with its code in Datos and shows the names in the list sorted without regard to
 * case. AddItem appends to Datos and inserts the name at its sorted place. In the filtering mode
 * set by SetSmart, each key release while the drop-down is closed rebuilds the shown list from
 * Datos. It keeps only the names that contain the typed text. Datos therefore holds the full set,
 * and Clear has to empty both Datos and the list.
 */
#include "tcombo_box_imp.h"

#include "item_list.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

namespace {

// Read only by constructors, so changing it affects combo boxes made afterwards and leaves
// existing ones in their mode.
bool filtradoPorDefecto = false;

bool ignoredKey(int key)
{
    // Releasing Home, Shift or Down does not refilter the list.
    return key == Qt::Key_Home || key == Qt::Key_Shift || key == Qt::Key_Down;
}

}  // namespace

TComboBoxImp::TComboBoxImp(QWidget *AOwner) : QComboBox(AOwner)
{
    SetSmart(filtradoPorDefecto);
}

void TComboBoxImp::setFiltradoPorDefecto(bool filtrado)
{
    filtradoPorDefecto = filtrado;
}

// Adding a name selects nothing, so the text stays what it was.
void TComboBoxImp::insertSorted(const TDatoComboImp &dato)
{
    const bool noSelection = currentIndex() < 0;
    // Walks back from the end past every name that sorts after the new one, so equal names keep
    // their insertion order. Adding "b" to "A","C" starts at 2, steps past "C" to 1 and stops at
    // "A".
    int position = count();
    while (position > 0 && itemText(position - 1).compare(dato.nombre, Qt::CaseInsensitive) > 0)
        --position;
    insertItem(position, dato.nombre, dato.codigo);
    // QComboBox makes the first item inserted into an empty list the current one; returning to -1
    // keeps "no selection" as it was.
    if (noSelection)
        setCurrentIndex(-1);
}

void TComboBoxImp::AddItem(const QString &s, int Cod)
{
    // Datos keeps insertion order; only the shown list is sorted.
    Datos.append(TDatoComboImp{Cod, s});
    insertSorted(Datos.last());
}

void TComboBoxImp::AddStrings(const ItemList &Source)
{
    for (const ListItem &item : Source.items)
        AddItem(item.text, item.data);
}

void TComboBoxImp::AddData(const TComboBoxImp &Source)
{
    Clear();
    for (const TDatoComboImp &dato : Source.Datos)
        AddItem(dato.nombre, dato.codigo);
}

void TComboBoxImp::SetSmart(bool Smart)
{
    smart_ = Smart;
    // Editable only in filtering mode. NoInsert stops typed text from becoming an item, and
    // dropping the completer leaves the narrowing to filtro.
    setEditable(Smart);
    if (Smart) {
        setInsertPolicy(QComboBox::NoInsert);
        setCompleter(nullptr);
    }
}

int TComboBoxImp::GetCodigo() const
{
    // With nothing selected there is no item data to read, so -1 stands for it.
    return currentIndex() < 0 ? -1 : currentData().toInt();
}

void TComboBoxImp::Clear()
{
    Datos.clear();
    clear();
    clearEditText();
}

void TComboBoxImp::keyReleaseEvent(QKeyEvent *event)
{
    QComboBox::keyReleaseEvent(event);
    // The base handler runs first so currentText already includes this key. The list is not
    // refiltered while the popup is open, so moving through it is left alone.
    if (smart_ && !view()->isVisible() && !ignoredKey(event->key()))
        filtro(currentText());
}

// Rebuilds the list with the names that contain the typed text; a single match becomes the
// selection, with the part not typed highlighted.
void TComboBoxImp::filtro(const QString &texto)
{
    {
        // Signals stay blocked while the list is emptied and refilled, so the intermediate
        // selection changes are not announced.
        const QSignalBlocker blocker(this);
        clear();
        for (const TDatoComboImp &dato : std::as_const(Datos)) {
            if (dato.nombre.contains(texto, Qt::CaseInsensitive))
                insertSorted(dato);
        }
        // After the rebuild nothing is selected and the editor shows exactly the typed text,
        // whatever clearing and inserting did to it.
        setCurrentIndex(-1);
        setEditText(texto);
    }
    // A single match is selected after the blocker ends, so this change is signalled. Typing "ro"
    // with only "Rosario" left selects it and highlights from 2 for 5 characters, "sario".
    if (count() == 1) {
        setCurrentIndex(0);
        lineEdit()->setSelection(static_cast<int>(texto.size()),
                                 static_cast<int>(itemText(0).size() - texto.size()));
        return;
    }
    // With no match or several, the cursor goes back to the end of the typed text.
    lineEdit()->setCursorPosition(static_cast<int>(texto.size()));
}
