#pragma once
// Where a PDF's words are on its pages, as poppler's `pdftotext -bbox` finds them: boxes in
// points from the top-left corner of the page, a word's left edge being where its first
// glyph is placed.

#include <string>
#include <vector>

struct PdfWord {
    int page = 0;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    std::string text; // UTF-8
};

// In the order pdftotext reads them.
std::vector<PdfWord> PdfWords(const std::string& pdf);
