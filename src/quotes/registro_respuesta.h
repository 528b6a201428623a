#pragma once

#include "tdatetime.h"

#include <QByteArray>
#include <QString>

class DBConn;

// Records a manager's answer to a quotation pending approval: the answer of the "Gerencia"
// entry of its log and the quotation's new state, together and once. The one place where
// answers are recorded, for the program's command and the answer service.
class RegistroRespuesta
{
public:
    enum class Decision { Aceptar, Rechazar };

    struct Respuesta
    {
        int codigo = 0;
        int usuario = -1;
        Decision decision = Decision::Aceptar;
        QString no_aceptacion;  // a code of the non-acceptance catalogue, or empty
        QString comentario;
        TDateTime fecha = TDateTime::now();
        // The digest of the quotation as the manager saw it (Tcotizacion::huella); empty: the
        // answer does not depend on a version seen.
        QByteArray huella_vista;
    };

    struct Resultado
    {
        bool registrada = false;
        QString motivo;  // why nothing was recorded
    };

    // The security tables (groups and their members) are read on `seguridad`.
    RegistroRespuesta(DBConn *cotizaciones, DBConn *seguridad);

    // Records the answer, or changes nothing and says why: the user is not a member of
    // "Gerencia", the reason is unknown, the quotation is not pending (answered already: by
    // whom and when), it changed since the manager saw it, or its log holds no unanswered
    // request. Database errors raise, with
    // nothing written.
    Resultado registro(const Respuesta &respuesta);
    // Empty while the quotation awaits an answer; otherwise why it takes none (missing,
    // answered already: by whom and when, or in another state).
    QString sin_respuesta_pendiente(int codigo);

private:
    struct Rechazo
    {
        QString motivo;
    };

    int grupo_gerencia() const;
    bool es_miembro(int usuario, int grupo) const;
    QString observacion_de(const Respuesta &respuesta) const;
    void anoto(const Respuesta &respuesta, int gerencia, const QString &observacion);
    // Raises a refusal when the stored quotation is not the version the manager saw.
    void compruebo_version(const Respuesta &respuesta, int gerencia);
    bool cambio_estado(int codigo, int estado);
    bool contesto_pedido(const Respuesta &respuesta, int gerencia, const QString &observacion);
    QString motivo_no_pendiente(int codigo, int gerencia);
    QString quien_respondio(int codigo, int gerencia, int estado);

    DBConn *cotizaciones_;
    DBConn *seguridad_;
};
