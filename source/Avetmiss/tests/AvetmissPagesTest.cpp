// The browsing surface of a collection, drawn headless: the file table of a NAT and a RAPT
// collection with the pages its links open (registered fakes that note what they were asked), the
// list base through a small organisation list of the tests' own (pager, skipped rows, search from
// a later page, selection kept), the view base's writers with the comparing ones in mark 2, and
// the compare tables over hand-set tallies.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Application/PageFactories.h"
#include "Avetmiss/AvetmissPages.h"
#include "Avetmiss/AvetmissRecord.h"
#include "AvetmissPageTestSupport.h"
#include "FailureText.h"
#include "ShellPageSupport.h"
#include "ToolkitTestSupport.h"
#include "toolkit/qvEdit.h"
#include "toolkit/qvField.h"
#include "toolkit/qvGrid.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvMenu.h"
#include "toolkit/qvPageController.h"
#include "toolkit/qvSect.h"
#include "values/comEditText.h"

namespace {

// What a fake page was asked for.
struct Opened {
    // The name under which the page was registered, so a test can tell which of the fakes a link
    // asked for. Each request adds one entry, in the order of asking.
    std::string name;
    // Held as a bare pointer and compared by address only. The tests keep their collections alive
    // in a com::Retained while they read it.
    com::Object* object = nullptr;
    // Starts at -1 because 0 is a number the tests expect in earnest: a plain record or list is
    // opened with 0, so 0 as the default could not be told from a value never filled in.
    int number = -1;
};

// SetUp registers these names and TearDown removes them by walking the same array, so a page added
// here is covered at both ends. The factory lambdas keep the bare pointers, which works because
// string literals live as long as the program.
const char* const PageNames[] = {"AvetmissViewOrganisationPage", "AvetmissViewOrganisationsPage",
                                 "AvetmissViewLocationPage",     "AvetmissViewLocationsPage",
                                 "AvetmissViewFundingsPage",     "AvetmissViewRAPTStudentPage",
                                 "AvetmissViewRAPTFundingsPage", "AvetmissViewStudentsPage",
                                 "AvetmissChangedStudentsPage",  "AvetmissViewQualificationPage"};

// A page that shows the collection's file table.
class TablePage : public qv::Page {
public:
    // navigate is built with a pointer to a page that is still under construction, so the
    // collection is handed over only in the body, when both the page base and the member stand.
    explicit TablePage(AvetmissCollection* collection) : qv::Page(com::String("Browse")), navigate(this)
    {
        navigate.setCollection(collection);
    }
    void dealloc() override
    {
        // The collection is let go before the base's dealloc runs. The derived part goes first and
        // the base last, the same order as in OrganisationView and RowsPage.
        navigate.releaseCollection();
        qv::Page::dealloc();
    }
    qv::Document* makeDocument(qv::Glyph*& focus) override
    {
        // The base makes the document with the page title, and the table is appended to it. This
        // is why the title "Browse" is the first line when the RAPT test compares the whole
        // document.
        qv::Document* document = qv::Page::makeDocument(focus);
        navigate.write(document);
        return document;
    }
    AvetmissCollectionNavigate navigate;
};

class ComparePage : public AvetmissComparePage {
public:
    // The base collection is the older side and the other one the newer. The order matters:
    // deleted records are looked up in the first, added and changed ones in the second.
    ComparePage(AvetmissCollection* base, AvetmissCollection* with) : AvetmissComparePage(com::String("Compare"))
    {
        navigate.setBase(base);
        navigate.setWith(with);
    }
    qv::Document* makeDocument(qv::Glyph*& focus) override
    {
        // Calls qv::Page directly and so passes over whatever AvetmissComparePage draws itself.
        // The document then holds the title and what navigate writes, which lets the test count
        // its lines.
        qv::Document* document = qv::Page::makeDocument(focus);
        navigate.write(document);
        return document;
    }
};

// The tests' own list of organisations: identifier and name fixed, the state optional, the rows
// whose name holds the search text.
class OrganisationList : public AvetmissListPage {
public:
    explicit OrganisationList(AvetmissCollection* collection)
        : AvetmissListPage(com::String("Training Organisations"), collection, 0)
    {
        setCollection(collection);
        // These choices feed the "Sort by: " line of the grid menu. makeDocument walks the
        // collection in its own order whichever is chosen, so the paging checks depend on the
        // order in which the records were added.
        sort().addItem(1, com::String("Identifier"));
        sort().addItem(2, com::String("Name"));
        sort().selectByValue(1);
    }
    qv::Document* makeDocument(qv::Glyph*& focus) override
    {
        qv::Document* document = qv::Page::makeDocument(focus);
        // Two fixed columns, and a third when the state is ticked. The count has to be complete
        // before writeGrid, and the heading and the cell further down ask the same tick, so that a
        // row never has more or fewer cells than the grid has columns.
        beginList(2);
        countColumnIfTicked(stateTick);
        // All matching rows are gathered before anything is written, because the pager above the
        // rows already needs their total.
        std::vector<AvetmissOrganisation*> rows;
        const std::string searched = search.text().text();
        for (AvetmissOrganisation* each = collection()->list<AvetmissOrganisation>().first(); each != nullptr;
             each = each->nextEntry())
            if (searched.empty() || std::string(each->nameText.text()).find(searched) != std::string::npos)
                rows.push_back(each);
        writeGrid(document);
        writePager(int(rows.size()));
        beginHeadingRow();
        writeHeading(com::String("Identifier"));
        writeHeading(com::String("Name"));
        writeHeadingIfTicked(stateTick, com::String("State"));
        beginRows();
        // Set back at each drawing, since the same page object builds its document again on a
        // refresh, a search or a change of page. Without this the count would add up over the
        // drawings.
        written = 0;
        for (AvetmissOrganisation* each : rows) {
            // True means the row belongs to an earlier page and is passed over, so it must not be
            // counted or given cells. With 250 rows on the third page the first 200 are skipped
            // here and written ends at 50.
            if (beginRow(each))
                continue;
            ++written;
            writeIdentifierCell(each);
            writeTextCell(each->nameText);
            if (stateTick.isTicked())
                writeTextCell(com::String(each->state.code()));
            // True once the page is full, which ends the walk: with 250 rows the first page stops
            // after its hundredth. The total given to the second pager still comes from rows, not
            // from the rows written.
            if (rowWritten())
                break;
        }
        writePager(int(rows.size()));
        return document;
    }
    // The selection is noted while the list is giving way to another page. When the list comes
    // back to the fore, its grid can select the same record again.
    void didRevokeFore() override { rememberSelection(); }
    void writeGridMenuItems(bool) override {}
    void writeColumnTicks() override { addColumnTick(stateTick, com::String(" Show State")); }
    com::String recordTitle() override { return com::String("Training Organisation"); }
    qv::Page* makeViewPage(AvetmissRecord* record) override
    {
        // Counted before the factory is asked, so a test can tell that no view was attempted at
        // all from a view whose page was merely not recorded. The record travels as the object of
        // the page arguments.
        ++viewed;
        return PageFactories::makePage("AvetmissViewOrganisationPage", PageArguments{0, {}, record});
    }
    qv::TickValue stateTick;
    com::EditText search{60};
    int written = 0;
    int viewed = 0;
};

// A view of one organisation that writes every writer the base has.
class OrganisationView : public AvetmissViewPage {
public:
    // The record goes to the base and is also retained here, so it outlives the drawing even if
    // the test holds only a bare pointer. The mark decides how the comparing writers show their
    // two values.
    OrganisationView(AvetmissOrganisation* record, int mark)
        : AvetmissViewPage(com::String("Training Organisation"), record, mark), _record(record)
    {}
    void dealloc() override
    {
        _record.clear();
        AvetmissViewPage::dealloc();
    }
    qv::Document* makeDocument(qv::Glyph*& focus) override
    {
        qv::Document* document = qv::Page::makeDocument(focus);
        beginGrid(document);
        write(*this);
        return document;
    }
    // Set by the test after construction and before the page is shown, since makeDocument calls it
    // while drawing. The default does nothing, so a view without it draws an empty grid instead of
    // calling an empty std::function, which would throw.
    std::function<void(OrganisationView&)> write = [](OrganisationView&) {};

private:
    com::Retained<AvetmissOrganisation> _record;
};

class AvetmissPagesTest : public shelltest::PageDesk {
protected:
    void SetUp() override
    {
        // The desk is set up first and the factories are added after it; TearDown undoes the two
        // in the opposite order.
        PageDesk::SetUp();
        for (const char* name : PageNames)
            PageFactories::addPage(name, [this, name](const PageArguments& given) {
                // The lambda holds this fixture, and the factories outlive a single test because
                // they are registered statically. TearDown has to remove each one, or a later test
                // would call into a destroyed fixture.
                opened.push_back({name, given.object, given.number});
                return com::autorelease(new shelltest::HomePage());
            });
        PageFactories::addPage("AvetmissChangedOrganisationsPage", [this](const PageArguments& given) {
            opened.push_back({"AvetmissChangedOrganisationsPage", given.object, given.number});
            return com::autorelease(new shelltest::HomePage());
        });
    }
    void TearDown() override
    {
        for (const char* name : PageNames)
            PageFactories::remove(name);
        PageFactories::remove("AvetmissChangedOrganisationsPage");
        PageDesk::TearDown();
    }
    void show(qv::Page* page)
    {
        // The page is pushed and the waiting work is then run, so the window shows the page by the
        // time the caller reads its document.
        home->pushPage(page);
        pump();
    }
    bool has(const std::string& line) const
    {
        // Compares whole lines. A row is one line with its cells parted by "|" and its links in
        // square brackets, so "NAT00030|[Programs]|0 records" fails if a cell is added or the link
        // is lost.
        for (const std::string& each : document())
            if (each == line)
                return true;
        return false;
    }
    // The document's text holds it (a row whose first cell is empty, and the rows of one block,
    // read as one line with the row before).
    bool contains(const std::string& text) const { return all().find(text) != std::string::npos; }
    std::string all() const
    {
        // Each line gets its own line end, so a text sought by contains cannot match across two
        // lines by accident. The tests also print the result when a check fails.
        std::string text;
        for (const std::string& each : document())
            text += each + "\n";
        return text;
    }
    // Clicks the link and goes back to the page that showed it.
    void follow(const std::string& text)
    {
        qv::Link* link = shelltest::findLink(window()->document(), text);
        // ASSERT_NE leaves only this helper when the link is absent, and the test itself goes on.
        // Callers that expect a page therefore check opened afterwards, and take the step back
        // themselves with previousStep.
        ASSERT_NE(nullptr, link) << text << "\n" << all();
        link->click();
        pump();
    }
    // The window as the reference image of the folder shows it (VANTO_UPDATE_GOLDEN=1 makes it anew).
    std::string drawnAs(const char* image) const
    {
        // Gives "ok\n" when the window matches the image, and the tests compare with exactly that
        // text so that any other answer is printed in the failure.
        return testing_support::clientMatchesGolden(window(), win::Rect(), image, "source/Avetmiss/tests/data");
    }
    bool enabled(const std::string& text) const
    {
        // An absent link also gives false, so a check that a link is disabled proves something
        // only beside a check that its row is there.
        qv::Link* link = shelltest::findLink(window()->document(), text);
        return link != nullptr && link->isEnabled();
    }
    static AvetmissOrganisation* organisation(AvetmissCollection* collection, const char* key, const char* name)
    {
        // The record is made inside the collection and returned unretained. The pointer is good
        // for as long as the test keeps the collection.
        AvetmissOrganisation* record = collection->addOrganisation();
        record->setIdentifier(com::String(key));
        record->nameText = com::String(name);
        return record;
    }

