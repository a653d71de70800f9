// The view page base without a database: the Details menu of each query base (its facts set by
// hand, as a loaded row would give them), the print line, the tab strip with its "More" pop-up and
// the contracts of the tab list; the Details menu and the strip drawn against a reference image
// (VANTO_UPDATE_GOLDEN=1 makes the image anew, for a change looked at by eye).

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ViewPage/ReportContext.h"
#include "ViewPage/ViewPage.h"
#include "ViewServerSupport.h"
#include "entries/FormWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "toolkit/qvElect.h"
#include "toolkit/qvLink.h"

namespace {

using Lines = std::vector<std::string>;

// The time is built through a calendar, with the month counted from 1: 5, 3, 2024 reads as
// 05/03/2024 in the Details menu. Day comes before month in the arguments, so a swapped pair such
// as 3, 5 would still compile and show another date.
void setTime(odbc::Time& time, int day, int month, int year, int hour, int minute, int second)
{
    com::Calendar calendar;
    calendar.setYear(year);
    calendar.setMonth(month);
    calendar.setDay(day);
    calendar.setHour(hour);
    calendar.setMinute(minute);
    calendar.second = std::uint16_t(second);
    time.setCalendar(calendar);
}

// A view of a trainer whose facts are set by hand: created 05/03/2024 09:07:01, modified
// 28/11/2025 17:45:30 and, when archived, archived 01/12/2025 08:00:09; the creator "admin" when
// asked for.
class DemoView : public ViewPage {
public:
    // Chooses the query class that writeBody builds. Only the two Archived bases carry a row
    // identity and an archive date, so only they give the page a table and a tick.
    enum Base { Modified, Archived, ModifiedBy, ArchivedBy };

    DemoView(Base base, bool creator, bool archived)
        : ViewPage("{Trainer}"), _base(base), _creator(creator), _archived(archived)
    {}

    // The query lives only inside its case block, so whatever the menus and the tests read
    // afterwards, such as table, identity and archivedTick, has to be taken over by loadHeader
    // before the block ends.
    void writeBody(fabrication::SectWriter& section) override
    {
        switch (_base) {
        case Modified: {
            ModifiedQuery query(schema::table::Trainer);
            stamp(query.created, query.modified);
            loadHeader(query);
            break;
        }
        case Archived: {
            ArchivedQuery query(schema::table::Trainer);
            stamp(query.created, query.modified);
            archive(query, query.archived);
            loadHeader(query);
            break;
        }
        case ModifiedBy: {
            ModifiedByQuery query(schema::table::Trainer);
            stamp(query.created, query.modified);
            name(query.createdBy);
            loadHeader(query);
            break;
        }
        case ArchivedBy: {
            ArchivedByQuery query(schema::table::Trainer);
            stamp(query.created, query.modified);
            name(query.createdBy);
            archive(query, query.archived);
            loadHeader(query);
            break;
        }
        }
        section.writeText("Trainer");
        // A page with no tabs writes just its one word, so the Details and print tests run without
        // a strip. With tabs, the strip and the current tab's content follow through one form
        // writer.
        if (Tabs::first() != nullptr) {
            fabrication::FormWriter form(section, false);
            writeTabs(section, form);
        }
    }
    // The toggle is asked for on every base, yet the tick appears only when loadHeader was given
    // an archived query. The current tab's own links come last.
    void writeActionMenu(fabrication::MenuWriter& menu) override
    {
        writeArchivedToggle(menu, schema::item::Entry_trainer);
        writePrintMenu(menu, "Trainer", printIdentity);
        writeTabActionMenu(menu);
    }
    // Keeps the pop-up list instead of opening it, so that a test can read its items and run one
    // as a user's choice would.
    void showElect(qv::Elect* elect, qv::Link*) override { shown = elect; }

