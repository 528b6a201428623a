#pragma once

#include <QString>

// Shows the program's documents to the user: the viewer window in the program, a recorder in
// tests (see muestro_documento).
class DocumentViewer
{
public:
    virtual ~DocumentViewer() = default;
    // Shows the HTML document file.
    virtual void show(const QString &path) = 0;
};
