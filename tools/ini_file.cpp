/*
 * Writes the set-up's settings and text files whole through QSaveFile, so the new content replaces
 * the old only at commit. The requested mode and group are given to the temporary file before
 * that. addMissing reads a file, inserts only the keys missingKeys reports under their section,
 * and rewrites it through writeText. hasAccess and setAccess compare and repair the mode and group
 * of a file already there.
 */
#include "ini_file.h"

#include "settings_store.h"
#include "setup_error.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <grp.h>
#include <unistd.h>

namespace {

// The file's owner: root when the set-up runs as root, else left as it is.
uid_t settingsOwner()
{
    // uid_t(-1) makes fchown leave the owner unchanged and makes hasAccess skip the owner
    // comparison.
    return geteuid() == 0 ? 0 : uid_t(-1);
}

gid_t groupId(const QString &group)
{
    IniFile::requireGroup(group);
    // Not null here, since requireGroup has just thrown for an unknown group.
    return getgrnam(group.toLocal8Bit().constData())->gr_gid;
}

void applyAccess(QFileDevice &file, const IniFile::Access &access)
{
    if (access.permissions && !file.setPermissions(access.permissions))
        throw SetupError(QStringLiteral("No se pudieron fijar los permisos de %1")
                             .arg(file.fileName()));
    // Runs on the open descriptor, so with QSaveFile it is the temporary file that gets the group
    // before it takes the name.
    if (!access.group.isEmpty() &&
        fchown(file.handle(), settingsOwner(), groupId(access.group)) != 0)
        throw SetupError(QStringLiteral("No se pudo dar %1 al grupo %2").arg(file.fileName(), access.group));
}

}  // namespace

void IniFile::requireGroup(const QString &group)
{
    if (!getgrnam(group.toLocal8Bit().constData()))
        throw SetupError(QStringLiteral("El grupo \"%1\" no existe; créelo (addgroup --system "
                                        "%1) y agregue a él a los usuarios del programa")
                             .arg(group));
}

bool IniFile::hasAccess(const QString &path, const Access &access)
{
    // The bits of the owner, the group and the others; not those of whoever asks.
    constexpr int kFileModeBits = 0x7077;
    const QFileInfo info(path);
    // With settingsAccess's ReadOwner|WriteOwner|ReadGroup (0x6040), a mode 0640 file read by its
    // owner also reports ReadUser|WriteUser (0x0600); masking gives 0x6040 again, so it matches.
    return info.exists() &&
           (!access.permissions || (info.permissions() & kFileModeBits) == access.permissions) &&
           (access.group.isEmpty() ||
            (info.groupId() == groupId(access.group) &&
             (settingsOwner() == uid_t(-1) || info.ownerId() == settingsOwner())));
}

void IniFile::setAccess(const QString &path, const Access &access)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw SetupError(QStringLiteral("No se pudo abrir %1: %2").arg(path, file.errorString()));
    applyAccess(file, access);
}

void IniFile::makePath(const QString &path)
{
    if (!QDir().mkpath(path))
        throw SetupError(QStringLiteral("No se pudo crear la carpeta %1").arg(path));
}

void IniFile::writeText(const QString &path, const QString &text, const Access &access)
{
    makePath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        throw SetupError(QStringLiteral("No se pudo escribir %1: %2").arg(path, file.errorString()));
    applyAccess(file, access);
    if (file.write(text.toUtf8()) < 0 || !file.commit())
        throw SetupError(QStringLiteral("No se pudo escribir %1: %2").arg(path, file.errorString()));
}

QStringList IniFile::missingKeys(const QString &path, const QString &section,
                                 const QList<Setting> &settings)
{
    QStringList missing;
    for (const Setting &setting : settings) {
        // A key present with an empty value counts as missing, and every key is missing when the
        // file does not exist.
        if (!QFileInfo::exists(path) || leo_ini(path, section, setting.key).isEmpty())
            missing << setting.key;
    }
    return missing;
}

QStringList IniFile::addMissing(const QString &path, const QString &section,
                                const QList<Setting> &settings, const Access &access)
{
    const QStringList added = missingKeys(path, section, settings);
    // Nothing to add: the file is not rewritten, so its mode and group are left untouched as well.
    if (added.isEmpty())
        return added;
    QStringList lines;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly | QIODevice::Text))
        lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    file.close();
    const QString header = QLatin1Char('[') + section + QLatin1Char(']');
    qsizetype at = 0;
    // Finds the header case-insensitively, ignoring surrounding spaces; without it the section is
    // appended at the end.
    while (at < lines.size() && lines.at(at).trimmed().compare(header, Qt::CaseInsensitive) != 0)
        ++at;
    if (at == lines.size())
        lines.append(header);
    // Each key goes right after the previous one: with the header at index 2, two new keys land at
    // 3 and 4, in the order of settings.
    for (const Setting &setting : settings) {
        if (added.contains(setting.key))
            lines.insert(++at, setting.key + QLatin1Char('=') + setting.value);
    }
    if (!lines.constLast().isEmpty())
        lines.append(QString());  // the file ends with a line break
    writeText(path, lines.join(QLatin1Char('\n')), access);
    return added;
}
