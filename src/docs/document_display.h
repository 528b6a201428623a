#pragma once

#include <QString>

class DocumentViewer;

// Shows an HTML document file in the installed viewer; without one, the desktop opens it in its
// program for HTML files. The request is written to the log (stderr).
void muestro_documento(const QString &ruta);

// Installs the viewer documents are shown in (none: the desktop's program). Returns the
// previous viewer.
DocumentViewer *set_document_viewer(DocumentViewer *viewer);
