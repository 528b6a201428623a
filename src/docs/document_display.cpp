/*
 * Sends a document path to the installed viewer and logs the request; with no viewer installed,
 * the desktop's opener gets the path instead. set_document_viewer swaps the viewer for the whole
 * process.
 */
#include "document_display.h"

#include "desktop_actions.h"
#include "document_viewer.h"

#include <cstdio>

namespace {

DocumentViewer *installedViewer = nullptr;

} // namespace

void muestro_documento(const QString &ruta)
{
    if (installedViewer == nullptr) {
        abro_archivo(ruta);
        return;
    }
    std::fprintf(stderr, "[mostrar] %s\n", qUtf8Printable(ruta));
    std::fflush(stderr);
    installedViewer->show(ruta);
}

DocumentViewer *set_document_viewer(DocumentViewer *viewer)
{
    DocumentViewer *previous = installedViewer;
    installedViewer = viewer;
    return previous;
}
