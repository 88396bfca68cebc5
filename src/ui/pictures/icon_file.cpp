/*
 * Serialises pictures into one byte string: a directory header, an entry for each picture, then
 * the image data in the same order. The entries hold offsets that are computed before any image is
 * written, so ImageSize must agree to the byte with what PutImage appends. Input is checked before
 * the first byte is produced.
 */
#include "ui/pictures/icon_file.h"

#include <cstdint>
#include <stdexcept>

namespace mv::ui {
namespace {

constexpr std::size_t kDirectoryHeaderSize = 6;
constexpr std::size_t kDirectoryEntrySize = 16;
constexpr std::size_t kBitmapHeaderSize = 40;

// Appends the low `bytes` bytes of the value, lowest first: 40 in four bytes becomes 28 00 00 00
// in hexadecimal. Higher bytes are dropped.
void PutLittleEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// The rows of an icon image run bottom-up; each row of the 1-bit AND mask is
// padded to four bytes.
std::size_t MaskRowBytes(int width) { return static_cast<std::size_t>((width + 31) / 32 * 4); }

// Header, four bytes a pixel, then the mask. A 32-pixel square gives 40 + 4096 + 4 * 32 = 4264; at
// 16 pixels a mask row needs two bytes but is padded to four, giving 40 + 1024 + 64 = 1128.
std::size_t ImageSize(const forms::Picture& picture) {
    const auto pixels = static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height);
    return kBitmapHeaderSize + pixels * 4 + MaskRowBytes(picture.width) * static_cast<std::size_t>(picture.height);
}

void PutImage(std::string& out, const forms::Picture& picture) {
    PutLittleEndian(out, kBitmapHeaderSize, 4);
    PutLittleEndian(out, static_cast<std::uint32_t>(picture.width), 4);
    PutLittleEndian(out, static_cast<std::uint32_t>(picture.height * 2), 4);  // colour and mask together
    PutLittleEndian(out, 1, 2);                                                // planes
    PutLittleEndian(out, 32, 2);                                               // bits per pixel
    // Six fields of four bytes bring the header to the 40 bytes it declares in its first field.
    for (int i = 0; i < 6; ++i) PutLittleEndian(out, 0, 4);  // no compression; sizes and palette unused
    for (int y = picture.height - 1; y >= 0; --y) {
        for (int x = 0; x < picture.width; ++x) {
            const auto at = static_cast<std::size_t>(y * picture.width + x);
            const forms::Color& color = picture.pixels[at];
            // An empty transparency list means that the whole picture is opaque; otherwise it
            // needs one flag for each pixel.
            const bool clear = !picture.transparent.empty() && picture.transparent[at];
            out.push_back(static_cast<char>(color.blue));
            out.push_back(static_cast<char>(color.green));
            out.push_back(static_cast<char>(color.red));
            out.push_back(static_cast<char>(clear ? 0 : 0xFF));
        }
    }
    for (int y = picture.height - 1; y >= 0; --y) {
        // A set bit marks a clear pixel, and the leftmost pixel is the highest bit of its byte: x
        // = 10 sets 0x80 >> 2 = 0x20 in byte 1. The padding stays zero.
        std::string row(MaskRowBytes(picture.width), '\0');
        for (int x = 0; x < picture.width; ++x)
            if (!picture.transparent.empty() && picture.transparent[static_cast<std::size_t>(y * picture.width + x)])
                row[static_cast<std::size_t>(x / 8)] |= static_cast<char>(0x80 >> (x % 8));
        out += row;
    }
}

}  // namespace

std::string IconFileBytes(const std::vector<forms::Picture>& images) {
    if (images.empty()) throw std::invalid_argument("an icon file needs at least one image");
    for (const forms::Picture& picture : images)
        if (picture.width < 1 || picture.width > 256 || picture.height != picture.width ||
            picture.pixels.size() != static_cast<std::size_t>(picture.width * picture.height))
            throw std::invalid_argument("icon images are square pictures of 1 to 256 pixels");

    std::string out;
    PutLittleEndian(out, 0, 2);  // reserved
    PutLittleEndian(out, 1, 2);  // an icon, not a cursor
    PutLittleEndian(out, static_cast<std::uint32_t>(images.size()), 2);
    // The first image follows the whole directory. With two images it starts at 6 + 2 * 16 = 38,
    // and after a 32-pixel one the second starts at 38 + 4264 = 4302.
    std::size_t offset = kDirectoryHeaderSize + kDirectoryEntrySize * images.size();
    for (const forms::Picture& picture : images) {
        out.push_back(static_cast<char>(picture.width % 256));  // 0 means 256
        out.push_back(static_cast<char>(picture.height % 256));
        out.push_back(0);  // no palette
        out.push_back(0);  // reserved
        // Colour planes and bits per pixel, the same values as in the image's own header.
        PutLittleEndian(out, 1, 2);
        PutLittleEndian(out, 32, 2);
        PutLittleEndian(out, static_cast<std::uint32_t>(ImageSize(picture)), 4);
        PutLittleEndian(out, static_cast<std::uint32_t>(offset), 4);
        offset += ImageSize(picture);
    }
    for (const forms::Picture& picture : images) PutImage(out, picture);
    return out;
}

}  // namespace mv::ui
