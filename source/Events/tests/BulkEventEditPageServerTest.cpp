// The bulk event editor on MariaDB and PostgreSQL: adding for an intake and for an intake group
// (one bulk row, one event per ticked student with its module events, the module enrolments
// updated), editing (stored events from the bulk event, other enrolments unticked, unticking all of
// a student's rows deleting that event, internal transfers never offered), the checks and a failed
// save that leaves nothing, the proposed end dates against python3's datetime, the student grid's
// rows, menu and bulk marks with the stored sort, and a failed load.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Application/PageFactories.h"
#include "BulkEventTestSupport.h"
#include "Courses/CourseModulePages.h"
#include "Events/BulkEventEditPage.h"
#include "Events/EventsPages.h"
#include "FailureText.h"
#include "PageTextSupport.h"
#include "ToolkitTestSupport.h"
#include "ViewEventTestSupport.h"
#include "definition/schemaHandles.h"
#include "platform/ProcessStart.h"
#include "schema/Localize.h"
#include "toolkit/qvGrid.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvTick.h"
#include "values/comClock.h"

using namespace vieweventtest;

namespace bulkeventedittest {

com::Calendar dated(int year, int month, int day)
{
    com::Calendar date;
    date.year = std::uint16_t(year);
    date.month = std::uint16_t(month);
    date.day = std::uint16_t(day);
    return date;
}

std::string iso(const odbc::Date& date)
{
    if (date.isNull())
        return "";
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year(), date.month(), date.day());
    return text;
}

// Enrolments 1 and 2 in intake 1, enrolment 3 in intake 2, both intakes in group 1; three
// students; modules A and B with module enrolments of each enrolment (B of enrolment 2 an
// internal transfer, enrolment 3 without B); two marks.
class BulkEventEditServer : public bulkeventtest::BulkEventServerTest {
protected:
    void SetUp() override
    {
        BulkEventServerTest::SetUp();
        if (HasFatalFailure())
            return;
        registerEventsPages();
        insert(schema::table::Person, {{"_identity", "50"}, {"surname", "'Clerk'"}, {"givenName", "'Carol'"}});
        application->setLoginIdentity(
            insert(schema::table::User, {{"_identity", "50"}, {"login", "'clerk'"}, {"person", "50"}}));
        addStudentsAndIntakes();
        other("update [Enrolment] set [status] = " + item(CHOICE(EnrolmentStatus, enrolled)));
        // Module enrolment identities: 10 + 10 * module + enrolment.
        for (int enrolment = 1; enrolment <= 3; ++enrolment)
            moduleEnrolment(1, enrolment);
        moduleEnrolment(2, 1);
        const int transferred = moduleEnrolment(2, 2);
        other("update [ModuleEnrolment] set [internalTransfer] = " + std::to_string(transferred) +
              " where [_identity] = " + std::to_string(transferred));
        com::pinLocalNow(com::Clock(dated(2025, 6, 15)).value() + 10 * com::Clock::Hour);
    }
    void TearDown() override
    {
        com::pinLocalNow(0);
        page.clear();
        BulkEventServerTest::TearDown();
    }

    // A training bulk event of intake 1.
    void storedBulkEvent(int bulk)
    {
        insert(schema::table::BulkEvent,
               {{"_identity", std::to_string(bulk)},
                {"intake", "1"},
                {"type", item(CHOICE(EventType, training))},
                {"moduleType", item(CHOICE(ModuleEventType, trained))},
                {"date", "'2025-03-01'"}});
    }
    int moduleEnrolment(int module, int enrolment)
    {
        const int row = 10 + 10 * module + enrolment;
        insert(schema::table::ModuleEnrolment,
               {{"_identity", std::to_string(row)},
                {"enrolment", std::to_string(enrolment)},
                {"module", std::to_string(module)},
                {"status", item(CHOICE(ModuleEnrolmentStatus, proposed))},
                {"folder", "1"},
                {"uuid", "'uuid-" + std::to_string(row) + "'"}});
        return row;
    }

