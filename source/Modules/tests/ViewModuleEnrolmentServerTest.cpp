// The module enrolment view page on MariaDB and PostgreSQL: the rows each status shows, the
// header and funding rows, the module events newest first with their detail, the links a page
// context takes away, and the three changes (module, UUID, taking back an internal transfer), each
// read back with SQL.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "Application/Application.h"
#include "Courses/CourseFolderPages.h"
#include "FailureText.h"
#include "Modules/ViewModuleEnrolmentPage.h"
#include "ModulesTestSupport.h"

using namespace modulestest;

namespace viewmoduleenrolmenttest {

using Lines = std::vector<std::string>;
using S = std::vector<std::pair<std::string, std::string>>;

// Each test puts one page in view, shows it in the window and reads it back as text. Rights and
// the two change switches sit on the application, not on the page, so the tests set them first and
// then call showView to get a page drawn under them.
class ViewModuleEnrolmentServer : public ModulesServerTest {
protected:
    // The switches belong to the application, so a test that turned them on must not leave them
    // on. The page is let go before the base class takes down what it was shown on.
    void TearDown() override
    {
        view.clear();
        application->setChangeCourseModuleEnabled(false);
        application->setChangeEnrolmentUuidEnabled(false);
        ModulesServerTest::TearDown();
    }
    // Every row of the test on a day of its own.
    int moduleEnrolment(int inFolder, int ofModule, const framework::ModelOfChoiceItem* status, S columns = {})
    {
        // This hides the base helper of the same name, which leaves the module date out. An
        // enrolment takes a module once a day, and some tests here add the same module several
        // times. The dates run from 2020-01-01, the 29th row falls on 2020-02-01, and they repeat
        // after 336 rows.
        return datedModuleEnrolment(inFolder, ofModule, status, std::move(columns));
    }
    ViewModuleEnrolmentPage& showView(int identity, fabrication::PageContext* context = nullptr)
    {
        // The assignment drops the hold on the page shown before, so a reference returned by an
        // earlier call must not be used after this one. A null context gives the ordinary page
        // with its edit and delete links.
        view = ViewModuleEnrolmentPage::create(identity, context);
        show(view);
        return *view;
    }
    // The document's lines from the one starting with the text to the one before the other.
    Lines between(const std::string& from, const std::string& to) const
    {
        const Lines lines = document();
        // Both texts match only at the start of a line. If the first is not found the result is
        // empty, and if the second is not found it runs to the end of the document. The second
        // search begins at the starting line itself, so that line must not also begin with the
        // second text.
        auto start =
            std::find_if(lines.begin(), lines.end(), [&](const std::string& line) { return line.rfind(from, 0) == 0; });
        auto end = std::find_if(start, lines.end(), [&](const std::string& line) { return line.rfind(to, 0) == 0; });
        return Lines(start, end);
    }
    // Every right allowed but the entry and event rules given.
    void rights(std::vector<PermissionTables::EntryRow> entries, std::vector<PermissionTables::EntryRow> events = {})
    {
        // The rows are built afresh from the arguments, so a call passes on none of the rules of
        // the call before, and rights({}) denies nothing.
        PermissionTables::Rows rows;
        rows.entry = std::move(entries);
        rows.event = std::move(events);
        application->permissions().resolve({1}, PermissionTables::schemaItems(), rows);
    }
    // The flags say what is denied, in the order add, drop, edit, view. A false becomes Skip
    // rather than an explicit allow, so the rule takes no side on that right. For example, false,
    // false, true, false denies editing alone.
    static PermissionTables::EntryRow rule(framework::ModelOfChoiceItem* item, bool add, bool drop, bool edit,
                                           bool viewRight)
    {
        auto flag = [](bool denied) { return denied ? Permission::Deny : Permission::Skip; };
        return {item, 1, flag(add), flag(drop), flag(edit), flag(viewRight)};
    }
    // Writes two rows: the Event of the enrolment, then the ModuleEvent that needs its identity.
    // The result is the identity of the Event, which is what the grid selects by and what the
    // event pages are opened for. The eventType decides which event rights apply to the row, while
    // type decides the wording of its detail.
    int event(int of, const char* date, const char* subject, const framework::ModelOfChoiceItem* type, S columns,
              const framework::ModelOfChoiceItem* eventType = CHOICE(EventType, training))
    {
        // The event goes to the enrolment the fixture holds at this moment, so the module
        // enrolment passed in should belong to that same one.
        const int made = insert(schema::table::Event,
                                {{"enrolment", id(enrolment)},
                                 {"date", std::string("'") + date + "'"},
                                 {"subject", std::string("'") + subject + "'"},
                                 {"type", item(eventType)}});
        columns.emplace_back("event", id(made));
        columns.emplace_back("moduleEnrolment", id(of));
        columns.emplace_back("type", item(type));
        insert(schema::table::ModuleEvent, std::move(columns));
        return made;
    }
    // SQL whose row may hold references the test did not make.
    std::string unchecked(const std::string& sql)
    {
        // Both settings last for the session, so the setting travels in front of the statement in
        // one piece of SQL. On PostgreSQL the replica role keeps ordinary triggers from firing,
        // and foreign keys are checked by such triggers.
        return other((isMariaDB() ? "set foreign_key_checks = 0;\n" : "set session_replication_role = replica;\n") +
                     sql);
    }
    // A null column is expected to read back as empty text, which is how the transfer test sees
    // that the reference has gone.
    std::string column(int identity, const std::string& name)
    {
        const std::string got =
            single("select [" + name + "] from [ModuleEnrolment] where [_identity] = " + id(identity));
        return got;
    }
    // The form's line (every row of the form is one line of the document) from the text to the
    // other, without it.
    std::string formPart(const std::string& from, const std::string& to) const
    {
        // Labels such as "Name:|" could turn up elsewhere in the document, so a line counts only
        // if it also holds "Report To:". The part starts at the first match and stops before the
        // closing text, or runs to the end of the line if that text is missing. From "UUID:" to
        // "|Funding" it gives, for example, "UUID:|1 (SVTS's Enrolment identifier)".
        for (const std::string& line : document()) {
            const size_t start = line.find(from);
            if (start == std::string::npos || line.find("Report To:") == std::string::npos)
                continue;
            const size_t end = line.find(to, start);
            return line.substr(start, end == std::string::npos ? std::string::npos : end - start);
        }
        // A text of its own makes a failed comparison say that no form line held the label, where
        // an empty string could pass for an empty row.
        return "(no form)";
    }
    // The columns a change must leave alone.
    std::string columns(int identity)
    {
        // The module and uuid columns are left out because the two changes compared with this
        // snapshot write them, and the test reads those with column(). Status and internalTransfer
        // are in it, so it does not suit the removal of a transfer, which alters both.
        return other("select [enrolment], [folder], [status], [deliveryLocation], [deliveryMethod], [funding], "
                     "[concessionType], [internalTransfer] from [ModuleEnrolment] where [_identity] = " +
                     id(identity));
    }
    // False means either that there is no such link or that it is greyed. Where the difference
    // matters, compare the text as well: a live link is written in brackets and a greyed one
    // without.
    bool linkEnabled(const std::string& text) const
    {
        qv::Link* link = findLink(text);
        return link != nullptr && link->isEnabled();
    }

