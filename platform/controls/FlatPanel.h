#pragma once
// The flat panel: a container filled in its parent's colour inside a 1-pixel frame, with
// its caption centred. Its contents rect is the inside of the frame.

#include <QColor>
#include <QWidget>

class TFlatPanel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(QColor ColorHighLight READ ColorHighLight WRITE setColorHighLight)
    Q_PROPERTY(QColor ColorShadow READ ColorShadow WRITE setColorShadow)
public:
    explicit TFlatPanel(QWidget* parent = nullptr);

    QString Caption() const { return caption_; }
    void setCaption(const QString& caption);
    // The top and left edges of the frame.
    QColor ColorHighLight() const { return colorHighLight_; }
    void setColorHighLight(const QColor& color);
    // The bottom and right edges of the frame.
    QColor ColorShadow() const { return colorShadow_; }
    void setColorShadow(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
    QColor colorHighLight_;
    QColor colorShadow_;
};