    // The row the print links act on. At 0 there is none, and the print line is written as plain
    // text.
    std::int32_t printIdentity = 0;
    com::Retained<qv::Elect> shown;

private:
    // Writes straight into the storage of the two values, so the query looks loaded although no
    // server was asked.
    void stamp(fabrication::CreatedValue& created, fabrication::ModifiedValue& modified)
    {
        setTime(created.storage(), 5, 3, 2024, 9, 7, 1);
        setTime(modified.storage(), 28, 11, 2025, 17, 45, 30);
    }
    void name(UserRefer& user)
    {
        // Without a creator the reference stays as constructed, and the Details line then leaves
        // out its "by:" part altogether.
        if (!_creator)
            return;
        user.storeIdentity(3);
        user.login.set("admin");
    }
    // The identity is set whether or not the row is archived, because the tick needs a row to act
    // on in both states. Only the date depends on the flag: left unset, it reads as "NOT Archived"
    // with the tick off.
    void archive(fabrication::Query& query, fabrication::ArchivedValue& archived)
    {
        query.identityBuffer().set(42);
        if (_archived)
            setTime(archived.storage(), 1, 12, 2025, 8, 0, 9);
    }

    Base _base;
    bool _creator;
    bool _archived;
};

// A tab whose content is a line of text and whose action menu has one link.
class TextTab : public ViewPageTab {
public:
    TextTab(ViewPage& view, const char* caption_, bool more = false, bool shown = true) : ViewPageTab(view, caption_)
    {
        inMore = more;
        visible = shown;
    }
    // Hands the tab back autoreleased, so a test passes it to addTab without releasing anything
    // itself.
    static TextTab* create(ViewPage& view, const char* caption_, bool more = false, bool shown = true)
    {
        return com::autorelease(new TextTab(view, caption_, more, shown));
    }
    void write(fabrication::SectWriter& section, fabrication::FormWriter&) override
    {
        // Ends the strip's paragraph first, so that the content becomes a document line of its own
        // and not the tail of the strip.
        section.endParagraph();
        section.writeFormat("Content of %s", caption);
    }
    void writeActionMenu(fabrication::MenuWriter& menu) override
    {
        menu.linkFormat(fabrication::noRight(), "Act on %s", caption);
    }
};

// Runs the call and returns the text of the assertion it raises, or an empty string when it raises
// none. A search in the empty string finds nothing, so a check that looks for an expression also
// fails when no assertion came. Other exceptions pass through to the test.
std::string assertionOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (e::Assertion& failure) {
        return failure.traceText().text();
    }
    return "";
}

class ViewPageDesk : public viewtest::ViewDesk {
protected:
    DemoView* showDemo(DemoView::Base base, bool creator, bool archived)
    {
        auto* page = com::autorelease(new DemoView(base, creator, archived));
        show(page);
        return page;
    }
    // The lines of the side menus from the first "Created" line on.
    Lines details() const
    {
        Lines all = menuLines(), found;
        // Once the "Created" line is met the flag stays on for the lines after it. The tick and
        // print lines written by writeActionMenu are then dropped; "NOT Archived" stays, as only
        // the tick's caption has the question mark.
        bool in = false;
        for (const std::string& each : all) {
            in = in || each.rfind("Created", 0) == 0;
            if (in && each.find("Archived?") == std::string::npos && each.find("Print") == std::string::npos)
                found.push_back(each);
        }
        return found;
    }
};

TEST_F(ViewPageDesk, TheDetailsMenuShowsTheFactsOfEachQueryBase)
{
    const std::string created = "Created|at:|05/03/2024 09:07:01";
    const std::string modified = "Modified|at:|28/11/2025 17:45:30";
    // The facts of a page come as one menu line joined by "|", so each case expects a single
    // entry. Brackets mark a link, here the creator's.
    struct Case {
        DemoView::Base base;
        bool creator, archived;
        Lines expected;
    } cases[] = {
        {DemoView::Modified, false, false, {created + "|" + modified}},
        {DemoView::Archived, false, false, {created + "|" + modified + "|NOT Archived"}},
        {DemoView::Archived, false, true, {created + "|" + modified + "|Archived|at:|01/12/2025 08:00:09"}},
        {DemoView::ModifiedBy, true, false, {created + "|by:|[admin]|" + modified}},
        {DemoView::ModifiedBy, false, false, {created + "|" + modified}},
        {DemoView::ArchivedBy,
         true,
         true,
         {created + "|by:|[admin]|" + modified + "|Archived|at:|01/12/2025 08:00:09"}},
    };
    for (const Case& each : cases) {
        DemoView* page = showDemo(each.base, each.creator, each.archived);
        EXPECT_EQ(each.expected, details()) << each.base << each.creator << each.archived;
        // The identity 42 comes from archive(), which the Modified bases never call, so for them
        // the page keeps 0 and no table.
        const bool archivable = each.base == DemoView::Archived || each.base == DemoView::ArchivedBy;
        EXPECT_EQ(archivable, page->table != nullptr);
        EXPECT_EQ(archivable ? 42 : 0, page->identity);
        EXPECT_EQ(each.archived, page->archivedTick.isTicked());
        bool tickShown = false;
        for (const std::string& line : menuLines())
            tickShown = tickShown || line.find("Archived?") != std::string::npos;
        EXPECT_EQ(archivable, tickShown) << each.base;
        home->becomeFore();
        pump();
    }
}

