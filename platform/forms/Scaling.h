#pragma once
// The scaling of a layout at load: the rounding it uses, and the controls whose inner sizes
// follow it too.

// value * multiplier / divisor, halves rounded away from zero.
int MulDiv(int value, int multiplier, int divisor);

class ScaledContents {
public:
    // Runs once the control's own position, size and font are scaled.
    virtual void ScaleContents(int multiplier, int divisor) = 0;

protected:
    ~ScaledContents() = default;
};
