#pragma once
// A stand-in for where a print job writes its document: while one lives, each job that opens
// writes into a device it gives (the newest's when there are several) instead of memory. The
// program makes none; tests give a device that refuses writes, as a full disk does.

#include "Scoped.h"

#include <QIODevice>

#include <memory>

class DocumentStandIn : public Scoped<DocumentStandIn> {
public:
    // Open for writing.
    virtual std::unique_ptr<QIODevice> Document() = 0;

protected:
    ~DocumentStandIn() = default;
};
