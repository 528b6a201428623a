/*
 * Loads a program's security definition from an XML document into SEG_COMPONENTES, SEG_TAREAS and
 * SEG_TAREA_COMP. aplico parses the text, picks the root child whose NUM attribute is the program
 * id, and hands each section present to its loader. Each loader first deletes the program's rows
 * of its table and then inserts one row per child element. A section present in the document
 * therefore replaces that program's data, while an absent section leaves its table alone.
 * Statements run through ejecuto, so a database error raises partway through.
 */
#include "definicion_seguridad.h"

#include "record_sql.h"
#include "timpquery.h"

#include <QDomDocument>
#include <QDomElement>

using namespace record_sql;

namespace {

int numero(const QString &texto)
{
    // Surrounding blanks are ignored; empty or non-numeric text gives 0.
    return texto.trimmed().toInt();
}

QString texto_hijo(const QDomElement &padre, const char *nombre)
{
    // A missing child element yields an empty text.
    return padre.firstChildElement(QLatin1StringView(nombre)).text();
}

// The last child whose "NUM" is the program's id.
QDomElement elemento_del_programa(const QDomElement &raiz, int programa)
{
    QDomElement encontrado;
    for (QDomElement hijo = raiz.firstChildElement(); !hijo.isNull();
         hijo = hijo.nextSiblingElement()) {
        bool es_numero = false;
        // Only attributes that parse as numbers count, so a missing NUM never matches program 0; a
        // later match replaces an earlier one.
        if (hijo.attribute(QStringLiteral("NUM")).trimmed().toInt(&es_numero) == programa &&
            es_numero)
            encontrado = hijo;
    }
    return encontrado;
}

}  // namespace

DefinicionSeguridad::DefinicionSeguridad(TImpQuery &cons) : cons_(cons) {}

DefinicionSeguridad::Resultado DefinicionSeguridad::aplico(const QString &documento,
                                                           int programa)
{
    QDomDocument xml;
    // Text that fails to parse leaves the tables untouched.
    if (!xml.setContent(documento))
        return Resultado::NoEsXml;
    const QDomElement elemento = elemento_del_programa(xml.documentElement(), programa);
    // With no element for the program, nothing is deleted or inserted.
    if (elemento.isNull())
        return Resultado::SinPrograma;
    const auto seccion = [&elemento](const char *nombre) {
        return elemento.firstChildElement(QLatin1StringView(nombre));
    };
    // Components and tasks load before the links between them.
    if (const QDomElement s = seccion("COMPONENTES"); !s.isNull())
        componentes(s, programa);
    if (const QDomElement s = seccion("TAREAS"); !s.isNull())
        tareas(s, programa);
    if (const QDomElement s = seccion("TAREAS_COMPONENTES"); !s.isNull())
        tareas_componentes(s, programa);
    return Resultado::Aplicada;
}

void DefinicionSeguridad::vacio(const char *tabla, int programa)
{
    ejecuto(cons_, {QStringLiteral("delete from %1").arg(QLatin1StringView(tabla)),
                    QStringLiteral("where sistema=%1").arg(programa)});
}

void DefinicionSeguridad::componentes(const QDomElement &seccion, int programa)
{
    vacio("SEG_COMPONENTES", programa);
    for (QDomElement hijo = seccion.firstChildElement(); !hijo.isNull();
         hijo = hijo.nextSiblingElement()) {
        // The component id is the child's NUM, or 0 when it is missing; sistema is always the
        // program.
        QStringList valores{QString::number(numero(hijo.attribute(QStringLiteral("NUM")))),
                            QString::number(programa)};
        // The six child texts fill the remaining columns in the insert's column order.
        for (const char *campo : {"FORM", "COMPONENTE", "PROPIEDAD", "VALORSI", "VALORNO", "TEXTO"})
            valores << cons_.StrQuoted(texto_hijo(hijo, campo));
        ejecuto(cons_, {QStringLiteral("insert into SEG_COMPONENTES (ID,SISTEMA,FORM,COMPONENTE,"
                                       "PROPIEDAD,VALOR_SI,VALOR_NO,TEXTO) values (") +
                            valores.join(QLatin1Char(',')) + QLatin1Char(')')});
    }
}

void DefinicionSeguridad::tareas(const QDomElement &seccion, int programa)
{
    vacio("SEG_TAREAS", programa);
    for (QDomElement hijo = seccion.firstChildElement(); !hijo.isNull();
         hijo = hijo.nextSiblingElement()) {
        // reservado is always 0 for loaded tasks; a PADRE that is missing or not a number gives
        // parent 0.
        ejecuto(cons_, {QStringLiteral("insert into SEG_TAREAS (ID,SISTEMA,NOMBRE,PADRE,RESERVADO) "
                                       "values (%1,%2,%3,%4,0)")
                            .arg(QString::number(numero(hijo.attribute(QStringLiteral("NUM")))),
                                 QString::number(programa),
                                 cons_.StrQuoted(texto_hijo(hijo, "NOMBRE")),
                                 QString::number(numero(texto_hijo(hijo, "PADRE"))))});
    }
}

// A link without a task or component keeps the one of the previous link.
void DefinicionSeguridad::tareas_componentes(const QDomElement &seccion, int programa)
{
    vacio("SEG_TAREA_COMP", programa);
    // Both start at 0, so a first link without TAREA gets task 0.
    int tarea = 0;
    int componente = 0;
    for (QDomElement hijo = seccion.firstChildElement(); !hijo.isNull();
         hijo = hijo.nextSiblingElement()) {
        // Example: the links (TAREA 2, COMPONENTE 7) and then (COMPONENTE 9) insert 2,7 and 2,9.
        if (const QDomElement e = hijo.firstChildElement(QStringLiteral("TAREA")); !e.isNull())
            tarea = numero(e.text());
        if (const QDomElement e = hijo.firstChildElement(QStringLiteral("COMPONENTE")); !e.isNull())
            componente = numero(e.text());
        ejecuto(cons_, {QStringLiteral("insert into SEG_TAREA_COMP (tarea,componente, SISTEMA) "
                                       "values (%1,%2,%3)")
                            .arg(tarea)
                            .arg(componente)
                            .arg(programa)});
    }
}
