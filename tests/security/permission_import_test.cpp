/*
 * Tests PermissionImport::proceso_habilitacion with two file formats: a grant file of
 * PROGRAMA/ID/TAREA elements and a definition document as built by definicion_documentos. Only
 * program 5's content reaches the tables. In the grant format, existing tasks are kept and new
 * tasks, grants and components are added; a definition replaces program 5's tasks. Every failure,
 * whether a missing file, bad XML, a DOCTYPE, an oversized file, an invalid definition or a
 * database error partway, throws a std::runtime_error whose text starts with the file path and
 * leaves the tables empty.
 */
#include "definicion_documentos.h"
#include "lectura_xml.h"
#include "permission_import.h"
#include "permissions_fixture.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

class ImportTest : public PermissionsTest
{
protected:
    QString archivo(const QByteArray &contenido)
    {
        // The fixed name is why the invalid-definition message below contains "habilitacion.xml:".
        return definicion_documentos::archivo(dir, QStringLiteral("habilitacion.xml"), contenido);
    }

    QTemporaryDir dir;
};

// Program 9 comes first and must be skipped; program 5's ID carries spaces and a newline, and a
// NOMBRE is padded with spaces. The second component is namespaced with lowercase child names, and
// the expected rows show that it is imported like the plain one.
const QByteArray kHabilitacion = R"(<?xml version="1.0" encoding="UTF-8"?>
<SEGURIDAD>
  <PROGRAMA>
    <ID>9</ID>
    <TAREA><ID>70</ID><PADRE>0</PADRE><NOMBRE>De otro programa</NOMBRE></TAREA>
  </PROGRAMA>
  <PROGRAMA>
    <ID> 5
    </ID>
    <TAREA>
      <ID>10</ID><PADRE>0</PADRE><NOMBRE>  Cotizaciones  </NOMBRE>
      <TAREA_GRUPO><GRUPO>3</GRUPO><ACTIVA>ON</ACTIVA></TAREA_GRUPO>
      <TAREA_GRUPO><GRUPO>7</GRUPO><ACTIVA>OFF</ACTIVA></TAREA_GRUPO>
      <COMPONENTES>
        <BOTON><ID>21</ID><NOMBRE>btnGeneral</NOMBRE><FORM>Tprincipal</FORM>
               <PROPIEDAD>Enabled</PROPIEDAD><VALOR_ON>1</VALOR_ON><VALOR_OFF>0</VALOR_OFF></BOTON>
        <x:Menu xmlns:x="urn:x"><x:id>22</x:id><x:nombre>Nueva1</x:nombre><x:form>Tprincipal</x:form>
               <x:propiedad>Visible</x:propiedad><x:valor_on>1</x:valor_on><x:valor_off>0</x:valor_off></x:Menu>
      </COMPONENTES>
    </TAREA>
    <TAREA><ID>11</ID><PADRE>10</PADRE><NOMBRE>Enviar</NOMBRE></TAREA>
    <TAREA><ID>12</ID><PADRE>0</PADRE><NOMBRE>Cambiado</NOMBRE></TAREA>
  </PROGRAMA>
</SEGURIDAD>
)";

TEST_P(ImportTest, ImportsTheRunningProgramsTasksGrantsAndComponents)
{
    // Task 12 already exists under another name; the file's "Cambiado" must not replace it.
    run({QStringLiteral("insert into SEG_TAREAS (id, sistema, nombre, padre, reservado) "
                        "values (12, 5, 'Existente', 0, 0)")});
    PermissionImport(sesion()).proceso_habilitacion(archivo(kHabilitacion));
    // New tasks are written with reservado 1 and the trimmed name, task 12 keeps its row, and
    // program 9's task 70 is absent.
    EXPECT_EQ(filas("id, sistema, nombre, padre, reservado", "from SEG_TAREAS order by id"),
              (QStringList{"10|5|Cotizaciones|0|1", "11|5|Enviar|10|1", "12|5|Existente|0|0"}));
    // ON and OFF become activa 1 and 0; the grants belong only to task 10, the task that declares
    // them.
    EXPECT_EQ(filas("id_grupo, id_tarea, activa, id_sistema",
                    "from SEG_GRUPO_TAREA order by id_grupo"),
              (QStringList{"3|10|1|5", "7|10|0|5"}));
    EXPECT_EQ(filas("id, sistema, componente, form, propiedad, valor_si, valor_no",
                    "from SEG_COMPONENTES order by id"),
              (QStringList{"21|5|btnGeneral|Tprincipal|Enabled|1|0",
                           "22|5|Nueva1|Tprincipal|Visible|1|0"}));
}

