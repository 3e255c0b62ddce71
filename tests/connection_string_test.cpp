// The connection string: reading its keys, and quoting a data source so that it reads back.

#include "ConnectionString.h"
#include "DataFiles.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// One string and the pairs to look for in it. The list need not be complete: ChineseFolder also
// carries a Provider that is not checked.
struct ParseCase {
    const char* name;
    const char* text;  // UTF-8
    std::vector<std::pair<const char*, const char*>> keys;
};

// GoogleTest finds this by argument-dependent lookup and shows the case's name in a failure
// instead of its raw bytes.
void PrintTo(const ParseCase& c, std::ostream* os)
{
    *os << c.name;
}

class ParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseTest, ReadsEveryKey)
{
    const ConnectionProperties properties = ConnectionProperties::Parse(QString::fromUtf8(GetParam().text));
    for (const auto& [key, value] : GetParam().keys) {
        // Checked apart from the value, so that a key with an empty value is told from a key that
        // was not read at all.
        EXPECT_TRUE(properties.Has(QString::fromUtf8(key))) << key;
        EXPECT_EQ(properties.Value(QString::fromUtf8(key)).toStdString(), value) << key;
    }
}

// The cases fix the reading rules. Blanks around keys and values go unless quoted, a doubled quote
// inside quotes is one quote, and a quote in the middle of an unquoted value is plain text. In
// a==b=c the doubled sign belongs to the key, giving a=b with value c; in d=e=f the first sign
// splits and the value keeps the other. The case names become part of the test names, so they must
// be unique and free of blanks and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Strings, ParseTest,
    ::testing::Values(
        ParseCase{"ProgramsOwnString",
                  "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=/opt/shop/data.mdb;Persist Security Info=False;"
                  "Jet OLEDB:Database Password=''",
                  {{"Provider", "Microsoft.Jet.OLEDB.4.0"},
                   {"Data Source", "/opt/shop/data.mdb"},
                   {"Persist Security Info", "False"},
                   {"Jet OLEDB:Database Password", ""}}},
        ParseCase{"ChineseFolder", "Data Source=/opt/收银台/data.mdb;Provider=x", {{"Data Source", "/opt/收银台/data.mdb"}}},
        ParseCase{"BlanksAroundKeysAndValues",
                  "  Provider =  Microsoft.Jet.OLEDB.4.0 ;\tData Source = /a b/data.mdb  ",
                  {{"Provider", "Microsoft.Jet.OLEDB.4.0"}, {"Data Source", "/a b/data.mdb"}}},
        ParseCase{"DoubleQuotedSemicolon", "Data Source=\"/a;b/data.mdb\";Provider=x",
                  {{"Data Source", "/a;b/data.mdb"}, {"Provider", "x"}}},
        ParseCase{"SingleQuotedDoubledQuote", "Data Source='/it''s/data.mdb'", {{"Data Source", "/it's/data.mdb"}}},
        ParseCase{"DoubleQuotedDoubledQuote", "Data Source=\"/say \"\"hi\"\"/data.mdb\"",
                  {{"Data Source", "/say \"hi\"/data.mdb"}}},
        ParseCase{"QuotedBlanksKept", "Data Source=\" /x/ \" ; Provider=x", {{"Data Source", " /x/ "}}},
        ParseCase{"QuoteInsideUnquotedValue", "Data Source=/it's/da\"ta.mdb", {{"Data Source", "/it's/da\"ta.mdb"}}},
        ParseCase{"KeysIgnoreCaseLastWins", "data source=/a;DATA SOURCE=/b", {{"Data Source", "/b"}}},
        ParseCase{"DoubledEqualsInKey", "a==b=c;d=e=f", {{"a=b", "c"}, {"d", "e=f"}}},
        ParseCase{"EmptyPairsSkipped", ";;Provider=x;; ;", {{"Provider", "x"}}},
        ParseCase{"EmptyValue", "Provider=;Data Source=", {{"Provider", ""}, {"Data Source", ""}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Positions count from 1. In the third string the key takes characters 1 to 11 and the equals sign
// 12, so 13 is the opening quote that is never closed. In the fourth the quote closes at 16 and 17
// is the stray b. In the last, the semicolon in the folder name is character 48, so the faulty
// pair starts at 49.
TEST(ConnectionStringTest, MalformedStringsAreRefusedAsTheProviderWould)
{
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"Provider", "The connection string is not well formed at character 1"},
        {"=x", "The connection string is not well formed at character 1"},
        {"Data Source=\"/a", "The connection string is not well formed at character 13"},
        {"Data Source=\"/a\"b", "The connection string is not well formed at character 17"},
        // The program's string with a folder holding a ';' and no quoting.
        {"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=/a;b/data.mdb;Persist Security Info=False",
         "The connection string is not well formed at character 49"},
    };
    for (const auto& [text, message] : cases)
        EXPECT_EQ(DatabaseErrorOf([text = text] { ConnectionProperties::Parse(QString::fromUtf8(text)); }), message) << text;
}

// Quotes appear for a semicolon, a quote of either kind, a blank at either end or a leading equals
// sign; a blank inside the path needs none. Double quotes are the usual choice, single quotes
// serve a value holding only double ones, and with both kinds present the inner double quotes are
// doubled.
TEST(ConnectionStringTest, QuotingOnlyWhereTheValueWouldNotReadBack)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"/opt/shop/data.mdb", "/opt/shop/data.mdb"},
        {"/opt/收银台/data.mdb", "/opt/收银台/data.mdb"},
        {"/opt/a b/data.mdb", "/opt/a b/data.mdb"},
        {"/a;b/data.mdb", "\"/a;b/data.mdb\""},
        {"/it's/data.mdb", "\"/it's/data.mdb\""},
        {"/say \"hi\"/data.mdb", "'/say \"hi\"/data.mdb'"},
        {"/it's \"x\"/data.mdb", "\"/it's \"\"x\"\"/data.mdb\""},
        {" /lead/data.mdb", "\" /lead/data.mdb\""},
        {"/trail/data.mdb\t", "\"/trail/data.mdb\t\""},
        {"=rel/data.mdb", "\"=rel/data.mdb\""},
    };
    for (const auto& [value, quoted] : cases) {
        EXPECT_EQ(QuoteConnectionValue(value), quoted);
        // The pair after the data source shows that the quoted value ends where it should and does
        // not swallow or break what follows.
        const ConnectionProperties read =
            ConnectionProperties::Parse(QString::fromUtf8("Data Source=" + quoted + ";Provider=x"));
        EXPECT_EQ(read.Value(QStringLiteral("Data Source")).toStdString(), value);
        EXPECT_EQ(read.Value(QStringLiteral("Provider")).toStdString(), "x");
    }
}

}
