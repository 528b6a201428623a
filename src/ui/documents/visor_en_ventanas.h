#pragma once

#include "document_viewer.h"

// Shows each document in a window of its own (VisorDocumento), over the window the user is
// working in (the modal dialog that asked for it, if any, so that both take input).
class VisorEnVentanas : public DocumentViewer
{
public:
    void show(const QString &path) override;
};
