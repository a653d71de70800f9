// The shell's pages: the error page, the classification picker and the suburb picker, first their
// documents read as data, then shown in a page window and driven by keys and clicks.
#include <gtest/gtest.h>

#include <strings.h>

#include <cstdio>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "ClassificationCatalogue.h"
#include "SchemaTestSupport.h"
#include "ShellPageSupport.h"
#include "ShellTestSupport.h"
#include "reference/catSchema.h"
#include "reference/comLocadex.h"
#include "reference/varReference.h"
#include "schema/Framework.h"
#include "schema/FrameworkError.h"
#include "schema/FrameworkSource.h"
#include "schema/ModelOfClassification.h"
#include "shell/ErrorPage.h"
#include "shell/SelectClassificationPage.h"
#include "shell/SelectSuburbPage.h"

namespace {

using namespace framework;
using shelltest::PageDesk;

// A source of a formula text, placed (or not) in a document.
class TextSource : public FrameworkSource {
public:
    // A line and column of 0, 0 stand for a source with no place in its document, and an empty
    // object text for one with no object to name. The error page then leaves out the "@
    // line:column" part and the object line.
    TextSource(const char* text, int line, int column, const char* object)
        : FrameworkSource(com::String(text), '('), _line(line), _column(column), _object(object)
    {}
    // Every subrange is the source itself, so the positions given to addError count from the start
    // of the whole formula text.
    FrameworkSource* range(int, int) override { return this; }
    com::String documentName() const override { return "Letter.rtf"; }
    bool lineAndColumn(int& line, int& column) const override
    {
        line = _line;
        column = _column;
        // Either number being non-zero counts as placed; with 0, 0 the answer is false although
        // both outputs have been written.
        return _line || _column;
    }
    void describe(com::String& text) const override { text.setText(_object); }
    com::Success* report(bool, int, int, const com::String&) override { return &com::Success::failed; }

private:
    int _line, _column;
    const char* _object;
};

// Flattens each paragraph to its text, so that a whole document can be compared in one
// expectation; kind, spacing and alignment are lost and need checks of their own.
std::vector<std::string> lines(const std::vector<PageParagraph>& document)
{
    std::vector<std::string> texts;
    for (const PageParagraph& paragraph : document)
        texts.push_back(paragraph.text());
    return texts;
}

TEST(ErrorPage, ShowsEveryErrorWithItsMarkedStretch)
{
    com::AutoreleaseScope scope;
    FrameworkErrorContainer errors;
    com::Retained<TextSource> placed, bare;
    placed.adopt(new TextSource("total + price", 3, 7, "Invoice"));
    bare.adopt(new TextSource("total + price", 0, 0, ""));
    // The stretch runs from the first position up to, but not including, the second. In "total +
    // price" 4 is the "l" and 9 the "r", so the marks enclose "l + p".
    errors.addError(placed, "Unknown name", true, 4, 9, '(')->addComment("Names are case-sensitive");
    // An empty stretch gets its opening mark alone: 6, 6 puts <C4> before the "+" and writes no
    // <C3>.
    errors.addError(bare, "Missing operand", true, 6, 6, '(');
    // The text has 13 characters, so the end 40 is drawn back to 13 and the closing mark lands
    // after "price".
    errors.addError(bare, "Out of the text", true, 10, 40, '(');
    // An end before its start is treated like an empty stretch: one mark at 8, before "price".
    errors.addError(bare, "Reversed", true, 8, 2, '(');
    // With false for the fourth argument's predecessor the formula line is left out altogether,
    // and the error shows its message and document name.
    errors.addError(bare, "No text", false, 0, 0, '"');

    ErrorPage* page = ErrorPage::create(&errors);
    EXPECT_STREQ("Errors", page->title().text());
    std::vector<PageParagraph> document = page->document();
    EXPECT_EQ((std::vector<std::string>{
                  "Error: Unknown name",
                  "<9F>\tLetter.rtf @ 3:7",
                  "<9F>\tInvoice",
                  "<9F>\t(tota<C4>l + p<C3>rice)",
                  "<9F>\tNames are case-sensitive",
                  "Error: Missing operand",
                  "<9F>\tLetter.rtf",
                  "<9F>\t(total <C4>+ price)",
                  // Positions beyond the text are kept inside it.
                  "Error: Out of the text",
                  "<9F>\tLetter.rtf",
                  "<9F>\t(total + pr<C4>ice<C3>)",
                  "Error: Reversed",
                  "<9F>\tLetter.rtf",
                  "<9F>\t(total + <C4>price)",
                  "Error: No text",
                  "<9F>\tLetter.rtf",
              }),
              lines(document));
    // The texts compared above carry no formatting, so the bold heading, the indent of 20 for
    // detail lines and their full alignment are checked here.
    EXPECT_EQ(PageRun::Bold, document[0].runs[0].kind);
    EXPECT_EQ(0, document[0].spacing);
    EXPECT_EQ(20, document[1].spacing);
    EXPECT_EQ(PageParagraph::Full, document[1].align);
}

// A catalogue with a foldered classification (levels of 1 and 2 characters over codes of 4), a
// flat one that depends on the state, and their schema.
class ClassificationSchema {
public:
    ClassificationSchema()
    {
        // The members are built before this body runs, so the private folder already exists when
        // the catalogue is written into it.
        schematest::CatalogueClassification occupation("Occupation", "Occupation", 4);
        // The flag after the level's length says whether its entries may be chosen themselves: "1"
        // and "2" may only be opened, while "11", "12" and "21" may also be the answer.
        occupation.folders = {{"Major", 1, false, {{"1", "Managers"}, {"2", "Professionals"}}},
                              {"Minor", 2, true, {{"11", "Chief Executives"}, {"12", "Farmers"}, {"21", "Artists"}}}};
        // Codes fall under the folders whose entries begin them: "1234" lies in "12", which lies
        // in "1". "21" stands both here and among the Minor entries, the case in which an entry
        // becomes a plain row.
        occupation.codes = {{"1111", "Chief Executive"},
                            {"1201", "Grower"},
                            {"1234", "Dairy Farmer"},
                            {"2101", "Painter"},
                            {"21", "Artists"}};
        occupation.specials = {{"0000", "Not stated"}};
        schematest::CatalogueClassification hours("Hours", "Hours of Study", 2);
        // Each code below carries a mask with one bit per state, the state's number being the
        // shift; a code is listed for a state whose bit it has.
        hours.hasState = true;
        hours.codes = {{"01", "Queensland hours", 1 << com::State::QLD},
                       {"02", "Victorian hours", 1 << com::State::VIC}};
        std::string path = folders.folder + "/catalogue.cff";
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before the schema is created from it on the next line.
        std::ofstream(path, std::ios::binary) << schematest::classificationCatalogue({occupation, hours});
        catalogue = cat::Schema::create(path.c_str());
        // The catalogue is set for the class as a whole, not for one object, and is in place
        // before the classifications are read from the XML.
        ModelOfClassification::setCatalogue(catalogue);
        ModelOfClassification::bindCatalogue();
        schematest::readClassifications(framework.get(),
                                        "<application><classification name=\"Occupation\" "
                                        "length=\"4\"/><classification name=\"Hours\" "
                                        "length=\"2\"/></application>");
        // Reading must raise no message; otherwise the tests would work on classifications that
        // were only partly read.
        EXPECT_EQ(std::vector<std::string>{}, framework.messages());
    }
    // Takes the shared pointer away while the catalogue member still holds the object, since
    // members are destroyed after this body.
    ~ClassificationSchema() { ModelOfClassification::setCatalogue(nullptr); }

