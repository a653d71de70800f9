// The module enrolment edit, delete and multiple delete pages on MariaDB and PostgreSQL: adding
// copies the enrolment's defaults and saves at once, the "Use default from enrolment" options
// grey their values and take the enrolment's default, a delete takes the AVETMISS error rows with
// it, and a delete the database refuses lists the module events and deletes nothing.

#include <gtest/gtest.h>

#include "Application/Policy.h"
#include "ModulesTestSupport.h"
#include "formats/Json.h"

using namespace modulestest;

namespace pagestest {

using Lines = std::vector<std::string>;

// The tests here insert rows through the shared fixture, show a page, act on it as a user would,
// and then read the outcome twice: from the page's own text and from the tables through SQL. The
// helpers keep both readings short: row() and count() turn tables into strings and numbers, while
// shown() and optionText() turn entries into text that also tells whether they are greyed. A page
// reads the training plan policy from a global, so a test sets that policy before it creates the
// page.
class ModuleEnrolmentPagesServer : public ModulesServerTest {
protected:
    // The policy is global and would outlive the test, so what trainingPlanMethods() loaded is
    // replaced before the base fixture goes down; otherwise the next test would start with this
    // one's setting.
    void TearDown() override
    {
        Policy::global().load(nullptr);
        ModulesServerTest::TearDown();
    }
    // The loaded object holds this single key. Call it before creating a page: the tests make a
    // new page after a switch and do not expect an open one to change its rows.
    static void trainingPlanMethods(bool enabled)
    {
        com::Retained<json::JsonObject> policy = json::JsonObject::create();
        policy->replaceBoolean(Policy::name(Policy::trainingPlanMethod), enabled);
        Policy::global().load(policy);
    }
    // The columns of a module enrolment row, "|" between them, NULL as empty.
    std::string row(int identity)
    {
        // The status is joined so that its name can be compared instead of its identity. The order
        // of the columns is the order in which the expected strings are built, so a column added
        // here has to be added there too.
        std::string line = other(
            "select [folder], [module], [deliveryLocation], [deliveryLocationIsDefault], [deliveryMethod], "
            "[deliveryMethodIsDefault], [assessmentMethod], [assessmentMethodIsDefault], [concessionType], "
            "[concessionTypeIsDefault], [funding], [fundingIsDefault], [scheduledHours], s.[name] from "
            "[ModuleEnrolment] m join [ModuleEnrolmentStatus] s on s.[_identity] = m.[status] where m.[_identity] = " +
            id(identity));
        // Keeps the first line of the reply. Without a line break find() gives npos, and substr()
        // then keeps the whole text.
        line = line.substr(0, line.find('\n'));
        std::string out, field;
        // The tab added at the end closes the last field, which would otherwise never reach the
        // output. Tab and "|" both count as separators: "5", "NULL" and "1" become "5||1|", and
        // the last "|" is dropped below.
        for (const char c : line + "\t") {
            if (c != '\t' && c != '|') {
                field += c;
                continue;
            }
            // An empty field still writes its "|", so later columns keep their place when a value
            // is NULL.
            out += (field == "NULL" ? std::string() : field) + "|";
            field.clear();
        }
        if (!out.empty())
            out.pop_back();
        return out;
    }
    // Counts the whole table without a condition, so the expected numbers rely on the fixture
    // leaving these tables empty at the start.
    int count(const std::string& table) { return std::stoi(single("select count(*) from [" + table + "]")); }
    // What a value entry shows, in parentheses while greyed.
    static std::string shown(fabrication::EntryWithFocus& entry, const std::string& text)
    {
        // An entry without a field gives its bare text, the same as an enabled one. Whether the
        // row is on the page at all must therefore be checked through field() itself, as the tests
        // do for the assessment method.
        qv::Field* field = entry.field();
        return field == nullptr || field->isEnabled() ? text : "(" + text + ")";
    }
    static std::string optionText(fabrication::OptionEntry& entry)
    {
        // With nothing selected the text is empty, which reads as "()" when the entry is greyed.
        qv::OptionItem* item = entry.options().selectedItem();
        return shown(entry, item == nullptr ? std::string() : std::string(item->text().text()));
    }
};

TEST_P(ModuleEnrolmentPagesServer, AddingCopiesTheEnrolmentsDefaultsAndSavesAtOnce)
{
    // With the policy off the assessment method has no row on the page, which is what makes its
    // copied value below worth checking.
    trainingPlanMethods(false);
    // The 35 given here comes back as the new module enrolment's scheduled hours in the row
    // expected below.
    const int accounts = module("BSB101", "Accounts", 35);
    com::Retained<var::Identity> added = var::Identity::create(0);
    // The identity object starts at 0 and is shared with the page, which fills it in on a
    // successful save. That is how the test learns which row was made.
    show(EditModuleEnrolmentPage::createForAdding(added, var::Identity::create(enrolment), var::Identity::create(core),
                                                  var::Identity::create(accounts)));
    pump();
    // Saved and completed: the assessment method is copied though its row is not shown.
    ASSERT_NE(added->identity(), 0);
    // One completion shows that the page finished by itself: nothing in the test calls save().
    EXPECT_EQ(home->completions, 1);
    EXPECT_EQ(row(added->identity()),
              id(core) + "|" + id(accounts) + "|" + id(location) + "|1|" + id(method) + "|1|" + id(assessment) +
                  "|1|Z|1|" + id(funding) + "|1|35|proposed");

    // Without a default funding the funding stays empty with the default option set; the column
    // is required, so the page stays on its form and nothing is saved. (A second funding keeps
    // the funding menu from choosing its only row.)
    other("update [Enrolment] set [defaultFunding] = null where [_identity] = " + id(enrolment));
    // With two fundings and no default there is no single candidate left, so the entry stays empty
    // and the save cannot succeed.
    insert(schema::table::Funding,
           {{"enrolment", id(enrolment)}, {"type", id(fundingType)}, {"apprenticeshipContract", "'second'"}});
    // Taken after the first part has added its row, so the comparison below is with that count and
    // not with zero.
    const int before = count("ModuleEnrolment");
    com::Retained<var::Identity> refused = var::Identity::create(0);
    // No folder is passed this time, which the null folder in the record reflects further down.
    auto* adding = EditModuleEnrolmentPage::createForAdding(refused, var::Identity::create(enrolment), nullptr,
                                                            var::Identity::create(module("BSB102", "Marketing")));
    // Holds the page for the checks after pump(), which read its record and entries through the
    // plain pointer.
    com::Retained<EditModuleEnrolmentPage> keep = adding;
    show(adding);
    pump();
    EXPECT_EQ(fore(), adding);
    EXPECT_TRUE(adding->record.funding.isNull());
    // The option stays at "default" although there is no value to take: the option and the value
    // are separate, and an empty default does not turn the option off.
    EXPECT_TRUE(adding->fundingIsDefault.booleanValue());
    EXPECT_TRUE(adding->record.folder.isNull());
    EXPECT_EQ(refused->identity(), 0);
    EXPECT_EQ(count("ModuleEnrolment"), before);
}

TEST_P(ModuleEnrolmentPagesServer, TheDefaultOptionsGreyTheirValuesAndTakeTheEnrolmentsDefault)
{
    trainingPlanMethods(true);
    // The flags are mixed on purpose: the delivery method differs from the enrolment while the
    // others use its default, so greyed and editable entries can be compared on one page.
    const int edited = moduleEnrolment(core, module("BSB101", "Accounts"), CHOICE(ModuleEnrolmentStatus, proposed),
                                       {{"deliveryLocationIsDefault", "1"},
                                        {"deliveryMethodIsDefault", "0"},
                                        {"assessmentMethod", id(assessment)},
                                        {"assessmentMethodIsDefault", "1"},
                                        {"concessionTypeIsDefault", "1"},
                                        {"fundingIsDefault", "1"},
                                        {"scheduledHours", "20"}});
    // Gives the row a method other than the enrolment's. The page shows it as "Online", and going
    // back to the default must replace it with "Classroom".
    other("update [ModuleEnrolment] set [deliveryMethod] = " + id(otherMethod) + " where [_identity] = " + id(edited));
    com::Retained<EditModuleEnrolmentPage> shownPage = EditModuleEnrolmentPage::create(var::Identity::create(edited));
    show(shownPage);
    EditModuleEnrolmentPage& edit = *shownPage;
    EXPECT_EQ(optionText(edit.deliveryLocationIsDefault), "Use default from enrolment");
    EXPECT_EQ(optionText(edit.deliveryMethodIsDefault), "Differ from enrolment");
    EXPECT_EQ(optionText(edit.deliveryMethod), "Online");
    // A shown entry has a field; this must hold first, because optionText() would not tell a
    // missing row from an editable one.
    ASSERT_NE(edit.assessmentMethod.field(), nullptr);
    EXPECT_EQ(optionText(edit.assessmentMethod), "(Observation)");
    EXPECT_FALSE(edit.deliveryLocation.field()->isEnabled());

    // Back to the default: the changed value gives way to the enrolment's, greyed.
    edit.deliveryMethodIsDefault.options().selectByValue(2);
    pump();
    // The value changes as soon as the option does, before any save, and the parentheses show that
    // the entry is greyed as well.
    EXPECT_EQ(optionText(edit.deliveryMethod), "(Classroom)");
    // Differing keeps the value, editable.
    edit.deliveryLocationIsDefault.options().selectByValue(1);
    pump();
    EXPECT_TRUE(edit.deliveryLocation.field()->isEnabled());
    // Saves both changes together: the delivery method back on the default, the delivery location
    // now differing.
    ASSERT_TRUE(edit.save());
    // The part after the folder is taken from the row itself, so this line pins the folder. The
    // two changed columns are read by the queries that follow.
    EXPECT_EQ(row(edited), id(core) + "|" + row(edited).substr(id(core).size() + 1, std::string::npos));
    // The enrolment's method is written to the row itself, in place of the other method it held,
    // and not merely implied by the flag.
    EXPECT_EQ(single("select [deliveryMethod] from [ModuleEnrolment] where [_identity] = " + id(edited)), id(method));
    EXPECT_EQ(single("select [deliveryLocationIsDefault] from [ModuleEnrolment] where [_identity] = " + id(edited)),
              "0");

    // Without training plan methods the assessment method has no row.
    trainingPlanMethods(false);
    // A new page is made for the changed policy; the one shown before was built while the method
    // had its row.
    com::Retained<EditModuleEnrolmentPage> without = EditModuleEnrolmentPage::create(var::Identity::create(edited));
    show(without);
    EXPECT_EQ(without->assessmentMethod.field(), nullptr);
}

TEST_P(ModuleEnrolmentPagesServer, AClashOnEnrolmentModuleAndDateShowsTheDuplicatePage)
{
    const int accounts = module("BSB101", "Accounts");
    // This date is what a module enrolment without a start date holds, as the message below bears
    // out by saying that neither has one. The row added next has no start date either, so the two
    // meet on enrolment, module and date.
    moduleEnrolment(core, accounts, CHOICE(ModuleEnrolmentStatus, proposed), {{"moduleDate", "'1900-01-01'"}});
    com::Retained<var::Identity> added = var::Identity::create(0);
    com::Retained<EditModuleEnrolmentPage> adding = EditModuleEnrolmentPage::createForAdding(
        added, var::Identity::create(enrolment), var::Identity::create(core), var::Identity::create(accounts));
    show(adding);
    pump();
    ASSERT_NE(dynamic_cast<fabrication::DuplicatePage*>(fore()), nullptr);
    // In what the page shows, never the enrolment's number or the date that only keeps two rows
    // apart, and with what to do.
    const Lines said = document();
    // Compares the last three lines, the part that explains the clash, whatever the page shows
    // above them.
    EXPECT_EQ(Lines(said.end() - 3, said.end()),
              (Lines{"Could not save changes as this would create a duplicate of an existing record.",
                     "This Enrolment holds the Module BSB101 Accounts already, and neither of the two has a start "
                     "date: an Enrolment holds a Module twice only from different start dates.",
                     "Open the Module Enrolment it holds to change it, or give that one its own start date before "
                     "adding the Module again."}));
    // A refused save leaves the caller's identity at 0, so a caller can tell from it that no row
    // was made.
    EXPECT_EQ(added->identity(), 0);
    EXPECT_EQ(count("ModuleEnrolment"), 1);
}

TEST_P(ModuleEnrolmentPagesServer, AFreeModuleEnrolmentGoesWithItsAvetmissErrors)
{
    // The row that must survive. Its own error row below shows that the delete is limited to the
    // chosen module enrolment.
    const int kept = moduleEnrolment(core, module("BSB101", "Accounts"), CHOICE(ModuleEnrolmentStatus, proposed));
    const int gone = moduleEnrolment(core, module("BSB102", "Marketing"), CHOICE(ModuleEnrolmentStatus, proposed));
    // Two error rows for the same module enrolment, so that removing just one of them would be
    // noticed.
    insert(schema::table::AvetmissError, {{"moduleEnrolment", id(gone)}});
    insert(schema::table::AvetmissError, {{"moduleEnrolment", id(gone)}});
    insert(schema::table::AvetmissError, {{"moduleEnrolment", id(kept)}});
    com::Retained<DeleteModuleEnrolmentPage> deleting = DeleteModuleEnrolmentPage::create(var::Identity::create(gone));
    show(deleting);
    EXPECT_EQ(document(),
              (Lines{"Delete Module Enrolment?",
                     "Student:|S0001|Person:|Citizen, Jane v|Course:|BSB50120 Diploma of Business|Commencement "
                     "Date:|11/01/2021|Module:|BSB102 Marketing"}));
    deleting->confirmDelete();
    pump();
    EXPECT_EQ(count("ModuleEnrolment"), 1);
    EXPECT_EQ(single("select count(*) from [AvetmissError] where [moduleEnrolment] = " + id(kept)), "1");
    // Three error rows less the two that belonged to the deleted one. With the query above, the
    // one left is known to be the kept one's.
    EXPECT_EQ(count("AvetmissError"), 1);
}

// A value an import put in place of one its source did not give stands in until a person gives
// the field a value from its page: typed there, even the very value, it is theirs, and the export
// warns of it no more; a field the save did not take keeps its stand-in, and a module enrolment
// deleted takes its stand-ins with it.
TEST_P(ModuleEnrolmentPagesServer, AFieldSavedFromThePageEndsItsStandInAndADeleteTakesThem)
{
    const int accounts = module("BSB101", "Accounts");
    // The stored hours are already 0, so typing 0 later changes nothing in this column and a
    // comparison of old and new values could not reveal the entry.
    const int edited =
        moduleEnrolment(core, accounts, CHOICE(ModuleEnrolmentStatus, proposed), {{"scheduledHours", "0"}});
    const int second = moduleEnrolment(core, module("BSB102", "Marketing"), CHOICE(ModuleEnrolmentStatus, proposed));
    // Record and field name tell these rows apart: two share a record and two share a field, so
    // ending one must match on both.
    const auto standIn = [&](int record, const char* field, const char* written) {
        insert(schema::table::ImportStandIn,
               {{"type", item(CHOICE(AvetmissErrorType, moduleEnrolment))},
                {"record", id(record)},
                {"natFile", "'NAT00120'"},
                {"natField", std::string("'") + field + "'"},
                {"written", std::string("'") + written + "'"},
                {"stored", "'0, as its source gives none'"},
                {"source", "'NAT00120.txt line 3: none read'"}});
    };
    standIn(edited, "Scheduled Hours", "0000");
    standIn(edited, "Start Date", "01032024");
    standIn(second, "Scheduled Hours", "0000");
    const auto standing = [&] {
        // The fixed order makes the lists comparable; the module enrolment made first is expected
        // to have the lower identity.
        return viewtest::ViewServerTest::rows(
            "select [record], [natField] from [ImportStandIn] order by [record], [natField]");
    };

    // Saved without the field: the stand-ins stay.
    {
        com::Retained<EditModuleEnrolmentPage> kept = EditModuleEnrolmentPage::create(var::Identity::create(edited));
        show(kept);
        // Saving alone must not count as giving a value, since nothing was typed on this page.
        ASSERT_TRUE(kept->save());
    }
    EXPECT_EQ(standing(),
              (Lines{id(edited) + "|Scheduled Hours", id(edited) + "|Start Date", id(second) + "|Scheduled Hours"}));
    // The hours typed, the same 0: that stand-in ends, the start's does not.
    {
        com::Retained<EditModuleEnrolmentPage> typed = EditModuleEnrolmentPage::create(var::Identity::create(edited));
        show(typed);
        ASSERT_TRUE(typed->scheduledHours.focus());
        // Selecting first makes the typed 0 replace the old text instead of being added to it as
        // "00".
        typed->scheduledHours.buffer().selectAll();
        headless->typeCharacter('0');
        pump();
        ASSERT_TRUE(typed->save());
    }
    EXPECT_EQ(single("select [scheduledHours] from [ModuleEnrolment] where [_identity] = " + id(edited)), "0");
    EXPECT_EQ(standing(), (Lines{id(edited) + "|Start Date", id(second) + "|Scheduled Hours"}));

    // Deleted, the module enrolment takes its stand-ins with it.
    com::Retained<DeleteModuleEnrolmentPage> deleting =
        DeleteModuleEnrolmentPage::create(var::Identity::create(edited));
    show(deleting);
    deleting->confirmDelete();
    pump();
    EXPECT_EQ(standing(), (Lines{id(second) + "|Scheduled Hours"}));
}

TEST_P(ModuleEnrolmentPagesServer, ARefusedDeleteListsTheModuleEventsNewestFirst)
{
    using S = std::vector<std::pair<std::string, std::string>>;
    const int used = moduleEnrolment(core, module("BSB101", "Accounts"), CHOICE(ModuleEnrolmentStatus, assessed));
    insert(schema::table::AvetmissError, {{"moduleEnrolment", id(used)}});
    // Makes the event and its module event as a pair. The columns are taken by value because the
    // links to the event and to the module enrolment are added to them before they are moved into
    // the insert. The identity returned is that of the Event row, which is also what the grid
    // selects by and what the opened page receives.
    auto event = [&](const char* date, const char* subject, const framework::ModelOfChoiceItem* type, S columns) {
        const int made = insert(schema::table::Event,
                                {{"enrolment", id(enrolment)},
                                 {"date", std::string("'") + date + "'"},
                                 {"subject", std::string("'") + subject + "'"}});
        columns.emplace_back("event", id(made));
        columns.emplace_back("moduleEnrolment", id(used));
        columns.emplace_back("type", item(type));
        insert(schema::table::ModuleEvent, std::move(columns));
        return made;
    };
    // The end is given as a count of weeks, which the page shows as "due in 3 week(s)" after the
    // start date.
    event("2021-02-01", "Scheduled", CHOICE(ModuleEventType, scheduled),
          S{{"proposedStartDate", "'2021-02-08'"},
            {"proposedEndType", item(CHOICE(ProposedType, weeks))},
            {"proposedEndCount", "3"}});
    // Here the end is a date and no start is given, so the detail reads "due 01/04/2021".
    event("2021-03-01", "Trained", CHOICE(ModuleEventType, trained),
          S{{"proposedEndType", item(CHOICE(ProposedType, date))}, {"proposedEndDate", "'2021-04-01'"}});
    // The one identity kept, because this event is the one opened at the end of the test.
    const int assessedEvent =
        event("2021-04-01", "Assessed", CHOICE(ModuleEventType, assessed), S{{"mark", id(competent)}});
    // Two withdrawals that differ in their hours: 4 attended hours give "after 4 hour(s)", none at
    // all gives "Did Not Start".
    event("2021-05-01", "Stopped", CHOICE(ModuleEventType, withdrawn), S{{"attendedHours", "4"}});
    event("2021-06-01", "Never came", CHOICE(ModuleEventType, withdrawn), S{});
    // Shares its date with the event before it. Made later, it is expected above it, so the order
    // among equal dates is checked too.
    event("2021-06-01", "Noted", CHOICE(ModuleEventType, referenced), S{});

    com::Retained<DeleteModuleEnrolmentPage> deleting = DeleteModuleEnrolmentPage::create(var::Identity::create(used));
    show(deleting);
    deleting->confirmDelete();
    pump();
    // The refusal is a state of the same page, which then shows the events instead of the
    // question; the text is worth reading only once this holds.
    ASSERT_TRUE(deleting->inUse());
    const Lines lines = document();
    const Lines expected = {
        "Unable to Delete!",
        "Student:|S0001|Person:|Citizen, Jane v|Course:|BSB50120 Diploma of Business|Commencement "
        "Date:|11/01/2021|Module:|BSB101 Accounts",
        "Unable to delete while these Module Events exist.",
        "Date|Subject|Detail",
        "01/06/2021|Noted|",
        "01/06/2021|Never came|Withdrawn Did Not Start",
        "01/05/2021|Stopped|Withdrawn  after 4 hour(s)",
        "01/04/2021|Assessed|Assessed as Competent",
        "01/03/2021|Trained|Trained, due 01/04/2021",
        "01/02/2021|Scheduled|Scheduled 08/02/2021, due in 3 week(s)",
    };
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(
        testing_support::clientMatchesGolden(window(), win::Rect(), "delete-refused.png", "source/Modules/tests/data"),
        "ok\n");
    // Nothing went, the AVETMISS error row included.
    EXPECT_EQ(count("ModuleEnrolment"), 1);
    // A successful delete takes the error rows along, so finding this one shows that a refused
    // delete leaves nothing half done.
    EXPECT_EQ(count("AvetmissError"), 1);
    // The event opens by name with the page's context.
    OpenedPages pages({"ViewEventPage"});
    // Selects the fourth row of the list, neither the first nor the last, so that opening whatever
    // is on top would not pass.
    deleting->eventGrid.select(assessedEvent, 0);
    deleting->refresh();
    pump();
    deleting->eventGrid.activate();
    pump();
    // Stops the test here if nothing was opened, as the next line reads the first entry.
    ASSERT_EQ(pages.opened.size(), 1u);
    EXPECT_EQ(pages.opened[0].number, assessedEvent);
}

TEST_P(ModuleEnrolmentPagesServer, SeveralGoInOneTransactionOrNoneDoes)
{
    const int first = moduleEnrolment(core, module("BSB101", "Accounts"), CHOICE(ModuleEnrolmentStatus, proposed));
    const int second = moduleEnrolment(core, module("BSB102", "Marketing"), CHOICE(ModuleEnrolmentStatus, proposed));
    const int third = moduleEnrolment(core, module("BSB103", "Sales"), CHOICE(ModuleEnrolmentStatus, proposed));
    // The first module enrolment is free to go but has an error row, and the second is blocked by
    // the event below. Choosing both shows whether the refusal of one also keeps the other and its
    // error row.
    insert(schema::table::AvetmissError, {{"moduleEnrolment", id(first)}});
    const int event = insert(schema::table::Event, {{"enrolment", id(enrolment)}});
    insert(
        schema::table::ModuleEvent,
        {{"event", id(event)}, {"moduleEnrolment", id(second)}, {"type", item(CHOICE(ModuleEventType, referenced))}});
    // The set is autoreleased, so the callers pass it straight to create() and have nothing to
    // release themselves.
    auto chosen = [](std::initializer_list<int> identities) {
        adt::Set<unsigned int>* set = com::autorelease(new adt::Set<unsigned int>);
        for (int each : identities)
            set->insert(static_cast<unsigned int>(each));
        return set;
    };

    // One of them still referred to: none goes, and the failure says what could not be deleted.
    com::Retained<DeleteMultipleModuleEnrolmentsPage> refused =
        DeleteMultipleModuleEnrolmentsPage::create(var::Identity::create(enrolment), chosen({first, second}));
    show(refused);
    EXPECT_EQ(document(),
              (Lines{"Delete Module Enrolments?",
                     "Student:|S0001|Person:|Citizen, Jane v|Course:|BSB50120 Diploma of Business|Commencement "
                     "Date:|11/01/2021|Modules|Module:|BSB101 Accounts|Module:|BSB102 Marketing"}));
    // Unlike the page for a single module enrolment, which turns into a list of events, this one
    // reports the refusal by throwing.
    try {
        refused->confirmDelete();
        // Reached only when confirmDelete() returns normally, which would otherwise let the test
        // pass unnoticed.
        ADD_FAILURE() << "the delete was not refused";
    } catch (com::Exception& failure) {
        // Looks for the sentence within the trace text, so further detail around it does not
        // matter.
        EXPECT_NE(std::string(failure.traceText().text()).find("Could not delete Module Enrolment!"), std::string::npos)
            << failure.traceText().text();
    }
    // All three are still there, including the first, which could have been deleted by itself.
    EXPECT_EQ(count("ModuleEnrolment"), 3);
    EXPECT_EQ(count("AvetmissError"), 1);

    // Free ones go together with their AVETMISS error rows.
    com::Retained<DeleteMultipleModuleEnrolmentsPage> freed =
        DeleteMultipleModuleEnrolmentsPage::create(var::Identity::create(enrolment), chosen({first, third}));
    show(freed);
    freed->confirmDelete();
    pump();
    // No condition is needed: after first and third are gone, the blocked one is the single row
    // left.
    EXPECT_EQ(single("select [_identity] from [ModuleEnrolment]"), id(second));
    EXPECT_EQ(count("AvetmissError"), 0);

    // An enrolment that is gone.
    com::Retained<DeleteMultipleModuleEnrolmentsPage> missing =
        DeleteMultipleModuleEnrolmentsPage::create(var::Identity::create(9999), chosen({second}));
    // The page still opens for an enrolment that cannot be found, with a message in place of the
    // details; nothing is confirmed here.
    show(missing);
    EXPECT_EQ(document(),
              (Lines{"Delete Module Enrolments?", "Record Not Found!", "Unable to load details of record #9999."}));
}

TEST_P(ModuleEnrolmentPagesServer, ThePagesOpenByName)
{
    const int made = moduleEnrolment(core, module("BSB101", "Accounts"), CHOICE(ModuleEnrolmentStatus, proposed));
    PageArguments arguments;
    // The identity travels in the number of the arguments, and the same arguments serve all three
    // pages.
    arguments.number = made;
    // The cast checks the kind of page as well as its presence: a name that leads to another page
    // gives null, just as no page does. The pages are made but not shown.
    EXPECT_NE(dynamic_cast<EditModuleEnrolmentPage*>(PageFactories::makePage("EditModuleEnrolmentPage", arguments)),
              nullptr);
    EXPECT_NE(dynamic_cast<DeleteModuleEnrolmentPage*>(PageFactories::makePage("DeleteModuleEnrolmentPage", arguments)),
              nullptr);
    EXPECT_NE(dynamic_cast<DeleteMultipleModuleEnrolmentsPage*>(
                  PageFactories::makePage("DeleteMultipleModuleEnrolmentsPage", arguments)),
              nullptr);
}

// Tests written with TEST_P run only once they are instantiated with parameters; this does so for
// both servers, so each test above runs against MariaDB and PostgreSQL.
ODBC_ON_BOTH_SERVERS(ModuleEnrolmentPagesServer);

}  // namespace pagestest
