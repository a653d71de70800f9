#include <cairo.h>

#include <cmath>
#include <map>
#include <memory>

#include "ui/winWindow.h"

namespace win {

namespace {

// The program's icon (resource 1): a blue rounded square with a white "V", drawn at the size
// asked for, in _NET_WM_ICON's form (width, height, then unpremultiplied ARGB rows).
platform::IconData drawProgramIcon(int size)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(surface);
    const double s = size, r = s * 0.18;
    cairo_new_sub_path(cr);
    cairo_arc(cr, s - r, r, r, -M_PI / 2, 0);
    cairo_arc(cr, s - r, s - r, r, 0, M_PI / 2);
    cairo_arc(cr, r, s - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, r, r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 0x1F / 255.0, 0x5F / 255.0, 0xA8 / 255.0);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_set_line_width(cr, s * 0.14);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_move_to(cr, s * 0.24, s * 0.24);
    cairo_line_to(cr, s * 0.5, s * 0.78);
    cairo_line_to(cr, s * 0.76, s * 0.24);
    cairo_stroke(cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    platform::IconData data{static_cast<std::uint32_t>(size), static_cast<std::uint32_t>(size)};
    const unsigned char* pixels = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            std::uint32_t p = reinterpret_cast<const std::uint32_t*>(pixels + y * stride)[x];
            std::uint32_t a = p >> 24;
            auto channel = [&](int shift) { return a ? ((p >> shift & 255) * 255 + a / 2) / a : 0; };
            data.push_back(a << 24 | channel(16) << 16 | channel(8) << 8 | channel(0));
        }
    cairo_surface_destroy(surface);
    return data;
}

}  // namespace

HICON Icon::load(int id, int size)
{
    if (id != 1 || size <= 0)
        return nullptr;
    // Loaded once a size and kept, as a shared icon resource is.
    static std::map<int, std::unique_ptr<Icon>> loaded;
    auto& icon = loaded[size];
    if (!icon) {
        icon = std::make_unique<Icon>();
        icon->data = drawProgramIcon(size);
    }
    return icon.get();
}

}  // namespace win
