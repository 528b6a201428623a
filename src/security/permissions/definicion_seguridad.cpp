/*
 * Turns the program's element of a security definition into plain values, checking every number
 * and text length before any SQL runs. It then replaces the sections the element holds inside one
 * transaction. The QByteArray and file entry points read through LecturaXml and report a read
 * error as NoEsXml. Every other path goes through aplico on a QDomDocument, which finds the
 * element, builds a Definicion, writes it with escribo and records the row counts. Each path
 * resets error_, era_xml_ and cantidades_, so they describe only the latest call.
 */
#include "definicion_seguridad.h"

#include "edatabaseerror.h"
#include "en_transaccion.h"
#include "lectura_xml.h"
#include "record_sql.h"
#include "timpquery.h"

#include <QDomDocument>
#include <QDomElement>
#include <QList>
#include <QStringList>

using namespace record_sql;

namespace {

struct Componente
{
    int id = 0;
    QStringList textos;  // FORM, COMPONENTE, PROPIEDAD, VALORSI, VALORNO, TEXTO
};

struct Tarea
{
    int id = 0;
    QString nombre;
    int padre = 0;
};

struct Enlace
{
    int tarea = 0;
    int componente = 0;
};

// The program's sections as plain values; no value for a section the element does not hold.
struct Definicion
{
    // An empty list differs from no value: an empty COMPONENTES element deletes every component
    // row of the program, while a missing one leaves them.
    std::optional<QList<Componente>> componentes;
    std::optional<QList<Tarea>> tareas;
    std::optional<QList<Enlace>> enlaces;
};

struct Columna
{
    const char *elemento;
    // The most characters allowed, counted as QString size, that is in UTF-16 code units.
    int largo;
};

// Order matters: texto_hijo fills Componente::textos in this order, and escribo_componentes
// inserts them by position into FORM through TEXTO.
constexpr Columna kTextosComponente[] = {{"FORM", 50},    {"COMPONENTE", 50}, {"PROPIEDAD", 50},
                                         {"VALORSI", 50}, {"VALORNO", 50},    {"TEXTO", 100}};
constexpr Columna kNombreTarea = {"NOMBRE", 200};

// A value that cannot go into its column; the text says where it is.
struct ValorInvalido
{
    QString motivo;
};

[[noreturn]] void invalido(const QDomNode &nodo, const QString &motivo)
{
    throw ValorInvalido{QStringLiteral("línea %1: %2").arg(nodo.lineNumber()).arg(motivo)};
}

int entero(const QDomNode &nodo, const QString &texto, const QString &que)
{
    bool es_entero = false;
    // Blanks around the number are allowed: " 12 " reads 12, while "12a", an empty text or a value
    // beyond int range is refused.
    const int valor = texto.trimmed().toInt(&es_entero);
    if (!es_entero)
        invalido(nodo, QStringLiteral("%1 «%2» no es un número entero").arg(que, texto.trimmed()));
    return valor;
}

int num(const QDomElement &hijo, const QString &de_que)
{
    return entero(hijo, hijo.attribute(QStringLiteral("NUM")), QStringLiteral("el NUM ") + de_que);
}

// The integer of a child element that is there; an empty one reads 0.
int entero_hijo(const QDomElement &hijo)
{
    const QString texto = hijo.text();
    // A child holding only blanks reads 0, unlike a blank NUM, which num refuses.
    return texto.trimmed().isEmpty() ? 0 : entero(hijo, texto, hijo.tagName());
}

// The text of the child element (empty when missing), refused when longer than its column.
QString texto_hijo(const QDomElement &padre, const Columna &columna)
{
    // A missing child is a null element with empty text, so the column gets an empty string rather
    // than an error.
    const QDomElement hijo = padre.firstChildElement(QLatin1StringView(columna.elemento));
    const QString texto = hijo.text();
    if (texto.size() > columna.largo) {
        invalido(hijo, QStringLiteral("%1 tiene %2 caracteres y admite hasta %3")
                           .arg(QLatin1StringView(columna.elemento))
                           .arg(texto.size())
                           .arg(columna.largo));
    }
    return texto;
}

template <typename Valor, typename Lectura>
std::optional<QList<Valor>> leo_seccion(const QDomElement &programa, const char *nombre,
                                        Lectura leo_hijo)
{
    const QDomElement seccion = programa.firstChildElement(QLatin1StringView(nombre));
    // nullopt marks the section as absent, so escribo leaves its table untouched.
    if (seccion.isNull())
        return std::nullopt;
    QList<Valor> valores;
    // Every child element is read whatever its tag; the first invalid one throws and no list is
    // returned.
    for (QDomElement hijo = seccion.firstChildElement(); !hijo.isNull();
         hijo = hijo.nextSiblingElement())
        valores << leo_hijo(hijo);
    return valores;
}

Componente componente(const QDomElement &hijo)
{
    Componente leido{num(hijo, QStringLiteral("del componente")), {}};
    for (const Columna &columna : kTextosComponente)
        leido.textos << texto_hijo(hijo, columna);
    return leido;
}

Tarea tarea(const QDomElement &hijo)
{
    const QDomElement padre = hijo.firstChildElement(QStringLiteral("PADRE"));
    return {num(hijo, QStringLiteral("de la tarea")), texto_hijo(hijo, kNombreTarea),
            padre.isNull() ? 0 : entero_hijo(padre)};
}

// A link without a task or component keeps the one of the previous link.
Enlace enlace(const QDomElement &hijo, Enlace anterior)
{
    // Example: links (TAREA 5, COMPONENTE 7), (COMPONENTE 8), (TAREA 6) give 5-7, 5-8 and 6-8. An
    // empty TAREA element sets 0 instead of keeping 5.
    if (const QDomElement e = hijo.firstChildElement(QStringLiteral("TAREA")); !e.isNull())
        anterior.tarea = entero_hijo(e);
    if (const QDomElement e = hijo.firstChildElement(QStringLiteral("COMPONENTE")); !e.isNull())
        anterior.componente = entero_hijo(e);
    return anterior;
}

Definicion leo_definicion(const QDomElement &programa)
{
    // Captured by reference so each link read sees the one before it; the braced list is evaluated
    // left to right, so components are read first.
    Enlace anterior;  // 0, 0 before the first link
    return {leo_seccion<Componente>(programa, "COMPONENTES", componente),
            leo_seccion<Tarea>(programa, "TAREAS", tarea),
            leo_seccion<Enlace>(programa, "TAREAS_COMPONENTES", [&anterior](const QDomElement &e) {
                return anterior = enlace(e, anterior);
            })};
}

// The last child whose "NUM" is the program's id.
QDomElement elemento_del_programa(const QDomElement &raiz, int programa)
{
    // Later matches overwrite earlier ones, so with two elements of NUM 3 the second is used; a
    // null result means none matched.
    QDomElement encontrado;
    for (QDomElement hijo = raiz.firstChildElement(); !hijo.isNull();
         hijo = hijo.nextSiblingElement()) {
        bool es_numero = false;
        // es_numero is checked because toInt gives 0 on failure, which would otherwise let a
        // non-numeric NUM match program 0.
        if (hijo.attribute(QStringLiteral("NUM")).trimmed().toInt(&es_numero) == programa &&
            es_numero)
            encontrado = hijo;
    }
    return encontrado;
}

void vacio(TImpQuery &cons, const char *tabla, int programa)
{
    // The where clause limits the delete to this program's rows; other programs sharing the table
    // are untouched.
    ejecuto(cons, {QStringLiteral("delete from %1").arg(QLatin1StringView(tabla)),
                   QStringLiteral("where sistema=%1").arg(programa)});
}

void escribo_componentes(TImpQuery &cons, const QList<Componente> &componentes, int programa)
{
    // Rows are deleted before inserting, so an empty list leaves the program with no components.
    vacio(cons, "SEG_COMPONENTES", programa);
    for (const Componente &c : componentes) {
        QStringList valores{QString::number(c.id), QString::number(programa)};
        for (const QString &texto : c.textos)
            valores << cons.StrQuoted(texto);
        ejecuto(cons, {QStringLiteral("insert into SEG_COMPONENTES (ID,SISTEMA,FORM,COMPONENTE,"
                                      "PROPIEDAD,VALOR_SI,VALOR_NO,TEXTO) values (") +
                           valores.join(QLatin1Char(',')) + QLatin1Char(')')});
    }
}

void escribo_tareas(TImpQuery &cons, const QList<Tarea> &tareas, int programa)
{
    vacio(cons, "SEG_TAREAS", programa);
    for (const Tarea &t : tareas) {
        // The multi-argument arg replaces all placeholders in one pass, so a % sequence inside the
        // quoted name is not substituted again. RESERVADO is always written as 0.
        ejecuto(cons, {QStringLiteral("insert into SEG_TAREAS (ID,SISTEMA,NOMBRE,PADRE,RESERVADO) "
                                      "values (%1,%2,%3,%4,0)")
                           .arg(QString::number(t.id), QString::number(programa),
                                cons.StrQuoted(t.nombre), QString::number(t.padre))});
    }
}

void escribo_enlaces(TImpQuery &cons, const QList<Enlace> &enlaces, int programa)
{
    vacio(cons, "SEG_TAREA_COMP", programa);
    for (const Enlace &e : enlaces) {
        ejecuto(cons, {QStringLiteral("insert into SEG_TAREA_COMP (tarea,componente, SISTEMA) "
                                      "values (%1,%2,%3)")
                           .arg(e.tarea)
                           .arg(e.componente)
                           .arg(programa)});
    }
}

void escribo(TImpQuery &cons, const Definicion &definicion, int programa)
{
    // Runs inside aplico's transaction and writes components, tasks and links in that order; any
    // exception leaves this function at once.
    if (definicion.componentes)
        escribo_componentes(cons, *definicion.componentes, programa);
    if (definicion.tareas)
        escribo_tareas(cons, *definicion.tareas, programa);
    if (definicion.enlaces)
        escribo_enlaces(cons, *definicion.enlaces, programa);
}

template <typename Valor>
std::optional<qsizetype> cantidad(const std::optional<QList<Valor>> &seccion)
{
    return seccion ? std::optional<qsizetype>(seccion->size()) : std::nullopt;
}

}  // namespace

