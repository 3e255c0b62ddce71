#pragma once
// The application object: its title, the guard's error box, the message loop and the end
// of the program.

#include <QObject>
#include <QPointer>
#include <QString>
#include <exception>
#include <functional>
#include <vector>

class QEventLoop;
class TForm;

class TApplication : public QObject {
    Q_OBJECT
public:
    TApplication();
    ~TApplication() override;

    QString Title() const { return title_; }
    TForm* MainForm() const;

    void Initialize() {}

    // Allocates the form into `ref`, builds it and runs its OnCreate under the creation
    // guard. A failure to build it clears `ref` and passes the failure on.
    template <class Form>
    void CreateForm(Form*& ref)
    {
        ref = nullptr;
        Form* form = new Form();
        ref = form;
        AdoptForm(form);
    }

    // Shows the main form and runs the message loop until the program is terminated.
    void Run();

    // The guard's reaction to an exception that escaped a handler.
    void HandleException(const std::exception& e);
    void ShowException(const std::exception& e);

    // Posts the request to end the program; whichever event loop takes it sets Terminated,
    // and the message loop stops once control is back in it.
    void Terminate();
    bool Terminated() const { return terminated_; }

    // Processes the window events that are waiting.
    void ProcessMessages();

    // Work that must wait until no handler runs; it runs when the outermost handler is done,
    // and guards its own handlers.
    void AfterHandlers(std::function<void()> work);
    void RunAfterHandlers();

    // The session ends or a terminating signal came: the program ends without closing
    // its form, from inside a modal box as from the message loop.
    void EndSession();

    // The main form goes, with its components (the connection among them).
    void FreeMainForm();

    bool event(QEvent* e) override;

private:
    void AdoptForm(TForm* form);
    void SetTerminated();

    QString title_;
    QPointer<TForm> mainForm_;
    QEventLoop* loop_ = nullptr;
    bool terminated_ = false;
    std::vector<std::function<void()>> afterHandlers_;
    TApplication* previous_; // tests make one for each window they build
};

extern TApplication* Application;

// The program entry's frame: makes the QApplication and the application object, runs
// `entry`, and turns a failure that escapes it into the last-resort box and exit code 1.
// The command line is not read: Qt gets the program file's name alone, so that its own
// options change nothing.
int RunProgram(int argc, char* argv[], const std::function<void()>& entry);

// The last-resort handler: "Application Error", or standard error where no window can be
// shown.
void ShowFatalError(const std::exception& e);
