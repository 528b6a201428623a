#pragma once

#include "tdatetime.h"

#include <QDomElement>
#include <QString>

// Readers of the child elements of an XML node.
QDomElement xml_hijo(const QDomNode &nodo, const QString &nombre);
QString xml_texto(const QDomNode &nodo, const QString &nombre);
int xml_entero(const QDomNode &nodo, const QString &nombre);
double xml_real(const QDomNode &nodo, const QString &nombre);
TDateTime xml_fecha(const QDomNode &nodo, const QString &nombre, const QString &formato);
