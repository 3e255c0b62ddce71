#include "PrinterFace.h"

#include "AnsiText.h"
#include "InstalledFaces.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QList>
#include <QPainter>
#include <QPointF>

namespace {

// Percent of the face's width: a half em at 96 % is the 0.48 em byte cell, and a double-byte
// character stays exactly two cells.
constexpr int kStretch = 96;

QFont SongFontAt(int height)
{
    QFont font(QString::fromLatin1(kSongFace));
    font.setPixelSize(height);
    font.setStretch(kStretch);
    return font;
}

// 0.48 em to the nearest dot.
int ByteCellAt(int height)
{
    return (height * kStretch + 100) / 200;
}

} // namespace

PrinterFace::PrinterFace(int height, QPaintDevice* page)
    : font_(SongFontAt(height)),
      raw_(QRawFont::fromFont(font_)),
      cell_(ByteCellAt(height))
{
    const QFontMetrics metrics(font_, page);
    cellHeight_ = metrics.height();
    ascent_ = metrics.ascent();
}

TextExtent PrinterFace::Measure(std::string_view text) const
{
    return {static_cast<int>(text.size()) * cell_, cellHeight_};
}

void PrinterFace::Draw(QPainter& painter, int x, int y, std::string_view text) const
{
    const AnsiString bytes(text);
    const QPointF baseline(x, y + ascent_);
    QString inFace;
    QList<QPointF> positions;
    const auto drawInFace = [&] {
        if (inFace.isEmpty())
            return;
        QGlyphRun run;
        run.setRawFont(raw_);
        run.setGlyphIndexes(raw_.glyphIndexesForString(inFace));
        run.setPositions(positions);
        painter.drawGlyphRun(baseline, run);
        inFace.clear();
        positions.clear();
    };
    for (std::size_t pos = 0, length = 0; pos < bytes.size(); pos += length) {
        length = AnsiCharLength(bytes, pos);
        const QString character = FromAnsi(bytes.substr(pos, length));
        const QPointF cell(static_cast<double>(pos) * cell_, 0);
        if (character.size() == 1 && raw_.supportsCharacter(character.front())) {
            inFace += character;
            positions.push_back(cell);
        } else {
            // A character the face lacks comes from whichever face has it, in its own cells;
            // what went before is drawn first, so that the page's text reads in order.
            drawInFace();
            painter.drawText(baseline + cell, character);
        }
    }
    drawInFace();
}
