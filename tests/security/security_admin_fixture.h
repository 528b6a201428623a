#pragma once

#include "../data/engine_fixture.h"
#include "dialog_script.h"
#include "recording_message_sink.h"

#include <QMainWindow>

#include <QDialog>

class QMenu;
class QTreeWidget;
class TSecurity;
class Tseg_Form1;

// The named control of the dialog.
template <typename Widget>
Widget *child(QDialog *dialog, const char *name)
{
    auto *found = dialog->findChild<Widget *>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

QStringList captions(const QTreeWidget *list);
// Drags the row of that caption from one list of the dialog onto its partner.
void drag(QDialog *dialog, const char *from, const char *to, const QString &caption);
// Selects the row of that caption in the list `from` and presses the button that moves it.
void moveWithButton(QDialog *dialog, const char *from, const QString &caption, const char *button);

// A security database with this test program registered as program 5 (tasks, groups and users
// of a small office) and a component whose administrator logged in; the administration window
// is prepared on that component without being shown, so that a test drives it through its
// lists and popup commands while the script plays the windows they open.
class SecurityAdminTest : public EngineTest
{
protected:
    static constexpr int kPrograma = 5;
    static constexpr int kOtroPrograma = 7;

    void SetUp() override;
    void TearDown() override;

    // A component with that user logged in; its requests to end the program are recorded.
    TSecurity *loginAs(const QString &login, const QString &password);
    // The administration window of the administrator's component, showing the list of the node.
    Tseg_Form1 &administration(const QString &node = QStringLiteral("Seguridad"));
    void showNode(const QString &node);
    void select(const QString &caption);
    // Opens the list's popup (as the right button does) and runs the entry.
    void run(QMenu *popup, const QString &entry);
    bool entryVisible(QMenu *popup, const QString &entry);
    QStringList listCaptions() const;

    static QString exePath();
    // Saves the dialog's image into $QM_SCREENSHOT_DIR as <name>@<scale>.png, when it is set.
    static void screenshot(QDialog *dialog, const QString &name);

    using EngineTest::run;

    QMainWindow owner;
    RecordingMessageSink messages;
    DialogScript script;
    QList<int> terminations;
    std::unique_ptr<Tseg_Form1> window;

private:
    void prepareTables();
};

// The administration windows do not depend on the engine: SQLite is enough.
#define QM_INSTANTIATE_FOR_SQLITE(suite)                                                          \
    INSTANTIATE_TEST_SUITE_P(Engines, suite, ::testing::Values(Engine::SQLite), engineName)
