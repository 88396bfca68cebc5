/*
 * Converts places and lengths between logical and device pixels by one rounded ratio, multiplying
 * in 64 bits so that the product of two ints cannot overflow.
 */
#include "common/pixel_scale.h"

#include <cstdint>
#include <cstdlib>
#include <stdexcept>

namespace mv {
namespace {

// value * numerator / denominator, the quotient rounded half away from zero.
int ScaleRounded(int value, int numerator, int denominator) {
    const std::int64_t product = std::int64_t{value} * numerator;
    // Adds half a denominator before dividing, with everything doubled to stay whole. For 2 at 120
    // DPI, (480 + 96) / 192 gives 3 for 2.5; -2 gives -3.
    const std::int64_t magnitude = (std::llabs(product) * 2 + denominator) / (std::int64_t{denominator} * 2);
    return static_cast<int>(product < 0 ? -magnitude : magnitude);
}

}  // namespace

PixelScale::PixelScale(int dpi) : dpi_(dpi) {
    if (dpi <= 0) throw std::invalid_argument("a display's DPI must be positive");
}

int PixelScale::ToDevice(int logical) const { return ScaleRounded(logical, dpi_, kLogicalDpi); }

int PixelScale::ToLogical(int device) const { return ScaleRounded(device, kLogicalDpi, dpi_); }

PixelSpan PixelScale::ToDevice(PixelSpan logical) const {
    const int start = ToDevice(logical.start);
    // At 120 DPI the spans 0 to 2 and 2 to 4 get the edges 0, 3 and 5, so their lengths are 3 and
    // 2.
    return {start, ToDevice(logical.start + logical.length) - start};
}

}  // namespace mv
