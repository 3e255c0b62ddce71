// The receipt window as the layout makes it: its own settings, where every control sits,
// the colours of a grabbed window at telling points, scrolling, and the scaling rule.

#include "Form.h"
#include "LayoutForm.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Colours that several tests share. kWindow is also the fill expected of a field without the
// focus, kWhite that of the field with it.
const QColor kWindow(193, 215, 253);
const QColor kFrame(160, 150, 131);
const QColor kWhite(255, 255, 255);

// Scales with rounding to the nearest whole number, halves upwards, for values of zero or more and
// a positive divisor: MulDiv(5, 1, 2) is (5 + 1) / 2 = 3. The product is formed in long long, so
// that it cannot overflow an int.
int MulDiv(int value, int multiplier, int divisor)
{
    return static_cast<int>((static_cast<long long>(value) * multiplier + divisor / 2) / divisor);
}

class WindowLookTest : public ::testing::Test {
protected:
    // Every test but the last starts here. `adjust` is handed to LayoutForm's constructor, so a
    // test can change layout settings before the form takes its size from them. The function
    // returns void because ASSERT_TRUE requires it.
    void Open(const std::function<void(FormClient*)>& adjust = {})
    {
        form = std::make_unique<LayoutForm>(adjust);
        form->Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        // A fixed date and a fixed focus make the grabbed pixels repeatable; the colour tests
        // count on this field being the focused one.
        form->ui.FlatEdit2->setText("2026-12-18");
        form->ui.FlatEdit2->SetFocus();
    }
    // Finds a control at any depth below the client by its object name; null when there is none,
    // so callers assert the result before using it.
    QWidget* Control(const char* name) const { return form->Client()->findChild<QWidget*>(name); }
    QImage Grab() const { return form->grab().toImage(); }

    std::unique_ptr<LayoutForm> form;
};

TEST_F(WindowLookTest, TheWindowTakesItsSettingsFromTheLayout)
{
    Open();
    EXPECT_EQ(form->objectName(), "FormMain");
    EXPECT_EQ(form->windowTitle(), QString::fromUtf8("Tessivo-支持所有接口的POS58小票打印机(需要安装打印机驱动)  V" TESSIVO_VERSION));
    EXPECT_EQ(form->frameGeometry(), QRect(222, 51, 598, 644));
    const Qt::WindowFlags flags = form->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(form->palette().color(QPalette::Window), kWindow);
    EXPECT_TRUE(form->windowIcon().availableSizes().contains(QSize(48, 48)));
    // The client reaches exactly as far as its outermost controls: FlatPanel1 ends at 16 + 553 =
    // 569 across and Label2 at 584 + 20 = 604 down.
    EXPECT_EQ(form->Client()->size(), QSize(569, 604));
}

TEST_F(WindowLookTest, ControlsAreCreatedInTheLayoutsOrder)
{
    Open();
    // Qt keeps children in the order they were created unless one is raised or lowered, so this
    // list shows creation and stacking order at once. Direct children alone are taken, otherwise
    // the panel's controls would turn up in the client's list.
    const auto names = [](QWidget* parent) {
        QStringList list;
        for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            list << child->objectName();
        return list;
    };
    EXPECT_EQ(names(form->Client()), (QStringList{"Label1", "Label8", "Label2", "FlatPanel1"}));
    EXPECT_EQ(names(Control("FlatPanel1")),
              (QStringList{"Image1", "FlatSpeedButton2", "Label5", "Label6", "Label7", "Label3", "Label4", "Label9",
                           "Label10", "Label11", "FlatEdit1", "FlatEdit2", "FlatEdit3", "DBGrid1", "FlatEdit5",
                           "FlatEdit6", "FlatEdit7", "FlatEdit8"}));
}

// One control's expected place, relative to its parent. FlatEdit2 at (56, 56) on the panel at (16,
// 32) therefore appears at (72, 88) in the window.
struct Place {
    const char* name;
    QRect box; // for a control that sizes itself, only the top-left corner counts
    int fontPixels;
};

class DesignedPlaces : public WindowLookTest, public ::testing::WithParamInterface<Place> {};

TEST_P(DesignedPlaces, HoldAtNinetySixPixelsPerInch)
{
    Open();
    const Place& p = GetParam();
    QWidget* control = Control(p.name);
    ASSERT_TRUE(control);
    // A control without an AutoSize property yields an invalid variant, which reads as false, so
    // it is held to its full box.
    const bool sizesItself = control->property("AutoSize").toBool() || control->inherits("TFlatEdit");
    EXPECT_EQ(control->pos(), p.box.topLeft());
    if (!sizesItself) {
        EXPECT_EQ(control->size(), p.box.size());
    }
    if (control->inherits("TFlatEdit")) {
        EXPECT_EQ(control->width(), p.box.width());
        // An edit keeps the layout's width but takes its height from its font, so the 26 in the
        // table is not compared.
        EXPECT_EQ(control->height(), control->fontMetrics().height() + 6);
    }
    if (control->property("AutoSize").toBool()) {
        const QFontMetrics metrics = control->fontMetrics();
        EXPECT_EQ(control->size(), QSize(metrics.horizontalAdvance(control->property("Caption").toString()), metrics.height()));
    }
    EXPECT_EQ(control->font().pixelSize(), p.fontPixels);
}

