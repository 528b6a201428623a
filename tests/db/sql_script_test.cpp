/*
 * Checks how SqlScript splits a script into statements and how SqlStatement names the table it
 * creates or inserts into. A table of split cases runs in one loop, each traced by its name,
 * comparing every statement's text and first line. A second table checks the created and inserted
 * table names, and a last test expects SetupError when the file cannot be read.
 */
#include "setup_error.h"
#include "sql_script.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// One splitting case: the script text and the statements expected from it, in order.
struct SplitCase
{
    const char *name;
    const char *text;
    std::vector<std::pair<QString, int>> statements;  // text and first line
};

const SplitCase splitCases[] = {
    {"statements end at a semicolon that closes a line",
     "CREATE TABLE A (x INTEGER);\n\nINSERT INTO A VALUES (1);\n",
     {{"CREATE TABLE A (x INTEGER)", 1}, {"INSERT INTO A VALUES (1)", 3}}},
    {"a semicolon inside a line does not end the statement",
     "INSERT INTO A VALUES (1); INSERT INTO A VALUES (2)\n;",
     {{"INSERT INTO A VALUES (1); INSERT INTO A VALUES (2)", 1}}},
    {"a quoted semicolon at the end of a line does not end the statement",
     "INSERT INTO A VALUES ('first;\nsecond');\nINSERT INTO A VALUES (3);",
     {{"INSERT INTO A VALUES ('first;\nsecond')", 1}, {"INSERT INTO A VALUES (3)", 3}}},
    {"doubled apostrophes stay inside the text",
     "INSERT INTO A VALUES ('it''s;');\nINSERT INTO A VALUES ('x');",
     {{"INSERT INTO A VALUES ('it''s;')", 1}, {"INSERT INTO A VALUES ('x')", 2}}},
    {"comments are dropped, dashes inside quotes are kept",
     "-- heading; with a semicolon\nINSERT INTO A VALUES ('a--b'); -- trailing\n",
     {{"INSERT INTO A VALUES ('a--b')", 2}}},
    {"a double-quoted name may hold a semicolon",
     "CREATE TABLE \"odd;\n\" (x INTEGER);",
     {{"CREATE TABLE \"odd;\n\" (x INTEGER)", 1}}},
    {"a last statement without semicolon is kept",
     "INSERT INTO A VALUES (1);\nINSERT INTO A VALUES (2)\n",
     {{"INSERT INTO A VALUES (1)", 1}, {"INSERT INTO A VALUES (2)", 2}}},
    {"empty statements are dropped", "  ;\n-- nothing\n\n", {}},
};

}  // namespace

TEST(SqlScript, SplitsAtLineEndingSemicolonsOutsideQuotes)
{
    for (const SplitCase &c : splitCases) {
        // All cases share one test, so SCOPED_TRACE labels any failure with the case's name.
        SCOPED_TRACE(c.name);
        const SqlScript script = SqlScript::fromText(QString::fromUtf8(c.text), QStringLiteral("t"));
        // ASSERT stops on a count mismatch, so the index loop below never reads past the end of
        // either list.
        ASSERT_EQ(script.statements().size(), qsizetype(c.statements.size()));
        for (size_t i = 0; i < c.statements.size(); ++i) {
            EXPECT_EQ(script.statements().at(i).text(), c.statements[i].first);
            EXPECT_EQ(script.statements().at(i).line(), c.statements[i].second);
        }
    }
}

TEST(SqlScript, NamesTheTableACreateOrInsertStatementWorksOn)
{
    struct Case
    {
        const char *text;
        const char *created;
        const char *inserted;
    };
    // An empty expected name means neither kind applies: an index creation and a select give empty
    // names for both, while lower case and a line break after TABLE still yield the name.
    const Case cases[] = {
        {"create table  Foo (x INTEGER)", "Foo", ""},
        {"CREATE TABLE\nCOTI0001 (codigo INTEGER)", "COTI0001", ""},
        {"CREATE UNIQUE INDEX X ON COTI0001 (codigo)", "", ""},
        {"insert into bar(a) values (1)", "", "bar"},
        {"INSERT INTO C0000018a (gasto) VALUES (1)", "", "C0000018a"},
        {"SELECT * FROM COTI0001", "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const SqlStatement statement(QString::fromUtf8(c.text), 1);
        EXPECT_EQ(statement.createdTable(), QString::fromUtf8(c.created));
        EXPECT_EQ(statement.insertedTable(), QString::fromUtf8(c.inserted));
    }
}

TEST(SqlScript, UnreadableFileRaises)
{
    // The path lies in a folder that does not exist, so reading fails and SetupError is expected.
    EXPECT_THROW(SqlScript::fromFile(QStringLiteral("/nonexistent/dir/coti.sql")), SetupError);
}
