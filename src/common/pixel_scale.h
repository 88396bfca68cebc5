#pragma once
// The program's windows are laid out in logical pixels, the pixels of a
// display of 96 dots per inch. A display of another DPI shows them in device
// pixels: every length and place times DPI / 96, rounded to the nearest pixel,
// halves away from zero (as Windows' MulDiv), the same for places left of or
// above the primary screen's origin.

namespace mv {

inline constexpr int kLogicalDpi = 96;

struct PixelSpan {
    int start = 0;
    int length = 0;
};

class PixelScale {
public:
    // `dpi` above 0.
    explicit PixelScale(int dpi);

    int Dpi() const { return dpi_; }
    int ToDevice(int logical) const;
    // The inverse of ToDevice for any DPI of 96 or more: ToLogical(ToDevice(x)) == x.
    int ToLogical(int device) const;
    // A span inside a window (a child window, a grid column) scaled by its
    // edges rather than by its length, so that spans that meet in logical
    // pixels meet in device pixels, without a gap or an overlap; its length
    // may then differ by one pixel from ToDevice(length).
    PixelSpan ToDevice(PixelSpan logical) const;

private:
    int dpi_;
};

}  // namespace mv
