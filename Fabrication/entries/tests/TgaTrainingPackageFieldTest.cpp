// The training package field on a headless page over the fixture register: resolving titles, the
// selection page, suggestions and the blank field.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "EntriesTestSupport.h"
#include "ShellPageSupport.h"
#include "StreamTestSupport.h"
#include "TgaFixture.h"
#include "entries/Tga.h"
#include "entries/TgaTrainingPackageField.h"
#include "toolkit/qvGrid.h"
#include "toolkit/qvOptionValue.h"

using namespace entriestest;
using Lines = std::vector<std::string>;

namespace {

// A page whose document is the field.
class HostPage : public qv::Page {
public:
    // The field gets `this` while the page is still under construction; the base part is complete
    // by then, as bases are built before members.
    explicit HostPage(bool mayBeBlank) : qv::Page("Import"), field(this, mayBeBlank)
    {
        field.onChange.bind(this, &HostPage::changed);
    }
    qv::Document* makeDocument(qv::Glyph*& focus) override
    {
        // The base makes the document first, and the field is then written into a new paragraph of
        // it.
        qv::Document* document = qv::Page::makeDocument(focus);
        com::Retained<qv::Write> write = qv::Write::create();
        write->newPara(document, false);
        field.write(write);
        write->close();
        return document;
    }
    // Counts the field's change notices, so tests can tell actions that report a change from those
    // that don't.
    void changed(com::Object*) { ++changes; }

    fabrication::TgaTrainingPackageField field;
    int changes = 0;
};

// Gives each test its own catalogue and desk, and drives the field as a user would: type, pump the
// messages, look at the page in front.
class PackageField : public shelltest::PageDesk {
protected:
    void SetUp() override
    {
        PageDesk::SetUp();
        const file::Path path = folder.file("register.cff");
        std::ofstream(path.native(), std::ios::binary) << tgaFixtureBytes();
        catalogue = cat::Schema::create(com::String(path.native().c_str()));
        // Clears any binding left by another suite before binding the kinds to this test's
        // catalogue.
        fabrication::undefineTrainingRegister();
        fabrication::defineTrainingRegister(catalogue);
    }
    void TearDown() override
    {
        // The page goes while the desk and the register are still there; the register is unbound
        // last, and the catalogue itself is released after that, with the members.
        host.clear();
        PageDesk::TearDown();
        fabrication::undefineTrainingRegister();
    }
    // May be called again within a test: the new page then takes the old one's place in `host`.
    void show(bool mayBeBlank)
    {
        host.adopt(new HostPage(mayBeBlank));
        ASSERT_TRUE(home->pushPage(host));
        pump();
    }
    fabrication::TgaTrainingPackageField& field() { return host->field; }
    // Sets the text as typing would and pumps, so that the field's reaction has run before the
    // test looks.
    void type(const char* text)
    {
        field().text().setString(com::String(text));
        pump();
    }
    // Highlights the row of the package and selects it.
    void pick(const std::string& code)
    {
        auto* page = dynamic_cast<fabrication::SelectTrainingPackagePage*>(fore());
        ASSERT_NE(page, nullptr);
        const Lines rows = document();
        for (qv::Block* block = page->grid()->firstRow(); block; block = block->nextBlock()) {
            if (block->isRow() && rows[static_cast<size_t>(block->identity()) + 2].rfind(code + "|", 0) == 0) {
                page->grid()->setBlockSelected(block, true);
                break;
            }
        }
        page->select();
        pump();
    }

