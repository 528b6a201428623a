/*
 * Tests TComboBoxImp, a combo of names with codes. In filtering mode it narrows the shown items,
 * on each key release, to names containing the typed text regardless of case. The fixture loads
 * three clients with codes and then counts currentIndexChanged signals, starting from zero after
 * loading. type() acts like the user: it sets the edit text and sends the release of its last key.
 * Further tests cover copying and clearing the name and code pairs, and the program-wide switch
 * that decides whether new combos are editable.
 */
#include "item_list.h"
#include "tcombo_box_imp.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

// The user's text in the edit field, then the release of its last key.
void type(TComboBoxImp *combo, const QString &text)
{
    combo->lineEdit()->setText(text);
    // The text must not be empty, since its last character is read. The upper-cased character
    // serves as the key code, because Qt's letter key codes are the uppercase values.
    QKeyEvent release(QEvent::KeyRelease, text.back().toUpper().unicode(), Qt::NoModifier,
                      text.right(1));
    QApplication::sendEvent(combo, &release);
}

class FilteringComboTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Filtering mode is switched on before the items are loaded.
        combo.SetSmart(true);
        QObject::connect(&combo, &QComboBox::currentIndexChanged, [this] { ++changes; });
        ItemList clients;
        clients.add(QStringLiteral("ACMON"), 2);
        clients.add(QStringLiteral("ACME SA"), 1);
        clients.add(QStringLiteral("ZETA"), 3);
        combo.AddStrings(clients);
        // The counter is reset here so that the tests count only the changes caused by typing.
        changes = 0;
    }

    QStringList shownNames() const
    {
        QStringList names;
        for (int i = 0; i < combo.count(); ++i)
            names << combo.itemText(i);
        return names;
    }

    TComboBoxImp combo;
    int changes = 0;
};

TEST_F(FilteringComboTest, NamesAreShownSortedWithTheirCodes)
{
    // The names were added unsorted and are shown sorted. Index 1 is ACMON, and its code 2 shows
    // that each code follows its name through the sort.
    EXPECT_EQ(shownNames(), (QStringList{"ACME SA", "ACMON", "ZETA"}));
    combo.setCurrentIndex(1);
    EXPECT_EQ(combo.GetCodigo(), 2);
}

TEST_F(FilteringComboTest, SingleMatchIsSelectedWithTheUntypedPartHighlighted)
{
    type(&combo, QStringLiteral("MON"));

    EXPECT_EQ(shownNames(), QStringList{"ACMON"});
    EXPECT_EQ(combo.currentText(), "ACMON");
    EXPECT_EQ(combo.GetCodigo(), 2);
    // The selection starts where the typed length ends: ACMON has 5 letters and 3 were typed, so
    // the last 2 ("ON") are selected.
    EXPECT_EQ(combo.lineEdit()->selectedText(), "ON");
    EXPECT_GE(changes, 1);
}

TEST_F(FilteringComboTest, SeveralMatchesKeepTheTypedTextWithoutSelection)
{
    type(&combo, QStringLiteral("ac"));

    EXPECT_EQ(shownNames(), (QStringList{"ACME SA", "ACMON"}));
    // With two matches the user's "ac" stays as typed, the cursor sits after it and nothing is
    // selected. The code is -1 and no index change is signalled.
    EXPECT_EQ(combo.currentText(), "ac");
    EXPECT_EQ(combo.lineEdit()->cursorPosition(), 2);
    EXPECT_EQ(combo.GetCodigo(), -1);
    EXPECT_EQ(changes, 0);
}

TEST_F(FilteringComboTest, ClearingTheFilterShowsEveryName)
{
    type(&combo, QStringLiteral("Z"));
    ASSERT_EQ(shownNames(), QStringList{"ZETA"});
    combo.lineEdit()->clear();
    // After clearing the text, a Backspace release makes the combo filter again, and the empty
    // text matches all three names.
    QKeyEvent backspace(QEvent::KeyRelease, Qt::Key_Backspace, Qt::NoModifier);
    QApplication::sendEvent(&combo, &backspace);

    EXPECT_EQ(shownNames().size(), 3);
}

TEST_F(FilteringComboTest, CopyAndClearWorkOnNamesAndCodes)
{
    TComboBoxImp copy;
    copy.AddItem(QStringLiteral("OLD"), 9);
    // The "OLD" entry is gone and both the codes and the shown items number 3, so AddData replaces
    // what was in the combo.
    copy.AddData(combo);
    EXPECT_EQ(copy.Datos.size(), 3);
    EXPECT_EQ(copy.count(), 3);

    // Clear empties the codes as well as the shown items, and GetCodigo then gives -1.
    copy.Clear();
    EXPECT_TRUE(copy.Datos.isEmpty());
    EXPECT_EQ(copy.count(), 0);
    EXPECT_EQ(copy.GetCodigo(), -1);
}

TEST(ComboModeTest, ProgramWideSwitchChoosesTheModeOfNewCombos)
{
    // The switch applies to combos created after it is set. It is set back to false at the end so
    // that later tests start in list mode.
    TComboBoxImp::setFiltradoPorDefecto(false);
    TComboBoxImp list;
    EXPECT_FALSE(list.isEditable());
    TComboBoxImp::setFiltradoPorDefecto(true);
    TComboBoxImp filtering;
    EXPECT_TRUE(filtering.isEditable());
    TComboBoxImp::setFiltradoPorDefecto(false);
}

}  // namespace
