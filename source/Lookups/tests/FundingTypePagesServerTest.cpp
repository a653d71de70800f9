// The funding types' pages headless over MariaDB and PostgreSQL, read back with SQL of the test's
// own: the editor's form following the report-to body's state and the national code (with its
// golden images in a New South Wales and a Western Australian form), the student loan value kept
// as stored while the policy hides it, the unique name within one body; the list's columns and
// sorts; the view's state blocks; the picker as its callers open it by name; the rights of the
// "fundingType" entry.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Application/PageFactories.h"
#include "Lookups/FundingTypePages.h"
#include "Lookups/LookupsPages.h"
#include "LookupsTestSupport.h"
#include "ToolkitTestSupport.h"
#include "entries/DeletePage.h"
#include "schema/Localize.h"

using namespace lookupstest;

namespace fundingtypepagestest {

using Lines = std::vector<std::string>;

class FundingTypePagesServer : public LookupsServer {
protected:
    // A report-to body of the state, among the bodies the signed-in application offers.
    int body(int state)
    {
        const int row = insert(schema::table::ReportTo, {{"state", std::to_string(state)}});
        application->reportToBodies().add(row, state);
        states[row] = state;
        return row;
    }
    // A funding type of the body with the columns given (SQL literals); unless given, a state code
    // of the body's state (none but Victoria's here) and national code "20".
    int fundingType(int reportTo, const std::string& name, std::vector<std::pair<std::string, std::string>> more = {})
    {
        auto given = [&](const char* column) {
            for (const auto& each : more)
                if (each.first == column)
                    return true;
            return false;
        };
        if (!given("code"))
            more.push_back({"code", states[reportTo] == 2 ? "'LSG'" : "''"});
        if (!given("codeNational"))
            more.push_back({"codeNational", "'20'"});
        more.push_back({"reportTo", id(reportTo)});
        more.push_back({"name", "'" + name + "'"});
        return insert(schema::table::FundingType, more);
    }
    // The grid's column headings: the cells of the document's line that holds "Name".
    Lines headings()
    {
        for (const std::string& line : document()) {
            Lines cells;
            size_t start = 0;
            for (size_t end; (end = line.find('|', start)) != std::string::npos; start = end + 1)
                cells.push_back(line.substr(start, end - start));
            cells.push_back(line.substr(start));
            if (has(cells, "Name"))
                return cells;
        }
        return Lines();
    }
    std::map<int, int> states;
    std::string of(int type, const char* column)
    {
        return single("select [" + std::string(column) + "] from [FundingType] where [_identity] = " + id(type));
    }
    void policy(const std::string& json)
    {
        application->takeLoginSettings({{com::String("Policy"), com::String(json.c_str())}});
    }
    static bool enabled(fabrication::EntryWithFocus& entry)
    {
        return entry.field() != nullptr && entry.field()->isEnabled();
    }
    void save(EditFundingTypePage&) { control('S'); }
    std::string joinedDocument()
    {
        std::string out;
        for (const std::string& line : document())
            out += line + "\n";
        return out;
    }
    static std::string localized(const char* text) { return framework::localize(com::String(text)).cString(); }
    void leave(EditFundingTypePage& editor)
    {
        editor.discard();
        pump();
        if (findLink("Discard Changes") != nullptr)
            click("Discard Changes");
    }
    // A choice of an option entry as the user makes it.
    void choose(fabrication::ReferEntryWithChoice& entry, int row)
    {
        ASSERT_TRUE(entry.options().selectByValue(row)) << row;
        pump();
    }
    void choose(fabrication::ClassificationEntry& entry, const char* code)
    {
        ASSERT_TRUE(entry.usesOptions());
        ASSERT_TRUE(entry.options().selectByCode(com::String(code))) << code;
        pump();
    }
    // The grid's rows and heading as the document shows them, from the heading row on.
    Lines gridFrom(const std::string& heading)
    {
        const Lines lines = document();
        for (size_t at = 0; at < lines.size(); ++at)
            if (lines[at] == heading)
                return Lines(lines.begin() + at, lines.end());
        return lines;
    }
};

// A new type reports to AVETMISS; the course site and booking IDs wait for a New South Wales body
// and national code "11"; intake number, acquitted and funding removed follow a Western Australian
// body; code "13" opens the specific funding list and the custom code, and a chosen specific
// funding greys and fills the custom code; the purchasing contract's label follows the state.
TEST_P(FundingTypePagesServer, TheEditorFollowsTheBodyAndTheCodes)
{
    const int nsw = body(1);
    const int wa = body(5);
    EditFundingTypePage& editor = showPage(EditFundingTypePage::create(var::Identity::create(0)));
    EXPECT_EQ("Add " + localized("{FundingType}"), document().at(0));
    EXPECT_TRUE(editor.reportToAvetmissEntry.booleanValue());
    auto expectEnabled = [&](bool site, bool western, bool specific, bool custom) {
        EXPECT_EQ(site, enabled(editor.courseSiteIdEntry));
        EXPECT_EQ(site, enabled(editor.bookingIdEntry));
        EXPECT_EQ(western, enabled(editor.intakeNumberEntry));
        EXPECT_EQ(western, enabled(editor.isAcquittedEntry));
        EXPECT_EQ(western, enabled(editor.isFundingRemovedEntry));
        EXPECT_EQ(specific, enabled(editor.specificFundingEntry));
        EXPECT_EQ(custom, enabled(editor.specificFundingCodeEntry));
    };
    {
        SCOPED_TRACE("nothing chosen");
        expectEnabled(false, false, false, false);
    }
    choose(editor.reportToEntry, nsw);
    {
        SCOPED_TRACE("New South Wales without code 11");
        expectEnabled(false, false, false, false);
    }
    choose(editor.codeNationalEntry, "11");
    {
        SCOPED_TRACE("New South Wales and code 11");
        expectEnabled(true, false, false, false);
        EXPECT_TRUE(mentions(document(), "Purchasing Contract:")) << ::testing::PrintToString(document());
    }
    type(editor.nameEntry, "Smart and Skilled");
    type(editor.courseSiteIdEntry, "CS1234");
    EXPECT_EQ("ok\n",
              testing_support::clientMatchesGolden(window(), win::Rect(), "funding-type-nsw.png",
                                                   "source/Lookups/tests/data"));

    choose(editor.reportToEntry, wa);
    {
        SCOPED_TRACE("Western Australia and code 11");
        expectEnabled(false, true, false, false);
        EXPECT_TRUE(mentions(document(), "Contracted Program of Study:")) << ::testing::PrintToString(document());
        EXPECT_FALSE(mentions(document(), "Purchasing Contract:"));
        // Greyed, the course site ID keeps what was typed.
        EXPECT_EQ("CS1234", std::string(editor.courseSiteIdEntry.text().cString()));
    }
    type(editor.intakeNumberEntry, "WA-2025-01");
    EXPECT_EQ("ok\n",
              testing_support::clientMatchesGolden(window(), win::Rect(), "funding-type-wa.png",
                                                   "source/Lookups/tests/data"));

    choose(editor.codeNationalEntry, "13");
    {
        SCOPED_TRACE("code 13");
        expectEnabled(false, true, true, true);
    }
    // The catalogue's one specific funding code is archived, so it is chosen as a stored value is.
    const std::string specific = "32";
    editor.row.specificFunding.set(com::String(specific.c_str()));
    editor.specificFundingEntry.refresh();
    editor.entryChanged(&editor.specificFundingEntry, false, true);
    pump();
    {
        SCOPED_TRACE("a specific funding chosen");
        expectEnabled(false, true, true, false);
        EXPECT_EQ(specific, std::string(editor.specificFundingCodeEntry.text().cString()));
    }
    save(editor);
    EXPECT_NE(&editor, fore()) << ::testing::PrintToString(document());
    const std::string saved = single("select [_identity] from [FundingType] where [name] = 'Smart and Skilled'");
    ASSERT_FALSE(saved.empty());
    EXPECT_EQ(id(wa), of(std::stoi(saved), "reportTo"));
    EXPECT_EQ("1", of(std::stoi(saved), "reportToAvetmiss"));
    EXPECT_EQ(specific, of(std::stoi(saved), "specificFundingCode"));
    EXPECT_EQ("CS1234", of(std::stoi(saved), "courseSiteId"));
}

// An existing type of code "13" whose custom code is in the list opens with it chosen there; one
// whose custom code is not keeps it typed.
TEST_P(FundingTypePagesServer, AStoredCustomCodeOfTheListIsChosenInIt)
{
    const int vic = body(2);
    // The catalogue's one specific funding code.
    const std::string listed = "32";
    const int known =
        fundingType(vic, "Listed",
                    {{"codeNational", "'13'"}, {"specificFundingCode", "'" + listed + "'"}, {"reportToAvetmiss", "0"}});
    const int custom = fundingType(vic, "Custom", {{"codeNational", "'13'"}, {"specificFundingCode", "'ZZ99'"}});
    EditFundingTypePage& editor = showPage(EditFundingTypePage::create(var::Identity::create(known)));
    EXPECT_EQ(listed, std::string(editor.specificFundingEntry.text().cString()));
    EXPECT_FALSE(enabled(editor.specificFundingCodeEntry));
    EXPECT_FALSE(editor.reportToAvetmissEntry.booleanValue()) << "stored as 0, not the new type's tick";
    leave(editor);
    EditFundingTypePage& typed = showPage(EditFundingTypePage::create(var::Identity::create(custom)));
    EXPECT_TRUE(typed.specificFundingEntry.isEmpty());
    EXPECT_TRUE(enabled(typed.specificFundingCodeEntry));
    EXPECT_EQ("ZZ99", std::string(typed.specificFundingCodeEntry.text().cString()));
    leave(typed);
}

// With the student loan policy off the stored value is shown as its text, "Sometimes" for null, and
// a save keeps it as stored; with the policy on it is an entry of its own.
TEST_P(FundingTypePagesServer, TheHiddenStudentLoanValueIsSavedAsStored)
{
    const int vic = body(2);
    struct Case {
        const char* stored;
        const char* shown;
    } const cases[] = {{"NULL", "Sometimes"}, {"1", "Always"}, {"0", "Never"}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.stored);
        const int row = fundingType(vic, std::string("Loans ") + each.shown, {{"vetFeeHelp", each.stored}});
        EditFundingTypePage& editor = showPage(EditFundingTypePage::create(var::Identity::create(row)));
        EXPECT_TRUE(mentions(document(), localized("{FundingType.vetFeeHelp}:") + "|" + each.shown))
            << ::testing::PrintToString(document());
        type(editor.purchasingScheduleEntry, "ABC");
        save(editor);
        EXPECT_NE(&editor, fore()) << ::testing::PrintToString(document());
        EXPECT_EQ("ABC", of(row, "purchasingSchedule"));
        EXPECT_EQ(std::string(each.stored) == "NULL" ? "1" : "0",
                  count("FundingType", "[vetFeeHelp] is null and [_identity] = " + id(row)));
        EXPECT_EQ(std::string(each.stored) == "NULL" ? "" : each.stored, of(row, "vetFeeHelp"));
    }
    policy("{\"vetFeeHelp\": true}");
    const int shownOn = fundingType(vic, "Loans on", {{"vetFeeHelp", "NULL"}});
    EditFundingTypePage& editor = showPage(EditFundingTypePage::create(var::Identity::create(shownOn)));
    EXPECT_NE(nullptr, editor.vetFeeHelpEntry.field());
    leave(editor);
}

