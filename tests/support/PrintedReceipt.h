#pragma once
// The receipt as the printer is handed it, and the worked example that print tests fill in.

#include "AnsiText.h"
#include "PieceListener.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

class TFormMain;

// One piece handed to the printer's text device, with the font size it is drawn in.
struct Piece {
    AnsiString bytes;
    int points;
    bool operator==(const Piece&) const = default;
    friend void PrintTo(const Piece& piece, std::ostream* out)
    {
        *out << piece.points << ":" << ::testing::PrintToString(piece.bytes);
    }
};

// Records the pieces handed to the printer while it lives.
class PieceRecorder final : public PieceListener {
public:
    void Heard(std::string_view piece, int points) override { pieces.push_back({AnsiString(piece), points}); }

    std::vector<Piece> pieces;
};

// The sale lines of the worked example, as rows for table xiaoshou.
extern const char* const kWorkedExampleSaleLines;
// The shop name, date, cashier, totals and remarks of the worked example.
void FillInTheWorkedExample(TFormMain& form);
