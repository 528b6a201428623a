/*
 * Runs the main window's quotation commands for general and particular quotations. Most commands
 * show a picker limited to one state, load the chosen code into the shared Cotizacion or
 * CotiCliente object, then edit, delete, report, send for approval, answer or extend it. Editors
 * open read-only when the caller asks, or when the puedo_usar_ callback refuses the permission
 * control that matches the quotation's state. The by-code methods at the end run the same paths
 * without a picker, for callers that already know the code and kind.
 */
#include "comandos_principal.h"

#include "aviso_prorroga.h"
#include "cotizaciones_globales.h"
#include "documento_word.h"
#include "globales.h"
#include "mensajes.h"
#include "pedido_aprobacion.h"
#include "reporte_word.h"
#include "tcoti_cliente.h"
#include "tcoti_general.h"
#include "tcoti_particular.h"
#include "tfrm_confi.h"
#include "tlista_cotis.h"
#include "tlistado.h"
#include "tlistado_coti_cliente.h"
#include "tno_aceptacion_dialogo.h"
#include "tpagebuffer.h"
#include "tresponder.h"
#include "tsecurity_user.h"
#include "tsel_coti.h"
#include "tsel_coti_cliente.h"

#include <QPushButton>

#include <algorithm>

namespace {

// Question for a delete: the quotation's name is appended and, for a general one, the warning
// about its particular quotations.
const QString kPreguntaEliminar = QStringLiteral("Desea eliminar la cotizacion ");

// Shows the picker as the command asks; the chosen row's code when it is accepted with one.
std::optional<int> elijo(TSelCotiBase &dialogo, int estado_selec, const QString &titulo)
{
    // An empty title leaves the picker's own title as it is.
    if (!titulo.isEmpty())
        dialogo.setWindowTitle(titulo);
    dialogo.estado_selec = estado_selec;
    if (dialogo.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialogo.codigo_elegido();
}

// Caps the names listed in the delete warning. Thirteen children, for example, give ten name lines
// plus "y 3 más".
constexpr int kHijasNombradas = 10;

// What deleting a general quotation leaves behind: the particular quotations made from it keep
// it as their parent.
QString aviso_hijas(int codigo)
{
    // This reloads the shared ListaCotis, so whatever list it held before is replaced by the
    // children of codigo.
    ListaCotis->cargo_clientes_con_padre(codigo);
    const int hijas = ListaCotis->count();
    // With no children the warning is empty, and the delete question shows only the name.
    if (hijas == 0)
        return {};
    QStringList nombres;
    for (int i = 0; i < std::min(hijas, kHijasNombradas); ++i) {
        const Titem_lista_cotis &hija = ListaCotis->getitem(i);
        nombres << QStringLiteral("- %1 (%2)").arg(hija.nombre, hija.cliente);
    }
    if (hijas > kHijasNombradas)
        nombres << QStringLiteral("y %1 más").arg(hijas - kHijasNombradas);
    // One child reads "cotización particular ... quedará". Several read "cotizaciones particulares
    // ... quedarán", because the third argument adds the "n".
    return QStringLiteral("\n\nEs la cotización padre de %1 %2, que quedará%3 con su padre "
                          "eliminado:\n%4")
        .arg(hijas)
        .arg(hijas == 1 ? QStringLiteral("cotización particular")
                        : QStringLiteral("cotizaciones particulares"))
        .arg(hijas == 1 ? QString() : QStringLiteral("n"))
        .arg(nombres.join(QLatin1Char('\n')));
}

// Loads the quotation into coti and deletes it when the user confirms.
void elimino(Tcotizacion &coti, int codigo, bool particular)
{
    // Loaded before the question so that the confirmation can show the quotation's name.
    coti.cargo(codigo);
    if (confirmo(kPreguntaEliminar + coti.nombre + (particular ? QString() : aviso_hijas(codigo))))
        coti.elimino(codigo);
}

// An editor opened only to look: its "Aceptar" is off and its title says so.
void solo_para_ver(QDialog &editor, QPushButton *aceptar, bool solo_ver)
{
    aceptar->setEnabled(!solo_ver);
    // The suffix is appended to whatever title the editor has after loading its form.
    if (solo_ver)
        editor.setWindowTitle(editor.windowTitle() + QStringLiteral(" (solo lectura)"));
}

// The loaded quotation becomes a new one dated today, to be saved under a new name, offered
// the validity period of a new quotation.
void preparo_sucesora(Tcotizacion &coti)
{
    // Only these four fields are reset. The loaded items and every other field carry over, so the
    // successor starts as a copy of the chosen quotation.
    coti.codigo = 0;
    coti.fecha = TDateTime::today();
    coti.vigencia_desde = TDateTime();
    coti.vigencia_hasta = TDateTime();
}

}  // namespace

// usuario_ is called each time it is needed, so each command sees the user current at that moment
// rather than the one at construction.
ComandosPrincipal::ComandosPrincipal(QWidget *ventana,
                                     std::function<const TSecurityUser &()> usuario,
                                     std::function<bool(const QString &control)> puedo_usar)
    : ventana_(ventana), usuario_(std::move(usuario)), puedo_usar_(std::move(puedo_usar))
{
}

std::optional<int> ComandosPrincipal::elijo_general(int estado_selec, const QString &titulo)
{
    TSelCoti dialogo(ventana_);
    return elijo(dialogo, estado_selec, titulo);
}

std::optional<int> ComandosPrincipal::elijo_particular(int estado_selec, const QString &titulo,
                                                       bool busco_ya)
{
    TSelCotiCliente dialogo(ventana_);
    // Loads the list before the dialog opens, so the rows of that state are already shown. elijo
    // sets estado_selec again, with the same value.
    if (busco_ya) {
        dialogo.estado_selec = estado_selec;
        dialogo.cargo_form();
    }
    return elijo(dialogo, estado_selec, titulo);
}

bool ComandosPrincipal::edito_general(bool alta, bool solo_ver)
{
    // The return value is true only when the editor is accepted. prorrogo_general relies on this
    // to act only after a save.
    TCoti_General editor(usuario_().Id(), ventana_);
    editor.alta = alta;
    editor.cargo_form();
    solo_para_ver(editor, editor.btnAceptar, solo_ver);
    return editor.exec() == QDialog::Accepted;
}

bool ComandosPrincipal::edito_particular(bool alta, bool solo_ver)
{
    TCoti_Particular editor(usuario_().Id(), ventana_);
    editor.alta = alta;
    editor.cargo_form();
    solo_para_ver(editor, editor.btnOk, solo_ver);
    return editor.exec() == QDialog::Accepted;
}

// A quotation deleted meanwhile by another workstation is not opened: saving the empty editor
// would store a new quotation in its place.
void ComandosPrincipal::abro_general(int codigo, bool solo_ver)
{
    if (Cotizacion->cargo(codigo))
        edito_general(false, solo_ver || !puedo_modificar(*Cotizacion, false));
}

void ComandosPrincipal::abro_particular(int codigo, bool solo_ver)
{
    if (CotiCliente->cargo(codigo))
        edito_particular(false, solo_ver || !puedo_modificar(*CotiCliente, true));
}

// Accepted quotations need their own permission control. For example, a particular accepted one
// checks "ModificarAceptadas1", and a general one in any other state checks "Modificar1".
bool ComandosPrincipal::puedo_modificar(const Tcotizacion &coti, bool particular) const
{
    if (coti.estado == Tcotizacion::ACEPTADA)
        return puedo_usar_(particular ? QStringLiteral("ModificarAceptadas1")
                                      : QStringLiteral("ModificarAceptadas2"));
    return puedo_usar_(particular ? QStringLiteral("Modificacion1")
                                  : QStringLiteral("Modificar1"));
}

void ComandosPrincipal::Nueva1Click()
{
    // The shared quotation is reset before the editor is built, so a new one does not start from
    // the last quotation loaded.
    Cotizacion->inicializo();
    edito_general(true, false);
}

void ComandosPrincipal::Modificar1Click()
{
    if (const auto codigo = elijo_general(-1))
        abro_general(*codigo, false);
}

void ComandosPrincipal::ModificarAceptadas2Click()
{
    if (const auto codigo = elijo_general(Tcotizacion::ACEPTADA))
        abro_general(*codigo, false);
}

// Accepted general quotations open read-only here, whatever the modify permissions say.
void ComandosPrincipal::VerAcepadas1Click()
{
    if (const auto codigo = elijo_general(Tcotizacion::ACEPTADA))
        abro_general(*codigo, true);
}

void ComandosPrincipal::VerRechazadas1Click()
{
    if (const auto codigo = elijo_general(Tcotizacion::RECHAZADA))
        abro_general(*codigo, true);
}

void ComandosPrincipal::Eliminar1Click()
{
    if (const auto codigo = elijo_general(Tcotizacion::EN_ARMADO))
        elimino(*Cotizacion, *codigo, false);
}

void ComandosPrincipal::ImprimirRTF1Click()
{
    if (const auto codigo = elijo_general(Tcotizacion::EN_ARMADO))
        reporte_general(*codigo);
}

void ComandosPrincipal::reporte_general(int codigo)
{
    if (Cotizacion->cargo(codigo))
        Cotizacion->reporte_coti(dir_html);
}

void ComandosPrincipal::Enviar1Click()
{
    pido_aprobacion(elijo_general(-1), false);
}

// A cancelled picker gives nullopt, and then nothing is sent.
void ComandosPrincipal::pido_aprobacion(std::optional<int> codigo, bool particular)
{
    if (codigo)
        PedidoAprobacion(usuario_(), dir_html, ventana_).envio(*codigo, particular);
}

// Among the quotations pending an answer.
void ComandosPrincipal::Responder1Click()
{
    if (const auto codigo = elijo_general(Tcotizacion::PENDIENTE_DE_RESPUESTA,
                                          QStringLiteral("Responder Cotización General")))
        respondo(*codigo, false);
}

// The generated document is owned here and released when the answer dialog closes. Only its
// content is passed on.
void ComandosPrincipal::respondo(Tcotizacion &coti, std::unique_ptr<TPageBuffer> documento)
{
    TResponder ventana(coti, documento->Content(), usuario_().Id(), ventana_);
    ventana.exec();
}

void ComandosPrincipal::Prorrogar1Click()
{
    if (const auto padre = elijo_general(Tcotizacion::ACEPTADA,
                                         QStringLiteral("Seleccionar Cotizacion Generica")))
        prorrogo_general(*padre);
}

void ComandosPrincipal::prorrogo_general(int padre)
{
    // A parent that can no longer be loaded ends the command before anything is edited.
    if (!Cotizacion->cargo(padre))
        return;
    preparo_sucesora(*Cotizacion);
    if (!edito_general(true, false))
        return;
    // Runs only after the successor is saved. A cancelled editor leaves no parent link and sends
    // no extension notice.
    Cotizacion->set_padre(padre);
    AvisoProrroga(usuario_(), ventana_).envio(padre);
}

void ComandosPrincipal::Nueva2Click()
{
    CotiCliente->inicializo();
    edito_particular(true, false);
}

void ComandosPrincipal::Modificacion1Click()
{
    if (const auto codigo = elijo_particular(-1))
        abro_particular(*codigo, false);
}

void ComandosPrincipal::ModificarAceptadas1Click()
{
    if (const auto codigo = elijo_particular(Tcotizacion::ACEPTADA))
        abro_particular(*codigo, false);
}

void ComandosPrincipal::VerAceptadas1Click()
{
    if (const auto codigo = elijo_particular(Tcotizacion::ACEPTADA, {}, true))
        abro_particular(*codigo, false);
}

void ComandosPrincipal::VerRechazadas2Click()
{
    if (const auto codigo = elijo_particular(Tcotizacion::RECHAZADA))
        abro_particular(*codigo, true);
}

void ComandosPrincipal::Eliminar2Click()
{
    if (const auto codigo = elijo_particular(Tcotizacion::EN_ARMADO))
        elimino(*CotiCliente, *codigo, true);
}

void ComandosPrincipal::Enviar2Click()
{
    pido_aprobacion(elijo_particular(-1), true);
}

void ComandosPrincipal::Responder2Click()
{
    if (const auto codigo = elijo_particular(Tcotizacion::PENDIENTE_DE_RESPUESTA,
                                             QStringLiteral("Responder Cotización Particular"),
                                             true))
        respondo(*codigo, true);
}

void ComandosPrincipal::Prorrogar2Click()
{
    if (const auto codigo = elijo_particular(Tcotizacion::ACEPTADA,
                                             QStringLiteral("Seleccionar Cotizacion Cliente")))
        prorrogo_particular(*codigo);
}

void ComandosPrincipal::prorrogo_particular(int codigo)
{
    if (!CotiCliente->cargo(codigo))
        return;
    // Unlike the general case, a particular successor gets no parent and no notice.
    preparo_sucesora(*CotiCliente);
    edito_particular(true, false);
}

void ComandosPrincipal::ReporteWord1Click()
{
    if (const auto codigo = elijo_particular(Tcotizacion::ACEPTADA))
        reporte_particular(*codigo);
}

void ComandosPrincipal::reporte_particular(int codigo)
{
    if (!CotiCliente->cargo(codigo))
        return;
    // The Word document is built from the loaded CotiCliente and then shown. A failed load shows
    // nothing.
    DocumentoWord documento;
    ReporteWord::escribo(*CotiCliente, documento);
    documento.Mostrar();
}

void ComandosPrincipal::Listar1Click()
{
    Tlistado listado(ventana_);
    // Both callbacks check permission at call time against the shared quotation's state.
    listado.abro_editor_general = [this] {
        edito_general(false, !puedo_modificar(*Cotizacion, false));
    };
    listado.abro_editor_particular = [this] {
        edito_particular(false, !puedo_modificar(*CotiCliente, true));
    };
    listado.cargo_form();
    listado.exec();
}

void ComandosPrincipal::MostrarCotizPorCliente1Click()
{
    Tlistado_coti_cliente listado(ventana_);
    listado.cargo_form();
    listado.exec();
}

void ComandosPrincipal::Codigos1Click()
{
    TNo_Aceptacion dialogo(ventana_);
    dialogo.exec();
}

void ComandosPrincipal::Configuracin1Click()
{
    TfrmConfi configuracion(ventana_);
    configuracion.cargoForm();
    configuracion.exec();
}

// Opening by code is never forced read-only, but abro_general and abro_particular still apply the
// permission check.
void ComandosPrincipal::abro(int codigo, bool particular)
{
    if (particular)
        abro_particular(codigo, false);
    else
        abro_general(codigo, false);
}

void ComandosPrincipal::envio(int codigo, bool particular)
{
    // The int converts to an engaged optional, so approval is always requested for the given code.
    pido_aprobacion(codigo, particular);
}

void ComandosPrincipal::respondo(int codigo, bool particular)
{
    if (particular) {
        // The answer document is generated from the freshly loaded quotation. A code that no
        // longer loads opens no answer dialog.
        if (CotiCliente->cargo(codigo))
            respondo(*CotiCliente, CotiCliente->genero_coti_cli(dir_html));
    } else if (Cotizacion->cargo(codigo)) {
        respondo(*Cotizacion, Cotizacion->genero_coti(dir_html));
    }
}

void ComandosPrincipal::prorrogo(int codigo, bool particular)
{
    if (particular)
        prorrogo_particular(codigo);
    else
        prorrogo_general(codigo);
}

void ComandosPrincipal::reporte(int codigo, bool particular)
{
    if (particular)
        reporte_particular(codigo);
    else
        reporte_general(codigo);
}
