/*
 * Relays bytes between CUPS clients and the real scheduler, and sleeps after each header block the
 * scheduler sends. One thread accepts connections and starts a relay thread for each, which serves
 * both directions until an end closes or stopping_ is set. The socket listens before the acceptor
 * starts and before redirect_ points clients at it, an order set by how the class declares its
 * members.
 */
#include "PausingScheduler.h"

#include <poll.h>
#include <string_view>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int kPollMilliseconds = 20;
constexpr std::string_view kHeaderEnd = "\r\n\r\n";

// send may take only part of the bytes, so it is repeated for the rest. MSG_NOSIGNAL turns a
// closed peer into a false result instead of a SIGPIPE, which would end the test process.
bool SendAll(int fd, const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t sent = send(fd, data, size, MSG_NOSIGNAL);
        if (sent <= 0)
            return false;
        data += sent;
        size -= static_cast<std::size_t>(sent);
    }
    return true;
}

} // namespace

PausingScheduler::PausingScheduler(const std::string& folder, const std::string& scheduler,
                                   std::chrono::milliseconds pause)
    : path_(folder + "/pausing.sock"),
      scheduler_(scheduler),
      pause_(pause),
      listener_(ListenOnUnixSocket(path_)),
      acceptor_([this] { Accept(); }),
      redirect_(path_)
{
}

PausingScheduler::~PausingScheduler()
{
    stopping_ = true;
    // The acceptor is joined first because it alone adds to relays_; after that the list no longer
    // changes and can be walked. A relay in the middle of its pause finishes the sleep before it
    // ends.
    acceptor_.join();
    for (std::thread& relay : relays_)
        relay.join();
    close(listener_);
    unlink(path_.c_str());
}

void PausingScheduler::Accept()
{
    while (!stopping_) {
        pollfd waiting{listener_, POLLIN, 0};
        // The short timeout lets the loop notice stopping_; a bare accept would block until
        // another client came.
        if (poll(&waiting, 1, kPollMilliseconds) <= 0)
            continue;
        const int client = accept(listener_, nullptr, nullptr);
        if (client >= 0)
            relays_.emplace_back([this, client] { Relay(client); });
    }
}

void PausingScheduler::Relay(int client)
{
    const int scheduler = ConnectToUnixSocket(scheduler_);
    std::string tail; // the last bytes of the answer, to find a header's end across reads
    bool open = scheduler >= 0;
    while (open && !stopping_) {
        pollfd ends[2] = {{client, POLLIN, 0}, {scheduler, POLLIN, 0}};
        if (poll(ends, 2, kPollMilliseconds) <= 0)
            continue;
        char buffer[16384];
        if (ends[0].revents) {
            const ssize_t n = recv(client, buffer, sizeof buffer, 0);
            open = n > 0 && SendAll(scheduler, buffer, static_cast<std::size_t>(n));
        }
        if (open && ends[1].revents) {
            const ssize_t n = recv(scheduler, buffer, sizeof buffer, 0);
            open = n > 0;
            std::string_view answer(buffer, open ? static_cast<std::size_t>(n) : 0);
            while (open && !answer.empty()) {
                const std::string seen = tail + std::string(answer);
                const std::size_t end = seen.find(kHeaderEnd);
                // The position counts from the start of tail, whose bytes were already sent, so
                // they are taken off. With "\r\n\r" in tail and an answer of "\nbody", end is 0
                // and upTo is 0 + 4 - 3 = 1: the newline goes out, then comes the pause, then the
                // body.
                const std::size_t upTo =
                    end == std::string::npos ? answer.size() : end + kHeaderEnd.size() - tail.size();
                open = SendAll(client, answer.data(), upTo);
                tail += answer.substr(0, upTo);
                // At most three bytes are kept, one fewer than the header's end, so tail never
                // holds a whole match and upTo is at least 1.
                tail.erase(0, tail.size() > kHeaderEnd.size() - 1 ? tail.size() - (kHeaderEnd.size() - 1) : 0);
                answer.remove_prefix(upTo);
                if (end != std::string::npos) {
                    tail.clear();
                    ++pauses_;
                    std::this_thread::sleep_for(pause_);
                }
            }
        }
    }
    close(client);
    if (scheduler >= 0)
        close(scheduler);
}
