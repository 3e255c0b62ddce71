#include "PdfSurface.h"

#include "AnsiText.h"
#include "Exceptions.h"

#include <QFontMetrics>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>

namespace {

constexpr double HundredthsPerMillimetre = 100.0;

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

PdfSurface::PdfSurface(const QString& path, const CupsPageSetup& page, const TFont& font,
                       std::function<void()> pageBreak)
    : font_(font), pageBreak_(std::move(pageBreak)), printer_(QPrinter::HighResolution)
{
    SubstitutePrinterFace(font.Name());
    printer_.setOutputFormat(QPrinter::PdfFormat);
    printer_.setOutputFileName(path);
    printer_.setResolution(page.dotsPerInch);
    printer_.setFullPage(false);
    printer_.setPageLayout(LayoutOf(page));
    if (!painter_.begin(&printer_))
        throw EOSError("Cannot write the print document " + path.toStdString());
    page_ = QRect(QPoint(0, 0), printer_.pageRect(QPrinter::DevicePixel).toRect().size());
    painter_.setClipRect(page_);
}

PdfSurface::~PdfSurface()
{
    if (painter_.isActive())
        painter_.end();
}

void PdfSurface::Finish()
{
    painter_.end();
}

QFont PdfSurface::CurrentFont() const
{
    QFont font(font_.Name());
    font.setPixelSize(font_.Height());
    return font;
}

TextExtent PdfSurface::Measure(std::string_view text)
{
    const QFontMetrics metrics(CurrentFont(), &printer_);
    return {metrics.horizontalAdvance(FromAnsi(AnsiString(text))), metrics.height()};
}

int PdfSurface::AverageCharWidth()
{
    return QFontMetrics(CurrentFont(), &printer_).averageCharWidth();
}

int PdfSurface::CellHeight()
{
    return QFontMetrics(CurrentFont(), &printer_).height();
}

void PdfSurface::TextOut(int x, int y, std::string_view text)
{
    const QFont font = CurrentFont();
    painter_.setFont(font);
    painter_.drawText(QPoint(x, y + QFontMetrics(font, &printer_).ascent()), FromAnsi(AnsiString(text)));
}

void PdfSurface::NewPage()
{
    printer_.newPage();
    pageBreak_();
}
