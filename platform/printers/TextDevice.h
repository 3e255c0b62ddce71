#pragma once
// The printer's text device: the drawing rules for the pieces that a text file hands over.

#include "PrintSurface.h"

#include <string_view>

class TextDevice {
public:
    // Takes the page size once, as the job opens.
    explicit TextDevice(PrintSurface& surface);

    // Draws one piece: CR draws the text gathered so far, LF starts a new line, FF a new
    // page, TAB moves to the next tab stop; all other bytes are text.
    void Draw(std::string_view piece);

    // Where the next line's text goes down the page.
    int Y() const { return y_; }

private:
    void DrawRun(std::string_view run);
    void Tab();
    void NewLine();
    void NewPage();

    PrintSurface& surface_;
    int pageWidth_;
    int pageHeight_;
    int x_ = 0;
    int y_ = 0;
    int lineHeight_ = 0;
};
