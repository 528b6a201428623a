/*
 * Opens one VisorDocumento per call, parented to the active modal dialog or else to the active
 * window. It is shown as a top-level window of its own and deleted when closed.
 */
#include "visor_en_ventanas.h"

#include "visor_documento.h"

#include <QApplication>

void VisorEnVentanas::show(const QString &path)
{
    QWidget *encima = QApplication::activeModalWidget();
    if (encima == nullptr)
        encima = QApplication::activeWindow();
    auto *visor = new VisorDocumento(path, encima);
    visor->setWindowFlag(Qt::Window);
    visor->setAttribute(Qt::WA_DeleteOnClose);
    visor->show();
}
