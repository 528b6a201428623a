#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A temporary folder of the test's own that stands for the system's temporary folder (TMPDIR)
// while it lives, so the documents a test leaves in the program's folder there can be listed.
class PrivateTempDir
{
public:
    PrivateTempDir();
    ~PrivateTempDir();
    PrivateTempDir(const PrivateTempDir &) = delete;
    PrivateTempDir &operator=(const PrivateTempDir &) = delete;

    QString path() const { return dir_.path(); }
    // The program's document folder in it, "cotizaciones-<user id>".
    QString documentFolder() const;
    // The names of the files in the document folder, sorted.
    QStringList fileNames() const;

    static QByteArray read(const QString &path);
    static void write(const QString &path, const QByteArray &bytes);

private:
    QTemporaryDir dir_;
    QByteArray previous_;
};
