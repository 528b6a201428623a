/*
 * Chooses the folder holding db/ by trying, in turn, the given path, the QM_SOURCE_DIR variable,
 * the installed share folder beside the executable and the build-time default. The folder is
 * accepted only when db/security.xml exists under it.
 */
#include "data_directory.h"

#include "setup_error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

bool holdsData(const QString &dir)
{
    return QFileInfo::exists(QDir(dir).filePath(QStringLiteral("db/security.xml")));
}

}  // namespace

QString DataDirectory::locate(const QString &given)
{
    const QString installed =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../share/cotizaciones"));
    QString dir = given;
    if (dir.isEmpty())
        dir = qEnvironmentVariable("QM_SOURCE_DIR");
    if (dir.isEmpty())
        dir = holdsData(installed) ? installed : QStringLiteral(QM_DEFAULT_SOURCE_DIR);
    if (!holdsData(dir))
        throw SetupError(QStringLiteral("%1 no contiene db/security.xml (indique la carpeta con "
                                        "--datos)")
                             .arg(dir));
    // Returns the canonical form, with ".." and links resolved, so bin/../share/cotizaciones is
    // reported by its real path.
    return QDir(dir).canonicalPath();
}
