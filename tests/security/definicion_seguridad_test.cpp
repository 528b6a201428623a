/*
 * Tests DefinicionSeguridad::aplico_archivo against a database that already holds rows for
 * programs 5 and 9. A valid definition must replace program 5's components, tasks and links, leave
 * program 9's rows alone, report its counts, and change nothing when applied a second time. A file
 * at exactly the size limit is accepted. Malformed, hostile, oversized or out-of-range documents
 * are refused with a located message and leave the tables as they were. A unique index makes the
 * database itself fail partway through, and the test checks that everything is rolled back.
 */
#include "definicion_documentos.h"
#include "definicion_seguridad.h"
#include "lectura_xml.h"
#include "permissions_fixture.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace definicion_documentos;
using Resultado = DefinicionSeguridad::Resultado;

// Program 5 already has a component, a task and a link; program 9 has its own rows.
class DefinicionTest : public PermissionsTest
{
protected:
    void SetUp() override
    {
        PermissionsTest::SetUp();
        // A skipped or already failed base set-up leaves the fixture unfilled, so the inserts are
        // not attempted.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Component 1, task 901 and their link belong to program 5 and must disappear when a
        // definition is applied; the program 9 rows must survive it.
        run({QStringLiteral("insert into SEG_COMPONENTES values (1, 5, 'Viejo', 'btnViejo', "
                            "'Enabled', '1', '0', 'antes')"),
             QStringLiteral("insert into SEG_TAREAS values (901, 5, 'Cotizar', 0, 0)"),
             QStringLiteral("insert into SEG_TAREA_COMP values (901, 1, 5)"),
             QStringLiteral("insert into SEG_COMPONENTES values (1, 9, 'Otro', 'btnOtro', "
                            "'Enabled', '1', '0', '')"),
             QStringLiteral("insert into SEG_TAREAS values (70, 9, 'Ajena', 0, 1)")});
        // One query serves the whole test, and each DefinicionSeguridad in it is built over this
        // object.
        consulta = query();
    }

    QString archivo(const QByteArray &contenido)
    {
        // One fixed file name, so every call overwrites the same file in the temporary folder.
        return definicion_documentos::archivo(dir, QStringLiteral("security.xml"), contenido);
    }

    std::unique_ptr<TImpQuery> consulta;
    QTemporaryDir dir;
};

TEST_P(DefinicionTest, AFileReplacesTheProgramsRowsAndAgainChangesNothing)
{
    DefinicionSeguridad definicion(*consulta);

    ASSERT_EQ(definicion.aplico_archivo(archivo(definicion_completa()), kPrograma),
              Resultado::Aplicada)
        << definicion.error().toStdString();

    const QString cincuenta = QStringLiteral("Ñandú 'O''Brien' ") + QString(33, QLatin1Char('x'));
    // Rows come out ordered by program and then id, so the new components 20 and 21 of program 5
    // precede program 9's component 1, and task 901 and the old link are gone. The doubled quote
    // in 'O''Brien' is stored as written.
    EXPECT_EQ(filas_de_seguridad(db),
              (QStringList{"20|5|frmCotizacion|btnAprobar|Enabled|1|0|",
                           "21|5|" + QStringList(5, cincuenta).join('|') + '|' + cincuenta + cincuenta,
                           "1|9|Otro|btnOtro|Enabled|1|0|", "10|5|Cotizar|0|0",
                           "11|5|" + cincuenta + cincuenta + cincuenta + cincuenta + "|10|0",
                           "70|9|Ajena|0|1", "11|20|5", "11|21|5"}));
    EXPECT_TRUE(definicion.error().isEmpty());
    // Two of each: the fixed element of every section plus the spliced one.
    EXPECT_EQ(definicion.cantidades().componentes, 2);
    EXPECT_EQ(definicion.cantidades().tareas, 2);
    EXPECT_EQ(definicion.cantidades().enlaces, 2);

    // Applying the same file again must give identical rows, not duplicates.
    const QStringList primera = filas_de_seguridad(db);
    EXPECT_EQ(definicion.aplico_archivo(archivo(definicion_completa()), kPrograma),
              Resultado::Aplicada);
    EXPECT_EQ(filas_de_seguridad(db), primera);
}

TEST_P(DefinicionTest, AFileOfTheLargestSizeIsRead)
{
    QByteArray documento = definicion();
    // Besides the x's, the comment adds "<!--" (4), "-->" (3) and the final newline (1), hence the
    // 8. A document of D bytes gets limit − D − 8 x's, so the total equals the limit exactly.
    documento += "<!--" + QByteArray(LecturaXml::kTamanoMaximoArchivo - documento.size() - 8, 'x')
                 + "-->";
    documento += '\n';
    ASSERT_EQ(documento.size(), LecturaXml::kTamanoMaximoArchivo);
    DefinicionSeguridad definicion(*consulta);
    EXPECT_EQ(definicion.aplico_archivo(archivo(documento), kPrograma), Resultado::Aplicada)
        << definicion.error().toStdString();
}

