/*
 * Reads typed values from named child elements of a DOM node. Text lookups try the exact tag name
 * first, then a local name (prefix stripped) compared without regard to case. Numbers pass through
 * limpio_texto_xml and the C locale. Dates read only the first ten characters of the child with
 * the exact name.
 */
#include "xml_lectura.h"

#include "fechas.h"
#include "texto.h"

#include <QLocale>

namespace {

QString localName(const QDomElement &element)
{
    const QString name = element.tagName();
    // Without a colon the index is -1, and mid(0) keeps the whole name.
    return name.mid(name.indexOf(QLatin1Char(':')) + 1);
}

QString exactChildText(const QDomNode &nodo, const QString &nombre)
{
    return nodo.firstChildElement(nombre).text();
}

// Plain numbers only: no group separators.
QLocale numberLocale()
{
    QLocale locale = QLocale::c();
    locale.setNumberOptions(QLocale::RejectGroupSeparator);
    return locale;
}

QString cleanChildText(const QDomNode &nodo, const QString &nombre)
{
    return limpio_texto_xml(xml_texto(nodo, nombre));
}

} // namespace

QDomElement xml_hijo(const QDomNode &nodo, const QString &nombre)
{
    QDomElement found;
    for (QDomElement child = nodo.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        // The loop never stops early, so the last matching child wins.
        if (localName(child).compare(nombre, Qt::CaseInsensitive) == 0)
            found = child;
    }
    return found;
}

QString xml_texto(const QDomNode &nodo, const QString &nombre)
{
    QDomElement element = nodo.firstChildElement(nombre);
    if (element.isNull())
        element = xml_hijo(nodo, nombre);
    return element.text().trimmed();
}

int xml_entero(const QDomNode &nodo, const QString &nombre)
{
    // Text that is not a plain integer, such as "1,000", gives 0.
    return numberLocale().toInt(cleanChildText(nodo, nombre));
}

double xml_real(const QDomNode &nodo, const QString &nombre)
{
    return numberLocale().toDouble(cleanChildText(nodo, nombre));
}

TDateTime xml_fecha(const QDomNode &nodo, const QString &nombre, const QString &formato)
{
    // Only the dash and slash formats are known. Any other format passes the first ten characters
    // on unchanged.
    QString texto = exactChildText(nodo, nombre).left(10);
    if (formato == QLatin1String("yyyy-MM-dd"))
        texto.remove(QLatin1Char('-'));
    else if (formato == QLatin1String("yyyy/MM/dd"))
        texto.remove(QLatin1Char('/'));
    return fecha_de_yyyymmdd(texto);
}
