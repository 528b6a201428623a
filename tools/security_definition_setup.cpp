/*
 * Loads a program's security definition from an XML file in one transaction. The file is parsed
 * first and its initial grants are read; inside the transaction the definition is applied and the
 * missing grants are added. The stored tasks, components and links are snapshotted before and
 * after, and when neither the snapshot nor the grant count changed, the Unchanged exception rolls
 * everything back and load returns an empty string. Every failure raised from the file's content
 * is reported with the file's path.
 */
#include "security_definition_setup.h"

#include "definicion_seguridad.h"
#include "en_transaccion.h"
#include "lectura_xml.h"
#include "permisos_iniciales.h"
#include "setup_error.h"
#include "timpquery.h"

#include <QDir>

namespace {

SetupError invalid(const QString &path, const QString &reason)
{
    return SetupError(QStringLiteral("%1: %2").arg(path, reason));
}

// Rolls back a load that would leave everything as it was.
struct Unchanged
{
};

// The program's tasks, components and links as stored, in a fixed order.
QStringList definitionRows(DBConn &db, int program)
{
    // Each select orders by every column it returns, so the same stored content always gives the
    // same list and the before and after lists can be compared directly.
    static const char *const selects[] = {
        "select id, nombre, padre, reservado from SEG_TAREAS where sistema=%1 order by 1, 2, 3, 4",
        "select id, form, componente, propiedad, valor_si, valor_no, texto from SEG_COMPONENTES "
        "where sistema=%1 order by 1, 2, 3, 4, 5, 6, 7",
        "select tarea, componente from SEG_TAREA_COMP where sistema=%1 order by 1, 2",
    };
    QStringList rows;
    TImpQuery query(&db);
    for (const char *select : selects) {
        query.setSQL({QString::fromLatin1(select).arg(program)});
        for (query.setActive(true); !query.Eof(); query.Next()) {
            QStringList values;
            for (int i = 0; i < query.FieldCount(); ++i)
                values << query.Fields(i).AsString();
            rows << values.join(QLatin1Char('|'));
        }
        query.Close();
        // The "--" separator marks where one table's rows end, so a row cannot count as belonging
        // to a neighbouring table in the comparison.
        rows << QStringLiteral("--");
    }
    return rows;
}

void applyDefinition(DBConn &db, const QString &path, const QDomDocument &document, int program)
{
    TImpQuery query(&db);
    DefinicionSeguridad definicion(query);
    // Any result other than Aplicada is raised as a SetupError carrying the file's path.
    switch (definicion.aplico(document, program)) {
    case DefinicionSeguridad::Resultado::NoEsXml:
        throw invalid(path, definicion.error());
    case DefinicionSeguridad::Resultado::SinPrograma:
        throw invalid(path, QStringLiteral("no definition for program %1").arg(program));
    case DefinicionSeguridad::Resultado::Aplicada:
        break;
    }
}

}  // namespace

QString SecurityDefinitionSetup::defaultPath(const QString &sourceDir)
{
    return QDir(sourceDir).filePath(QStringLiteral("db/security.xml"));
}

QString SecurityDefinitionSetup::load(DBConn &db, const QString &path, int program)
{
    LecturaXml lectura;
    if (!lectura.leo_archivo(path))
        throw invalid(path, lectura.error());
    // The grants are read from the document before the transaction, so a file that cannot be
    // parsed fails with nothing written.
    PermisosIniciales grants(db, program);
    int added = 0;
    try {
        grants.leo(lectura.documento());
        const QStringList before = definitionRows(db, program);
        en_transaccion(db, [&] {
            applyDefinition(db, path, lectura.documento(), program);
            added = grants.aplico();
            // Example: reloading a file whose definition is already stored and whose grants all
            // exist gives added == 0 and equal snapshots, so the transaction is undone and load
            // returns "".
            if (added == 0 && definitionRows(db, program) == before)
                throw Unchanged();
        });
    } catch (const Unchanged &) {
        return {};
    } catch (const SetupError &) {
        // A SetupError keeps its own message; any other std::exception is wrapped with the file's
        // path.
        throw;
    } catch (const std::exception &error) {
        throw invalid(path, QString::fromStdString(error.what()));
    }
    QString line = QStringLiteral("security definition of program %1 loaded from %2, %3 grants added")
                       .arg(program)
                       .arg(path)
                       .arg(added);
    // Groups named by the file but absent from the database are listed at the end of the line.
    if (!grants.grupos_ausentes().isEmpty())
        line += QStringLiteral(" (groups not found: %1)")
                    .arg(grants.grupos_ausentes().join(QStringLiteral(", ")));
    return line;
}
