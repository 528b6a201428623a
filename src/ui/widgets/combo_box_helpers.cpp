/*
 * Runs the ItemList combo helpers on real combo boxes. Each call copies the combo's items and
 * current index into a list and lets the list helper read or move the current item; the
 * positioning calls then write the moved index back to the combo.
 */
#include "combo_box_helpers.h"

#include "combo_helpers.h"
#include "item_list_view.h"

#include <QComboBox>

namespace {

// Runs a helper that moves the selection on the combo's items and selects the result.
template <typename Positioning>
void position(QComboBox *combo, Positioning positioning)
{
    ItemList list = ItemListView::itemsOf(combo);
    positioning(list);
    // The list was built in the combo's own row order, so its index names the same combo row.
    combo->setCurrentIndex(list.currentIndex);
}

} // namespace

int doy_codigo_combo(const QComboBox *combo)
{
    return doy_codigo_combo(ItemListView::itemsOf(combo));
}

void posiciono_codigo_combo(QComboBox *combo, int codigo)
{
    position(combo, [codigo](ItemList &list) { posiciono_codigo_combo(list, codigo); });
}

int doy_objeto_combo(const QComboBox *combo)
{
    return doy_objeto_combo(ItemListView::itemsOf(combo));
}

void posiciono_objeto_combo(int codigo, QComboBox *combo)
{
    position(combo, [codigo](ItemList &list) { posiciono_objeto_combo(codigo, list); });
}
