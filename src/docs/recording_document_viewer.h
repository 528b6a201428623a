#pragma once

#include "document_viewer.h"

#include <QStringList>

// A viewer that keeps the paths of the documents it is asked to show. It installs itself while
// it lives and then puts the previous viewer back.
class RecordingDocumentViewer : public DocumentViewer
{
public:
    RecordingDocumentViewer();
    ~RecordingDocumentViewer() override;
    RecordingDocumentViewer(const RecordingDocumentViewer &) = delete;
    RecordingDocumentViewer &operator=(const RecordingDocumentViewer &) = delete;

    void show(const QString &path) override;
    // The documents shown, in the order they were.
    const QStringList &shown() const { return shown_; }

private:
    DocumentViewer *previous_;
    QStringList shown_;
};
