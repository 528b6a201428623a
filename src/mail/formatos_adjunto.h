#pragma once

// The forms in which mailed quotations carry the quotation's document: HTML and PDF, each
// unless the installation turns it off (settings "AdjuntoHtml" and "AdjuntoPdf" of section
// "Instalacion" of cotizaciones.ini set to 0, no or false).
struct FormatosAdjunto
{
    bool html = true;
    bool pdf = true;

    static FormatosAdjunto leo();
};
