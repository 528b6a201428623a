/*
 * Records the paths it is asked to show, installing itself as the viewer in its constructor and
 * restoring the previous viewer in its destructor.
 */
#include "recording_document_viewer.h"

#include "document_display.h"

RecordingDocumentViewer::RecordingDocumentViewer() : previous_(set_document_viewer(this)) {}

RecordingDocumentViewer::~RecordingDocumentViewer()
{
    set_document_viewer(previous_);
}

void RecordingDocumentViewer::show(const QString &path)
{
    shown_ << path;
}
