#pragma once
// A minimal X session manager over libSM and libICE, for the tests of the end of a session:
// it listens on a local ICE socket (Address() is the value of SESSION_MANAGER for the
// program), takes one program's registration, and sends it the session's messages as a
// desktop's session manager would. It runs in the test's Qt event loop.

#include <QObject>

#include <memory>
#include <string>

class SessionManager : public QObject {
public:
    SessionManager();
    ~SessionManager() override;

    std::string Address() const { return address_; }

    // Waits until a program has registered and answered the first save, which the protocol
    // asks of a new client.
    bool WaitForClient(int milliseconds);
    // Asks the program to save itself, with every kind of saving and any interaction: a
    // checkpoint of the session (shutdown false), or the save before a logout, which may
    // still be cancelled (true). True once the program reports the save done.
    bool Save(bool shutdown, int milliseconds);
    // The logout asked for in the last save does not happen.
    void CancelShutdown();
    // The session ends: the program must go.
    void Die();
    // True once the program's connection is gone, or when it goes within `milliseconds`.
    bool ClientGone(int milliseconds);

    struct State;

private:
    std::unique_ptr<State> state_;
    std::string address_;
};
