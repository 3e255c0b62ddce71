#include "JPEGImage.h"

#include <QFile>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <new>
#include <utility>
#include <vector>

#include <jpeglib.h>

namespace {

// libjpeg's fatal errors come back here by longjmp: its error_exit must not return, and
// an exception must not unwind through its C frames.
struct ErrorTrap {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void JumpBack(j_common_ptr info)
{
    auto* trap = reinterpret_cast<ErrorTrap*>(info->err);
    trap->manager.format_message(info, trap->message);
    std::longjmp(trap->jump, 1);
}

// Warnings (a damaged or cut-off stream) leave libjpeg decoding what it can: such a picture
// is drawn as it comes out, not refused.
void IgnoreMessage(j_common_ptr) {}

struct Pixels {
    unsigned width = 0;
    unsigned height = 0;
    std::vector<JSAMPLE> rgb;
};

// No object with a destructor lives in this frame between setjmp and the jump back; the
// results go to `out` and `trap`, which the caller owns.
bool DecodeInto(const QByteArray& data, Pixels* out, ErrorTrap* trap)
{
    jpeg_decompress_struct info;
    info.err = jpeg_std_error(&trap->manager);
    trap->manager.error_exit = JumpBack;
    trap->manager.output_message = IgnoreMessage;
    if (setjmp(trap->jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(data.constData()), static_cast<unsigned long>(data.size()));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    out->width = info.output_width;
    out->height = info.output_height;
    try {
        out->rgb.resize(std::size_t(out->width) * out->height * 3);
    } catch (...) {
        jpeg_destroy_decompress(&info);
        throw;
    }
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = out->rgb.data() + std::size_t(info.output_scanline) * out->width * 3;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

} // namespace

QImage DecodeJpeg(const QByteArray& data)
{
    Pixels pixels;
    ErrorTrap trap{};
    if (!DecodeInto(data, &pixels, &trap))
        throw EInvalidGraphic(trap.message);
    QImage image(int(pixels.width), int(pixels.height), QImage::Format_RGB888);
    if (image.isNull())
        throw std::bad_alloc();
    for (unsigned y = 0; y < pixels.height; ++y)
        std::memcpy(image.scanLine(int(y)), pixels.rgb.data() + std::size_t(y) * pixels.width * 3, pixels.width * 3);
    return image;
}

TJPEGImage::TJPEGImage(QByteArray data) : data_(std::move(data)) {}

TJPEGImage TJPEGImage::FromFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EInvalidGraphic("Cannot open picture " + path.toStdString() + ": " + file.errorString().toStdString());
    return TJPEGImage(file.readAll());
}

const QImage& TJPEGImage::Bitmap()
{
    if (!decoded_) {
        decoded_ = true;
        QByteArray data = std::exchange(data_, QByteArray());
        bitmap_ = DecodeJpeg(data);
    }
    return bitmap_;
}