    ModelOfClassification* get(const char* name)
    {
        // Stays null when the name is unknown. The check is an EXPECT because an ASSERT returns
        // without a value and cannot stand in a function that returns one.
        ModelOfClassification* found = nullptr;
        EXPECT_TRUE(framework->findClassificationByName(found, com::Atom::intern(name)));
        return found;
    }

    // Declared first and so destroyed last: the folder outlasts the catalogue made from a file in
    // it.
    shelltest::PrivateFolders folders;
    schematest::CurrentFramework framework;
    com::Retained<cat::Schema> catalogue;
};

class ClassificationPickerTest : public ::testing::Test {
protected:
    ModelOfClassification* get(const char* name) { return schema.get(name); }
    // Each row as "code level flags description", flags: F folder, + expanded, S selectable, *
    // highlighted.
    static std::vector<std::string> rows(const SelectClassificationPage& page)
    {
        std::vector<std::string> shown;
        for (int i = 0; i < int(page.rows().size()); ++i) {
            const auto& item = page.rows()[i];
            // Folder 12, opened and not highlighted, reads "12 1 F+S Farmers"; a plain row keeps
            // the gap between level and description even when it has no flags.
            shown.push_back(std::string(item.code.text()) + " " + std::to_string(item.level) + " " +
                            (item.isFolder ? "F" : "") + (item.expanded ? "+" : "") + (item.selectable ? "S" : "") +
                            (page.highlighted() == i ? "*" : "") + " " + item.description.text());
        }
        return shown;
    }

