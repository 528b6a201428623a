/*
 * Tests `ItemListView`, which copies an `ItemList` into a `QComboBox` or `QTreeWidget` and reads
 * the user's choices back, together with the combo helper functions. Filling writes each item's
 * text with its integer in `Qt::UserRole` and sets the current index. For trees it also writes
 * sub-item columns, tick states, selection and icons. The read functions copy the widget's choice
 * or ticks and selection back into the list. The sorted cases check that a choice is matched to
 * the item that produced the row, not to the row's position.
 */
#include "combo_box_helpers.h"
#include "item_list_view.h"

#include <QComboBox>
#include <QPixmap>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// Items keep the given order; each integer is stored as the item's data.
ItemList listOf(std::initializer_list<std::pair<const char *, int>> entries)
{
    ItemList list;
    for (const auto &[text, data] : entries)
        list.add(QString::fromUtf8(text), data);
    return list;
}

QStringList comboTexts(const QComboBox &combo)
{
    QStringList texts;
    for (int i = 0; i < combo.count(); ++i)
        texts << combo.itemText(i);
    return texts;
}

QStringList rowTexts(const QTreeWidget &tree, int column)
{
    QStringList texts;
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        texts << tree.topLevelItem(i)->text(column);
    return texts;
}

// A solid 8×8 pixmap lets the tests tell icons apart by the colour of one pixel.
QIcon colouredIcon(Qt::GlobalColor colour)
{
    QPixmap pixmap(8, 8);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

TEST(ItemListViewCombo, ShowsTheItemsAndReadsTheChoiceBack)
{
    ItemList list = listOf({{"1: Importación", 10}, {"2: Exportación", 20}});
    list.currentIndex = 1;
    QComboBox combo;
    ItemListView::fill(&combo, list);
    EXPECT_EQ(comboTexts(combo), (QStringList{"1: Importación", "2: Exportación"}));
    EXPECT_EQ(combo.itemData(0, Qt::UserRole).toInt(), 10);
    EXPECT_EQ(combo.currentIndex(), 1);

    combo.setCurrentIndex(0);
    ItemListView::readChoice(&combo, list);
    EXPECT_EQ(list.currentIndex, 0);

    // With index -1 the refilled combo shows no choice.
    list.currentIndex = -1;
    ItemListView::fill(&combo, list);
    EXPECT_EQ(combo.currentIndex(), -1);
}

TEST(ItemListViewCombo, SortedListIsShownByTextAndChoicesReachTheRightItem)
{
    ItemList list = listOf({{"Peso", 1}, {"dólar", 2}, {"Euro", 3}});
    list.currentIndex = 0;
    list.sorted = true;  // set after filling: the view orders the rows
    QComboBox combo;
    ItemListView::fill(&combo, list);
    // The order ignores case: `dólar` comes before `Euro` although `E` precedes `d` by code.
    EXPECT_EQ(comboTexts(combo), (QStringList{"dólar", "Euro", "Peso"}));
    // The current item stays `Peso`, though it is now the third row.
    EXPECT_EQ(combo.currentText(), QStringLiteral("Peso"));

    combo.setCurrentIndex(1);
    ItemListView::readChoice(&combo, list);
    // Row 1 is `Euro`, which is item 2 of the list.
    EXPECT_EQ(list.currentText(), QStringLiteral("Euro"));
}

TEST(ItemListViewCombo, ComboHelpersWorkOnTheWidget)
{
    QComboBox combo;
    ItemListView::fill(&combo, listOf({{"1: uno", 5}, {"2: dos", 7}, {"2: otro dos", 7}, {"3: tres", 9}}));
    posiciono_codigo_combo(&combo, 2);
    EXPECT_EQ(combo.currentIndex(), 2);
    EXPECT_EQ(doy_codigo_combo(&combo), 2);
    posiciono_codigo_combo(&combo, 42);
    // A code not in the combo moves to the first entry.
    EXPECT_EQ(combo.currentIndex(), 0);
    posiciono_objeto_combo(7, &combo);
    // Two entries carry 7; the first one, at index 1, is chosen.
    EXPECT_EQ(combo.currentIndex(), 1);
    EXPECT_EQ(doy_objeto_combo(&combo), 7);
    posiciono_objeto_combo(8, &combo);
    // Data not in the combo leaves the choice where it was.
    EXPECT_EQ(combo.currentIndex(), 1);
}

// A report-style list of three rows, ticked and selected as the user would leave them.
class ItemListViewTree : public testing::Test
{
protected:
    void SetUp() override
    {
        // Rows are given out of alphabetical order so the sorted test can reorder them.
        list_ = listOf({{"Carlos", 3}, {"Ana", 1}, {"Beatriz", 2}});
        list_[0].subItems = QStringList{"carlos@x", "Gerencia"};
        list_[1].checked = true;
        list_[1].imageIndex = 1;
        list_[2].selected = true;
        list_[2].imageIndex = 7;  // no such icon
        tree_.setColumnCount(3);
        // Extended selection lets more than one row be selected when choices are read back.
        tree_.setSelectionMode(QAbstractItemView::ExtendedSelection);
    }

    QTreeWidgetItem *rowNamed(const QString &text) const
    {
        // Null when no row has that text.
        return tree_.findItems(text, Qt::MatchExactly).value(0);
    }

    ItemList list_;
    QTreeWidget tree_;
    // Icon index 0 is red and 1 is blue; rows use their `imageIndex` into this list.
    const QList<QIcon> icons_ = {colouredIcon(Qt::red), colouredIcon(Qt::blue)};
};

TEST_F(ItemListViewTree, ShowsRowsWithSubItemsTicksSelectionAndIcons)
{
    // The third argument asks for tick boxes.
    ItemListView::fill(&tree_, list_, true, icons_);
    EXPECT_EQ(rowTexts(tree_, 0), (QStringList{"Carlos", "Ana", "Beatriz"}));
    // Rows without sub-items get empty text in the extra columns.
    EXPECT_EQ(rowTexts(tree_, 1), (QStringList{"carlos@x", "", ""}));
    EXPECT_EQ(rowTexts(tree_, 2), (QStringList{"Gerencia", "", ""}));
    EXPECT_EQ(rowNamed("Carlos")->data(0, Qt::UserRole).toInt(), 3);
    EXPECT_EQ(rowNamed("Ana")->checkState(0), Qt::Checked);
    EXPECT_EQ(rowNamed("Carlos")->checkState(0), Qt::Unchecked);
    EXPECT_EQ(tree_.selectedItems(), QList<QTreeWidgetItem *>{rowNamed("Beatriz")});
    EXPECT_EQ(rowNamed("Ana")->icon(0).pixmap(8, 8).toImage().pixelColor(0, 0), QColor(Qt::blue));
    // An out-of-range image index gives no icon, as does Carlos's default index.
    EXPECT_TRUE(rowNamed("Beatriz")->icon(0).isNull());
    EXPECT_TRUE(rowNamed("Carlos")->icon(0).isNull());
}

TEST_F(ItemListViewTree, SortedTreeReadsChoicesBackIntoTheRightItems)
{
    // Sorting is on before filling, so rows land in alphabetical order instead of list order.
    tree_.setSortingEnabled(true);
    tree_.sortByColumn(0, Qt::AscendingOrder);
    ItemListView::fill(&tree_, list_, true, icons_);
    EXPECT_EQ(rowTexts(tree_, 0), (QStringList{"Ana", "Beatriz", "Carlos"}));

    rowNamed("Carlos")->setCheckState(0, Qt::Checked);
    rowNamed("Ana")->setCheckState(0, Qt::Unchecked);
    rowNamed("Beatriz")->setSelected(false);
    rowNamed("Carlos")->setSelected(true);
    ItemListView::readChoices(&tree_, list_);
    // The list keeps its order: item 0 is Carlos, even though he is now the last row.
    EXPECT_TRUE(list_.at(0).checked && list_.at(0).selected);   // Carlos
    EXPECT_FALSE(list_.at(1).checked || list_.at(1).selected);  // Ana
    EXPECT_FALSE(list_.at(2).checked || list_.at(2).selected);  // Beatriz
}

TEST_F(ItemListViewTree, RowsWithoutTickBoxesLeaveTheCheckedFlagsAlone)
{
    // Filled without tick boxes, so the rows are not checkable.
    ItemListView::fill(&tree_, list_);
    EXPECT_FALSE(rowNamed("Ana")->flags().testFlag(Qt::ItemIsUserCheckable));
    EXPECT_FALSE(rowNamed("Ana")->data(0, Qt::CheckStateRole).isValid());
    ItemListView::readChoices(&tree_, list_);
    // Reading back from rows without boxes keeps Ana's `checked` as it was.
    EXPECT_TRUE(list_.at(1).checked);
    EXPECT_TRUE(list_.at(2).selected);
}

} // namespace
