/*
 * Checks a permission pass that, when the active window paints, sets a named property of each
 * registered control to its "yes" or "no" value depending on the tasks linked to it.
 * PermissionModel holds tasks and per-form component rows, ComponentApplier reads them, and
 * SecurityMessageHook wraps the applier, switches it on and off, and restarts an inactivity
 * countdown on input. The fixture fills the model, activates security, then shows and activates a
 * dialog whose form and control names match the rows apart from case. Each test paints or sends
 * events and checks the controls.
 */
#include "component_applier.h"
#include "permission_model.h"
#include "security_message_hook.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// An active task and an inactive one; a row linked to the inactive one takes its "no" value.
constexpr int kTareaPermitida = 1;
constexpr int kTareaNegada = 2;

// A small form with one control of each kind the components reach.
class VentanaPrueba : public QDialog
{
public:
    VentanaPrueba()
    {
        // Matches the form registered as "TFRMPRUEBA", so form names are compared without case.
        setObjectName(QStringLiteral("TFrmPrueba"));
        auto *layout = new QVBoxLayout(this);
        auto *menu = new QMenuBar(this);
        nueva = menu->addMenu(QStringLiteral("Archivo"))->addAction(QStringLiteral("Nueva"));
        nueva->setObjectName(QStringLiteral("Nueva1"));
        layout->setMenuBar(menu);
        btnAceptar = agrego<QPushButton>(layout, "btnAceptar");
        btnGeneral = agrego<QToolButton>(layout, "btnGeneral");
        btnDoble = agrego<QPushButton>(layout, "btnDoble");
        edNombre = agrego<QLineEdit>(layout, "edNombre");
        lblTitulo = agrego<QLabel>(layout, "lblTitulo");
        chkActivo = agrego<QCheckBox>(layout, "chkActivo");
        lvLista = agrego<QTreeWidget>(layout, "lvLista");
        // Three rows whose texts the TLISTITEM rows match by item text, without case.
        for (const char *texto : {"Ver", "Borrar", "Imprimir"})
            lvLista->addTopLevelItem(new QTreeWidgetItem(QStringList{QString::fromLatin1(texto)}));
        resize(300, 400);
    }

    template <typename Control>
    Control *agrego(QVBoxLayout *layout, const char *nombre)
    {
        // Parented to the dialog, which owns and deletes it.
        auto *control = new Control(this);
        control->setObjectName(QString::fromLatin1(nombre));
        layout->addWidget(control);
        return control;
    }

    // Whether the row at this index is disabled.
    bool atenuado(int fila) const { return lvLista->topLevelItem(fila)->isDisabled(); }

    QAction *nueva;
    QPushButton *btnAceptar;
    QToolButton *btnGeneral;
    QPushButton *btnDoble;
    QLineEdit *edNombre;
    QLabel *lblTitulo;
    QCheckBox *chkActivo;
    QTreeWidget *lvLista;
};

class ComponentApplicationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        agrego_tarea(kTareaPermitida, true);
        agrego_tarea(kTareaNegada, false);
        // Control and property names are written in several cases, and each must still match its
        // control.
        registro("BTNACEPTAR", "ENABLED", "1", "0", {kTareaNegada});
        registro("edNombre", "ReadOnly", "0", "1", {kTareaNegada});
        registro("lblTitulo", "Caption", "Con permiso", "Sin permiso", {kTareaNegada});
        registro("chkActivo", "VISIBLE", "1", "0", {kTareaNegada});
        registro("lvLista", "TLISTITEM", "borrar", "", {kTareaNegada});
        // The permitted row enables "Ver", and the test disables it first to show this.
        registro("LVLISTA", "tlistitem", "VER", "", {kTareaPermitida});
        registro("nueva1", "Enabled", "1", "0", {kTareaNegada});
        // Linked to a task id that is not in the program's list: stays on.
        registro("btnGeneral", "Text", "General", "-", {kTareaPermitida, 99});
        // Linked to both tasks and expected disabled, so one inactive task is enough.
        registro("btnDoble", "Enabled", "1", "0", {kTareaPermitida, kTareaNegada});
        // Registered before the control exists; it is added in a later test.
        registro("btnTardio", "Enabled", "1", "0", {kTareaNegada});
        registro("btnAceptar", "Colour", "1", "0", {kTareaNegada});  // no such property
        // A row for a control this window does not have.
        registro("noExiste", "Enabled", "1", "0", {kTareaNegada});
        hook.setSeguridadActiva(true);
        ventana.show();
        // Activated because only the active window gets the pass.
        QApplication::setActiveWindow(&ventana);
    }

    void agrego_tarea(int id, bool activa)
    {
        TTarea &tarea = modelo.Tareas.add();
        tarea.Id = id;
        tarea.activa = activa;
    }

    void registro(const char *control, const char *propiedad, const char *si, const char *no,
                  std::initializer_list<int> tareas)
    {
        // Each call adds one component row under the test form's name.
        TFormComponent &componente = modelo.Forms.addForm(QStringLiteral("TFRMPRUEBA"))
                                         .Components.add();
        componente.ComponentName = QString::fromLatin1(control);
        componente.Propiedad = QString::fromLatin1(propiedad);
        componente.Valor_SI = QString::fromLatin1(si);
        componente.Valor_NO = QString::fromLatin1(no);
        // The two values after the id are passed the same way for every task.
        for (int id : tareas)
            componente.addTarea(id, 0, true);
    }

    // Lets the window paint, which runs the pass.
    void pinto()
    {
        // update plus processEvents, then repaint, to force a paint now.
        ventana.update();
        QApplication::processEvents();
        ventana.repaint();
    }

    // Order matters: the applier is built from the model and the hook from the applier, and
    // members are built in declaration order.
    PermissionModel modelo;
    ComponentApplier aplicador{modelo};
    SecurityMessageHook hook{aplicador};
    VentanaPrueba ventana;
};

