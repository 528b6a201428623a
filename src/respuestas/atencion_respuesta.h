#pragma once

#include "token_respuesta.h"

#include <QByteArray>
#include <QString>

#include <functional>

class DBConn;

// What the answer service does with one request, on the quotation database (which also holds
// the security tables): GET /respuesta?t=… shows the pending quotation's summary and the answer
// form and never writes; POST /respuesta records the answer through the one home of answers and
// mails the outcome to the quotation's author. Every answer and refusal is written to the log
// with the quotation and the user, never with the token.
class AtencionRespuesta
{
public:
    struct Pedido
    {
        QByteArray metodo;
        QByteArray ruta;
        QString token;           // GET: the link's token
        QString preseleccion;    // GET: "A" or "R" from the mailed buttons
        QByteArray cuerpo;       // POST
        bool cuerpo_excedido = false;
    };

    struct Contestacion
    {
        int estado = 200;
        QByteArray html;
    };

    // `avisa` has the author of a quotation told of its recorded answer.
    AtencionRespuesta(DBConn *db, const TokenRespuesta &tokens, std::function<void(int)> avisa);

    Contestacion atiendo(const Pedido &pedido);

private:
    struct Rechazo
    {
        int estado;
        QString titulo;
        QString texto;
    };

    Contestacion muestro_formulario(const Pedido &pedido);
    Contestacion registro(const Pedido &pedido);
    TokenRespuesta::Datos verifico_enlace(const QString &token);
    void verifico_pedido_vigente(const TokenRespuesta::Datos &datos);
    QString fecha_pedido(int codigo);

    DBConn *db_;
    const TokenRespuesta &tokens_;
    std::function<void(int)> avisa_;
};
