#pragma once
// An xdg-open first on PATH that records the addresses it is given, or no browser at all.

#include <QStringList>
#include <QTemporaryDir>

#include <chrono>

class BrowserStandIn {
public:
    enum class Kind { Recorder, None };
    explicit BrowserStandIn(Kind kind = Kind::Recorder);
    ~BrowserStandIn();
    BrowserStandIn(const BrowserStandIn&) = delete;
    BrowserStandIn& operator=(const BrowserStandIn&) = delete;

    // The addresses opened so far, once `count` have arrived or the time is up.
    QStringList Opened(int count, std::chrono::milliseconds timeout = std::chrono::seconds(5)) const;
    // The addresses opened after a short wait for any still on their way.
    QStringList OpenedSettled() const;

private:
    QTemporaryDir dir_;
    QByteArray savedPath_;
};