TEST_F(ComponentApplicationTest, APaintAppliesEveryRegisteredComponent)
{
    ventana.lvLista->topLevelItem(0)->setDisabled(true);
    pinto();
    EXPECT_FALSE(ventana.btnAceptar->isEnabled());
    EXPECT_TRUE(ventana.edNombre->isReadOnly());
    EXPECT_EQ(ventana.lblTitulo->text(), QStringLiteral("Sin permiso"));
    EXPECT_TRUE(ventana.chkActivo->isHidden());
    EXPECT_FALSE(ventana.nueva->isEnabled());
    EXPECT_EQ(ventana.btnGeneral->text(), QStringLiteral("General"));
    EXPECT_FALSE(ventana.btnDoble->isEnabled());
    // Rows are matched by text; the unregistered row is left as it was.
    EXPECT_FALSE(ventana.atenuado(0));  // "Ver": on, brought back
    EXPECT_TRUE(ventana.atenuado(1));   // "Borrar": off
    EXPECT_FALSE(ventana.atenuado(2));  // not registered
}

TEST_F(ComponentApplicationTest, ControlsChangedByTheWindowAreBroughtBackAtTheNextPaint)
{
    pinto();
    // The window undoes the pass, and the next paint must set each value again.
    ventana.btnAceptar->setEnabled(true);
    ventana.chkActivo->show();
    ventana.lblTitulo->setText(QStringLiteral("Otro"));
    ventana.nueva->setEnabled(true);
    pinto();
    EXPECT_FALSE(ventana.btnAceptar->isEnabled());
    EXPECT_TRUE(ventana.chkActivo->isHidden());
    EXPECT_EQ(ventana.lblTitulo->text(), QStringLiteral("Sin permiso"));
    EXPECT_FALSE(ventana.nueva->isEnabled());
}

TEST_F(ComponentApplicationTest, AControlAddedLaterIsFoundAtTheNextPaint)
{
    pinto();
    // Added after the first paint, so the next paint must find controls by name each time.
    auto *tardio = ventana.agrego<QPushButton>(static_cast<QVBoxLayout *>(ventana.layout()),
                                               "btnTardio");
    tardio->show();
    pinto();
    EXPECT_FALSE(tardio->isEnabled());
}

TEST_F(ComponentApplicationTest, AWindowThatIsNotActiveIsLeftAlone)
{
    // A second dialog with the same name; its button is not changed while the other window is
    // active, and is disabled once this one is active and repaints.
    QDialog otra;
    otra.setObjectName(QStringLiteral("TFrmPrueba"));
    auto *boton = new QPushButton(&otra);
    boton->setObjectName(QStringLiteral("btnAceptar"));
    otra.show();
    QApplication::processEvents();
    QApplication::setActiveWindow(&ventana);
    boton->setEnabled(true);
    otra.repaint();
    EXPECT_TRUE(boton->isEnabled());
    QApplication::setActiveWindow(&otra);
    otra.repaint();
    EXPECT_FALSE(boton->isEnabled());
}

TEST_F(ComponentApplicationTest, NothingIsAppliedWhileSecurityIsInactive)
{
    // Neither a paint nor an explicit Repaint_Form applies anything while off; after switching
    // back on, Repaint_Form applies the rows.
    hook.setSeguridadActiva(false);
    pinto();
    hook.Repaint_Form();
    EXPECT_TRUE(ventana.btnAceptar->isEnabled());
    hook.setSeguridadActiva(true);
    hook.Repaint_Form();
    EXPECT_FALSE(ventana.btnAceptar->isEnabled());
}

TEST_F(ComponentApplicationTest, MouseMovesAndKeyPressesRestartTheInactivityCountdown)
{
    int reinicios = 0;
    hook.setReinicioInactividad([&reinicios] { ++reinicios; });
    QKeyEvent tecla(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QKeyEvent suelta(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QMouseEvent movimiento(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton,
                           Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(ventana.edNombre, &tecla);
    QApplication::sendEvent(ventana.edNombre, &suelta);
    QApplication::sendEvent(ventana.btnAceptar, &movimiento);
    // A key press and a mouse move restart the countdown and the key release does not, giving 2.
    EXPECT_EQ(reinicios, 2);

    hook.setSeguridadActiva(false);
    // While security is off, input restarts nothing.
    QApplication::sendEvent(ventana.edNombre, &tecla);
    EXPECT_EQ(reinicios, 2);
}

} // namespace