    // The members are destroyed from the last to the first: page, then catalogue, then the folder
    // with its file.
    streamtest::TemporaryFolder folder;
    com::Retained<cat::Schema> catalogue;
    com::Retained<HostPage> host;
};

TEST_F(PackageField, ATitleResolvesIgnoringCase)
{
    show(false);
    type("retail SERVICES training package");
    EXPECT_TRUE(field().validate(false));
    EXPECT_EQ(text(field().identifier()), "SIR07");
    EXPECT_EQ(text(field().text().message()), "SIR07");
    EXPECT_EQ(fore(), host.get());
    // Validating and finishing the edit together give a single change notice.
    field().editingDone(nullptr);
    EXPECT_EQ(host->changes, 1);
}

TEST_F(PackageField, ASharedTitleOpensTheListAndTheChoiceIsRemembered)
{
    show(false);
    type("shared package");
    // AAA01 and AAA02 both have this title, so it cannot be resolved and the user has to choose.
    EXPECT_FALSE(field().validate(true));
    pump();
    EXPECT_EQ(title(), "Select a Training Package");
    const Lines shown = document();
    // Sixteen packages and the two lines above them.
    ASSERT_EQ(shown.size(), 18u);
    EXPECT_EQ(shown[1], "Code|Name");
    EXPECT_EQ(shown[2], "BSB07|Business Services Training Package");
    EXPECT_EQ(shown[15], "SIR07|Retail Services Training Package");
    EXPECT_EQ((Lines{"[Select highlighted item]", "[Cancel]", "Sort By: "}),
              shelltest::textLines(menu("Training Packages")));
    // "Sort By" Code lists the packages by identifier.
    qv::OptionMenu* sortBy = nullptr;
    // Searches the glyph tree depth first for the option menu. Glyphs without children give a null
    // iterator, which ends that branch.
    std::function<void(qv::Glyph*)> find = [&](qv::Glyph* glyph) {
        if (auto* menu = dynamic_cast<qv::OptionMenu*>(glyph))
            sortBy = menu;
        if (qv::Glyph::Iterate* children = glyph->iterate())
            while (qv::Glyph* child = children->next())
                find(child);
    };
    find(menu("Training Packages"));
    ASSERT_NE(sortBy, nullptr);
    sortBy->value().selectByValue(0);
    // Selecting a value from code does not run the handler, so it is called here as a click would.
    sortBy->changed().call(sortBy);
    pump();
    EXPECT_EQ(document()[2], "AAA01|Shared Package");
    EXPECT_EQ(document()[17], "TP12|Generic 12 Training Package");
    // The second of the two packages with this title, so a field that merely took the first match
    // would fail below.
    pick("AAA02");
    EXPECT_EQ(fore(), host.get());
    EXPECT_EQ(text(field().text().text()), "Shared Package");
    EXPECT_EQ(text(field().identifier()), "AAA02");
    EXPECT_EQ(text(field().text().message()), "AAA02");
    EXPECT_EQ(host->changes, 0);  // choosing on the page runs no change

    // Validating again keeps the chosen package; typing forgets it.
    EXPECT_TRUE(field().validate(true));
    EXPECT_EQ(text(field().identifier()), "AAA02");
    // The text is the same as before, yet typing it again drops the remembered package and the
    // list opens once more.
    type("Shared Package");
    EXPECT_EQ(text(field().text().message()), "");
    EXPECT_FALSE(field().validate(false));
    pump();
    EXPECT_EQ(title(), "Select a Training Package");

    // Cancel leaves the field as it was.
    shelltest::findLink(menu("Training Packages"), "Cancel")->click();
    pump();
    EXPECT_EQ(fore(), host.get());
    EXPECT_EQ(text(field().text().text()), "Shared Package");
    EXPECT_EQ(text(field().text().message()), "");
}

TEST_F(PackageField, AnUnknownTitleOpensTheListToo)
{
    show(false);
    type("No Such Package");
    EXPECT_FALSE(field().validate(false));
    pump();
    EXPECT_EQ(title(), "Select a Training Package");
    pick("BSB07");
    EXPECT_EQ(text(field().text().text()), "Business Services Training Package");
    EXPECT_EQ(text(field().identifier()), "BSB07");
}

TEST_F(PackageField, ABlankField)
{
    show(true);
    EXPECT_TRUE(field().validate(false));
    EXPECT_EQ(text(field().identifier()), "");

    show(false);
    // With false, a blank field is refused by a message and the page stays in front; with true, as
    // below, the list opens instead.
    EXPECT_FALSE(field().validate(false));
    pump();
    EXPECT_EQ(fore(), host.get());
    EXPECT_EQ((Lines{"Training Package cannot be left blank!"}), shelltest::textLines(menu("Attention")));
    EXPECT_FALSE(field().validate(true));
    pump();
    EXPECT_EQ(title(), "Select a Training Package");
}

TEST_F(PackageField, SuggestionsStopAtTenTitlesFirst)
{
    show(false);
    type("t");
    qv::Edit::Suggestions list(field().edit());
    field().suggest(field().edit(), list);
    // Ten is the limit. The title matches for "t" run out before that, so the last place goes to a
    // package matched by its code.
    EXPECT_EQ(list.count, 10);
    // The suggest index's title matches come first, highlighted; then identifiers that begin so.
    EXPECT_FALSE(list.items[0].text.stretches().empty());
    EXPECT_TRUE(list.items[9].text.stretches().empty());
    EXPECT_EQ(text(list.items[9].detail.text()).rfind("TP", 0), 0u);
    for (int i = 0; i < list.count; ++i)
        EXPECT_NE(list.items[i].object.get(), nullptr);

    // No title matches here, so the one suggestion comes from the code SIR07: the title is its
    // text and the code its detail.
    type("sir");
    qv::Edit::Suggestions byCode(field().edit());
    field().suggest(field().edit(), byCode);
    ASSERT_EQ(byCode.count, 1);
    EXPECT_EQ(text(byCode.items[0].text.text()), "Retail Services Training Package");
    EXPECT_EQ(text(byCode.items[0].detail.text()), "SIR07");

    // Taking a suggestion that carries a package confirms the field.
    type("Retail Services Training Package");
    field().suggestionTaken(field().edit(), byCode, 0, byCode.items[0].object);
    EXPECT_EQ(text(field().identifier()), "SIR07");
    // Taking a suggestion reports a change, unlike choosing on the selection page.
    EXPECT_EQ(host->changes, 1);

    // A blank field suggests nothing rather than the first ten packages.
    type("");
    qv::Edit::Suggestions none(field().edit());
    field().suggest(field().edit(), none);
    EXPECT_EQ(none.count, 0);
}

}  // namespace
