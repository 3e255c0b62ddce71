#pragma once
// The scaling of a layout at load: the rounding it uses, the controls whose inner sizes
// follow it too, and the fonts that the layout designs.

// value * multiplier / divisor, halves rounded away from zero.
int MulDiv(int value, int multiplier, int divisor);

class ScaledContents {
public:
    // Runs once the control's own position, size and font are scaled.
    virtual void ScaleContents(int multiplier, int divisor) = 0;

protected:
    ~ScaledContents() = default;
};

// A control's font as the layout designs it: its height as a negative pixel count at the
// designed text height, scaled with the rest of the layout; 0 keeps the parent's font.
class DesignedFont {
public:
    int FontHeight() const { return fontHeight_; }
    void setFontHeight(int height) { fontHeight_ = height; }

protected:
    ~DesignedFont() = default;

private:
    int fontHeight_ = 0;
};
