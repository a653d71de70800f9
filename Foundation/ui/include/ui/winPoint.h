// A point of device pixels: x then y, two signed 32-bit integers in the layout of a Win32
// POINT, copied by value. Nothing checks ranges or guards against overflow.
#pragma once

#include <cstdint>

#include "ui/winSize.h"

namespace win {

struct Point {
    int32_t x = 0;
    int32_t y = 0;

    constexpr Point() = default;
    constexpr Point(int32_t x_, int32_t y_) : x(x_), y(y_) {}
    // The bottom-right corner of a rectangle made from an origin and a size.
    constexpr Point(int32_t x_, int32_t y_, int32_t width, int32_t height) : x(x_ + width), y(y_ + height) {}
    // The point a size away from base: the far corner of a rectangle placed at base.
    constexpr Point(Point base, Size size) : x(base.x + size.width), y(base.y + size.height) {}
    constexpr Point(Point base, int32_t dx, int32_t dy) : x(base.x + dx), y(base.y + dy) {}

    constexpr void set(const Point& other)
    {
        x = other.x;
        y = other.y;
    }
    constexpr void set(int32_t x_, int32_t y_)
    {
        x = x_;
        y = y_;
    }
    constexpr void clear() { x = y = 0; }

    constexpr void offset(int32_t d)
    {
        x += d;
        y += d;
    }
    constexpr void offset(int32_t dx, int32_t dy)
    {
        x += dx;
        y += dy;
    }
    constexpr void offset(Point by) { offset(by.x, by.y); }
    constexpr void offset(Size by) { offset(by.width, by.height); }

    constexpr bool operator==(const Point&) const = default;
};

}  // namespace win
