#pragma once
// A JPEG picture, kept as its file's bytes and decoded with libjpeg the first time it is
// drawn.

#include "Exceptions.h"

#include <QByteArray>
#include <QImage>

// The picture's data cannot be decoded.
TESSIVO_EXCEPTION_CLASS(EInvalidGraphic, Exception);

class TJPEGImage {
public:
    explicit TJPEGImage(QByteArray data);

    // Reads the picture from a file or a compiled-in resource (":/..."); raises
    // EInvalidGraphic when it cannot be read.
    static TJPEGImage FromFile(const QString& path);

    // The decoded pixels. The first call decodes; when that fails it raises EInvalidGraphic
    // with libjpeg's message once, and the picture is empty from then on.
    const QImage& Bitmap();

private:
    QByteArray data_;
    QImage bitmap_;
    bool decoded_ = false;
};

// Decodes JPEG data into RGB pixels; raises EInvalidGraphic with libjpeg's message.
QImage DecodeJpeg(const QByteArray& data);
