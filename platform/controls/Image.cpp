/*
 * Shows a picture that is loaded when set but decoded in the first paint that needs it. An event
 * filter on the parent keeps the control's geometry in step when it is aligned.
 */
#include "Image.h"

#include "Guard.h"

#include <QEvent>
#include <QPainter>

TImage::TImage(QWidget* parent) : QWidget(parent)
{
    if (parent)
        parent->installEventFilter(this);
}

void TImage::setPicture(const QString& path)
{
    // This comes first because it raises when the file cannot be read; the old picture and path
    // then both stay in place.
    picture_ = TJPEGImage::FromFile(path);
    picturePath_ = path;
    update();
}

void TImage::setStretch(bool on)
{
    if (stretch_ == on)
        return;
    stretch_ = on;
    update();
}

void TImage::setAlign(TAlign align)
{
    if (align_ == align)
        return;
    align_ = align;
    FollowParent();
}

void TImage::FollowParent()
{
    if (align_ == alClient && parentWidget())
        setGeometry(parentWidget()->contentsRect());
}

void TImage::paintEvent(QPaintEvent*)
{
    if (!picture_)
        return;
    const QImage* bitmap = nullptr;
    // Decoded before the painter opens, so that an error box shown by the guard does not
    // come up in the middle of a paint on this widget.
    if (!Guarded([&] { bitmap = &picture_->Bitmap(); }) || bitmap->isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(stretch_ ? rect() : QRect(QPoint(0, 0), bitmap->size()), *bitmap);
}

bool TImage::eventFilter(QObject* watched, QEvent* event)
{
    // Filters on former parents are not removed, so the check against the current parent keeps
    // their resizes from counting. The parent already has its new size when this event arrives.
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        FollowParent();
    return QWidget::eventFilter(watched, event);
}

void TImage::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ParentChange) {
        // Installing the filter again on the same parent does not make it run twice.
        if (parentWidget())
            parentWidget()->installEventFilter(this);
        FollowParent();
    }
}
