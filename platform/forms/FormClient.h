#pragma once
// The widget that a form's layout is built on: the top widget of the .ui. Beside its name,
// windowTitle, windowIcon, font and size it carries the window's own settings, which the
// form reads when it adopts the layout (TForm::AdoptLayout). The layout gives each setting
// through its writer (uic calls setX for the property X); one it does not give stays missing.

#include <QColor>
#include <QString>
#include <QWidget>

#include <optional>

class FormClient : public QWidget {
public:
    struct Settings {
        // The form font's height, as a negative pixel count at PixelsPerInch.
        std::optional<int> fontHeight;
        // The window's outer top-left corner on the screen.
        std::optional<int> left;
        std::optional<int> top;
        std::optional<QColor> color;
        // "biSystemMenu", "biMinimize", "biMaximize", comma-separated.
        std::optional<QString> borderIcons;
        // The screen the layout was designed on, and the height that the form font
        // measured there.
        std::optional<int> pixelsPerInch;
        std::optional<int> textHeight;
    };

    using QWidget::QWidget;

    const Settings& Given() const { return settings_; }

    void setFontHeight(int height) { settings_.fontHeight = height; }
    void setLeft(int left) { settings_.left = left; }
    void setTop(int top) { settings_.top = top; }
    void setColor(const QColor& color) { settings_.color = color; }
    void setBorderIcons(const QString& icons) { settings_.borderIcons = icons; }
    void setPixelsPerInch(int pixelsPerInch) { settings_.pixelsPerInch = pixelsPerInch; }
    void setTextHeight(int height) { settings_.textHeight = height; }

private:
    Settings settings_;
};