INSTANTIATE_TEST_SUITE_P(
    Layout, DesignedPlaces,
    ::testing::Values(Place{"Label1", {216, 8, 177, 20}, 16}, Place{"Label8", {214, 7, 169, 20}, 16},
                      Place{"Label2", {40, 584, 513, 20}, 16}, Place{"FlatPanel1", {16, 32, 553, 473}, 13},
                      Place{"Image1", {1, 1, 551, 471}, 13}, Place{"FlatSpeedButton2", {224, 432, 137, 33}, 16},
                      Place{"Label7", {168, 24, 0, 0}, 13}, Place{"Label5", {16, 64, 0, 0}, 13},
                      Place{"Label6", {360, 64, 0, 0}, 13}, Place{"Label3", {184, 320, 0, 0}, 11},
                      Place{"Label4", {16, 352, 81, 16}, 13}, Place{"Label9", {288, 352, 81, 16}, 13},
                      Place{"Label10", {16, 392, 0, 0}, 13}, Place{"Label11", {288, 392, 0, 0}, 13},
                      Place{"FlatEdit1", {208, 16, 185, 26}, 16}, Place{"FlatEdit2", {56, 56, 137, 26}, 16},
                      Place{"FlatEdit3", {400, 56, 137, 26}, 16}, Place{"DBGrid1", {16, 96, 521, 217}, 16},
                      Place{"FlatEdit5", {88, 344, 177, 26}, 16}, Place{"FlatEdit6", {368, 344, 169, 26}, 16},
                      Place{"FlatEdit7", {88, 384, 177, 26}, 16}, Place{"FlatEdit8", {368, 384, 169, 26}, 16}),
    [](const ::testing::TestParamInfo<Place>& info) { return std::string(info.param.name); });

// One pixel of the grab and its expected colour. The tolerance applies to each channel by itself;
// 0 demands an exact match, and the picture's rows are allowed 3.
struct Point {
    const char* what;
    QPoint at; // in the window's client area
    QColor colour;
    int tolerance;
};

class TellingPoints : public WindowLookTest, public ::testing::WithParamInterface<Point> {};

TEST_P(TellingPoints, HaveTheirColour)
{
    Open();
    const Point& p = GetParam();
    const QColor actual = Grab().pixelColor(p.at);
    EXPECT_NEAR(actual.red(), p.colour.red(), p.tolerance) << p.what;
    EXPECT_NEAR(actual.green(), p.colour.green(), p.tolerance) << p.what;
    EXPECT_NEAR(actual.blue(), p.colour.blue(), p.tolerance) << p.what;
}

// The panel is at (16, 32), its picture at (17, 33); fields and button are on the panel.
INSTANTIATE_TEST_SUITE_P(
    Window, TellingPoints,
    ::testing::Values(Point{"Window", {300, 540}, kWindow, 0}, Point{"WindowRightOfPanel", {580, 300}, kWindow, 0},
                      Point{"PanelFrameTopLeft", {16, 32}, kFrame, 0},
                      Point{"PanelFrameBottomRight", {568, 504}, kFrame, 0},
                      Point{"PictureTopRow", {20, 33}, QColor(184, 220, 246), 3},
                      Point{"PictureBottomRow", {20, 503}, QColor(137, 199, 248), 3},
                      Point{"ButtonFill", {246, 470}, QColor(81, 158, 244), 0},
                      Point{"ButtonFrame", {240, 464}, kWhite, 0},
                      Point{"FocusedDateField", {74, 100}, kWhite, 0},
                      Point{"FocusedDateFieldFrame", {72, 88}, kFrame, 0},
                      Point{"CashierField", {418, 100}, kWindow, 0},
                      Point{"CashierFieldFrame", {416, 88}, kFrame, 0},
                      Point{"ShopNameField", {226, 60}, kWindow, 0}),
    [](const ::testing::TestParamInfo<Point>& info) { return std::string(info.param.what); });