// A name is unique within one body: a second type of the name under the same body gets the
// duplicate page, under another body it is stored.
TEST_P(FundingTypePagesServer, ANameIsUniqueWithinOneBody)
{
    const int nsw = body(1);
    const int wa = body(5);
    fundingType(nsw, "Fee for service");
    for (int under : {nsw, wa}) {
        SCOPED_TRACE(under);
        EditFundingTypePage& editor = showPage(EditFundingTypePage::create(var::Identity::create(0)));
        choose(editor.reportToEntry, under);
        choose(editor.codeNationalEntry, "20");
        type(editor.nameEntry, "Fee for service");
        save(editor);
        if (under == nsw) {
            EXPECT_NE(nullptr, dynamic_cast<fabrication::DuplicatePage*>(fore()))
                << ::testing::PrintToString(document());
            fore()->previousStep();
            pump();
            ASSERT_EQ(&editor, fore());
            leave(editor);
        } else {
            EXPECT_NE(&editor, fore()) << ::testing::PrintToString(document());
        }
    }
    EXPECT_EQ("2", count("FundingType", "[name] = 'Fee for service'"));
    EXPECT_EQ("1", count("FundingType", "[reportTo] = " + id(wa)));
}

// The list: every body's types with the report-to column; a Western Australian body hides it and
// shows the acquitted column; "Show {FundingType.code}" shows the state code column; three sorts.
TEST_P(FundingTypePagesServer, TheListsColumnsFollowTheBodyAndTheTick)
{
    const int nsw = body(1);
    const int wa = body(5);
    fundingType(nsw, "Smart and Skilled", {{"code", "'S'"}, {"isApprenticeship", "1"}, {"isAcquitted", "0"}});
    fundingType(wa, "User Choice", {{"isAcquitted", "0"}});
    fundingType(wa, "Fee for service", {{"isAcquitted", "1"}});
    ManageFundingTypesPage& list = showPage(ManageFundingTypesPage::create());
    EXPECT_EQ("FundingTypeGrid", std::string(list.grid().classKey().cString()));
    EXPECT_EQ(localized("{FundingType|s}"), document().at(0));
    EXPECT_FALSE(mentions(document(), "Search for")) << ::testing::PrintToString(document());
    const std::string reportTo = localized("{FundingType.reportTo}");
    const std::string acquitted = localized("{FundingType.isAcquitted}");
    const std::string code = localized("{FundingType.code}");
    EXPECT_EQ((Lines{reportTo, "Name", "Apprenticeship?", "Disclosed?"}), headings());
    EXPECT_EQ(3u, listed(list.grid().query).size());
    // The names in the order the grid shows them.
    auto shownOrder = [this] {
        Lines names;
        for (const std::string& line : document())
            for (const char* name : {"Fee for service", "Smart and Skilled", "User Choice"})
                if (line.find(name) != std::string::npos)
                    names.push_back(name);
        return names;
    };
    // By name; by the body's state, then name; by acquitted, then name.
    const Lines orders[] = {{"Fee for service", "Smart and Skilled", "User Choice"},
                            {"Smart and Skilled", "Fee for service", "User Choice"},
                            {"Smart and Skilled", "User Choice", "Fee for service"}};
    for (int sort = 2; sort >= 0; --sort) {
        SCOPED_TRACE(sort);
        list.grid().sortOption().selectByValue(sort);
        list.grid().sortChanged();
        pump();
        EXPECT_EQ(orders[sort], shownOrder());
    }
    EXPECT_EQ(&list.grid().query.byName, list.grid().currentSort());

    choose(list.reportToEntry(), wa);
    EXPECT_EQ((Lines{"Name", "Apprenticeship?", "Disclosed?", acquitted}), headings());
    EXPECT_EQ(2u, listed(list.grid().query).size());

    EXPECT_TRUE(has(menuLines(), " Show " + code)) << ::testing::PrintToString(menuLines());
    list.grid().showCode.setTicked(true);
    list.grid().codeTicked(nullptr);
    pump();
    EXPECT_EQ((Lines{"Name", code, "Apprenticeship?", "Disclosed?", acquitted}), headings());

    ManageFundingTypesPage::FundingTypeGrid::FundingTypes& query = list.grid().query;
    EXPECT_EQ(&query.byName, query.firstSort());
    const struct {
        fabrication::Sort* sort;
        const char* title;
    } sorts[] = {{&query.byName, "{FundingType.name}"},
                 {&query.byReportTo, "{FundingType.reportTo}"},
                 {&query.byAcquitted, "{FundingType.isAcquitted}"}};
    for (const auto& each : sorts)
        EXPECT_EQ(each.title, std::string(each.sort->title().cString()));
}

