#pragma once

#include <QMarginsF>
#include <QString>

// The margins a document's CSS gives its printed pages, in millimetres: the "margin" of its
// first @page rule, one to four lengths (mm, cm, in, pt, px or a bare 0) read as CSS reads them
// (top, right, bottom, left). A document without such a rule, or with one that is not understood,
// gets kPorDefecto.
class MargenesPagina
{
public:
    static QMarginsF de_html(const QString &html);

    static constexpr QMarginsF kPorDefecto{12, 15, 12, 18};
};
