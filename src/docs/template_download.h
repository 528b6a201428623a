#pragma once

#include <QByteArray>
#include <QString>

// Templates the installation lacks, as the vendor's web server keeps them: under "/html/",
// the program's name and the file's name. The download is shown to the user, who can cancel it.
class TemplateDownload
{
public:
    // The file's bytes, or empty when the server is not configured, does not answer (within the
    // installation's stall and size limits, or the user cancelled), answers with anything but
    // 200, or when the name is not a plain file name (empty, "." or "..", or
    // holding a folder separator).
    static QByteArray fetch(const QString &fileName);
};
