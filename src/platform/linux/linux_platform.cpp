#include "platform/linux/linux_platform.h"

#include <gtk/gtk.h>
#include <unistd.h>

#include <thread>

namespace mv {
namespace {

GdkDevice* ThePointer() {
    GdkSeat* seat = gdk_display_get_default_seat(gdk_display_get_default());
    return seat != nullptr ? gdk_seat_get_pointer(seat) : nullptr;
}

}  // namespace

ScreenPoint LinuxPlatform::CursorPosition() {
    GdkDevice* pointer = ThePointer();
    if (pointer == nullptr) return {};
    ScreenPoint point;
    gdk_device_get_position(pointer, nullptr, &point.x, &point.y);
    return point;
}

void LinuxPlatform::SetCursorPosition(ScreenPoint point) {
    GdkDevice* pointer = ThePointer();
    if (pointer == nullptr) return;
    gdk_device_warp(pointer, gdk_display_get_default_screen(gdk_display_get_default()), point.x, point.y);
}

bool LinuxPlatform::AcquireSingleInstance(std::string_view name) {
    GdkDisplay* display = gdk_display_get_default();
    return instance_.Acquire(name, display != nullptr ? gdk_display_get_name(display) : "");
}

std::uint32_t LinuxPlatform::CurrentThreadId() { return static_cast<std::uint32_t>(::gettid()); }

std::chrono::sys_time<std::chrono::milliseconds> LinuxPlatform::NowUtc() {
    return std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

void LinuxPlatform::Sleep(std::chrono::milliseconds duration) { std::this_thread::sleep_for(duration); }

}  // namespace mv
