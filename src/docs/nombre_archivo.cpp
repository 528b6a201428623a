/*
 * Turns typed text into a file name of ASCII letters, digits, "-" and "_". It strips accents,
 * collapses other runs into "_", cuts to a length and trims separators at both ends.
 */
#include "nombre_archivo.h"

namespace {

bool es_caracter_seguro(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
           c == u'-' || c == u'_';
}

// Letters lose their accents; every run of other characters becomes one "_".
QString texto_seguro(const QString &texto)
{
    QString seguro;
    // Form D splits "é" into "e" plus a combining mark, which is dropped: "Peña & Cía." becomes
    // "Pena_Cia_".
    for (const QChar c : texto.normalized(QString::NormalizationForm_D)) {
        if (c.isMark())
            continue;
        if (es_caracter_seguro(c))
            seguro += c;
        else if (!seguro.endsWith(u'_'))
            seguro += u'_';
    }
    return seguro;
}

QString sin_separadores_en_los_extremos(QString texto)
{
    while (texto.startsWith(u'_') || texto.startsWith(u'-'))
        texto.remove(0, 1);
    while (texto.endsWith(u'_') || texto.endsWith(u'-'))
        texto.chop(1);
    return texto;
}

} // namespace

QString NombreArchivo::seguro(const QString &texto, int largo)
{
    // Trimmed before cutting so leading separators do not use up largo, and again after because
    // the cut can end on "_" or "-".
    return sin_separadores_en_los_extremos(
        sin_separadores_en_los_extremos(texto_seguro(texto)).left(largo));
}
