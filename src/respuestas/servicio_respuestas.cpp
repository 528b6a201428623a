/*
 * libmicrohttpd calls Atencion::acceso once for a request's headers, once for each body chunk, and
 * once more at its end. A Cuerpo kept in the connection's state gathers the body up to the form's
 * bound, and libero_cuerpo frees it when the request terminates. At the end, the serving thread's
 * own database connection and the shared token checker and notice queue go to AtencionRespuesta.
 * The resulting page goes out with contesto's protective headers. ServicioRespuestas tests the
 * database, starts the notice thread, then listens.
 */
#include "servicio_respuestas.h"

#include "atencion_respuesta.h"
#include "avisos_pendientes.h"
#include "dbconn.h"
#include "formulario_respuesta.h"
#include "pagina_respuesta.h"

#include <QDebug>

#include <arpa/inet.h>
#include <microhttpd.h>
#include <netinet/in.h>

#include <algorithm>
#include <cstring>
#include <thread>

namespace {

// Passed to the daemon as the limit of simultaneous connections.
constexpr unsigned kConexionesMaximas = 64;
// Per-connection memory limit handed to the daemon.
constexpr size_t kMemoriaPorConexion = 128 * 1024;

// What arrives of one request's body: kept up to the form's bound, beyond it only noted.
struct Cuerpo
{
    QByteArray datos;
    bool excedido = false;

    void agrego(const char *parte, size_t largo)
    {
        // Once the bound is crossed, everything gathered is dropped and later chunks are ignored.
        // For example, chunks of 10000 and 7000 bytes pass 16384 on the second, which leaves the
        // body empty and flagged.
        if (excedido || datos.size() + qsizetype(largo) > FormularioRespuesta::kLargoMaximoCuerpo) {
            excedido = true;
            datos.clear();
            return;
        }
        datos.append(parte, static_cast<qsizetype>(largo));
    }
};

// Registered as the daemon's completion callback, so each Cuerpo made in acceso is freed however
// the request ends, with or without an answer.
void libero_cuerpo(void *, MHD_Connection *, void **estado, MHD_RequestTerminationCode)
{
    delete static_cast<Cuerpo *>(*estado);
    *estado = nullptr;
}

QString valor_get(MHD_Connection *conexion, const char *nombre)
{
    const char *valor = MHD_lookup_connection_value(conexion, MHD_GET_ARGUMENT_KIND, nombre);
    // A missing argument gives an empty string.
    return valor == nullptr ? QString() : QString::fromUtf8(valor);
}

bool anuncia_cuerpo_excesivo(MHD_Connection *conexion)
{
    const char *largo =
        MHD_lookup_connection_value(conexion, MHD_HEADER_KIND, MHD_HTTP_HEADER_CONTENT_LENGTH);
    // A header that is not a number reads as 0 and is not flagged; the Cuerpo bound still holds
    // for the body actually sent.
    return largo != nullptr && std::strtoull(largo, nullptr, 10) >
                                   static_cast<unsigned long long>(FormularioRespuesta::kLargoMaximoCuerpo);
}

// The page with headers that keep it out of caches, frames and other sites' referrers (the
// link's token is in its address).
MHD_Result contesto(MHD_Connection *conexion, const AtencionRespuesta::Contestacion &contestacion)
{
    MHD_Response *respuesta = MHD_create_response_from_buffer(
        static_cast<size_t>(contestacion.html.size()),
        const_cast<char *>(contestacion.html.constData()), MHD_RESPMEM_MUST_COPY);
    MHD_add_response_header(respuesta, MHD_HTTP_HEADER_CONTENT_TYPE, "text/html; charset=utf-8");
    MHD_add_response_header(respuesta, MHD_HTTP_HEADER_CACHE_CONTROL, "no-store");
    MHD_add_response_header(respuesta, "Referrer-Policy", "no-referrer");
    MHD_add_response_header(respuesta, "X-Frame-Options", "DENY");
    MHD_add_response_header(respuesta, "X-Content-Type-Options", "nosniff");
    MHD_add_response_header(respuesta, "Content-Security-Policy",
                            "default-src 'none'; style-src 'unsafe-inline'; form-action 'self'; "
                            "frame-ancestors 'none'");
    const MHD_Result resultado =
        MHD_queue_response(conexion, static_cast<unsigned>(contestacion.estado), respuesta);
    // Releasing it after queuing is the library's usual pattern: the queued connection holds its
    // own reference.
    MHD_destroy_response(respuesta);
    return resultado;
}

}  // namespace

