// Fields: their types from the columns' declared types, their text forms, and the texts
// they refuse.

#include "NumberText.h"
#include "SaleLinesFixture.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// The name becomes the last part of the generated test's name, so each one must be unique in the
// list and hold only letters and digits.
struct NumberCase {
    const char* name;
    // The held type matters as much as the digits: the list has one 18-digit number as a double
    // and as a qlonglong, with a different text for each.
    QVariant value;
    const char* text;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// NumberCase; without it a failure shows the raw bytes of the struct.
void PrintTo(const NumberCase& c, std::ostream* os)
{
    *os << c.name;
}

class NumberTextTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberTextTest, ShortestGeneralFormOfUpTo15Digits)
{
    EXPECT_EQ(ValueText(GetParam().value).toStdString(), GetParam().text);
}

// Fifteen digits is the limit for a double: 1e14 has 15 and is written out, while 1e15 would need
// 16 and turns to 1E15. 123456789012345678.0 is rounded to 1.23456789012346E17, but the whole
// number keeps all 18 digits. Exponents carry no plus sign or padding, negative zero loses its
// sign, null gives an empty text, and a text keeps its outer spaces.
INSTANTIATE_TEST_SUITE_P(
    Values, NumberTextTest,
    ::testing::Values(NumberCase{"SevenFifty", QVariant(7.50), "7.5"}, NumberCase{"SevenPointZero", QVariant(7.0), "7"},
                      NumberCase{"OneTenth", QVariant(0.1), "0.1"},
                      NumberCase{"TenToTheFourteen", QVariant(1e14), "100000000000000"},
                      NumberCase{"TenToTheFifteen", QVariant(1e15), "1E15"},
                      NumberCase{"TenToTheTwenty", QVariant(1e20), "1E20"},
                      NumberCase{"EighteenDigitsAsFloat", QVariant(123456789012345678.0), "1.23456789012346E17"},
                      NumberCase{"EighteenDigitsWhole", QVariant(qlonglong(123456789012345678)), "123456789012345678"},
                      NumberCase{"Small", QVariant(0.00001), "1E-5"},
                      NumberCase{"SmallNegative", QVariant(-2.5e-7), "-2.5E-7"},
                      NumberCase{"TenToTheHundred", QVariant(1e100), "1E100"},
                      NumberCase{"NegativeZero", QVariant(-0.0), "0"},
                      NumberCase{"Negative", QVariant(-2.25), "-2.25"}, NumberCase{"Null", QVariant(), ""},
                      NumberCase{"Text", QVariant(QStringLiteral(" 苹果 ")), " 苹果 "}),
    [](const auto& info) { return std::string(info.param.name); });

// Changes the process-wide default locale for the life of the object and puts the earlier one
// back, even when a test returns early, so that later tests don't inherit it.
class LocaleScope {
public:
    explicit LocaleScope(const QLocale& locale) { QLocale::setDefault(locale); }
    ~LocaleScope() { QLocale::setDefault(saved_); }

private:
    // A default-constructed QLocale copies the current default. Members are initialized before the
    // constructor's body runs, so this holds the locale from before setDefault.
    QLocale saved_;
};