TEST_F(ViewPageDesk, ThePrintLineIsGreyedWithoutAnIdentity)
{
    // printIdentity is still 0 here. The whole line is compared without brackets, which shows that
    // neither "Print Trainer" nor "PDF" is a link, and findLink agrees.
    DemoView* page = showDemo(DemoView::Modified, false, false);
    bool written = false;
    for (const std::string& line : menuLines())
        written = written || line == "Print Trainer as PDF";
    EXPECT_TRUE(written);
    EXPECT_EQ(nullptr, findLink("Print Trainer"));
    EXPECT_EQ(nullptr, findLink("PDF"));

    // A new identity shows only after the menus are written again, hence the refresh and the pump
    // before looking for the links.
    page->printIdentity = 9;
    page->refresh();
    pump();
    for (const char* text : {"Print Trainer", "PDF"}) {
        qv::Link* link = findLink(text);
        ASSERT_NE(nullptr, link) << text;
        // Each link carries its context name and row as its parameter object, which is what
        // printClicked reads from its sender.
        auto* context = dynamic_cast<ReportContext*>(link->parameterObject());
        ASSERT_NE(nullptr, context) << text;
        EXPECT_STREQ("Trainer", context->contextName().text());
        EXPECT_EQ(9, context->identity());
    }
    // Three ways to lose the context: no sender at all, a sender without a parameter object, and a
    // chosen report without an object. Each must stop at an assertion.
    EXPECT_NE("", assertionOf([&] { page->printClicked(nullptr); }));
    EXPECT_NE(std::string::npos, assertionOf([&] {
                                     page->printClicked(qv::Link::create(qvtest::TestLinks::pass()));
                                 }).find("sender->parameterObject()"));
    EXPECT_NE(std::string::npos, assertionOf([&] { page->printReportChosen(1, nullptr); }).find("object"));
}

