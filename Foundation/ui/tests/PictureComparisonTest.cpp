/*
 * Checks comparePictures against literal verdicts and against the same rule run in Python with
 * PIL. The test first has a Python script write small PNG files into a temporary folder, then
 * compares each with plain.png, some under masks. Both sides must give the same text to the last
 * character, so a change to the rule or to its wording has to be made in comparePictures, in the
 * script and in the table of cases.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OutsideTool.h"
#include "StreamTestSupport.h"
#include "UiTestSupport.h"

namespace {

// The verdict python3-pil gives for the same rule, as the comparison once was: the pictures and
// the rule are PIL's to judge, so the two must agree on every case below.
std::string pilVerdict(const std::string& first, const std::string& second,
                       const std::vector<testing_support::PictureMask>& masks)
{
    std::string boxes;
    // PIL's rectangle includes its far corner, hence the - 1: the mask {10, 20, 20, 20} becomes
    // (10, 20, 29, 39). With no masks the Python list stays empty and nothing is painted.
    for (const testing_support::PictureMask& mask : masks)
        boxes += "(" + std::to_string(mask[0]) + ", " + std::to_string(mask[1]) + ", " +
            std::to_string(mask[0] + mask[2] - 1) + ", " + std::to_string(mask[1] + mask[3] - 1) + "), ";
    // The histogram of an RGB difference holds 256 bins for each channel in turn, so i % 256 gives
    // back the size of the difference. The newline that print adds matches the one ending each C++
    // verdict.
    return testing_support::runPython(R"(
from PIL import Image, ImageChops, ImageDraw
def load(path):
    picture = Image.open(path).convert('RGB')
    for box in [)" + boxes + R"(]:
        ImageDraw.Draw(picture).rectangle(box, fill=(0, 0, 0))
    return picture
a = load(')" + first + R"(')
b = load(')" + second + R"(')
if a.size != b.size:
    print('size', a.size, b.size)
else:
    difference = ImageChops.difference(a, b)
    red, green, blue = difference.split()
    largest = ImageChops.lighter(ImageChops.lighter(red, green), blue)
    far = largest.point(lambda v: 255 if v > 32 else 0).histogram()[255]
    count = a.size[0] * a.size[1]
    mean = sum((i % 256) * n for i, n in enumerate(difference.histogram())) / (3.0 * count)
    print('ok' if far <= count // 1000 and mean < 0.5 else 'differs: %d pixels, mean %.3f' % (far, mean))
)");
}

}  // namespace

// Pictures of 100 by 50 (5,000 pixels: five may be far off) made by PIL in its modes, each against
// the plain one.
TEST(PictureComparison, AgreesWithPilOnTheRule)
{
    streamtest::TemporaryFolder folder;
    const std::string at = folder.native();
    int status = -1;
    testing_support::runPython(R"(
from PIL import Image
base = Image.new('RGB', (100, 50), (200, 180, 40))
base.save(')" + at + R"(plain.png')
base.convert('RGBA').save(')" + at +
                                   R"(rgba.png')
for name, pixels in [('five', 5), ('six', 6)]:
    p = base.copy()
    for i in range(pixels):
        p.putpixel((i * 7, 3), (0, 180, 40))
    p.save(')" + at + R"(' + name + '.png')
p = base.copy()
for x in range(100):
    for y in range(50):
        if (x + y) % 3 == 0:
            p.putpixel((x, y), (201, 182, 41))
p.save(')" + at + R"(shade.png')
p = base.copy()
for x in range(10, 30):
    for y in range(20, 40):
        p.putpixel((x, y), (0, 0, 255))
p.save(')" + at + R"(block.png')
Image.new('RGB', (100, 51), (200, 180, 40)).save(')" +
                                   at + R"(taller.png')
base.quantize().save(')" + at + R"(palette.png')
)",
                               &status);
    // Stops here if the script failed, since the cases below need its pictures.
    ASSERT_EQ(status, 0);
    struct Case {
        const char* picture;
        std::vector<testing_support::PictureMask> masks;
        const char* verdict;
    };
    // The means are sums over 15,000 channel values. Six pixels off by 200 give 1200 / 15000 =
    // 0.080, and fail by their number alone; five are just allowed. Each block pixel differs by
    // 200 + 180 + 215 = 595, so a mask one column short leaves 20 * 595 / 15000 = 0.793. The mask
    // at 90, 45 runs past the edges and is clipped, missing the block.
    const std::vector<Case> cases = {
        {"plain.png", {}, "ok\n"},
        {"rgba.png", {}, "ok\n"},
        {"palette.png", {}, "ok\n"},
        {"five.png", {}, "ok\n"},
        {"six.png", {}, "differs: 6 pixels, mean 0.080\n"},
        {"shade.png", {}, "ok\n"},
        {"block.png", {}, "differs: 400 pixels, mean 15.867\n"},
        {"block.png", {{10, 20, 20, 20}}, "ok\n"},
        {"block.png", {{10, 20, 19, 20}}, "differs: 20 pixels, mean 0.793\n"},
        {"block.png", {{90, 45, 30, 30}}, "differs: 400 pixels, mean 15.867\n"},
        {"taller.png", {}, "size (100, 51) (100, 50)\n"},
    };
    for (const Case& c : cases) {
        const std::string picture = at + c.picture, plain = at + "plain.png";
        SCOPED_TRACE(c.picture);
        EXPECT_EQ(testing_support::comparePictures(picture, plain, c.masks), c.verdict);
        EXPECT_EQ(testing_support::comparePictures(picture, plain, c.masks), pilVerdict(picture, plain, c.masks));
    }
    // PIL is not asked here: Image.open raises an exception for a missing file instead of printing
    // a verdict.
    EXPECT_EQ(testing_support::comparePictures(at + "none.png", at + "plain.png"),
              "unreadable: " + at + "none.png: file not found\n");
}
