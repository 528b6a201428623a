/*
 * Assembles a report as a list of HTML lines and writes it as a temporary .HTML document,
 * optionally showing it. The page is one outer centred table. The header adds title, subtitle and
 * rules as rows, and each section with items adds a row holding its own nested table plus a spacer
 * row. A section is laid out either as a full table with a heading row or as a label-and-values
 * summary table. Every text supplied by the caller passes through plain before it enters the
 * markup.
 */
#include "genero_reporte.h"

#include "document_display.h"
#include "document_file.h"

#include <QStringList>

namespace {

const QString kRowOpen = QStringLiteral("<TR BGCOLOR=\"#DDDDDD\">");
const QString kRowClose = QStringLiteral("</TR>");
const QString kSmallFont =
    QStringLiteral("<FONT FACE=\"Verdana, Arial, Helvetica\" SIZE=\"1\" COLOR=\"#000000\">");
const QString kEmptyCell = QStringLiteral("&nbsp;");

QString plain(const QString &text)
{
    // HTML escaping turns characters such as <, > and & into entities, so report data cannot break
    // or add markup. For example, "A&B" becomes "A&amp;B".
    return text.toHtmlEscaped();
}

QString subItem(const ListItem &item, qsizetype index)
{
    // Missing sub-items read as empty text, so an item with fewer sub-items than columns still
    // fills its row.
    return index < item.subItems.size() ? item.subItems.at(index) : QString();
}

QString outerCellOpen(const QString &align)
{
    return QStringLiteral("<TR><TD ALIGN=\"%1\" VALIGN=\"MIDDLE\">").arg(align);
}

// A header row holding a text in bold.
QStringList framedText(const QString &align, const QString &font, const QString &text)
{
    // The font argument is expected to open one FONT element, which is closed here by </FONT>.
    return {outerCellOpen(align), font, QStringLiteral("<STRONG>"), text,
            QStringLiteral("</STRONG>"), QStringLiteral("</FONT>"), QStringLiteral("</TD></TR>")};
}

QStringList rule(const QString &line)
{
    return {outerCellOpen(QStringLiteral("CENTER")), line, QStringLiteral("</TD></TR>")};
}

QStringList header(const QString &titulo, const QString &subtitulo)
{
    const QString hr = QStringLiteral("<HR COLOR=\"#000000\">");
    // The first framed row has empty text, leaving an empty bold cell in the larger font above the
    // first rule.
    return QStringList{QStringLiteral("<HTML><HEAD><TITLE>Reportes - Quorvanta"),
                       QStringLiteral("</TITLE></HEAD><BODY BGCOLOR=\"#FFFFFF\" TOPMARGIN=\"20\" LEFTMARGIN=\"0\">"),
                       QStringLiteral("<BASEFONT FACE=\"Verdana, Arial, Helvetica\" SIZE=\"1\" COLOR=\"#000000\">"),
                       QStringLiteral("<TABLE WIDTH=95% CELLPADDING=\"0\" CELLSPACING=\"0\" BORDER=\"0\" ALIGN=\"CENTER\">")}
           + framedText(QStringLiteral("LEFT"),
                        QStringLiteral("<FONT FACE=\"Arial, Verdana, Helvetica\" SIZE=\"3\" COLOR=\"#000000\">"),
                        QString())
           + rule(hr)
           + framedText(QStringLiteral("CENTER"),
                        QStringLiteral("<FONT FACE=\"Verdana, Arial, Helvetica\" SIZE=\"3\" COLOR=\"#000000\">"),
                        plain(titulo))
           + rule(hr) + framedText(QStringLiteral("LEFT"), kSmallFont, plain(subtitulo))
           + rule(hr + QStringLiteral("<BR>"));
}

// The opening of a section's table and its title line spanning the given columns.
QStringList tableOpen(const QString &tableTag, qsizetype columns, const QString &title)
{
    // The title cell spans every column so it sits over the whole section. For a summary table,
    // that means the label column plus the value columns.
    return {outerCellOpen(QStringLiteral("CENTER")), tableTag,
            QStringLiteral("<TR><TD BGCOLOR=\"#DDDDDD\" COLSPAN=\"%1\" ALIGN=\"center\"><FONT SIZE=\"1\"><STRONG>")
                    .arg(columns)
                + plain(title) + QStringLiteral("</STRONG></FONT></TD></TR>")};
}

QStringList tableClose()
{
    // Closes the nested table, then the outer row and cell that tableOpen opened around it.
    return {QStringLiteral("</TABLE>"), QStringLiteral("</TD></TR>")};
}

QString alignmentName(ReportColumn::Alignment alignment)
{
    switch (alignment) {
    case ReportColumn::Alignment::Right:
        return QStringLiteral("right");
    case ReportColumn::Alignment::Center:
        return QStringLiteral("center");
    case ReportColumn::Alignment::Left:
        break;
    }
    return QStringLiteral("left");
}

QStringList headingRow(const QList<ReportColumn> &columns)
{
    QStringList lines{kRowOpen};
    for (const ReportColumn &column : columns)
        lines << QStringLiteral("<TD ALIGN=\"CENTER\" VALIGN=\"TOP\">") << kSmallFont
              << QStringLiteral("<STRONG>") << plain(column.caption) << QStringLiteral("</STRONG>")
              << QStringLiteral("</FONT>") << QStringLiteral("</TD>");
    return lines << kRowClose;
}

// The text of column k of an item: its caption first, then its sub-items.
QString fullTableCell(const ListItem &item, qsizetype column)
{
    // Column 0 shows the item's own text, and column k shows sub-item k-1. With three columns, an
    // item "Pan" with sub-items ["2", ""] fills "Pan", "2" and a non-breaking space.
    if (column == 0)
        return plain(item.text);
    const QString text = subItem(item, column - 1);
    // An empty sub-item gets a non-breaking space rather than nothing; the caption in column 0
    // gets no such replacement.
    return text.isEmpty() ? kEmptyCell : plain(text);
}

QStringList fullTableRow(const ListItem &item, const QList<ReportColumn> &columns)
{
    QStringList lines{kRowOpen};
    // The number of cells follows the section's columns, not the item's sub-items, so sub-items
    // beyond the last column are not shown.
    for (qsizetype k = 0; k < columns.size(); ++k)
        lines << QStringLiteral("<TD ALIGN=\"%1\" VALIGN=\"TOP\">").arg(alignmentName(columns.at(k).alignment))
              << kSmallFont << fullTableCell(item, k) << QStringLiteral("</FONT>")
              << QStringLiteral("</TD>");
    return lines << kRowClose;
}

QStringList fullTable(const ReportSection &section)
{
    QStringList lines = tableOpen(
        QStringLiteral("<TABLE WIDTH=100% CELLPADDING=\"1\" CELLSPACING=\"0\" BORDER=\"1\" BORDERCOLOR=\"#FFFFFF\" ALIGN=\"CENTER\">"),
        section.columns.size(), section.title);
    lines << headingRow(section.columns);
    for (const ListItem &item : section.list.items)
        lines << fullTableRow(item, section.columns);
    return lines << tableClose();
}

QString summaryCell(const QString &width, const QString &align, const QString &text)
{
    return QStringLiteral("<TD WIDTH=\"%1\" ALIGN=\"%2\"><FONT SIZE=\"1\">").arg(width, align)
           + plain(text) + QStringLiteral("</FONT></TD>");
}

// The item's text beside its first sub-items, one value cell of the given width each.
QStringList summaryTable(const ReportSection &section, int values, const QString &valueWidth)
{
    QStringList lines = tableOpen(
        QStringLiteral("<TABLE ALIGN=\"center\" BORDER=\"1\" BORDERCOLOR=\"#FFFFFF\" CELLSPACING=\"0\" CELLPADDING=\"1\">"),
        values + 1, section.title);
    for (const ListItem &item : section.list.items) {
        // The label cell takes half the width. With TwoColumns the single value takes the other
        // 50%; with ThreeColumns each of the two values takes 25%.
        lines << kRowOpen << summaryCell(QStringLiteral("50%"), QStringLiteral("left"), item.text);
        for (int v = 0; v < values; ++v)
            lines << summaryCell(valueWidth, QStringLiteral("right"), subItem(item, v));
        lines << kRowClose;
    }
    return lines << tableClose();
}

QStringList sectionTable(const ReportSection &section)
{
    switch (section.kind) {
    case ReportSection::FullTable:
        return fullTable(section);
    case ReportSection::TwoColumns:
        return summaryTable(section, 1, QStringLiteral("50%"));
    case ReportSection::ThreeColumns:
        return summaryTable(section, 2, QStringLiteral("25%"));
    // Any other kind contributes no table, although the caller still adds the spacer row after it.
    default:
        return {};
    }
}

QString reportText(const QStringList &lines)
{
    QString text;
    // Every line ends in CR LF, the last one included.
    for (const QString &line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}

} // namespace

QString genero_reporte(const QString &titulo, const QString &subtitulo,
                       const QList<ReportSection> &secciones, bool abrir)
{
    QStringList lines = header(titulo, subtitulo);
    for (const ReportSection &section : secciones) {
        // Sections with no items are skipped entirely, table and spacer row alike.
        if (section.list.count() == 0)
            continue;
        lines << sectionTable(section)
              << outerCellOpen(QStringLiteral("CENTER")) + QStringLiteral("<BR></TD></TR>");
    }
    lines << QStringLiteral("</TABLE>") << QStringLiteral("</BODY></HTML>");
    // The .HTML extension makes DocumentFile treat the text as HTML and declare UTF-8 in it, since
    // its check ignores case.
    const QString path = DocumentFile::writeTemporary(QStringLiteral(".HTML"), reportText(lines));
    // The path is returned whether or not the document is shown.
    if (abrir)
        muestro_documento(path);
    return path;
}
