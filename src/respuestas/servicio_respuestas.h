#pragma once

#include "tdbparameters.h"
#include "token_respuesta.h"

#include <QByteArray>
#include <QString>

#include <memory>

class AvisosPendientes;
struct MHD_Daemon;

// The HTTP server of the answer service over libmicrohttpd: a pool of serving threads, each with
// its own database connection, and the authors' notices mailed apart. Requests are bounded: a
// body over the answer form's bound is refused unread, a connection idle for the timeout is
// closed, and each connection's memory is limited. HTTPS directly when a certificate and key are
// given.
class ServicioRespuestas
{
public:
    struct Configuracion
    {
        QString direccion = QStringLiteral("127.0.0.1");
        int puerto = 0;  // 0: any free port
        QByteArray secreto;
        int dias_validez = 30;
        QByteArray certificado_pem;  // with clave_pem: HTTPS
        QByteArray clave_pem;
        int segundos_espera = 15;
        TDBParameters base;  // the quotation database
    };

    explicit ServicioRespuestas(Configuracion configuracion);
    ~ServicioRespuestas();
    ServicioRespuestas(const ServicioRespuestas &) = delete;
    ServicioRespuestas &operator=(const ServicioRespuestas &) = delete;

    // Listens and serves until destroyed; false with the reason when it cannot start (the
    // database cannot be reached, the address cannot be listened on).
    bool inicio(QString &error);
    // The port it listens on.
    int puerto() const;

    // Serving threads: one per processor core, at least two (more only queue for the cores
    // and lengthen the slowest answers).
    static unsigned hilos();

private:
    class Atencion;

    bool pruebo_base(QString &error) const;
    bool abro(QString &error);

    Configuracion configuracion_;
    TokenRespuesta tokens_;
    std::unique_ptr<AvisosPendientes> avisos_;
    std::unique_ptr<Atencion> atencion_;
    MHD_Daemon *daemon_ = nullptr;
};
