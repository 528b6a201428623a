#pragma once

#include <QByteArray>
#include <QString>

// Templates the installation lacks, as the vendor's web server keeps them: under "/html/",
// the program's name and the file's name.
class TemplateDownload
{
public:
    // The file's bytes, or empty when the server is not configured, does not answer, answers
    // with anything but 200, or when the name is not a plain file name (empty, "." or "..", or
    // holding a folder separator).
    static QByteArray fetch(const QString &fileName);
};