// The request handler of the serving threads; each thread opens its own database connection on
// its first request and closes it when the thread ends.
class ServicioRespuestas::Atencion
{
public:
    Atencion(const ServicioRespuestas &servicio) : servicio_(servicio) {}

    static MHD_Result acceso(void *propio, MHD_Connection *conexion, const char *url,
                             const char *metodo, const char *, const char *datos, size_t *largo,
                             void **estado)
    {
        auto *atencion = static_cast<Atencion *>(propio);
        // The first call carries only the headers; the Cuerpo made here lives in the connection's
        // state until libero_cuerpo runs.
        if (*estado == nullptr) {
            *estado = new Cuerpo;
            if (std::strcmp(metodo, MHD_HTTP_METHOD_POST) == 0 && anuncia_cuerpo_excesivo(conexion))
                return atencion->contesto_pedido(conexion, url, metodo, {{}, true});
            return MHD_YES;
        }
        auto *cuerpo = static_cast<Cuerpo *>(*estado);
        if (*largo != 0) {
            cuerpo->agrego(datos, *largo);
            *largo = 0;
            return MHD_YES;
        }
        // The call with no data marks the end of the request: a GET reaches here right after its
        // first call, a POST after its last chunk.
        return atencion->contesto_pedido(conexion, url, metodo, *cuerpo);
    }

private:
    MHD_Result contesto_pedido(MHD_Connection *conexion, const char *url, const char *metodo,
                               const Cuerpo &cuerpo)
    {
        DBConn *db = conexion_del_hilo();
        // Without a database nothing is attempted and a 503 page says nothing was recorded.
        if (db == nullptr)
            return contesto(conexion, {503, PaginaRespuesta::mensaje(
                                                QStringLiteral("Servicio no disponible"),
                                                QStringLiteral("No se pudo conectar a la base de "
                                                               "datos. Intente más tarde; no se "
                                                               "registró nada."))});
        AtencionRespuesta::Pedido pedido;
        pedido.metodo = metodo;
        pedido.ruta = url;
        pedido.token = valor_get(conexion, "t");
        pedido.preseleccion = valor_get(conexion, "d");
        pedido.cuerpo = cuerpo.datos;
        pedido.cuerpo_excedido = cuerpo.excedido;
        AvisosPendientes &avisos = *servicio_.avisos_;
        // The queue is captured by reference. It outlives every request, because the daemon is
        // stopped before avisos_ is destroyed.
        AtencionRespuesta atencion(db, servicio_.tokens_, [&avisos](int codigo) { avisos.agrego(codigo); });
        return contesto(conexion, atencion.atiendo(pedido));
    }

    // The serving thread's connection; null (and a word in the log) when it cannot be opened.
    DBConn *conexion_del_hilo() const
    {
        // One connection per serving thread, destroyed when the thread ends.
        thread_local std::unique_ptr<DBConn> db;
        // A connection that has dropped is replaced on the next request instead of failing every
        // later one.
        if (db && db->IsConnected())
            return db.get();
        db = std::make_unique<DBConn>();
        TDBParameters base = servicio_.configuracion_.base;
        if (db->Connect(base, QString()))
            return db.get();
        qWarning().noquote() << "respuestas: no se pudo conectar a la base de datos:" << db->lastError();
        // Cleared so the next request on this thread tries to connect again.
        db.reset();
        return nullptr;
    }

