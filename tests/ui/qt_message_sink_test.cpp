/*
 * Runs the message functions mensaje_error, mensaje_informacion, confirmo and elijo through a real
 * QtMessageSink, installed with set_message_sink for each test and swapped back afterwards. Each
 * call shows a modal box and blocks, so the test first schedules a timer callback that waits for
 * the box, records its icon, title, text, buttons and default, and presses the chosen button; the
 * call then returns that answer for checking.
 */
#include "mensajes.h"
#include "qt_message_sink.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// What a message box showed before the test pressed one of its buttons.
struct BoxSeen
{
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    QString text;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;  // what Enter presses
};

// Waits for the modal message box to open, notes what it shows and presses the button.
void pressWhenShown(QMessageBox::StandardButton button, BoxSeen &seen)
{
    // Retries every 10 ms until a modal box is active, since the timer is set before the call that
    // opens it; seen is written by reference, so it must outlive the box.
    QTimer::singleShot(10, [button, &seen] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box == nullptr) {
            pressWhenShown(button, seen);
            return;
        }
        seen = {box->icon(), box->windowTitle(), box->text(), box->standardButtons(),
                box->standardButton(box->defaultButton())};
        box->button(button)->click();
    });
}

struct BoxCase
{
    const char *name;
    std::function<bool(const QString &)> show;  // through the message seam
    QMessageBox::StandardButton press;
    bool expectedAnswer;
    QMessageBox::Icon expectedIcon;
    QMessageBox::StandardButtons expectedButtons;
    QMessageBox::StandardButton expectedDefault;
};

// Error and information boxes have no answer, so their lambdas return false to fit show.
const BoxCase kBoxCases[] = {
    {"error", [](const QString &t) { mensaje_error(t); return false; }, QMessageBox::Ok, false,
     QMessageBox::Critical, QMessageBox::Ok, QMessageBox::NoButton},
    {"information", [](const QString &t) { mensaje_informacion(t); return false; }, QMessageBox::Ok,
     false, QMessageBox::Information, QMessageBox::Ok, QMessageBox::NoButton},
    // Every question asks before deleting something: Enter answers No.
    {"confirm_ok", confirmo, QMessageBox::Ok, true, QMessageBox::Question,
     QMessageBox::Ok | QMessageBox::No, QMessageBox::No},
    {"confirm_no", confirmo, QMessageBox::No, false, QMessageBox::Question,
     QMessageBox::Ok | QMessageBox::No, QMessageBox::No},
};

class QtMessageSinkTest : public testing::TestWithParam<BoxCase>
{
protected:
    // Keeps the real sink in place for the test and puts the earlier one back after.
    void SetUp() override { previous_ = set_message_sink(&sink_); }
    void TearDown() override { set_message_sink(previous_); }

private:
    QtMessageSink sink_;
    MessageSink *previous_ = nullptr;
};

TEST_P(QtMessageSinkTest, ShowsAModalBoxAndReturnsTheAnswer)
{
    const BoxCase &c = GetParam();
    BoxSeen seen;
    pressWhenShown(c.press, seen);
    EXPECT_EQ(c.show(QStringLiteral("¿Texto?")), c.expectedAnswer);
    EXPECT_EQ(seen.text, QStringLiteral("¿Texto?"));
    EXPECT_EQ(seen.icon, c.expectedIcon);
    EXPECT_EQ(seen.buttons, c.expectedButtons);
    EXPECT_EQ(seen.defaultButton, c.expectedDefault);
    // Each box has a title although the call gives only text.
    EXPECT_FALSE(seen.title.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Cases, QtMessageSinkTest, testing::ValuesIn(kBoxCases),
                         [](const testing::TestParamInfo<BoxCase> &info) { return info.param.name; });

// A choice box: one button per choice, the first pressed by Enter; the one pressed, or -1 when
// the box is closed without a choice.
TEST(QtMessageSinkChoiceTest, ShowsOneButtonPerChoiceAndReturnsThePressedOne)
{
    QtMessageSink sink;
    MessageSink *previous = set_message_sink(&sink);
    const QStringList opciones{QStringLiteral("Recargar la guardada"),
                               QStringLiteral("Seguir editando"), QStringLiteral("Guardar encima")};
    // Presses the third button, then the first, then closes the box without a choice.
    for (const int pulsado : {2, 0, -1}) {
        SCOPED_TRACE(pulsado);
        QStringList botones;
        QString por_defecto;
        // Captures itself by reference so it can reschedule until the box appears.
        std::function<void()> atiendo = [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (box == nullptr) {
                QTimer::singleShot(10, atiendo);
                return;
            }
            for (QAbstractButton *boton : box->buttons())
                botones << boton->text();
            por_defecto = box->defaultButton()->text();
            if (pulsado < 0)
                box->reject();
            else
                box->buttons().at(pulsado)->click();
        };
        QTimer::singleShot(10, atiendo);
        EXPECT_EQ(elijo(QStringLiteral("¿Qué desea hacer?"), opciones), pulsado);
        EXPECT_EQ(botones, opciones);
        EXPECT_EQ(por_defecto, opciones.first());
    }
    // The earlier sink is restored only at the end, after all three rounds.
    set_message_sink(previous);
}

} // namespace
