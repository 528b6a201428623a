/*
 * Checks that StoredPassword stores a password as Base64 of one byte per character and decodes
 * each byte back to one character. It also checks that characters above 255 all collapse to the
 * same stored byte as '?'. The expected forms are listed in a table and checked in a loop.
 */
#include "stored_password.h"

#include <gtest/gtest.h>

namespace {

// One table row: the clear text as UTF-16 and the stored form it must encode to.
struct StoredFormCase
{
    const char16_t *clear;
    const char *stored;
};

// Expected forms computed independently: Base64 of one byte per character.
constexpr StoredFormCase kStoredForms[] = {
    {u"", ""},
    {u"vobrintal", "dm9icmludGFs"},
    {u"año", "YfFv"},           // ñ is byte 0xF1
    {u"a€b", "YT9i"},           // € (above 255) is stored as '?'
    {u"clave larga!", "Y2xhdmUgbGFyZ2Eh"},
};

TEST(StoredPassword, EncodesOneBytePerCharacter)
{
    for (const StoredFormCase &c : kStoredForms) {
        const QString clear = QString::fromUtf16(c.clear);
        // The stored form is streamed on failure so the failing table entry can be told apart
        // inside the loop.
        EXPECT_EQ(StoredPassword::encode(clear), QLatin1StringView(c.stored)) << c.stored;
    }
}

TEST(StoredPassword, DecodesEachByteAsOneCharacter)
{
    EXPECT_EQ(StoredPassword::decode(QStringLiteral("YfFv")), QStringLiteral("año"));
    EXPECT_EQ(StoredPassword::decode(QStringLiteral("YT9i")), QStringLiteral("a?b"));
    // An empty stored form decodes to an empty QString.
    EXPECT_EQ(StoredPassword::decode(QString()), QString());
}

TEST(StoredPassword, CharacterAbove255MatchesQuestionMark)
{
    // Different characters above 255 become indistinguishable once stored, because each reduces to
    // the same byte.
    EXPECT_EQ(StoredPassword::encode(QStringLiteral("x€")), StoredPassword::encode(QStringLiteral("x?")));
    EXPECT_EQ(StoredPassword::encode(QStringLiteral("x€")), StoredPassword::encode(QStringLiteral("xΩ")));
}

}  // namespace
