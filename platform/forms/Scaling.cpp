/*
 * Adds half the divisor before dividing: 5 * 1 / 2 gives 3, -5 gives -3.
 */
#include "Scaling.h"

int MulDiv(int value, int multiplier, int divisor)
{
    const long long product = static_cast<long long>(value) * multiplier;
    const long long half = divisor / 2;
    return static_cast<int>(product >= 0 ? (product + half) / divisor : (product - half) / divisor);
}
