/*
 * Checks the HTML report that genero_reporte writes, comparing it line by line with the expected
 * lines for each kind of section, and checks its file naming and opening. Every test first makes a
 * PrivateTempDir so the report lands in that folder. reportLines reads the file back and splits it
 * at CR LF. Each parameterised case expects kHeader, then its body, then kEnd. In the cases shown,
 * kind 1 writes a full table with column headers, kinds 2 and 3 write two- and three-column
 * summaries, and kind 4 writes only a spacer row.
 */
#include "genero_reporte.h"
#include "private_temp_dir.h"
#include "recording_desktop.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

using Alignment = ReportColumn::Alignment;

// The title and subtitle that reportLines passes each appear on a line of their own among these
// fixed lines.
const QStringList kHeader = {
    "<HTML><HEAD><meta charset=\"utf-8\"><TITLE>Reportes - Quorvanta",
    "</TITLE></HEAD><BODY BGCOLOR=\"#FFFFFF\" TOPMARGIN=\"20\" LEFTMARGIN=\"0\">",
    "<BASEFONT FACE=\"Verdana, Arial, Helvetica\" SIZE=\"1\" COLOR=\"#000000\">",
    "<TABLE WIDTH=95% CELLPADDING=\"0\" CELLSPACING=\"0\" BORDER=\"0\" ALIGN=\"CENTER\">",
    "<TR><TD ALIGN=\"LEFT\" VALIGN=\"MIDDLE\">",
    "<FONT FACE=\"Arial, Verdana, Helvetica\" SIZE=\"3\" COLOR=\"#000000\">",
    "<STRONG>", "", "</STRONG>", "</FONT>", "</TD></TR>",
    "<TR><TD ALIGN=\"CENTER\" VALIGN=\"MIDDLE\">", "<HR COLOR=\"#000000\">", "</TD></TR>",
    "<TR><TD ALIGN=\"CENTER\" VALIGN=\"MIDDLE\">",
    "<FONT FACE=\"Verdana, Arial, Helvetica\" SIZE=\"3\" COLOR=\"#000000\">",
    "<STRONG>", "Listado de Cotizaciones", "</STRONG>", "</FONT>", "</TD></TR>",
    "<TR><TD ALIGN=\"CENTER\" VALIGN=\"MIDDLE\">", "<HR COLOR=\"#000000\">", "</TD></TR>",
    "<TR><TD ALIGN=\"LEFT\" VALIGN=\"MIDDLE\">",
    "<FONT FACE=\"Verdana, Arial, Helvetica\" SIZE=\"1\" COLOR=\"#000000\">",
    "<STRONG>", "01/03/2024-31/03/2024, Estado:ACEPTADA", "</STRONG>", "</FONT>", "</TD></TR>",
    "<TR><TD ALIGN=\"CENTER\" VALIGN=\"MIDDLE\">", "<HR COLOR=\"#000000\"><BR>", "</TD></TR>",
};
const QStringList kEnd = {"</TABLE>", "</BODY></HTML>"};
// Written after each section that has items, and also alone for kind 4.
const QString kSpacer = "<TR><TD ALIGN=\"CENTER\" VALIGN=\"MIDDLE\"><BR></TD></TR>";
// Each cell of a full table, header or data, has this font line around its text.
const QString kFont = "<FONT FACE=\"Verdana, Arial, Helvetica\" SIZE=\"1\" COLOR=\"#000000\">";

// The first string of a row becomes the item's text and the rest become its sub-items, so a
// one-string row has none.
ItemList items(const QList<QStringList> &rows)
{
    ItemList list;
    for (const QStringList &row : rows)
        list.add(row.first()).subItems = row.mid(1);
    return list;
}

ReportSection section(int kind, const QString &title, const QList<QStringList> &rows,
                      const QList<ReportColumn> &columns = {})
{
    // The aggregate's order is items, columns, kind, title.
    return {items(rows), columns, kind, title};
}

