// The program's entry for the start-up figure: the same steps as the program's own, and
// once the window has been painted for the first time, the moment (the monotonic clock,
// in nanoseconds) and whether the sale-line query is open go to standard output, and the
// program ends as a terminated session does, without closing its window.

#include "ADODB.h"
#include "Application.h"
#include "UnitMain.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>

namespace {

class FirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!seen_ && event->type() == QEvent::Paint && widget && FormMain && widget->window() == FormMain) {
            seen_ = true;
            // The whole first paint runs in one pass; the report comes once it is done.
            QTimer::singleShot(0, [] {
                const auto now = std::chrono::steady_clock::now().time_since_epoch();
                std::printf("ready %lld %d\n",
                            static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()),
                            FormMain->isVisible() && FormMain->ADOQuery1->Active() ? 1 : 0);
                std::fflush(stdout);
                Application->EndSession();
            });
        }
        return false;
    }

private:
    bool seen_ = false;
};

} // namespace

int main(int argc, char* argv[])
{
    return RunProgram(argc, argv, [] {
        FirstPaint firstPaint;
        qApp->installEventFilter(&firstPaint);
        Application->Initialize();
        Application->CreateForm(FormMain);
        Application->Run();
    });
}
