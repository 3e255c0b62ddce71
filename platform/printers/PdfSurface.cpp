#include "PdfSurface.h"

#include "AnsiText.h"
#include "PrinterErrors.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>

namespace {

constexpr double HundredthsPerMillimetre = 100.0;
constexpr const char* NotWritten = "The print document could not be written whole";

// The printer font's face is not installed here; this one covers the receipt's Chinese.
void SubstitutePrinterFace(const QString& face)
{
    const QString installed = QStringLiteral("WenQuanYi Micro Hei");
    if (!QFont::substitutes(face).contains(installed))
        QFont::insertSubstitution(face, installed);
}

QPageLayout LayoutOf(const CupsPageSetup& page)
{
    const auto mm = [](int hundredths) { return hundredths / HundredthsPerMillimetre; };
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
    SubstitutePrinterFace(font.Name());
    writer_.setResolution(page.dotsPerInch);
    writer_.setPageLayout(LayoutOf(page));
    if (!painter_.begin(&writer_))
        throw EPrinter(NotWritten);
    page_ = QRect(QPoint(0, 0), writer_.pageLayout().paintRectPixels(writer_.resolution()).size());
    painter_.setClipRect(page_);
}

PdfSurface::~PdfSurface()
{
    if (painter_.isActive())
        painter_.end();
}

void PdfSurface::Finish()
{
    if (!painter_.end() || !output_.Whole())
        throw EPrinter(NotWritten);
}

const QFontMetrics& PdfSurface::Metrics()
{
    if (font_.Height() != madeForHeight_) {
        madeForHeight_ = font_.Height();
        currentFont_ = QFont(font_.Name());
        currentFont_.setPixelSize(madeForHeight_);
        metrics_.emplace(currentFont_, &writer_);
        painter_.setFont(currentFont_);
    }
    return *metrics_;
}

TextExtent PdfSurface::Measure(std::string_view text)
{
    const QFontMetrics& metrics = Metrics();
    return {metrics.horizontalAdvance(FromAnsi(AnsiString(text))), metrics.height()};
}

int PdfSurface::AverageCharWidth()
{
    return Metrics().averageCharWidth();
}

int PdfSurface::CellHeight()
{
    return Metrics().height();
}

void PdfSurface::TextOut(int x, int y, std::string_view text)
{
    const int ascent = Metrics().ascent();
    painter_.drawText(QPoint(x, y + ascent), FromAnsi(AnsiString(text)));
}

void PdfSurface::NewPage()
{
    writer_.newPage();
    pageBreak_();
}
