// The window's pictures: the background JPEG as the layout needs it, its drawing stretched
// without smoothing, a picture that cannot be decoded, and the window icon's images.

#include "BoxRecorder.h"
#include "Image.h"
#include "JPEGImage.h"

#include <QBuffer>
#include <QFile>
#include <QIcon>
#include <QImageWriter>
#include <QSet>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

// Checks the picture resources at two levels: their raw bytes, where ReadLayout and the icon test
// read header fields directly, and their decoded or drawn pixels. Files for TImage are written
// into a temporary folder by the PictureFile fixture, because setPicture takes a path. Drawn
// results are compared with what DecodeJpeg gives for the same bytes, so losses of the compression
// do not count as faults of the drawing. Content that cannot be decoded has to raise one message
// box, not one for each repaint.
QByteArray Resource(const char* path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    return file.readAll();
}

struct JpegLayout {
    // The zeros stay if no frame header is found, so a stream that cannot be read fails the
    // comparisons.
    int precision = 0, width = 0, height = 0, scans = 0;
    bool progressive = false;
    std::vector<int> sampling; // horizontal * 16 + vertical, per component
};

// Walks the markers of a JPEG stream: the frame header and the number of scans.
JpegLayout ReadLayout(const QByteArray& data)
{
    JpegLayout layout;
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(data.at(i)); };
    // Skips the two bytes of the start-of-image marker, which has no length field.
    qsizetype i = 2;
    // Four bytes have to remain, two for the marker and two for its length.
    while (i + 4 <= data.size()) {
        if (byte(i) != 0xFF) {
            ++i; // entropy-coded data of a scan
            continue;
        }
        const unsigned char marker = byte(i + 1);
        // A stuffed zero, a fill byte and the restart markers D0 to D7 have no length after them.
        // Taking the next two bytes for one would jump to an arbitrary place, so the walk goes on
        // by a single byte.
        if (marker == 0x00 || marker == 0xFF || (marker >= 0xD0 && marker <= 0xD7)) {
            ++i;
            continue;
        }
        if (marker == 0xD9)
            break;
        // The length is big-endian and counts its own two bytes but not the marker, so the next
        // segment begins at i + 2 + length.
        const int length = byte(i + 2) << 8 | byte(i + 3);
        // C0 starts a baseline frame and C2 a progressive one. After the length come the
        // precision, the height, the width and the number of components, with the height before
        // the width.
        if (marker == 0xC0 || marker == 0xC2) {
            layout.progressive = marker == 0xC2;
            layout.precision = byte(i + 4);
            layout.height = byte(i + 5) << 8 | byte(i + 6);
            layout.width = byte(i + 7) << 8 | byte(i + 8);
            // Each component takes three bytes, its id, sampling factors and table number, so the
            // sampling bytes are at i + 11, i + 14 and i + 17.
            for (int c = 0; c < byte(i + 9); ++c)
                layout.sampling.push_back(byte(i + 11 + 3 * c));
        }
        // Only the header of the scan is skipped by its length; the compressed data behind it is
        // crossed byte by byte at the top of the loop.
        if (marker == 0xDA)
            ++layout.scans;
        i += 2 + length;
    }
    return layout;
}

TEST(BackgroundPicture, IsAProgressiveFullColourJpegInSevenScans)
{
    const JpegLayout layout = ReadLayout(Resource(":/pictures/background.jpg"));
    EXPECT_TRUE(layout.progressive);
    EXPECT_EQ(layout.precision, 8);
    EXPECT_EQ(layout.width, 80);
    EXPECT_EQ(layout.height, 151);
    // 0x11 is one by one for each component, so the colour parts have the same resolution as the
    // brightness.
    EXPECT_EQ(layout.sampling, (std::vector<int>{0x11, 0x11, 0x11}));
    EXPECT_EQ(layout.scans, 7);
}

// The channels are compared one by one so that a failure names the channel that is off; row serves
// only the message.
void ExpectNear(const QColor& actual, const QColor& expected, int tolerance, int row)
{
    EXPECT_NEAR(actual.red(), expected.red(), tolerance) << "row " << row;
    EXPECT_NEAR(actual.green(), expected.green(), tolerance) << "row " << row;
    EXPECT_NEAR(actual.blue(), expected.blue(), tolerance) << "row " << row;
}

TEST(BackgroundPicture, IsAVerticalGradientDarkestAtTwoThirds)
{
    const QImage picture = DecodeJpeg(Resource(":/pictures/background.jpg"));
    ASSERT_EQ(picture.size(), QSize(80, 151));
    int darkest = 0;
    for (int y = 0; y < picture.height(); ++y) {
        // Once a row is known to have a single colour, its pixel at x = 0 can stand for the whole
        // row below.
        for (int x = 1; x < picture.width(); ++x)
            ASSERT_EQ(picture.pixelColor(x, y), picture.pixelColor(0, y)) << x << "," << y;
        // The strict comparison keeps the first of several equally dark rows.
        if (picture.pixelColor(0, y).lightness() < picture.pixelColor(0, darkest).lightness())
            darkest = y;
    }
    ExpectNear(picture.pixelColor(0, 0), QColor(184, 220, 246), 3, 0);
    ExpectNear(picture.pixelColor(0, darkest), QColor(133, 180, 248), 3, darkest);
    ExpectNear(picture.pixelColor(0, 150), QColor(137, 199, 248), 3, 150);
    // Integer division makes the bounds 9060 / 100 = 90 and 10570 / 100 = 105, so the darkest row
    // has to lie from 90 to 105.
    EXPECT_GE(darkest, 151 * 60 / 100);
    EXPECT_LE(darkest, 151 * 70 / 100);
}

