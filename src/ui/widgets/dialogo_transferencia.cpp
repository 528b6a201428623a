/*
 * Runs a transfer on a worker thread behind a modal progress dialog fed from the shared
 * TransferProgress. This thread waits in a local event loop, so windows keep painting. A timer
 * copies the progress into the bar every kRefrescoMs. Cancelling only asks the transfer to stop,
 * so muestro returns when the thread ends.
 */
#include "dialogo_transferencia.h"

#include "transfer_progress.h"

#include <QApplication>
#include <QEventLoop>
#include <QProgressDialog>
#include <QPushButton>
#include <QThread>
#include <QTimer>

#include <memory>

namespace {

constexpr int kRefrescoMs = 100;
constexpr int kDemoraMs = 400;  // a transfer shorter than this shows no dialog
constexpr int kPasos = 1000;

void actualizo(QProgressDialog &dialogo, const TransferProgress &progreso)
{
    const qint64 total = progreso.total();
    if (total <= 0) {
        dialogo.setRange(0, 0);  // size unknown: a busy bar
        return;
    }
    dialogo.setRange(0, kPasos);
    // The bar counts in thousandths: 250 of 1000 bytes done gives 250, and qMin holds it at 1000
    // if hecho passes total.
    dialogo.setValue(static_cast<int>(qMin<qint64>(kPasos, progreso.hecho() * kPasos / total)));
}

// Cancelling (the button, closing the dialog or Escape) asks the transfer to stop; the dialog
// stays up, saying so, until it has.
void cancelo_al_pedirlo(QProgressDialog &dialogo, TransferProgress &progreso)
{
    // QProgressDialog's own handler would reset and hide the dialog at once; removing it keeps the
    // dialog up until the worker ends.
    QObject::disconnect(&dialogo, &QProgressDialog::canceled, &dialogo, &QProgressDialog::cancel);
    const auto cancelo = [&dialogo, &progreso] {
        progreso.cancelo();
        dialogo.setLabelText(QStringLiteral("Cancelando..."));
        if (auto *boton = dialogo.findChild<QPushButton *>())
            boton->setEnabled(false);
        // Closing or Escape hides the dialog before rejected is emitted, so show brings it back to
        // display the cancelling state.
        dialogo.show();
    };
    QObject::connect(&dialogo, &QProgressDialog::canceled, &dialogo, cancelo);
    QObject::connect(&dialogo, &QDialog::rejected, &dialogo, cancelo);
}

}  // namespace

void DialogoTransferencia::muestro(const QString &que, TransferProgress &progreso,
                                   const std::function<void()> &transferencia)
{
    QProgressDialog dialogo(que, QStringLiteral("Cancelar"), 0, 0, QApplication::activeWindow());
    dialogo.setObjectName(QStringLiteral("DialogoTransferencia"));
    dialogo.setWindowTitle(QStringLiteral("Transferencia en curso"));
    dialogo.setWindowModality(Qt::ApplicationModal);
    dialogo.setMinimumDuration(kDemoraMs);
    dialogo.setMinimumWidth(dialogo.fontMetrics().averageCharWidth() * 50);
    dialogo.setAutoClose(false);
    dialogo.setAutoReset(false);
    cancelo_al_pedirlo(dialogo, progreso);
    dialogo.setValue(0);  // starts the count towards showing the dialog

    const std::unique_ptr<QThread> trabajo(QThread::create(transferencia));
    QEventLoop espera;
    QObject::connect(trabajo.get(), &QThread::finished, &espera, &QEventLoop::quit);
    QTimer refresco;
    QObject::connect(&refresco, &QTimer::timeout, &dialogo, [&dialogo, &progreso] {
        actualizo(dialogo, progreso);
    });
    refresco.start(kRefrescoMs);
    trabajo->start();
    // Returns on the worker's finished signal; wait then ensures the thread has fully stopped
    // before the QThread object is destroyed.
    espera.exec();
    trabajo->wait();
}
