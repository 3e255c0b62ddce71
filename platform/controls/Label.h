#pragma once
// The label: one line of text without a window of its own, left-justified. With AutoSize
// on it takes the size of its text, its left edge fixed; otherwise it clips the text to its
// box. Transparent lets what lies beneath show around the text.

#include "Events.h"
#include "Scaling.h"

#include <QColor>
#include <QWidget>

class TLabel : public QWidget, public DesignedFont {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE setAutoSize)
    Q_PROPERTY(bool Transparent READ Transparent WRITE setTransparent)
    Q_PROPERTY(QColor FontColor READ FontColor WRITE setFontColor)
    Q_PROPERTY(int FontHeight READ FontHeight WRITE setFontHeight)
public:
    explicit TLabel(QWidget* parent = nullptr);

    // Runs under the guard when the left button, pressed on the label, is released over it.
    TNotifyEvent OnClick;

    QString Caption() const { return caption_; }
    void setCaption(const QString& caption);
    bool AutoSize() const { return autoSize_; }
    void setAutoSize(bool on);
    bool Transparent() const { return transparent_; }
    void setTransparent(bool on);
    QColor FontColor() const { return fontColor_; }
    void setFontColor(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void AdjustSize();

    QString caption_;
    bool autoSize_ = false;
    bool transparent_ = false;
    QColor fontColor_;
    bool pressed_ = false;
};
