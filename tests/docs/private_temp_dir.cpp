/*
 * Points TMPDIR at a fresh temporary folder for as long as the object lives, and puts the previous
 * value back when it is destroyed. Helpers list the per-user document folder inside it and read or
 * write files, reporting failures through gtest assertions.
 */
#include "private_temp_dir.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <unistd.h>

PrivateTempDir::PrivateTempDir() : previous_(qgetenv("TMPDIR"))
{
    EXPECT_TRUE(dir_.isValid());
    qputenv("TMPDIR", QFile::encodeName(dir_.path()));
}

PrivateTempDir::~PrivateTempDir()
{
    // An empty previous value counts as unset, so a TMPDIR that was set but empty comes back
    // unset.
    if (previous_.isEmpty())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", previous_);
}

QString PrivateTempDir::documentFolder() const
{
    return dir_.filePath(QStringLiteral("cotizaciones-") + QString::number(getuid()));
}

QStringList PrivateTempDir::fileNames() const
{
    return QDir(documentFolder()).entryList(QDir::Files, QDir::Name);
}

QByteArray PrivateTempDir::read(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

void PrivateTempDir::write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}
