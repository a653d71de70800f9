// The rectangle every layout and paint routine passes around: left, top, right, bottom as
// signed 32-bit integers in the layout of a Win32 RECT (the top-left point, then the
// bottom-right one). Right and bottom are exclusive. Nothing keeps left <= right or
// top <= bottom except intersect, which never leaves a negative extent.
#pragma once

#include <algorithm>
#include <cstdint>

#include "ui/winPoint.h"
#include "ui/winSize.h"

namespace win {

struct Rect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;

    constexpr Rect() = default;
    constexpr Rect(int32_t left_, int32_t top_, int32_t right_, int32_t bottom_)
        : left(left_), top(top_), right(right_), bottom(bottom_)
    {}
    constexpr Rect(int32_t width, int32_t height) : right(width), bottom(height) {}
    // Both corners at the point: an empty rectangle.
    constexpr explicit Rect(Point point) : left(point.x), top(point.y), right(point.x), bottom(point.y) {}
    constexpr Rect(Point origin, Size size)
        : left(origin.x), top(origin.y), right(origin.x + size.width), bottom(origin.y + size.height)
    {}
    // The rectangle of an origin (x, y) and a size; four integers alone are read as the edges.
    static constexpr Rect bounds(int32_t x, int32_t y, int32_t width, int32_t height)
    {
        return Rect(x, y, x + width, y + height);
    }

    constexpr Point topLeft() const { return Point(left, top); }
    constexpr Point bottomRight() const { return Point(right, bottom); }

    constexpr void set(int32_t left_, int32_t top_, int32_t right_, int32_t bottom_)
    {
        left = left_;
        top = top_;
        right = right_;
        bottom = bottom_;
    }
    constexpr void setBounds(int32_t x, int32_t y, int32_t width, int32_t height) { set(x, y, x + width, y + height); }
    constexpr void setBounds(Point origin, Size size) { setBounds(origin.x, origin.y, size.width, size.height); }
    // The top-left corner stays.
    constexpr void setSize(int32_t width, int32_t height)
    {
        right = left + width;
        bottom = top + height;
    }

    // Narrows to the intersection; a disjoint one becomes empty (right = left or bottom = top).
    constexpr void intersect(int32_t left_, int32_t top_, int32_t right_, int32_t bottom_)
    {
        left = std::max(left, left_);
        top = std::max(top, top_);
        right = std::min(right, right_);
        bottom = std::min(bottom, bottom_);
        if (right < left)
            right = left;
        if (bottom < top)
            bottom = top;
    }
    constexpr void intersect(const Rect& other) { intersect(other.left, other.top, other.right, other.bottom); }

    constexpr bool contains(int32_t x, int32_t y) const { return left <= x && x < right && top <= y && y < bottom; }
    constexpr bool isEmpty() const { return right <= left || bottom <= top; }

    constexpr void inflate(int32_t dx, int32_t dy)
    {
        left -= dx;
        top -= dy;
        right += dx;
        bottom += dy;
    }
    constexpr void deflate(int32_t dx, int32_t dy) { inflate(-dx, -dy); }
    constexpr void offset(int32_t dx, int32_t dy)
    {
        left += dx;
        top += dy;
        right += dx;
        bottom += dy;
    }
    constexpr void offset(Point by) { offset(by.x, by.y); }
    constexpr void offset(int32_t n) { offset(n, n); }

    constexpr int32_t width() const { return right - left; }
    constexpr int32_t height() const { return bottom - top; }

    constexpr bool operator==(const Rect&) const = default;
};

constexpr Size::Size(const Rect& rect) : width(rect.right - rect.left), height(rect.bottom - rect.top) {}

constexpr void Size::set(const Rect& rect)
{
    width = rect.right - rect.left;
    height = rect.bottom - rect.top;
}

}  // namespace win
