#include "TextFile.h"

#include "AnsiText.h"
#include "Printer.h"
#include "PrinterErrors.h"

#include <algorithm>
#include <string>
#include <utility>

namespace {

constexpr int kFileNotAssigned = 102;
constexpr int kFileNotOpen = 103;
constexpr int kFileNotOpenForOutput = 105;

// A statement stops at its first error; that one is reported.
void Record(TextFile& file, int code)
{
    if (file.ioResult == 0)
        file.ioResult = code;
}

void IOCheck(TextFile& file)
{
    // The code is cleared before the throw, so the next statement starts without it.
    if (const int code = std::exchange(file.ioResult, 0))
        throw EInOutError("I/O error " + std::to_string(code));
}

// A lead byte in the last place waits for its trail byte, so that no double-byte
// character is split between two pieces.
void DrawFullBuffer(TextFile& file)
{
    const AnsiString held(file.buffer.data(), file.buffered);
    std::size_t pos = 0;
    while (pos < held.size() - 1)
        pos += AnsiCharLength(held, pos);
    const std::size_t drawn = pos == held.size() - 1 && IsAnsiLeadByte(held[pos]) ? pos : held.size();
    std::copy(held.begin() + drawn, held.end(), file.buffer.begin());
    file.buffered = held.size() - drawn;
    file.device->Draw(std::string_view(held).substr(0, drawn));
}

void Append(TextFile& file, std::string_view text)
{
    for (char c : text) {
        file.buffer[file.buffered++] = c;
        if (file.buffered == TextFile::kBufferSize)
            DrawFullBuffer(file);
    }
}

void HandOver(TextFile& file)
{
    if (file.buffered == 0)
        return;
    // The buffer is emptied before drawing, so a failing Draw cannot leave the same text to be
    // drawn again.
    const AnsiString piece(file.buffer.data(), std::exchange(file.buffered, 0));
    file.device->Draw(piece);
}

void Statement(TextFile& file, std::initializer_list<std::string_view> texts, bool lineEnd)
{
    if (!file.output) {
        Record(file, kFileNotOpenForOutput);
    } else {
        for (std::string_view text : texts)
            Append(file, text);
        if (lineEnd)
            Append(file, "\r\n");
        HandOver(file);
    }
    IOCheck(file);
}

} // namespace

void AssignDevice(TextFile& file, TextFileDeviceOpener open)
{
    file = TextFile{};
    file.open = std::move(open);
}

void AssignPrn(TextFile& file, TPrinter& printer)
{
    // The job opens at Rewrite, not here; the printer is held by reference and must still exist
    // then.
    AssignDevice(file, [&printer] { return printer.BeginJob(); });
}

void AssignPrn(TextFile& file)
{
    AssignPrn(file, *Printer());
}

void Rewrite(TextFile& file)
{
    if (!file.open) {
        Record(file, kFileNotAssigned);
        IOCheck(file);
    }
    file.device = file.open();
    file.output = true;
    file.buffered = 0;
}

void Write(TextFile& file, std::initializer_list<std::string_view> texts)
{
    Statement(file, texts, false);
}

void WriteLn(TextFile& file, std::initializer_list<std::string_view> texts)
{
    Statement(file, texts, true);
}

void CloseFile(TextFile& file)
{
    if (!file.output) {
        Record(file, kFileNotOpen);
        IOCheck(file);
    }
    HandOver(file);
    file.output = false;
    const std::unique_ptr<TextFileDevice> device = std::move(file.device);
    device->End();
    IOCheck(file);
}
