// Arbitrary documents as the vendor's security definition (applied to program 5) and as a
// program's permission file (imported for program 5), on a SQLite security database reached
// through the ODBC driver. Whatever the document holds, the rows of another program stay as
// they were: no value reaches SQL as anything but a number or a quoted text. Each input runs in
// a transaction that is rolled back. Start from the inputs in seeds/:
//   fuzz_security_definition -max_total_time=600 corpus/ fuzz/security_definition/seeds/

#include "dbconn.h"
#include "definicion_seguridad.h"
#include "permission_import.h"
#include "permission_session.h"
#include "security_schema.h"
#include "tdbparameters.h"
#include "timpquery.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <stdexcept>

namespace {

constexpr int kPrograma = 5;
const QString kDataSource = QStringLiteral("QM_FUZZ_SEGURIDAD");

// A row of program 9 in each table the documents write to.
const QStringList kOtherProgramRows = {
    QStringLiteral("insert into SEG_TAREAS values (70, 9, 'ajena', 0, 1)"),
    QStringLiteral("insert into SEG_COMPONENTES values (71, 9, 'F', 'C', 'Enabled', '1', '0', 'x')"),
    QStringLiteral("insert into SEG_TAREA_COMP values (70, 71, 9)"),
    QStringLiteral("insert into SEG_GRUPO_TAREA values (3, 70, 1, 9)"),
};

void require(bool condition)
{
    if (!condition)
        __builtin_trap();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    require(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    require(file.write(bytes) == bytes.size());
}

// A private ODBC set-up with one data source on an in-memory SQLite database, and settings of
// its own, in a folder removed at exit.
QString preparedFolder()
{
    static QTemporaryDir dir;
    require(dir.isValid());
    writeFile(dir.filePath(QStringLiteral("odbcinst.ini")), "[SQLite3]\nDriver=libsqlite3odbc.so\n");
    writeFile(dir.filePath(QStringLiteral("odbc.ini")),
              "[" + kDataSource.toLatin1() + "]\nDriver=SQLite3\nDatabase=:memory:\n");
    qputenv("ODBCSYSINI", QFile::encodeName(dir.path()));
    qputenv("ODBCINI", QFile::encodeName(dir.filePath(QStringLiteral("odbc.ini"))));
    qputenv("QUORVANTA_ROOT", QFile::encodeName(dir.path()));
    return dir.path();
}

// The security database with its tables and the other program's rows. It stays open until
// the process ends: closing would unload the driver, whose allocations would then read as leaks.
DBConn *openedDatabase()
{
    auto *db = new DBConn;
    TDBParameters parameters;
    parameters.Alias = kDataSource;
    require(db->Connect(parameters, {}));
    TImpQuery query(db);
    for (const QString &statement : SecuritySchema::createUserTables()
                                        + SecuritySchema::createGrantTables() + kOtherProgramRows) {
        query.Close();
        query.SQL = QStringList{statement};
        query.ExecSQL();
    }
    return db;
}

QString documentPath;
DBConn *database = nullptr;

int countOtherProgramRows(TImpQuery &query)
{
    query.Close();
    query.SQL = QStringList{QStringLiteral(
        "select (select count(*) from SEG_TAREAS where sistema=9 and id=70 and nombre='ajena')"
        " + (select count(*) from SEG_COMPONENTES where sistema=9 and id=71 and form='F')"
        " + (select count(*) from SEG_TAREA_COMP where sistema=9 and tarea=70)"
        " + (select count(*) from SEG_GRUPO_TAREA where id_sistema=9 and id_tarea=70 and activa=1)")};
    query.setActive(true);
    return query.Fields(0).AsInteger();
}

// A refused document or a row the database will not take raises; either is an answer.
template <typename Accion>
void answered(Accion accion)
{
    try {
        accion();
    } catch (const std::runtime_error &) {
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication application(*argc, *argv);
    documentPath = preparedFolder() + QStringLiteral("/habilitacion.xml");
    database = openedDatabase();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    writeFile(documentPath, bytes);
    DBConn &db = *database;
    TImpQuery query(&db);
    db.BeginTransaction();
    answered([&] { DefinicionSeguridad(query).aplico(bytes, kPrograma); });
    answered([&] {
        PermissionImport(PermissionSession{&db, kPrograma, 4, true, true})
            .proceso_habilitacion(documentPath);
    });
    require(countOtherProgramRows(query) == kOtherProgramRows.size());
    db.RollbackTransaction();
    return 0;
}