    // The page shown and its load waited for.
    BulkEventEditPage& opened(BulkEventEditPage* made)
    {
        // The page before goes without asking to save what the test changed on it.
        if (page && fore() == page.get()) {
            page->discard();
            pump();
        }
        page = made;
        show(page);
        for (int round = 0; round < 6000 && !page->loaded() && fore() == page.get(); ++round) {
            pump();
            process.loop().wait(10);
        }
        for (int round = 0; round < 20; ++round) {
            pump();
            process.loop().wait(5);
        }
        return *page;
    }
    BulkEventEditPage& adding(bool group, BulkEventEditPage::Item* moduleType)
    {
        BulkEventEditPage* made = group
            ? BulkEventEditPage::createForIntakeGroup(identity, 1, CHOICE(EventType, training), moduleType,
                                                      com::String("Group work"))
            : BulkEventEditPage::createForIntake(identity, 1, CHOICE(EventType, training), moduleType,
                                                 com::String("Group work"));
        return opened(made);
    }
    BulkEventEditPage& editing(int bulk) { return opened(BulkEventEditPage::create(var::Identity::create(bulk))); }
    void rebuild()
    {
        page->refresh();
        pump();
    }
    std::vector<std::string> studentRows() { return viewtest::gridRows(page->studentGrid().grid()); }
    BulkEventEditPage::ModuleEvent* row(int moduleEnrolment)
    {
        BulkEventEditPage::ModuleEvents::Rows::Iterate walk(&page->moduleEvents());
        while (BulkEventEditPage::ModuleEvent* each = walk.next())
            if (each->child().moduleEnrolment.identity() == moduleEnrolment)
                return each;
        return nullptr;
    }
    // The rows of these module enrolments selected in the student grid, which gets the focus.
    void selectRows(const std::vector<int>& keys, bool focus = true)
    {
        com::Retained<adt::Set<unsigned int>> set;
        set.adopt(new adt::Set<unsigned int>);
        for (int key : keys)
            set->insert(static_cast<unsigned int>(key));
        page->studentGrid().selectSet(set, 0);
        rebuild();
        if (!focus)
            return;
        ASSERT_TRUE(page->studentGrid().focusGrid());
        pump();
    }
    // A mark chosen in a row's picker.
    static void chooseMark(BulkEventEditPage::ModuleEvent& chosen, int mark)
    {
        chosen.child().mark.loadReferred(mark);
        chosen.mark.refresh();
    }
    std::string link(const std::string& text)
    {
        if (qv::Link* found = findLink(framework::localize(com::String(text.c_str())).text()))
            return found->isEnabled() ? "on" : "off";
        return "-";
    }
    std::string attention() const
    {
        std::string shown;
        for (const std::string& line : menuLines())
            shown += line + "\n";
        return shown;
    }
    void dateAndSubject()
    {
        page->dateEntry().setDate(dated(2025, 3, 1));
        page->bulkEvent().subject.set(com::String("Workshop"));
        page->subjectEntry().refresh();
    }

    com::Retained<var::Identity> identity = var::Identity::create(0);
    com::Retained<BulkEventEditPage> page;
};

