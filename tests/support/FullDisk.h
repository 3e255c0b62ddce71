#pragma once
// While it lives, the print jobs that open write their document into a device that refuses
// every write, as a full disk does.

#include "DocumentStandIn.h"

#include <QFile>

class FullDisk final : public DocumentStandIn {
public:
    std::unique_ptr<QIODevice> Document() override
    {
        auto full = std::make_unique<QFile>("/dev/full");
        full->open(QIODevice::WriteOnly | QIODevice::Unbuffered);
        return full;
    }
};
