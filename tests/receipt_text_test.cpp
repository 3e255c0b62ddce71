// The receipt's bytes: the literals, the space runs and the item-line columns.

#include "BuildSettings.h"
#include "ReceiptText.h"

#include <gtest/gtest.h>

namespace {

// Spaces in the text only group the digits and give no byte; a real blank is written as 20. Digits
// must come in pairs, because the pointer moves two characters at a time and a lone last digit
// would carry it past the terminator.
AnsiString Hex(const char* hex)
{
    AnsiString bytes;
    for (const char* p = hex; *p;) {
        if (*p == ' ') {
            ++p;
            continue;
        }
        bytes.push_back(static_cast<char>(std::stoi(std::string(p, 2), nullptr, 16)));
        p += 2;
    }
    return bytes;
}

AnsiString A(const char* utf8)
{
    return ToAnsi(QString::fromUtf8(utf8));
}

// The amount is appended bare: the blanks in front of it belong to the pieces before it. With both
// other cells empty these already make 23 spaces, so an amount starts at byte 24 unless the name
// or quantity overflows.
AnsiString ItemLine(const AnsiString& name, const AnsiString& quantity, const AnsiString& amount)
{
    return Receipt::ItemNamePiece(name) + Receipt::QuantityPiece(quantity) + amount;
}

TEST(ReceiptLiterals, AreTheCodePageBytes)
{
    EXPECT_EQ(Receipt::DateCashierLine("", ""), Hex("C8D5C6DA3A 20202020CAD5D2F83A"));
    EXPECT_EQ(Receipt::RuleLine(), AnsiString(29, '.'));
    // 4 bytes of heading and 15 spaces put the second heading at byte 20, where quantities start.
    // The third starts at byte 25, one to the right of the amounts.
    EXPECT_EQ(Receipt::ColumnHeading(),
              Hex("C6B7C3FB") + AnsiString(15, ' ') + Hex("CAFDC1BF 20 BDF0B6EE"));
    EXPECT_EQ(Receipt::TotalsLine("", ""), Hex("BACFBCC6CAFDC1BF3A 202020BACFBCC6BDF0B6EE3A"));
    EXPECT_EQ(Receipt::VendorLine(), Hex("C8EDBCFEB9BAC2F2") + kVendorWebAddress);
    EXPECT_EQ(Receipt::FeedDot(), ".");
    EXPECT_EQ(Receipt::FeedSpace(), " ");
}

TEST(PadSpaces, OneMoreThanTheCountOrOne)
{
    // The smallest int, written as a subtraction because 2147483648 does not fit an int literal.
    // Even this count must give one space.
    EXPECT_EQ(PadSpaces(-2147483647 - 1), " ");
    EXPECT_EQ(PadSpaces(-5), " ");
    EXPECT_EQ(PadSpaces(0), " ");
    EXPECT_EQ(PadSpaces(1), "  ");
    EXPECT_EQ(PadSpaces(15), AnsiString(16, ' '));
}

struct ItemCase {
    const char* label;
    AnsiString name, quantity, amount;
    AnsiString line;
};

class ItemLines : public ::testing::TestWithParam<ItemCase> {};

TEST_P(ItemLines, ColumnsByBytes)
{
    const ItemCase& c = GetParam();
    EXPECT_EQ(ItemLine(c.name, c.quantity, c.amount), c.line) << c.label;
}

// Name and padding fill 19 bytes, quantity and padding 4, each with at least one space: a 17-byte
// name gets two, an 18-byte name one, and a 19-byte name still one, which shifts the rest right.
// The tests are named by index since the labels hold characters that test names may not.
INSTANTIATE_TEST_SUITE_P(
    Cases, ItemLines,
    ::testing::Values(
        ItemCase{"17-byte name: two spaces, quantity at 20", AnsiString(17, 'n'), "2", "7",
                 AnsiString(17, 'n') + "  " + "2   7"},
        ItemCase{"18-byte name (nine Chinese characters): one space", A("一二三四五六七八九"), "2", "7",
                 A("一二三四五六七八九") + " 2   7"},
        ItemCase{"19-byte name: one space, quantity at 21", AnsiString(19, 'n'), "2", "7",
                 AnsiString(19, 'n') + " 2   7"},
        ItemCase{"3-byte quantity: one space", "a", "100", "5", "a" + AnsiString(18, ' ') + "100 5"},
        ItemCase{"4-byte quantity: one space, amount at 25", "a", "1000", "5", "a" + AnsiString(18, ' ') + "1000 5"},
        ItemCase{"odd byte count", A("苹果A"), "1", "2", A("苹果A") + AnsiString(14, ' ') + "1   2"},
        ItemCase{"NULL cells: 23 spaces", "", "", "", AnsiString(23, ' ')},
        ItemCase{"blanks kept", " a ", " 1", "2 ", " a " + AnsiString(16, ' ') + " 1  2 "}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// The worked example: the lines in order, with their sizes and bytes.
TEST(WorkedExample, LineByLine)
{
    const AnsiString shop = A("示例商店");
    ASSERT_EQ(shop.size(), 8u);
    EXPECT_EQ(Receipt::DateCashierLine("2024-03-08", "018"), Hex("C8D5C6DA3A") + "2024-03-08" +
                                                                  Hex("20202020CAD5D2F83A") + "018");
    // 5 + 10 + 4 + 5 + 3 bytes: label, date, four spaces, label, cashier.
    EXPECT_EQ(Receipt::DateCashierLine("2024-03-08", "018").size(), 27u);

    const AnsiString apples = ItemLine(A("苹果"), "2", "7");
    EXPECT_EQ(apples, A("苹果") + AnsiString(15, ' ') + "2" + AnsiString(3, ' ') + "7");
    EXPECT_EQ(apples.size(), 24u);

    const AnsiString water = ItemLine(A("矿泉水"), "12", "18");
    EXPECT_EQ(water, A("矿泉水") + AnsiString(13, ' ') + "12" + AnsiString(2, ' ') + "18");
    EXPECT_EQ(water.size(), 25u);

    // At 22 bytes the name overruns its column, so one space follows and everything after moves:
    // quantity at offset 23, amount at offset 27.
    const AnsiString chocolate = ItemLine(A("进口特级黑巧克力礼盒装"), "1", "99.5");
    ASSERT_EQ(A("进口特级黑巧克力礼盒装").size(), 22u);
    EXPECT_EQ(chocolate.size(), 31u);
    EXPECT_EQ(chocolate.substr(23, 1), "1");      // quantity at byte 24
    EXPECT_EQ(chocolate.substr(27), "99.5");     // amount at byte 28

    EXPECT_EQ(Receipt::TotalsLine("15", "124.5").size(), 28u);
    EXPECT_EQ(Receipt::VendorLine().size(), 8u + std::strlen(kVendorWebAddress));
}

TEST(ReceiptText, CharactersOutsideTheCodePageBecomeQuestionMarks)
{
    // The emoji is two UTF-16 units in the QString but must give a single question mark.
    EXPECT_EQ(ToAnsi(QString::fromUtf8("a😀b")), "a?b");
    // This letter does exist in the code page, as a double-byte character, so it is not replaced.
    EXPECT_EQ(ToAnsi(QString::fromUtf8("ü")), "\xA8\xB9");
    EXPECT_EQ(FromAnsi(A("收银")), QString::fromUtf8("收银"));
}

} // namespace
