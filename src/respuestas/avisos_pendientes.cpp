/*
 * A single worker thread sends the notices that agrego queues. agrego pushes a quotation code
 * under the mutex and wakes the worker. The worker pops one code at a time and mails its notice
 * with the lock released, so queuing never waits on the mail server. The destructor sets the stop
 * flag and joins, and the worker returns only once the queue is empty.
 */
#include "avisos_pendientes.h"

#include "aviso_respuesta.h"
#include "dbconn.h"
#include "mail_settings.h"

#include <QDebug>

AvisosPendientes::AvisosPendientes(TDBParameters base)
    : base_(std::move(base)), hilo_([this] { envio_mientras_haya(); })
{
}

AvisosPendientes::~AvisosPendientes()
{
    {
        const std::lock_guard<std::mutex> guarda(cerrojo_);
        termino_ = true;
    }
    aviso_.notify_one();
    hilo_.join();
}

void AvisosPendientes::agrego(int codigo)
{
    {
        const std::lock_guard<std::mutex> guarda(cerrojo_);
        codigos_.push_back(codigo);
    }
    aviso_.notify_one();
}

void AvisosPendientes::envio_mientras_haya()
{
    DBConn db;
    TDBParameters base = base_;
    // Connected once, when the thread starts; if that fails, every notice it takes is only logged
    // with this connection's error and then dropped.
    const bool conectado = db.Connect(base, QStringLiteral("avisos"));
    std::unique_lock<std::mutex> guarda(cerrojo_);
    for (;;) {
        aviso_.wait(guarda, [this] { return termino_ || !codigos_.empty(); });
        // Reached on wake-up only with the stop flag set, because the predicate lets a wake
        // through only when a code is queued or the flag is set.
        if (codigos_.empty())
            return;
        const int codigo = codigos_.front();
        codigos_.pop_front();
        guarda.unlock();
        if (conectado)
            AvisoRespuesta(&db, &db, MailSettings::leo()).envio(codigo);
        else
            qWarning().noquote() << QStringLiteral("No se pudo avisar la respuesta de la cotización "
                                                   "%1 a su autor: %2")
                                        .arg(codigo)
                                        .arg(db.lastError());
        // Relocked before the next wait, as the condition variable requires.
        guarda.lock();
    }
}
