/*
 * Reads a program's initial grants from its PERMISOS_INICIALES section and adds the missing ones.
 * leo must run before aplico: it fills grupos_ with each GRUPO's NOMBRE and task ids. aplico then
 * works inside one transaction on the security connection. It looks up each group by name, records
 * absent groups in ausentes_, and inserts only the grants tiene_concesion does not find.
 */
#include "permisos_iniciales.h"

#include "en_transaccion.h"
#include "permission_registry.h"
#include "permission_sql.h"
#include "record_sql.h"
#include "timpquery.h"

#include <QDomDocument>
#include <QDomElement>
#include <QRegularExpression>

#include <stdexcept>

namespace {

const QString kGrupo = QStringLiteral("GRUPO");

QList<int> tareas_de(const QDomElement &grupo)
{
    QList<int> tareas;
    // Any run of whitespace, line breaks included, separates ids and no empty entries arise: "3
    // 7\n12" gives 3, 7 and 12, and a blank GRUPO gives none.
    const QStringList textos = grupo.text().split(QRegularExpression(QStringLiteral("\\s+")),
                                                  Qt::SkipEmptyParts);
    for (const QString &texto : textos) {
        bool es_numero = false;
        tareas << texto.toInt(&es_numero);
        if (!es_numero)
            throw std::runtime_error(
                QStringLiteral("línea %1: «%2» no es un número de tarea")
                    .arg(grupo.lineNumber())
                    .arg(texto.left(40))
                    .toStdString());
    }
    return tareas;
}

}  // namespace

PermisosIniciales::PermisosIniciales(DBConn &seguridad, int programa)
    : seguridad_(seguridad), programa_(programa)
{
}

QDomElement PermisosIniciales::seccion(const QDomDocument &definicion) const
{
    QDomElement encontrada;
    const QDomNodeList secciones =
        definicion.documentElement().elementsByTagName(QStringLiteral("PERMISOS_INICIALES"));
    for (int i = 0; i < secciones.size(); ++i) {
        // elementsByTagName searches at any depth, but only a section whose direct parent has a
        // NUM equal to the program counts. The match is textual after trimming, so NUM "05" does
        // not match program 5.
        const QDomElement candidata = secciones.at(i).toElement();
        if (candidata.parentNode().toElement().attribute(QStringLiteral("NUM")).trimmed()
            == QString::number(programa_))
            encontrada = candidata;
    }
    return encontrada;
}

void PermisosIniciales::leo(const QDomDocument &definicion)
{
    // Cleared first, so a second leo replaces the groups read before; with no section the list
    // stays empty.
    grupos_.clear();
    const QDomElement permisos = seccion(definicion);
    for (QDomElement g = permisos.firstChildElement(kGrupo); !g.isNull();
         g = g.nextSiblingElement(kGrupo))
        grupos_.append({g.attribute(QStringLiteral("NOMBRE")).trimmed(), tareas_de(g)});
}

int PermisosIniciales::aplico()
{
    ausentes_.clear();
    int agregadas = 0;
    en_transaccion(seguridad_, [&] {
        for (const auto &[nombre, tareas] : grupos_) {
            const int grupo = id_grupo(nombre);
            if (grupo < 0)
                ausentes_ << nombre;
            else
                agregadas += concedo(grupo, tareas);
        }
    });
    return agregadas;
}

int PermisosIniciales::id_grupo(const QString &nombre)
{
    TImpQuery q(&seguridad_);
    // aplico takes any negative id, such as the -1 passed here, as a group the database lacks.
    return record_sql::entero_de(q,
                                 {QStringLiteral("select id from SEG_GRUPOS"),
                                  QStringLiteral("where nombre=") + q.StrQuoted(nombre)},
                                 QStringLiteral("id"), -1);
}

int PermisosIniciales::concedo(int grupo, const QList<int> &tareas)
{
    PermissionRegistry registro(PermissionSession{&seguridad_, programa_, 0, true, true});
    TImpQuery q(&seguridad_);
    int agregadas = 0;
    for (const int tarea : tareas) {
        if (registro.tiene_concesion(q, grupo, tarea))
            continue;
        ejecuto_sentencia(q, insercion_concesion(grupo, tarea, true, programa_));
        ++agregadas;
    }
    return agregadas;
}
