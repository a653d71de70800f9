// A size in device pixels: width then height, two signed 32-bit integers copied by value.
// Negative values are allowed; nothing checks ranges or guards against overflow. The forms that
// read a rectangle come with winRect.h.
#pragma once

#include <cstdint>

namespace win {

struct Rect;

struct Size {
    int32_t width = 0;
    int32_t height = 0;

    constexpr Size() = default;
    constexpr Size(int32_t width_, int32_t height_) : width(width_), height(height_) {}
    // (right - left, bottom - top): an empty or inverted rectangle gives 0 or a negative value.
    constexpr explicit Size(const Rect& rect);

    constexpr void set(const Size& other)
    {
        width = other.width;
        height = other.height;
    }
    constexpr void set(int32_t width_, int32_t height_)
    {
        width = width_;
        height = height_;
    }
    constexpr void set(const Rect& rect);
    constexpr void grow(int32_t d)
    {
        width += d;
        height += d;
    }
    constexpr void clear() { width = height = 0; }

    constexpr bool operator==(const Size&) const = default;
};

}  // namespace win
