#pragma once
// The device behind a text file: it takes the pieces the file hands over and ends the job
// when the file is closed. A device destroyed without End leaves nothing behind.

#include <functional>
#include <memory>
#include <string_view>

class TextFileDevice {
public:
    virtual ~TextFileDevice() = default;

    // Draws a piece of at most 128 bytes.
    virtual void Draw(std::string_view piece) = 0;
    virtual void End() = 0;
};

// Opens the device when the text file is opened for output.
using TextFileDeviceOpener = std::function<std::unique_ptr<TextFileDevice>()>;