// The view's rows, with a "New South Wales" or a "Western Australia" block by the body's state and
// the purchasing contract labelled by it.
TEST_P(FundingTypePagesServer, TheViewsStateBlocks)
{
    const int nsw = body(1);
    const int wa = body(5);
    const int vic = body(2);
    const int smart = fundingType(nsw, "Smart and Skilled", {{"courseSiteId", "'CS1'"}, {"bookingId", "'B7'"}});
    const int choice = fundingType(wa, "User Choice", {{"intakeNumber", "'WA-1'"}});
    const int guarantee = fundingType(vic, "Skills First");
    struct Case {
        int type;
        const char* block;
        const char* contract;
        const char* row;
    } const cases[] = {
        {smart, "New South Wales", "Purchasing Contract:", "B7"},
        {choice, "Western Australia", "Contracted Program of Study:", "WA-1"},
        {guarantee, nullptr, "Purchasing Contract:", nullptr},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.type);
        showPage(ViewFundingTypePage::create(var::Identity::create(each.type)));
        const std::string written = joinedDocument();
        EXPECT_NE(std::string::npos, written.find(each.contract)) << written;
        // The body's state names it once as the report-to, and once more as the block's heading.
        for (const char* block : {"New South Wales", "Western Australia"}) {
            size_t found = 0;
            for (size_t at = written.find(block); at != std::string::npos; at = written.find(block, at + 1))
                ++found;
            EXPECT_EQ(each.block != nullptr && std::string(block) == each.block ? 2u : 0u, found) << block << "\n"
                                                                                                  << written;
        }
        if (each.row != nullptr) {
            EXPECT_NE(std::string::npos, written.find(each.row)) << written;
        }
    }
}

