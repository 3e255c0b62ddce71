// The receipt on paper: the PDF that reaches the private cupsd, read back with the places of
// its words. The receipt's columns count bytes, so every word must start at the cell of its
// first byte (12 dots at 9 points on 203 dpi; a double-byte character takes two cells), and
// a receipt line must stay one line of paper.

#include "AnsiText.h"
#include "FlatSpeedButton.h"
#include "PdfWords.h"
#include "PrintedReceipt.h"
#include "Printers.h"
#include "PrivateCups.h"
#include "WindowFixture.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

constexpr double kPointsPerDot = 72.0 / 203;
constexpr double kPointsPerMillimetre = 72.0 / 25.4;
// pdftotext gives six decimals of points transformed from dots.
constexpr double kSlack = 0.01;

// The byte cell at 203 dpi: 0.48 of the character height, in whole dots.
int CellDots(int points)
{
    static const std::map<int, int> cells{{9, 12}, {11, 15}};
    return cells.at(points);
}

AnsiString A(const char* utf8)
{
    return ToAnsi(QString::fromUtf8(utf8));
}

// The receipt lines of the pieces, split at their line ends, each in the size of its first piece.
std::vector<Piece> LinesOf(const std::vector<Piece>& pieces)
{
    std::vector<Piece> lines(1);
    bool lineStarted = false;
    for (const Piece& piece : pieces) {
        if (!lineStarted)
            lines.back().points = piece.points;
        lineStarted = true;
        for (char c : piece.bytes) {
            if (c == '\n') {
                lines.push_back({});
                lineStarted = false;
            } else if (c != '\r') {
                lines.back().bytes.push_back(c);
            }
        }
    }
    lines.pop_back();
    return lines;
}

bool Blank(const AnsiString& bytes)
{
    return bytes.find_first_not_of(' ') == AnsiString::npos;
}

double Middle(const PdfWord& word)
{
    return (word.yMin + word.yMax) / 2;
}

// Words side by side make one line of paper; the lines top to bottom, pages one after another.
std::vector<std::vector<PdfWord>> PaperLines(std::vector<PdfWord> words)
{
    std::sort(words.begin(), words.end(), [](const PdfWord& a, const PdfWord& b) {
        return a.page != b.page ? a.page < b.page : Middle(a) < Middle(b);
    });
    std::vector<std::vector<PdfWord>> lines;
    for (const PdfWord& word : words) {
        if (lines.empty() || lines.back().front().page != word.page ||
            std::abs(Middle(lines.back().front()) - Middle(word)) > 2)
            lines.emplace_back();
        lines.back().push_back(word);
    }
    for (std::vector<PdfWord>& line : lines)
        std::sort(line.begin(), line.end(), [](const PdfWord& a, const PdfWord& b) { return a.xMin < b.xMin; });
    return lines;
}

// Every word of `paper` starts on a whole cell from `left`, at the byte of `line` where its
// text is, and together they hold all of the line's text.
::testing::AssertionResult AtTheirCells(const Piece& line, const std::vector<PdfWord>& paper, double left)
{
    const double cell = CellDots(line.points) * kPointsPerDot;
    AnsiString found;
    for (const PdfWord& word : paper) {
        const double column = (word.xMin - left) / cell;
        const long byte = std::lround(column);
        const AnsiString bytes = ToAnsi(QString::fromStdString(word.text));
        if (std::abs(column - byte) * cell > kSlack || line.bytes.compare(byte, bytes.size(), bytes) != 0)
            return ::testing::AssertionFailure()
                   << "\"" << word.text << "\" at " << word.xMin << " pt is " << column << " cells in; line: \""
                   << FromAnsi(line.bytes).toStdString() << "\"";
        found += bytes;
    }
    AnsiString text = line.bytes;
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    if (found != text)
        return ::testing::AssertionFailure() << "the paper holds \"" << FromAnsi(found).toStdString()
                                             << "\" of the line \"" << FromAnsi(line.bytes).toStdString() << "\"";
    return ::testing::AssertionSuccess();
}

// Each line with text is one line of paper, in order, each word at its cell.
void ExpectLineForLine(const std::vector<Piece>& lines, const std::vector<PdfWord>& words)
{
    ASSERT_FALSE(words.empty());
    const double left = std::min_element(words.begin(), words.end(), [](const PdfWord& a, const PdfWord& b) {
                            return a.xMin < b.xMin;
                        })->xMin;
    const std::vector<std::vector<PdfWord>> paper = PaperLines(words);
    std::vector<Piece> printed;
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(printed),
                 [](const Piece& line) { return !Blank(line.bytes); });
    ASSERT_EQ(paper.size(), printed.size()) << "a line wrapped or went missing";
    for (std::size_t i = 0; i < printed.size(); ++i)
        EXPECT_TRUE(AtTheirCells(printed[i], paper[i], left)) << "line " << i + 1;
}

// Names that mix Chinese, Latin and digits, odd and even byte counts, all within the name
// column; quantities of one to three bytes.
const char* const kMixedNames = R"(
INSERT INTO xiaoshou VALUES ('苹果A', 2, 7);
INSERT INTO xiaoshou VALUES ('Cola可乐500ml', 12, 18.5);
INSERT INTO xiaoshou VALUES ('农夫山泉天然水550', 100, 2);
INSERT INTO xiaoshou VALUES ('AA电池x4', 3, 12.8);
INSERT INTO xiaoshou VALUES ('一二三四五六七八九', 1, 5);
)";

struct PaperCase {
    const char* label;
    // Empty: the 58 mm queue, 48 mm printable at 203 dpi.
    const char* ppd;
    const char* saleLines;
    int itemLines;
    // Item lines whose name and quantity fit their columns.
    std::vector<int> fitting;
};

