/*
 * Checks Tprincipal's menus, toolbar buttons and status-bar version label, and how often its
 * first-activation step runs. describeMenus and describeToolbar flatten each bar into strings, so
 * a whole layout is compared in one EXPECT_EQ and any extra, missing or reordered entry fails it.
 * waitFor and activate pump the event loop until a window is really active, because the window
 * system grants activation in its own time. Each test gets a new Tprincipal from the fixture.
 */
#include "program_info.h"
#include "tprincipal.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace {

// One line per menu: its title, then "name:caption" of each item ("-" for a separator), with
// the shortcut in brackets where there is one.
QStringList describeMenus(const QMenuBar *menuBar)
{
    QStringList lines;
    // Each menu bar action is a menu's title. The Listados menu, for example, gives
    // "Listados|Listar1:Listar|MostrarCotizPorCliente1:Mostrar Cotiz. Por Cliente".
    for (const QAction *menuAction : menuBar->actions()) {
        QStringList parts{menuAction->text()};
        for (const QAction *item : menuAction->menu()->actions()) {
            // Separators keep their object name, so one named N1 prints as "N1:-". A shortcut is
            // appended, as in "Configuracin1:Configuración[F4]".
            QString part = item->objectName() + QLatin1Char(':')
                           + (item->isSeparator() ? QStringLiteral("-") : item->text());
            if (!item->shortcut().isEmpty())
                part += QLatin1Char('[') + item->shortcut().toString() + QLatin1Char(']');
            parts << part;
        }
        lines << parts.join(QLatin1Char('|'));
    }
    return lines;
}

// "name:caption" of each toolbar button, "-" for a separator.
QStringList describeToolbar(QToolBar *toolBar)
{
    QStringList parts;
    for (QAction *action : toolBar->actions()) {
        // The name and caption are read from the button widget, not from the action. Anything that
        // is not a QToolButton, such as a separator's widget, prints as "-".
        const auto *button = qobject_cast<QToolButton *>(toolBar->widgetForAction(action));
        parts << (button ? button->objectName() + QLatin1Char(':') + button->text()
                         : QStringLiteral("-"));
    }
    return parts;
}

bool waitFor(const std::function<bool()> &condition)
{
    // Gives the condition up to 5000 ms, handling events for at most 50 ms per turn. The final
    // check lets a condition met at the deadline still pass; false means it timed out.
    QDeadlineTimer deadline(5000);
    while (!condition() && !deadline.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    return condition();
}

bool activate(QWidget *window)
{
    window->show();
    window->activateWindow();
    // The window system may grant activation later or not at all, so callers assert on the result
    // instead of assuming it.
    return waitFor([window] { return window->isActiveWindow(); });
}

class MainWindowTest : public testing::Test
{
protected:
    // Takes the first QLabel under the status bar. It is null if there is none, which the version
    // test asserts against before using it.
    QLabel *versionPanel() const { return window.statusBar()->findChild<QLabel *>(); }

    Tprincipal window;
};

TEST_F(MainWindowTest, HasTheMenusOfTheProgramInOrder)
{
    ASSERT_EQ(window.menuBar()->objectName(), "MainMenu1");
    const QStringList expected{
        "Archivo|Codigos1:No Aceptacion|N1:-|Configuracin1:Configuración[F4]",
        "Cotización General|Nueva1:Nueva|Modificar1:Modificar|Eliminar1:Eliminar|Enviar1:Enviar|"
        "Responder1:Responder|VerAcepadas1:Ver Acepadas|VerRechazadas1:Ver Rechazadas|Prorrogar1:Prorrogar|"
        "ImprimirRTF1:Reporte|ModificarAceptadas2:Modificar Aceptadas",
        "Cotización Particular|Nueva2:Nueva|Modificacion1:Modificar|Enviar2:Enviar|"
        "Responder2:Responder|Eliminar2:Eliminar|Prorrogar2:Prorrogar|VerAceptadas1:Ver Aceptadas|"
        "VerRechazadas2:Ver Rechazadas|ReporteWord1:Reporte Word|"
        "ModificarAceptadas1:Modificar Aceptadas",
        "Listados|Listar1:Listar|MostrarCotizPorCliente1:Mostrar Cotiz. Por Cliente",
    };
    EXPECT_EQ(describeMenus(window.menuBar()), expected);
}

TEST_F(MainWindowTest, HasTheToolbarButtonsInOrder)
{
    auto *toolBar = window.findChild<QToolBar *>(QStringLiteral("ToolBar1"));
    ASSERT_NE(toolBar, nullptr);
    const QStringList expected{"btnGeneral:General",
                               "btnParticular:Particular",
                               "-",
                               "btnEnviarGeneral:Enviar General",
                               "btnEnviarParticular:Enviar Particular",
                               "-",
                               "btnListado:Listado"};
    EXPECT_EQ(describeToolbar(toolBar), expected);

    for (const QToolButton *button : toolBar->findChildren<QToolButton *>(
             QRegularExpression(QStringLiteral("^btn")))) {
        SCOPED_TRACE(button->objectName().toStdString());
        EXPECT_EQ(button->size(), QSize(84, 52));
        EXPECT_EQ(button->iconSize(), QSize(32, 32));
        EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
        EXPECT_FALSE(button->icon().pixmap(32, 32).isNull());
    }
}

TEST_F(MainWindowTest, ShowsTheVersionOnEveryActivation)
{
    EXPECT_EQ(window.windowTitle(), "Cotizaciones");
    EXPECT_EQ(window.statusBar()->objectName(), "status");
    ASSERT_NE(versionPanel(), nullptr);
    EXPECT_EQ(versionPanel()->width(), 150);

    int firstActivations = 0;
    QObject::connect(&window, &Tprincipal::primeraActivacion, [&] { ++firstActivations; });
    ASSERT_TRUE(activate(&window));
    EXPECT_EQ(versionPanel()->text(), "Versión: " + ProgramInfo::version());
    EXPECT_EQ(ProgramInfo::version().count(QLatin1Char('.')), 3);

    QWidget other;
    ASSERT_TRUE(activate(&other));
    // The label is cleared while another widget is active, so the text seen after reactivating
    // must have been written again by that activation, while the counter stays at 1.
    versionPanel()->clear();
    ASSERT_TRUE(activate(&window));

    EXPECT_EQ(versionPanel()->text(), "Versión: " + ProgramInfo::version());
    EXPECT_EQ(firstActivations, 1);
}

// A desktop that never activates the window still gets the first-activation step (the login).
TEST_F(MainWindowTest, FirstShowingStartsTheFirstActivationOnce)
{
    int firstActivations = 0;
    QObject::connect(&window, &Tprincipal::primeraActivacion, [&] { ++firstActivations; });
    window.show();
    // Events are processed once, without waiting for activation, so the step must follow from
    // showing alone.
    QCoreApplication::processEvents();
    EXPECT_EQ(firstActivations, 1);
    EXPECT_EQ(versionPanel()->text(), "Versión: " + ProgramInfo::version());

    window.hide();
    window.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(firstActivations, 1);
}

}  // namespace
