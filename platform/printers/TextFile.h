#pragma once
// Text files bound to a device, and the statements that write them. Every statement ends by
// handing its text over to the device and then checking the I/O result, so the caller
// writes just the statements.

#include "TextFileDevice.h"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string_view>

class TPrinter;

// The binding of a file to its device: local to the code that prints, and the job it opened
// goes with it when it is left unclosed.
struct TextFile {
    static constexpr std::size_t kBufferSize = 128;

    TextFileDeviceOpener open;
    std::unique_ptr<TextFileDevice> device;
    bool output = false;
    std::array<char, kBufferSize> buffer{};
    std::size_t buffered = 0;
    int ioResult = 0;
};

// Binds the file to the printer, clearing whatever it held. Nothing reaches the printer.
void AssignPrn(TextFile& file);
void AssignPrn(TextFile& file, TPrinter& printer);
// Binds the file to any device.
void AssignDevice(TextFile& file, TextFileDeviceOpener open);

// Opens the file for output; bound to the printer, this starts the job.
void Rewrite(TextFile& file);
// One statement: the texts (code page 936 bytes), handed over.
void Write(TextFile& file, std::initializer_list<std::string_view> texts);
// One statement: the texts, CR LF, handed over.
void WriteLn(TextFile& file, std::initializer_list<std::string_view> texts = {});
// Hands over what is left and ends the job.
void CloseFile(TextFile& file);