void PrintTo(const PaperCase& c, std::ostream* out)
{
    *out << c.label;
}

class ReceiptOnPaper : public WindowFixture, public ::testing::WithParamInterface<PaperCase> {
protected:
    void PrintTheReceipt()
    {
        const PaperCase& c = GetParam();
        if (*c.ppd) {
            cups.AddQueue("WIDE", std::string(TESSIVO_PRINTER_FIXTURES) + "/" + c.ppd);
            cups.SetDefault("WIDE");
        }
        MakeDataFileFrom(DefaultSchema() + c.saleLines);
        StartWindow();
        FillInTheWorkedExample(*form);
        QTest::mouseClick(form->FlatSpeedButton2, Qt::LeftButton);
        ASSERT_TRUE(boxes.boxes.empty()) << boxes.Texts().join('|').toStdString();
        const std::vector<std::string> jobs = cups.WaitForCapturedJobs(1);
        ASSERT_EQ(jobs.size(), 1u);
        words = PdfWords(jobs.front());
        lines = LinesOf(recorder.pieces);
    }

    PrivateCups cups;
    PieceRecorder recorder;
    std::vector<Piece> lines;
    std::vector<PdfWord> words;
};

TEST_P(ReceiptOnPaper, EveryLineIsOneLineOfPaperWithItsWordsAtTheirByteCells)
{
    const PaperCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(PrintTheReceipt());
    ASSERT_EQ(lines.size(), 14u + c.itemLines);
    ExpectLineForLine(lines, words);
    for (const PdfWord& word : words)
        EXPECT_EQ(word.page, 1) << word.text;
}

TEST_P(ReceiptOnPaper, QuantitiesAndAmountsStartAtOneX)
{
    const PaperCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(PrintTheReceipt());
    const std::vector<std::vector<PdfWord>> paper = PaperLines(words);
    const std::vector<PdfWord>& heading = paper[3];
    ASSERT_EQ(heading.size(), 3u);
    std::vector<double> quantities, amounts;
    for (int item : c.fitting) {
        const std::vector<PdfWord>& line = paper[4 + item];
        ASSERT_GE(line.size(), 3u);
        quantities.push_back(line[line.size() - 2].xMin);
        amounts.push_back(line.back().xMin);
    }
    // The heading's 数量 stands over the quantities; its 金额 one byte right of the amounts.
    for (double x : quantities)
        EXPECT_NEAR(x, heading[1].xMin, kSlack);
    for (double x : amounts)
        EXPECT_NEAR(x, heading[2].xMin - CellDots(9) * kPointsPerDot, kSlack);
}

TEST_P(ReceiptOnPaper, TheRuleSpansMostOfA48MillimetreLine)
{
    ASSERT_NO_FATAL_FAILURE(PrintTheReceipt());
    const std::vector<std::vector<PdfWord>> paper = PaperLines(words);
    ASSERT_EQ(paper[2].size(), 1u);
    const PdfWord& rule = paper[2].front();
    ASSERT_EQ(rule.text, std::string(29, '.'));
    EXPECT_GE(rule.xMax - rule.xMin, 0.85 * 48 * kPointsPerMillimetre);
    EXPECT_NEAR(rule.xMax - rule.xMin, 29 * CellDots(9) * kPointsPerDot, kSlack);
}

INSTANTIATE_TEST_SUITE_P(
    Rolls, ReceiptOnPaper,
    ::testing::Values(PaperCase{"WorkedExampleOn58mm", "", kWorkedExampleSaleLines, 3, {0, 1}},
                      PaperCase{"WorkedExampleOn80mm", "receipt80.ppd", kWorkedExampleSaleLines, 3, {0, 1}},
                      PaperCase{"MixedNamesOn58mm", "", kMixedNames, 5, {0, 1, 2, 3, 4}}),
    [](const auto& info) { return std::string(info.param.label); });

// The same text cut into statements in different ways lands on the same cells, also at a
// size where the face's own width of a byte is a fraction of a dot (11 points: 14.88 dots).
class CellsOnPaper : public ::testing::TestWithParam<int> {
protected:
    PrivateCups cups;
    TPrinter printer;
};

TEST_P(CellsOnPaper, TheCutsOfALineDoNotMoveItsWords)
{
    // 刏 is not in the receipt's face: another face draws it, in the same two cells.
    const std::vector<AnsiString> characters = {"a", "b", A("中"), A("文"), "c", " ", "1", "2", " ", " ",
                                                "x", "y", "z", A("刏"), "q"};
    AnsiString whole;
    for (const AnsiString& character : characters)
        whole += character;

    TextFile prn;
    AssignPrn(prn, printer);
    Rewrite(prn);
    printer.Canvas().Font().SetSize(GetParam());
    WriteLn(prn, {whole});
    for (const AnsiString& character : characters)
        Write(prn, {character});
    WriteLn(prn);
    Write(prn, {whole.substr(0, 1)});
    Write(prn, {whole.substr(1, 6)});
    WriteLn(prn, {whole.substr(7)});
    CloseFile(prn);

    const std::vector<std::string> jobs = cups.WaitForCapturedJobs(1);
    ASSERT_EQ(jobs.size(), 1u);
    const Piece line{whole, GetParam()};
    ExpectLineForLine({line, line, line}, PdfWords(jobs.front()));
}

INSTANTIATE_TEST_SUITE_P(Sizes, CellsOnPaper, ::testing::Values(9, 11),
                         [](const auto& info) { return std::to_string(info.param) + "points"; });

} // namespace
