#pragma once

// Helpers of the toolkit's tests: the pinned fonts, a private key store, a canvas on a bitmap
// with readings of its pixels, and a theme built over the private key store.

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "OutsideTool.h"
#include "core/comObject.h"
#include "platform/KeyStore.h"
#include "platform/System.h"
#include "system/comRegistry.h"
#include "ui/themeTheme.h"
#include "ui/winBitmap.h"
#include "ui/winBrush.h"
#include "ui/winCanvas.h"
#include "ui/winFont.h"
#include "ui/winGdi.h"

namespace testing_support {

// The fontconfig file the toolkit's tests draw with: DejaVu and Liberation 2 only, 96 dpi.
inline std::string pinnedFontsFile() { return std::string(VANTO_SOURCE_DIR) + "/Foundation/ui/tests/data/fonts.conf"; }

// Pins the fonts before anything asks fontconfig, which reads its file once.
class PinnedFonts : public ::testing::Environment {
public:
    void SetUp() override { platform::system::setEnvironmentValue("FONTCONFIG_FILE", pinnedFontsFile()).check(); }
};
inline ::testing::Environment* const pinnedFonts = ::testing::AddGlobalTestEnvironment(new PinnedFonts);

// A test that draws: its autoreleased objects go at its end, and a failure it injected but did
// not meet does not reach the next test.
class DrawingTest : public ::testing::Test {
protected:
    void TearDown() override { win::gdi::clearInjectedFailures(); }
    com::AutoreleaseScope scope;
};

// The current user's key store in a folder of the test's own for the scope's life.
class PrivateKeyStore {
public:
    PrivateKeyStore()
    {
        _folder = platform::system::mkdtemp(std::filesystem::temp_directory_path().string() + "/vanto-ui-keys-XXXXXX")
                      .value();
        platform::KeyStore::setPath(com::Registry::Root::CurrentUser, _folder + "/CurrentUser.keys");
    }
    ~PrivateKeyStore()
    {
        platform::KeyStore::setPath(com::Registry::Root::CurrentUser, "");
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }
    PrivateKeyStore(const PrivateKeyStore&) = delete;
    PrivateKeyStore& operator=(const PrivateKeyStore&) = delete;

    // Writes a value under the theme's key.
    static void storeString(const char* name, const char* value)
    {
        com::AutoreleaseScope scope;
        com::Registry* registry = com::Registry::create();
        registry->createCurrentUser(theme::Theme::RegistryKey);
        registry->setString(name, value);
    }
    static void storeInteger(const char* name, int32_t value)
    {
        com::AutoreleaseScope scope;
        com::Registry* registry = com::Registry::create();
        registry->createCurrentUser(theme::Theme::RegistryKey);
        registry->setInteger(name, value);
    }
    // The value under the theme's key, or -1 when there is none.
    static int32_t storedInteger(const char* name)
    {
        com::AutoreleaseScope scope;
        com::Registry* registry = com::Registry::create();
        int32_t value = -1;
        if (!registry->openCurrentUser(theme::Theme::RegistryKey) || !registry->getInteger(value, name))
            return -1;
        return value;
    }

private:
    std::string _folder;
};

// A theme built over a private key store.
class TestTheme {
public:
    TestTheme() : _theme(std::make_unique<theme::Theme>()) {}
    theme::Theme& theme() { return *_theme; }
    // Ends the theme before the key store goes.
    void end() { _theme.reset(); }

private:
    PrivateKeyStore _keys;
    std::unique_ptr<theme::Theme> _theme;
};

// A canvas on a new bitmap filled with one colour, for reading what was drawn.
class BitmapSurface {
public:
    BitmapSurface(int width, int height, win::COLORREF background = win::rgb(255, 255, 255)) : _background(background)
    {
        com::AutoreleaseScope scope;
        win::Font::DC screen;
        _bitmap = win::Bitmap::createCompatible(screen, width, height);
        _dc = std::make_unique<win::Bitmap::DC>(_bitmap.get());
        _canvas = std::make_unique<win::Canvas>(*_dc);
        fill(win::Rect(width, height), background);
    }

    win::Canvas& canvas() { return *_canvas; }
    win::Bitmap* bitmap() { return _bitmap.get(); }
    win::COLORREF background() const { return _background; }
    win::COLORREF at(int x, int y) const { return _canvas->pixel(x, y); }

    void fill(const win::Rect& rect, win::COLORREF colour)
    {
        com::AutoreleaseScope scope;
        _canvas->fill(rect, win::Brush::createUserDefined(colour));
    }

    // The area as rows of '.' (background) and '#' (anything else), rows joined by '\n'.
    std::string picture(const win::Rect& area) const
    {
        std::string rows;
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x)
                rows += at(x, y) == _background ? '.' : '#';
            rows += '\n';
        }
        return rows;
    }

    // Whether anything but the background lies in the area.
    bool hasInk(const win::Rect& area) const { return picture(area).find('#') != std::string::npos; }

private:
    win::COLORREF _background;
    com::Retained<win::Bitmap> _bitmap;
    std::unique_ptr<win::Bitmap::DC> _dc;
    std::unique_ptr<win::Canvas> _canvas;
};

// A region a comparison leaves out: left, top, width and height.
using PictureMask = std::array<int, 4>;

// Compares two PNG files: "ok\n" when they have one size and at most one pixel in a thousand
// differs by more than 32 in a channel, with a mean difference below 0.5 (text may differ by a
// shade where the font renderer changes; the shapes may not); else what differs. The masked
// regions (a time, a machine's path) are painted over in both first.
std::string comparePictures(const std::string& first, const std::string& second,
                            const std::vector<PictureMask>& masks = {});

// A drawn picture compared with its golden image. With VANTO_UPDATE_GOLDEN=1 the picture first
// becomes the golden image, for a change of drawing that has been looked at by eye.
inline std::string comparedWithGolden(const std::string& picture, const std::string& golden,
                                      const std::vector<PictureMask>& masks = {})
{
    if (platform::system::environmentValue("VANTO_UPDATE_GOLDEN") == "1")
        std::filesystem::copy_file(picture, golden, std::filesystem::copy_options::overwrite_existing);
    return comparePictures(picture, golden, masks);
}

}  // namespace testing_support
