#pragma once

#include "report_section.h"

#include <QList>
#include <QString>

// Writes the lists as an HTML report (a fixed header with the title and subtitle, one table per
// list that has items, a fixed end) to a new temporary file, shows it (muestro_documento)
// when abrir is set, and returns the file's path. Every text of the lists and titles is shown as
// plain text. A failure to write raises std::runtime_error.
QString genero_reporte(const QString &titulo, const QString &subtitulo,
                       const QList<ReportSection> &secciones, bool abrir);
