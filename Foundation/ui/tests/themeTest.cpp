/*
 * Checks how a theme, the program-wide named colours and fonts, and the user's stored settings act
 * on one another. The colours and fonts are global objects that outlive a theme, so the fixture
 * resets what the tests change. A change raises the theme's generation and is announced to the
 * observers, and a changed font is also written to the store. One theme may exist at a time, so
 * the scopes in the tests decide when one ends and the next can start.
 */
#include <gtest/gtest.h>

#include <string>

#include "FailureText.h"
#include "UiTestSupport.h"
#include "core/comException.h"
#include "ui/themeColor.h"
#include "ui/themeFocus.h"
#include "ui/themeFont.h"
#include "ui/themeNamed.h"
#include "ui/themeSurround.h"
#include "ui/themeTheme.h"
#include "ui/winGdi.h"

using testing_support::assertionText;
using testing_support::BitmapSurface;
using testing_support::failureText;
using testing_support::PrivateKeyStore;
using testing_support::TestTheme;
using win::rgb;

namespace {

using theme::named::defaultFont;

class Counter : public theme::Theme::DidChange {
public:
    void themeDidChange() override { ++count; }
    int count = 0;
};

class Throwing : public theme::Theme::DidChange {
public:
    void themeDidChange() override { throw e::Failure("observer failed"); }
};

// Each test leaves the named colours and fonts as declared.
class Themes : public testing_support::DrawingTest {
protected:
    // Runs after the locals of the test body are gone, so a theme made there has ended before the
    // colours and the font go back to their declared values.
    void TearDown() override
    {
        DrawingTest::TearDown();
        for (theme::Color* color = theme::Theme::colors(); color != nullptr; color = color->next())
            color->reset();
        defaultFont.reset();
    }
};

TEST_F(Themes, SecondThemeIsRefusedAndTheFirstWorksOn)
{
    TestTheme first;
    EXPECT_EQ(failureText([] { theme::Theme second; }), "Singleton theme::Theme() created twice!");
    EXPECT_EQ(theme::Theme::instance(), &first.theme());
    Counter counter;
    theme::Theme::addObserver(&counter);
    theme::named::desk.setUserDefined(rgb(1, 2, 3));
    EXPECT_EQ(counter.count, 1);
    EXPECT_NE(theme::named::desk.brush(), nullptr);
}

TEST_F(Themes, ChangesWithinLocksAreToldOnceWhenTheOutermostEnds)
{
    TestTheme test;
    Counter counter;
    theme::Theme::addObserver(&counter);
    int32_t remembered = test.theme().generation();
    int32_t start = remembered;
    {
        theme::Theme::ChangeLock outer;
        {
            theme::Theme::ChangeLock inner;
            theme::named::desk.setUserDefined(rgb(1, 2, 3));
            // Both changes are made two locks deep. The end of the inner lock announces nothing
            // while the outer one is open, hence the count of 0 below.
            theme::named::menu.setUserDefined(rgb(4, 5, 6));
        }
        EXPECT_EQ(counter.count, 0);
    }
    EXPECT_EQ(counter.count, 1);
    // Generations are not announcements: the number rose by three while the observer was called
    // once, so a reader can only look for a difference.
    EXPECT_EQ(test.theme().generation(), start + 3);
    EXPECT_TRUE(theme::Theme::changedSince(remembered));
    // The first call brought `remembered` up to the current generation, so asking again with the
    // same variable answers false until something changes.
    EXPECT_FALSE(theme::Theme::changedSince(remembered));
    // The colour it already has is no change at all.
    theme::named::desk.setUserDefined(rgb(1, 2, 3));
    EXPECT_EQ(test.theme().generation(), start + 3);
    EXPECT_EQ(counter.count, 1);
}

TEST_F(Themes, FailingObserverIsIgnoredAndTheOthersAreTold)
{
    TestTheme test;
    Counter counter;
    Throwing throwing;
    // The order matters: the observer added last is told first, so the throw comes before the
    // counter's turn. The other way round, a count of 1 would not show that the telling goes on
    // after a failure.
    theme::Theme::addObserver(&counter);
    theme::Theme::addObserver(&throwing);  // told first
    theme::named::desk.setUserDefined(rgb(9, 9, 9));
    EXPECT_EQ(counter.count, 1);
}

struct StoredFont {
    const char* face;  // null: no value stored
    int32_t size;  // -1: no value stored
    const char* expectedFace;
    int expectedSize;
};

TEST_F(Themes, FontsStartFromTheUsersStoreWhenItMakesSense)
{
    // Sizes are in hundredths of a point, so 900 is 9 points. Face and size are judged apart:
    // Tahoma with 100000 keeps its face and takes the declared 900, while an empty face with 500
    // loses both.
    const StoredFont cases[] = {
        {nullptr, -1, "Verdana", 900},
        {"Tahoma", 1000, "Tahoma", 1000},
        {"", 500, "Verdana", 900},  // empty face, size below 800
        {"Tahoma", 100000, "Tahoma", 900},  // size above 72000
        {"Courier New", 0, "Courier New", 900},
    };
    for (const StoredFont& c : cases) {
        PrivateKeyStore keys;
        if (c.face != nullptr)
            PrivateKeyStore::storeString("Default Font Name", c.face);
        // -1 serves both ways: here it leaves the value out, and storedInteger answers -1 for an
        // absent value, so the check after the start can compare with c.size in each row.
        if (c.size != -1)
            PrivateKeyStore::storeInteger("Default Font Size", c.size);
        {
            theme::Theme started;
            EXPECT_STREQ(defaultFont.face().cString(), c.expectedFace) << c.expectedFace;
            EXPECT_EQ(defaultFont.pointSize(), c.expectedSize) << c.expectedFace;
            // What the user's store holds stays as it was: nothing is written back over it.
            EXPECT_EQ(PrivateKeyStore::storedInteger("Default Font Size"), c.size) << c.expectedFace;
        }
        com::Registry* registry = com::Registry::create();
        EXPECT_TRUE(registry->openCurrentUser(theme::Theme::RegistryKey));
        defaultFont.reset();
    }
}

TEST_F(Themes, FontChangesAreStoredAndAnnounced)
{
    TestTheme test;
    int32_t start = test.theme().generation();
    // A face in another case is another face to the theme (the font cache ignores case).
    defaultFont.set("verdana", 900);
    EXPECT_EQ(test.theme().generation(), start + 1);
    defaultFont.set("Tahoma", 1100);
    EXPECT_EQ(PrivateKeyStore::storedInteger("Default Font Size"), 1100);
    // Another instance stores a size; the next announcement reloads it here.
    PrivateKeyStore::storeInteger("Default Font Size", 1300);
    // The colour matters only for the announcement it causes: on that the font reads the store
    // again and takes 1300 in place of its own 1100.
    theme::named::desk.setUserDefined(rgb(7, 7, 7));
    EXPECT_EQ(defaultFont.pointSize(), 1300);
}

// The fonts are the program's objects and outlive a theme: an ended theme leaves them as declared,
// so that the next theme of the process reads its own store and writes nothing back over it.
TEST_F(Themes, TheNextThemeOfTheProcessReadsItsStoreAfresh)
{
    {
        TestTheme first;
        defaultFont.set("Tahoma", 1100);
        EXPECT_EQ(PrivateKeyStore::storedInteger("Default Font Size"), 1100);
    }
    EXPECT_STREQ(defaultFont.face().cString(), "Verdana");
    EXPECT_EQ(defaultFont.pointSize(), 900);
    TestTheme second;
    EXPECT_STREQ(defaultFont.face().cString(), "Verdana");
    EXPECT_EQ(defaultFont.pointSize(), 900);
    EXPECT_EQ(PrivateKeyStore::storedInteger("Default Font Size"), -1) << "nothing written back";
}

TEST_F(Themes, DeclaringOnceTheThemeExistsIsRefused)
{
    // Both fonts are declared while no theme exists, so it is the check of the arguments that
    // refuses them; 799 is one below the smallest size. Once a theme exists, even correct
    // arguments are refused, as shown further down.
    EXPECT_EQ(assertionText([] { theme::Font bad("Bad Font", "Verdana", 799); }), "pointSize>=800 && pointSize<=72000");
    EXPECT_EQ(assertionText([] { theme::Font bad("Bad Font", "", 900); }), "face!=0 && face[0]!=0");
    TestTheme test;
    EXPECT_EQ(failureText([] { theme::Color late("Late", rgb(1, 1, 1)); }),
              "theme::Color can only be declared as global variables!");
    EXPECT_EQ(failureText([] { theme::Font late("Late Font", "Verdana", 900); }),
              "theme::Font can only be declared as global variables!");
}

TEST_F(Themes, FailureWhileBuildingShutsTheThemeDown)
{
    PrivateKeyStore keys;
    // Arms a single failure. The first theme uses it up, so `working` below can be built without
    // clearing anything.
    win::gdi::injectFailure("CreateCompatibleDC");
    std::string text = failureText([] { theme::Theme failing; });
    EXPECT_EQ(text.rfind("Could not register theme\nWin32 error\n", 0), 0u) << text;
    EXPECT_EQ(theme::Theme::instance(), nullptr);
    EXPECT_EQ(theme::named::desk.brush(), nullptr);
    theme::Theme working;
    EXPECT_NE(theme::named::desk.brush(), nullptr);
}

// Rings 0 to 4 around (10, 10)-(20, 20) on white: ring 1 is the pure focus colour, the others
// mix their weight in eighths of it into what is there.
TEST_F(Themes, FocusRingBlendsAroundTheRectangle)
{
    TestTheme test;
    const win::Rect rect(10, 10, 20, 20);
    for (bool thin : {false, true}) {
        BitmapSurface surface(30, 30);
        if (thin)
            theme::named::focus.drawThin(surface.canvas(), rect);
        else
            theme::named::focus.draw(surface.canvas(), rect);
        win::COLORREF focus = theme::named::focus.value();
        for (int y = 0; y < 30; ++y) {
            for (int x = 0; x < 30; ++x) {
                win::COLORREF expected = rgb(255, 255, 255);
                // Ring n is the edge, one pixel wide, of the rectangle grown by n: ring 0 lies
                // just inside (10, 10)-(20, 20), ring 4 just inside (6, 6)-(24, 24). The rings do
                // not overlap, so at most one sets a pixel's expected colour. Thin drawing has
                // ring 0 alone.
                for (int ring = 0; ring < (thin ? 1 : 5); ++ring) {
                    win::Rect outer = rect;
                    outer.inflate(ring, ring);
                    win::Rect inner = outer;
                    inner.deflate(1, 1);
                    if (!outer.contains(x, y) || inner.contains(x, y))
                        continue;
                    int w = theme::Focus::ringWeights[ring];
                    // Moves a channel from the white background's 255 towards the focus colour by
                    // w eighths, rounded down: a weight of 2 and a channel of 0 would give (6 *
                    // 255 + 0) / 8 = 191.
                    auto mix = [w](int channel) { return ((8 - w) * 255 + w * channel) / 8; };
                    expected = ring == 1
                        ? focus
                        : rgb(mix(win::redOf(focus)), mix(win::greenOf(focus)), mix(win::blueOf(focus)));
                }
                ASSERT_EQ(surface.at(x, y), expected) << x << ", " << y << (thin ? " thin" : "");
            }
        }
        EXPECT_EQ(surface.hasInk(win::Rect(6, 6, 24, 24)), true);
        EXPECT_FALSE(surface.hasInk(win::Rect(0, 0, 30, 6)));
        EXPECT_FALSE(surface.hasInk(win::Rect(24, 0, 30, 30)));
    }
}

TEST_F(Themes, SurroundLeavesTheCornersAlone)
{
    TestTheme test;
    BitmapSurface surface(8, 6);
    // The rectangle covers columns 1 to 6 and rows 1 to 4, as right and bottom are exclusive. Its
    // inside and its four corner pixels stay white.
    theme::named::paper.draw(surface.canvas(), 1, 1, 7, 5);
    EXPECT_EQ(surface.picture(win::Rect(8, 6)),
              "........\n"
              "..####..\n"
              ".#....#.\n"
              ".#....#.\n"
              "..####..\n"
              "........\n");
    EXPECT_EQ(surface.at(2, 1), theme::named::paper.value());
    theme::named::paper.setUserDefined(rgb(10, 20, 30));
    theme::named::paper.draw(surface.canvas(), 1, 1, 7, 5);
    EXPECT_EQ(surface.at(2, 1), rgb(10, 20, 30));
}

// The chooser stands in for the font dialog: its answer is checked as stored values are.
struct Chosen {
    bool confirmed;
    uint32_t error;
    const char* face;
    int32_t height;
};
Chosen chosen;

// The return value does not tell a cancel from a failure: both answer false, and the error set
// here makes the difference, 0 for a plain cancel.
bool chooser(win::Window*, theme::Font::Choice& choice)
{
    if (!chosen.confirmed) {
        e::CommDlg::setLastError(chosen.error);
        return false;
    }
    choice.face = chosen.face;
    choice.height = chosen.height;
    return true;
}

TEST_F(Themes, ChosenFontsAreCheckedAndCancelChangesNothing)
{
    TestTheme test;
    int place = 0;
    // Only the address counts: choose refuses a null window, and the chooser above leaves its
    // window parameter unused.
    auto* window = reinterpret_cast<win::Window*>(&place);
    EXPECT_EQ(assertionText([] { defaultFont.choose(nullptr); }), "window!=0");
    // Without a chooser, choosing fails visibly.
    EXPECT_NE(failureText([&] { defaultFont.choose(window); }).find("Choosing 'Default Font' Font"), std::string::npos);
    theme::Font::Chooser previous = theme::Font::setChooser(chooser);
    struct Case {
        Chosen answer;
        const char* face;
        int size;
    };
    // The rows build on one another: the cancelled one expects the Tahoma at 1200 chosen just
    // before it. In the third, 7500 points are 750000 hundredths, above the limit of 72000, so the
    // size falls back to 900.
    const Case cases[] = {
        {{true, 0, "Tahoma", -16}, "Tahoma", 1200},  // 16 pixels at 96 dpi are 12 points
        {{false, 0, nullptr, 0}, "Tahoma", 1200},  // cancelled
        {{true, 0, "", -10000}, "Verdana", 900},  // no face, 7500 points
        {{true, 0, "Courier New", 0}, "Courier New", 900},
    };
    for (const Case& c : cases) {
        chosen = c.answer;
        EXPECT_EQ(failureText([&] { defaultFont.choose(window); }), "");
        EXPECT_STREQ(defaultFont.face().cString(), c.face);
        EXPECT_EQ(defaultFont.pointSize(), c.size);
    }
    chosen = {false, 0xFFFF, nullptr, 0};
    std::string text = failureText([&] { defaultFont.choose(window); });
    EXPECT_NE(text.find(" - CommDlg # 65535\nChoosing 'Default Font' Font"), std::string::npos) << text;
    theme::Font::setChooser(previous);
}

}  // namespace
