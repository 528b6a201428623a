#pragma once

#include "mail_settings.h"

#include <QByteArray>
#include <QString>

class DBConn;

// Tells the staff member who made a quotation (its `funcionario`) how management answered its
// approval request: accepted or rejected, by whom and when, with the reason and comment, as
// recorded in the quotation's log. Sent from the answering manager's address, or from the mail
// settings' sender when the manager has none.
class AvisoRespuesta
{
public:
    // The security tables (users) are read on `seguridad`.
    AvisoRespuesta(DBConn *cotizaciones, DBConn *seguridad, MailSettings settings);

    // Mails the recorded answer of the quotation. A notice that cannot go out (no answer
    // recorded, no author's address, a mail error) never raises: it is written to the program's
    // log and its reason returned; empty when the notice was sent.
    QString envio(int codigo);

private:
    struct Respuesta;

    Respuesta leo_respuesta(int codigo) const;
    void envio_aviso(const Respuesta &respuesta) const;
    static QByteArray cuerpo(const Respuesta &respuesta);

    DBConn *cotizaciones_;
    DBConn *seguridad_;
    MailSettings settings_;
};