    std::vector<Opened> opened;
};

TEST_F(AvetmissPagesTest, TheFileTableCountsEachFileAndOpensWhatTheCountCalls)
{
    com::Retained<AvetmissCollection> nat(AvetmissCollection::create());
    AvetmissOrganisation* only = organisation(nat, "90001", "College");
    nat->addLocation()->setIdentifier(com::String("L1"));
    nat->addLocation()->setIdentifier(com::String("L2"));
    // Only the count is set and no funding exists, which shows that the table reads this number
    // and does not count records. The cases below then use it as the "1 record" of the funding
    // link.
    nat->fundingCount = 1;
    show(com::autorelease(new TablePage(nat)));
    // The noun follows the count: one organisation gives "Training Organisation" and "1 record",
    // two locations give "Delivery Locations" and "2 records", and none takes the plural as well.
    const std::vector<std::string> expected = {
        "NAT00010|[Training Organisation]|1 record",
        "NAT00020|[Delivery Locations]|2 records",
        "NAT00030|[Programs]|0 records",
        "NAT00060|[Subjects]|0 records",
        "NAT00080|[Clients]|0 records",
        "NAT00085|[Client Postal Details]|0 records",
        "NAT00090|[Disabilities]|0 records",
        "NAT00100|[Prior Educational Achievements]|0 records",
        "NAT00120|[Training Activities]|0 records|[Funding contract]|1 record|[Outcomes]|0 records",
        "NAT00130|[Programs Completed]|0 records",
    };
    for (const std::string& line : expected)
        EXPECT_TRUE(has(line)) << line << "\n" << all();
    EXPECT_FALSE(has("RAPT Student|[RAPT Students]|0 records")) << all();
    EXPECT_EQ("ok\n", drawnAs("file-table.png"));
    EXPECT_FALSE(enabled("Programs"));
    EXPECT_TRUE(enabled("Delivery Locations"));

    struct Case {
        const char* link;
        const char* page;
        com::Object* object;
    };
    // A file with one record opens that record's own page, and a file with several opens the list
    // with the collection as its object. The fundings go to their list page even when the count is
    // 1.
    for (const Case& each : std::vector<Case>{{"Training Organisation", "AvetmissViewOrganisationPage", only},
                                              {"Delivery Locations", "AvetmissViewLocationsPage", nat.get()},
                                              {"Funding contract", "AvetmissViewFundingsPage", nat.get()}}) {
        opened.clear();
        follow(each.link);
        ASSERT_EQ(1u, opened.size()) << each.link;
        EXPECT_EQ(each.page, opened[0].name);
        EXPECT_EQ(each.object, opened[0].object) << each.link;
        EXPECT_EQ(0, opened[0].number);
        // Leaves the fake page so that the next case finds its link in the file table again.
        fore()->previousStep();
        pump();
    }
    // A disabled link, clicked all the same, opens nothing and says why.
    opened.clear();
    // The click is refused by a failure rather than ignored. failureText catches it and gives its
    // text, and the empty opened below shows that no factory was reached.
    EXPECT_EQ("Not Available\n - Not available: Programs\nThe set holds none of these.",
              testing_support::failureText([&] { shelltest::findLink(window()->document(), "Programs")->click(); }));
    EXPECT_TRUE(opened.empty());
}

TEST_F(AvetmissPagesTest, ARaptCollectionShowsItsThreeRowsOnly)
{
    com::Retained<AvetmissCollection> rapt(AvetmissCollection::create(avetmiss::AvetmissSystem(12)));
    rapt->addRAPTStudent()->setIdentifier(com::String("S1"));
    rapt->raptFundingCount = 2;
    show(com::autorelease(new TablePage(rapt)));
    // The whole document is compared, title included, so a NAT row that slipped into a RAPT
    // collection would fail here. The enrolments and their funding contracts share one row.
    EXPECT_EQ((std::vector<std::string>{"Browse", "RAPT Student|[RAPT Student]|1 record",
                                        "RAPT Enrolment|[RAPT Enrolments]|0 records|[Funding Contracts]|2 records"}),
              document());
    follow("RAPT Student");
    ASSERT_EQ(1u, opened.size());
    EXPECT_EQ("AvetmissViewRAPTStudentPage", opened[0].name);
}

TEST_F(AvetmissPagesTest, TheListPagesByHundredsAndASearchStartsFromTheFirstPage)
{
    com::Retained<AvetmissCollection> nat(AvetmissCollection::create());
    // Gives the first pager line, or an empty text when the list has none. The current page stands
    // as a plain number and the others as links: "Page: 1 [2] [3]" is the first of three.
    auto pager = [&]() {
        for (const std::string& line : document())
            if (line.rfind("Page: ", 0) == 0)
                return line;
        return std::string();
    };
    // Ninety-nine records, one short of a full page, with the five Zeta names first. The numbers
    // are padded to five digits, so the hundredth is "00100" and each page's edge can be checked
    // by name.
    for (int i = 1; i <= 99; ++i)
        organisation(nat, com::String::formatted("%05d", i).cString(), i <= 5 ? "Zeta College" : "Other");
    auto* list = com::autorelease(new OrganisationList(nat));
    // The page is autoreleased, and this reference keeps it for the direct calls the test makes on
    // it later.
    com::Retained<OrganisationList> held(list);
    show(list);
    EXPECT_EQ("", pager()) << all();
    EXPECT_EQ(99, list->written);
    organisation(nat, "00100", "Other");
    list->refresh();
    pump();
    // The pager appears with the hundredth record, although all hundred still fit on one page.
    // With 99 there was none.
    EXPECT_EQ("Page: 1", pager());
    organisation(nat, "00101", "Other");
    for (int i = 102; i <= 250; ++i)
        organisation(nat, com::String::formatted("%05d", i).cString(), "Other");
    list->refresh();
    pump();
    EXPECT_EQ("Page: 1 [2] [3]", pager()) << all();
    // The pager stands above and below the rows.
    int pagers = 0;
    for (const std::string& line : document())
        pagers += line.rfind("Page: ", 0) == 0;
    EXPECT_EQ(2, pagers);

    follow("3");
    // The index counts from 0, so link 3 gives index 2. That page holds records 201 to 250, hence
    // the 50 rows written.
    EXPECT_EQ(2, list->pageIndex());
    EXPECT_EQ(50, list->written);
    EXPECT_EQ("Page: [1] [2] 3", pager());
    follow("2");
    EXPECT_EQ(100, list->written);
    EXPECT_TRUE(has("00101|Other")) << all();
    EXPECT_FALSE(has("00100|Other"));

    // From page 3, a search that finds five records shows them.
    follow("3");
    // The search is started from index 2, where five hits would leave nothing to show.
    // searchClicked goes back to index 0, and five rows are too few for a pager.
    list->search.setString(com::String("Zeta"));
    list->searchClicked(nullptr);
    pump();
    EXPECT_EQ(0, list->pageIndex());
    EXPECT_EQ(5, list->written);
    EXPECT_EQ("", pager());
    // A list that shrank under a later page shows its last page.
    list->search.setString(com::String(""));
    list->searchClicked(nullptr);
    follow("3");
    list->search.setString(com::String("Zeta"));
    // A refresh, unlike searchClicked, is not a new search, so the list is still on its third page
    // when only five rows remain. All five being written shows that the page was drawn back to the
    // last one that has rows.
    list->refresh();
    pump();
    EXPECT_EQ(5, list->written);
}

TEST_F(AvetmissPagesTest, TheListKeepsItsSelectionAndViewsOneRowOnly)
{
    com::Retained<AvetmissCollection> nat(AvetmissCollection::create());
    organisation(nat, "00001", "First");
    AvetmissOrganisation* second = organisation(nat, "00002", "Second");
    // An empty list has nothing selected: nothing to view.
    com::Retained<AvetmissCollection> none(AvetmissCollection::create());
    auto* empty = com::autorelease(new OrganisationList(none));
    com::Retained<OrganisationList> heldEmpty(empty);
    show(empty);
    // With nothing selected the call returns without asking for a page: makeViewPage is not
    // reached, so viewed stays 0.
    empty->viewSelected();
    EXPECT_EQ(0, empty->viewed);
    EXPECT_TRUE(opened.empty());
    fore()->previousStep();
    pump();
    auto* list = com::autorelease(new OrganisationList(nat));
    com::Retained<OrganisationList> held(list);
    show(list);
    // The grid menu: the view link by the record's title, enabled only while the grid has the focus,
    // the sort choice and the column ticks; no menu for another grid.
    {
        // The second argument says whether the grid has the focus. Without it the menu is still
        // made, but its view link is disabled; the link's text is "View " followed by recordTitle.
        com::Retained<qv::Menu> menu(list->makeGridMenu(list->listGrid(), false));
        ASSERT_NE(nullptr, menu.get());
        qv::Link* view = shelltest::findLink(menu, "View Training Organisation");
        ASSERT_NE(nullptr, view);
        EXPECT_FALSE(view->isEnabled());
        const std::vector<std::string> lines = shelltest::textLines(menu);
        EXPECT_NE(lines.end(), std::find(lines.begin(), lines.end(), "Sort by: ")) << lines.size();
        EXPECT_EQ(1u, shelltest::ticksIn(menu).size());
        com::Retained<qv::Grid> other(qv::Grid::create(1));
        // Asked with the focus given, so the null answer can only come from the grid not being the
        // list's own.
        EXPECT_EQ(nullptr, list->makeGridMenu(other, true));
    }
    // The second row selected, viewed, and selected again when the list is back.
    qv::Grid* grid = list->listGrid();
    ASSERT_NE(nullptr, grid);
    // next moves block itself and returns false at the end, which is why the loop has no step of
    // its own. A row is known by the record it carries as its parameter object, so the heading is
    // passed over.
    for (qv::Block* block = grid->firstBlock(); block != nullptr;)
        if (block->parameterObject() == second) {
            grid->setBlockSelected(block, true);
            break;
        } else if (!block->next(block)) {
            break;
        }
    list->viewSelected();
    pump();
    EXPECT_EQ(1, list->viewed);
    ASSERT_EQ(1u, opened.size());
    EXPECT_EQ(second, opened[0].object);
    fore()->previousStep();
    pump();
    // The same page object has to be back in front. The grid is then fetched afresh from the list,
    // because the earlier pointer may belong to a document that has been replaced.
    ASSERT_EQ(list, fore());
    EXPECT_EQ(second, list->selected());
    com::Object* selected = nullptr;
    ASSERT_TRUE(list->listGrid()->findSelectedParameterObject(selected));
    EXPECT_EQ(second, selected);
    // The column tick widens the list and keeps the page.
    EXPECT_EQ(2, list->columnCount());
    // Setting the value and calling columnTicked stands for a user's click on the tick. The count
    // goes from 2 to 3 and the heading gains State.
    list->stateTick.setTicked(true);
    list->columnTicked(nullptr);
    pump();
    EXPECT_EQ(3, list->columnCount());
    EXPECT_TRUE(has("Identifier|Name|State")) << all();
}

TEST_F(AvetmissPagesTest, TheViewWritersAndTheComparingOnes)
{
    com::Retained<AvetmissCollection> base(AvetmissCollection::create());
    com::Retained<AvetmissCollection> with(AvetmissCollection::create());
    AvetmissOrganisation* earlier = organisation(base, "90001", "Old College");
    AvetmissOrganisation* later = organisation(with, "90001", "NEW College");
    // Ties the newer record to its older counterpart. Both have the identifier 90001, and their
    // names differ in more than case.
    later->setBase(earlier);
    AvetmissOrganisation* named = organisation(with, "", "Named Only");
    com::Clock first, second;
    first.setIsoDate("2024-03-04");
    second.setIsoDate("2025-06-07");
    auto* view = com::autorelease(new OrganisationView(later, 2));
    // Everything is captured by reference, the records and dates included, so the page may only be
    // drawn while this test's locals exist.
    view->write = [&](OrganisationView& page) {
        const std::vector<std::pair<const char*, std::function<void()>>> rows = {
            {"Text", [&] { page.writeText(com::String("as it is")); }},
            {"No date", [&] { page.writeDate(com::Clock()); }},
            {"Date", [&] { page.writeDate(first); }},
            {"No number", [&] { page.writeInteger(7, true); }},
            {"State", [&] { page.writeState(com::State(5)); }},
            {"Code", [&] { page.writeCodeAndTitle(com::String("11"), com::String("Eleven")); }},
            {"Zeros", [&] { page.writeCodeWithoutZeros(com::String("0060"), com::String("Sixty")); }},
            {"All zeros", [&] { page.writeCodeWithoutZeros(com::String("000"), com::String("None")); }},
            {"Link", [&] { page.writeRecordLink(later); }},
            {"Name only", [&] { page.writeRecordLink(named); }},
            {"Case", [&] { page.compareText(com::String("Old College"), com::String("OLD COLLEGE")); }},
            {"Changed date", [&] { page.compareDate(first, second); }},
            {"Changed number", [&] { page.compareInteger(0, true, 4, false); }},
            {"Changed state", [&] { page.compareState(com::State(2), com::State(3)); }},
            {"Changed code",
             [&] {
                 page.compareCodeWithoutZeros(com::String("001"), com::String("A"), com::String("002"),
                                              com::String("B"));
             }},
            {"Gone", [&] { page.compareRecordLink(earlier, nullptr); }},
        };
        // Each row is a label, one writer under test and the end of the row. The label comes back
        // with a colon, so each expected line names the writer it checks.
        for (const auto& [label, write] : rows) {
            page.writeLabel(com::String(label));
            write();
            page.endRow();
        }
    };
    show(view);
    // Null wins over a value: 7 marked null leaves its cell empty. Leading zeros go, so "0060"
    // gives 60 and "000" gives nothing before its title. Comparing writers fill an older and a
    // newer cell; the older stays empty when the texts differ only in case.
    const std::vector<std::string> expected = {
        "Text:|as it is",
        "No date:|",
        "Date:|04/03/2024",
        "No number:|",
        "State:|05 WA",
        "Code:|11 Eleven",
        "Zeros:|60 Sixty",
        "All zeros:| None",
        "Link:|90001 [NEW College]",
        "Name only:|[Named Only]",
        "Case:||OLD COLLEGE",
        "Changed date:|04/03/2024|07/06/2025",
        "Changed number:||4",
        "Changed state:|02 VIC|03 QLD",
        "Changed code:|1 A|2 B",
        "Gone:|90001 [Old College]|",
    };
    for (const std::string& line : expected)
        EXPECT_TRUE(contains(line)) << line << "\n" << all();
    EXPECT_EQ("ok\n", drawnAs("changed-organisation.png"));
}

// The rows a list writes above its grid: a search field and the record the list is limited to.
class RowsPage : public OrganisationList {
public:
    using OrganisationList::OrganisationList;
    qv::Document* makeDocument(qv::Glyph*& focus) override
    {
        qv::Document* document = qv::Page::makeDocument(focus);
        beginGrid(document);
        // The writer fills edit with the field it makes, which the test checks for null. It is a
        // retained member, so the field stays reachable after the drawing and has to be cleared in
        // dealloc.
        writeSearchField(com::String("Find"), edit, text);
        for (AvetmissRecord* record : records)
            writeSelectedRecord(com::String("For"), record);
        // A null record writes no row at all, not even the label. The test looks for the word
        // "None" in each line to show it.
        writeSelectedRecord(com::String("None"), nullptr);
        return document;
    }
    void dealloc() override
    {
        edit.clear();
        OrganisationList::dealloc();
    }
    com::Retained<qv::Edit> edit;
    com::EditText text{40};
    std::vector<AvetmissRecord*> records;
};

TEST_F(AvetmissPagesTest, TheSearchRowAndTheSelectedRecordRow)
{
    com::Retained<AvetmissCollection> nat(AvetmissCollection::create());
    AvetmissOrganisation* both = organisation(nat, "90001", "College");
    AvetmissOrganisation* nameOnly = organisation(nat, "", "Only Name");
    AvetmissOrganisation* neither = organisation(nat, "", "");
    auto* rows = com::autorelease(new RowsPage(nat));
    rows->records = {both, nameOnly, neither};
    show(rows);
    // All rows come back as one line. A record is shown by identifier and name, by the name alone
    // if it has no identifier, and by "Selected." if it has neither.
    EXPECT_TRUE(has("Find||For|90001 College|For|Only Name|For|Selected.")) << all();
    EXPECT_NE(nullptr, rows->edit.get());
    for (const std::string& line : document())
        EXPECT_EQ(std::string::npos, line.find("None"));
}

TEST_F(AvetmissPagesTest, TheCompareTablesReadTheTallies)
{
    com::Retained<AvetmissCollection> base(AvetmissCollection::create());
    com::Retained<AvetmissCollection> with(AvetmissCollection::create());
    // Nothing compared yet: every link disabled, no changed fields.
    show(com::autorelease(new ComparePage(base, with)));
    EXPECT_TRUE(has("NAT00010|Training Organisations|[0 added]|[0 changed]|[0 deleted]")) << all();
    EXPECT_TRUE(has("NAT00130|Programs Completed|[0 added]|[0 changed]|[0 deleted]")) << all();
    EXPECT_FALSE(enabled("0 added"));
    // The title and ten file rows. A second table would add lines, so this also shows that none is
    // written while no field has changed.
    EXPECT_EQ(11u, document().size()) << all();

    AvetmissOrganisation* added = organisation(with, "90002", "New");
    with->counts(0).added = 1;
    // Deleted records stand in the older collection, while their tally is kept in the newer one
    // under index 4, the clients. The table reads the tally; the records are what the link leads
    // to.
    base->addStudent()->deleted = true;
    base->addStudent()->deleted = true;
    with->counts(4).deleted = 2;
    AvetmissOrganisation* changed = organisation(with, "90003", "Changed");
    changed->changed = true;
    with->counts(0).changed = 1;
    // The vector has to be given its full size before index 4 is written. All fields start at 0,
    // so just the one field raised below gets a row in the second table.
    with->counts(0).fieldChanges.assign(size_t(AvetmissCollection::fieldCount(0)), 0);
    with->counts(0).fieldChanges[4] = 1;
    show(com::autorelease(new ComparePage(base, with)));
    EXPECT_TRUE(has("NAT00010|Training Organisations|[1 added]|[1 changed]|[0 deleted]")) << all();
    EXPECT_TRUE(has("NAT00080|Clients|[0 added]|[0 changed]|[2 deleted]")) << all();
    // The second table: the file's heading row, then the field's row.
    const std::string fieldRow =
        std::string("NAT00010|Training Organisations||") + AvetmissCollection::field(0, 4) + "|[1 changed]";
    EXPECT_TRUE(has(fieldRow)) << fieldRow << "\n" << all();
    EXPECT_EQ("ok\n", drawnAs("compare-tables.png"));

    struct Case {
        const char* link;
        const char* page;
        com::Object* object;
        int number;
    };
    // The number says which records are wanted: 1 for added, 2 for changed, 3 for deleted. One
    // added organisation opens as a record, while two deleted students open the list of the older
    // collection.
    for (const Case& each : std::vector<Case>{{"1 added", "AvetmissViewOrganisationPage", added, 1},
                                              {"2 deleted", "AvetmissViewStudentsPage", base.get(), 3}}) {
        opened.clear();
        follow(each.link);
        ASSERT_EQ(1u, opened.size()) << each.link;
        EXPECT_EQ(each.page, opened[0].name);
        EXPECT_EQ(each.object, opened[0].object);
        EXPECT_EQ(each.number, opened[0].number);
        fore()->previousStep();
        pump();
    }
    // One changed organisation opens in mark 2; the field's link opens the changed list for
    // field 4 of the newer collection.
    opened.clear();
    follow("1 changed");
    ASSERT_EQ(1u, opened.size());
    EXPECT_EQ(changed, opened[0].object);
    EXPECT_EQ(2, opened[0].number);
    fore()->previousStep();
    pump();
    opened.clear();
    // The first table's link is found first; the field's is the last one written.
    const std::vector<qv::Grid*> grids = avetmisstest::gridsIn(window()->document());
    // The first grid is the table of files and the second that of fields. "1 changed" stands in
    // both, so the field's link has to be sought in the second alone.
    ASSERT_EQ(2u, grids.size());
    qv::Link* fieldLink = shelltest::findLink(grids[1], "1 changed");
    ASSERT_NE(nullptr, fieldLink);
    fieldLink->click();
    pump();
    ASSERT_EQ(1u, opened.size());
    EXPECT_EQ("AvetmissChangedOrganisationsPage", opened[0].name);
    EXPECT_EQ(with.get(), opened[0].object);
    EXPECT_EQ(4, opened[0].number);
    fore()->previousStep();
    pump();

    // A RAPT base shows the two RAPT rows, and still the NAT file's changed fields.
    com::Retained<AvetmissCollection> raptBase(AvetmissCollection::create(avetmiss::AvetmissSystem(12)));
    // The rows of the first table follow the system of the older collection, so the NAT tallies of
    // the newer one no longer appear there. The field table still reads the newer collection's
    // changes.
    show(com::autorelease(new ComparePage(raptBase, with)));
    EXPECT_TRUE(has("RAPT Student|RAPT Students|[0 added]|[0 changed]|[0 deleted]")) << all();
    EXPECT_FALSE(has("NAT00010|Training Organisations|[1 added]|[1 changed]|[0 deleted]")) << all();
    EXPECT_TRUE(has(fieldRow)) << all();
}

}  // namespace
