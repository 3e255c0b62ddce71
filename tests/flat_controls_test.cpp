// The flat-look controls under the mouse: the print button's states and when it clicks,
// the edit fields' hover colour and the length of their text, the label's click.

#include "BoxRecorder.h"
#include "Exceptions.h"
#include "FlatEdit.h"
#include "FlatSpeedButton.h"
#include "Label.h"
#include "LayoutForm.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

// The fill an edit field has at rest. EditHover also expects it under the mouse in the cases
// marked as not light.
const QColor kWindow(193, 215, 253);
const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);

// Googletest builds a new fixture for each test, so every test gets its own form and starts with
// clicks at 0.
class FlatControlsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form = std::make_unique<LayoutForm>();
        form->Show();
        // Focus needs an active window, so the tests wait for it here. If the wait fails, the
        // ASSERT leaves SetUp and the test body is skipped, which matters because button is still
        // null at that point.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        button = form->ui.FlatSpeedButton2;
        button->OnClick = [this](TObject* sender) {
            EXPECT_EQ(sender, button);
            ++clicks;
        };
        // Start with the pointer away from every control.
        QTest::mouseMove(form->Client(), QPoint(590, 560));
    }

    // Used both as a place to click and as the pixel that shows the fill, so it has to miss the
    // frame and the caption.
    QPoint Inside() const { return QPoint(6, 6); }
    QPoint Outside() const { return QPoint(button->width() + 20, button->height() + 20); }
    // grab() makes the widget paint itself into a pixmap, so the colour read is that of its
    // current state and doesn't depend on what covers it on the screen.
    static QColor Pixel(QWidget* widget, QPoint at) { return widget->grab().toImage().pixelColor(at); }

    std::unique_ptr<LayoutForm> form;
    TFlatSpeedButton* button = nullptr;
    int clicks = 0;
};

TEST_F(FlatControlsTest, TheButtonClicksOnlyWhenTheLeftButtonIsReleasedOverIt)
{
    QTest::mousePress(button, Qt::LeftButton, {}, Inside());
    // The release goes to the button with a position 20 pixels past its corner, as when the user
    // drags off before letting go.
    QTest::mouseRelease(button, Qt::LeftButton, {}, Outside());
    EXPECT_EQ(clicks, 0);

    QTest::mouseClick(button, Qt::RightButton, {}, Inside());
    EXPECT_EQ(clicks, 0);

    // The count goes from 0 to 1, so neither the abandoned press nor the right click left anything
    // behind that adds a click.
    QTest::mouseClick(button, Qt::LeftButton, {}, Inside());
    EXPECT_EQ(clicks, 1);
}

// The steps build on each other: rest, hover, press, then drag out with the button held. The two
// corners tell the frames apart: white and white at rest, white and black under the mouse, black
// and white when pressed.
TEST_F(FlatControlsTest, TheButtonPaintsRestHoverAndPressed)
{
    const QPoint fill = Inside();
    const QPoint topLeft(0, 0);
    const QPoint bottomRight(button->width() - 1, button->height() - 1);

    EXPECT_EQ(Pixel(button, fill), QColor(81, 158, 244));
    EXPECT_EQ(Pixel(button, topLeft), kWhite);
    EXPECT_EQ(Pixel(button, bottomRight), kWhite);

    QTest::mouseMove(button, Inside());
    EXPECT_EQ(Pixel(button, fill), QColor(81, 81, 255));
    EXPECT_EQ(Pixel(button, topLeft), kWhite);
    EXPECT_EQ(Pixel(button, bottomRight), kBlack);

    QTest::mousePress(button, Qt::LeftButton, {}, Inside());
    EXPECT_EQ(Pixel(button, fill), QColor(128, 128, 255));
    EXPECT_EQ(Pixel(button, topLeft), kBlack);
    EXPECT_EQ(Pixel(button, bottomRight), kWhite);

    // Held down with the pointer outside, the button is at rest again.
    QTest::mouseMove(button, Outside());
    EXPECT_EQ(Pixel(button, fill), QColor(81, 158, 244));
    // Ends the press begun above, so the test doesn't finish with the mouse button down.
    QTest::mouseRelease(button, Qt::LeftButton, {}, Outside());
}

// The bounding box of the caption's white pixels inside the frame.
QRect CaptionBox(const QImage& image)
{
    // A null QRect united with another gives that other one, so the first white pixel sets the box
    // and later ones widen it. The loops skip two pixels at each edge because the frame has white
    // in it too. The fills stay under the limit: (81, 158, 244) has a lightness of about 162 and
    // (128, 128, 255) about 191.
    QRect box;
    for (int y = 2; y < image.height() - 2; ++y)
        for (int x = 2; x < image.width() - 2; ++x)
            if (image.pixelColor(x, y).lightness() > 240)
                box |= QRect(x, y, 1, 1);
    return box;
}

TEST_F(FlatControlsTest, ThePressedCaptionShiftsOnePixelRightAndDown)
{
    const QRect atRest = CaptionBox(button->grab().toImage());
    // With no white pixel found there would be no caption to compare.
    ASSERT_FALSE(atRest.isEmpty());
    QTest::mousePress(button, Qt::LeftButton, {}, Inside());
    const QRect pressed = CaptionBox(button->grab().toImage());
    QTest::mouseRelease(button, Qt::LeftButton, {}, Outside());
    // Comparing whole rectangles checks the size as well as the place: a box starting at (10, 5)
    // has to start at (11, 6) with the same width and height.
    EXPECT_EQ(pressed, atRest.translated(1, 1));
}

