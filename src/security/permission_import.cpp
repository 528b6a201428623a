/*
 * Imports the running program's tasks, grants and components from an XML file.
 * proceso_habilitacion parses the whole file first, then walks the root's child elements and keeps
 * those whose ID equals sesion_.Sistema. It hands each TAREA to proceso_tarea, which registers the
 * task, its TAREA_GRUPO grants and the components under each COMPONENTES child. All of this goes
 * through the one PermissionRegistry created for each call.
 */
#include "permission_import.h"

#include "permission_registry.h"
#include "xml_lectura.h"

#include <QDomDocument>
#include <QFile>

#include <stdexcept>

namespace {

// Open and parse failures both throw std::runtime_error starting with the file name; a parse
// failure adds the line and column the parser reports.
QDomDocument leo_documento(const QString &archivo)
{
    QFile file(archivo);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(
            QStringLiteral("%1: %2").arg(archivo, file.errorString()).toStdString());
    QDomDocument documento;
    QString error;
    int linea = 0;
    int columna = 0;
    if (!documento.setContent(&file, &error, &linea, &columna)) {
        throw std::runtime_error(
            QStringLiteral("%1 (%2:%3): %4").arg(archivo).arg(linea).arg(columna).arg(error)
                .toStdString());
    }
    return documento;
}

// The child elements with exactly that name.
template <typename Accion>
void por_cada_hijo(const QDomElement &padre, const QString &nombre, Accion accion)
{
    // The name is passed to both calls, so differently named siblings in between are skipped.
    for (QDomElement hijo = padre.firstChildElement(nombre); !hijo.isNull();
         hijo = hijo.nextSiblingElement(nombre))
        accion(hijo);
}

} // namespace

PermissionImport::PermissionImport(const PermissionSession &sesion) : sesion_(sesion) {}

void PermissionImport::proceso_habilitacion(const QString &archivo)
{
    const QDomDocument documento = leo_documento(archivo);
    PermissionRegistry registro(sesion_);
    for (QDomElement programa = documento.documentElement().firstChildElement();
         !programa.isNull(); programa = programa.nextSiblingElement()) {
        // Every element carrying the program's ID is processed, in document order, not only the
        // first.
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
        // A grant is on only when the ACTIVA text equals "ON", case included; any other text makes
        // it off.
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
    // Every child element of COMPONENTES is read as a component, whatever its tag.
    for (QDomElement c = componentes.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
        registro.agrego_componente(xml_entero(c, QStringLiteral("ID")),
                                   xml_texto(c, QStringLiteral("NOMBRE")),
                                   xml_texto(c, QStringLiteral("FORM")),
                                   xml_texto(c, QStringLiteral("PROPIEDAD")),
                                   xml_texto(c, QStringLiteral("VALOR_ON")),
                                   xml_texto(c, QStringLiteral("VALOR_OFF")));
    }
}
