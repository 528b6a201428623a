/*
 * Finds the per-user document folder in the system temporary folder and keeps it a private
 * directory of the current user. path() creates the folder when it is missing and then checks it.
 * removeOldDocuments() checks it the same way and then deletes files last modified more than
 * kDaysKept days ago. Both rely on ownFolderExists, which inspects the path itself without
 * following links and narrows the permissions to the owner when they differ.
 */
#include "document_folder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace {

constexpr mode_t kOwnerOnly = S_IRWXU;

QString folderPath()
{
    return QDir::tempPath() + QStringLiteral("/cotizaciones-") + QString::number(getuid());
}

[[noreturn]] void refuse(const QString &path, const QString &reason)
{
    throw std::runtime_error(
        QStringLiteral("No se puede usar la carpeta de documentos %1: %2").arg(path, reason).toStdString());
}

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// False when nothing is at the path; a folder of the user's own is closed to other users and
// anything else refused.
bool ownFolderExists(const QString &path)
{
    struct stat status;
    if (lstat(QFile::encodeName(path).constData(), &status) != 0) {
        if (errno == ENOENT)
            return false;
        refuse(path, systemError());
    }
    if (S_ISLNK(status.st_mode))
        refuse(path, QStringLiteral("es un enlace"));
    if (!S_ISDIR(status.st_mode))
        refuse(path, QStringLiteral("no es una carpeta"));
    if (status.st_uid != getuid())
        refuse(path, QStringLiteral("pertenece a otro usuario"));
    // Any permission bit beyond owner read, write and execute triggers a chmod back to owner-only.
    // For example, mode 0755 becomes 0700. A failed chmod refuses the folder.
    if ((status.st_mode & ~S_IFMT) != kOwnerOnly
        && chmod(QFile::encodeName(path).constData(), kOwnerOnly) != 0)
        refuse(path, systemError());
    return true;
}

} // namespace

QString DocumentFolder::path()
{
    const QString path = folderPath();
    // EEXIST is accepted here because the type and ownership checks that follow decide whether an
    // existing entry may be used.
    if (mkdir(QFile::encodeName(path).constData(), kOwnerOnly) != 0 && errno != EEXIST)
        refuse(path, systemError());
    if (!ownFolderExists(path))
        refuse(path, QStringLiteral("no se pudo crear"));
    return path;
}

void DocumentFolder::removeOldDocuments()
{
    const QString path = folderPath();
    try {
        if (!ownFolderExists(path))
            return;
    } catch (const std::runtime_error &error) {
        std::fprintf(stderr, "[documentos] %s\n", error.what());
        return;
    }
    const QDateTime limit = QDateTime::currentDateTime().addDays(-kDaysKept);
    for (const QFileInfo &document :
         QDir(path).entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (document.lastModified() < limit)
            QFile::remove(document.filePath());
    }
}