    // Declared before the schema, so the scope is open while the schema is built and ends after
    // the schema's destructor.
    com::AutoreleaseScope scope;
    ClassificationSchema schema;
};

TEST_F(ClassificationPickerTest, OpensTheFoldersOfThePreselectedCode)
{
    com::Retained<var::Classification> answer(var::Classification::create("1234", ""));
    SelectClassificationPage* page = SelectClassificationPage::create(get("Occupation"), answer, com::State());
    page->makeRows();
    // The code given in advance has become the highlight and is gone from the answer, which stays
    // empty until a row is chosen.
    EXPECT_TRUE(answer->code().isEmpty());
    // Only the path to 1234 is open: folder 1, then 12. Folder 11 beside it stays closed, and the
    // special code comes last at level 0.
    EXPECT_EQ(
        (std::vector<std::string>{"1 0 F+ Managers", "11 1 FS Chief Executives", "12 1 F+S Farmers", "1201 2 S Grower",
                                  "1234 2 S* Dairy Farmer", "2 0 F Professionals", "0000 0 S Not stated"}),
        rows(*page));
    EXPECT_TRUE(page->paragraphs().empty());

    // Closing the top folder removes every deeper row, the opened grandchildren too.
    page->toggle(0);
    // Seven rows less the four below folder 1 leave three.
    EXPECT_EQ((std::vector<std::string>{"1 0 FS Managers", "2 0 F Professionals", "0000 0 S Not stated"}).size(),
              page->rows().size());
    EXPECT_FALSE(page->rows()[0].expanded);
    // The highlighted row, 1234, went with the folder, so the highlight moves to the folder that
    // was closed.
    EXPECT_EQ(0, page->highlighted());
    // Opening a folder inserts its children below it, one level deeper; an entry that is also a code
    // is a plain row.
    page->toggle(1);
    EXPECT_EQ(
        (std::vector<std::string>{"1 0 F* Managers", "2 0 F+ Professionals", "21 1 S Artists", "0000 0 S Not stated"}),
        rows(*page));
    // An open folder's cell begins with a link reading "-", the one a click uses to close it; a
    // plain row has a tab in that place.
    PageParagraph cell = page->descriptionCell(1);
    EXPECT_EQ("- Professionals", cell.text());
    EXPECT_EQ(PageRun::Link, cell.runs[0].kind);
    EXPECT_EQ("\tArtists", page->descriptionCell(2).text());
}

TEST_F(ClassificationPickerTest, ChoosesASelectableRowAndTogglesFolders)
{
    com::Retained<var::Classification> answer(var::Classification::create());
    SelectClassificationPage* page = SelectClassificationPage::create(get("Occupation"), answer, com::State());
    page->makeRows();
    // Without a code given in advance no row is highlighted, and choosing then must do nothing.
    EXPECT_EQ(-1, page->highlighted());
    page->chooseHighlighted();

    page->highlight(0);
    // The Major level does not let its entries be chosen, so choosing the row can only open it.
    EXPECT_FALSE(page->canSelectHighlighted());
    page->chooseHighlighted();  // a folder opens
    EXPECT_TRUE(page->rows()[0].expanded);
    EXPECT_TRUE(page->canCollapseHighlighted());
    // A folder level whose entries may be chosen offers the link, yet activating opens the row.
    page->highlight(1);
    EXPECT_TRUE(page->canSelectHighlighted());
    page->chooseHighlighted();
    EXPECT_TRUE(page->rows()[1].expanded);
    // Opening folder 11 has left the answer alone, even though that row could have been selected.
    EXPECT_TRUE(answer->code().isEmpty());
    page->highlight(2);
    // Opening folders 1 and 11 has moved the indexes: row 0 is "1", row 1 is "11" and row 2 its
    // first code. This check keeps the choice below from testing another row.
    EXPECT_STREQ("1111", page->rows()[2].code.text());
    page->chooseHighlighted();
    EXPECT_STREQ("1111", answer->code().text());
    // The description is written with the code, though the answer was created with neither.
    EXPECT_STREQ("Chief Executive", answer->text().text());
}

TEST_F(ClassificationPickerTest, ListsTheStatesCodesFlat)
{
    com::Retained<var::Classification> answer(var::Classification::create("02", ""));
    SelectClassificationPage* page =
        SelectClassificationPage::create(get("Hours"), answer, com::State(com::State::VIC));
    page->makeRows();
    // Code 01 carries only the Queensland bit and is left out. Without folder levels the remaining
    // row stands at level 0, and "02" is still found and highlighted.
    EXPECT_EQ((std::vector<std::string>{"02 0 S* Victorian hours"}), rows(*page));
    // For a classification that depends on the state, a centred paragraph names the state whose
    // codes are listed.
    ASSERT_EQ(1u, page->paragraphs().size());
    EXPECT_EQ(PageParagraph::Centre, page->paragraphs()[0].align);
    EXPECT_EQ(com::State(com::State::VIC).name(), page->paragraphs()[0].text());

    // The article goes by the first letter, not by the sound: "unit" gets "an", and so does
    // "Hours". The title is made anew at each call, so one page can serve all four cases.
    struct Title {
        const char* title;
        const char* expected;
    } titles[] = {{"Occupation", "Select an Occupation"},
                  {"unit", "Select an unit"},
                  {"Hours of Study", "Select an Hours of Study"},
                  {"Field", "Select a Field"}};
    for (const Title& each : titles) {
        get("Hours")->setTitle(each.title);
        EXPECT_STREQ(each.expected, page->title().text());
    }
}

// The suburb picker over the listing shipped beside the program.
class SuburbPickerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The store is held by a plain pointer with a reference of its own, which TearDown gives
        // back; a test that swaps the store has to keep that balance.
        store = com::retain(com::Locadex::Library::open(file::Path::fromNative(VANTO_LOCADEX_LIBRARY)));
        // With an empty listing the searches below would find nothing for the wrong reason, so the
        // test body is not run.
        ASSERT_GT(store->codeCount(), 0);
    }
    void TearDown() override { com::release(store); }

    // Builds the rows without a window. The typed text goes in as the suburb's name, whether it is
    // a name or digits, and each call makes a new cursor on whatever store is current.
    SelectSuburbPage* picker(const char* typed, var::Suburb*& answer)
    {
        answer = var::Suburb::create(typed, com::State(), "");
        com::Locadex* cursor = com::autorelease(new com::Locadex(store));
        SelectSuburbPage* page = SelectSuburbPage::create(answer, cursor);
        page->makeRows();
        return page;
    }

    com::AutoreleaseScope scope;
    com::Locadex::Store* store = nullptr;
};

