#pragma once
// The image control: a control without a window of its own that draws its JPEG picture,
// stretched to its own size with rows and columns repeated (no smoothing) when Stretch
// is on. With Align set to alClient it covers its parent's contents rect.

#include "JPEGImage.h"

#include <QWidget>
#include <optional>

class TImage : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Picture READ Picture WRITE setPicture)
    Q_PROPERTY(bool Stretch READ Stretch WRITE setStretch)
    Q_PROPERTY(TAlign Align READ Align WRITE setAlign)
public:
    enum TAlign { alNone, alClient };
    Q_ENUM(TAlign)

    explicit TImage(QWidget* parent = nullptr);

    // The file or compiled-in resource that the picture is read from; it is decoded when
    // first drawn, and a failure to decode goes to the guard then.
    QString Picture() const { return picturePath_; }
    void setPicture(const QString& path);
    bool Stretch() const { return stretch_; }
    void setStretch(bool on);
    TAlign Align() const { return align_; }
    void setAlign(TAlign align);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void FollowParent();

    QString picturePath_;
    std::optional<TJPEGImage> picture_;
    bool stretch_ = false;
    TAlign align_ = alNone;
};
