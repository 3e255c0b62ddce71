#include "Application.h"

#include "Exceptions.h"
#include "FatalEnd.h"
#include "FilePath.h"
#include "Form.h"
#include "Guard.h"
#include "MessageBoxes.h"
#include "MessageText.h"
#include "ProgramFile.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QSocketNotifier>
#include <QWidget>

#include <csignal>
#include <cstdio>
#include <cxxabi.h>
#include <dlfcn.h>
#include <memory>
#include <typeinfo>
#include <unistd.h>
#include <utility>

TApplication* Application = nullptr;

namespace {

const QEvent::Type kQuitEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

std::string ClassNameOf(const std::exception& e)
{
    if (auto* ours = dynamic_cast<const Exception*>(&e))
        return ours->ClassName();
    int status = 0;
    // The demangled name is allocated with malloc, hence free as the deleter. If demangling fails,
    // the raw type name is used.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(e).name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? name.get() : typeid(e).name();
}

QString FatalText(const std::exception& e)
{
    std::string module = FileNameOf(ProgramFileName());
    unsigned long offset = 0;
    if (auto* ours = dynamic_cast<const Exception*>(&e)) {
        Dl_info info{};
        if (ours->ExceptAddress() && dladdr(ours->ExceptAddress(), &info) && info.dli_fbase) {
            offset = reinterpret_cast<unsigned long>(ours->ExceptAddress()) -
                     reinterpret_cast<unsigned long>(info.dli_fbase);
            if (info.dli_fname && *info.dli_fname)
                module = FileNameOf(info.dli_fname);
        }
    }
    return FatalErrorText(ClassNameOf(e).c_str(), module, offset, e.what());
}

// The closing steps with what exists at that moment, after the failure has been shown: the
// units' work, then the main form with its connection. A failure on the way ends at once.
void CloseAfterFatalFailure()
{
    static bool closing = false;
    if (std::exchange(closing, true))
        std::_Exit(1);
    RunFatalEndWork();
    if (Application)
        Application->FreeMainForm();
}

// A failure that escapes every window's guard is fatal, as one that escapes the entry. The
// session manager's last word ("die") comes as Quit, on which Qt would close every window:
// the program ends as at the end of a session instead, without closing its form.
class GuardedApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override
    {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& e) {
            ShowFatalError(e);
        } catch (...) {
            ShowFatalError(Exception("Unknown exception"));
        }
        CloseAfterFatalFailure();
        std::_Exit(1);
    }

protected:
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::Quit && Application) {
            Application->EndSession();
            return true;
        }
        return QApplication::event(e);
    }
};

// Qt ends the process on a fatal message of its own (no display, no platform plugin);
// the program reports it as any other fatal failure instead of aborting.
void QtMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtFatalMsg) {
        if (type != QtDebugMsg)
            std::fprintf(stderr, "%s\n", qPrintable(message));
        return;
    }
    const QString text = FatalText(EOSError(message.trimmed().section('\n', 0, 0).toStdString()));
    std::fprintf(stderr, "Application Error\n%s\n", text.toLocal8Bit().constData());
    CloseAfterFatalFailure();
    std::_Exit(1);
}

// Carries signals into the event loop: the handler writes to [1], the notifier watches [0].
int signalPipe[2] = {-1, -1};

void OnTerminatingSignal(int)
{
    const char byte = 1;
    // A signal handler may call only async-signal-safe functions; write is one, while Qt calls are
    // not.
    [[maybe_unused]] ssize_t n = write(signalPipe[1], &byte, 1);
}

void WatchTerminatingSignals()
{
    // Without a pipe the signals keep their default action.
    if (pipe(signalPipe) != 0)
        return;
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
        struct sigaction action {};
        action.sa_handler = OnTerminatingSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        sigaction(sig, &action, nullptr);
    }
    // Needs Application to be set already; as its child, the notifier is destroyed with it.
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, Application);
    QObject::connect(notifier, &QSocketNotifier::activated, Application, [] {
        char byte;
        [[maybe_unused]] ssize_t n = read(signalPipe[0], &byte, 1);
        Application->EndSession();
    });
}

} // namespace