// Adding for an intake and for an intake group: the form names the course and intake or the group
// alone; saving makes one bulk row and one event per ticked student whose module events copy the
// bulk event's values, and the module enrolments leave "proposed".
TEST_P(BulkEventEditServer, AddingSavesOneEventPerTickedStudent)
{
    struct Case {
        bool group;
        std::vector<std::string> shownLines;
        std::vector<std::string> events;
    };
    const std::vector<Case> cases = {
        {false, {"Course:", "Intake:"}, {"1|21|1"}},
        {true, {"Intake Group:"}, {"1|21|1", "3|23|1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group ? "group" : "intake");
        other("delete from [ModuleEvent]; delete from [Event]; delete from [BulkEvent]");
        identity = var::Identity::create(0);
        BulkEventEditPage& edited = adding(c.group, CHOICE(ModuleEventType, trained));
        ASSERT_TRUE(edited.loaded());
        const std::string form = [&] {
            std::string all;
            for (const std::string& line : document())
                all += line + "\n";
            return all;
        }();
        for (const std::string& line : c.shownLines)
            EXPECT_NE(form.find(line), std::string::npos) << form;
        EXPECT_EQ(form.find(c.group ? "Intake:" : "Intake Group:"), std::string::npos) << form;
        // The module as a picker answers it.
        bool keep = true;
        edited.moduleGrid().moduleReturned(nullptr, var::Identity::create(1), keep);
        pump();
        ASSERT_EQ(edited.modules().size(), 1u);
        dateAndSubject();
        edited.bulkEvent().proposedEndType.setItemNumber(CHOICE(ProposedType, weeks)->identity());
        edited.proposedEndTypeEntry().refresh();
        edited.bulkEvent().proposedEndCount.storage().set(2);
        edited.proposedEndCountEntry().refresh();
        edited.entryChangedOwn(&edited.proposedEndCountEntry(), false, true);
        // The second of the three students takes no part.
        const int untaken = 22;
        row(untaken)->child().record().setPresent(false);
        row(untaken)->tick.refresh();
        ASSERT_TRUE(edited.save()) << attention();
        pump();
        EXPECT_EQ("1", single("select count(*) from [BulkEvent]"));
        const std::string bulk = single("select [_identity] from [BulkEvent]");
        EXPECT_EQ(std::to_string(identity->identity()), bulk);
        EXPECT_EQ(rows("select e.[enrolment], me.[moduleEnrolment], count(*) from [Event] e join [ModuleEvent] me on "
                       "me.[event] = e.[_identity] where e.[bulk] = " +
                       bulk + " group by e.[enrolment], me.[moduleEnrolment] order by e.[enrolment]"),
                  c.events);
        EXPECT_EQ(
            rows("select distinct e.[subject], e.[date], me.[type], me.[proposedEndDate] from [Event] e join "
                 "[ModuleEvent] me on me.[event] = e.[_identity]"),
            std::vector<std::string>{"Workshop|2025-03-01|" + item(CHOICE(ModuleEventType, trained)) + "|2025-03-14"});
        EXPECT_EQ("0",
                  single("select count(*) from [ModuleEnrolment] where [_identity] in (21, 23) and [status] = " +
                         item(CHOICE(ModuleEnrolmentStatus, proposed)) + " and " +
                         (c.group ? "[_identity] = 23" : "[_identity] = 21")));
    }
}

// Editing: the stored events come from the bulk event, the other enrolments unticked; unticking
// every row of a stored student deletes that event with its module events; the internal transfer
// (module B of enrolment 2) is never offered.
TEST_P(BulkEventEditServer, EditingKeepsStoredEventsAndDeletesUntickedOnes)
{
    const std::string trained = item(CHOICE(ModuleEventType, trained));
    storedBulkEvent(7);
    const int event = addEvent(CHOICE(EventType, training), {{"bulk", "7"}}, 1);
    for (int enrolled : {21, 31})
        insert(schema::table::ModuleEvent,
               {{"event", std::to_string(event)}, {"moduleEnrolment", std::to_string(enrolled)}, {"type", trained}});
    BulkEventEditPage& edited = editing(7);
    ASSERT_TRUE(edited.loaded());
    ASSERT_EQ(edited.modules().size(), 2u);
    ASSERT_NE(row(21), nullptr);
    EXPECT_TRUE(row(21)->present());
    EXPECT_TRUE(row(31)->present());
    ASSERT_NE(row(22), nullptr);
    EXPECT_FALSE(row(22)->present());
    EXPECT_EQ(row(32), nullptr) << "an internal transfer is never offered";
    // Enrolment 3 is in the other intake of the group.
    EXPECT_EQ(row(23), nullptr);

    row(22)->child().record().setPresent(true);
    row(21)->child().record().setPresent(false);
    row(31)->child().record().setPresent(false);
    ASSERT_TRUE(edited.save()) << attention();
    pump();
    EXPECT_EQ("0", single("select count(*) from [Event] where [_identity] = " + std::to_string(event)));
    EXPECT_EQ("0", single("select count(*) from [ModuleEvent] where [event] = " + std::to_string(event)));
    EXPECT_EQ(rows("select e.[enrolment], me.[moduleEnrolment] from [Event] e join [ModuleEvent] me on me.[event] = "
                   "e.[_identity] where e.[bulk] = 7"),
              std::vector<std::string>{"2|22"});
}

// "Save Changes" follows the training type's add right when adding and its edit right when
// editing; a save driven past it, the right missing as the page opened or gone while it was open,
// is refused in the right's words and writes neither the bulk row nor any student's event.
TEST_P(BulkEventEditServer, SaveFollowsTheTypesAddOrEditRight)
{
    const std::string trained = item(CHOICE(ModuleEventType, trained));
    storedBulkEvent(7);
    const int event = addEvent(CHOICE(EventType, training), {{"bulk", "7"}}, 1);
    insert(schema::table::ModuleEvent,
           {{"event", std::to_string(event)}, {"moduleEnrolment", "21"}, {"type", trained}});
    const std::string stored = "select (select count(*) from [BulkEvent]), (select count(*) from [Event]), (select "
                               "count(*) from [ModuleEvent])";
    const std::vector<std::string> before = rows(stored);
    struct Case {
        bool adding, add, edit, deniedWhileOpen;
        const char* save;
    } const cases[] = {
        {true, true, false, false, "(Save Changes)"}, {true, true, false, true, "(Save Changes)"},
        {true, false, true, false, "Save Changes"},   {false, false, true, false, "(Save Changes)"},
        {false, false, true, true, "(Save Changes)"}, {false, true, false, false, "Save Changes"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(::testing::Message() << "adding " << each.adding << " add " << each.add << " edit " << each.edit
                                          << " while open " << each.deniedWhileOpen);
        viewtest::grantRights(*application);
        if (!each.deniedWhileOpen)
            denyEvent(CHOICE(EventType, training), each.add, false, each.edit, false);
        identity = var::Identity::create(0);
        BulkEventEditPage& edited = each.adding ? adding(false, CHOICE(ModuleEventType, trained)) : editing(7);
        ASSERT_TRUE(edited.loaded());
        if (each.adding) {
            bool keep = true;
            edited.moduleGrid().moduleReturned(nullptr, var::Identity::create(1), keep);
            pump();
            dateAndSubject();
        } else {
            ASSERT_NE(row(21), nullptr);
            row(21)->child().record().setPresent(false);
        }
        if (each.deniedWhileOpen) {
            denyEvent(CHOICE(EventType, training), each.add, false, each.edit, false);
            rebuild();
        }
        EXPECT_EQ(each.save, fieldState(edited.makeActionMenu(), "Save Changes"));
        if (each.save[0] == '(') {
            EXPECT_EQ(std::string("Access Denied\n - Access denied to: Save Changes\n") +
                          (each.adding ? "Your Roles do not give the right to add Training events."
                                       : "Your Roles do not give the right to edit Training events."),
                      testing_support::failureText([&] { edited.save(); }));
            pump();
            EXPECT_EQ(before, rows(stored));
        }
        edited.discard();
        pump();
    }
    viewtest::grantRights(*application);
}

// A stored event holding two module events of one module (the module enrolled twice, one since
// transferred) opens with a row for each.
TEST_P(BulkEventEditServer, AStoredEventWithAModuleTwiceGetsARowForEach)
{
    const std::string trained = item(CHOICE(ModuleEventType, trained));
    storedBulkEvent(7);
    const int event = addEvent(CHOICE(EventType, training), {{"bulk", "7"}}, 1);
    insert(schema::table::ModuleEnrolment,
           {{"_identity", "91"},
            {"enrolment", "1"},
            {"module", "1"},
            {"status", item(CHOICE(ModuleEnrolmentStatus, proposed))},
            {"folder", "1"},
            {"internalTransfer", "91"},
            {"moduleDate", "'2021-01-01'"},
            {"uuid", "'uuid-91'"}});
    for (int enrolled : {21, 91})
        insert(schema::table::ModuleEvent,
               {{"event", std::to_string(event)}, {"moduleEnrolment", std::to_string(enrolled)}, {"type", trained}});
    BulkEventEditPage& edited = editing(7);
    ASSERT_TRUE(edited.loaded()) << attention();
    ASSERT_NE(row(21), nullptr);
    ASSERT_NE(row(91), nullptr);
    EXPECT_TRUE(row(21)->present());
    EXPECT_TRUE(row(91)->present());
}

// The checks: nothing ticked, an assessment row without a mark, and a failure at the last student
// that rolls back the bulk row and every event before it.
TEST_P(BulkEventEditServer, ChecksAndAFailedSaveLeaveNothing)
{
    BulkEventEditPage& none = adding(false, CHOICE(ModuleEventType, trained));
    dateAndSubject();
    EXPECT_FALSE(none.save());
    pump();
    EXPECT_NE(attention().find(framework::localize(com::String("At lease one {Student} must be ticked!")).text()),
              std::string::npos)
        << attention();
    EXPECT_TRUE(page->studentGrid().grid() != nullptr);

    BulkEventEditPage& assessing = adding(false, CHOICE(ModuleEventType, assessed));
    ASSERT_NE(assessing.addModule(1, true), nullptr);
    rebuild();
    dateAndSubject();
    EXPECT_FALSE(assessing.save());
    pump();
    EXPECT_EQ("0", single("select count(*) from [BulkEvent]"));
    const std::string blank = attention();
    EXPECT_NE(blank.find("cannot be left blank"), std::string::npos) << blank;

    chooseMark(*row(21), 1);
    chooseMark(*row(22), 1);
    // The last student's enrolment (Citizen, after Brown) goes before the save: its event cannot be
    // inserted, after the bulk row and the first event were.
    other(isMariaDB() ? "set foreign_key_checks = 0; delete from [Enrolment] where [_identity] = 1"
                      : "set session_replication_role = replica; delete from [Enrolment] where [_identity] = 1");
    std::string failure;
    try {
        assessing.save();
    } catch (const com::Exception& refused) {
        failure = refused.traceText().text();
    }
    pump();
    EXPECT_NE(failure.find(framework::localize(com::String("Could not save {BulkEvent}!")).text()), std::string::npos)
        << failure;
    EXPECT_EQ("0", single("select count(*) from [BulkEvent]"));
    EXPECT_EQ("0", single("select count(*) from [Event]"));
    EXPECT_EQ("0", single("select count(*) from [ModuleEvent]"));
}

// The proposed end from the bulk event's date: a span of days, weeks or months ending the day
// before (months clamped to the target month), as python3 counts it; a null type greys the count
// and the date, `date` enables only the date.
TEST_P(BulkEventEditServer, ProposedEndFollowsTheTypeAndCount)
{
    BulkEventEditPage& edited = adding(false, CHOICE(ModuleEventType, trained));
    struct Case {
        int year, month, day;
        const char* unit;
        framework::ModelOfChoiceItem* type;
        int count;
    };
    const std::vector<Case> cases = {
        {2025, 3, 4, "days", CHOICE(ProposedType, days), 1},
        {2025, 3, 4, "weeks", CHOICE(ProposedType, weeks), 1},
        {2025, 3, 1, "months", CHOICE(ProposedType, months), 1},
        {2025, 1, 15, "months", CHOICE(ProposedType, months), 1},
        {2025, 1, 31, "months", CHOICE(ProposedType, months), 1},
        {2024, 1, 31, "months", CHOICE(ProposedType, months), 1},
        {2024, 1, 30, "months", CHOICE(ProposedType, months), 1},
        {2025, 11, 30, "months", CHOICE(ProposedType, months), 3},
        {2025, 12, 20, "days", CHOICE(ProposedType, days), 15},
    };
    for (const Case& c : cases) {
        const std::string script = "import datetime,calendar\nd=datetime.date(" + std::to_string(c.year) + "," +
            std::to_string(c.month) + "," + std::to_string(c.day) + ")\nu,n='" + c.unit + "'," +
            std::to_string(c.count) +
            "\nif u=='months':\n m=d.month-1+n; y=d.year+m//12; m=m%12+1; last=calendar.monthrange(y,m)[1]\n"
            " e=datetime.date(y,m,d.day)-datetime.timedelta(days=1) if d.day<=last else datetime.date(y,m,last)\n"
            "else:\n e=d+datetime.timedelta(days=(7*n if u=='weeks' else n)-1)\nprint(e.isoformat())\n";
        const std::string expected = platform::runAndCapture({"/usr/bin/python3", "-c", script}).output.substr(0, 10);
        edited.dateEntry().setDate(dated(c.year, c.month, c.day));
        edited.bulkEvent().proposedEndType.setItemNumber(c.type->identity());
        edited.setProposedEndDate(c.count);
        EXPECT_EQ(iso(edited.bulkEvent().proposedEndDate.storage()), expected)
            << c.unit << " " << c.count << " from " << c.year << "-" << c.month << "-" << c.day;
    }
    struct Enabling {
        framework::ModelOfChoiceItem* type;
        bool count, date;
    };
    for (const Enabling& e : std::vector<Enabling>{{nullptr, false, false},
                                                   {CHOICE(ProposedType, date), false, true},
                                                   {CHOICE(ProposedType, weeks), true, false}}) {
        edited.bulkEvent().proposedEndType.setItemNumber(e.type == nullptr ? 0 : e.type->identity());
        edited.proposedEndTypeEntry().refresh();
        rebuild();
        EXPECT_EQ(edited.proposedEndCountEntry().field()->isEnabled(), e.count);
        EXPECT_EQ(edited.proposedEndDateEntry().field()->isEnabled(), e.date);
    }
}

// The student grid: several modules give each student a row followed by its module rows, one
// module collapses them (a student without the module keeps a row); the status cells; the menu by
// selection; bulk marks; the stored sort.
TEST_P(BulkEventEditServer, StudentGridRowsMenuAndBulkMarks)
{
    other("update [ModuleEnrolment] set [status] = " + item(CHOICE(ModuleEnrolmentStatus, training)) +
          ", [actualStartDate] = '2025-02-10' where [_identity] = 21");
    other("update [ModuleEnrolment] set [status] = " + item(CHOICE(ModuleEnrolmentStatus, assessed)) +
          ", [mark] = 1 where [_identity] = 22");
    other("update [Enrolment] set [intake] = 1 where [_identity] = 3");
    BulkEventEditPage& edited = adding(false, CHOICE(ModuleEventType, assessed));
    ASSERT_NE(edited.addModule(1, true), nullptr);
    rebuild();
    // One module: the rows carry the students; sorted by names (Adams, Brown, Citizen).
    const std::vector<std::string> single = studentRows();
    ASSERT_EQ(single.size(), 4u) << ::testing::PrintToString(single);
    EXPECT_NE(single[1].find("S0003 Adams, Amy"), std::string::npos) << single[1];
    EXPECT_NE(single[2].find("S0002 Brown, Bob"), std::string::npos) << single[2];
    EXPECT_NE(single[2].find("Competent"), std::string::npos) << single[2];
    EXPECT_NE(single[3].find("S0001 Citizen, Jane"), std::string::npos) << single[3];
    EXPECT_NE(single[3].find("10/02/2025"), std::string::npos) << single[3];
    EXPECT_NE(single[3].find("Started"), std::string::npos) << single[3];
    EXPECT_NE(single[1].find("Proposed"), std::string::npos) << single[1];

    ASSERT_NE(edited.addModule(2, true), nullptr);
    rebuild();
    const std::vector<std::string> several = studentRows();
    // Adams (module A), Brown (A; B is an internal transfer), Citizen (A, B): 3 student rows + 4.
    EXPECT_EQ(several.size(), 1u + 3u + 4u) << ::testing::PrintToString(several);

    struct MenuCase {
        std::vector<int> selected;
        std::vector<int> excluded;
        std::string bulk, remove, restore;
    };
    const std::vector<MenuCase> menus = {
        {{}, {}, "off", "off", "-"},         {{21}, {}, "off", "on", "-"},           {{21, 22}, {}, "on", "on", "-"},
        {{21, 22}, {22}, "off", "on", "on"}, {{21, 22}, {21, 22}, "off", "-", "on"},
    };
    for (const MenuCase& m : menus) {
        SCOPED_TRACE(::testing::PrintToString(m.selected) + " excluded " + ::testing::PrintToString(m.excluded));
        for (int each : {21, 22, 23, 31})
            row(each)->child().record().setPresent(true);
        for (int each : m.excluded)
            row(each)->child().record().setPresent(false);
        selectRows(m.selected, !m.selected.empty());
        EXPECT_EQ(link("Bulk Entry"), m.bulk);
        EXPECT_EQ(link("Delete {ModuleEnrolment|s}?"), m.remove);
        EXPECT_EQ(link("Un-delete {ModuleEnrolment|s}?"), m.restore);
    }

    // Marks A, A, B open empty; A, A open with A; applying reaches present rows only.
    for (int each : {21, 22, 23, 31})
        row(each)->child().record().setPresent(true);
    chooseMark(*row(21), 1);
    chooseMark(*row(22), 1);
    chooseMark(*row(23), 2);
    for (const auto& [selected, expected] :
         std::vector<std::pair<std::vector<int>, int>>{{{21, 22, 23}, 0}, {{21, 22}, 1}}) {
        BulkEventEditBulk box;
        for (int each : selected) {
            box.gather(row(each)->child());
        }
        EXPECT_EQ(box.values.mark.isNull() ? 0 : box.values.mark.identity(), expected);
    }
    chooseMark(*row(23), 1);
    row(23)->child().record().setPresent(false);
    selectRows({21, 22, 23});
    page->studentGrid().bulkEntryClicked();
    pump();
    auto* shown = dynamic_cast<BulkEventEditBulk*>(controller()->lightbox());
    ASSERT_NE(shown, nullptr);
    shown->values.mark.loadReferred(2);
    shown->mark.refresh();
    shown->apply();
    pump();
    EXPECT_EQ(row(21)->child().mark.identity(), 2);
    EXPECT_EQ(row(22)->child().mark.identity(), 2);
    EXPECT_EQ(row(23)->child().mark.identity(), 1) << "the excluded row keeps its own mark";

    // The sort by identifier is stored and orders the students.
    page->studentGrid().fillSortOption();
    page->studentGrid().sortOption.selectByValue(1);
    page->studentGrid().sortChanged();
    pump();
    com::String stored;
    page->studentGrid().stringSettingOr(stored, "sortBy", com::String());
    EXPECT_STREQ(stored.text(), "identifier");
    const std::vector<std::string> sorted = studentRows();
    EXPECT_NE(sorted[1].find("S0001"), std::string::npos) << sorted[1];
}

// Every module event row has a mark picker: the Mark rows are read once for all the rows that a
// module brings, and each picker offers them all.
TEST_P(BulkEventEditServer, TheMarkPickersOfTheRowsReadTheMarksOnce)
{
    static std::vector<std::string> statements;
    statements.clear();
    BulkEventEditPage& edited = adding(true, CHOICE(ModuleEventType, assessed));
    ASSERT_TRUE(edited.loaded());
    odbc::Command::setStatementHook([](const char* sql) { statements.emplace_back(sql); });
    bool keep = true;
    edited.moduleGrid().moduleReturned(nullptr, var::Identity::create(1), keep);
    odbc::Command::setStatementHook(nullptr);
    pump();
    int marks = 0;
    for (const std::string& sql : statements)
        marks += sql.find(" from [Mark]") != std::string::npos ? 1 : 0;
    EXPECT_EQ(1, marks) << ::testing::PrintToString(statements);
    int rows = 0;
    BulkEventEditPage::ModuleEvents::Rows::Iterate walk(&edited.moduleEvents());
    while (BulkEventEditPage::ModuleEvent* each = walk.next()) {
        ++rows;
        std::vector<std::string> offered;
        for (int at = 0; at < each->mark.options().itemCount(); ++at) {
            qv::OptionItem* option = nullptr;
            if (each->mark.options().itemAt(at, option))
                offered.push_back(option->text().text());
        }
        EXPECT_EQ((std::vector<std::string>{"Competent", "Not Yet Competent"}), offered);
    }
    EXPECT_EQ(3, rows);
}

// "Delete" and "Un-delete" write again only the rows whose flag changes, in their own blocks: the
// grids stay the ones drawn, an assessment row loses and regains its mark picker, a training row's
// tick follows, the selection and the focus row stay, and the menu follows the flags.
TEST_P(BulkEventEditServer, DeleteAndUndeleteWriteOnlyTheChangedRowsAgain)
{
    for (BulkEventEditPage::Item* type : {CHOICE(ModuleEventType, assessed), CHOICE(ModuleEventType, trained)}) {
        const bool assessing = type == CHOICE(ModuleEventType, assessed);
        SCOPED_TRACE(assessing ? "assessment" : "training");
        BulkEventEditPage& edited = adding(false, type);
        ASSERT_NE(edited.addModule(1, true), nullptr);
        ASSERT_NE(edited.addModule(2, true), nullptr);
        rebuild();
        // A rebuild of the page makes its grids anew: the same grids after a click show that the
        // page was not written again.
        qv::Grid* drawn = page->studentGrid().grid();
        rebuild();
        ASSERT_NE(page->studentGrid().grid(), drawn);
        selectRows({21, 31});
        qv::Grid* students = page->studentGrid().grid();
        qv::Grid* modules = page->moduleGrid().grid();
        ASSERT_NE(students, nullptr);
        qv::Block* focused = students->focusRow();
        ASSERT_NE(focused, nullptr);
        const std::vector<std::string> before = studentRows();
        for (bool present : {false, true}) {
            SCOPED_TRACE(present ? "un-delete" : "delete");
            if (present)
                page->studentGrid().includeClicked();
            else
                page->studentGrid().excludeClicked();
            pump();
            EXPECT_EQ(page->studentGrid().grid(), students);
            EXPECT_EQ(page->moduleGrid().grid(), modules);
            EXPECT_EQ(students->focusRow(), focused);
            std::vector<int> selected;
            for (BulkEventEditPage::ModuleEvent* each : page->studentGrid().selectedRows())
                selected.push_back(each->child().moduleEnrolment.identity());
            EXPECT_EQ(selected, (std::vector<int>{21, 31}));
            for (int each : {21, 31}) {
                EXPECT_EQ(row(each)->present(), present);
                if (assessing) {
                    EXPECT_EQ(row(each)->mark.field() != nullptr, present) << each;
                } else {
                    auto* tick = dynamic_cast<qv::Tick*>(row(each)->tick.field());
                    ASSERT_NE(tick, nullptr);
                    EXPECT_EQ(tick->value().isTicked(), present) << each;
                }
            }
            EXPECT_TRUE(row(22)->present());
            const std::vector<std::string> after = studentRows();
            ASSERT_EQ(after.size(), before.size());
            // Rows 21 and 31 are the last two, Citizen's (Brown, then Citizen): only they may differ,
            // and un-deleted they are as they were.
            for (std::size_t at = 0; at < after.size(); ++at)
                if (present || at + 2 < after.size()) {
                    EXPECT_EQ(after[at], before[at]) << at;
                }
            EXPECT_EQ(link("Delete {ModuleEnrolment|s}?"), present ? "on" : "-");
            EXPECT_EQ(link("Un-delete {ModuleEnrolment|s}?"), present ? "-" : "on");
        }
    }
}

// "Add {Module}" of a bulk event for an intake opens the course modules picker of the intake's
// course; the modules chosen there come back to the page, each with a row, present, for every
// student of the intake enrolled in it (the internal transfer left out).
TEST_P(BulkEventEditServer, AddModuleThroughTheCourseModulesPicker)
{
    for (int module : {1, 2})
        insert(schema::table::CourseFolderHasModule,
               {{"course", "1"}, {"courseFolder", "1"}, {"module", std::to_string(module)}});
    BulkEventEditPage& edited = adding(false, CHOICE(ModuleEventType, trained));
    ASSERT_TRUE(edited.modules().empty());
    qv::Link* add = findLink(framework::localize(com::String("Add {Module}")).text());
    ASSERT_NE(add, nullptr);
    add->action().call(add);
    pump();
    auto* picker = dynamic_cast<SelectCourseModulesPage*>(fore());
    ASSERT_NE(picker, nullptr);
    com::String title;
    picker->title(title);
    EXPECT_STREQ(framework::localize(title).text(), "Add Modules to Bulk Event");
    EXPECT_NE(bulkeventtest::joined(document()).find("Alpha"), std::string::npos) << bulkeventtest::joined(document());
    com::Retained<adt::Set<unsigned int>> chosen;
    chosen.adopt(new adt::Set<unsigned int>);
    for (unsigned int module : {1u, 2u})
        chosen->insert(module);
    picker->grid().selectSet(chosen, 1);
    picker->refresh();
    pump();
    picker->chooseSelected();
    for (int round = 0; round < 20; ++round)
        pump();
    ASSERT_EQ(fore(), page.get());
    std::vector<std::string> listed;
    for (const auto& module : edited.modules())
        listed.push_back(module->identifier.text());
    EXPECT_EQ(listed, (std::vector<std::string>{"AAA101", "BBB202"}));
    for (int each : {21, 22, 31}) {
        ASSERT_NE(row(each), nullptr) << each;
        EXPECT_TRUE(row(each)->present()) << each;
    }
    EXPECT_EQ(row(32), nullptr) << "an internal transfer is never offered";
    EXPECT_EQ(row(23), nullptr) << "enrolment 3 is in the other intake";
    const std::string shown = bulkeventtest::joined(studentRows());
    EXPECT_NE(shown.find("AAA101 Alpha"), std::string::npos) << shown;
    EXPECT_NE(shown.find("BBB202 Beta"), std::string::npos) << shown;
}

// A load that fails (the bulk event's rows cannot be read) shows an error page and leaves the page
// unloaded.
TEST_P(BulkEventEditServer, AFailedLoadShowsAnErrorPage)
{
    storedBulkEvent(8);
    // An event of the bulk event that is gone by the time the thread loads it.
    const int event = addEvent(CHOICE(EventType, training), {{"bulk", "8"}}, 1);
    com::Retained<BulkEventEditPage> made = BulkEventEditPage::create(var::Identity::create(8));
    other(isMariaDB() ? "set foreign_key_checks = 0; drop table [ModuleEvent]" : "drop table [ModuleEvent] cascade");
    (void)event;
    opened(made);
    EXPECT_FALSE(made->loaded());
    EXPECT_NE(dynamic_cast<qv::Error*>(fore()), nullptr);
}

// The pages by name: the edit page of a stored bulk event, and an assessment added for an intake,
// which with two modules matches its reference image (VANTO_UPDATE_GOLDEN=1 makes it anew).
TEST_P(BulkEventEditServer, TheFactoriesOpenTheEditorAndAnAssessmentMatchesItsImage)
{
    storedBulkEvent(9);
    PageArguments arguments;
    arguments.number = 9;
    BulkEventEditPage& stored =
        opened(dynamic_cast<BulkEventEditPage*>(PageFactories::makePage("BulkEventEditPage", arguments)));
    EXPECT_FALSE(stored.isAdding());
    EXPECT_EQ(stored.moduleType(), CHOICE(ModuleEventType, trained));

    arguments.number = 1;
    arguments.object = identity.get();
    BulkEventEditPage& assessing = opened(dynamic_cast<BulkEventEditPage*>(
        PageFactories::makePage("BulkEventEditPage.openAssessmentForIntake", arguments)));
    ASSERT_TRUE(assessing.isAdding());
    ASSERT_TRUE(assessing.loaded());
    EXPECT_EQ(assessing.moduleType(), CHOICE(ModuleEventType, assessed));
    ASSERT_NE(assessing.addModule(1, true), nullptr);
    ASSERT_NE(assessing.addModule(2, true), nullptr);
    dateAndSubject();
    rebuild();
    EXPECT_EQ(testing_support::clientMatchesGolden(window(), win::Rect(), "bulk-event-edit-assessment.png",
                                                   "source/Events/tests/data"),
              "ok\n");
}

ODBC_ON_BOTH_SERVERS(BulkEventEditServer);

}  // namespace bulkeventedittest
