/*
 * Plays the manager's side of the X session protocol inside the Qt event loop. Socket notifiers
 * accept a connection and hand its traffic to IceProcessMessages, which calls the callbacks below;
 * they record progress in the shared State. The public methods send a message or run the event
 * loop until State shows the expected change. Nothing from the program is handled while that loop
 * stands still.
 */
#include "SessionManager.h"

#include <QSocketNotifier>
#include <QTest>

#include <X11/ICE/ICElib.h>
#include <X11/SM/SMlib.h>

#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <vector>

// Shared by the callbacks and the public methods. `connection` is set on accepting, `client` only
// when the session protocol is set up on it, and both are null again after Forget. `registered`,
// `savesDone` and `gone` are never set back, so one SessionManager serves the life of one program.
struct SessionManager::State {
    int listenerCount = 0;
    IceListenObj* listeners = nullptr;
    std::vector<std::unique_ptr<QSocketNotifier>> listening;
    IceConn connection = nullptr;
    std::unique_ptr<QSocketNotifier> reading;
    SmsConn client = nullptr;
    bool registered = false;
    int savesDone = 0;
    bool gone = false;

    // Called from within the connection's own messages too: its notifier goes once they are done.
    void Forget()
    {
        // Forget may run inside this notifier's own activated signal, where deleting it directly
        // would destroy an object still in use.
        if (reading)
            reading.release()->deleteLater();
        // The session layer sits on the ICE connection, so it is released before the connection is
        // closed.
        if (client)
            SmsCleanUp(client);
        client = nullptr;
        if (connection) {
            // With negotiation on, IceCloseConnection would first ask the other side and could
            // leave the connection open.
            IceSetShutdownNegotiation(connection, False);
            IceCloseConnection(connection);
        }
        connection = nullptr;
        gone = true;
    }
};

namespace {

using State = SessionManager::State;

// No cookies: the program is a local client of this test alone.
Bool Anyone(char*)
{
    return True;
}

// The library's own handler would end the test process when the program goes.
void IgnoreIOError(IceConn) {}

// Takes any program as a new one: an id from an earlier session is dropped and a fresh one given.
// The first save is sent at once, and its answer is what WaitForClient looks for.
Status RegisterClient(SmsConn client, SmPointer data, char* previousId)
{
    auto* state = static_cast<State*>(data);
    std::free(previousId);
    char* id = SmsGenerateClientID(client);
    const Status replied = SmsRegisterClientReply(client, id);
    std::free(id);
    // A new client's first save: its own state only, no shutdown, no interaction.
    SmsSaveYourself(client, SmSaveLocal, False, SmInteractStyleNone, False);
    state->registered = replied != 0;
    return replied;
}

void InteractRequest(SmsConn client, SmPointer, int)
{
    // Granted at once: with a single client there is no one to take turns with.
    SmsInteract(client);
}

void InteractDone(SmsConn, SmPointer, Bool) {}

// A save the program asks for is not carried out; saves start only in RegisterClient and Save.
void SaveYourselfRequest(SmsConn, SmPointer, int, Bool, int, Bool, Bool) {}

void SaveYourselfPhase2Request(SmsConn client, SmPointer)
{
    SmsSaveYourselfPhase2(client);
}

void SaveYourselfDone(SmsConn, SmPointer data, Bool)
{
    // Counts the first save as well, so Save compares with the count before its own request.
    ++static_cast<State*>(data)->savesDone;
}

void CloseConnection(SmsConn, SmPointer data, int count, char** reasons)
{
    // The callback owns the reasons it is handed and must free them, as the property callbacks
    // below must free theirs.
    SmFreeReasons(count, reasons);
    static_cast<State*>(data)->Forget();
}

void SetProperties(SmsConn, SmPointer, int count, SmProp** properties)
{
    for (int i = 0; i < count; ++i)
        SmFreeProperty(properties[i]);
    std::free(properties);
}

void DeleteProperties(SmsConn, SmPointer, int count, char** names)
{
    for (int i = 0; i < count; ++i)
        std::free(names[i]);
    std::free(names);
}

void GetProperties(SmsConn client, SmPointer)
{
    // SetProperties keeps nothing, so the answer is an empty list.
    SmsReturnProperties(client, 0, nullptr);
}

// Called when a program opens the session protocol, before it registers. The mask tells libSM
// which callbacks are filled in, so a callback added below needs its bit here too. Returning 1
// accepts the client.
Status NewClient(SmsConn client, SmPointer data, unsigned long* mask, SmsCallbacks* callbacks, char**)
{
    auto* state = static_cast<State*>(data);
    state->client = client;
    *mask = SmsRegisterClientProcMask | SmsInteractRequestProcMask | SmsInteractDoneProcMask |
            SmsSaveYourselfRequestProcMask | SmsSaveYourselfP2RequestProcMask | SmsSaveYourselfDoneProcMask |
            SmsCloseConnectionProcMask | SmsSetPropertiesProcMask | SmsDeletePropertiesProcMask |
            SmsGetPropertiesProcMask;
    *callbacks = SmsCallbacks{};
    callbacks->register_client = {RegisterClient, data};
    callbacks->interact_request = {InteractRequest, data};
    callbacks->interact_done = {InteractDone, data};
    callbacks->save_yourself_request = {SaveYourselfRequest, data};
    callbacks->save_yourself_phase2_request = {SaveYourselfPhase2Request, data};
    callbacks->save_yourself_done = {SaveYourselfDone, data};
    callbacks->close_connection = {CloseConnection, data};
    callbacks->set_properties = {SetProperties, data};
    callbacks->delete_properties = {DeleteProperties, data};
    callbacks->get_properties = {GetProperties, data};
    return 1;
}

} // namespace