TEST_F(FlatControlsTest, AClickHandlerFailureGoesToTheGuardAndReleasesTheButton)
{
    BoxRecorder boxes;
    // Takes the place of the counting handler. The message has no full stop, and the box is
    // expected to add one.
    button->OnClick = [](TObject*) { throw Exception("Printing in progress"); };
    QTest::mouseClick(button, Qt::LeftButton, {}, Inside());
    EXPECT_EQ(boxes.Texts(), QStringList{"Printing in progress."});
    // The exception leaves the handler in the middle of the release, so this checks that the mouse
    // isn't still grabbed. The rest colour below then shows that no pressed or hover state has
    // stuck.
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    QTest::mouseMove(form->Client(), QPoint(590, 560));
    EXPECT_EQ(Pixel(button, Inside()), QColor(81, 158, 244));
}

// The names are Qt object names for findChild; light says whether the hovered field turns white.
struct HoverCase {
    const char* focused;
    const char* hovered;
    bool light;
};

class EditHover : public FlatControlsTest, public ::testing::WithParamInterface<HoverCase> {};

TEST_P(EditHover, LightOnlyWhenNoOtherFlatEditHasTheFocus)
{
    const HoverCase& c = GetParam();
    // Looked up as a plain QWidget because the focus goes to the grid in some cases and to an edit
    // field in another.
    auto* focused = form->Client()->findChild<QWidget*>(c.focused);
    FocusControl(focused);
    auto* edit = form->Client()->findChild<TFlatEdit*>(c.hovered);
    // One point near each end at half height, so the colour has to reach across the field and not
    // just lie behind the text.
    const QPoint band(2, edit->height() / 2);
    const QPoint end(edit->width() - 4, edit->height() / 2);
    EXPECT_EQ(edit->FillColor(), kWindow);

    QTest::mouseMove(edit, QPoint(edit->width() / 2, edit->height() / 2));
    const QColor expected = c.light ? kWhite : kWindow;
    EXPECT_EQ(edit->FillColor(), expected);
    EXPECT_EQ(Pixel(edit, band), expected);
    EXPECT_EQ(Pixel(edit, end), expected);
    // The frame keeps its colour whether or not the fill changes.
    EXPECT_EQ(Pixel(edit, QPoint(0, 0)), QColor(160, 150, 131));

    QTest::mouseMove(form->Client(), QPoint(590, 560));
    EXPECT_EQ(edit->FillColor(), kWindow);
}

// FlatEdit5 lights up with the grid focused but not with FlatEdit2 focused. FlatEdit1 stays as it
// is even with the grid focused.
INSTANTIATE_TEST_SUITE_P(Focus, EditHover,
                         ::testing::Values(HoverCase{"DBGrid1", "FlatEdit5", true},
                                           HoverCase{"DBGrid1", "FlatEdit1", false},
                                           HoverCase{"FlatEdit2", "FlatEdit5", false}),
                         [](const ::testing::TestParamInfo<HoverCase>& info) {
                             // Gives names such as DBGrid1_FlatEdit5. Both parts are needed, since
                             // test names must be unique and each field name alone occurs twice
                             // among the cases.
                             return std::string(info.param.focused) + "_" + info.param.hovered;
                         });

TEST_F(FlatControlsTest, EditFieldsTakeTextOfAnyLength)
{
    // More than the 32767 characters a QLineEdit takes by default, so a field left at that limit
    // would cut the text.
    const QString longer(40000, 'x');
    for (TFlatEdit* edit : form->Client()->findChildren<TFlatEdit*>()) {
        edit->SetText(longer);
        EXPECT_EQ(edit->Text(), longer) << edit->objectName().toStdString();
        // A disabled field can't take the focus, so it is tested with SetText only.
        if (!edit->isEnabled())
            continue;
        FocusControl(edit);
        // Puts the caret at the end with nothing selected; otherwise the typed letters could
        // replace the text or land inside it.
        edit->end(false);
        QTest::keyClicks(edit, "yz");
        EXPECT_EQ(edit->Text(), longer + "yz") << edit->objectName().toStdString();
    }
}

TEST_F(FlatControlsTest, TheLabelClicksWhenReleasedOverIt)
{
    TLabel* contact = form->ui.Label2;
    int labelClicks = 0;
    // The handler refers to a local counter, so the label mustn't be clicked after this test body
    // ends.
    contact->OnClick = [&](TObject*) { ++labelClicks; };
    QTest::mousePress(contact, Qt::LeftButton, {}, QPoint(5, 5));
    // Thirty pixels above the label's top edge.
    QTest::mouseRelease(contact, Qt::LeftButton, {}, QPoint(5, -30));
    EXPECT_EQ(labelClicks, 0);
    QTest::mouseClick(contact, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(labelClicks, 1);
    EXPECT_EQ(contact->cursor().shape(), Qt::ArrowCursor);
}

} // namespace
