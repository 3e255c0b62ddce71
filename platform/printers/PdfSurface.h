#pragma once
// The real page: QPainter on a QPrinter writing PDF at the destination's resolution, on
// its paper. Device pixels are the destination's dots.

#include "CupsDestination.h"
#include "PrintSurface.h"
#include "PrinterFont.h"

#include <QPainter>
#include <QPrinter>
#include <QRect>
#include <functional>

class PdfSurface : public PrintSurface {
public:
    // Starts the document at `path` with its first page; `pageBreak` runs at every page
    // break. `font` is read at every call, so a size set in between applies to later text.
    PdfSurface(const QString& path, const CupsPageSetup& page, const TFont& font, std::function<void()> pageBreak);
    ~PdfSurface() override;
    PdfSurface(const PdfSurface&) = delete;
    PdfSurface& operator=(const PdfSurface&) = delete;

    // Ends the last page and the document.
    void Finish();

    int PageWidth() const override { return page_.width(); }
    int PageHeight() const override { return page_.height(); }
    TextExtent Measure(std::string_view text) override;
    int AverageCharWidth() override;
    int CellHeight() override;
    void TextOut(int x, int y, std::string_view text) override;
    void NewPage() override;

private:
    QFont CurrentFont() const;

    const TFont& font_;
    std::function<void()> pageBreak_;
    QPrinter printer_;
    QPainter painter_;
    QRect page_;
};
