#pragma once

#include "tdbparameters.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

// The authors' notices of recorded answers, mailed by a thread of their own with its own
// database connection, so that a slow mail server never holds up a manager's page. Notices still
// queued when this goes are sent before it is gone.
class AvisosPendientes
{
public:
    explicit AvisosPendientes(TDBParameters base);
    ~AvisosPendientes();
    AvisosPendientes(const AvisosPendientes &) = delete;
    AvisosPendientes &operator=(const AvisosPendientes &) = delete;

    // Queues the notice of the quotation's recorded answer.
    void agrego(int codigo);

private:
    void envio_mientras_haya();

    TDBParameters base_;
    std::mutex cerrojo_;
    std::condition_variable aviso_;
    std::deque<int> codigos_;
    bool termino_ = false;
    std::thread hilo_;
};
