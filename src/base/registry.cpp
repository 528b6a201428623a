#include "registry.h"

#include "settings_location.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>
#include <QUrl>

#include <cstdio>

// Each registry key is a settings group whose path holds the key's components, and each value
// a settings key below it. Components and value names are case-folded (the registry ignores
// case) and percent-encoded, so that slashes, backslashes and other odd characters in them
// cannot change the tree.
namespace {

// The unnamed (default) value of a key; a literal "@" name is encoded as "%40".
const QString kDefaultValueName = QStringLiteral("@");

QString encodedComponent(const QString &component)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(component.toCaseFolded()));
}

QString encodedKeyPath(const QString &keyPath)
{
    QStringList components;
    for (const QString &component : keyPath.split(QLatin1Char('\\'), Qt::SkipEmptyParts))
        components << encodedComponent(component);
    return components.join(QLatin1Char('/'));
}

QString encodedValueName(const QString &name)
{
    return name.isEmpty() ? kDefaultValueName : encodedComponent(name);
}

QString hiveFile(Registry::Hive hive)
{
    return SettingsLocation::registryFile(hive == Registry::Hive::CurrentUser);
}

// The hive's file, made when missing, readable by its user alone before anything is written to
// it: it holds secrets (the mail password). Saving the settings keeps the file's permissions.
bool ownerOnly(const QString &file)
{
    constexpr QFile::Permissions kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner;
    if (!QDir().mkpath(QFileInfo(file).path()))
        return false;
    QFile created(file);
    if (created.open(QIODevice::WriteOnly | QIODevice::NewOnly, kOwnerOnly))
        return true;
    return QFile::setPermissions(file, kOwnerOnly);
}

} // namespace

bool Registry::keyExists(Hive hive, const QString &keyPath)
{
    QSettings settings(hiveFile(hive), QSettings::IniFormat);
    settings.beginGroup(encodedKeyPath(keyPath));
    return !settings.childKeys().isEmpty() || !settings.childGroups().isEmpty();
}

bool Registry::valueExists(Hive hive, const QString &keyPath, const QString &name)
{
    QSettings settings(hiveFile(hive), QSettings::IniFormat);
    settings.beginGroup(encodedKeyPath(keyPath));
    return settings.contains(encodedValueName(name));
}

QString Registry::readString(Hive hive, const QString &keyPath, const QString &name)
{
    QSettings settings(hiveFile(hive), QSettings::IniFormat);
    settings.beginGroup(encodedKeyPath(keyPath));
    return settings.value(encodedValueName(name)).toString();
}

void Registry::writeString(Hive hive, const QString &keyPath, const QString &name,
                           const QString &value)
{
    if (!ownerOnly(hiveFile(hive))) {
        std::fprintf(stderr, "[registro] no se grabó: %s no se pudo dejar legible solo por su usuario\n",
                     qUtf8Printable(hiveFile(hive)));
        return;
    }
    QSettings settings(hiveFile(hive), QSettings::IniFormat);
    settings.beginGroup(encodedKeyPath(keyPath));
    settings.setValue(encodedValueName(name), value);
    settings.endGroup();
    settings.sync();
    if (settings.status() != QSettings::NoError)
        std::fprintf(stderr, "[registro] no se pudo grabar %s\n", qUtf8Printable(settings.fileName()));
}