SessionManager::SessionManager() : state_(std::make_unique<State>())
{
    char error[256] = {};
    IceSetIOErrorHandler(IgnoreIOError);
    // A message to a program that has just gone fails, and must not end the test process.
    std::signal(SIGPIPE, SIG_IGN);
    // Makes the session protocol known to libICE before any connection can come in. The State
    // pointer given here reaches NewClient as `data` and from there every callback, so State must
    // outlive the connection.
    if (!SmsInitialize("tessivo-tests", "1.0", NewClient, state_.get(), Anyone, sizeof error, error))
        throw std::runtime_error(std::string("SmsInitialize: ") + error);
    if (!IceListenForConnections(&state_->listenerCount, &state_->listeners, sizeof error, error))
        throw std::runtime_error(std::string("IceListenForConnections: ") + error);
    std::vector<IceListenObj> local;
    for (int i = 0; i < state_->listenerCount; ++i) {
        IceListenObj listener = state_->listeners[i];
        IceSetHostBasedAuthProc(listener, Anyone);
        char* name = IceGetListenConnectionString(listener);
        // Matches only at the start: "local/host:/tmp/.ICE-unix/42" passes, "tcp/host:4000" does
        // not and is left out of the address.
        const bool isLocal = std::string(name).rfind("local/", 0) == 0;
        std::free(name);
        if (!isLocal)
            continue;
        local.push_back(listener);
        auto notifier = std::make_unique<QSocketNotifier>(IceGetListenConnectionNumber(listener), QSocketNotifier::Read);
        QObject::connect(notifier.get(), &QSocketNotifier::activated, this, [this, listener] {
            IceAcceptStatus status;
            IceConn connection = IceAcceptConnection(listener, &status);
            if (!connection || state_->connection)
                return;
            // The ICE handshake is still under way here; the notifier's calls to
            // IceProcessMessages complete it.
            state_->connection = connection;
            state_->reading = std::make_unique<QSocketNotifier>(IceConnectionNumber(connection), QSocketNotifier::Read);
            QObject::connect(state_->reading.get(), &QSocketNotifier::activated, this, [this] {
                // If CloseConnection has already run Forget within this call, the result is a
                // different one, so Forget does not run twice.
                if (IceProcessMessages(state_->connection, nullptr, nullptr) == IceProcessMessagesIOError)
                    state_->Forget();
            });
        });
        state_->listening.push_back(std::move(notifier));
    }
    if (local.empty())
        throw std::runtime_error("no local ICE transport");
    // Joins the ids with commas, the form SESSION_MANAGER takes. The string is the caller's to
    // free.
    char* address = IceComposeNetworkIdList(int(local.size()), local.data());
    address_ = address;
    std::free(address);
}

SessionManager::~SessionManager()
{
    if (state_->connection)
        state_->Forget();
    // The notifiers go before the descriptors they watch are closed.
    state_->listening.clear();
    IceFreeListenObjs(state_->listenerCount, state_->listeners);
}

bool SessionManager::WaitForClient(int milliseconds)
{
    return QTest::qWaitFor([this] { return state_->registered && state_->savesDone > 0; }, milliseconds);
}

// False at once without a client. Otherwise the count must rise: after the first save it is 1, and
// the answer to this one makes it 2. A program that goes ends the wait early, and the last
// comparison tells whether it had answered before.
bool SessionManager::Save(bool shutdown, int milliseconds)
{
    if (!state_->client)
        return false;
    const int before = state_->savesDone;
    SmsSaveYourself(state_->client, SmSaveBoth, shutdown ? True : False, SmInteractStyleAny, False);
    return QTest::qWaitFor([&] { return state_->savesDone > before || state_->gone; }, milliseconds) &&
           state_->savesDone > before;
}

void SessionManager::CancelShutdown()
{
    if (state_->client)
        SmsShutdownCancelled(state_->client);
}

void SessionManager::Die()
{
    // Only sends the message; the program closing its connection sets `gone`, which ClientGone
    // waits for.
    if (state_->client)
        SmsDie(state_->client);
}

bool SessionManager::ClientGone(int milliseconds)
{
    return QTest::qWaitFor([this] { return state_->gone; }, milliseconds);
}