TEST_F(SuburbPickerTest, ListsNamesThenPostcodes)
{
    var::Suburb* answer = nullptr;
    // Digits that begin postcodes: "40" is 4000 to 4099, in postcode order.
    SelectSuburbPage* page = picker("40", answer);
    // A loop over no rows would pass without checking anything.
    ASSERT_FALSE(page->rows().empty());
    std::string last = "0000";
    for (const auto& row : page->rows()) {
        std::string postcode = row.postcode.text();
        EXPECT_EQ("40", postcode.substr(0, 2)) << postcode;
        // Postcodes compare as text here, which agrees with their numeric order because they all
        // have four digits. Equal neighbours are allowed, since several suburbs can share a
        // postcode.
        EXPECT_LE(last, postcode);
        last = postcode;
    }
    // A name prefix, whatever its case, lists the entries in postcode order.
    page = picker("bald hills", answer);
    ASSERT_FALSE(page->rows().empty());
    for (const auto& row : page->rows())
        EXPECT_EQ(0, strncasecmp(row.suburb.text(), "BALD HILLS", 10)) << row.suburb.text();
    page->highlight(0);
    page->chooseHighlighted();
    // The answer takes the row's own spelling in place of the typed "bald hills".
    EXPECT_EQ(std::string(page->rows()[0].suburb.text()), answer->name().text());
    EXPECT_EQ(std::string(page->rows()[0].postcode.text()), answer->postcode().text());
    EXPECT_STREQ(page->rows()[0].state.text(), answer->state().code());

    // 0800 keeps its leading zero; "0" stands for no postcode.
    page = picker("0800", answer);
    ASSERT_FALSE(page->rows().empty());
    EXPECT_STREQ("0800", page->rows()[0].postcode.text());
    EXPECT_STREQ("NT", page->rows()[0].state.text());
    // Four digits that no entry has list nothing, though longer postcodes could not begin with them.
    com::Locadex* cursor = com::autorelease(new com::Locadex(store));
    // The first gap from 4000 upwards is looked up in the listing itself, so the test holds no
    // postcode that a different listing might contain.
    int missing = 4000;
    while (cursor->findPostcode(missing))
        ++missing;
    // Kept in a variable because the loop below uses the pointer from c_str(), which is valid only
    // while this string lives.
    std::string absent = std::to_string(missing);
    for (const char* nothing : {"0", absent.c_str(), "Zzzz"}) {
        page = picker(nothing, answer);
        EXPECT_TRUE(page->rows().empty()) << nothing;
        ASSERT_EQ(1u, page->paragraphs().size()) << nothing;
        EXPECT_EQ("No suburbs matched your search criteria.", page->paragraphs()[0].text());
    }
}

