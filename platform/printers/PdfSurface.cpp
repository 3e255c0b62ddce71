/*
 * Draws text with a QPainter on a QPdfWriter, whose bytes pass through DocumentOutput into the
 * job's device. Text is measured and drawn with the same face, so both agree. Finish must be
 * called to learn whether the document is whole, as the destructor ends it without reporting.
 */
#include "PdfSurface.h"

#include "PrinterErrors.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>

namespace {

constexpr double kHundredthsPerMillimetre = 100.0;
constexpr const char* kNotWritten = "The print document could not be written whole";

QPageLayout LayoutOf(const CupsPageSetup& page)
{
    // Dividing by a double keeps the fraction: 423 becomes 4.23 mm.
    const auto mm = [](int hundredths) { return hundredths / kHundredthsPerMillimetre; };
    const QPageSize size(QSizeF(mm(page.width), mm(page.length)), QPageSize::Millimeter, QString(),
                         QPageSize::ExactMatch);
    const QMarginsF margins(mm(page.left), mm(page.top), mm(page.right), mm(page.bottom));
    return QPageLayout(size, QPageLayout::Portrait, margins, QPageLayout::Millimeter);
}

} // namespace

PdfSurface::PdfSurface(QIODevice& document, const CupsPageSetup& page, const TFont& font,
                       std::function<void()> pageBreak)
    : font_(font), pageBreak_(std::move(pageBreak)), output_(document), writer_(&output_)
{
    writer_.setResolution(page.dotsPerInch);
    writer_.setPageLayout(LayoutOf(page));
    if (!painter_.begin(&writer_))
        throw EPrinter(kNotWritten);
    // Placed at 0,0 because the painter's origin already lies inside the margins.
    page_ = QRect(QPoint(0, 0), writer_.pageLayout().paintRectPixels(writer_.resolution()).size());
    painter_.setClipRect(page_);
}

PdfSurface::~PdfSurface()
{
    // Already inactive after Finish; otherwise an abandoned document ends here, while its writer
    // still exists.
    if (painter_.isActive())
        painter_.end();
}

void PdfSurface::Finish()
{
    // end() comes first, since it still writes the document's tail, and those writes can fail too.
    if (!painter_.end() || !output_.Whole())
        throw EPrinter(kNotWritten);
}

const PrinterFace& PdfSurface::Face()
{
    if (font_.Height() != madeForHeight_) {
        madeForHeight_ = font_.Height();
        face_.emplace(madeForHeight_, &writer_);
        painter_.setFont(face_->Font());
    }
    return *face_;
}

TextExtent PdfSurface::Measure(std::string_view text)
{
    return Face().Measure(text);
}

int PdfSurface::AverageCharWidth()
{
    return Face().ByteCell();
}

int PdfSurface::CellHeight()
{
    return Face().CellHeight();
}

void PdfSurface::TextOut(int x, int y, std::string_view text)
{
    Face().Draw(painter_, x, y, text);
}

void PdfSurface::NewPage()
{
    writer_.newPage();
    // Runs once the new page has begun.
    pageBreak_();
}