// The strip: the current tab as text, the others as links, a tab kept for "More" only while it is
// current, an invisible one nowhere unless current, "More" last when some visible tab waits there.
TEST_F(ViewPageDesk, TheTabStripAndItsMorePopUp)
{
    auto* page = com::autorelease(new DemoView(DemoView::Modified, false, false));
    TextTab* summary = TextTab::create(*page, "Summary");
    TextTab* modules = TextTab::create(*page, "Modules");
    TextTab* notes = TextTab::create(*page, "Notes", true);
    // Hidden is both kept for "More" and invisible, so it must not appear in the pop-up, nor keep
    // "More" alive by itself.
    TextTab* hidden = TextTab::create(*page, "Hidden", true, false);
    page->addTab(summary, false);
    page->addTab(modules, true);
    page->addTab(notes, false);
    page->addTab(hidden, false);
    EXPECT_EQ(modules, page->currentTab());
    show(page);
    EXPECT_EQ((Lines{"Trainer", "Trainer", "[Summary] | Modules | [More]", "Content of Modules"}), document());
    bool acts = false;
    for (const std::string& line : menuLines())
        acts = acts || line == "[Act on Modules]";
    EXPECT_TRUE(acts);

    findLink("More")->click();
    pump();
    ASSERT_TRUE(page->shown);
    // Only Notes is listed: Hidden also has inMore set, but is not visible.
    ASSERT_EQ(1, page->shown->count());
    EXPECT_STREQ("Notes", page->shown->item(0).text().text());
    page->shown->item(0).run();
    pump();
    // Running the item makes Notes current, so it moves into the strip. No visible tab is left
    // waiting, and "More" goes away.
    EXPECT_EQ(notes, page->currentTab());
    EXPECT_EQ((Lines{"Trainer", "Trainer", "[Summary] | [Modules] | Notes", "Content of Notes"}), document());

    // Selecting from code reaches even an invisible tab. Notes falls back behind "More", which
    // therefore returns.
    page->selectTab(hidden);
    pump();
    EXPECT_EQ((Lines{"Trainer", "Trainer", "[Summary] | [Modules] | Hidden | [More]", "Content of Hidden"}),
              document());
    findLink("Summary")->click();
    pump();
    EXPECT_EQ((Lines{"Trainer", "Trainer", "Summary | [Modules] | [More]", "Content of Summary"}), document());
    // Selecting the tab that is already current leaves the strip and the content as they were.
    page->selectTab(summary);
    pump();
    EXPECT_EQ((Lines{"Trainer", "Trainer", "Summary | [Modules] | [More]", "Content of Summary"}), document());

    // A tab belongs to the view it was created with, so the first page must refuse one made for
    // another. Adding Notes a second time is refused as well, since it already has a parent list.
    auto* other = com::autorelease(new DemoView(DemoView::Modified, false, false));
    TextTab* foreign = TextTab::create(*other, "Foreign");
    EXPECT_NE(std::string::npos, assertionOf([&] { page->selectTab(nullptr); }).find("tab"));
    EXPECT_NE(std::string::npos, assertionOf([&] { page->selectTab(foreign); }).find("this==&tab->_view"));
    EXPECT_NE(std::string::npos, assertionOf([&] { page->addTab(nullptr, false); }).find("child!=0"));
    EXPECT_NE(std::string::npos, assertionOf([&] { page->addTab(notes, false); }).find("item->_parent==0"));
}

// The pop-up names a tab in the words of the line: a caption template reads localized in both.
TEST_F(ViewPageDesk, TheMorePopUpReadsTheCaptionsAsTheLineDoes)
{
    auto* page = com::autorelease(new DemoView(DemoView::Modified, false, false));
    // The caption is a template that reads "Trainers"; the pop-up item and the strip must both
    // show that word, not the braces.
    TextTab* trainers = TextTab::create(*page, "{Trainer|s}", true);
    page->addTab(TextTab::create(*page, "Summary"), false);
    page->addTab(trainers, false);
    show(page);
    findLink("More")->click();
    pump();
    ASSERT_TRUE(page->shown);
    ASSERT_EQ(1, page->shown->count());
    EXPECT_STREQ("Trainers", page->shown->item(0).text().text());
    page->shown->item(0).run();
    pump();
    EXPECT_EQ(trainers, page->currentTab());
    // Stops the test before the index below could read past the end. Entry 2 is the strip, after
    // the title and the body text.
    ASSERT_GE(document().size(), 3u);
    EXPECT_EQ("[Summary] | Trainers", document()[2]);
}

TEST_F(ViewPageDesk, QueriesByUserNeedTheTableToKeepItsUsers)
{
    // The check sits in the construction of the query: the table needs a createdBy field that is a
    // reference. Role does not meet this, so the assertion comes before anything is loaded.
    EXPECT_NE(std::string::npos, assertionOf([] {
                                     ViewPage::ModifiedByQuery query(schema::table::Role);
                                 }).find("findFieldByName(field, atom::createdBy) && field->asRefer(refer)"));
}

TEST_F(ViewPageDesk, TheDetailsMenuAndTabStripMatchTheirReferenceImage)
{
    // This base with both flags on draws the most facts at once: creator link, archive date and a
    // set tick. The fixed dates keep the picture the same on every run.
    auto* page = com::autorelease(new DemoView(DemoView::ArchivedBy, true, true));
    page->addTab(TextTab::create(*page, "Summary"), false);
    page->addTab(TextTab::create(*page, "Modules"), true);
    page->addTab(TextTab::create(*page, "Notes", true), false);
    show(page);
    // The comparison answers with text, "ok" and a line end on a match, so a mismatch prints its
    // answer in the test output.
    EXPECT_EQ(
        testing_support::clientMatchesGolden(window(), win::Rect(), "view-page.png", "source/ViewPage/tests/data"),
        "ok\n");
}

}  // namespace
