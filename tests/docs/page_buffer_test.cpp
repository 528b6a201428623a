/*
 * Checks TPageBuffer, which holds a source text with named markers between delimiters, <#name> by
 * default, and variables set by SetVarVal. Content replaces markers with values, matching names
 * regardless of case, and ends every line with CR LF; Content2JS quotes each line of that content
 * as a script string. The tests also cover the variable list, the delimiter reset when a source is
 * loaded, streams in the Windows code page, and the length limit that stops a document from
 * growing without bound.
 */
#include "tpagebuffer.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>
#include <vector>

namespace {

using Variables = std::vector<std::pair<const char *, const char *>>;

// One substitution: the source, the variables in the order set, the text shown for blank values,
// and the expected content.
struct SubstitutionCase
{
    const char *description;
    const char *source;
    Variables variables;  // set in this order
    const char *valNull;
    const char *expected;
};

// Variables apply in the order they were first set, so a value holding <#b> is filled when b comes
// later but not when b came first; setting A again keeps a's first place, so <#b>! still becomes
// B!. Trimming removes blanks and control characters but not a no-break space.
const SubstitutionCase kSubstitutionCases[] = {
    {"a marker in either case takes the value", "<#nombre> y <#NOMBRE>", {{"Nombre", "Ana"}}, "",
     "Ana y Ana\r\n"},
    {"an empty value removes the marker", "[<#a>]", {{"a", ""}}, "", "[]\r\n"},
    {"an empty value shows ValNull, trimmed", "[<#a>]", {{"a", ""}}, "  -  ", "[-]\r\n"},
    {"a blank value shows ValNull", "[<#a>]", {{"a", " \t "}}, "n/d", "[n/d]\r\n"},
    {"a marker never set stays", "[<#b>] <#a>", {{"a", "x"}}, "", "[<#b>] x\r\n"},
    {"a later variable fills a value's marker", "<#a>", {{"a", "<#b>"}, {"b", "B"}}, "", "B\r\n"},
    {"an earlier variable does not", "<#a>", {{"b", "B"}, {"a", "<#b>"}}, "", "<#b>\r\n"},
    {"setting a name again keeps its place", "<#a>",
     {{"a", "<#b>"}, {"b", "B"}, {"A", "<#b>!"}}, "", "B!\r\n"},
    {"a value is not searched for its own marker", "<#a>", {{"a", "<#a><#A>"}}, "",
     "<#a><#A>\r\n"},
    {"blanks and line breaks around a value go", "(<#a>)", {{"a", " \r\n x  y \t\n"}}, "",
     "(x  y)\r\n"},
    {"control characters around a value go", "(<#a>)", {{"a", "\x01x\x1f"}}, "", "(x)\r\n"},
    {"a no-break space is not a blank", "(<#a>)", {{"a", "\u00a0x\u00a0"}}, "",
     "(\u00a0x\u00a0)\r\n"},
    {"inner line breaks stay", "<#a>", {{"a", "<tr>\n<td>1</td>\r\n</tr>"}}, "",
     "<tr>\n<td>1</td>\r\n</tr>\r\n"},
    {"other delimiters and blanks in markers stay", "<%a> {#a} <#a > < #a> <#a>", {{"a", "x"}}, "",
     "<%a> {#a} <#a > < #a> x\r\n"},
    {"a longer name is another marker", "<#ab> <#a>", {{"a", "1"}, {"ab", "2"}}, "", "2 1\r\n"},
    {"accented names ignore case", "<#AÑO>/<#año>", {{"Año", "2024"}}, "", "2024/2024\r\n"},
    {"every line ends with CR LF", "uno\ndos\r\n\r\ntres\rcuatro", {}, "",
     "uno\r\ndos\r\n\r\ntres\r\ncuatro\r\n"},
    {"an empty source gives no text", "", {{"a", "x"}}, "", ""},
};

class SubstitutionTest : public testing::TestWithParam<SubstitutionCase>
{
};

TEST_P(SubstitutionTest, GivesTheDocument)
{
    const SubstitutionCase &c = GetParam();
    TPageBuffer buffer;
    buffer.SourceFromString(QString::fromUtf8(c.source));
    buffer.setValNull(QString::fromUtf8(c.valNull));
    // The pairs are set in their listed order, which is part of what each case checks.
    for (const auto &[name, value] : c.variables)
        buffer.SetVarVal(QString::fromUtf8(name), QString::fromUtf8(value));
    EXPECT_EQ(buffer.Content(), QString::fromUtf8(c.expected)) << c.description;
}

INSTANTIATE_TEST_SUITE_P(PageBuffer, SubstitutionTest, testing::ValuesIn(kSubstitutionCases));

struct ScriptCase
{
    const char *source;
    const char *expected;
};

// Each source line becomes a quoted string followed by + and CR LF, and an empty source gives
// nothing; U+2028 is written as an escape so it cannot break the string's line.
const ScriptCase kScriptCases[] = {
    {"hola", "'hola'+\r\n"},
    {"", ""},
    {"uno\ndos", "'uno'+\r\n'dos'+\r\n"},
    // Quotes and backslashes are escaped so that the expression stays one string per line.
    {"it's a\\b", "'it\\'s a\\\\b'+\r\n"},
    {"a\u2028b", "'a\\u2028b'+\r\n"},
};

class ScriptTest : public testing::TestWithParam<ScriptCase>
{
};

TEST_P(ScriptTest, QuotesEveryLine)
{
    TPageBuffer buffer;
    buffer.SourceFromString(QString::fromUtf8(GetParam().source));
    EXPECT_EQ(buffer.Content2JS(), QString::fromUtf8(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(PageBuffer, ScriptTest, testing::ValuesIn(kScriptCases));

TEST(PageBuffer, ScriptLinesIncludeThoseOfMultiLineValues)
{
    TPageBuffer buffer;
    buffer.SourceFromString(QStringLiteral("<#a>"));
    buffer.SetVarVal(QStringLiteral("a"), QStringLiteral("x\ny"));
    // Lines are split after substitution, so a value holding a line break gives two quoted lines.
    EXPECT_EQ(buffer.Content2JS(), QStringLiteral("'x'+\r\n'y'+\r\n"));
}

TEST(PageBuffer, VariablesKeepTheirFirstOrderAndEmptyValuesStayDefined)
{
    TPageBuffer buffer;
    buffer.SetVarVal(QStringLiteral("Cod"), QStringLiteral("1"));
    buffer.SetVarVal(QStringLiteral("observa"), QString());
    buffer.SetVarVal(QStringLiteral("COD"), QStringLiteral("2"));
    // Setting COD after Cod updates the first entry, keeping its spelling and place; an empty
    // value is stored as a single space so the name stays defined, and an unknown name gives a
    // null QString.
    const QList<TPageBuffer::VarPair> expected = {{QStringLiteral("Cod"), QStringLiteral("2")},
                                                  {QStringLiteral("observa"), QStringLiteral(" ")}};
    EXPECT_EQ(buffer.BufPairs(), expected);
    EXPECT_EQ(buffer.GetVarVal(QStringLiteral("cod")), QStringLiteral("2"));
    EXPECT_EQ(buffer.GetVarVal(QStringLiteral("OBSERVA")), QStringLiteral(" "));
    EXPECT_EQ(buffer.GetVarVal(QStringLiteral("usuario")), QString());
}

TEST(PageBuffer, ResettingVariablesKeepsTheSource)
{
    TPageBuffer buffer;
    buffer.SourceFromString(QStringLiteral("<#a>"));
    buffer.SetVarVal(QStringLiteral("a"), QStringLiteral("x"));
    // ResetVarVals drops the variables only; with none left the marker shows as written.
    buffer.ResetVarVals();
    EXPECT_TRUE(buffer.BufPairs().isEmpty());
    EXPECT_EQ(buffer.Content(), QStringLiteral("<#a>\r\n"));
}

TEST(PageBuffer, LoadingASourceRestoresTheDelimiters)
{
    TPageBuffer buffer;
    // Delimiters set before SourceFromString are put back to <# and > by the load, so [[a]] is not
    // a marker.
    buffer.setVarDelimStart(QStringLiteral("[["));
    buffer.setVarDelimEnd(QStringLiteral("]]"));
    buffer.SourceFromString(QStringLiteral("[[a]]"));
    buffer.SetVarVal(QStringLiteral("a"), QStringLiteral("x"));
    EXPECT_EQ(buffer.Content(), QStringLiteral("[[a]]\r\n"));

    // Set after the load they take effect, and [[a]] becomes x.
    buffer.setVarDelimStart(QStringLiteral("[["));
    buffer.setVarDelimEnd(QStringLiteral("]]"));
    EXPECT_EQ(buffer.Content(), QStringLiteral("x\r\n"));

    QBuffer stream;
    stream.setData("<#a>\n[[a]]");
    ASSERT_TRUE(stream.open(QIODevice::ReadOnly));
    // Loading from a stream restores the defaults too, so <#a> is filled and [[a]] is left as
    // text.
    buffer.SourceFromStream(stream);
    EXPECT_EQ(buffer.VarDelimStart(), QStringLiteral("<#"));
    EXPECT_EQ(buffer.VarDelimEnd(), QStringLiteral(">"));
    EXPECT_EQ(buffer.Content(), QStringLiteral("x\r\n[[a]]\r\n"));
}

TEST(PageBuffer, EmptyDelimitersAndNameReplaceNothing)
{
    TPageBuffer buffer;
    buffer.SourceFromString(QStringLiteral("abc"));
    // Empty delimiters with an empty name must not match at every position; the text comes back
    // unchanged.
    buffer.setVarDelimStart(QString());
    buffer.setVarDelimEnd(QString());
    buffer.SetVarVal(QString(), QStringLiteral("x"));
    EXPECT_EQ(buffer.Content(), QStringLiteral("abc\r\n"));
}

TEST(PageBuffer, AddedLinesFollowTheSource)
{
    TPageBuffer buffer;
    buffer.SourceFromString(QStringLiteral("uno"));
    // An added line is part of the source, so its marker is filled and it gets its own CR LF.
    buffer.AddEndSource(QStringLiteral("<#a>"));
    buffer.SetVarVal(QStringLiteral("a"), QStringLiteral("dos"));
    EXPECT_EQ(buffer.Content(), QStringLiteral("uno\r\ndos\r\n"));
}

TEST(PageBuffer, StreamsInTheWindowsCodePageAreRead)
{
    TPageBuffer buffer;
    QBuffer stream;
    stream.setData("A\xF1o \x80 \x93" "x\x94");
    ASSERT_TRUE(stream.open(QIODevice::ReadOnly));
    buffer.SourceFromStream(stream);
    // Content shows the stream read as the Windows code page rather than as UTF-8.
    EXPECT_EQ(buffer.Content(), QStringLiteral("Año € “x”\r\n"));
}

// Values that hold several markers of later variables multiply the document at every pass.
TEST(PageBuffer, ADocumentThatWouldExplodeRaisesInsteadOfExhaustingMemory)
{
    // Worked size: a holds 100 <#b>, each b 100 <#c>, each c 100 <#d>, and each d is 100
    // characters, so full expansion would reach 100,000,000 characters; both Content and
    // Content2JS throw length_error instead.
    TPageBuffer buffer;
    buffer.SourceFromString(QStringLiteral("<#a>"));
    buffer.SetVarVal(QStringLiteral("a"), QStringLiteral("<#b>").repeated(100));
    buffer.SetVarVal(QStringLiteral("b"), QStringLiteral("<#c>").repeated(100));
    buffer.SetVarVal(QStringLiteral("c"), QStringLiteral("<#d>").repeated(100));
    buffer.SetVarVal(QStringLiteral("d"), QStringLiteral("0123456789").repeated(10));
    EXPECT_THROW(buffer.Content(), std::length_error);
    EXPECT_THROW(buffer.Content2JS(), std::length_error);

    // With c holding one <#d> the expansion is 100 × 100 × 1 × 100 = 1,000,000 characters plus the
    // final CR LF, within the limit.
    buffer.SetVarVal(QStringLiteral("c"), QStringLiteral("<#d>"));
    EXPECT_EQ(buffer.Content().size(), 100 * 100 * 100 + 2);
}

} // namespace
