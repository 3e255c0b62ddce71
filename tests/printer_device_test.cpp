// The printer's text device with fixed metrics: every byte 10 pixels wide, text and cell as
// tall as the font's size (a resolution of 72 dpi), an average character 5 pixels wide.
// Statements go through a text file, so the 128-byte pieces are the real ones.

#include "PrinterErrors.h"
#include "PrinterFont.h"
#include "TextDevice.h"
#include "TextFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks where the text device places text, when it breaks lines and pages, and how statements are
// cut into pieces. A statement passes from the text file's buffer to FixedDevice, which logs the
// piece and hands it to the real TextDevice; that measures and draws on FixedSurface, which only
// records positions. Open must run before anything is written, and font changes between statements
// take effect because the surface reads the shared font. With the usual 9-point font a text line
// takes 9 + 2 = 11 pixels.
const std::string kZhong = "\xD6\xD0"; // 中: its trail byte is in the lead-byte range too
const std::string kWen = "\xCE\xC4";   // 文

// One run of text and the position it was drawn at. The default comparison lets whole lists be
// checked at once.
struct Drawn {
    int x;
    int y;
    std::string text;
    bool operator==(const Drawn&) const = default;
};

// Lets gtest print positions and text when a comparison fails, instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Drawn& d)
{
    return out << "(" << d.x << ", " << d.y << ", \"" << d.text << "\")";
}

class FixedSurface : public PrintSurface {
public:
    FixedSurface(int width, int height, const TFont& font) : width_(width), height_(height), font_(font) {}

    int PageWidth() const override { return width_; }
    int PageHeight() const override { return height_; }
    // The width counts bytes, so a double-byte character is 20 pixels wide. The height follows the
    // font's current size.
    TextExtent Measure(std::string_view text) override
    {
        return {static_cast<int>(text.size()) * 10, font_.Height()};
    }
    int AverageCharWidth() override { return 5; }
    int CellHeight() override { return font_.Height(); }
    void TextOut(int x, int y, std::string_view text) override { drawn.push_back({x, y, std::string(text)}); }
    // Only counts. The recorded runs do not say which page they are on, so a y that returns to 0
    // has to be read together with this count.
    void NewPage() override { ++pageBreaks; }

    std::vector<Drawn> drawn;
    int pageBreaks = 0;

private:
    int width_;
    int height_;
    // A reference, so that a size set between two statements is seen by the next measurement. The
    // font must outlive the surface.
    const TFont& font_;
};

// Kept outside the device, because the device is destroyed with its binding and the results are
// read afterwards.
struct DeviceLog {
    std::vector<std::string> pieces;
    bool ended = false;
    bool destroyed = false;
};

class FixedDevice : public TextFileDevice {
public:
    FixedDevice(PrintSurface& surface, DeviceLog& log) : device(surface), log_(log) {}
    ~FixedDevice() override { log_.destroyed = true; }
    void Draw(std::string_view piece) override
    {
        log_.pieces.emplace_back(piece);
        device.Draw(piece);
    }
    // Called when the file is closed, but not when its binding is merely dropped. The separate
    // destroyed flag tells the two apart.
    void End() override { log_.ended = true; }

    TextDevice device;

private:
    DeviceLog& log_;
};

class TextDeviceTest : public ::testing::Test {
protected:
    void Open(int pageWidth = 100, int pageHeight = 1000)
    {
        // At 72 dpi one point is one pixel, so a font of size 9 is 9 pixels high and positions can
        // be added up by hand.
        font.SetPixelsPerInch(72);
        font.SetSize(9);
        surface = std::make_unique<FixedSurface>(pageWidth, pageHeight, font);
        AssignDevice(prn, [this] {
            auto created = std::make_unique<FixedDevice>(*surface, log);
            // Keeps a view of the device for reading Y. The text file owns the object, so this
            // pointer is no longer valid after CloseFile.
            device = &created->device;
            return created;
        });
        Rewrite(prn);
    }
    const std::vector<Drawn>& drawn() const { return surface->drawn; }

    TFont font;
    std::unique_ptr<FixedSurface> surface;
    DeviceLog log;
    TextDevice* device = nullptr;
    // Declared last so that it is destroyed first: a device left open writes to the log in its
    // destructor and refers to the surface.
    TextFile prn;
};

