#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "UiTestSupport.h"

namespace testing_support {

namespace {

// A PNG file read with libpng through Cairo as straight (not premultiplied) red, green and blue.
// The walks compare a shot with its golden image again and again until the window settles: a
// python process with PIL a comparison cost them a tenth of a second of processor each time.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;
    std::string fault;  // why the file could not be read; empty when it was
};

Picture readPicture(const std::string& path)
{
    Picture picture;
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create_from_png(path.c_str()), cairo_surface_destroy);
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        picture.fault = path + ": " + cairo_status_to_string(cairo_surface_status(surface.get()));
        return picture;
    }
    const cairo_format_t format = cairo_image_surface_get_format(surface.get());
    if (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24) {
        picture.fault = path + ": a pixel format other than RGB and RGBA";
        return picture;
    }
    cairo_surface_flush(surface.get());
    picture.width = cairo_image_surface_get_width(surface.get());
    picture.height = cairo_image_surface_get_height(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    picture.rgb.resize(std::size_t(picture.width) * std::size_t(picture.height) * 3);
    uint8_t* out = picture.rgb.data();
    for (int y = 0; y < picture.height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + std::ptrdiff_t(y) * stride);
        for (int x = 0; x < picture.width; ++x) {
            const uint32_t pixel = row[x];
            uint32_t alpha = format == CAIRO_FORMAT_ARGB32 ? pixel >> 24 : 255;
            for (int shift : {16, 8, 0}) {
                uint32_t channel = (pixel >> shift) & 0xFF;
                // Cairo premultiplies what it reads; the file's own values are wanted.
                if (alpha != 255 && alpha != 0)
                    channel = std::min<uint32_t>(255, (channel * 255 + alpha / 2) / alpha);
                *out++ = static_cast<uint8_t>(channel);
            }
        }
    }
    return picture;
}

// Paints the box (left, top, width, height) black, as far as it lies in the picture.
void paintOver(Picture& picture, const PictureMask& mask)
{
    const int left = std::max(mask[0], 0), top = std::max(mask[1], 0);
    const int right = std::min(mask[0] + mask[2], picture.width), bottom = std::min(mask[1] + mask[3], picture.height);
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            std::fill_n(picture.rgb.begin() + (std::ptrdiff_t(y) * picture.width + x) * 3, 3, uint8_t(0));
}

}  // namespace

std::string comparePictures(const std::string& first, const std::string& second, const std::vector<PictureMask>& masks)
{
    Picture a = readPicture(first), b = readPicture(second);
    if (!a.fault.empty() || !b.fault.empty())
        return "unreadable: " + (a.fault.empty() ? b.fault : a.fault) + "\n";
    if (a.width != b.width || a.height != b.height)
        return "size (" + std::to_string(a.width) + ", " + std::to_string(a.height) + ") (" + std::to_string(b.width) +
            ", " + std::to_string(b.height) + ")\n";
    for (const PictureMask& mask : masks) {
        paintOver(a, mask);
        paintOver(b, mask);
    }
    const std::size_t count = std::size_t(a.width) * std::size_t(a.height);
    std::size_t far = 0;
    uint64_t sum = 0;
    for (std::size_t i = 0; i < count; ++i) {
        int largest = 0;
        for (std::size_t c = i * 3; c < i * 3 + 3; ++c) {
            const int difference = std::abs(int(a.rgb[c]) - int(b.rgb[c]));
            largest = std::max(largest, difference);
            sum += uint64_t(difference);
        }
        if (largest > 32)
            ++far;
    }
    const double mean = count == 0 ? 0.0 : double(sum) / (3.0 * double(count));
    if (far <= count / 1000 && mean < 0.5)
        return "ok\n";
    char verdict[96];
    std::snprintf(verdict, sizeof verdict, "differs: %zu pixels, mean %.3f\n", far, mean);
    return verdict;
}

}  // namespace testing_support