    // The hold keeps the page alive after it has left the front of the window, so its address can
    // still be compared with fore() once a removal has closed it.
    com::Retained<ViewModuleEnrolmentPage> view;
};

// One module enrolment with every date, the mark and both hours set, so that each status shows
// exactly the rows it gives meaning to.
TEST_P(ViewModuleEnrolmentServer, EachStatusShowsItsOwnRows)
{
    const int accounts = module("BSB101", "Accounts");
    const int target = moduleEnrolment(core, module("BSB102", "Marketing"), CHOICE(ModuleEnrolmentStatus, assessed));
    const S full = {{"actualStartDate", "'2021-02-01'"},
                    {"actualEndDate", "'2021-04-30'"},
                    {"proposedStartDate", "'2021-01-05'"},
                    {"proposedEndDate", "'2021-05-15'"},
                    {"mark", id(competent)},
                    {"attendedHours", "12"},
                    {"scheduledHours", "20"}};
    const std::string proposedDates = "Proposed Start Date:|05/01/2021|Proposed End Date:|15/05/2021|";
    // The set called full fills seven columns, and a status must show only those it uses. A
    // proposed row shows three of them, the two proposed dates and the scheduled hours, and leaves
    // out the mark and the 12 attended hours. The actual end date changes its caption to
    // "Withdrawal Date:" for a withdrawn row.
    const struct {
        const framework::ModelOfChoiceItem* status;
        S columns;
        std::string rows;
    } cases[] = {
        {CHOICE(ModuleEnrolmentStatus, proposed), full, "Proposed|" + proposedDates + "Scheduled Hours:|20"},
        {CHOICE(ModuleEnrolmentStatus, didNotStart), full, "Did Not Start|" + proposedDates + "Scheduled Hours:|20"},
        {CHOICE(ModuleEnrolmentStatus, training), full,
         "Training|Actual Start Date:|01/02/2021|Proposed End Date:|15/05/2021|Mark:|Competent|Scheduled Hours:|20"},
        {CHOICE(ModuleEnrolmentStatus, assessed), full,
         "Assessed|Actual Start Date:|01/02/2021|Actual End Date:|30/04/2021|Mark:|Competent|Scheduled Hours:|20"},
        {CHOICE(ModuleEnrolmentStatus, withdrawn), full,
         "Withdrawn|Actual Start Date:|01/02/2021|Withdrawal Date:|30/04/2021|Attended Hours:|12|Scheduled "
         "Hours:|20"},
        {CHOICE(ModuleEnrolmentStatus, internalTransfer), S{{"internalTransfer", id(target)}},
         "Internal Transfer, [Remove]"},
        // No status (none of the items): the actual start date is set, the actual end date is not, so the proposed end
        // date stands in for it.
        {nullptr,
         {{"actualStartDate", "'2021-02-01'"},
          {"proposedStartDate", "'2021-01-05'"},
          {"proposedEndDate", "'2021-05-15'"},
          {"scheduledHours", "20"}},
         "ModuleEnrolmentStatus#9999|Actual Start Date:|01/02/2021|Proposed End Date:|15/05/2021|Mark:||Scheduled "
         "Hours:|20"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.rows);
        // The row goes in as proposed because the helper reads the identity through the status
        // pointer, which is null in the last case. The status under test is then written by the
        // update.
        const int row = moduleEnrolment(core, accounts, CHOICE(ModuleEnrolmentStatus, proposed), each.columns);
        // The column takes no null: a status that is none of the items stands for the empty one.
        unchecked("update [ModuleEnrolment] set [status] = " + (each.status ? item(each.status) : "9999") +
                  " where [_identity] = " + id(row));
        showView(row);
        EXPECT_EQ(formPart("Status:|", "|Other details"), "Status:|" + each.rows);
    }
}

TEST_P(ViewModuleEnrolmentServer, TheHeaderRowsAndTheirLinks)
{
    const int accounts = module("BSB101", "Accounts");
    const int row = moduleEnrolment(core, accounts, CHOICE(ModuleEnrolmentStatus, proposed));
    showView(row);
    // No trainer and no assessor: neither row. The module link works with the module view right.
    EXPECT_EQ(formPart("Report To:", "|Status:"),
              "Report To:|Victoria|Student:|S0001 Citizen, Jane v |Course:|BSB50120 Diploma of Business|Enrolment "
              "Date:|04/01/2021|Module Enrolment|Folder:|Core|Module:|BSB101 [Accounts]");
    // The helper numbers the UUIDs from 1 and this is the first module enrolment of the test,
    // hence the 1.
    EXPECT_EQ(formPart("UUID:", "|Funding"), "UUID:|1 (SVTS's Enrolment identifier)");
    EXPECT_EQ(view->course(), course);
    EXPECT_EQ(view->module(), accounts);
    {
        OpenedPages pages({"ViewModulePage"});
        ASSERT_TRUE(linkEnabled("Accounts"));
        view->moduleClicked(nullptr);
        pump();
        ASSERT_EQ(pages.opened.size(), 1u);
        EXPECT_EQ(pages.opened[0].number, accounts);
    }

    // With a trainer and an assessor, both switches on, and the module view right and the module
    // enrolment edit right denied: the module link and both "Change" links are greyed.
    const int trainerPerson = insert(schema::table::Person, {{"surname", "'Trainer'"}, {"givenName", "'Tom'"}});
    const int assessorPerson = insert(schema::table::Person, {{"surname", "'Assessor'"}, {"givenName", "'Ann'"}});
    const int trainer = insert(schema::table::Trainer, {{"person", id(trainerPerson)}});
    const int assessor = insert(schema::table::Trainer, {{"person", id(assessorPerson)}});
    // The row is altered behind the page, so the page has to be shown again to pick up the trainer
    // and the assessor.
    other("update [ModuleEnrolment] set [trainer] = " + id(trainer) + ", [assessor] = " + id(assessor) +
          " where [_identity] = " + id(row));
    application->setChangeCourseModuleEnabled(true);
    application->setChangeEnrolmentUuidEnabled(true);
    showView(row);
    EXPECT_EQ(formPart("Module:", "|Status:"),
              "Module:|BSB101 [Accounts], [Change]|Trainer:|Trainer, Tom v|Assessor:|Assessor, Ann v");
    EXPECT_EQ(formPart("UUID:", "|Funding"), "UUID:|1 [Change] (SVTS's Enrolment identifier)");
    // Two rules, one for each kind of link: the view right of modules governs the link on the
    // module's name, and the edit right of module enrolments governs both "Change" links and the
    // edit entry of the menu.
    rights({rule(CHOICE(Entry, module), false, false, false, true),
            rule(CHOICE(Entry, moduleEnrolment), false, false, true, false)});
    showView(row);
    EXPECT_FALSE(linkEnabled("Accounts"));
    EXPECT_FALSE(linkEnabled("Change"));
    // Only the edit entry loses its brackets. Deleting was not denied and stays live, as do the
    // two event links, whose rights were left alone. "Module Enrolment" is the menu's heading and
    // has no brackets either way.
    EXPECT_EQ(menuLines(),
              (Lines{"[Home]", "Module Enrolment", "Edit Module Enrolment", "[Delete Module Enrolment]", "[View Event]",
                     "[Edit Event]"}));
}

// Funding by the report-to body's state: the apprenticeship captions, the student identifier
// where the state keeps one, the industry code for a Victorian guarantee code and the booking
// identifier in state 1 only; a funding type that is no apprenticeship shows only its name.
TEST_P(ViewModuleEnrolmentServer, TheFundingRowsFollowTheState)
{
    // The funding type has the booking identifier B1 and the funding row below has PB-9. The
    // expected text shows PB-9, so the page must read it from the funding and not from its type.
    const int apprenticeship =
        insert(schema::table::FundingType,
               {{"name", "'Apprenticeship'"}, {"isApprenticeship", "1"}, {"code", "'LSG'"}, {"bookingId", "'B1'"}});
    const int plain = insert(schema::table::FundingType,
                             {{"name", "'Government funded'"}, {"isApprenticeship", "0"}, {"code", "'SSG'"}});
    const int accounts = module("BSB101", "Accounts");
    // One report-to body serves each state. State 2 starts with the body the fixture made. For
    // another state the map first yields 0, and the reference writes the new identity back, so the
    // second case of state 3 uses the body of the first.
    std::map<int, int> bodies = {{2, reportTo}};
    int enrolled = 0;
    const struct {
        int state;
        int type;
        std::string rows;
    } cases[] = {
        {1, apprenticeship, "Name:|Apprenticeship|Training Contract ID:|C-1|ATTP Booking ID:|PB-9"},
        {2, apprenticeship,
         "Name:|Apprenticeship|DELTA Registration:|C-1|DELTA Student:|S-1|Industry Code (ANZSIC):|E "},
        {3, apprenticeship, "Name:|Apprenticeship|Registration Number:|C-1|Student Number:|S-1"},
        {4, apprenticeship, "Name:|Apprenticeship|COT Number:|C-1"},
        {5, apprenticeship, "Name:|Apprenticeship|TRS Number:|C-1"},
        {6, apprenticeship, "Name:|Apprenticeship|Registration Number:|C-1|Trainee Identifier:|S-1"},
        {7, apprenticeship, "Name:|Apprenticeship|Apprenticeship Contract:|C-1|Apprenticeship Student:|S-1"},
        {2, plain, "Name:|Government funded|Industry Code (ANZSIC):|E "},
        {3, plain, "Name:|Government funded"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.rows);
        int& body = bodies[each.state];
        if (body == 0)
            body = insert(schema::table::ReportTo, {{"state", id(each.state)}});
        ++enrolled;
        // The nine cases run from 2022-01-01 to 2022-01-09, each enrolment on its own day. The
        // zero is put in front only below 10, so the date stays well formed if cases are added, up
        // to 31.
        const std::string day = "'2022-01-" + std::string(enrolled < 10 ? "0" : "") + id(enrolled) + "'";
        // The fixture's own member is overwritten on purpose: moduleEnrolment() reads it, and so
        // attaches the row made below to this case's enrolment and its report-to body.
        enrolment =
            insert(schema::table::Enrolment,
                   {{"course", id(course)}, {"reportTo", id(body)}, {"student", id(student)}, {"enrolmentDate", day}});
        const int funded = insert(schema::table::Funding,
                                  {{"enrolment", id(enrolment)},
                                   {"type", id(each.type)},
                                   {"apprenticeshipContract", "'C-1'"},
                                   {"apprenticeshipStudent", "'S-1'"},
                                   {"industryCode", "'E'"},
                                   {"bookingId", "'PB-9'"}});
        const int row = moduleEnrolment(core, accounts, CHOICE(ModuleEnrolmentStatus, proposed));
        // The helper always writes the fixture's own funding into the row, so the funding of this
        // case replaces it afterwards.
        unchecked("update [ModuleEnrolment] set [funding] = " + id(funded) + " where [_identity] = " + id(row));
        showView(row);
        // A line holds no line break, so the part runs from the name to the end of the form, and a
        // funding row too many would fail the comparison.
        EXPECT_EQ(formPart("Name:|", "\n"), each.rows);
    }
}

TEST_P(ViewModuleEnrolmentServer, TheEventsNewestFirstWithTheirDetail)
{
    const int row = moduleEnrolment(core, module("BSB101", "Accounts"), CHOICE(ModuleEnrolmentStatus, training));
    const int trainerPerson = insert(schema::table::Person, {{"surname", "'Trainer'"}, {"givenName", "'Tom'"}});
    const int trainer = insert(schema::table::Trainer, {{"person", id(trainerPerson)}});
    // An end given as a count of days, weeks or months, so that days with "3" reads "due in 3
    // day(s)". An end given as a date uses proposedEndDate instead, as the assessed event does.
    auto ends = [&](const framework::ModelOfChoiceItem* type, const char* count) {
        return S{{"proposedEndType", item(type)}, {"proposedEndCount", count}};
    };
    // The events go in oldest first and are expected newest first, so the order of insertion
    // cannot pass for the page's sorting.
    event(row, "2021-01-01", "Noted", CHOICE(ModuleEventType, referenced), S{});
    event(row, "2021-01-02", "Booked", CHOICE(ModuleEventType, scheduled), S{}, CHOICE(EventType, training));
    event(row, "2021-01-03", "Planned", CHOICE(ModuleEventType, scheduled),
          S{{"proposedStartDate", "'2021-02-08'"},
            {"proposedEndType", item(CHOICE(ProposedType, months))},
            {"proposedEndCount", "2"}},
          CHOICE(EventType, training));
    event(row, "2021-01-04", "Taught", CHOICE(ModuleEventType, trained), ends(CHOICE(ProposedType, days), "3"));
    event(row, "2021-01-05", "Going", CHOICE(ModuleEventType, trained), ends(CHOICE(ProposedType, weeks), "2"));
    const int assessedEvent = event(row, "2021-01-06", "Marked", CHOICE(ModuleEventType, assessed),
                                    S{{"mark", id(competent)},
                                      {"proposedEndType", item(CHOICE(ProposedType, date))},
                                      {"proposedEndDate", "'2021-03-01'"},
                                      {"assignTrainer", id(trainer)}},
                                    CHOICE(EventType, training));
    // The attended hours decide the wording of a withdrawal: with 4 it reads "Withdrawn after 4
    // hour(s)", and the next event, which has none, reads "Withdrawn Did Not Start".
    event(row, "2021-01-07", "Stopped", CHOICE(ModuleEventType, withdrawn), S{{"attendedHours", "4"}},
          CHOICE(EventType, comment));
    const int lastEvent =
        event(row, "2021-01-08", "Never came", CHOICE(ModuleEventType, withdrawn), S{}, CHOICE(EventType, comment));
    showView(row);
    // No line starts with the closing text, so the list runs to the end of the document and an
    // extra row would show. Each row ends with the trainer's column, which is why most end in a
    // bar, and the referenced event has an empty detail as well.
    EXPECT_EQ(between("Events", "\x01"),
              (Lines{
                  "Events",
                  "Date|Subject|Detail|Assign Trainer",
                  "08/01/2021|Never came|Withdrawn Did Not Start|",
                  "07/01/2021|Stopped|Withdrawn after 4 hour(s)|",
                  "06/01/2021|Marked|Assessed as Competent, due 01/03/2021|Trainer, Tom v",
                  "05/01/2021|Going|Trained, due in 2 week(s)|",
                  "04/01/2021|Taught|Trained, due in 3 day(s)|",
                  "03/01/2021|Planned|Scheduled 08/02/2021, due in 2 month(s)|",
                  "02/01/2021|Booked|Scheduled|",
                  "01/01/2021|Noted||",
              }));

    // The links follow the rights of the selected row's event type; each opens its page by name
    // for the event.
    rights({}, {rule(CHOICE(EventType, comment), false, true, true, false)});
    OpenedPages pages({"ViewEventPage", "EditEventPage", "DeleteEventPage"});
    ViewModuleEnrolmentPage::EventGrid& grid = view->eventGrid();
    grid.select(lastEvent, 0);
    // The link rights belong to the selected row, so each change of selection is followed by a
    // refresh and a pump before they are read.
    view->refresh();
    pump();
    // A value other than zero means that the right is missing. The selected event is a comment,
    // the one type the rule denies, while the assessed event further down is of type training and
    // gives 0.
    EXPECT_EQ(grid.linkRights().edit != 0, true);
    const std::string why = "\nYour Roles do not give the right to ";
    // The grid is called directly, past the greyed link, to show that the refusal is also made
    // when the record is followed. The empty list of opened pages below confirms that the refusal
    // came before any page was opened.
    EXPECT_EQ("Access Denied\n - Access denied to: Edit Event" + why + "edit Comment events.",
              testing_support::failureText([&] { grid.editRecord(var::Identity::create(lastEvent)); }));
    EXPECT_EQ("Access Denied\n - Access denied to: Delete Event" + why + "delete Comment events.",
              testing_support::failureText([&] { grid.deleteRecord(var::Identity::create(lastEvent)); }));
    EXPECT_TRUE(pages.opened.empty());
    grid.select(assessedEvent, 0);
    view->refresh();
    pump();
    EXPECT_EQ(grid.linkRights().edit, 0);
    // Activating a row opens its view page. The three calls are pumped one by one, so the pages
    // are recorded in the order view, edit, delete.
    grid.activate();
    pump();
    grid.editRecord(var::Identity::create(assessedEvent));
    pump();
    grid.deleteRecord(var::Identity::create(assessedEvent));
    pump();
    ASSERT_EQ(pages.opened.size(), 3u);
    for (const Opened& opened : pages.opened)
        EXPECT_EQ(opened.number, assessedEvent) << opened.name;
    EXPECT_EQ(pages.opened[0].name, "ViewEventPage");
    EXPECT_EQ(pages.opened[1].name, "EditEventPage");
    EXPECT_EQ(pages.opened[2].name, "DeleteEventPage");
}

TEST_P(ViewModuleEnrolmentServer, APageWithAContextOnlyViews)
{
    const int row = moduleEnrolment(core, module("BSB101", "Accounts"), CHOICE(ModuleEnrolmentStatus, training));
    const int made = event(row, "2021-01-06", "Marked", CHOICE(ModuleEventType, assessed), S{{"mark", id(competent)}});
    // Nothing is set in the context: its presence alone takes the links away.
    com::Retained<fabrication::PageContext> context = fabrication::PageContext::create();
    showView(row, context);
    view->eventGrid().select(made, 0);
    view->refresh();
    pump();
    // With a context the edit and delete entries are gone altogether, not greyed as they are when
    // a right is missing.
    EXPECT_EQ(menuLines(), (Lines{"[Home]", "Module Enrolment", "[View Event]"}));
    OpenedPages pages({"ViewEventPage", "EditEventPage"});
    view->eventGrid().activate();
    // Editing is asked of the grid directly although no link offers it. Only the view page may be
    // recorded, and it must receive the very same context object.
    view->eventGrid().editRecord(var::Identity::create(made));
    pump();
    ASSERT_EQ(pages.opened.size(), 1u);
    EXPECT_EQ(pages.opened[0].name, "ViewEventPage");
    EXPECT_EQ(pages.opened[0].object, context.get());
    // Without a context the page offers both links and the grid the edit link too.
    showView(row);
    view->eventGrid().select(made, 0);
    view->refresh();
    pump();
    EXPECT_EQ(menuLines(),
              (Lines{"[Home]", "Module Enrolment", "[Edit Module Enrolment]", "[Delete Module Enrolment]",
                     "[View Event]", "[Edit Event]"}));
}

TEST_P(ViewModuleEnrolmentServer, TheChangesWriteOnlyTheirColumns)
{
    const int accounts = module("BSB101", "Accounts");
    const int marketing = module("BSB102", "Marketing");
    const int row = moduleEnrolment(core, accounts, CHOICE(ModuleEnrolmentStatus, training));
    const std::string before = columns(row);
    const std::string uuidBefore = column(row, "uuid");
    application->setChangeCourseModuleEnabled(true);
    application->setChangeEnrolmentUuidEnabled(true);
    showView(row);

    // "Change" asks the course's module picker by name for the course, with the answer.
    {
        OpenedPages pages({"SelectCourseModulesPage.createSingle"});
        view->changeModuleClicked(nullptr);
        pump();
        ASSERT_EQ(pages.opened.size(), 1u);
        EXPECT_EQ(pages.opened[0].number, course);
        EXPECT_NE(dynamic_cast<CourseModules*>(pages.opened[0].object), nullptr);
        // Steps back out of the picker so that the enrolment page is in front again, which the
        // assertion after this block requires before the answer is handed over.
        fore()->previousStep();
        pump();
    }
    ASSERT_EQ(fore(), view.get());
    // A chosen module is the only column written.
    com::Retained<CourseModules> answer = CourseModules::create(0);
    answer->insert(static_cast<unsigned int>(marketing));
    bool accepted = true;
    view->moduleChosen(nullptr, answer, accepted);
    pump();
    EXPECT_EQ(column(row, "module"), id(marketing));
    EXPECT_EQ(columns(row), before);
    EXPECT_NE(formPart("Module:", "|Status:").find("Marketing"), std::string::npos);

    // A failing save (a module that does not exist) leaves the row and the page as they were.
    const qv::Document* shown = window()->document();
    com::Retained<CourseModules> missing = CourseModules::create(0);
    missing->insert(999999u);
    EXPECT_ANY_THROW(view->moduleChosen(nullptr, missing, accepted));
    pump();
    EXPECT_EQ(column(row, "module"), id(marketing));
    EXPECT_EQ(window()->document(), shown);

    // A new UUID, 36 characters, and nothing else.
    findLink("Change");
    // Both the module's link and the UUID's link read "Change", so the handler is called by its
    // own name to leave no doubt which is meant.
    view->changeUuidClicked(nullptr);
    pump();
    const std::string uuid = column(row, "uuid");
    // The usual written form of a UUID has 32 hexadecimal digits and 4 hyphens. The helper's UUID
    // was a plain number, so the length alone shows that a new one was written.
    EXPECT_EQ(uuid.size(), 36u) << uuid;
    EXPECT_NE(uuid, uuidBefore);
    EXPECT_EQ(column(row, "module"), id(marketing));
    EXPECT_EQ(columns(row), before);
    EXPECT_NE(formPart("UUID:", "|Funding").find(uuid), std::string::npos);
}

// The page's own edit and delete, drawn live and followed after their rights went, are refused in
// their names with the right the roles do not give, and open nothing: neither page they open asks.
TEST_P(ViewModuleEnrolmentServer, EditAndDeleteDrawnLiveAreRefusedOnceTheirRightsGo)
{
    const int row = moduleEnrolment(core, module("BSB101", "Accounts"), CHOICE(ModuleEnrolmentStatus, training));
    rights({});
    showView(row);
    // The links are held across the change of rights. The page is not shown again before the
    // clicks, so the refusal has to come from the click itself and not from a greyed link.
    com::Retained<qv::Link> edit = findLink("Edit Module Enrolment");
    com::Retained<qv::Link> remove = findLink("Delete Module Enrolment");
    ASSERT_NE(nullptr, edit.get());
    ASSERT_NE(nullptr, remove.get());
    rights({rule(CHOICE(Entry, moduleEnrolment), false, true, true, false)});
    const std::string why = "\nYour Roles do not give the right to ";
    EXPECT_EQ("Access Denied\n - Access denied to: Edit Module Enrolment" + why + "edit Module Enrolments.",
              testing_support::failureText([&] { edit->click(); }));
    EXPECT_EQ("Access Denied\n - Access denied to: Delete Module Enrolment" + why + "delete Module Enrolments.",
              testing_support::failureText([&] { remove->click(); }));
    pump();
    EXPECT_EQ(view.get(), fore());
}

TEST_P(ViewModuleEnrolmentServer, RemovingAnInternalTransferFollowsTheAddRightOfTransfers)
{
    const int accounts = module("BSB101", "Accounts");
    const int target = moduleEnrolment(core, accounts, CHOICE(ModuleEnrolmentStatus, assessed));
    const int row = moduleEnrolment(core, accounts, CHOICE(ModuleEnrolmentStatus, internalTransfer),
                                    S{{"internalTransfer", id(target)}});
    // Whatever the login: without the add right of internal transfers there is no "Remove", with
    // it and without the enrolment edit right it is greyed.
    rights({}, {rule(CHOICE(EventType, internalTransfer), true, false, false, false)});
    showView(row);
    EXPECT_EQ(formPart("Status:|", "|Other details"), "Status:|Internal Transfer");
    rights({rule(CHOICE(Entry, enrolment), false, false, true, false)});
    showView(row);
    EXPECT_EQ(formPart("Status:|", "|Other details"), "Status:|Internal Transfer, Remove");
    EXPECT_FALSE(linkEnabled("Remove"));
    EXPECT_EQ("Access Denied\n - Access denied to: Remove\nYour Roles do not give the right to edit Enrolments.",
              shelltest::followGreyed(window(), "Remove"));
    // Following the greyed link must leave the transfer in place, as the live link is tried on the
    // same row below.
    EXPECT_EQ(column(row, "internalTransfer"), id(target));

    rights({});
    showView(row);
    ASSERT_TRUE(linkEnabled("Remove"));
    // Taken before the click, so that the check below counts only the completion this removal
    // reports to the home page.
    const int completions = home->completions;
    findLink("Remove")->click();
    pump();
    EXPECT_EQ(column(row, "internalTransfer"), "");
    // Taking a transfer back does more than clear the reference: the status returns to proposed,
    // read here by its name through the status table.
    EXPECT_EQ(single("select s.[name] from [ModuleEnrolment] m join [ModuleEnrolmentStatus] s on s.[_identity] = "
                     "m.[status] where m.[_identity] = " +
                     id(row)),
              "proposed");
    EXPECT_EQ(home->completions, completions + 1);
    EXPECT_NE(fore(), view.get());
}

TEST_P(ViewModuleEnrolmentServer, ADeletedModuleEnrolmentIsNotFound)
{
    const int row = moduleEnrolment(core, module("BSB101", "Accounts"), CHOICE(ModuleEnrolmentStatus, proposed));
    // The row is deleted before the page is made, so the page starts from an identity that no
    // longer exists. It must show the error in place of the form, with no other line in the
    // document.
    other("delete from [ModuleEnrolment] where [_identity] = " + id(row));
    showView(row);
    EXPECT_EQ(document(), (Lines{"Error", "Record Not Found"}));
}

TEST_P(ViewModuleEnrolmentServer, TheReferenceImageOfATrainingModuleEnrolment)
{
    const int row = moduleEnrolment(
        core, module("BSB101", "Accounts"), CHOICE(ModuleEnrolmentStatus, training),
        S{{"actualStartDate", "'2021-02-01'"}, {"proposedEndDate", "'2021-06-30'"}, {"scheduledHours", "20"}});
    // One event with no end and one with a start and a counted end, so the image covers a short
    // detail and a long one.
    event(row, "2021-02-01", "Started", CHOICE(ModuleEventType, trained), S{});
    event(row, "2021-03-01", "Planned", CHOICE(ModuleEventType, scheduled),
          S{{"proposedStartDate", "'2021-03-08'"},
            {"proposedEndType", item(CHOICE(ProposedType, weeks))},
            {"proposedEndCount", "3"}},
          CHOICE(EventType, training));
    showView(row);
    EXPECT_EQ(testing_support::clientMatchesGolden(window(), win::Rect(), "view-module-enrolment.png",
                                                   "source/Modules/tests/data"),
              "ok\n");
}

// Tests written with TEST_P run only once they are instantiated with parameters. This line does
// that for the whole fixture, so each test above runs on both servers.
ODBC_ON_BOTH_SERVERS(ViewModuleEnrolmentServer);

}  // namespace viewmoduleenrolmenttest