DefinicionSeguridad::DefinicionSeguridad(TImpQuery &cons) : cons_(cons) {}

DefinicionSeguridad::Resultado DefinicionSeguridad::aplico(const QByteArray &documento,
                                                           int programa)
{
    LecturaXml lectura;
    lectura.leo(documento);
    return aplico_leido(lectura, programa);
}

DefinicionSeguridad::Resultado DefinicionSeguridad::aplico_archivo(const QString &ruta,
                                                                   int programa)
{
    LecturaXml lectura;
    lectura.leo_archivo(ruta);
    return aplico_leido(lectura, programa);
}

DefinicionSeguridad::Resultado DefinicionSeguridad::aplico_leido(const LecturaXml &lectura,
                                                                 int programa)
{
    if (!lectura.error().isEmpty()) {
        error_ = lectura.error();
        era_xml_ = lectura.es_xml();
        cantidades_ = {};
        return Resultado::NoEsXml;
    }
    return aplico(lectura.documento(), programa);
}

DefinicionSeguridad::Resultado DefinicionSeguridad::aplico(const QDomDocument &documento,
                                                           int programa)
{
    // Reset first so that an early SinPrograma or a caught failure never reports the previous
    // document's error or counts.
    error_.clear();
    era_xml_ = true;
    cantidades_ = {};
    const QDomElement elemento = elemento_del_programa(documento.documentElement(), programa);
    if (elemento.isNull()) {
        error_ = QStringLiteral("el documento no tiene la definición del programa %1").arg(programa);
        return Resultado::SinPrograma;
    }
    try {
        // The whole element is validated here, before en_transaccion, so a ValorInvalido throws
        // before any statement runs.
        const Definicion definicion = leo_definicion(elemento);
        en_transaccion(*cons_.Database(), [&] { escribo(cons_, definicion, programa); });
        // Counts are set only once the transaction has returned, in Cantidades field order rather
        // than in write order.
        cantidades_ = {cantidad(definicion.tareas), cantidad(definicion.componentes),
                       cantidad(definicion.enlaces)};
        return Resultado::Aplicada;
    } catch (const ValorInvalido &e) {
        error_ = e.motivo;
    } catch (const EDatabaseError &e) {
        error_ = QStringLiteral("la base de datos no aceptó la definición, no se cambió nada (%1)")
                     .arg(e.message());
    }
    // Both caught failures end here as NoEsXml with era_xml_ still true, which tells them apart
    // from input that was not XML.
    return Resultado::NoEsXml;
}
