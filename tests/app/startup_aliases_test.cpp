/*
 * Checks StartupAliases::fromArguments on a table of AliasCase rows, each giving the arguments, an
 * optional INI file's content and the four aliases expected. For rows with content, the fixture
 * writes Alias.ini into its own temporary folder and puts that path in place of "{ini}". Tests are
 * named by row index, while PrintTo makes failures show the row's description.
 */
#include "startup_aliases.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct AliasCase
{
    const char *description;
    QStringList arguments;  // "{ini}" stands for the path of the INI file written for the case
    QString iniContent;     // empty: no INI file is written
    QString coti;
    QString dua;
    QString contab;
    QString general;
};

// Each row lists the description, the arguments and the INI content, then the expected coti, dua,
// contab and general aliases in the struct's order. For example, "/alias_dua=prod" gives COTI,
// PROD, DUA and an empty general alias.
const AliasCase aliasCases[] = {
    {"no arguments: the defaults", {}, {}, "COTI", "DUA", "DUA", ""},
    {"the argument is upper-cased before it is split", {"/alias_dua=prod"}, {}, "COTI", "PROD",
     "DUA", ""},
    {"every switch", {"/ALIAS_COTI=c", "/ALIAS_DUA=d", "/ALIAS_CONTAB=k", "/ALIAS_GENERAL=g"}, {},
     "C", "D", "K", "G"},
    {"a switch given twice takes its last value", {"/ALIAS_COTI=uno", "/ALIAS_COTI=dos"}, {},
     "DOS", "DUA", "DUA", ""},
    {"a switch without '=' empties its alias", {"/ALIAS_CONTAB"}, {}, "COTI", "DUA", "", ""},
    {"the scan stops at the first empty argument", {"/ALIAS_DUA=x", "", "/ALIAS_COTI=y"}, {},
     "COTI", "X", "DUA", ""},
    {"other arguments are ignored", {"-platform", "/OTRO=z", "/ALIAS_COTI=q"}, {}, "Q", "DUA",
     "DUA", ""},
    {"quotes protect an '=' in the value", {"/ALIAS_COTI=\"a=b\""}, {}, "A=B", "DUA", "DUA", ""},
    // The temporary folder's name is mixed-case: the path must keep its case to be found.
    {"the INI file wins over the command line",
     {"/ALIAS_COTI=linea", "/INIFILE={ini}"},
     "[ALIAS]\nDUA=ini_dua\nCOTI=ini_coti\nCONTAB=ini_contab\nCAJA_GENERALES=caja\n",
     "ini_coti", "ini_dua", "ini_contab", "caja"},
    {"a key missing from the INI file gives an empty alias",
     {"/INIFILE={ini}", "/ALIAS_COTI=linea"}, "[ALIAS]\nDUA=ini_dua\n", "", "ini_dua", "", ""},
    {"blanks around the INI '=' stay in the value", {"/INIFILE={ini}"}, "[ALIAS]\nCOTI = X\n",
     "= X", "", "", ""},
    {"an INI file that does not exist gives empty aliases", {"/INIFILE=/no/existe/alias.ini"},
     {}, "", "", "", ""},
};

// gtest finds this through argument-dependent lookup, so a failing row is printed as its
// description rather than as raw bytes.
void PrintTo(const AliasCase &aliasCase, std::ostream *os)
{
    *os << aliasCase.description;
}

class StartupAliasesTest : public testing::TestWithParam<AliasCase>
{
protected:
    QStringList argumentsFor(const AliasCase &aliasCase)
    {
        // Rows without INI content get their arguments unchanged, so "{ini}" is only replaced when
        // a file is written.
        if (aliasCase.iniContent.isEmpty())
            return aliasCase.arguments;
        const QString iniPath = dir_.filePath(QStringLiteral("Alias.ini"));
        // The QFile closes when it leaves scope on return, so the whole content is on disk before
        // fromArguments reads it.
        QFile file(iniPath);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(aliasCase.iniContent.toUtf8());
        QStringList arguments = aliasCase.arguments;
        arguments.replaceInStrings(QStringLiteral("{ini}"), iniPath);
        return arguments;
    }

    QTemporaryDir dir_;
};

TEST_P(StartupAliasesTest, ReadsTheAliasesOfTheRun)
{
    const AliasCase &aliasCase = GetParam();
    const StartupAliases aliases = StartupAliases::fromArguments(argumentsFor(aliasCase));
    EXPECT_EQ(aliases.coti, aliasCase.coti);
    EXPECT_EQ(aliases.dua, aliasCase.dua);
    EXPECT_EQ(aliases.contab, aliasCase.contab);
    EXPECT_EQ(aliases.general, aliasCase.general);
}

INSTANTIATE_TEST_SUITE_P(CommandLineAndIniFile, StartupAliasesTest, testing::ValuesIn(aliasCases),
                         [](const testing::TestParamInfo<AliasCase> &info) {
                             // gtest test names allow only letters, digits and underscores, so the
                             // descriptions cannot be used as names.
                             return "case" + std::to_string(info.index);
                         });

}  // namespace
