#include "document_file.h"

#include "document_folder.h"
#include "html_charset.h"

#include <QFile>
#include <QTemporaryFile>

#include <stdexcept>

namespace {

const QString kUniqueNamePrefix = QStringLiteral("GES");
// Files others may read (as the user's file-creation mask allows), and the user's alone.
constexpr QFile::Permissions kSharedFile = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup
                                           | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
constexpr QFile::Permissions kOwnerOnlyFile = QFile::ReadOwner | QFile::WriteOwner;

[[noreturn]] void raiseFileError(const QString &path, const QString &reason)
{
    throw std::runtime_error(
        QStringLiteral("No se pudo grabar el archivo %1: %2").arg(path, reason).toStdString());
}

bool isHtmlName(const QString &path)
{
    return path.endsWith(QStringLiteral(".html"), Qt::CaseInsensitive)
           || path.endsWith(QStringLiteral(".htm"), Qt::CaseInsensitive);
}

QByteArray documentBytes(const QString &path, const QString &text)
{
    return (isHtmlName(path) ? HtmlCharset::declareUtf8(text) : text).toUtf8();
}

// A new file is made with the given permissions.
void writeFile(const QString &path, const QByteArray &bytes, QIODevice::OpenMode mode,
               QFile::Permissions permissions = kSharedFile)
{
    QFile file(path);
    if (!file.open(mode, permissions))
        raiseFileError(path, file.errorString());
    if (file.write(bytes) != bytes.size() || !file.flush())
        raiseFileError(path, file.errorString());
}

QString newUniqueName()
{
    QTemporaryFile unique(DocumentFolder::path() + QLatin1Char('/') + kUniqueNamePrefix
                          + QStringLiteral("XXXXXX"));
    unique.setAutoRemove(false);
    if (!unique.open())
        raiseFileError(unique.fileTemplate(), unique.errorString());
    return unique.fileName();
}

} // namespace

QString DocumentFile::writeTemporary(const QString &ext, const QString &text)
{
    return writeTemporaryBytes(ext, documentBytes(ext, text));
}

QString DocumentFile::writeTemporaryBytes(const QString &ext, const QByteArray &bytes)
{
    const QString path = newUniqueName() + ext;
    // Beside the unique file only a new file is written: nothing placed in the folder
    // beforehand can redirect the write. Documents are the user's alone, as the unique file is.
    const QIODevice::OpenMode mode = ext.isEmpty() ? QIODevice::Truncate : QIODevice::NewOnly;
    writeFile(path, bytes, QIODevice::WriteOnly | mode, kOwnerOnlyFile);
    return path;
}

void DocumentFile::write(const QString &path, const QString &text)
{
    writeBytes(path, documentBytes(path, text));
}

void DocumentFile::writeBytes(const QString &path, const QByteArray &bytes)
{
    writeFile(path, bytes, QIODevice::WriteOnly | QIODevice::Truncate);
}
