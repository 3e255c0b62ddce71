#pragma once
// The printer canvas and its font. The font outlives the jobs: its size stays as the last
// receipt set it. Its face never changes (PrinterFace.h).

class TFont {
public:
    // In points; applies to all text drawn after it.
    int Size() const { return size_; }
    void SetSize(int points) { size_ = points; }

    // The resolution the size is converted at; a job sets its printer's vertical one.
    int PixelsPerInch() const { return pixelsPerInch_; }
    void SetPixelsPerInch(int dpi) { pixelsPerInch_ = dpi; }

    // Character height in device pixels: the size at the resolution, to the nearest pixel.
    int Height() const { return (size_ * pixelsPerInch_ + 36) / 72; }

private:
    int size_ = 8;
    int pixelsPerInch_ = 96;
};

class TPrinterCanvas {
public:
    TFont& Font() { return font_; }
    const TFont& Font() const { return font_; }

private:
    TFont font_;
};
