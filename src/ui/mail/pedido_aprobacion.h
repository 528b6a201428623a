#pragma once

#include "mensaje.h"
#include "tdatetime.h"

#include <QList>
#include <QString>

class QWidget;
class TSecurityUser;

// The approval request of a quotation: one mail per member of the group "Gerencia", each with
// the request page filled for that member. Only when every member was sent the request is it
// recorded: the quotation's log is replaced by the request's two entries and its state becomes
// "PENDIENTE DE RESPUESTA".
class PedidoAprobacion
{
public:
    PedidoAprobacion(const TSecurityUser &usuario, QString dir_html, QWidget *padre = nullptr);

    // Shows the sending window for quotation cod; true when the request was recorded.
    bool envio(int cod, bool particular);

private:
    void preparo_log();
    // The members of "Gerencia" with the request page filled for each, the quotation's
    // summary included.
    QList<mensaje> destinatarios(int cod, const QString &resumen);
    // Whether the installation can sign the managers' answer links; says why not.
    static bool puedo_firmar_enlaces();

    const TSecurityUser &usuario_;
    QString dir_html_;
    QWidget *padre_;
    TDateTime pedido_ = TDateTime::now();  // the request's date: its log entry and its links
};