QSet<QRgb> Colours(const QImage& image)
{
    QSet<QRgb> colours;
    // The alpha bits are set for every pixel, so images with and without an alpha channel give
    // comparable sets.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y) | 0xFF000000u);
    return colours;
}

class PictureFile : public ::testing::Test {
protected:
    // The counter gives each call a new name, picture1.jpg, picture2.jpg and so on. The local
    // QFile closes on return, so the data is written out before the caller opens the path.
    QString Write(const QByteArray& data)
    {
        const QString path = folder.filePath(QString("picture%1.jpg").arg(++count));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(data);
        return path;
    }

    // Removes the folder and the pictures in it when the fixture is destroyed.
    QTemporaryDir folder;
    int count = 0;
};

TEST_F(PictureFile, StretchingRepeatsRowsAndColumnsWithoutBlending)
{
    // Neighbouring pixels always differ in colour, so any blending would produce colours the
    // source does not have.
    QImage checker(8, 6, QImage::Format_RGB888);
    for (int y = 0; y < checker.height(); ++y)
        for (int x = 0; x < checker.width(); ++x)
            checker.setPixelColor(x, y, (x + y) % 2 ? QColor(20, 40, 200) : QColor(250, 240, 30));
    QBuffer jpeg;
    jpeg.open(QIODevice::WriteOnly);
    QImageWriter writer(&jpeg, "jpeg");
    writer.setQuality(100);
    ASSERT_TRUE(writer.write(checker));

    TImage image;
    image.setPicture(Write(jpeg.data()));
    image.setStretch(true);
    // Neither side is a multiple of 8 or 6, so the pixels cannot be repeated equally often, which
    // is where smoothing would show.
    image.resize(83, 61);
    // The reference is the decoded JPEG and not the checker, because even quality 100 may change
    // the colours slightly.
    const QSet<QRgb> source = Colours(DecodeJpeg(jpeg.data()));
    EXPECT_EQ(Colours(image.grab().toImage()), source);

    image.setStretch(false);
    const QImage natural = image.grab().toImage();
    // Unstretched, the picture stands at the top left in its own 8 by 6 pixels. The formats are
    // made equal first, since QImage compares them too.
    EXPECT_EQ(natural.copy(0, 0, 8, 6), DecodeJpeg(jpeg.data()).convertToFormat(natural.format()));
}

struct BadPicture {
    const char* name;
    int keptPercent; // of the background's bytes; -1 for text that is no picture at all
    bool raises;
};

class UndecodablePicture : public PictureFile, public ::testing::WithParamInterface<BadPicture> {};

TEST_P(UndecodablePicture, RaisesUnderTheGuardOnceAndDrawsNothing)
{
    const BadPicture& c = GetParam();
    const QByteArray background = Resource(":/pictures/background.jpg");
    // The background is cut to a share of its bytes; 0 percent gives an empty file.
    const QByteArray data = c.keptPercent < 0 ? QByteArray("not a picture") : background.left(background.size() * c.keptPercent / 100);
    // Has to exist before the image is painted, so that it catches the message box.
    BoxRecorder boxes;
    TImage image;
    image.setPicture(Write(data));
    image.setStretch(true);
    image.resize(40, 40);
    // Paints twice on purpose: decoding again at the second paint would raise a second box.
    image.grab();
    image.grab();
    EXPECT_EQ(boxes.boxes.size(), c.raises ? 1u : 0u);
    if (c.raises) {
        EXPECT_THROW(TJPEGImage(data).Bitmap(), EInvalidGraphic);
        EXPECT_FALSE(boxes.Texts().value(0).isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Data, UndecodablePicture,
                         ::testing::Values(BadPicture{"NotAJpeg", -1, true}, BadPicture{"Empty", 0, true},
                                           BadPicture{"HeaderOnly", 5, true},
                                           // libjpeg only warns about a cut-off stream and decodes what is there
                                           BadPicture{"CutOffScans", 60, false}),
                         [](const ::testing::TestParamInfo<BadPicture>& info) { return std::string(info.param.name); });

TEST_F(PictureFile, AMissingPictureFileRaises)
{
    TImage image;
    // A missing file is reported by setPicture itself, whereas the undecodable files above pass
    // that call.
    EXPECT_THROW(image.setPicture(folder.filePath("missing.jpg")), EInvalidGraphic);
}

struct IconImage {
    int size;
    int bits;
    // Lets the vectors of images be compared as a whole, in order.
    bool operator==(const IconImage&) const = default;
};

TEST(WindowIcon, HoldsEightImagesOfThreeSizesAndDepths)
{
    const QByteArray icon = Resource(":/pictures/printer.ico");
    // The header has six bytes, and the reads at 2 and 4 need them.
    ASSERT_GE(icon.size(), 6);
    const auto word = [&](qsizetype at) { return qFromLittleEndian<quint16>(icon.constData() + at); };
    EXPECT_EQ(word(2), 1); // an icon, not a cursor
    std::vector<IconImage> images;
    for (int i = 0; i < word(4); ++i) {
        // The directory entries follow the six-byte header at 16 bytes each, so the second begins
        // at 22. Its first byte is the width, and the word at offset 6 is the colour depth.
        const qsizetype entry = 6 + 16 * i;
        images.push_back({static_cast<unsigned char>(icon.at(entry)), word(entry + 6)});
    }
    EXPECT_EQ(images, (std::vector<IconImage>{{32, 4}, {16, 4}, {48, 8}, {32, 8}, {16, 8}, {48, 32}, {32, 32}, {16, 32}}));
    // Asks Qt's own reader as well, since a directory with the right entries does not prove that
    // the images can be loaded.
    const QList<QSize> sizes = QIcon(":/pictures/printer.ico").availableSizes();
    for (int size : {16, 32, 48})
        EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
}

} // namespace