    const ServicioRespuestas &servicio_;
};

ServicioRespuestas::ServicioRespuestas(Configuracion configuracion)
    : configuracion_(std::move(configuracion)),
      tokens_(configuracion_.secreto, configuracion_.dias_validez)
{
}

// The threads end before the notices still queued are sent and their queue goes.
ServicioRespuestas::~ServicioRespuestas()
{
    if (daemon_ != nullptr)
        MHD_stop_daemon(daemon_);
}

bool ServicioRespuestas::inicio(QString &error)
{
    // The order matters. The database is tested first, and the notice queue and the handler must
    // exist before the daemon can call into them.
    if (!pruebo_base(error))
        return false;
    avisos_ = std::make_unique<AvisosPendientes>(configuracion_.base);
    atencion_ = std::make_unique<Atencion>(*this);
    return abro(error);
}

bool ServicioRespuestas::pruebo_base(QString &error) const
{
    DBConn db;
    TDBParameters base = configuracion_.base;
    if (db.Connect(base, QString()))
        return true;
    error = QStringLiteral("No se pudo conectar a la base de cotizaciones: ") + db.lastError();
    return false;
}

bool ServicioRespuestas::abro(QString &error)
{
    sockaddr_in direccion{};
    direccion.sin_family = AF_INET;
    direccion.sin_port = htons(static_cast<uint16_t>(configuracion_.puerto));
    // Only a dotted IPv4 address is accepted; a host name such as "localhost" is refused here.
    if (inet_pton(AF_INET, configuracion_.direccion.toLatin1().constData(), &direccion.sin_addr) != 1) {
        error = QStringLiteral("Dirección de escucha no válida: ") + configuracion_.direccion;
        return false;
    }
    const bool https = !configuracion_.certificado_pem.isEmpty();
    const unsigned int opciones =
        MHD_USE_AUTO_INTERNAL_THREAD | MHD_USE_ERROR_LOG | (https ? MHD_USE_TLS : 0);
    // Without HTTPS, MHD_OPTION_END takes the key option's place and ends the list there, so the
    // key and certificate that follow are never read. A configured port of 0 lets the system
    // choose one, which puerto reads back.
    daemon_ = MHD_start_daemon(
        opciones, 0, nullptr, nullptr, &Atencion::acceso, atencion_.get(),
        MHD_OPTION_SOCK_ADDR, reinterpret_cast<const sockaddr *>(&direccion),
        MHD_OPTION_THREAD_POOL_SIZE, hilos(),
        MHD_OPTION_CONNECTION_TIMEOUT, static_cast<unsigned>(configuracion_.segundos_espera),
        MHD_OPTION_CONNECTION_LIMIT, kConexionesMaximas,
        MHD_OPTION_CONNECTION_MEMORY_LIMIT, kMemoriaPorConexion,
        MHD_OPTION_NOTIFY_COMPLETED, &libero_cuerpo, nullptr,
        https ? MHD_OPTION_HTTPS_MEM_KEY : MHD_OPTION_END, configuracion_.clave_pem.constData(),
        MHD_OPTION_HTTPS_MEM_CERT, configuracion_.certificado_pem.constData(),
        MHD_OPTION_END);
    if (daemon_ == nullptr) {
        error = QStringLiteral("No se pudo escuchar en %1:%2")
                    .arg(configuracion_.direccion)
                    .arg(configuracion_.puerto);
        return false;
    }
    return true;
}

unsigned ServicioRespuestas::hilos()
{
    // hardware_concurrency may return 0 when the count is unknown; the floor then gives two
    // threads.
    return std::max(2U, std::thread::hardware_concurrency());
}

int ServicioRespuestas::puerto() const
{
    const MHD_DaemonInfo *info =
        daemon_ == nullptr ? nullptr : MHD_get_daemon_info(daemon_, MHD_DAEMON_INFO_BIND_PORT);
    // 0 when the daemon did not start or the port cannot be read.
    return info == nullptr ? 0 : info->port;
}