TEST_F(TextDeviceTest, ShortReceiptAdvancesByTallestTextPlusTwoAndEmptyLinesByTheCell)
{
    Open();
    font.SetSize(11);
    WriteLn(prn, {"SHOP"});
    font.SetSize(9);
    WriteLn(prn, {"ab", "cd"});
    // An empty line advances by the cell height of 9 alone, without the 2 extra pixels that a line
    // with text gets.
    WriteLn(prn, {""});
    Write(prn, {"x", "  "});
    Write(prn, {"1", " "});
    WriteLn(prn, {"7"});
    // The device goes with the job when the file is closed.
    const int yBeforeClose = device->Y();
    CloseFile(prn);

    // y goes 0, then 11 + 2 = 13, then 13 + 11 = 24; the empty line adds 9 and gives 33. The last
    // line is written by three statements, so its runs share y 33 and begin at 0, 30 and 50. Its
    // own 11 pixels lead to 44.
    const std::vector<Drawn> expected{
        {0, 0, "SHOP"}, {0, 13, "abcd"}, {0, 33, "x  "}, {30, 33, "1 "}, {50, 33, "7"},
    };
    EXPECT_EQ(drawn(), expected);
    EXPECT_EQ(yBeforeClose, 44);
    EXPECT_EQ(log.pieces, (std::vector<std::string>{"SHOP\r\n", "abcd\r\n", "\r\n", "x  ", "1 ", "7\r\n"}));
    EXPECT_TRUE(log.ended);
}

TEST_F(TextDeviceTest, TallerTextOnTheLineRaisesItsHeight)
{
    Open();
    Write(prn, {"a"});
    font.SetSize(11);
    Write(prn, {"B"}); // 11 high: not above the line's 9 + 2
    font.SetSize(12);
    Write(prn, {"C"});
    font.SetSize(9);
    WriteLn(prn, {"d"});
    WriteLn(prn, {"e"});
    // C is 12 high, above the line's 11, so the line grows to 12 + 2 = 14. Had B already raised it
    // to 13, C would not have exceeded that and e would stand at 13.
    EXPECT_EQ(drawn().back(), (Drawn{0, 14, "e"}));
}

TEST_F(TextDeviceTest, LineWiderThanThePageBreaksBetweenWholeCharacters)
{
    Open();
    WriteLn(prn, {"0123456789AB"});
    // Nine digits take 90 pixels and 中 would end at 110, so the whole character moves down
    // although one of its bytes would have fitted.
    WriteLn(prn, {"012345678" + kZhong + kWen});
    WriteLn(prn, {"Z"});
    const std::vector<Drawn> expected{
        {0, 0, "0123456789"}, {0, 11, "AB"}, {0, 22, "012345678"}, {0, 33, kZhong + kWen}, {0, 44, "Z"},
    };
    EXPECT_EQ(drawn(), expected);
}

TEST_F(TextDeviceTest, TextAfterOthersOnTheLineMovesToTheNextLineWhenItDoesNotFit)
{
    Open();
    Write(prn, {"01234567"});
    WriteLn(prn, {"89AB"});
    // The first statement ends at x 80, leaving room for two bytes. The second is split there: 89
    // fills the line and AB starts the next one.
    EXPECT_EQ(drawn(), (std::vector<Drawn>{{0, 0, "01234567"}, {80, 0, "89"}, {0, 11, "AB"}}));
}

// The text ahead of the tab, and where the b after it must be drawn.
struct TabCase {
    std::string before;
    Drawn after;
};

class TextDeviceTabTest : public TextDeviceTest, public ::testing::WithParamInterface<TabCase> {};

// Tab stops every 8 average characters, 40 pixels; the page is 100 wide.
TEST_P(TextDeviceTabTest, TabMovesToTheNextStopAtLeastTwoPixelsOn)
{
    Open();
    WriteLn(prn, {GetParam().before + "\tb"});
    EXPECT_EQ(drawn().back(), GetParam().after);
}

// At x 0 and x 30 the next stop is 40. abcd ends exactly on 40, which does not count as ahead, so
// the tab goes to 80. abcdefgh ends on 80, and the next stop, 120, lies beyond the page, so b
// starts a new line.
INSTANTIATE_TEST_SUITE_P(Stops, TextDeviceTabTest,
                         ::testing::Values(TabCase{"", {40, 0, "b"}}, TabCase{"abc", {40, 0, "b"}},
                                           TabCase{"abcd", {80, 0, "b"}}, TabCase{"abcdefgh", {0, 11, "b"}}));