QStringList reportLines(const QList<ReportSection> &sections)
{
    // Passing false means genero_reporte does not ask the desktop to open the file, as the last
    // test confirms.
    const QString path = genero_reporte(QStringLiteral("Listado de Cotizaciones"),
                                        QStringLiteral("01/03/2024-31/03/2024, Estado:ACEPTADA"),
                                        sections, false);
    QStringList lines = QString::fromUtf8(PrivateTempDir::read(path)).split(QStringLiteral("\r\n"));
    // Every line ends in CR LF, so the split leaves an empty last piece. Removing and checking it
    // proves the file ends with a line break.
    EXPECT_EQ(lines.takeLast(), QString());  // the last line ends with CR LF too
    return lines;
}

struct ReportCase
{
    const char *description;
    QList<ReportSection> sections;
    QStringList body;  // the lines between the header and the end
};

// Traces worth knowing: a list without items writes nothing, not even the spacer. Header cells of
// a full table are always CENTER in upper case, while data cells take the column's alignment in
// lower case, and a column without one is left. In a full table an empty sub-item and a missing
// one both show "&nbsp;", but in summaries a missing value leaves an empty FONT. Kind 2 widths are
// 50/50 and kind 3 widths are 50/25/25. The characters <, >, & and " in titles and values come out
// as entities.
const QList<ReportCase> kReportCases = {
    {"a list without items writes nothing", {section(1, "Vacía", {}, {{"Código"}})}, {}},
    {"the full table",
     {section(1, "Sección",
              {{"1", "Cotización A", "1.500,00"}, {"2", "", "7,00"}, {"3"}},
              {{"Código", Alignment::Center}, {"Nombre"}, {"Monto", Alignment::Right}})},
     {"<TR><TD ALIGN=\"CENTER\" VALIGN=\"MIDDLE\">",
      "<TABLE WIDTH=100% CELLPADDING=\"1\" CELLSPACING=\"0\" BORDER=\"1\" BORDERCOLOR=\"#FFFFFF\" ALIGN=\"CENTER\">",
      "<TR><TD BGCOLOR=\"#DDDDDD\" COLSPAN=\"3\" ALIGN=\"center\"><FONT SIZE=\"1\"><STRONG>Sección</STRONG></FONT></TD></TR>",
      "<TR BGCOLOR=\"#DDDDDD\">",
      "<TD ALIGN=\"CENTER\" VALIGN=\"TOP\">", kFont, "<STRONG>", "Código", "</STRONG>", "</FONT>", "</TD>",
      "<TD ALIGN=\"CENTER\" VALIGN=\"TOP\">", kFont, "<STRONG>", "Nombre", "</STRONG>", "</FONT>", "</TD>",
      "<TD ALIGN=\"CENTER\" VALIGN=\"TOP\">", kFont, "<STRONG>", "Monto", "</STRONG>", "</FONT>", "</TD>",
      "</TR>",
      "<TR BGCOLOR=\"#DDDDDD\">",
      "<TD ALIGN=\"center\" VALIGN=\"TOP\">", kFont, "1", "</FONT>", "</TD>",
      "<TD ALIGN=\"left\" VALIGN=\"TOP\">", kFont, "Cotización A", "</FONT>", "</TD>",
      "<TD ALIGN=\"right\" VALIGN=\"TOP\">", kFont, "1.500,00", "</FONT>", "</TD>",
      "</TR>",
      "<TR BGCOLOR=\"#DDDDDD\">",
      "<TD ALIGN=\"center\" VALIGN=\"TOP\">", kFont, "2", "</FONT>", "</TD>",
      "<TD ALIGN=\"left\" VALIGN=\"TOP\">", kFont, "&nbsp;", "</FONT>", "</TD>",
      "<TD ALIGN=\"right\" VALIGN=\"TOP\">", kFont, "7,00", "</FONT>", "</TD>",
      "</TR>",
      "<TR BGCOLOR=\"#DDDDDD\">",
      "<TD ALIGN=\"center\" VALIGN=\"TOP\">", kFont, "3", "</FONT>", "</TD>",
      "<TD ALIGN=\"left\" VALIGN=\"TOP\">", kFont, "&nbsp;", "</FONT>", "</TD>",
      "<TD ALIGN=\"right\" VALIGN=\"TOP\">", kFont, "&nbsp;", "</FONT>", "</TD>",
      "</TR>",
      "</TABLE>", "</TD></TR>", kSpacer}},
    {"two- and three-column summaries, missing sub-items empty",
     {section(2, "Totales", {{"Aprobadas", "12"}, {"Rechazadas"}}),
      section(3, "", {{"Enero", "3", "4"}, {"Febrero", "5"}})},
     {"<TR><TD ALIGN=\"CENTER\" VALIGN=\"MIDDLE\">",
      "<TABLE ALIGN=\"center\" BORDER=\"1\" BORDERCOLOR=\"#FFFFFF\" CELLSPACING=\"0\" CELLPADDING=\"1\">",
      "<TR><TD BGCOLOR=\"#DDDDDD\" COLSPAN=\"2\" ALIGN=\"center\"><FONT SIZE=\"1\"><STRONG>Totales</STRONG></FONT></TD></TR>",
      "<TR BGCOLOR=\"#DDDDDD\">",
      "<TD WIDTH=\"50%\" ALIGN=\"left\"><FONT SIZE=\"1\">Aprobadas</FONT></TD>",
      "<TD WIDTH=\"50%\" ALIGN=\"right\"><FONT SIZE=\"1\">12</FONT></TD>",
      "</TR>",
      "<TR BGCOLOR=\"#DDDDDD\">",
      "<TD WIDTH=\"50%\" ALIGN=\"left\"><FONT SIZE=\"1\">Rechazadas</FONT></TD>",
      "<TD WIDTH=\"50%\" ALIGN=\"right\"><FONT SIZE=\"1\"></FONT></TD>",
      "</TR>",
      "</TABLE>", "</TD></TR>", kSpacer,
      "<TR><TD ALIGN=\"CENTER\" VALIGN=\"MIDDLE\">",
      "<TABLE ALIGN=\"center\" BORDER=\"1\" BORDERCOLOR=\"#FFFFFF\" CELLSPACING=\"0\" CELLPADDING=\"1\">",
      "<TR><TD BGCOLOR=\"#DDDDDD\" COLSPAN=\"3\" ALIGN=\"center\"><FONT SIZE=\"1\"><STRONG></STRONG></FONT></TD></TR>",
      "<TR BGCOLOR=\"#DDDDDD\">",
      "<TD WIDTH=\"50%\" ALIGN=\"left\"><FONT SIZE=\"1\">Enero</FONT></TD>",
      "<TD WIDTH=\"25%\" ALIGN=\"right\"><FONT SIZE=\"1\">3</FONT></TD>",
      "<TD WIDTH=\"25%\" ALIGN=\"right\"><FONT SIZE=\"1\">4</FONT></TD>",
      "</TR>",
      "<TR BGCOLOR=\"#DDDDDD\">",
      "<TD WIDTH=\"50%\" ALIGN=\"left\"><FONT SIZE=\"1\">Febrero</FONT></TD>",
      "<TD WIDTH=\"25%\" ALIGN=\"right\"><FONT SIZE=\"1\">5</FONT></TD>",
      "<TD WIDTH=\"25%\" ALIGN=\"right\"><FONT SIZE=\"1\"></FONT></TD>",
      "</TR>",
      "</TABLE>", "</TD></TR>", kSpacer}},
    {"another kind writes only the spacer", {section(4, "x", {{"a", "b"}})}, {kSpacer}},
    {"texts are shown as text, not markup",
     {section(2, "<b>A & B</b>", {{"<script>", "\"1\" < 2"}})},
     {"<TR><TD ALIGN=\"CENTER\" VALIGN=\"MIDDLE\">",
      "<TABLE ALIGN=\"center\" BORDER=\"1\" BORDERCOLOR=\"#FFFFFF\" CELLSPACING=\"0\" CELLPADDING=\"1\">",
      "<TR><TD BGCOLOR=\"#DDDDDD\" COLSPAN=\"2\" ALIGN=\"center\"><FONT SIZE=\"1\"><STRONG>&lt;b&gt;A &amp; B&lt;/b&gt;</STRONG></FONT></TD></TR>",
      "<TR BGCOLOR=\"#DDDDDD\">",
      "<TD WIDTH=\"50%\" ALIGN=\"left\"><FONT SIZE=\"1\">&lt;script&gt;</FONT></TD>",
      "<TD WIDTH=\"50%\" ALIGN=\"right\"><FONT SIZE=\"1\">&quot;1&quot; &lt; 2</FONT></TD>",
      "</TR>",
      "</TABLE>", "</TD></TR>", kSpacer}},
};

