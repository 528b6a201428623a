/*
 * Builds the XML security definitions that the security tests feed to the code under test, writes
 * them to files, and reads the three security tables back as text rows. definicion splices a
 * caller's component, task and link into a fixed program 5 document, and definicion_completa fills
 * it with texts at their length limits. archivo records a test failure rather than aborting when
 * the write goes wrong. filas_de_seguridad turns the tables into ordered strings, so a whole
 * database state compares with one EXPECT_EQ.
 */
#include "definicion_documentos.h"

#include "timpquery.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace definicion_documentos {

// The spliced arguments fall on the sixth, tenth and fourteenth lines of the result, which the
// tests' expected error messages rely on. The fixed link already names task 11, which only the
// tarea argument defines.
QByteArray definicion(const QByteArray &componente, const QByteArray &tarea,
                      const QByteArray &enlace)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<SEGURIDAD>\n"
           "  <PROGRAMA NUM=\"5\">\n"
           "    <COMPONENTES>\n"
           "      <C NUM=\"20\"><FORM>frmCotizacion</FORM><COMPONENTE>btnAprobar</COMPONENTE>"
           "<PROPIEDAD>Enabled</PROPIEDAD><VALORSI>1</VALORSI><VALORNO>0</VALORNO></C>\n"
           "      " + componente + "\n"
           "    </COMPONENTES>\n"
           "    <TAREAS>\n"
           "      <T NUM=\"10\"><NOMBRE>Cotizar</NOMBRE></T>\n"
           "      " + tarea + "\n"
           "    </TAREAS>\n"
           "    <TAREAS_COMPONENTES>\n"
           "      <L><TAREA>11</TAREA><COMPONENTE>20</COMPONENTE></L>\n"
           "      " + enlace + "\n"
           "    </TAREAS_COMPONENTES>\n"
           "  </PROGRAMA>\n"
           "  <PROGRAMA NUM=\"9\"><TAREAS/></PROGRAMA>\n"
           "</SEGURIDAD>\n";
}

QByteArray definicion_completa()
{
    // Seventeen characters (Ñ and ú count once each) plus 33 x's make 50, so one copy fills a
    // 50-character column, two fill TEXTO's 100 and four fill NOMBRE's 200.
    const QByteArray cincuenta = "Ñandú 'O''Brien' " + QByteArray(33, 'x');
    return definicion("<C NUM=\"21\"><FORM>" + cincuenta + "</FORM><COMPONENTE>" + cincuenta +
                          "</COMPONENTE><PROPIEDAD>" + cincuenta + "</PROPIEDAD><VALORSI>" +
                          cincuenta + "</VALORSI><VALORNO>" + cincuenta + "</VALORNO><TEXTO>" +
                          cincuenta + cincuenta + "</TEXTO></C>",
                      "<T NUM=\"11\"><NOMBRE>" + cincuenta + cincuenta + cincuenta + cincuenta +
                          "</NOMBRE><PADRE>10</PADRE></T>");
}

// EXPECT rather than ASSERT, so a failed write is recorded and the path is still returned;
// Truncate lets a test reuse one name and overwrite the earlier content.
QString archivo(const QTemporaryDir &carpeta, const QString &nombre, const QByteArray &contenido)
{
    const QString ruta = carpeta.filePath(nombre);
    QFile escrito(ruta);
    EXPECT_TRUE(escrito.open(QIODevice::WriteOnly | QIODevice::Truncate)) << ruta.toStdString();
    EXPECT_EQ(escrito.write(contenido), contenido.size());
    return ruta;
}

QStringList filas_de_seguridad(DBConn &db)
{
    QStringList filas;
    TImpQuery consulta(&db, true);
    // Each select has an order by, so two snapshots of the same data give the same list and can be
    // compared directly.
    for (const char *select : {"select * from SEG_COMPONENTES order by sistema, id",
                               "select * from SEG_TAREAS order by sistema, id",
                               "select * from SEG_TAREA_COMP order by sistema, tarea, componente"}) {
        // The query is closed before its SQL is replaced, so each select runs fresh on the one
        // TImpQuery.
        consulta.Close();
        consulta.SQL = QStringList{QLatin1String(select)};
        consulta.setActive(true);
        for (; !consulta.Eof(); consulta.Next()) {
            QStringList valores;
            for (int i = 0; i < consulta.FieldCount(); ++i)
                valores << consulta.Fields(i).AsString();
            filas << valores.join(QLatin1Char('|'));
        }
    }
    return filas;
}

}  // namespace definicion_documentos