// The picker as its callers open it by name: the enrolment editor's row (holder, body, typed text,
// the pattern as the caption) and the AVETMISS setup (the pattern in the text) list the body's
// types under the pattern's title and select link; ".onlyUnreported" lists the types kept out of
// the files; opened on a held type, that row is highlighted and focused; no body, no page.
TEST_P(FundingTypePagesServer, ThePickerAsItsCallersOpenIt)
{
    registerLookupsPages();
    const int nsw = body(1);
    const int vic = body(2);
    const int smart = fundingType(nsw, "Smart and Skilled", {{"reportToAvetmiss", "1"}});
    const int fee = fundingType(nsw, "Fee for service", {{"reportToAvetmiss", "0"}});
    fundingType(vic, "Skills First", {{"reportToAvetmiss", "1"}});
    const std::string item = localized("{FundingType}");
    const std::string items = localized("{FundingType|s}");
    struct Case {
        const char* what;
        const char* name;
        const char* text;
        const char* caption;
        int held;
        std::string title;
        std::string link;
        std::vector<int> rows;
    } const cases[] = {
        {"enrolment editor",
         "SelectFundingTypePage",
         "",
         "Select {}",
         0,
         "Select " + items,
         "Select highlighted " + item,
         {fee, smart}},
        {"typed text",
         "SelectFundingTypePage",
         "Smart",
         "Select {}",
         0,
         "Select " + items,
         "Select highlighted " + item,
         {smart}},
        // The course template hands a finished title: the default pattern stands in.
        {"course template",
         "SelectFundingTypePage",
         "Smart",
         "Select Funding Type",
         0,
         "Select " + items,
         "Select highlighted " + item,
         {smart}},
        {"AVETMISS setup",
         "SelectFundingTypePage",
         "Select {} to Export",
         "",
         0,
         "Select " + items + " to Export",
         "Select highlighted " + item + " to Export",
         {fee, smart}},
        {"only unreported",
         "SelectFundingTypePage.onlyUnreported",
         "",
         "Select {}",
         0,
         "Select " + items,
         "Select highlighted " + item,
         {fee}},
        {"held type",
         "SelectFundingTypePage",
         "",
         "Select {}",
         smart,
         "Select " + items,
         "Select highlighted " + item,
         {fee, smart}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        com::Retained<var::Identity> holder = var::Identity::create(each.held);
        PageArguments arguments;
        arguments.object = holder;
        arguments.number = nsw;
        arguments.text = each.text;
        arguments.caption = each.caption;
        auto* made = dynamic_cast<SelectFundingTypePage*>(PageFactories::makePage(each.name, arguments));
        ASSERT_NE(nullptr, made);
        SelectFundingTypePage& picker = showPage(made);
        EXPECT_EQ(each.title, document().at(0));
        EXPECT_EQ(each.rows, listed(picker.grid().query));
        EXPECT_TRUE(mentions(menuLines(), each.link)) << ::testing::PrintToString(menuLines());
        if (each.held != 0) {
            int selected = 0;
            EXPECT_TRUE(picker.grid().selectedIdentityNumber(selected));
            EXPECT_EQ(each.held, selected);
            // The select link is live only while the grid has the focus and a row.
            EXPECT_TRUE(has(menuLines(), "[" + each.link + "]")) << ::testing::PrintToString(menuLines());
        }
    }
    // Choosing a row answers into the caller's holder.
    com::Retained<var::Identity> holder = var::Identity::create(0);
    SelectFundingTypePage& picker =
        showPage(SelectFundingTypePage::create(holder, com::String(), nsw, com::String("Select {}"), false));
    take(picker, false, fee);
    EXPECT_EQ(fee, holder->identity());

    for (const char* name : {"SelectFundingTypePage", "SelectFundingTypePage.onlyUnreported"}) {
        PageArguments none;
        none.object = holder;
        none.caption = "Select {}";
        // The factory offers no picker (the program's placeholder stands in), and asserts nothing.
        EXPECT_EQ(nullptr, dynamic_cast<SelectFundingTypePage*>(PageFactories::makePage(name, none))) << name;
    }
    EXPECT_THROW(SelectFundingTypePage::create(holder, com::String(), 0, com::String(), false), e::Assertion);
}

// Every link follows the "fundingType" entry's rights, and every action asks them again.
TEST_P(FundingTypePagesServer, TheLinksFollowTheFundingTypeRights)
{
    const int nsw = body(1);
    const int fee = fundingType(nsw, "Fee for service");
    showPage(ViewFundingTypePage::create(var::Identity::create(fee)));
    const std::string edit = localized("Edit {FundingType}");
    const std::string remove = localized("Delete {FundingType}");
    EXPECT_EQ("[" + edit + "]", linkShown(edit));
    deny(schema::item::Entry_fundingType, false, Edit);
    showPage(ViewFundingTypePage::create(var::Identity::create(fee)));
    EXPECT_EQ(edit, linkShown(edit));
    EXPECT_EQ("[" + remove + "]", linkShown(remove));
    ManageFundingTypesPage& list = showPage(ManageFundingTypesPage::create());
    expectGridsRefuse({&list.grid()}, Edit, fee);
    allowEverything();
    deny(schema::item::Entry_fundingType, false, Delete);
    DeleteFundingTypePage& removing = showPage(DeleteFundingTypePage::create(var::Identity::create(fee)));
    EXPECT_THROW(removing.confirmDelete(), e::AccessDenied);
    allowEverything();
    EXPECT_EQ("1", count("FundingType"));
}

ODBC_ON_BOTH_SERVERS(FundingTypePagesServer);

}  // namespace fundingtypepagestest
