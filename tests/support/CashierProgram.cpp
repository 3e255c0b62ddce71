// The program with a cashier at its window, for the fault tests that end the process from
// outside: the program's own start-up, then one command a line on standard input, each
// answered on standard output as soon as it is done (the answer is the proof that it is):
//
//   shown              "shown <count> <name>|<name>|..."  the sale lines the window shows
//   post <name>        "posted <name>"       a new sale line typed in and posted
//   type <name>        "typed <name>"        a new sale line typed in and left pending
//   print <pieces>     "drawn <pieces>"      the print button clicked; once the printer has
//                                            been handed <pieces> pieces the print stops
//                                            there, mid-receipt, for good
//   fail <pieces>      "drawn <pieces>"      as print, but once the printer has been handed
//                                            <pieces> pieces a failure escapes outside every
//                                            guard: the program's fatal end, mid-receipt
//   churn <prefix>     without end: "posting <prefix><n>" then "posted <prefix><n>" for each
//                      new sale line, and after every seventh "clearing", the clearing of
//                      the sale lines as a print does it, then "cleared"
//
// Boxes are answered at once and reported as "box <text>".

#include "ADODB.h"
#include "Application.h"
#include "BoxStandIn.h"
#include "Exceptions.h"
#include "FlatSpeedButton.h"
#include "Guard.h"
#include "PieceWatch.h"
#include "Printers.h"
#include "UnitMain.h"

#include <QSocketNotifier>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

void Answer(const QString& line)
{
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

class AnsweredBoxes final : public BoxStandIn {
public:
    int Present(const BoxRequest& box) override
    {
        Answer("box " + box.text);
        return 0;
    }
};

// What the print command has the printer do with the pieces it is handed.
std::optional<PieceWatch> watch;

void NewSaleLine(const QString& name)
{
    TADOQuery* query = FormMain->ADOQuery1;
    query->Append();
    query->FieldByName(QStringLiteral("品名"))->SetText(name);
    query->FieldByName(QStringLiteral("数量"))->SetText(QStringLiteral("1"));
    query->FieldByName(QStringLiteral("金额"))->SetText(QStringLiteral("2.5"));
}

void Shown()
{
    QStringList names;
    TADOQuery* query = FormMain->ADOQuery1;
    for (int row = 0; row < query->RowCount(); ++row)
        names << query->RowValue(row, query->FieldByName(QStringLiteral("品名"))->Index()).toString();
    Answer(QString("shown %1 %2").arg(names.size()).arg(names.join('|')));
}

void PrintAndStopAt(int pieces)
{
    watch.emplace([pieces, handed = 0](std::string_view, int) mutable {
        if (++handed < pieces)
            return;
        Answer(QString("drawn %1").arg(handed));
        for (;;)
            std::this_thread::sleep_for(std::chrono::seconds(1));
    });
    QTest::mouseClick(FormMain->FlatSpeedButton2, Qt::LeftButton);
}

void PrintAndFailAt(int pieces)
{
    watch.emplace([pieces, handed = 0](std::string_view, int) mutable {
        if (++handed != pieces)
            return;
        Answer(QString("drawn %1").arg(handed));
        QTimer::singleShot(0, [] { throw EOSError("Out of window handles"); });
        Application->ProcessMessages();
    });
    QTest::mouseClick(FormMain->FlatSpeedButton2, Qt::LeftButton);
}

[[noreturn]] void Churn(const QString& prefix)
{
    for (int n = 1;; ++n) {
        const QString name = prefix + QString::number(n);
        Answer("posting " + name);
        NewSaleLine(name);
        FormMain->ADOQuery1->Post();
        Answer("posted " + name);
        if (n % 7 == 0) {
            Answer(QStringLiteral("clearing"));
            FormMain->ClearSaleLines();
            Answer(QStringLiteral("cleared"));
        }
    }
}

void Run(const QString& line)
{
    const QString command = line.section(' ', 0, 0);
    const QString argument = line.section(' ', 1);
    if (command == "shown") {
        Shown();
    } else if (command == "post") {
        NewSaleLine(argument);
        FormMain->ADOQuery1->Post();
        Answer("posted " + argument);
    } else if (command == "type") {
        NewSaleLine(argument);
        Answer("typed " + argument);
    } else if (command == "print") {
        PrintAndStopAt(argument.toInt());
    } else if (command == "fail") {
        PrintAndFailAt(argument.toInt());
    } else if (command == "churn") {
        Churn(argument);
    } else {
        Answer("unknown " + command);
    }
}

class Commands : public QObject {
public:
    Commands() : notifier_(STDIN_FILENO, QSocketNotifier::Read)
    {
        connect(&notifier_, &QSocketNotifier::activated, this, [this] { Guarded([this] { ReadCommands(); }); });
    }

private:
    void ReadCommands()
    {
        char buffer[4096];
        const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            notifier_.setEnabled(false);
            return;
        }
        pending_.append(buffer, static_cast<std::size_t>(n));
        for (std::size_t end; (end = pending_.find('\n')) != std::string::npos;) {
            const QString line = QString::fromUtf8(pending_.substr(0, end));
            pending_.erase(0, end + 1);
            Run(line);
        }
    }

    QSocketNotifier notifier_;
    std::string pending_;
};

} // namespace

int main(int argc, char* argv[])
{
    // Also the last-resort box, which comes once the entry is left.
    AnsweredBoxes boxes;
    return RunProgram(argc, argv, [] {
        Application->Initialize();
        Application->CreateForm(FormMain);
        Commands commands;
        Application->Run();
    });
}
