#include "forms/screen_place.h"

#include <algorithm>
#include <limits>

namespace mv::forms {
namespace {

// The length of [start, start + length) that lies within [areaStart, areaStart + areaLength).
long long Overlap(int start, int length, int areaStart, int areaLength) {
    const long long from = std::max<long long>(start, areaStart);
    const long long to = std::min<long long>(static_cast<long long>(start) + length,
                                             static_cast<long long>(areaStart) + areaLength);
    return std::max(0LL, to - from);
}

// The gap between the two stretches along one axis; 0 when they meet.
long long Gap(int start, int length, int areaStart, int areaLength) {
    const long long beforeArea = static_cast<long long>(areaStart) - (static_cast<long long>(start) + length);
    const long long afterArea = static_cast<long long>(start) - (static_cast<long long>(areaStart) + areaLength);
    return std::max({0LL, beforeArea, afterArea});
}

bool Reachable(const Bounds& window, const Bounds& area) {
    return Overlap(window.left, window.width, area.left, area.width) >=
               std::min(window.width, kReachableWindowPart) &&
           Overlap(window.top, window.height, area.top, area.height) >= std::min(window.height, kReachableWindowPart);
}

// In double: the square of a gap between two ints may not fit a long long.
double SquaredDistance(const Bounds& window, const Bounds& area) {
    const auto across = static_cast<double>(Gap(window.left, window.width, area.left, area.width));
    const auto down = static_cast<double>(Gap(window.top, window.height, area.top, area.height));
    return across * across + down * down;
}

// The start that puts a stretch of `length` within the area, moving it as little as possible.
int Within(int start, int length, int areaStart, int areaLength) {
    return std::max(areaStart, std::min(start, areaStart + areaLength - length));
}

}  // namespace

Bounds BroughtOnScreen(const Bounds& window, std::span<const Bounds> workAreas) {
    if (std::any_of(workAreas.begin(), workAreas.end(), [&](const Bounds& area) { return Reachable(window, area); }))
        return window;
    const Bounds* nearest = nullptr;
    double nearestDistance = std::numeric_limits<double>::infinity();
    for (const Bounds& area : workAreas) {
        const double distance = SquaredDistance(window, area);
        if (distance < nearestDistance) {
            nearest = &area;
            nearestDistance = distance;
        }
    }
    if (nearest == nullptr) return window;
    return {Within(window.left, window.width, nearest->left, nearest->width),
            Within(window.top, window.height, nearest->top, nearest->height), window.width, window.height};
}

}  // namespace mv::forms