// Remembers the application that was current, so that the destructor can put it back.
TApplication::TApplication() : title_(TitleFromFileName(ProgramFileName())), previous_(Application)
{
    Application = this;
}

TApplication::~TApplication()
{
    FreeMainForm();
    if (Application == this)
        Application = previous_;
}

void TApplication::FreeMainForm()
{
    delete mainForm_;
}

TForm* TApplication::MainForm() const
{
    return mainForm_;
}

void TApplication::AdoptForm(TForm* form)
{
    // Runs before the form is registered: while the first form is being created, MainForm still
    // returns null, and a form that raises here is not adopted. The first form to get past this
    // becomes the main form.
    form->DoCreate();
    if (!mainForm_)
        mainForm_ = form;
}

void TApplication::Run()
{
    QEventLoop loop;
    loop_ = &loop;
    if (mainForm_ && !terminated_)
        mainForm_->Show();
    // Tested again because showing the form may have ended the program. An exit call before exec
    // has no effect on the loop, so the flag has to decide.
    if (!terminated_)
        loop.exec();
    loop_ = nullptr;
}

void TApplication::HandleException(const std::exception& e)
{
    // A control that still holds the mouse would keep clicks from the message box.
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    // EAbort ends an action silently.
    if (dynamic_cast<const EAbort*>(&e))
        return;
    ShowException(e);
}

void TApplication::ShowException(const std::exception& e)
{
    BoxRequest box;
    box.caption = title_;
    box.text = ErrorBoxText(e.what());
    box.icon = BoxIcon::Stop;
    box.buttons = QStringList{"OK"};
    ShowBox(box);
}

void TApplication::Terminate()
{
    QCoreApplication::postEvent(this, new QEvent(kQuitEvent));
}

void TApplication::SetTerminated()
{
    terminated_ = true;
    // There is no loop before Run or after it; then the flag alone keeps Run from starting one.
    if (loop_)
        loop_->exit(0);
}

void TApplication::EndSession()
{
    SetTerminated();
    // Every event loop ends, a modal box's too, and any that starts later ends at once: no
    // box holds the end up.
    QCoreApplication::exit(0);
}

bool TApplication::event(QEvent* e)
{
    if (e->type() == kQuitEvent) {
        SetTerminated();
        return true;
    }
    return QObject::event(e);
}

void TApplication::ProcessMessages()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void TApplication::AfterHandlers(std::function<void()> work)
{
    afterHandlers_.push_back(std::move(work));
}

void TApplication::RunAfterHandlers()
{
    std::vector<std::function<void()>> work;
    // The list is emptied before the work runs, so work queued meanwhile waits for the next call
    // instead of changing the list being walked.
    work.swap(afterHandlers_);
    for (const auto& w : work)
        w();
}

void ShowFatalError(const std::exception& e)
{
    const QString text = FatalText(e);
    // Without a QApplication no window can be shown, so the text goes to stderr.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        std::fprintf(stderr, "Application Error\n%s\n", text.toLocal8Bit().constData());
        return;
    }
    BoxRequest box;
    box.caption = "Application Error";
    box.text = text;
    box.icon = BoxIcon::Stop;
    box.buttons = QStringList{"OK"};
    ShowBox(box);
}

int RunProgram(int, char*[], const std::function<void()>& entry)
{
    qInstallMessageHandler(QtMessages);
    // Qt keeps the argument list it is given for the life of the application.
    static std::string programFile = ProgramFileName();
    static char* arguments[] = {programFile.data(), nullptr};
    static int count = 1;
    GuardedApplication qtApp(count, arguments);
    QApplication::setQuitOnLastWindowClosed(false);
    TApplication app;
    WatchTerminatingSignals();
    try {
        entry();
        return 0;
    } catch (const std::exception& e) {
        ShowFatalError(e);
    } catch (...) {
        ShowFatalError(Exception("Unknown exception"));
    }
    CloseAfterFatalFailure();
    return 1;
}
