#pragma once
// The real page: QPainter on a PDF writer at the destination's resolution, on its paper,
// writing the document into the job's device. Device pixels are the destination's dots. Not
// a QPrinter in PDF mode: that asks Qt's CUPS support for the default printer at every job,
// a request of its own to the scheduler, and the job goes to CUPS by our own submission
// anyway.

#include "CupsDestination.h"
#include "DocumentOutput.h"
#include "PrintSurface.h"
#include "PrinterFace.h"
#include "PrinterFont.h"

#include <QPainter>
#include <QPdfWriter>
#include <QRect>
#include <functional>
#include <optional>

class PdfSurface : public PrintSurface {
public:
    // Starts the document in `document` (open for writing) with its first page; `pageBreak`
    // runs at every page break. `font` is read at every call, so a size set in between
    // applies to later text.
    PdfSurface(QIODevice& document, const CupsPageSetup& page, const TFont& font, std::function<void()> pageBreak);
    ~PdfSurface() override;
    PdfSurface(const PdfSurface&) = delete;
    PdfSurface& operator=(const PdfSurface&) = delete;

    // Ends the last page and the document; EPrinter when the document was not written whole.
    void Finish();

    int PageWidth() const override { return page_.width(); }
    int PageHeight() const override { return page_.height(); }
    TextExtent Measure(std::string_view text) override;
    int AverageCharWidth() override;
    int CellHeight() override;
    void TextOut(int x, int y, std::string_view text) override;
    void NewPage() override;

private:
    // The face at the size last set, on this page; made again only when the size changes,
    // since a receipt measures every run it draws.
    const PrinterFace& Face();

    const TFont& font_;
    std::function<void()> pageBreak_;
    DocumentOutput output_;
    QPdfWriter writer_;
    QPainter painter_;
    QRect page_;
    int madeForHeight_ = -1;
    std::optional<PrinterFace> face_;
};
