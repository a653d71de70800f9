#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "ToolkitTestSupport.h"
#include "platform/WindowMessages.h"
#include "toolkit/qvFontChooser.h"
#include "toolkit/qvOptionValue.h"
#include "ui/themeTheme.h"
#include "ui/winMulDiv.h"

namespace {

using namespace testing_support;

struct Told : theme::Theme::DidChange {
    void themeDidChange() override { ++count; }
    int count = 0;
};

// The chooser of the theme's "Default Font", answered by keys queued before it opens.
class FontChoosers : public ToolkitDesk {
protected:
    void SetUp() override
    {
        ToolkitDesk::SetUp();
        previous = theme::Font::setChooser(&qv::FontChooser::choose);
        owner = openDocumentWindow();
        theme::Theme::addObserver(&told);
    }
    void TearDown() override
    {
        theme::Theme::removeObserver(&told);
        theme::Font::setChooser(previous);
        if (owner && owner->handle() != 0)
            owner->destroy();
        owner.clear();
        ToolkitDesk::TearDown();
    }

    theme::Font::Chooser previous = nullptr;
    com::Retained<DocumentWindow> owner;
    Told told;
};

TEST_F(FontChoosers, CancelChangesNothing)
{
    theme::Font& font = theme::named::defaultFont;
    const com::String face = font.face();
    const int size = font.pointSize();
    headless->typeKey(platform::VK_TAB);
    headless->typeKey(platform::VK_DOWN);  // opens the sizes and highlights the next one
    headless->typeKey(platform::VK_ESCAPE);  // closes the list
    headless->typeKey(platform::VK_ESCAPE);  // cancels the chooser
    font.choose(owner.get());
    EXPECT_EQ(font.face(), face);
    EXPECT_EQ(font.pointSize(), size);
    EXPECT_EQ(told.count, 0);
    EXPECT_EQ(PrivateKeyStore::storedInteger("Default Font Size"), -1);  // nothing stored
}

// Tab to the sizes, Down to the next size in the list, Enter: chosen, stored and told once.
TEST_F(FontChoosers, AChoiceIsSetStoredAndToldOnce)
{
    theme::Font& font = theme::named::defaultFont;
    const std::vector<int>& sizes = qv::FontChooser::sizes();
    const auto current = std::find(sizes.begin(), sizes.end(), font.pointSize() / 100);
    ASSERT_TRUE(current != sizes.end() && current + 1 != sizes.end());
    const int next = *(current + 1) * 100;
    // The first Enter chooses in the open list and closes it, the second takes the choice.
    for (int key : {platform::VK_TAB, platform::VK_DOWN, platform::VK_RETURN, platform::VK_RETURN})
        headless->typeKey(key);
    font.choose(owner.get());
    EXPECT_EQ(font.pointSize(), next);
    EXPECT_EQ(told.count, 1);
    EXPECT_EQ(PrivateKeyStore::storedInteger("Default Font Size"), next);
}

TEST_F(FontChoosers, TheFacesAreTheSystemsFamiliesWithTheCurrentFaceSelected)
{
    const std::vector<com::String> families = win::Font::families();
    ASSERT_FALSE(families.empty());
    bool dejaVu = false;
    for (const com::String& family : families)
        dejaVu = dejaVu || family == com::String("DejaVu Sans");
    EXPECT_TRUE(dejaVu);
    theme::Font::Choice choice;
    choice.face = com::String("dejavu sans");
    choice.pointSize = 1300;
    headless->typeKey(platform::VK_RETURN);
    EXPECT_TRUE(qv::FontChooser::choose(owner.get(), choice));
    EXPECT_EQ(choice.face, com::String("DejaVu Sans"));
    EXPECT_EQ(choice.pointSize, 1200);  // the nearest size offered, the smaller of two as near
    EXPECT_EQ(choice.height, -win::MulDiv(1200, win::Canvas::dpiY.load(), 7200));
}

}  // namespace
