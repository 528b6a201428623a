/*
 * Reads settings from INI files, caches them in the per-user registry, and reads and writes values
 * kept per program. leo_ini finds the file, decodes it and scans its lines by hand instead of
 * going through QSettings. leo_config looks first under Software\Quorvanta\<base
 * name>\Ini\<section> and falls back to leo_ini, storing any non-empty answer there. grabo_config
 * writes to that same key, so a value written there hides the file's value from then on.
 * leo_registro and grabo_registro use Software\Quorvanta\<program base name> directly.
 */
#include "settings_store.h"

#include "program_info.h"
#include "registry.h"
#include "settings_location.h"
#include "texto.h"

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringList>

namespace {

const QString kVendorKey = QStringLiteral("Software\\Quorvanta");

// The file-name part of a path written with either kind of separator.
QString fileNamePart(const QString &path)
{
    // The later of the two separators wins, so mixed paths work: "C:\dir/app.ini" gives "app.ini".
    // With neither separator both are -1, and mid(0) keeps the whole path.
    const qsizetype separator = std::max(path.lastIndexOf(QLatin1Char('/')),
                                         path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(separator + 1);
}

QString withoutExtension(const QString &fileName)
{
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    // Only the last dot is cut: "a.b.ini" gives "a.b", and a name without a dot is kept whole.
    return dot < 0 ? fileName : fileName.left(dot);
}

QString inSystemDirectory(const QString &fileName)
{
    return QDir(SettingsLocation::systemDirectory()).filePath(fileName);
}

// The file leo_ini reads: the given path, else its file name in the system directory; without a
// name, the program's INI file in the current directory, else in the system directory.
QString locateIniFile(const QString &archivo)
{
    const QString first = archivo.isEmpty() ? ProgramInfo::fileBaseName() + QStringLiteral(".ini")
                                            : archivo;
    // A relative path is resolved against the current directory.
    if (QFileInfo(first).isFile())
        return first;
    // Only the file name is carried over, so the folder is dropped: "conf/app.ini" falls back to
    // <system>/app.ini. Empty means neither file exists.
    const QString second = inSystemDirectory(fileNamePart(first));
    return QFileInfo(second).isFile() ? second : QString();
}

// The file's text as UTF-8 when it is valid UTF-8, else as Windows-1252.
QString decodedText(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    // Invalid UTF-8 sets hasError. Latin-1 is used when no Windows-1252 codec is available.
    if (!utf8.hasError())
        return text;
    QStringDecoder windows1252("windows-1252");
    return windows1252.isValid() ? QString(windows1252(bytes)) : QString::fromLatin1(bytes);
}

QStringList iniLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = decodedText(file.readAll()).split(QLatin1Char('\n'));
    for (QString &line : lines) {
        // Strips the carriage return of CRLF files, so "key=v\r" matches and its value carries no
        // '\r'.
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    return lines;
}

QString iniValue(const QStringList &lines, const QString &seccion, const QString &clave)
{
    const QString header = QLatin1Char('[') + seccion.toUpper() + QLatin1Char(']');
    const QString key = clave.toUpper();
    // Sections and keys match without regard to case, because both sides are upper-cased.
    auto line = std::find_if(lines.begin(), lines.end(),
                             [&](const QString &l) { return l.toUpper() == header; });
    if (line == lines.end())
        return QString();
    // Later section headers do not end the search.
    for (++line; line != lines.end(); ++line) {
        // Field 1 at '=' is trimmed by doy_parte, so "Clave =x" matches "clave". The value is
        // whatever follows the key's length plus one character: for "Clave=abc" that is "abc".
        if (doy_parte(*line, 1, QLatin1Char('='), true).toUpper() == key)
            return line->mid(clave.size() + 1);
    }
    return QString();
}

QString configKeyPath(const QString &archivo, const QString &seccion)
{
    // Only the INI file's base name picks the key, so "x/app.ini" and "app.ini" share one cache.
    const QString baseName = archivo.isEmpty() ? ProgramInfo::fileBaseName()
                                               : withoutExtension(fileNamePart(archivo));
    return QStringList{kVendorKey, baseName, QStringLiteral("Ini"), seccion}.join(QLatin1Char('\\'));
}

QString programKeyPath()
{
    return kVendorKey + QLatin1Char('\\') + ProgramInfo::fileBaseName();
}

constexpr Registry::Hive kUser = Registry::Hive::CurrentUser;

} // namespace

QString leo_ini(const QString &archivo, const QString &seccion, const QString &clave)
{
    const QString path = locateIniFile(archivo);
    if (path.isEmpty())
        return QString();
    return iniValue(iniLines(path), seccion, clave);
}

QString leo_config(const QString &archivo, const QString &seccion, const QString &clave)
{
    const QString keyPath = configKeyPath(archivo, seccion);
    // A value that exists but is empty does not end the lookup: the file is read again.
    if (Registry::valueExists(kUser, keyPath, clave)) {
        const QString cached = Registry::readString(kUser, keyPath, clave);
        if (!cached.isEmpty())
            return cached;
    } else {
        // The value is first created empty, so the key exists even when the file does not hold the
        // value.
        Registry::writeString(kUser, keyPath, clave, QString());
    }
    const QString fromFile = leo_ini(archivo, seccion, clave);
    // Only non-empty answers are cached. An empty one leaves the registry as it was, so the next
    // call reads the file again.
    if (!fromFile.isEmpty())
        Registry::writeString(kUser, keyPath, clave, fromFile);
    return fromFile;
}

void grabo_config(const QString &archivo, const QString &seccion, const QString &clave,
                  const QString &valor)
{
    Registry::writeString(kUser, configKeyPath(archivo, seccion), clave, valor);
}

QString leo_registro(const QString &clave)
{
    return Registry::readString(kUser, programKeyPath(), clave);
}

void grabo_registro(const QString &clave, const QString &valor)
{
    Registry::writeString(kUser, programKeyPath(), clave, valor);
}