// 100 matches are listed whole; the 101st gives the limit paragraph instead of its row. A listing
// of its own: 100 localities named ALPHA and 101 named BRAVO.
TEST_F(SuburbPickerTest, ListsAtMostAHundredRows)
{
    shelltest::PrivateFolders folders;
    std::string csv = folders.folder + "/postcodes.csv";
    {
        // The stream lives in a block of its own, so the file is flushed and closed before the
        // listing is read from it.
        std::ofstream out(csv);
        out << "Pcode,Locality,State,Comment,Category\n";
        // ALPHA takes postcodes 2000 to 2099, exactly the limit; BRAVO takes 3000 to 3100, one
        // more.
        for (int i = 0; i < 100; ++i)
            out << 2000 + i << ",ALPHA " << i << ",NSW,,Delivery Area\n";
        for (int i = 0; i < 101; ++i)
            out << 3000 + i << ",BRAVO " << i << ",VIC,,Post Office Boxes\n";
    }
    // Gives back the reference SetUp took on the shipped listing; TearDown then releases the one
    // taken on the new store.
    com::release(store);
    store = com::retain(com::Locadex::Memory::fromCsv(csv.c_str(), nullptr));
    var::Suburb* answer = nullptr;
    SelectSuburbPage* page = picker("alpha", answer);
    // A hundred matches fill the limit without passing it, so no paragraph appears.
    EXPECT_EQ(100u, page->rows().size());
    EXPECT_TRUE(page->paragraphs().empty());
    EXPECT_STREQ("Delivery Area", page->rows()[0].type.text());
    page = picker("BRAVO", answer);
    EXPECT_EQ(100u, page->rows().size());
    ASSERT_EQ(1u, page->paragraphs().size());
    EXPECT_EQ("Listing limited to 100 matches...", page->paragraphs()[0].text());
    EXPECT_STREQ("Post Office Boxes", page->rows()[0].type.text());
    // The same limit through the postcode search: 3000 to 3099 are 100, 3000 to 3100 are 101.
    page = picker("30", answer);
    // "30" stops at 3099 and leaves out BRAVO's last entry at 3100, which the shorter "3" below
    // takes in as the 101st match.
    EXPECT_EQ(100u, page->rows().size());
    EXPECT_TRUE(page->paragraphs().empty());
    page = picker("3", answer);
    EXPECT_EQ(100u, page->rows().size());
    EXPECT_EQ(1u, page->paragraphs().size());
}

// ---- The pages shown ----------------------------------------------------------------------------

using Lines = std::vector<std::string>;

