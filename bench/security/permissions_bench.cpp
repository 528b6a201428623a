/*
 * Measures, with Google Benchmark, how long permission passes take on one large dialog. The dialog
 * has 60 controls and a 20-row tree, and a permission model ties 40 components to two tasks. A
 * single shared FormaDePrueba builds the dialog, fills the model, then shows the dialog and makes
 * it active. Each benchmark wraps that model in a fresh ComponentApplier and calls aplico, or goes
 * through a SecurityMessageHook's eventFilter. The last benchmark calls invalido before every
 * aplico.
 */
#include "component_applier.h"
#include "permission_model.h"
#include "security_message_hook.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPushButton>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

namespace {

// A form of 60 controls, 40 of them gated by components (half of them off).
class FormaDePrueba
{
public:
    FormaDePrueba()
    {
        ventana.setObjectName(QStringLiteral("TFrmGrande"));
        auto *layout = new QGridLayout(&ventana);
        // Each control goes at row i / 6, column i % 6, so the grid is 10 rows of 6; for example i
        // = 37 lands at row 6, column 1, and the tree goes below at row 10 across all six columns.
        for (int i = 0; i < 60; ++i)
            layout->addWidget(control(i), i / 6, i % 6);
        auto *lista = new QTreeWidget(&ventana);
        lista->setObjectName(QStringLiteral("lvLista"));
        for (int i = 0; i < 20; ++i)
            lista->addTopLevelItem(new QTreeWidgetItem(QStringList{QStringLiteral("Fila %1").arg(i)}));
        layout->addWidget(lista, 10, 0, 1, 6);
        // The tasks and components are put in the model before the window is shown, so every
        // benchmark starts from a full model.
        agrego_tareas();
        registro_componentes();
        // The window is shown, made active and its pending events processed before any benchmark
        // times anything.
        ventana.show();
        QApplication::setActiveWindow(&ventana);
        QApplication::processEvents();
    }

    PermissionModel modelo;
    QDialog ventana;

private:
    QWidget *control(int i)
    {
        QWidget *w = nullptr;
        // The kind cycles with i % 4: Control0 is a button, Control1 a line edit, Control2 a label
        // and Control3 a check box, then again from Control4.
        switch (i % 4) {
        case 0: w = new QPushButton(QStringLiteral("Botón"), &ventana); break;
        case 1: w = new QLineEdit(&ventana); break;
        case 2: w = new QLabel(QStringLiteral("Etiqueta"), &ventana); break;
        default: w = new QCheckBox(QStringLiteral("Opción"), &ventana); break;
        }
        w->setObjectName(QStringLiteral("Control%1").arg(i));
        return w;
    }

    void agrego_tareas()
    {
        for (int id = 1; id <= 2; ++id) {
            TTarea &tarea = modelo.Tareas.add();
            tarea.Id = id;
            // Only task 1 is active; task 2 is not.
            tarea.activa = id == 1;
        }
    }

    void registro_componentes()
    {
        static const char *const propiedades[] = {"ENABLED", "ReadOnly", "Caption", "VISIBLE"};
        TProgramForm &forma = modelo.Forms.addForm(QStringLiteral("TFRMGRANDE"));
        // Only CONTROL0 to CONTROL38 get a component; Control39 to Control59 have none.
        for (int i = 0; i < 39; ++i) {
            TFormComponent &c = forma.Components.add();
            // Names here are upper case, while the widgets carry "Control%1" and the dialog
            // "TFrmGrande".
            c.ComponentName = QStringLiteral("CONTROL%1").arg(i);
            // Property index i % 4 follows the control kind, so i = 2 puts "Caption" on a label
            // and gets the text values; the other properties get "1" and "0".
            c.Propiedad = QString::fromLatin1(propiedades[i % 4]);
            const bool texto = i % 4 == 2;
            c.Valor_SI = texto ? QStringLiteral("Con permiso") : QStringLiteral("1");
            c.Valor_NO = texto ? QStringLiteral("Sin permiso") : QStringLiteral("0");
            // Task 1 + i % 2 puts even components on the active task and odd ones on the inactive
            // one; for example CONTROL5 goes to task 2.
            c.addTarea(1 + i % 2, 0, true);
        }
        TFormComponent &items = forma.Components.add();
        items.ComponentName = QStringLiteral("lvLista");
        items.Propiedad = QStringLiteral("TLISTITEM");
        items.Valor_SI = QStringLiteral("Fila 7");
        // The tree row "Fila 7" is tied to the inactive task 2.
        items.addTarea(2, 0, true);
    }
};

FormaDePrueba &forma()
{
    // As a function-local static, the form is built on the first call only and is then shared by
    // all benchmarks; like any QWidget, it needs a QApplication to exist by then.
    static FormaDePrueba forma;
    return forma;
}

// The pass that runs on a paint of the active window, its controls already resolved.
void BM_PasadaDePintura(benchmark::State &state)
{
    ComponentApplier aplicador(forma().modelo);
    // One untimed pass runs before the loop, so the timed passes find the controls already
    // resolved.
    aplicador.aplico(&forma().ventana);
    for (auto _ : state)
        aplicador.aplico(&forma().ventana);
}
BENCHMARK(BM_PasadaDePintura);

// A paint event of a control of the active window through the application's filter.
void BM_PinturaPorElFiltro(benchmark::State &state)
{
    ComponentApplier aplicador(forma().modelo);
    SecurityMessageHook hook(aplicador);
    hook.setSeguridadActiva(true);
    // Control5 is a line edit (5 % 4 = 1) whose component CONTROL5 is on the inactive task 2.
    QWidget *control = forma().ventana.findChild<QWidget *>(QStringLiteral("Control5"));
    // The same paint event object is reused in every iteration.
    QPaintEvent evento(control->rect());
    for (auto _ : state)
        benchmark::DoNotOptimize(hook.eventFilter(control, &evento));
}
BENCHMARK(BM_PinturaPorElFiltro);

// Any other event costs a comparison.
void BM_OtroEventoPorElFiltro(benchmark::State &state)
{
    ComponentApplier aplicador(forma().modelo);
    SecurityMessageHook hook(aplicador);
    hook.setSeguridadActiva(true);
    QEvent evento(QEvent::UpdateRequest);
    for (auto _ : state)
        benchmark::DoNotOptimize(hook.eventFilter(&forma().ventana, &evento));
}
BENCHMARK(BM_OtroEventoPorElFiltro);

// The first pass after the window's controls changed: they are found again.
void BM_PasadaTrasCambioDeControles(benchmark::State &state)
{
    ComponentApplier aplicador(forma().modelo);
    for (auto _ : state) {
        // Calling invalido before every aplico makes each iteration pay for finding the controls
        // again.
        aplicador.invalido(&forma().ventana);
        aplicador.aplico(&forma().ventana);
    }
}
BENCHMARK(BM_PasadaTrasCambioDeControles);

} // namespace
