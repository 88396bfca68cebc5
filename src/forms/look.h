#pragma once
// Geometry, colours and pictures of the forms layer.

#include <cstdint>
#include <string>
#include <vector>

namespace mv::forms {

// A place and size in pixels: within the parent's client area for a control,
// on the screen for a form.
struct Bounds {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Bounds&) const = default;
};

// A colour of the system's scheme, whatever its value on this desktop.
enum class SystemColor { None, Window, ButtonFace };

struct Color {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    // Not None: the system's colour, and red, green and blue its usual value.
    SystemColor system = SystemColor::None;
    bool operator==(const Color&) const = default;
};

constexpr Color Rgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue) { return {red, green, blue}; }
constexpr Color SystemWindowColor() { return {255, 255, 255, SystemColor::Window}; }
constexpr Color SystemButtonFaceColor() { return {192, 192, 192, SystemColor::ButtonFace}; }

inline constexpr Color kNavy = Rgb(0, 0, 128);
inline constexpr Color kYellow = Rgb(255, 255, 0);
inline constexpr Color kRed = Rgb(255, 0, 0);
inline constexpr Color kBlack = Rgb(0, 0, 0);
inline constexpr Color kWindowBackground = Rgb(231, 223, 173);

struct Font {
    std::string face = "MS Sans Serif";
    int height = 11;  // character height in pixels
    bool bold = false;
    Color color = kBlack;
    bool operator==(const Font&) const = default;
};

// A picture as rows of pixels, top row first; `transparent` marks pixels that
// let the background show through (glyphs, icons).
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;  // width * height
    std::vector<bool> transparent;
    bool Empty() const { return pixels.empty(); }
};

// A point on the screen.
struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

enum class MouseButton { Left, Right, Middle };

enum class Alignment { Left, Centre };

enum class Bevel { None, Lowered, Raised };

}  // namespace mv::forms