class ReportTest : public testing::TestWithParam<ReportCase>
{
};

TEST_P(ReportTest, WritesTheLines)
{
    PrivateTempDir temp;
    // Comparing whole lists shows the first line that differs, and the description names the
    // failing case.
    EXPECT_EQ(reportLines(GetParam().sections), kHeader + GetParam().body + kEnd)
        << GetParam().description;
}

// Each entry of kReportCases runs as a test of its own.
INSTANTIATE_TEST_SUITE_P(Report, ReportTest, testing::ValuesIn(kReportCases));

TEST(Report, AFullTableHasACellForEveryColumn)
{
    PrivateTempDir temp;
    QList<ReportColumn> columns;
    // Nine columns, with one row of nine values and one of only two.
    for (int i = 1; i <= 9; ++i)
        columns.append({QStringLiteral("Columna %1").arg(i), Alignment::Left});
    const QStringList lines = reportLines(
        {section(1, "Nueve", {{"1", "a", "b", "c", "d", "e", "f", "g", "h"}, {"2", "a"}}, columns)});
    const QString text = lines.join(QLatin1Char('\n'));
    EXPECT_TRUE(lines.contains(
        "<TR><TD BGCOLOR=\"#DDDDDD\" COLSPAN=\"9\" ALIGN=\"center\"><FONT SIZE=\"1\"><STRONG>Nueve</STRONG></FONT></TD></TR>"));
    // One upper-case CENTER header cell per column gives 9.
    EXPECT_EQ(lines.count("<TD ALIGN=\"CENTER\" VALIGN=\"TOP\">"), 9);
    // Both rows get a cell for each of the nine left columns, 2 × 9 = 18, so the short row is
    // padded.
    EXPECT_EQ(lines.count("<TD ALIGN=\"left\" VALIGN=\"TOP\">"), 18);
    // The row "2", "a" fills two columns, leaving 9 − 2 = 7 cells shown as "&nbsp;".
    EXPECT_EQ(lines.count("&nbsp;"), 7);
}

