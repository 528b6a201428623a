/*
 * Imports a program's security setup from an XML file in either of two formats.
 * proceso_habilitacion reads the whole file through LecturaXml and returns at once when the
 * session's database is not open. It first offers the document to DefinicionSeguridad. Only when
 * that finds no element for sesion_.Sistema does it fall back to the ID/TAREA format, which
 * proceso_programas walks inside one transaction through a single PermissionRegistry. Each refusal
 * raised here is a std::runtime_error prefixed with the file name.
 */
#include "permission_import.h"

#include "definicion_seguridad.h"
#include "edatabaseerror.h"
#include "en_transaccion.h"
#include "lectura_xml.h"
#include "permission_registry.h"
#include "timpquery.h"
#include "xml_lectura.h"

#include <QDomDocument>

#include <stdexcept>

namespace {

[[noreturn]] void refuso(const QString &archivo, const QString &motivo)
{
    throw std::runtime_error(QStringLiteral("%1: %2").arg(archivo, motivo).toStdString());
}

QDomDocument leo_documento(const QString &archivo)
{
    LecturaXml lectura;
    // The file is read and checked before the database test, so an unreadable file raises even
    // when the database is closed.
    if (!lectura.leo_archivo(archivo))
        refuso(archivo, lectura.error());
    return lectura.documento();
}

// The child elements with exactly that name.
template <typename Accion>
void por_cada_hijo(const QDomElement &padre, const QString &nombre, Accion accion)
{
    for (QDomElement hijo = padre.firstChildElement(nombre); !hijo.isNull();
         hijo = hijo.nextSiblingElement(nombre))
        accion(hijo);
}

} // namespace

PermissionImport::PermissionImport(const PermissionSession &sesion) : sesion_(sesion) {}

void PermissionImport::proceso_habilitacion(const QString &archivo)
{
    const QDomDocument documento = leo_documento(archivo);
    // With the security database not open, the call returns without importing or raising.
    if (!sesion_.baseAbierta())
        return;
    // The definition format is tried first; once it applies, the TAREA format is not processed,
    // even if the document also has it.
    if (aplico_definicion(archivo, documento))
        return;
    try {
        // Database errors become a runtime_error naming the file; other exceptions pass through
        // unchanged.
        en_transaccion(*sesion_.DbSec, [&] { proceso_programas(documento); });
    } catch (const EDatabaseError &e) {
        refuso(archivo, QStringLiteral("la base de datos no aceptó la importación, no se cambió "
                                       "nada (%1)")
                            .arg(e.message()));
    }
}

// Applies the document as the vendor's security definition when it holds this program's element
// in that format; false when it does not.
bool PermissionImport::aplico_definicion(const QString &archivo, const QDomDocument &documento)
{
    TImpQuery cons(sesion_.DbSec);
    DefinicionSeguridad definicion(cons);
    // The definition is written through its own transaction, separate from the one
    // proceso_programas uses.
    switch (definicion.aplico(documento, sesion_.Sistema)) {
    case DefinicionSeguridad::Resultado::SinPrograma:
        return false;
    case DefinicionSeguridad::Resultado::NoEsXml:
        // refuso never returns, so this case does not fall into Aplicada. NoEsXml here also covers
        // refused values and database errors of the definition.
        refuso(archivo, definicion.error());
    case DefinicionSeguridad::Resultado::Aplicada:
        break;
    }
    return true;
}

void PermissionImport::proceso_programas(const QDomDocument &documento)
{
    PermissionRegistry registro(sesion_);
    for (QDomElement programa = documento.documentElement().firstChildElement();
         !programa.isNull(); programa = programa.nextSiblingElement()) {
        if (xml_entero(programa, QStringLiteral("ID")) != sesion_.Sistema)
            continue;
        por_cada_hijo(programa, QStringLiteral("TAREA"),
                      [&](const QDomElement &tarea) { proceso_tarea(registro, tarea); });
    }
}

void PermissionImport::proceso_tarea(PermissionRegistry &registro, const QDomElement &tarea)
{
    const int id = xml_entero(tarea, QStringLiteral("ID"));
    registro.agrego_tarea(id, sesion_.Sistema, xml_texto(tarea, QStringLiteral("NOMBRE")),
                          xml_entero(tarea, QStringLiteral("PADRE")), true);
    por_cada_hijo(tarea, QStringLiteral("TAREA_GRUPO"), [&](const QDomElement &grupo) {
        // Only an ACTIVA text equal to "ON" turns the grant on.
        registro.agrego_tarea_grupo(id, xml_entero(grupo, QStringLiteral("GRUPO")),
                                    xml_texto(grupo, QStringLiteral("ACTIVA")) == QLatin1String("ON"));
    });
    por_cada_hijo(tarea, QStringLiteral("COMPONENTES"), [&](const QDomElement &componentes) {
        proceso_componentes(registro, componentes);
    });
}

void PermissionImport::proceso_componentes(PermissionRegistry &registro,
                                           const QDomElement &componentes)
{
    // Every child element of COMPONENTES is taken as a component, whatever its tag.
    for (QDomElement c = componentes.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
        registro.agrego_componente(xml_entero(c, QStringLiteral("ID")),
                                   xml_texto(c, QStringLiteral("NOMBRE")),
                                   xml_texto(c, QStringLiteral("FORM")),
                                   xml_texto(c, QStringLiteral("PROPIEDAD")),
                                   xml_texto(c, QStringLiteral("VALOR_ON")),
                                   xml_texto(c, QStringLiteral("VALOR_OFF")));
    }
}