TEST_F(TextDeviceTest, FormFeedStartsANewPageAtItsTop)
{
    Open();
    WriteLn(prn, {"ab"});
    WriteLn(prn, {"cd\fef"});
    WriteLn(prn, {"gh"});
    EXPECT_EQ(surface->pageBreaks, 1);
    // The form feed returns both x and y to 0: ef is at the left edge, not after cd. Its line end
    // then advances as usual, so gh is at 11.
    EXPECT_EQ(drawn(), (std::vector<Drawn>{{0, 0, "ab"}, {0, 11, "cd"}, {0, 0, "ef"}, {0, 11, "gh"}}));
}

TEST_F(TextDeviceTest, NewPageWhenTheAdvanceLeavesLessThanTwoLinesOfPage)
{
    Open(100, 50);
    for (const char* line : {"1", "2", "3", "4"})
        WriteLn(prn, {line});
    // After line 3 y is 33, more than 50 - 2 * 11.
    EXPECT_EQ(surface->pageBreaks, 1);
    EXPECT_EQ(drawn(), (std::vector<Drawn>{{0, 0, "1"}, {0, 11, "2"}, {0, 22, "3"}, {0, 0, "4"}}));
}

TEST_F(TextDeviceTest, EmptyLinesBreakThePageOnlyPastItsHeight)
{
    Open(100, 30);
    for (int i = 0; i < 3; ++i)
        WriteLn(prn, {""});
    // Three empty lines reach 27, within the 30 pixels. The two-line reserve that text lines keep
    // would have broken the page earlier. The fourth would reach 36, so y returns to 0.
    EXPECT_EQ(surface->pageBreaks, 0);
    EXPECT_EQ(device->Y(), 27);
    WriteLn(prn, {""});
    EXPECT_EQ(surface->pageBreaks, 1);
    EXPECT_EQ(device->Y(), 0);
}

TEST_F(TextDeviceTest, CharacterWiderThanThePageGetsALineOfItsOwn)
{
    // 中 needs 20 pixels and the page has 15. It must still be drawn, since moving it down again
    // and again would never make it fit.
    Open(15);
    WriteLn(prn, {"a" + kZhong + "b"});
    // The line is empty here, so the character is drawn at once, with no blank line ahead of it.
    // The c that follows then moves down.
    Write(prn, {kZhong});
    Write(prn, {"c"});
    // Writes nothing but the line end, which closes the line holding c and takes y from 44 to 55.
    WriteLn(prn, {});
    const std::vector<Drawn> expected{
        {0, 0, "a"}, {0, 11, kZhong}, {0, 22, "b"}, {0, 33, kZhong}, {0, 44, "c"},
    };
    EXPECT_EQ(drawn(), expected);
    EXPECT_EQ(device->Y(), 55);
    EXPECT_EQ(surface->pageBreaks, 0);
}

// The name becomes part of the test's name, so it may hold only letters and digits.
struct PieceCase {
    std::string name;
    std::string text;
    std::vector<std::string> pieces;
};

class TextDevicePieceTest : public TextDeviceTest, public ::testing::WithParamInterface<PieceCase> {};

TEST_P(TextDevicePieceTest, StatementIsHandedOverInPiecesOfAtMost128BytesNeverSplittingACharacter)
{
    // Wide enough that no line wraps, so the pieces depend on the buffer alone.
    Open(100000);
    Write(prn, {GetParam().text});
    // The remainder is handed over when the statement ends, without waiting for a line end: 200
    // bytes give 128 and then 72.
    EXPECT_EQ(log.pieces, GetParam().pieces);
}

const std::string kA125(125, 'a'), kA126(126, 'a'), kA127(127, 'a'), kA128(128, 'a'), kA200(200, 'a');

// 126 + 2 bytes fill the buffer exactly and stay together, while 127 + 2 would need 129, so 中
// moves to the next piece. In the last case 文 would begin at byte 128 and moves too. The trail
// byte of 中 also looks like a lead byte, so the last byte alone cannot decide; characters have to
// be followed from the start.
INSTANTIATE_TEST_SUITE_P(
    Border, TextDevicePieceTest,
    ::testing::Values(PieceCase{"ascii", kA200, {kA128, std::string(72, 'a')}},
                      PieceCase{"exactlyFull", kA128, {kA128}},
                      PieceCase{"characterEndsTheBuffer", kA126 + kZhong, {kA126 + kZhong}},
                      PieceCase{"characterStraddles", kA127 + kZhong, {kA127, kZhong}},
                      PieceCase{"leadByteAfterACharacter", kA125 + kZhong + kWen, {kA125 + kZhong, kWen}}),
    [](const auto& info) { return info.param.name; });