TEST(Report, IsWrittenBesideAUniqueFileAndOpenedOnlyWhenAsked)
{
    PrivateTempDir temp;
    RecordingDesktop desktop;
    const QList<ReportSection> sections = {section(2, "T", {{"a", "1"}})};
    // The same sections are written twice; only the call with true should reach RecordingDesktop,
    // and it should ask to open exactly that path.
    const QString kept = genero_reporte("Título", "", sections, false);
    EXPECT_TRUE(desktop.requests().isEmpty());
    const QString opened = genero_reporte("Título", "", sections, true);
    EXPECT_EQ(desktop.requests(), (QList<RecordingDesktop::Request>{{RecordingDesktop::Action::Open, opened}}));

    for (const QString &path : {kept, opened}) {
        EXPECT_TRUE(QFileInfo(path).fileName().startsWith(QStringLiteral("GES")));
        EXPECT_TRUE(path.endsWith(QStringLiteral(".HTML")));
        // chopped(5) removes ".HTML", and the name left over must also be a file in the document
        // folder.
        EXPECT_TRUE(temp.fileNames().contains(QFileInfo(path.chopped(5)).fileName()));
    }
    // Two reports with two names each give four, so neither report reuses the other's names.
    EXPECT_EQ(temp.fileNames().size(), 4);
}

} // namespace
