#pragma once
// The flat speed button: a button without a window of its own, so it never takes the
// keyboard focus; flat at rest, raised while the mouse is over it, sunken while pressed.

#include "Events.h"
#include "Scaling.h"

#include <QColor>
#include <QWidget>

class TFlatSpeedButton : public QWidget, public DesignedFont {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(QColor FontColor READ FontColor WRITE setFontColor)
    Q_PROPERTY(QColor Color READ Color WRITE setColor)
    Q_PROPERTY(QColor ColorFocused READ ColorFocused WRITE setColorFocused)
    Q_PROPERTY(QColor ColorDown READ ColorDown WRITE setColorDown)
    Q_PROPERTY(QColor ColorBorder READ ColorBorder WRITE setColorBorder)
    Q_PROPERTY(QColor ColorHighLight READ ColorHighLight WRITE setColorHighLight)
    Q_PROPERTY(QColor ColorShadow READ ColorShadow WRITE setColorShadow)
    Q_PROPERTY(int FontHeight READ FontHeight WRITE setFontHeight)
public:
    explicit TFlatSpeedButton(QWidget* parent = nullptr);

    // Runs under the guard when the left button, pressed on the button, is released over it.
    TNotifyEvent OnClick;

    QString Caption() const { return caption_; }
    void setCaption(const QString& caption);
    QColor FontColor() const { return fontColor_; }
    void setFontColor(const QColor& color);
    QColor Color() const { return color_; }
    void setColor(const QColor& color);
    QColor ColorFocused() const { return colorFocused_; }
    void setColorFocused(const QColor& color);
    QColor ColorDown() const { return colorDown_; }
    void setColorDown(const QColor& color);
    QColor ColorBorder() const { return colorBorder_; }
    void setColorBorder(const QColor& color);
    QColor ColorHighLight() const { return colorHighLight_; }
    void setColorHighLight(const QColor& color);
    QColor ColorShadow() const { return colorShadow_; }
    void setColorShadow(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    enum class Look { Rest, Hover, Down };
    Look CurrentLook() const;
    void ChangeColor(QColor& member, const QColor& color);

    QString caption_;
    QColor fontColor_;
    QColor color_;
    QColor colorFocused_;
    QColor colorDown_;
    QColor colorBorder_;
    QColor colorHighLight_;
    QColor colorShadow_;
    bool pressed_ = false;
    bool pointerInside_ = false;
};
