// The cashier's keys and clicks while a long receipt spools, through the private cupsd. The
// printer lets window events through at every page break; whatever reaches the grid then,
// the receipt holds every sale line once, in the grid's order, and the table stays as it
// was until the clearing. The other fields still take typing, read when their lines are
// written.

#include "ADODB.h"
#include "DBGrid.h"
#include "FlatEdit.h"
#include "FlatSpeedButton.h"
#include "GridWindow.h"
#include "Printers.h"
#include "PieceWatch.h"
#include "PrivateCups.h"

#include <QDate>
#include <QTest>

#include <functional>

namespace {

// Four pages of 9-point lines and more.
constexpr int kSaleLines = 240;
// The receipt lines before the first item line; the line of remark 1, counted from 0.
constexpr int kHeadLines = 4;
constexpr int kRemarkOneLine = kHeadLines + kSaleLines + 2;

class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) : widget_(widget) { widget_->installEventFilter(this); }
    ~PaintCounter() override { widget_->removeEventFilter(this); }

    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }

    int paints = 0;

private:
    QWidget* widget_;
};

QString ItemName(int line)
{
    return QString::asprintf("L%03d", line);
}

// The sale lines, and a log of every row that anyone inserts or changes.
std::string SaleLinesWithChangeLog()
{
    return DefaultSchema() +
           "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
           std::to_string(kSaleLines) +
           ")\n"
           "INSERT INTO xiaoshou SELECT printf('L%03d', i), 1, 2.5 FROM n;\n"
           "CREATE TABLE changes (what TEXT);\n"
           "CREATE TRIGGER log_insert AFTER INSERT ON xiaoshou\n"
           "BEGIN INSERT INTO changes VALUES ('insert ' || ifnull(new.\"品名\", '')); END;\n"
           "CREATE TRIGGER log_update AFTER UPDATE ON xiaoshou\n"
           "BEGIN INSERT INTO changes VALUES ('update ' || old.\"品名\"); END;\n";
}

class InputDuringPrint : public GridWindow {
public:
    using GridWindow::Click;
    using GridWindow::ClickCell;
    using GridWindow::Press;
    using GridWindow::Type;

    TFormMain* Form() const { return form; }
    TDBGrid* TheGrid() const { return Grid(); }

protected:
    void SetUp() override
    {
        MakeDataFileFrom(SaleLinesWithChangeLog());
        StartWindowActive();
    }

    // Clicks print with `input` waiting among the window events each time the printer has
    // been handed a piece: so it runs once at every page break, and once more as the job
    // ends. Records the receipt's text, how many of its lines each input came after, and
    // how often the grid was painted meanwhile.
    void PrintWithInputAtEveryPageBreak(const std::function<void()>& input)
    {
        bool waiting = false;
        int lines = 0;
        {
            PieceWatch watch([&](std::string_view piece, int) {
                printed += piece;
                lines += static_cast<int>(std::count(piece.begin(), piece.end(), '\n'));
                // A walk sent back to its start by the input would never end.
                if (waiting || lines > 3 * kSaleLines)
                    return;
                waiting = true;
                QMetaObject::invokeMethod(
                    form,
                    [&] {
                        inputAfterLines.push_back(lines);
                        input();
                        waiting = false;
                    },
                    Qt::QueuedConnection);
            });
            PaintCounter grid(form->DBGrid1->viewport());
            QTest::mouseClick(form->FlatSpeedButton2, Qt::LeftButton);
            gridPaintsDuringPrint = grid.paints;
        }
        ProcessEvents();
    }

    std::vector<QString> Lines() const
    {
        const QStringList lines = FromAnsi(printed).split(QStringLiteral("\r\n"));
        return {lines.begin(), lines.end()};
    }

    // The item column of each item line printed so far.
    std::vector<QString> ItemNames() const
    {
        std::vector<QString> names;
        for (const QString& line : Lines()) {
            if (line.size() > 4 && line.startsWith('L') && line.mid(1, 3).toInt() > 0)
                names.push_back(line.left(4));
        }
        return names;
    }

    // The inputs that ran with the walk under way, the item lines half printed.
    int InputsAmidTheWalk() const
    {
        return InputsAfter([](int lines) { return lines > kHeadLines && lines < kHeadLines + kSaleLines; });
    }

    // The sale lines missing from the receipt and those on it more than once.
    static std::string Differences(const std::vector<QString>& names)
    {
        QStringList missing, repeated;
        for (int line = 1; line <= kSaleLines; ++line) {
            const auto times = std::count(names.begin(), names.end(), ItemName(line));
            if (times == 0)
                missing << ItemName(line);
            else if (times > 1)
                repeated << QString("%1 x%2").arg(ItemName(line)).arg(times);
        }
        return QString("%1 item lines; missing: %2; repeated: %3")
            .arg(names.size())
            .arg(missing.join(' '), repeated.join(' '))
            .toStdString();
    }

