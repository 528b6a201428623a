/*
 * Reads and sets a combo's selection either by the number written before ':' in an item's text or
 * by the integer stored with the item; each lookup scans the ItemList and changes only
 * currentIndex.
 */
#include "combo_helpers.h"

#include "item_list.h"
#include "texto.h"

#include <QRegularExpression>

namespace {

// The text of an item up to its first ':', trimmed.
QString codePart(const QString &text)
{
    return doy_parte(text, 1, QLatin1Char(':'), true);
}

} // namespace

int doy_codigo_combo(const ItemList &combo)
{
    // Only the leading digits count, so "12abc: Name" gives 12, and text with no leading number
    // gives 0.
    static const QRegularExpression leadingNumber(QStringLiteral("^[+-]?\\d+"));
    const QRegularExpressionMatch match = leadingNumber.match(codePart(combo.currentText()));
    return match.hasMatch() ? match.captured().toInt() : 0;
}

void posiciono_codigo_combo(ItemList &combo, int codigo)
{
    // With no match the first item is selected; with repeated codes the last one wins, because the
    // loop never stops early.
    int found = combo.count() > 0 ? 0 : -1;
    for (int i = 0; i < combo.count(); ++i) {
        bool ok = false;
        const int code = codePart(combo.at(i).text).toInt(&ok);
        if (ok && code == codigo)
            found = i;
    }
    combo.currentIndex = found;
}

int doy_objeto_combo(const ItemList &combo)
{
    if (combo.currentIndex < 0 || combo.currentIndex >= combo.count())
        return 0;
    return combo.at(combo.currentIndex).data;
}

// When no item holds codigo, the selection is left as it was.
void posiciono_objeto_combo(int codigo, ItemList &combo)
{
    for (int i = 0; i < combo.count(); ++i) {
        if (combo.at(i).data == codigo) {
            combo.currentIndex = i;
            return;
        }
    }
}