// The bullet and the marks are written in the symbol font; detail lines wrap under their text.
TEST_F(PageDesk, TheErrorPageWritesItsDocumentInTheSymbolFont)
{
    FrameworkErrorContainer errors;
    com::Retained<TextSource> placed;
    placed.adopt(new TextSource("total + price", 3, 7, "Invoice"));
    errors.addError(placed, "Unknown name", true, 4, 9, '(')->addComment("Names are case-sensitive");
    ASSERT_TRUE(home->pushPage(ErrorPage::create(&errors)));
    // The window catches up through its message loop, so the title and document are read after
    // pumping.
    pump();
    EXPECT_EQ("Errors", title());
    // collectText writes "<xx>" only for characters in a symbol font, so this match also proves
    // the font of the bullets and marks. The first line is the page's title.
    EXPECT_EQ((Lines{"Errors", "Error: Unknown name", "<9F>\tLetter.rtf @ 3:7", "<9F>\tInvoice",
                     "<9F>\t(tota<C4>l + p<C3>rice)", "<9F>\tNames are case-sensitive"}),
              document());
    // Detail lines wrap under their text, not under the bullet.
    qv::Para* heading = window()->document()->firstPara()->nextPara();
    // The paragraph after the title is the error's heading. Its indent of 0 and the detail line's
    // 20 are the spacing values of the document data, and Full has become Justified.
    EXPECT_EQ(0, heading->wrapIndent());
    EXPECT_EQ(20, heading->nextPara()->wrapIndent());
    EXPECT_EQ(qv::Para::Justified, heading->nextPara()->alignment());
    EXPECT_EQ((Lines{"Where am I"}), menus());
}

class ClassificationPickerPage : public shelltest::PageDesk {
protected:
    // The picker pushed on the home page for the answer.
    SelectClassificationPage* push(const char* classification, const char* code)
    {
        // Held by the fixture, so the test can still read the answer after the picker has gone.
        answer = var::Classification::create(code, "");
        SelectClassificationPage* page =
            SelectClassificationPage::create(schema.get(classification), answer, com::State());
        // The completion is bound to the home page's counter, which tells a finished picker from
        // an abandoned one.
        EXPECT_TRUE(
            home->pushPageForAnswer(page, qv::Page::Completion(home.get(), &shelltest::HomePage::completed), answer));
        pump();
        return page;
    }
    // The focus menu's links, a disabled one in parentheses.
    Lines focusLinks()
    {
        Lines links;
        // The menu is looked up by the classification's title, so this helper serves the
        // Occupation picker; without such a menu the list is empty.
        qv::Body* focus = menu("Occupation");
        if (!focus)
            return links;
        // findLink skips links drawn greyed, so the parentheses mark a link that is still drawn
        // live but disabled; one not found is left out.
        for (const char* text : {"Select highlighted item", "Collapse highlighted item", "Cancel"})
            if (qv::Link* link = shelltest::findLink(focus, text))
                links.push_back(link->isEnabled() ? text : std::string("(") + text + ")");
        return links;
    }

    // Built with the fixture, before SetUp opens the window, and destroyed after TearDown has
    // closed it, so the page has its classification throughout.
    ClassificationSchema schema;
    com::Retained<var::Classification> answer;
};

TEST_F(ClassificationPickerPage, OpensClosesAndChoosesWithKeysAndClicks)
{
    SelectClassificationPage* page = push("Occupation", "1234");
    EXPECT_EQ("Select an Occupation", title());
    EXPECT_EQ((Lines{"Select an Occupation", "Code|Description", "1|[-] Managers", "11|[+] Chief Executives",
                     "12|[-] Farmers", "1201|Grower", "1234|Dairy Farmer", "2|[+] Professionals", "0000|Not stated"}),
              document());
    // The preselected code is highlighted and the grid has the focus with its menu.
    EXPECT_EQ(4, page->highlighted());
    // A grid row's identity is its index in the page's rows, which ties the grid's focus to the
    // highlight.
    EXPECT_EQ(page->grid()->focusRow()->identity(), 4);
    // Row 1234 is a plain code: it can be selected, but there is nothing to collapse.
    EXPECT_EQ((Lines{"Select highlighted item", "(Collapse highlighted item)", "Cancel"}), focusLinks());
    // Up twice: the opened folder 12, whose level may be chosen; the menu follows the row.
    type(0x26);
    type(0x26);
    EXPECT_EQ(2, page->highlighted());
    EXPECT_EQ((Lines{"Select highlighted item", "Collapse highlighted item", "Cancel"}), focusLinks());
    // A click on the "-" of folder 1 closes it with every deeper row.
    click(shelltest::findLink(page->grid(), "-"));
    // Folders 1 and 12 are both open; findLink returns the first "-" in the grid, which is folder
    // 1's.
    EXPECT_EQ(
        (Lines{"Select an Occupation", "Code|Description", "1|[+] Managers", "2|[+] Professionals", "0000|Not stated"}),
        document());
    // Down to folder 2 and Enter opens it; Down and Enter choose the code below it.
    type(0x28);
    // Folder 2 is closed and its level may not be chosen, so neither action is open to it.
    EXPECT_EQ((Lines{"(Select highlighted item)", "(Collapse highlighted item)", "Cancel"}), focusLinks());
    type(0x0D);
    EXPECT_EQ((Lines{"Select an Occupation", "Code|Description", "1|[+] Managers", "2|[-] Professionals", "21|Artists",
                     "0000|Not stated"}),
              document());
    type(0x28);
    // Opening folders with Enter has not ended the process; only the choice of a code below does.
    EXPECT_EQ(0, home->completions);
    type(0x0D);
    EXPECT_STREQ("21", answer->code().text());
    EXPECT_STREQ("Artists", answer->text().text());
    EXPECT_EQ(1, home->completions);
    EXPECT_EQ(home.get(), fore());
}

