#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class DBConn;
class QTemporaryDir;

// Security definition documents for program 5 and the table rows they give.
namespace definicion_documentos {

// Line 6 of the document: a component.
inline const QByteArray kComponente =
    R"(<C NUM="21"><FORM>frmCotizacion</FORM><COMPONENTE>btnAnular</COMPONENTE></C>)";
// Line 10: a task.
inline const QByteArray kTarea =
    R"(<T NUM="11"><NOMBRE>Aprobación</NOMBRE><PADRE> 10 </PADRE></T>)";
// Line 14: a link.
inline const QByteArray kEnlace = R"(<L><COMPONENTE>21</COMPONENTE></L>)";

// A definition of program 5 with its three sections in the order they are written, each with
// a fixed first child and then the line given; an element of program 9 after it.
QByteArray definicion(const QByteArray &componente = kComponente,
                      const QByteArray &tarea = kTarea, const QByteArray &enlace = kEnlace);

// A definition whose texts fill their columns exactly, with quotes and accents.
QByteArray definicion_completa();

// Writes the file of that name into the folder; its path.
QString archivo(const QTemporaryDir &carpeta, const QString &nombre, const QByteArray &contenido);

// Every row of SEG_COMPONENTES, SEG_TAREAS and SEG_TAREA_COMP, columns joined by '|'.
QStringList filas_de_seguridad(DBConn &db);

}  // namespace definicion_documentos