// Each document is refused whole: the sections before the fault are not written either.
TEST_P(DefinicionTest, HostileFilesChangeNothingAndSayWhere)
{
    // Nested internal entities; the expected message points at the second line, where the DOCTYPE
    // starts, so the document is refused before any entity is expanded.
    const QByteArray entidades = "<?xml version=\"1.0\"?>\n"
                                 "  <!DOCTYPE SEGURIDAD [\n"
                                 "  <!ENTITY a \"jaja\">\n"
                                 "  <!ENTITY b \"&a;&a;&a;&a;\">\n"
                                 "  <!ENTITY c \"&b;&b;&b;&b;\">\n"
                                 "]>\n";
    // 201 characters, one more than NOMBRE admits.
    const QByteArray dos_cincuenta = QByteArray(201, 'n');
    const struct
    {
        const char *caso;
        QByteArray documento;
        QString error;
    } casos[] = {
        {"no XML", "esto no es XML <", "línea 1, columna 1: el texto no es XML válido"},
        {"entidades anidadas",
         entidades + definicion(kComponente, "<T NUM=\"12\"><NOMBRE>&c;</NOMBRE></T>"),
         "línea 2: el documento declara un tipo de documento"},
        {"entidad externa",
         "<?xml version=\"1.0\"?>\n<!DOCTYPE S [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>\n"
             + definicion(kComponente, "<T NUM=\"12\"><NOMBRE>&x;</NOMBRE></T>"),
         "(<!DOCTYPE>), que no se admite"},
        {"demasiado grande",
         definicion() + "<!--" + QByteArray(LecturaXml::kTamanoMaximoArchivo, 'x') + "-->",
         "el archivo supera el tamaño máximo de 4 MiB"},
        {"NUM de tarea", definicion(kComponente, R"(<T NUM="diez"><NOMBRE>Aprobar</NOMBRE></T>)"),
         "línea 10: el NUM de la tarea «diez» no es un número entero"},
        {"componente sin NUM", definicion("<C><FORM>frmCotizacion</FORM></C>"),
         "línea 6: el NUM del componente «» no es un número entero"},
        {"PADRE", definicion(kComponente, R"(<T NUM="11"><PADRE>uno</PADRE></T>)"),
         "línea 10: PADRE «uno» no es un número entero"},
        {"TAREA del enlace", definicion(kComponente, kTarea, "<L><TAREA>11x</TAREA></L>"),
         "línea 14: TAREA «11x» no es un número entero"},
        {"COMPONENTE del enlace",
         definicion(kComponente, kTarea, "<L><COMPONENTE>99999999999</COMPONENTE></L>"),
         "línea 14: COMPONENTE «99999999999» no es un número entero"},
        {"FORM largo", definicion("<C NUM=\"21\"><FORM>" + QByteArray(51, 'f') + "</FORM></C>"),
         "línea 6: FORM tiene 51 caracteres y admite hasta 50"},
        {"TEXTO largo", definicion("<C NUM=\"21\"><TEXTO>" + QByteArray(101, 't') + "</TEXTO></C>"),
         "línea 6: TEXTO tiene 101 caracteres y admite hasta 100"},
        {"NOMBRE largo",
         definicion(kComponente, "<T NUM=\"11\"><NOMBRE>" + dos_cincuenta + "</NOMBRE></T>"),
         "línea 10: NOMBRE tiene 201 caracteres y admite hasta 200"},
        {"VALORNO largo",
         definicion("<C NUM=\"21\"><VALORNO>" + QByteArray(51, 'v') + "</VALORNO></C>"),
         "línea 6: VALORNO tiene 51 caracteres y admite hasta 50"},
    };
    // Each case is compared against this snapshot, so a partial write of the sections before the
    // fault would show up.
    const QStringList antes = filas_de_seguridad(db);
    for (const auto &c : casos) {
        DefinicionSeguridad definicion(*consulta);
        // Every refusal, whatever its cause, comes back as Resultado::NoEsXml; only the message
        // tells the cases apart.
        EXPECT_EQ(definicion.aplico_archivo(archivo(c.documento), kPrograma), Resultado::NoEsXml)
            << c.caso;
        EXPECT_TRUE(definicion.error().contains(c.error))
            << c.caso << ": " << definicion.error().toStdString();
        EXPECT_EQ(filas_de_seguridad(db), antes) << c.caso;
    }
    DefinicionSeguridad definicion(*consulta);
    // A missing file gets an exact message with no line or column.
    EXPECT_EQ(definicion.aplico_archivo(dir.filePath(QStringLiteral("falta.xml")), kPrograma),
              Resultado::NoEsXml);
    EXPECT_EQ(definicion.error(), "el archivo no existe");
}

// The second link repeats the first, which the table's unique index refuses after the
// components and the tasks were written.
TEST_P(DefinicionTest, ADatabaseErrorHalfwayRollsEverythingBack)
{
    // The index is created before the snapshot, so the snapshot reflects the tables as the
    // definition will find them.
    run({QStringLiteral("create unique index SEG_TAREA_COMP_UNICO on SEG_TAREA_COMP "
                        "(sistema, tarea, componente)")});
    const QStringList antes = filas_de_seguridad(db);
    DefinicionSeguridad seguridad(*consulta);

    EXPECT_EQ(seguridad.aplico_archivo(archivo(definicion(kComponente, kTarea,
                                                           "<L><COMPONENTE>20</COMPONENTE></L>")),
                                        kPrograma),
              Resultado::NoEsXml);

    EXPECT_TRUE(seguridad.error().startsWith(
        "la base de datos no aceptó la definición, no se cambió nada"))
        << seguridad.error().toStdString();
    // era_xml stays true: the file parsed, so the failure came from the database even though the
    // result is still NoEsXml.
    EXPECT_TRUE(seguridad.era_xml());
    EXPECT_EQ(filas_de_seguridad(db), antes);
}

QM_INSTANTIATE_FOR_ENGINES(DefinicionTest);

}  // namespace