TEST_F(ClassificationPickerPage, CancelAbandonsThePicker)
{
    push("Occupation", "");
    // With no code to lead to, every folder starts closed.
    EXPECT_EQ(
        (Lines{"Select an Occupation", "Code|Description", "1|[+] Managers", "2|[+] Professionals", "0000|Not stated"}),
        document());
    // findLink follows the glyph it is given without testing for null, so a missing menu has to
    // stop the test here.
    ASSERT_TRUE(menu("Occupation"));
    shelltest::findLink(menu("Occupation"), "Cancel")->click();
    pump();
    EXPECT_EQ(home.get(), fore());
    // Cancel brings the home page back without calling the completion.
    EXPECT_EQ(0, home->completions);
    EXPECT_TRUE(answer->code().isEmpty());
}

class SuburbPickerPage : public shelltest::PageDesk {
protected:
    void SetUp() override
    {
        shelltest::PageDesk::SetUp();
        store = com::Locadex::Library::open(file::Path::fromNative(VANTO_LOCADEX_LIBRARY));
    }
    void push(const char* typed)
    {
        answer = var::Suburb::create(typed, com::State(), "");
        SelectSuburbPage* page = SelectSuburbPage::create(answer, com::autorelease(new com::Locadex(store)));
        EXPECT_TRUE(
            home->pushPageForAnswer(page, qv::Page::Completion(home.get(), &shelltest::HomePage::completed), answer));
        pump();
    }

    // Holds its own reference and gives it back with the fixture, so no release is needed in
    // TearDown.
    com::Retained<com::Locadex::Store> store;
    com::Retained<var::Suburb> answer;
};

TEST_F(SuburbPickerPage, ListsTheMatchesAndWritesTheChosenOne)
{
    push("08");
    EXPECT_EQ("Select a Suburb", title());
    Lines shown = document();
    // Title, column heads and two rows: the test reads up to shown[3].
    ASSERT_GE(shown.size(), 4u);
    EXPECT_EQ("Select a Suburb", shown[0]);
    EXPECT_EQ("Suburb|State|Postcode|Type", shown[1]);
    EXPECT_NE(std::string::npos, shown[2].find("|NT|0800|")) << shown[2];
    EXPECT_EQ((Lines{"[Select highlighted Suburb]", "[Cancel]"}), shelltest::textLines(menu("I would like to")));
    // Down and Enter take the second row.
    type(0x28);
    // One Down reaches the second row, so the picker opened with its first row highlighted.
    type(0x0D);
    EXPECT_EQ(1, home->completions);
    EXPECT_EQ(home.get(), fore());
    const std::string second = shown[3];
    // The answer has no type to compare, so the last column is copied from the shown line itself;
    // name, state and postcode are what is really tested.
    EXPECT_EQ(second,
              std::string(answer->name().text()) + "|" + answer->state().code() + "|" + answer->postcode().text() +
                  "|" + (second.substr(second.rfind('|') + 1)));

    // Nothing found: the no-match paragraph, and Cancel leaves without an answer.
    push("Zzzz");
    // Without matches the column heads are gone too, and the paragraph stands alone under the
    // title.
    EXPECT_EQ((Lines{"Select a Suburb", "No suburbs matched your search criteria."}), document());
    shelltest::findLink(menu("I would like to"), "Cancel")->click();
    pump();
    EXPECT_EQ(home.get(), fore());
    // Still the 1 from the first picker, as a cancelled one adds nothing.
    EXPECT_EQ(1, home->completions);
    // The typed text survives a cancel, unlike the classification picker's code, which is emptied
    // when the picker is set up.
    EXPECT_STREQ("Zzzz", answer->name().text());
}

}  // namespace
