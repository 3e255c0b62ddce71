// Hostile text in every field the cashier fills in and in the sale lines' cells: very long
// texts, the control bytes that the printer device acts on, characters that code page 936
// lacks, emoji, text that looks like SQL. The table holds exactly what was typed, a number
// column refuses what is no number, and the receipt is made of the texts by the receipt's
// rules: code page 936 bytes, '?' for what it lacks, the control bytes passed on.

#include "ADODB.h"
#include "FlatEdit.h"
#include "FlatSpeedButton.h"
#include "Printers.h"
#include "PieceWatch.h"
#include "PrivateCups.h"
#include "ReceiptText.h"
#include "WindowFixture.h"

#include <QTest>

namespace {

struct Hostile {
    const char* name;
    QString text;
};

void PrintTo(const Hostile& input, std::ostream* out)
{
    *out << input.name;
}

QString Repeated(const QString& text, int times)
{
    QString result;
    for (int i = 0; i < times; ++i)
        result += text;
    return result;
}

const Hostile kInputs[] = {
    {"LongText", Repeated(QStringLiteral("长x"), 3000)},
    {"ControlBytes", QStringLiteral("a\rb\nc\fd\te\r\n")},
    {"OutsideCodePage936", QStringLiteral("ไทย 한국어")},
    {"Emoji", QStringLiteral("🧾😀👍🏽")},
    {"LooksLikeSql", QStringLiteral("'); DROP TABLE xiaoshou; --\" OR \"1\"=\"1")},
};

class HostileInput : public WindowFixture, public ::testing::WithParamInterface<Hostile> {
protected:
    HostileInput()
    {
        MakeDataFile();
        StartWindow();
    }

    TField* Field(const char* name) { return form->ADOQuery1->FieldByName(QString::fromUtf8(name)); }

    PrivateCups cups;
    AnsiString printed;
    PieceWatch watch{[this](std::string_view piece, int) { printed += piece; }};
};

TEST_P(HostileInput, TheTableHoldsExactlyWhatWasTypedAndANumberColumnRefusesIt)
{
    const QString text = GetParam().text;
    form->ADOQuery1->Append();
    Field("品名")->SetText(text);
    EXPECT_EQ(DatabaseErrorOf([&] { Field("数量")->SetText(text); }),
              ("'" + text + "' is not a valid floating point value for field '数量'").toStdString());
    form->ADOQuery1->Post();

    OtherCopy other(DataFile());
    EXPECT_EQ(other.Column("SELECT \"品名\" FROM xiaoshou"), std::vector<QString>{text});
    EXPECT_EQ(other.Column("SELECT count(*) FROM xiaoshou WHERE \"数量\" IS NULL"), std::vector<QString>{"1"});
    form->OpenSaleLines();
    EXPECT_EQ(Field("品名")->Text(), text);
}

TEST_P(HostileInput, TheReceiptIsMadeOfTheTextsByTheRules)
{
    const QString text = GetParam().text;
    for (TFlatEdit* field : {form->FlatEdit2, form->FlatEdit3, form->FlatEdit5, form->FlatEdit6, form->FlatEdit7,
                             form->FlatEdit8})
        field->SetText(text);
    form->ADOQuery1->Append();
    Field("品名")->SetText(text);
    Field("数量")->SetText("2");
    Field("金额")->SetText("7");
    QTest::mouseClick(form->FlatSpeedButton2, Qt::LeftButton);
    ASSERT_TRUE(boxes.boxes.empty()) << boxes.Texts().join('|').toStdString();

    const AnsiString bytes = ToAnsi(text);
    const AnsiString crlf = "\r\n";
    AnsiString receipt = ToAnsi(form->FlatEdit1->Text()) + crlf;
    receipt += Receipt::DateCashierLine(bytes, bytes) + crlf;
    receipt += Receipt::RuleLine() + crlf + Receipt::ColumnHeading() + crlf;
    receipt += Receipt::ItemNamePiece(bytes) + Receipt::QuantityPiece("2") + "7" + crlf;
    receipt += Receipt::RuleLine() + crlf + Receipt::TotalsLine(bytes, bytes) + crlf + bytes + crlf;
    receipt += Receipt::VendorLine() + crlf + bytes + crlf;
    for (int feed = 0; feed < 4; ++feed)
        receipt += Receipt::FeedDot() + crlf;
    receipt += Receipt::FeedSpace() + crlf;
    EXPECT_EQ(printed, receipt);

    EXPECT_EQ(cups.WaitForCapturedJobs(1).size(), 1u);
    EXPECT_TRUE(StoredNames().empty());
}

INSTANTIATE_TEST_SUITE_P(Fields, HostileInput, ::testing::ValuesIn(kInputs),
                         [](const auto& info) { return std::string(info.param.name); });

// What code page 936 lacks is '?' on the receipt, one for each character.
TEST(HostileText, CharactersThatCodePage936LacksPrintAsQuestionMarks)
{
    EXPECT_EQ(ToAnsi(QStringLiteral("ไทย 한국어")), "??? ???");
    EXPECT_EQ(ToAnsi(QStringLiteral("🧾😀👍🏽")), "????");
}

} // namespace
