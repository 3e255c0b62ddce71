#pragma once
// The face the receipt is drawn in, at one character height on one page: the Song face,
// where a single-byte character is half an em wide and a double-byte one a whole em, so
// byte counts are columns. Condensed to a byte cell of 0.48 em, a 9-point line of 32
// bytes fills the 48 mm of a 58 mm roll at 203 dpi, as the printer's own 12-dot font does.
//
// The cell is a whole number of device pixels, and every character is placed at its own
// cell, so that a column lands on the same dot however the line is cut into pieces.

#include "PrintSurface.h"

#include <QFont>
#include <QRawFont>
#include <string_view>

class QPaintDevice;
class QPainter;

class PrinterFace {
public:
    // `height` is the character height (the em) in device pixels of `page`.
    PrinterFace(int height, QPaintDevice* page);

    const QFont& Font() const { return font_; }
    // Width of one byte of text, in device pixels.
    int ByteCell() const { return cell_; }
    int CellHeight() const { return cellHeight_; }

    // Texts are code page 936 bytes.
    TextExtent Measure(std::string_view text) const;
    // (x, y) is the top-left corner of the text's cell; the painter holds Font().
    void Draw(QPainter& painter, int x, int y, std::string_view text) const;

private:
    QFont font_;
    QRawFont raw_;
    int cell_;
    int cellHeight_;
    int ascent_;
};