    int InputsAfter(const std::function<bool(int lines)>& which) const
    {
        return static_cast<int>(std::count_if(inputAfterLines.begin(), inputAfterLines.end(), which));
    }

    std::vector<QString> Changes()
    {
        OtherCopy other(DataFile());
        return other.Column("select what from changes");
    }

    void ExpectEverySaleLineOnceInOrderAndTheTableUntouched()
    {
        std::vector<QString> expected;
        for (int line = 1; line <= kSaleLines; ++line)
            expected.push_back(ItemName(line));
        EXPECT_EQ(ItemNames(), expected) << Differences(ItemNames());
        EXPECT_GE(InputsAmidTheWalk(), 3);
        EXPECT_GT(gridPaintsDuringPrint, 0);
        EXPECT_TRUE(boxes.boxes.empty()) << boxes.Texts().join('|').toStdString();
        EXPECT_EQ(Changes(), std::vector<QString>{});
        EXPECT_TRUE(StoredNames().empty());
        EXPECT_EQ(form->FlatEdit2->Text(), QDate::currentDate().toString(Qt::ISODate));
        EXPECT_EQ(cups.WaitForCapturedJobs(1).size(), 1u);
    }

    PrivateCups cups;
    AnsiString printed;
    std::vector<int> inputAfterLines;
    int gridPaintsDuringPrint = 0;
};

struct GridInput {
    const char* name;
    std::function<void(InputDuringPrint&)> send;
};

void PrintTo(const GridInput& input, std::ostream* out)
{
    *out << input.name;
}

const GridInput kGridInputs[] = {
    {"Down", [](auto& t) { t.Press(Qt::Key_Down); }},
    {"Up", [](auto& t) { t.Press(Qt::Key_Up); }},
    {"PageDown", [](auto& t) { t.Press(Qt::Key_PageDown); }},
    {"CtrlHome", [](auto& t) { t.Press(Qt::Key_Home, Qt::ControlModifier); }},
    {"Insert", [](auto& t) { t.Press(Qt::Key_Insert); }},
    {"CtrlDeleteConfirmed", [](auto& t) { t.Press(Qt::Key_Delete, Qt::ControlModifier); }},
    {"TabAcrossTheRow", [](auto& t) {
         for (int column = 0; column < 3; ++column)
             t.Press(Qt::Key_Tab);
     }},
    {"TypingThenEnter", [](auto& t) {
         t.Type("x");
         t.Press(Qt::Key_Return);
     }},
    {"ClickInTheFirstRowShown", [](auto& t) { t.ClickCell(t.TheGrid()->rowAt(0), 0); }},
    // The typed text goes into its field when the focus leaves the grid.
    {"TypingThenAClickElsewhere", [](auto& t) {
         t.Type("y");
         t.Click(t.Form()->FlatEdit5);
         t.Click(t.TheGrid()->viewport());
     }},
};

class GridInputDuringPrint : public InputDuringPrint, public ::testing::WithParamInterface<GridInput> {};

TEST_P(GridInputDuringPrint, LeavesEverySaleLineOnTheReceiptOnceInOrder)
{
    PrintWithInputAtEveryPageBreak([this] { GetParam().send(*this); });
    ExpectEverySaleLineOnceInOrderAndTheTableUntouched();
}

INSTANTIATE_TEST_SUITE_P(Keys, GridInputDuringPrint, ::testing::ValuesIn(kGridInputs),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InputDuringPrint, TypingIntoRemarkOneGoesOnAndIsPrintedAsItStandsWhenItsLineIsWritten)
{
    Click(form->FlatEdit7);
    form->FlatEdit7->SetText(QString());
    PrintWithInputAtEveryPageBreak([this] { QTest::keyClick(form->FlatEdit7, 'a'); });

    // An input at a page break within a line comes after that line was read.
    const int typedBeforeItsLine = InputsAfter([](int lines) { return lines <= kRemarkOneLine; });
    ASSERT_GE(typedBeforeItsLine, 3);
    EXPECT_EQ(Lines().at(kRemarkOneLine), QString(typedBeforeItsLine, 'a'));
    EXPECT_EQ(form->FlatEdit7->Text(), QString(static_cast<int>(inputAfterLines.size()), 'a'));
    ExpectEverySaleLineOnceInOrderAndTheTableUntouched();
}

} // namespace
