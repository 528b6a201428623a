/*
 * Saves the editor's quotation and, when salvo raises ConflictoGuardado, turns the conflict into a
 * question for the user. A deleted quotation leads to guardo_como_nueva; any other conflict leads
 * to resuelvo_cambio, whose text comes from quien_cambio. Every path returns a Resultado saying
 * whether the quotation was saved, replaced by the stored one, or left as it was.
 */
#include "guardado_vigilado.h"

#include "conflicto_guardado.h"
#include "cotizaciones_globales.h"
#include "mensajes.h"
#include "tautorizaciones.h"
#include "tcotizacion.h"
#include "usuarios_del_log.h"

namespace {

// The values are indexes into kOpciones, in the same order.
enum Opcion { kRecargar, kSeguir, kGuardarEncima };

const QStringList kOpciones{QStringLiteral("Recargar la guardada"), QStringLiteral("Seguir editando"),
                            QStringLiteral("Guardar encima")};

}  // namespace

GuardadoVigilado::GuardadoVigilado(Tcotizacion &coti) : coti_(coti) {}

GuardadoVigilado::Resultado GuardadoVigilado::guardo()
{
    try {
        coti_.salvo();
        return Resultado::Guardada;
    } catch (const ConflictoGuardado &conflicto) {
        return conflicto.motivo() == ConflictoGuardado::Motivo::Eliminada ? guardo_como_nueva()
                                                                         : resuelvo_cambio(conflicto);
    }
}

GuardadoVigilado::Resultado GuardadoVigilado::resuelvo_cambio(const ConflictoGuardado &conflicto)
{
    const QString aviso = QStringLiteral("%1 ¿Qué desea hacer?\n\n"
                                         "Recargar la guardada: se pierden los cambios de esta "
                                         "ventana.\nGuardar encima: sus cambios reemplazan a los "
                                         "guardados.")
                              .arg(quien_cambio(conflicto));
    switch (elijo(aviso, kOpciones)) {
    case kRecargar:
        // Declining either confirmation leaves the quotation unsaved and the editor open.
        if (!confirmo(QStringLiteral("Se descartarán los cambios de esta ventana y se mostrará la "
                                     "cotización guardada. ¿Continuar?")))
            return Resultado::SigueEditando;
        // Reloads by the quotation's own code, so coti_ then holds the stored version and the
        // window's edits are lost.
        coti_.cargo(coti_.codigo);
        return Resultado::Recargada;
    case kGuardarEncima:
        if (!confirmo(QStringLiteral("Sus cambios reemplazarán los que se guardaron mientras la "
                                     "editaba. ¿Guardar encima?")))
            return Resultado::SigueEditando;
        coti_.salvo(true);
        return Resultado::Guardada;
    // Seguir editando, and any other answer elijo returns, keep the window editing.
    default:
        return Resultado::SigueEditando;
    }
}

// The stored header names who saved it last; an answer recorded meanwhile, its manager.
QString GuardadoVigilado::quien_cambio(const ConflictoGuardado &conflicto) const
{
    const QString cotizacion = QStringLiteral("la cotización «%1»").arg(coti_.nombre);
    const auto entre_parentesis = [](const QString &usuario) {
        // An empty user name adds nothing, not empty parentheses.
        return usuario.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(usuario);
    };
    // A changed state means someone answered the quotation. The authorizations are loaded for its
    // code, and the last answer for the new state names the user. Otherwise the conflict's own
    // funcionario is named.
    if (conflicto.estado() != coti_.estado) {
        Autorizaciones->cargo(coti_.codigo);
        const std::optional<Tautorizacion> respuesta = ultima_respuesta(conflicto.estado());
        return QStringLiteral("Mientras usted la editaba, %1 pasó a %2%3.")
            .arg(cotizacion, Tcotizacion::texto_estado(conflicto.estado()),
                 entre_parentesis(respuesta ? nombre_usuario(respuesta->usuario) : QString()));
    }
    return QStringLiteral("Otra estación guardó %1 mientras usted la editaba%2.")
        .arg(cotizacion, entre_parentesis(nombre_usuario(conflicto.funcionario())));
}

// Never a header without its items: a quotation deleted meanwhile is saved whole, as a new one.
GuardadoVigilado::Resultado GuardadoVigilado::guardo_como_nueva()
{
    if (!confirmo(QStringLiteral("Otra estación eliminó la cotización «%1» mientras usted la "
                                 "editaba. ¿Desea guardarla como una cotización nueva?")
                      .arg(coti_.nombre)))
        return Resultado::SigueEditando;
    // A quotation already stored under the same name stops the save.
    if (coti_.doy_codigo(coti_.nombre) > 0) {
        mensaje_error(QStringLiteral("Cotizacion ya existe"));
        return Resultado::SigueEditando;
    }
    // The code is reset to 0 and the state to EN_ARMADO before saving, so the saved quotation
    // keeps neither the deleted one's code nor its state.
    coti_.codigo = 0;
    coti_.estado = Tcotizacion::EN_ARMADO;
    coti_.salvo();
    return Resultado::Guardada;
}
