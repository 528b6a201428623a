#pragma once

#include "editor_fixture.h"
#include "recording_desktop.h"
#include "tcotizacion.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <memory>

class QComboBox;
class QPushButton;

// A check of "Aceptar" that fails: how the form is spoilt, the message, the control focused
// (none for a control that cannot take the focus).
template <typename Editor>
struct CasoRechazo
{
    const char *nombre;
    std::function<void(Editor &)> preparo;
    QString mensaje;
    const char *foco;
};

// The editor fixture with the template folder as the program's global, and the desktop
// recording what the windows open.
class QuotationEditorTest : public EditorTest
{
protected:
    void SetUp() override;

    // The value of one column of a stored quotation.
    QString guardado(int codigo, const QString &columna);
    int cantidad_cotizaciones();
    // Fills a "Rubro de Facturación" window with a fixed-amount item in dollars and accepts it.
    void escribo_rubro(QDialog *ventana, const QString &nombre);

    // The editor as the main window opens it: on the stored quotation, or on a new one.
    template <typename Editor>
    std::unique_ptr<Editor> abro_editor(Tcotizacion &coti, int codigo, int usuario)
    {
        if (codigo > 0)
            EXPECT_TRUE(coti.cargo(codigo));
        else
            coti.inicializo();
        auto ventana = std::make_unique<Editor>(usuario);
        ventana->alta = codigo == 0;
        ventana->cargo_form();
        return ventana;
    }

    // Each case on a fresh valid window: only its message, its focus, the window left open
    // and nothing saved.
    template <typename Editor>
    void compruebo_rechazos(const QList<CasoRechazo<Editor>> &casos, QPushButton *Editor::*aceptar,
                            const std::function<std::unique_ptr<Editor>()> &abro_valida)
    {
        for (const CasoRechazo<Editor> &caso : casos) {
            SCOPED_TRACE(caso.nombre);
            mensajes.clear();
            const std::unique_ptr<Editor> ventana = abro_valida();
            caso.preparo(*ventana);
            const int antes = cantidad_cotizaciones();
            (ventana.get()->*aceptar)->click();
            EXPECT_EQ(errores(), QStringList{caso.mensaje});
            if (caso.foco != nullptr) {
                EXPECT_EQ(ventana->focusWidget()->objectName(), QLatin1String(caso.foco));
            }
            EXPECT_NE(ventana->result(), QDialog::Accepted);
            EXPECT_EQ(cantidad_cotizaciones(), antes);
        }
    }

    RecordingDesktop escritorio;
};

// Picks the entry of that text as the user would.
void elijo(QComboBox *combo, const QString &texto);