TEST_F(TextDeviceTest, DoubleByteCharacterAtThePieceBorderIsDrawnWhole)
{
    Open(100000);
    Write(prn, {kA127 + kZhong});
    // The second piece continues on the same line at 127 * 10 = 1270, so a piece border does not
    // show in print.
    EXPECT_EQ(drawn(), (std::vector<Drawn>{{0, 0, kA127}, {1270, 0, kZhong}}));
}

TEST_F(TextDeviceTest, CarriageReturnOnlyEndsTheRunAndOtherControlBytesAreText)
{
    Open();
    WriteLn(prn, {"a\rb\x01\x1b"});
    // b is at x 10, not 0: the carriage return splits the run without moving back to the left
    // edge. The two control bytes are measured and drawn like letters.
    EXPECT_EQ(drawn(), (std::vector<Drawn>{{0, 0, "a"}, {10, 0, "b\x01\x1b"}}));
    // One line's advance, made by WriteLn's own line end; the carriage return inside the text adds
    // none.
    EXPECT_EQ(device->Y(), 11);
}

TEST(TextFileIOCheck, StatementsOnAFileNotOpenForOutputRaiseTheirCode)
{
    TextFile prn;
    // The inner handler checks the message and throws again, so the outer macro can confirm that
    // an exception came at all.
    EXPECT_THROW(
        {
            try {
                Rewrite(prn);
            } catch (const EInOutError& e) {
                EXPECT_EQ(e.Message(), "I/O error 102");
                throw;
            }
        },
        EInOutError);

    DeviceLog log;
    AssignDevice(prn, [&log]() -> std::unique_ptr<TextFileDevice> {
        struct Null : TextFileDevice {
            DeviceLog& log;
            explicit Null(DeviceLog& l) : log(l) {}
            void Draw(std::string_view piece) override { log.pieces.emplace_back(piece); }
            void End() override { log.ended = true; }
        };
        return std::make_unique<Null>(log);
    });
    // The file is now assigned but not opened. Writing reports 105 and closing reports 103,
    // whereas the unassigned file above gave 102.
    const std::vector<std::pair<std::function<void()>, std::string>> statements{
        {[&] { Write(prn, {"a"}); }, "I/O error 105"},
        {[&] { WriteLn(prn, {"a"}); }, "I/O error 105"},
        {[&] { CloseFile(prn); }, "I/O error 103"},
    };
    for (const auto& [statement, message] : statements) {
        try {
            statement();
            // Reached only if the statement did not throw, which would otherwise pass unnoticed.
            ADD_FAILURE() << "no error for " << message;
        } catch (const EInOutError& e) {
            EXPECT_EQ(e.Message(), message);
        }
    }
    // The refused statements have not spoiled the assignment: the same file now opens and writes.
    Rewrite(prn);
    WriteLn(prn, {"a"});
    CloseFile(prn);
    // Closing ends the right to write until another Rewrite. The list below shows that "b" never
    // reached the device.
    EXPECT_THROW(WriteLn(prn, {"b"}), EInOutError);
    EXPECT_EQ(log.pieces, std::vector<std::string>{"a\r\n"});
    EXPECT_TRUE(log.ended);
}

TEST_F(TextDeviceTest, BindingLeftUnclosedDropsItsDeviceWithoutEndingIt)
{
    font.SetPixelsPerInch(72);
    surface = std::make_unique<FixedSurface>(100, 100, font);
    {
        // A local file instead of the fixture's, so its destructor runs inside the test and the
        // log can be read afterwards.
        TextFile local;
        AssignDevice(local, [this] { return std::make_unique<FixedDevice>(*surface, log); });
        Rewrite(local);
        WriteLn(local, {"partial"});
    }
    EXPECT_TRUE(log.destroyed);
    // End must not run here, because on a printer it would send off a receipt that is only partly
    // written.
    EXPECT_FALSE(log.ended);
}

} // namespace
