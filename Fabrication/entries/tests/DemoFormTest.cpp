// The demonstration form rendered headless with the pinned fonts at 96 dpi and compared with its
// reference image (VANTO_UPDATE_GOLDEN=1 makes the image anew, for a change looked at by eye).

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "DemoForm.h"
#include "io/comFileStream.h"
#include "io/filePath.h"

using namespace entriestest;

namespace {

class DemoFormImage : public testing_support::ToolkitDesk {
protected:
    void TearDown() override
    {
        if (window && window->handle() != 0)
            window->destroy();
        window.clear();
        pump();
        ToolkitDesk::TearDown();
    }

    com::Retained<testing_support::DocumentWindow> window;
};

// The window's client area as a PNG compared with the reference image of the entries' test data.
std::string matchesReference(win::Window* window, const char* name)
{
    platform::ImageView image = window->clientImage();
    win::Font::DC screen;
    win::Canvas canvas(screen);
    void* bits = nullptr;
    com::Retained<win::Bitmap> picture = win::Bitmap::createDIBSection(canvas, image.width, image.height, &bits);
    for (int y = 0; y < image.height; ++y)
        std::memcpy(static_cast<char*>(bits) + size_t(y) * image.width * 4, image.data + size_t(y) * image.stride,
                    size_t(image.width) * 4);
    const std::string path = std::filesystem::temp_directory_path().string() + "/vanto-" + name + "-" +
        std::to_string(platform::system::processId()) + ".png";
    com::FileStream* file = com::FileStream::createAlways(file::Path(path.c_str()));
    picture->writePng(file);
    file->close();
    const std::string verdict = testing_support::comparedWithGolden(
        path, std::string(VANTO_SOURCE_DIR) + "/Fabrication/entries/tests/data/" + name);
    std::filesystem::remove(path);
    return verdict;
}

TEST_F(DemoFormImage, MatchesItsReferenceImage)
{
    DemoForm form;
    window = testing_support::openDocumentWindow(720, 600);
    window->documentManager()->setDocument(form.write());
    window->show();
    window->documentManager()->relayout();
    pump();
    EXPECT_EQ(matchesReference(window, "demo-form.png"), "ok\n");
}

}  // namespace
