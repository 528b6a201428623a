/*
 * Tests ItemList, which holds text and data items with a current index, and the combo helpers that
 * read or select an item by the integer code before its ':' or by its data value.
 */
#include "combo_helpers.h"
#include "item_list.h"

#include <gtest/gtest.h>

namespace {

ItemList listOf(std::initializer_list<std::pair<const char *, int>> entries, int current = -1)
{
    ItemList list;
    for (const auto &[text, data] : entries)
        list.add(QString::fromUtf8(text), data);
    list.currentIndex = current;
    return list;
}

QStringList textsOf(const ItemList &list)
{
    QStringList texts;
    for (const ListItem &item : list.items)
        texts << item.text;
    return texts;
}

TEST(ItemList, SortedListInsertsByTextAndKeepsTheSelection)
{
    ItemList list;
    list.sorted = true;
    list.add(QStringLiteral("b"), 2);
    list.currentIndex = 0;
    list.add(QStringLiteral("A"), 1);
    list.add(QStringLiteral("c"), 3);
    list.add(QStringLiteral("a"), 4);
    // The selected "b" moves from index 0 to 2 as items are inserted around it, and it stays
    // current.
    EXPECT_EQ(textsOf(list), (QStringList{"A", "a", "b", "c"}));
    EXPECT_EQ(list.currentText(), QStringLiteral("b"));
}

TEST(ItemList, SortByTextIsStableAndKeepsTheSelection)
{
    ItemList list = listOf({{"z", 1}, {"B", 2}, {"b", 3}, {"a", 4}}, 2);
    list.sortByText();
    // "a" sorting before "B" shows letters are compared regardless of case, and the data check
    // shows the selected item, data 3, is still current after the sort.
    EXPECT_EQ(textsOf(list), (QStringList{"a", "B", "b", "z"}));
    EXPECT_EQ(list.at(list.currentIndex).data, 3);
}

struct CodigoCase
{
    const char *text;
    int expected;
};

// The leading integer is read with blanks and trailing characters ignored, as "12abc" gives 12 and
// " 7 " gives 7. Text with no code gives 0, and a sign is kept.
const CodigoCase kCodigoCases[] = {
    {"12: Importación", 12},
    {" 7 : Exportación", 7},
    {"12abc: x", 12},
    {"Sin código", 0},
    {"", 0},
    {"-3: negativo", -3},
    {R"("1:2": x)", 1},   // a quoted ':' stays in the code part
};

class DoyCodigoComboTest : public testing::TestWithParam<CodigoCase>
{
};

TEST_P(DoyCodigoComboTest, ReadsTheLeadingCode)
{
    const ItemList list = listOf({{GetParam().text, 0}}, 0);
    EXPECT_EQ(doy_codigo_combo(list), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, DoyCodigoComboTest, testing::ValuesIn(kCodigoCases));

TEST(ComboHelpers, NothingSelectedGivesZero)
{
    // With no current item both helpers give 0, even though the only item's data is 9.
    const ItemList list = listOf({{"5: x", 9}});
    EXPECT_EQ(doy_codigo_combo(list), 0);
    EXPECT_EQ(doy_objeto_combo(list), 0);
}

struct PosicionCase
{
    int codigo;
    int expectedIndex;
};

// Items 2 and 3 carry code 2, and item 4 is "2x: no". Code 10 selects index 1 only, not "1: uno".
const PosicionCase kCodigoPositions[] = {
    {2, 3},   // several match: the last one
    {10, 1},
    {99, 0},  // none: the first item
};

class PosicionoCodigoComboTest : public testing::TestWithParam<PosicionCase>
{
};

TEST_P(PosicionoCodigoComboTest, SelectsTheItem)
{
    ItemList list = listOf({{"1: uno", 0}, {"10: diez", 0}, {"2: dos", 0}, {"2 : otro dos", 0},
                            {"2x: no", 0}},
                           4);
    posiciono_codigo_combo(list, GetParam().codigo);
    EXPECT_EQ(list.currentIndex, GetParam().expectedIndex);
}

INSTANTIATE_TEST_SUITE_P(Cases, PosicionoCodigoComboTest, testing::ValuesIn(kCodigoPositions));

TEST(ComboHelpers, PosicionoCodigoOnAnEmptyListSelectsNothing)
{
    ItemList list;
    posiciono_codigo_combo(list, 1);
    // An empty list keeps -1 instead of falling back to a first item.
    EXPECT_EQ(list.currentIndex, -1);
}

TEST(ComboHelpers, ObjetoSelectsTheFirstMatchOrKeepsTheSelection)
{
    ItemList list = listOf({{"a", 5}, {"b", 7}, {"c", 7}}, 0);
    // Data 7 is on items 1 and 2, and the first of them is chosen. An absent value (8) then leaves
    // it current.
    posiciono_objeto_combo(7, list);
    EXPECT_EQ(list.currentIndex, 1);
    EXPECT_EQ(doy_objeto_combo(list), 7);
    posiciono_objeto_combo(8, list);
    EXPECT_EQ(list.currentIndex, 1);
}

} // namespace
