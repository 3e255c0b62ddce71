#pragma once
// Hears every piece that a print job hands its text device, with the font size it is drawn
// in, for as long as it lives. The program makes none; tests record receipts with one.

#include "Scoped.h"

#include <string_view>

class PieceListener : public Scoped<PieceListener> {
public:
    // Before the piece is drawn.
    virtual void Heard(std::string_view piece, int points) = 0;

protected:
    ~PieceListener() = default;
};