TEST_P(ImportTest, AppliesADefinitionOfTheRunningProgramAsTheDownloadDoes)
{
    run({QStringLiteral("insert into SEG_TAREAS values (12, 5, 'Reemplazada', 0, 1)"),
         QStringLiteral("insert into SEG_TAREAS values (70, 9, 'Ajena', 0, 1)")});

    PermissionImport(sesion()).proceso_habilitacion(archivo(definicion_documentos::definicion()));

    // A definition replaces program 5's task 12 with tasks 10 and 11 at reservado 0, while program
    // 9's task keeps its row.
    EXPECT_EQ(filas("id, sistema, nombre, padre, reservado", "from SEG_TAREAS order by id"),
              (QStringList{"10|5|Cotizar|0|0", "11|5|Aprobación|10|0", "70|9|Ajena|0|1"}));
    EXPECT_EQ(filas("id, componente", "from SEG_COMPONENTES where sistema=5 order by id"),
              (QStringList{"20|btnAprobar", "21|btnAnular"}));
    // The default link names only component 21, yet its row carries task 11.
    EXPECT_EQ(filas("tarea, componente", "from SEG_TAREA_COMP where sistema=5 order by componente"),
              (QStringList{"11|20", "11|21"}));
}

// Whatever the file holds, a refusal names the file and changes nothing.
TEST_P(ImportTest, AFileThatCannotBeImportedReachesTheCallerAndChangesNothing)
{
    // Two levels of internal entities, refused at the DOCTYPE on the second line.
    const QByteArray billonDeRisas =
        "<?xml version=\"1.0\"?>\n"
        "<!DOCTYPE SEGURIDAD [<!ENTITY a \"ja\"><!ENTITY b \"&a;&a;\">]>\n"
        "<SEGURIDAD><PROGRAMA><ID>5</ID><TAREA><ID>1</ID>"
        "<NOMBRE>&b;</NOMBRE></TAREA></PROGRAMA></SEGURIDAD>";
    const struct
    {
        const char *caso;
        QByteArray contenido;  // empty: no file
        QString error;
    } casos[] = {
        {"sin archivo", {}, "falta.xml: el archivo no existe"},
        {"XML cortado", "<SEGURIDAD><PROGRAMA>", "línea 1, columna 21: el texto no es XML válido"},
        {"tipo de documento", billonDeRisas, "línea 2: el documento declara un tipo de documento"},
        {"demasiado grande",
         kHabilitacion + "<!--" + QByteArray(LecturaXml::kTamanoMaximoArchivo, ' ') + "-->",
         "el archivo supera el tamaño máximo"},
        {"definición inválida",
         definicion_documentos::definicion(definicion_documentos::kComponente,
                                           R"(<T NUM="once"><NOMBRE>Aprobar</NOMBRE></T>)"),
         "habilitacion.xml: línea 10: el NUM de la tarea «once» no es un número entero"},
    };
    for (const auto &c : casos) {
        // An empty content means no file is written, so the path points at a file that is not
        // there.
        const QString ruta = c.contenido.isEmpty() ? dir.filePath(QStringLiteral("falta.xml"))
                                                   : archivo(c.contenido);
        try {
            PermissionImport(sesion()).proceso_habilitacion(ruta);
            // Reaching this line means no exception was thrown, which counts as a failure.
            ADD_FAILURE() << c.caso << ": imported";
        } catch (const std::runtime_error &error) {
            const QString texto = QString::fromStdString(error.what());
            // The path prefix is checked separately from the case's own text, which follows it.
            EXPECT_TRUE(texto.startsWith(ruta + QStringLiteral(": "))) << texto.toStdString();
            EXPECT_TRUE(texto.contains(c.error)) << c.caso << ": " << texto.toStdString();
        }
        // The fixture adds no rows, so any row here was left behind by the refused import.
        EXPECT_EQ(countRows("from SEG_TAREAS"), 0) << c.caso;
        EXPECT_EQ(countRows("from SEG_COMPONENTES"), 0) << c.caso;
    }
}

// The grants' table is gone: the first task is written before its grant fails.
TEST_P(ImportTest, AnErrorHalfwayChangesNothing)
{
    run({QStringLiteral("drop table SEG_GRUPO_TAREA")});
    const QString ruta = archivo(kHabilitacion);

    EXPECT_THROW(PermissionImport(sesion()).proceso_habilitacion(ruta), std::runtime_error);

    // The task written before the grant failed must be gone too.
    EXPECT_EQ(countRows("from SEG_TAREAS"), 0);
}

QM_INSTANTIATE_FOR_ENGINES(ImportTest);

} // namespace