// Pixels of one colour family in a box of the grab.
QRect BoxOf(const QImage& image, const QRect& area, const std::function<bool(const QColor&)>& matches)
{
    // Starts as a null rectangle, which a union ignores, so no match leaves it empty and callers
    // can test isEmpty(). Matches at (3, 4) and (7, 5) give a 5x2 box at (3, 4).
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (matches(image.pixelColor(x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}

TEST_F(WindowLookTest, TheTitleIsPurpleWithAWhiteCopyTwoRightOneDown)
{
    Open();
    const QImage image = Grab();
    const QRect title(200, 0, 220, 30);
    const QRect purple = BoxOf(image, title, [](const QColor& c) {
        return c.red() > 100 && c.red() < 160 && c.green() < 40 && c.blue() > 100 && c.blue() < 160;
    });
    const QRect white = BoxOf(image, title, [](const QColor& c) { return c.red() > 245 && c.green() > 245 && c.blue() > 245; });
    ASSERT_FALSE(purple.isEmpty());
    ASSERT_FALSE(white.isEmpty());
    // Right and bottom edges are compared because there the white copy sticks out from under the
    // purple text; its left and top edges may be covered. The offsets follow from the labels'
    // corners, (216, 8) against (214, 7).
    EXPECT_EQ(white.right() - purple.right(), 2);
    EXPECT_EQ(white.bottom() - purple.bottom(), 1);
}

TEST_F(WindowLookTest, TextsShowInTheirColours)
{
    Open();
    const QImage image = Grab();
    // Builds a matcher for one colour, each channel less than 30 away. `want` is captured by value
    // since the matcher outlives the call that made it.
    const auto near = [](QColor want) {
        return [want](const QColor& c) {
            return std::abs(c.red() - want.red()) < 30 && std::abs(c.green() - want.green()) < 30 &&
                   std::abs(c.blue() - want.blue()) < 30;
        };
    };
    EXPECT_FALSE(BoxOf(image, QRect(40, 584, 513, 20), near(QColor(0, 0, 128))).isEmpty()) << "contact line";
    // The hint is Label3, at (184, 320) on the panel, hence (200, 352) in the window.
    EXPECT_FALSE(BoxOf(image, QRect(200, 352, 220, 13), near(QColor(128, 128, 128))).isEmpty()) << "hint";
    // The area stays inside the button, which spans 240 to 376 across and 464 to 496 down; its
    // frame is white too and would otherwise pass for the caption.
    EXPECT_FALSE(BoxOf(image, QRect(300, 470, 60, 20), near(kWhite)).isEmpty()) << "button caption";
}

TEST_F(WindowLookTest, ThePicturesDarkestBandIsLevelWithTheGridsBottom)
{
    Open();
    const QImage image = Grab();
    // The search covers the picture's rows, 33 to 503. On a tie the upper row stays, because a
    // later one must be strictly darker to replace it.
    int darkest = 33;
    for (int y = 33; y <= 503; ++y) {
        // Columns 17 to 31 lie between the panel's frame and its leftmost controls, which begin at
        // 16 + 16 = 32, so nothing covers the picture there. Each row must be of one colour before
        // its first pixel can speak for it.
        for (int x = 17; x < 32; ++x)
            ASSERT_EQ(image.pixelColor(x, y), image.pixelColor(17, y)) << x << "," << y;
        if (image.pixelColor(17, y).lightness() < image.pixelColor(17, darkest).lightness())
            darkest = y;
    }
    // Panel top, grid top on the panel and grid height: 345 in window coordinates.
    const int gridBottom = 32 + 96 + 217;
    EXPECT_NEAR(darkest, gridBottom, 15);
}

TEST_F(WindowLookTest, ASmallerWindowScrollsALargerOneLeavesSpaceAndNothingMoves)
{
    Open();
    auto* scroll = form->findChild<QScrollArea*>();
    const QRect date = form->ui.FlatEdit2->geometry();
    const QRect panel = form->ui.FlatPanel1->geometry();

    form->resize(300, 300);
    // Lets the event loop run, so that the scroll area has laid itself out and shown or hidden its
    // bars before they are checked.
    QTest::qWait(20);
    EXPECT_TRUE(scroll->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(scroll->verticalScrollBar()->isVisible());
    EXPECT_EQ(form->ui.FlatEdit2->geometry(), date);

    form->resize(900, 900);
    QTest::qWait(20);
    EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
    EXPECT_EQ(form->ui.FlatEdit2->geometry(), date);
    EXPECT_EQ(form->ui.FlatPanel1->geometry(), panel);
    // This point lies beyond the 569x604 client, in the space that the larger window adds.
    EXPECT_EQ(Grab().pixelColor(850, 850), kWindow);
}

// The two layout settings that decide the scale: the resolution it was designed at, and the height
// its form font measured there.
struct Scaling {
    const char* name;
    int pixelsPerInch;
    int textHeight;
};

class ScalingRule : public WindowLookTest, public ::testing::WithParamInterface<Scaling> {};

TEST_P(ScalingRule, ScalesTheWholeLayoutByTheMeasuredTextHeight)
{
    const Scaling& s = GetParam();
    Open([&](FormClient* layout) {
        layout->setPixelsPerInch(s.pixelsPerInch);
        layout->setTextHeight(s.textHeight);
    });
    QFont formFont("MS Sans Serif");
    // The form font follows the screen's resolution, not the text height. At 96 dots per inch, a
    // layout designed at 120 gets MulDiv(13, 96, 120) = 10 pixels.
    formFont.setPixelSize(MulDiv(13, form->logicalDpiY(), s.pixelsPerInch));
    // Everything else scales by m / d, the measured height of that font over the designed one.
    const int m = QFontMetrics(formFont).height();
    const int d = s.textHeight;
    // With equal heights the scale would be 1 and the checks below would pass without any scaling.
    ASSERT_NE(m, d);
    // Scales the edges and takes the size from their difference, so controls that touch still
    // touch afterwards. With m = 16 and d = 12, a box from 56 to 193 becomes 75 to 257, 182 wide,
    // whereas scaling its width of 137 directly would give 183.
    const auto edges = [&](QRect box) {
        const int left = MulDiv(box.left(), m, d), top = MulDiv(box.top(), m, d);
        return QRect(left, top, MulDiv(box.left() + box.width(), m, d) - left, MulDiv(box.top() + box.height(), m, d) - top);
    };

    EXPECT_EQ(form->Client()->font().pixelSize(), formFont.pixelSize());
    EXPECT_EQ(form->ui.FlatPanel1->geometry(), edges({16, 32, 553, 473}));
    // The picture is expected to fill the panel inside its frame, so it is compared with the
    // panel's contents and not with its own scaled box.
    EXPECT_EQ(form->ui.Image1->geometry(), form->ui.FlatPanel1->contentsRect());
    EXPECT_EQ(form->ui.FlatSpeedButton2->geometry(), edges({224, 432, 137, 33}));
    EXPECT_EQ(form->ui.DBGrid1->geometry(), edges({16, 96, 521, 217}));
    const std::vector<TColumn>& columns = form->ui.DBGrid1->Columns();
    ASSERT_EQ(columns.size(), 3u);
    EXPECT_EQ(columns[0].Width, MulDiv(218, m, d));
    EXPECT_EQ(columns[2].Width, MulDiv(130, m, d));
    // The view's column is one pixel wider than the scaled Width.
    EXPECT_EQ(form->ui.DBGrid1->columnWidth(1), MulDiv(100, m, d) + 1);
    const QRect date = edges({56, 56, 137, 26});
    EXPECT_EQ(form->ui.FlatEdit2->pos(), date.topLeft());
    EXPECT_EQ(form->ui.FlatEdit2->width(), date.width());
    EXPECT_EQ(form->ui.FlatEdit2->height(), form->ui.FlatEdit2->fontMetrics().height() + 6);
    EXPECT_EQ(form->ui.FlatEdit2->font().pixelSize(), MulDiv(16, m, d));
    EXPECT_EQ(form->ui.Label3->font().pixelSize(), MulDiv(11, m, d));
    EXPECT_EQ(form->ui.Label5->pos(), QPoint(MulDiv(16, m, d), MulDiv(64, m, d)));
    // The outer size is scaled directly as a width and a height, without the edge rule.
    EXPECT_EQ(form->frameGeometry().size(), QSize(MulDiv(598, m, d), MulDiv(644, m, d)));
}

INSTANTIATE_TEST_SUITE_P(Screens, ScalingRule,
                         ::testing::Values(Scaling{"TallerFormFont", 96, 12}, Scaling{"DesignedAt120", 120, 15}),
                         [](const ::testing::TestParamInfo<Scaling>& info) { return std::string(info.param.name); });

// A layout that lacks one of the form's settings, or gives one that cannot be read.
TEST_F(WindowLookTest, ALayoutWithoutTheFormsSettingsCannotBeRead)
{
    // Every setting but the text height is given, so its absence is what AdoptLayout must report.
    // The setters accept an incomplete layout; the check comes when it is adopted.
    TForm withoutTextHeight;
    FormClient* settings = withoutTextHeight.Client();
    settings->setBorderIcons("biSystemMenu");
    settings->setColor(kWindow);
    settings->setFontHeight(-13);
    settings->setPixelsPerInch(96);
    settings->setLeft(0);
    settings->setTop(0);
    EXPECT_THROW(withoutTextHeight.AdoptLayout(), EReadError);
    // Zero cannot serve as a text height, since the scale divides by it.
    EXPECT_THROW(LayoutForm([](FormClient* layout) { layout->setTextHeight(0); }), EReadError);
    // One unknown name in the list spoils the whole setting, even beside a known one.
    EXPECT_THROW(LayoutForm([](FormClient* layout) { layout->setBorderIcons("biSystemMenu,biHelp"); }), EReadError);
}

} // namespace
