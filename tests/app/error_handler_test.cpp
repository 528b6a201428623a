/*
 * Checks that a command throwing from inside the event loop has its error text shown and the loop
 * carries on. It runs once for a database error and once for a standard exception.
 * RecordingMessageSink collects the messages shown so the test can compare their texts. A separate
 * test checks the icon sizes and desktop file name the application object gives its windows.
 */
#include "edatabaseerror.h"
#include "recording_message_sink.h"

#include <QApplication>
#include <QCoreApplication>
#include <QIcon>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace {

struct FailingCommand
{
    const char *description;
    std::function<void()> run;
    QString shownText;
};

// Each case throws from a timer callback and gives the exact text expected as the error message;
// the accented characters must come through unchanged.
const FailingCommand failingCommands[] = {
    {"database error",
     [] { throw EDatabaseError(QStringLiteral("no such table: COTI0001 (ñandú)")); },
     "no such table: COTI0001 (ñandú)"},
    {"other error", [] { throw std::runtime_error("fuera de rango"); }, "fuera de rango"},
};

// Lets gtest name each parameter by its description in test names and failure output.
void PrintTo(const FailingCommand &command, std::ostream *os)
{
    *os << command.description;
}

class TopLevelErrorHandlerTest : public testing::TestWithParam<FailingCommand>
{
protected:
    RecordingMessageSink messages;
};

// A command fails inside the event loop; the loop goes on and runs the next event.
TEST_P(TopLevelErrorHandlerTest, ShowsTheErrorAndGoesOn)
{
    bool laterEventRan = false;
    QTimer::singleShot(0, GetParam().run);
    // Zero-delay timers run in the order they were started once exec begins. This one runs only if
    // the loop survived the first one's exception, and it ends the loop.
    QTimer::singleShot(0, [&] {
        laterEventRan = true;
        QCoreApplication::quit();
    });

    // exec returning 0 means the loop ended through quit rather than being ended by the exception.
    EXPECT_EQ(QCoreApplication::exec(), 0);

    EXPECT_TRUE(laterEventRan);
    EXPECT_EQ(messages.texts(RecordingMessageSink::Kind::Error), QStringList{GetParam().shownText});
}

INSTANTIATE_TEST_SUITE_P(FailingCommands, TopLevelErrorHandlerTest,
                         testing::ValuesIn(failingCommands));

}  // namespace

// The program's windows carry its icon at every size the desktop draws it.
TEST(ProgramIconTest, TheApplicationGivesItsWindowsTheProgramsIcon)
{
    const QList<QSize> tamanos = QApplication::windowIcon().availableSizes();
    // Each listed size must be among the sizes the icon itself provides.
    for (const int lado : {16, 22, 24, 32, 48, 64, 128, 256})
        EXPECT_TRUE(tamanos.contains(QSize(lado, lado))) << lado;
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral("cotizaciones"));
}
