/*
 * Tests the XML readers in xml_lectura.h against small documents parsed by the fixture: xml_hijo
 * finds a child, xml_texto reads trimmed child text, xml_entero and xml_real give numbers or zero,
 * and xml_fecha reads a date in a given format. Each test builds its document with root and passes
 * the root element to the reader.
 */
#include "xml_lectura.h"

#include <QDomDocument>

#include <gtest/gtest.h>

namespace {

// A parsed document and its root element, the parent the readers search.
class XmlLecturaTest : public testing::Test
{
protected:
    // If the text does not parse, the EXPECT marks the test failed and a null element is returned.
    QDomElement root(const char *xml)
    {
        EXPECT_TRUE(document_.setContent(QByteArray(xml)));
        return document_.documentElement();
    }

private:
    // Holds the parsed document for the duration of the test; each call to root replaces its
    // content.
    QDomDocument document_;
};

// Only direct children are searched, so the nested "3" is never returned. The local name is
// compared without regard to case or prefix, and the last match ("2") wins over the first. A name
// that includes a prefix finds nothing.
TEST_F(XmlLecturaTest, HijoMatchesTheLocalNameIgnoringCaseAndTakesTheLast)
{
    const QDomElement r = root(R"(<r xmlns:ns="urn:x"><ns:Item>1</ns:Item><other/><ITEM>2</ITEM>
                                  <sub><item>3</item></sub></r>)");
    EXPECT_EQ(xml_hijo(r, QStringLiteral("item")).text(), QStringLiteral("2"));
    EXPECT_EQ(xml_hijo(r, QStringLiteral("ns:item")).isNull(), true);
    EXPECT_TRUE(xml_hijo(r, QStringLiteral("missing")).isNull());
}

struct TextoCase
{
    const char *xml;
    const char *nombre;
    const char *expected;
};

const TextoCase kTextoCases[] = {
    {"<r><Nombre>  Ana  </Nombre></r>", "Nombre", "Ana"},
    {"<r><a:NOMBRE xmlns:a='urn:a'>Luis</a:NOMBRE></r>", "nombre", "Luis"},
    // The exact name wins over the search without regard to case, which takes the last match.
    {"<r><Nombre>exacto</Nombre><nombre>otro</nombre></r>", "Nombre", "exacto"},
    {"<r><nombre>uno</nombre><NOMBRE>dos</NOMBRE></r>", "Nombre", "dos"},
    {"<r><nombre/></r>", "nombre", ""},
    {"<r/>", "nombre", ""},
};

class XmlTextoTest : public XmlLecturaTest, public testing::WithParamInterface<TextoCase>
{
};

TEST_P(XmlTextoTest, ReadsTheChildText)
{
    const TextoCase &c = GetParam();
    EXPECT_EQ(xml_texto(root(c.xml), QString::fromLatin1(c.nombre)), QString::fromUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, XmlTextoTest, testing::ValuesIn(kTextoCases));

// Blanks around an integer are ignored, but decimal text is not an integer. xml_real does not
// accept a comma separator. Looking up "N" finds <n>, so these lookups ignore case.
TEST_F(XmlLecturaTest, NumbersAreZeroWhenNotNumbers)
{
    const QDomElement r = root(R"(<r><n> 42 </n><bad>4x</bad><f>3.25</f><g>1,000</g><neg>-7</neg></r>)");
    EXPECT_EQ(xml_entero(r, QStringLiteral("n")), 42);
    EXPECT_EQ(xml_entero(r, QStringLiteral("bad")), 0);
    EXPECT_EQ(xml_entero(r, QStringLiteral("f")), 0);
    EXPECT_EQ(xml_entero(r, QStringLiteral("neg")), -7);
    EXPECT_EQ(xml_entero(r, QStringLiteral("missing")), 0);
    EXPECT_DOUBLE_EQ(xml_real(r, QStringLiteral("f")), 3.25);
    EXPECT_DOUBLE_EQ(xml_real(r, QStringLiteral("g")), 0.0);
    EXPECT_DOUBLE_EQ(xml_real(r, QStringLiteral("N")), 42.0);
}

struct FechaCase
{
    const char *xml;
    const char *formato;
    QDate expected;  // invalid: zero
};

const FechaCase kFechaCases[] = {
    {"<r><f>2024-03-15T10:00:00</f></r>", "yyyy-MM-dd", QDate(2024, 3, 15)},
    {"<r><f>2024/03/15</f></r>", "yyyy/MM/dd", QDate(2024, 3, 15)},
    {"<r><f>20240315</f></r>", "yyyyMMdd", QDate(2024, 3, 15)},
    {"<r><f>2024-02-31</f></r>", "yyyy-MM-dd", QDate()},
    {"<r><f>2024-03-15</f></r>", "yyyyMMdd", QDate()},  // separators kept for other layouts
    {"<r><F>2024-03-15</F></r>", "yyyy-MM-dd", QDate()},  // exact name only
    {"<r/>", "yyyy-MM-dd", QDate()},
};

class XmlFechaTest : public XmlLecturaTest, public testing::WithParamInterface<FechaCase>
{
};

// Unlike xml_texto, the child name must match exactly, as the <F> row shows. Text after the parsed
// date, such as a time, does not stop the match.
TEST_P(XmlFechaTest, ReadsTheDate)
{
    const FechaCase &c = GetParam();
    EXPECT_EQ(xml_fecha(root(c.xml), QStringLiteral("f"), QString::fromLatin1(c.formato)),
              TDateTime::fromDate(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, XmlFechaTest, testing::ValuesIn(kFechaCases));

} // namespace