TEST(NumberTextLocaleTest, TheLocalesDecimalSeparator)
{
    LocaleScope german(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(FloatText(7.5), QStringLiteral("7,5"));
    // Only the decimal separator comes from the locale: no thousands separators are put in,
    // although German has them.
    EXPECT_EQ(FloatText(1234567.25), QStringLiteral("1234567,25"));
    EXPECT_EQ(ParseFloat(QStringLiteral("7,5")), 7.5);
    // The point is refused under a German locale, neither taken as a decimal point nor skipped as
    // a grouping mark, which would have made 75.
    EXPECT_EQ(ParseFloat(QStringLiteral("7.5")), std::nullopt);
}

class FieldTest : public SaleLinesFixture {
protected:
    TField* Field(const char* name) const { return query.FieldByName(QString::fromUtf8(name)); }
    // The script has to create a table named t, since the query selects from that name.
    void Open(const std::string& sql)
    {
        file = folder.MakeDatabase(sql);
        connection.SetConnectionString(ConnectionStringFor(file));
        query.SQL().Add(QStringLiteral("select * from t"));
        query.Open();
    }
};

TEST_F(FieldTest, TypesFromTheDeclaredTypes)
{
    // Covers spaces inside the brackets, a type of two words, and a column with no type at all.
    // NUMERIC, BLOB and the untyped column all come out as string fields of size 0, as does TEXT
    // without a length.
    Open("CREATE TABLE t (a TEXT(50), b VARCHAR ( 20 ), c TEXT, d INTEGER, e BIGINT, f FLOAT, g REAL, h DOUBLE PRECISION,"
         " i NUMERIC, j, k BLOB);");
    const struct {
        const char* name;
        TFieldType type;
        int size;
    } expected[] = {{"a", TFieldType::ftString, 50},  {"b", TFieldType::ftString, 20}, {"c", TFieldType::ftString, 0},
                    {"d", TFieldType::ftInteger, 0}, {"e", TFieldType::ftInteger, 0}, {"f", TFieldType::ftFloat, 0},
                    {"g", TFieldType::ftFloat, 0},   {"h", TFieldType::ftFloat, 0},   {"i", TFieldType::ftString, 0},
                    {"j", TFieldType::ftString, 0},  {"k", TFieldType::ftString, 0}};
    ASSERT_EQ(query.Fields().Count(), 11);
    for (const auto& column : expected) {
        EXPECT_EQ(Field(column.name)->DataType(), column.type) << column.name;
        EXPECT_EQ(Field(column.name)->Size(), column.size) << column.name;
    }
    EXPECT_EQ(Field("f")->Alignment(), Qt::AlignRight);
    EXPECT_EQ(Field("a")->Alignment(), Qt::AlignLeft);
}

TEST_F(FieldTest, TheSaleLineColumns)
{
    OpenOn();
    EXPECT_EQ(Field("品名")->DataType(), TFieldType::ftString);
    EXPECT_EQ(Field("品名")->Size(), 50);
    EXPECT_EQ(Field("数量")->DataType(), TFieldType::ftFloat);
    EXPECT_EQ(Field("金额")->DataType(), TFieldType::ftFloat);
    query.Last();
    EXPECT_EQ(Text("金额"), QStringLiteral("4.5"));
    query.First();
    EXPECT_EQ(Text("金额"), QStringLiteral("7"));
}

// Null and negative zero must stay apart: the fourth row reads "0|", a zero beside a null, and the
// fifth "|", two nulls.
TEST_F(FieldTest, NumbersReadFromTheFile)
{
    Open("CREATE TABLE t (n FLOAT, i INTEGER);"
         "INSERT INTO t VALUES (7.50, 7), (0.1, -3), (1e20, 123456789012345678), (-0.0, NULL), (NULL, NULL);");
    std::vector<QString> texts;
    for (query.First(); !query.Eof(); query.Next())
        texts.push_back(Field("n")->AsString() + "|" + Field("i")->AsString());
    EXPECT_EQ(texts, Names({"7.5|7", "0.1|-3", "1E20|123456789012345678", "0|", "|"}));
    // AsString gives an empty text for null, so IsNull is what confirms the null itself.
    EXPECT_TRUE(Field("i")->IsNull());
}

TEST_F(FieldTest, TextsANumberFieldRefuses)
{
    Open("CREATE TABLE t (n FLOAT, i INTEGER, s TEXT(3)); INSERT INTO t VALUES (1, 1, 'x');");
    query.Edit();
    // Grouping commas are refused, 1e999 is beyond the range of a double, and a lone space doesn't
    // count as empty.
    const std::vector<std::pair<const char*, const char*>> floats = {{"abc", "'abc' is not a valid floating point value for field 'n'"},
                                                                      {"1,000.5", "'1,000.5' is not a valid floating point value for field 'n'"},
                                                                      {"1e999", "'1e999' is not a valid floating point value for field 'n'"},
                                                                      {" ", "' ' is not a valid floating point value for field 'n'"}};
    // The init-capture copies text because C++17 lambdas can't capture a structured binding by
    // name.
    for (const auto& [text, message] : floats)
        EXPECT_EQ(DatabaseErrorOf([&, text = text] { Field("n")->SetText(QString::fromUtf8(text)); }), message);
    // A fraction is refused rather than rounded, and twenty nines exceed the 64-bit maximum of
    // 9223372036854775807.
    const std::vector<std::pair<const char*, const char*>> integers = {{"7.5", "'7.5' is not a valid integer value for field 'i'"},
                                                                        {"九", "'九' is not a valid integer value for field 'i'"},
                                                                        {"99999999999999999999", "'99999999999999999999' is not a valid integer value for field 'i'"}};
    for (const auto& [text, message] : integers)
        EXPECT_EQ(DatabaseErrorOf([&, text = text] { Field("i")->SetText(QString::fromUtf8(text)); }), message);
    EXPECT_EQ(Field("n")->AsString(), QStringLiteral("1")) << "a refused text changes nothing";
    // A refusal must not mark the record as changed either.
    EXPECT_FALSE(query.Modified());

    Field("n")->SetText(QStringLiteral("2.50"));
    // An empty text is accepted by a number field and stores NULL, unlike the space refused above.
    Field("i")->SetText(QString());
    // The declared length of 3 isn't enforced: all 17 characters reach the file.
    Field("s")->SetText(QStringLiteral("longer than three"));
    query.Post();
    // In SQL, joining NULL with || makes the whole result NULL, hence the ifnull around i. The
    // 2.50 typed comes back as 2.5 because it was stored as a number, not as its text.
    EXPECT_EQ(OtherCopy(file).Column("SELECT n || '|' || ifnull(i, 'null') || '|' || s FROM t"),
              Names({"2.5|null|longer than three"}));
}

}
