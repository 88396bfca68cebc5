/*
 * Puts icons into the notification area and takes them out again. Show turns a picture into an
 * icon handle, registers it with the shell under a fresh identifier and records both in shown_.
 * IconOf leads from the identifier in a shell message back to the TrayIcon. Hide and the
 * destructor both withdraw icons through Remove. The map is keyed by address, so a TrayIcon has to
 * stay in place while it is shown.
 */
#include "forms/win32/tray_icons.h"

#include <shellapi.h>

#include <cstdint>
#include <vector>

#include "forms/win32/gdi_cache.h"
#include "forms/win32/window_text.h"

namespace mv::forms {
namespace {

// An icon of the picture's pixels, its transparent pixels clear; the caller
// owns it.
HICON IconFromPicture(const Picture& picture) {
    constexpr int kApplicationIcon = 32512;  // IDI_APPLICATION
    // LoadIconW returns a shared icon that must not be destroyed; the copy can go through
    // DestroyIcon in Remove like a built one.
    if (picture.Empty()) return CopyIcon(LoadIconW(nullptr, MAKEINTRESOURCEW(kApplicationIcon)));
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = picture.width;
    // A negative height makes the bitmap top-down, so row y of the picture is row y of the bits.
    info.bmiHeader.biHeight = -picture.height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    const HBITMAP colour = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    // The mask: one bit per pixel, set where transparent, rows padded to 16 bits.
    const std::size_t maskStride = static_cast<std::size_t>((picture.width + 15) / 16 * 2);
    // A width of 17 gives a stride of (17 + 15) / 16 * 2 = 4 bytes.
    std::vector<std::uint8_t> mask(maskStride * static_cast<std::size_t>(picture.height), 0);
    auto* pixels = static_cast<std::uint32_t*>(bits);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const std::size_t i = static_cast<std::size_t>(y * picture.width + x);
            const bool clear = i < picture.transparent.size() && picture.transparent[i];
            const COLORREF pixel = ColorRef(picture.pixels[i]);
            // COLORREF holds red in its low byte, the bitmap blue: 0x00332211 becomes 0xFF112233,
            // with full alpha.
            pixels[i] = clear ? 0
                              : 0xFF000000u | (std::uint32_t{GetRValue(pixel)} << 16) |
                                    (std::uint32_t{GetGValue(pixel)} << 8) | GetBValue(pixel);
            // The leftmost pixel is the highest bit: x = 10 sets 0x20 in byte 1 of its row.
            if (clear) mask[static_cast<std::size_t>(y) * maskStride + static_cast<std::size_t>(x / 8)] |= 0x80 >> (x % 8);
        }
    }
    const HBITMAP maskBitmap = CreateBitmap(picture.width, picture.height, 1, 1, mask.data());
    ICONINFO icon{TRUE, 0, 0, maskBitmap, colour};
    const HICON handle = CreateIconIndirect(&icon);
    // CreateIconIndirect copies both bitmaps, so they are still ours to delete.
    DeleteObject(maskBitmap);
    DeleteObject(colour);
    return handle;
}

}  // namespace

TrayIcons::~TrayIcons() {
    for (const auto& [icon, shown] : shown_) Remove(shown);
}

void TrayIcons::Show(TrayIcon& icon) {
    if (shown_.contains(&icon)) return;
    const Shown shown{nextIdentifier_++, IconFromPicture(icon.icon)};
    NOTIFYICONDATAW data{};
    data.cbSize = sizeof data;
    data.hWnd = window_;
    data.uID = shown.identifier;
    data.uFlags = NIF_ICON | NIF_MESSAGE | NIF_TIP;
    data.uCallbackMessage = callbackMessage_;
    data.hIcon = shown.handle;
    // One place stays free for the terminator, which the zeroed structure already supplies.
    const std::wstring hint = Widen(icon.hint).substr(0, std::size(data.szTip) - 1);
    hint.copy(data.szTip, hint.size());
    Shell_NotifyIconW(NIM_ADD, &data);
    shown_.emplace(&icon, shown);
}

void TrayIcons::Hide(TrayIcon& icon) {
    auto found = shown_.find(&icon);
    if (found == shown_.end()) return;
    Remove(found->second);
    shown_.erase(found);
}

TrayIcon* TrayIcons::IconOf(WPARAM identifier) const {
    for (const auto& [icon, shown] : shown_)
        if (shown.identifier == identifier) return icon;
    return nullptr;
}

void TrayIcons::Remove(const Shown& shown) const {
    NOTIFYICONDATAW data{};
    data.cbSize = sizeof data;
    data.hWnd = window_;
    data.uID = shown.identifier;
    Shell_NotifyIconW(NIM_DELETE, &data);
    DestroyIcon(shown.handle);
}

}  // namespace mv::forms
