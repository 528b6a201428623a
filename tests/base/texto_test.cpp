/*
 * Table-driven tests of the text helpers in texto.h: doy_parte, which splits fields;
 * reemplazo_marca, which replaces bracketed tags; limpio_texto_xml, which cleans text for XML; and
 * ceros_por_blancos. Each case struct holds the inputs and the expected output, and a
 * parameterised suite runs one check per row.
 */
#include "texto.h"

#include <gtest/gtest.h>

namespace {

// n counts fields from 1, and 0 gives an empty string. recortar trims blanks around the field:
// field 2 of " a = b " is "b" trimmed and " b " untrimmed.
struct DoyParteCase
{
    const char *texto;
    int n;
    char separador;
    bool recortar;
    const char *expected;
};

const DoyParteCase kDoyParteCases[] = {
    {R"(a="b=c")", 2, '=', true, "b=c"},        // quotes protect the separator and are removed
    {"a", 2, '=', true, ""},                      // fewer fields
    {"", 1, '=', true, ""},                       // empty text
    {"a", 1, '=', true, "a"},
    {" a = b ", 1, '=', true, "a"},
    {" a = b ", 2, '=', false, " b "},
    {"a|b=c", 2, '=', true, "b"},                 // '|' is a boundary too
    {R"("a|b"=c)", 2, '=', true, "b"},            // even inside quotes
    {"a==c", 2, '=', true, ""},                   // an empty middle field
    {"a==c", 3, '=', true, "c"},
    {"a=", 2, '=', true, ""},
    {"a=b", 0, '=', true, ""},
    {R"(x:"1:2":y)", 3, ':', true, "y"},
    {R"(ab"c)", 1, '=', true, "abc"},             // an unpaired quote is removed as well
};

class DoyParteTest : public testing::TestWithParam<DoyParteCase>
{
};

TEST_P(DoyParteTest, ReturnsTheField)
{
    const DoyParteCase &c = GetParam();
    EXPECT_EQ(doy_parte(QString::fromUtf8(c.texto), c.n, QLatin1Char(c.separador), c.recortar),
              QString::fromUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, DoyParteTest, testing::ValuesIn(kDoyParteCases));

// With anchoFijo, the tag's width including its brackets sets the output width. "[FECHA     ]" is
// 12 characters, so "01/02/2024" gets 2 blanks and a 16-character value is cut to 12. Without it,
// the value is put in as is. Tag names compare without regard to case, including non-ASCII
// letters, and only the first occurrence is replaced.
struct MarcaCase
{
    const char *nombre;
    const char *valor;
    const char *linea;
    bool anchoFijo;
    const char *expected;
};

const MarcaCase kMarcaCases[] = {
    {"cliente", "ACME", "Sr. [CLIENTE]:", false, "Sr. ACME:"},
    {"CLIENTE", "ACME", "Sr. [cliente].", false, "Sr. ACME."},
    {"a", "1", "[A] y [A]", false, "1 y [A]"},
    {"fecha", "01/02/2024", "x[FECHA     ]y", true, "x01/02/2024  y"},      // padded to 12
    {"fecha", "01/02/2024 10:30", "x[FECHA     ]y", true, "x01/02/2024 1y"},     // cut to 12
    {"n", "7", "[N]", true, "7  "},
    {"n", "7", "sin marca", false, "sin marca"},
    {"nombre", "x", "[NOMBRE", true, "[NOMBRE"},                            // no closing bracket
    {"ñandú", "x", "[ÑANDÚ]", false, "x"},
};

class ReemplazoMarcaTest : public testing::TestWithParam<MarcaCase>
{
};

TEST_P(ReemplazoMarcaTest, ReplacesTheTag)
{
    const MarcaCase &c = GetParam();
    EXPECT_EQ(reemplazo_marca(QString::fromUtf8(c.nombre), QString::fromUtf8(c.valor),
                              QString::fromUtf8(c.linea), c.anchoFijo),
              QString::fromUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, ReemplazoMarcaTest, testing::ValuesIn(kMarcaCases));

// largo 0 means no limit. Otherwise the escaped text is cut to largo characters without splitting
// an entity. "ab&c" escapes to "ab&amp;c": a cut at 5 would leave "ab&am", so only "ab" remains,
// while a cut at 7 keeps "ab&amp;". Angle brackets, CR, LF and the C1 control character are
// dropped, and accents are stripped.
struct XmlCase
{
    const char16_t *texto;
    int largo;
    const char16_t *expected;
};

const XmlCase kXmlCases[] = {
    {u"A & B", 0, u"A &amp; B"},
    {u"<b>x</b>", 0, u"bx/b"},
    {u"ÁÉÍÓÚ áéíóú Ññ", 0, u"AEIOU aeiou Nn"},
    {u"espa\u00C3\u00B1a co\u00C3\u00B3n a\u00C3\u00ADs \u00C3\u0091u", 0, u"espana coon ais Nu"},
    {u"\u00C3\u00A1", 0, u"A\u00A1"},     // a remaining "Ã" becomes "A"
    {u"a\r\nb\u0081c", 0, u"abc"},
    {u"  x  ", 0, u"x"},
    {u"abcdef", 3, u"abc"},
    {u"ab ", 3, u"ab"},                   // cut, then trimmed
    {u"ab&c", 5, u"ab"},                  // the cut would split "&amp;"
    {u"ab&c", 7, u"ab&amp;"},
};

class LimpioTextoXmlTest : public testing::TestWithParam<XmlCase>
{
};

TEST_P(LimpioTextoXmlTest, CleansTheText)
{
    const XmlCase &c = GetParam();
    EXPECT_EQ(limpio_texto_xml(QString::fromUtf16(c.texto), c.largo), QString::fromUtf16(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, LimpioTextoXmlTest, testing::ValuesIn(kXmlCases));

// Leading, trailing and inner blanks are each replaced one for one.
TEST(CerosPorBlancos, EveryBlankBecomesZero)
{
    EXPECT_EQ(ceros_por_blancos(QStringLiteral(" 1 2 ")), QStringLiteral("01020"));
}

} // namespace
