// The event editor on MariaDB and PostgreSQL through a delegate that records its hooks: the order
// of the hooks through the openers, the users and today set on a new event, the enrolment's
// trainer by policy, a step back that keeps the rows; a bulk member shown read-only and never
// saved; the contact and training conversions; a failing save that leaves nothing; the shared
// checks of the delegate base (modules required, outstanding module enrolments, the
// administration payment notes, the sort preference); the rights and the types without a
// delegate; and the reference image of a new event (VANTO_UPDATE_GOLDEN=1 makes it anew).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "EnvironmentScope.h"
#include "Events/EditEventDelegate.h"
#include "Events/EditEventPage.h"
#include "Events/EnrolModule.h"
#include "Events/EventsPages.h"
#include "EventsTestSupport.h"
#include "FailureText.h"
#include "TrainingEventsTestSupport.h"
#include "ViewEventTestSupport.h"
#include "entries/FabricationApplication.h"
#include "entries/MenuWriter.h"
#include "odbc/odbcCommand.h"
#include "platform/ProcessStart.h"
#include "records/SqlSelect.h"
#include "schema/Localize.h"
#include "system/comUuid.h"
#include "toolkit/qvProcess.h"
#include "values/comClock.h"

using namespace vieweventtest;

namespace editeventpagetest {

using Lines = std::vector<std::string>;

// Tests append a type's heading and rows to this text and compare the whole form, so the fixture's
// student, course and enrolment date are part of those expectations. A bar ends each cell, as
// form() returns them. The rows belong to enrolment 1, the default of openNew.
const char* const EnrolmentRows = "Report To:|Queensland|Student:|S0001 Citizen, Jane|Course:|BSB30120 Certificate "
                                  "III in Business|Enrolment Date:|03/02/2025|";

// What the recording delegate does beyond recording.
struct Behaviour {
    // Sends canSaveNew through formAllowed and checkForm through checkNoOutstandingModules. While
    // it is false both hooks simply answer true and the base's checks are not asked.
    bool checkOutstanding = false;
    bool requireModules = false;
    bool administrationNotes = false;
    bool throwInBeforeSave = false;
    // Makes checkDates call checkEnrolmentPeriod. Off by default, so the other tests can date
    // events outside the enrolment's commencement and completion without a warning.
    bool enrolmentPeriod = false;
    // A certificate number that another event's certificate already has.
    std::string duplicateCertificate;
    // The sort mode to store on the first form written, -1 none.
    int storeSortMode = -1;
};

// The delegate of the tests: every hook it is asked appends its name to the log.
class RecordingDelegate : public EditEventDelegate {
public:
    using EditEventDelegate::EditEventDelegate;

    // One log for the whole process, shared by the delegates of all pages, so a test can read the
    // hooks without holding the delegate. It outlives the pages: SetUp clears it, and a test
    // clears it again just before the step whose hooks it compares.
    static Lines& log()
    {
        static Lines hooks;
        return hooks;
    }
    // Shared by the whole process like the log, because the factory makes the delegate and a test
    // has no chance to configure it first. SetUp puts the defaults back, so a test may leave its
    // flags set.
    static Behaviour& behaviour()
    {
        static Behaviour chosen;
        return chosen;
    }
    // The function registered as the factory of a type, also called directly by the test of an
    // installed delegate. The local handle adopts the new object and attach() binds it to the
    // page; page.delegate() still answers it after this handle has gone.
    static void create(EditEventPage& page, Item* type)
    {
        com::Retained<RecordingDelegate> delegate;
        delegate.adopt(new RecordingDelegate(page, type));
        delegate->attach();
    }

    bool canSaveNew() override
    {
        log().push_back("canSaveNew");
        return !behaviour().checkOutstanding || formAllowed();
    }
    bool checkForm(fabrication::FormWriter& form) override
    {
        log().push_back("checkForm");
        // The check gets the form so that it can write its notice there. When it answers false the
        // page writes none of the entries: the expected form of an outstanding enrolment ends with
        // the notice, right after the type's heading.
        return !behaviour().checkOutstanding || checkNoOutstandingModules(form);
    }
    void typeChanged() override
    {
        log().push_back("typeChanged");
        // The base's own work must still run here. The sort preference is read at the type change,
        // and the sort preference test reads the mode through this delegate.
        EditEventDelegate::typeChanged();
    }
    void fillNewFromEnrolment() override { log().push_back("fillNewFromEnrolment"); }
    // Leaves no entry in the log, unlike the hooks around it. Adding one would break the exact
    // sequence canSaveNew, canSave, afterStore, beforeSave that the hook test expects of a save.
    void checkDates(bool& ok, bool& warned) override
    {
        if (behaviour().enrolmentPeriod)
            checkEnrolmentPeriod(ok, warned);
    }
    void initNew() override { log().push_back("initNew"); }
    void initExisting() override { log().push_back("initExisting"); }
    void afterLoad() override { log().push_back("afterLoad"); }
    void afterPrepare() override { log().push_back("afterPrepare"); }
    // With a duplicate number set, this gives the record a present certificate carrying that
    // number. The hook runs after canSave and before beforeSave, so the certificate is part of the
    // record by the time the transaction writes it and the unique number can collide.
    void afterStore() override
    {
        log().push_back("afterStore");
        if (!behaviour().duplicateCertificate.empty()) {
            record().certificate.setPresent(true);
            record().certificate.number.set(com::String(behaviour().duplicateCertificate.c_str()));
        }
    }
    bool canSave() override
    {
        log().push_back("canSave");
        return !behaviour().requireModules || requireModules();
    }
    // Runs inside the save's transaction, which is why throwing here shows whether the event's row
    // is rolled back. The name is logged before the throw, so the log shows the hook even when it
    // refuses.
    void beforeSave(odbc::Transaction&) override
    {
        log().push_back("beforeSave");
        if (behaviour().throwInBeforeSave)
            throw e::Failure("The delegate refused");
    }
    // The order of these calls is the order of the rows in the expected forms: date, trainer,
    // subject, comment. The administration note goes between trainer and subject when its flag is
    // on.
    void writeForm(fabrication::SectWriter&, fabrication::FormWriter& form) override
    {
        log().push_back("writeForm");
        writeDate(form);
        writeTrainer(form);
        if (behaviour().administrationNotes)
            writeAdministrationPaymentCancelled(form);
        writeSubjectAndComment(form);
        if (behaviour().storeSortMode >= 0) {
            const int mode = behaviour().storeSortMode;
            // The request is cleared before setSortMode runs, so it is carried out once: if the
            // form is written again, also from within that call, the next writeForm finds -1 and
            // leaves the preference alone.
            behaviour().storeSortMode = -1;
            setSortMode(mode);
        }
    }
};

// Builds on the server fixture of the event view: SetUp adds a signed-in user, a trainer and the
// rows enrolments refer to, fixes the clock and gives three event types the recording delegate.
// The tests then open an editor through openNew, openExisting or an Opener, which all end in
// opened(). The clock, the factories, the log and the behaviour belong to the process, so SetUp
// and TearDown have to set and release them around each test.
class EditEventPageServer : public ViewEventServerTest {
protected:
    // The dates of the fixtures are Melbourne's, whatever the machine's zone; restored after.
    testing_support::EnvironmentScope zone;
    void SetUp() override
    {
        // Set before the base's SetUp, so that whatever it does with local dates already works in
        // Melbourne's zone. The member's destructor puts the old value back, after TearDown.
        zone.set("TZ", "Australia/Melbourne");
        ViewEventServerTest::SetUp();
        // A fatal assertion leaves only the function it stands in. Without this test a failure in
        // the base's SetUp would let the lines below go on with a fixture that was not fully
        // built.
        if (HasFatalFailure())
            return;
        registerEventsPages();
        // Identities of their own: PostgreSQL's sequences do not count the rows given one.
        insert(schema::table::Person, {{"_identity", "50"}, {"surname", "'Clerk'"}, {"givenName", "'Carol'"}});
        user = insert(schema::table::User, {{"_identity", "50"}, {"login", "'clerk'"}, {"person", "50"}});
        // This user, identity 50, is the one the tests expect in createdBy and modifiedBy. The
        // identity is set before the preferences are loaded.
        application->setLoginIdentity(user);
        application->loadPreferences(application->queryCommand());
        // The enrolments' default delivery location and funding, and the module enrolments' folder (the
        // fixture's rows name the first of each).
        insert(schema::table::DeliveryLocation, {{"_identity", "1"}, {"name", "'Campus'"}});
        insert(schema::table::DeliveryMethod, {{"_identity", "1"}, {"name", "'Classroom'"}});
        insert(schema::table::CourseFolder, {{"_identity", "1"}, {"course", "1"}, {"name", "'Core'"}});
        insert(schema::table::FundingType, {{"_identity", "1"}, {"name", "'Fee for service'"}});
        insert(schema::table::Funding, {{"_identity", "1"}, {"enrolment", "1"}, {"type", "1"}});
        insert(schema::table::Person,
               {{"_identity", "51"}, {"surname", "'Tutor'"}, {"givenName", "'Tess'"}, {"middleNames", "''"}});
        // The trainer is only made here, shown as "Tutor, Tess" by the bulk member test. No
        // enrolment names this row yet; the test of the trainer policy gives it to enrolment 1
        // itself.
        trainer = insert(schema::table::Trainer, {{"_identity", "51"}, {"person", "51"}});
        com::Calendar today;
        today.year = 2025;
        today.month = 6;
        today.day = 15;
        // Midnight of 15 June 2025 plus ten hours, so "today" is 10:00 local time on that day. The
        // 15/06/2025 of new events, the year 2025 of the fee fill and the 2025-07-15 limit of the
        // modules due to end follow from it; changing it means changing those expectations too.
        com::pinLocalNow(com::Clock(today).value() + 10 * com::Clock::Hour);
        // The old events of the fixture are saved again without acknowledging that they are old; the
        // date warnings' own test sets the limit.
        policy(R"({"eventBackDated":0})");
        // Both are static, so what the test before left in them would otherwise be read as this
        // test's.
        RecordingDelegate::log().clear();
        RecordingDelegate::behaviour() = Behaviour();
        // The list is also what TearDown unregisters. A test that registers the recording factory
        // for a further type has to append that type here, as the invoice and letter tests do, or
        // later tests would find a delegate where they expect none.
        recorded = {CHOICE(EventType, comment), CHOICE(EventType, contact), CHOICE(EventType, training)};
        for (framework::ModelOfChoiceItem* type : recorded)
            EditEventDelegate::registerFactory(type, &RecordingDelegate::create);
    }
    void TearDown() override
    {
        // The pinned time is the process's, so it is released before the next test, whatever day a
        // test pinned last.
        com::pinLocalNow(0);
        // The reference to the last page is dropped while the application still exists; the base's
        // TearDown comes after it.
        editor.clear();
        for (framework::ModelOfChoiceItem* type : recorded)
            EditEventDelegate::registerFactory(type, nullptr);
        // Removed here and not in the invoice test, because that test can end early with FAIL. The
        // factory there captures a local vector by reference, which must not be reached once the
        // test is over. This runs after every test, also after those that never added the page.
        PageFactories::remove("EditEventPage.openReceivePayment");
        ViewEventServerTest::TearDown();
    }

    // The opener of the tests: the process it is given starts on the home edit.
    class Opener : public fabrication::EntryStart {
    public:
        // Stands in for the page a person opens an event from. It keeps a reference to the
        // fixture, so it must not outlive the test.
        explicit Opener(EditEventPageServer& test) : _test(test) {}
        void showElect(qv::Elect*, qv::Link*) override {}
        // The home page is made at the first process and used again for the later ones, so one
        // Opener, or several, share the same home. Pumping before returning lets the started
        // process put its page to the fore, where opened() looks for it directly after the call.
        void startProcess(qv::Process* process) override
        {
            if (!_test.home) {
                _test.home.adopt(new shelltest::HomePage());
                _test.home->startToInteract();
                _test.pump();
            }
            _test.home->startProcess(process);
            _test.pump();
        }

    private:
        EditEventPageServer& _test;
    };

    // The editor the opener started, now the fore edit.
    EditEventPage& opened()
    {
        // The page is kept in the member, so the reference returned stays valid after the page is
        // discarded or finished, until the next call replaces it. The invoice and letter tests
        // depend on this when they read the record's identity after saveAndFinish().
        editor = dynamic_cast<EditEventPage*>(fore());
        // The cast also gives null when another page is fore, such as a refusal. The text of that
        // page goes into the failure, which says more than a crash on a null reference would.
        if (!editor) {
            std::string shown;
            for (const std::string& line : document())
                shown += line + "\n";
            throw e::Failure(("No event editor is fore: " + shown).c_str());
        }
        return *editor;
    }
    // Opens the page without an opener, by showing it directly. The event is only in memory until
    // a test saves it; several tests count the rows of [Event] on that ground.
    EditEventPage& openNew(framework::ModelOfChoiceItem* type, int enrolment = 1)
    {
        show(EditEventPage::createAddOfType(nullptr, var::Identity::create(enrolment), type));
        return opened();
    }
    EditEventPage& openExisting(int event)
    {
        show(EditEventPage::create(var::Identity::create(event)));
        return opened();
    }
    // The document's lines after the title, joined.
    std::string form() const
    {
        std::string out;
        // Starts at 1 to leave out the title. The lines are joined without anything between them,
        // so a cell followed directly by another must bring its own bar, as the parts of the
        // expected strings do.
        for (size_t at = 1; at < document().size(); ++at)
            out += document()[at];
        return out;
    }
    std::string attention() const
    {
        std::string shown;
        for (const std::string& line : menuLines())
            shown += line + "\n";
        return shown;
    }
    // Builds the action menu afresh at each call, so it reflects the rights and state of that
    // moment. A greyed choice comes back in parentheses, "(Save Changes)". It reads the page last
    // answered by opened(), so one must have been opened.
    std::string saveState() { return fieldState(editor->makeActionMenu(), "Save Changes"); }
    // Adds a module and an enrolment in it, and returns the identity of the module enrolment, not
    // of the module. The code goes into the identifier and the uuid, so calls in one test must use
    // different codes to get different rows.
    int module(const std::string& code, framework::ModelOfChoiceItem* status = CHOICE(ModuleEnrolmentStatus, training),
               int enrolment = 1)
    {
        const int row =
            insert(schema::table::Module, {{"identifier", "'" + code + "'"}, {"name", "'Unit " + code + "'"}});
        return insert(schema::table::ModuleEnrolment,
                      {{"enrolment", std::to_string(enrolment)},
                       {"module", std::to_string(row)},
                       {"status", item(status)},
                       {"uuid", "'uuid-" + code + "'"}});
    }
    void moduleEvent(int event, int moduleEnrolment, framework::ModelOfChoiceItem* type)
    {
        insert(schema::table::ModuleEvent,
               {{"event", std::to_string(event)},
                {"moduleEnrolment", std::to_string(moduleEnrolment)},
                {"type", item(type)}});
    }
    void policy(const char* json) { application->takeLoginSettings({{com::String("Policy"), com::String(json)}}); }

    // The types the recording delegate serves (the items of this test's schema).
    std::vector<framework::ModelOfChoiceItem*> recorded;
    int user = 0;
    int trainer = 0;
    com::Retained<EditEventPage> editor;
};

// The hooks in the order the page calls them, through each way a page is opened; a new event
// takes the signed-in user as creator and modifier and today as its date, and a save writes them.
TEST_P(EditEventPageServer, HooksRunInOrderAndANewEventTakesTheUserAndToday)
{
    // The sequence for a new event. An existing event skips fillNewFromEnrolment, runs
    // initExisting in place of initNew and has no checkForm before its first writeForm, as the end
    // of this test expects.
    const Lines newHooks = {"typeChanged", "fillNewFromEnrolment", "initNew", "afterLoad", "afterPrepare", "checkForm",
                            "writeForm"};
    Opener opener(*this);
    struct Case {
        const char* name;
        std::function<void()> open;
    };
    const Case cases[] = {
        {"openAdd",
         [&] {
             EditEventPage::openAdd(opener, var::Identity::create(1),
                                    EditEventPage::TypeVariable::create(CHOICE(EventType, comment)));
         }},
        {"openAddOfType",
         [&] {
             EditEventPage::openAddOfType(opener, var::Identity::create(0), var::Identity::create(1),
                                          CHOICE(EventType, comment));
         }},
    };
    for (const Case& each : cases)
        try {
            RecordingDelegate::log().clear();
            each.open();
            EditEventPage& edit = opened();
            Lines shown = RecordingDelegate::log();
            // The form can be written more than once while messages are pumped, which adds further
            // hooks, so only the first seven are compared. Taking the smaller size matters:
            // resizing a shorter log up to seven would pad it with empty names.
            shown.resize(std::min(shown.size(), newHooks.size()));
            EXPECT_EQ(newHooks, shown) << each.name;
            EXPECT_EQ(user, edit.record.createdBy.identity()) << each.name;
            EXPECT_EQ(user, edit.record.modifiedBy.identity()) << each.name;
            // The cells after "Date*:" and the other entries are empty although the event has a
            // date: what an entry holds is not part of the document's text. The date is therefore
            // checked through the record, in the next expectation.
            EXPECT_EQ(std::string(EnrolmentRows) + "Comment|Date*:||Trainer:||Subject*:||Comment:|", form())
                << each.name;
            EXPECT_EQ("15/06/2025", std::string(edit.record.date.displayText().text())) << each.name;
            RecordingDelegate::log().clear();
            ASSERT_TRUE(edit.save()) << each.name;
            // The log was cleared just before save(), so this is the whole sequence of a new
            // event's save and not a prefix. The two questions come first, then the entries are
            // stored, then the transaction begins its work.
            EXPECT_EQ((Lines{"canSaveNew", "canSave", "afterStore", "beforeSave"}), RecordingDelegate::log())
                << each.name;
            const std::string row =
                other("select [createdBy], [modifiedBy], [date], [subject], [enrolment] from [Event] "
                      "where [_identity] = " +
                      std::to_string(edit.record.identity()));
            EXPECT_NE(std::string::npos, row.find(std::to_string(user))) << row;
            EXPECT_NE(std::string::npos, row.find("2025-06-15")) << row;
            // Nobody typed a subject. A new event takes the title of its type as its subject, here
            // "Comment", and that is what the save writes; the test of the installed delegate sees
            // "Contact" in the same way.
            EXPECT_NE(std::string::npos, row.find("Comment")) << row;
            edit.discard();
            pump();
        } catch (com::Exception& failure) {
            ADD_FAILURE() << failure.traceText().text();
        }

    const int event = addEvent(CHOICE(EventType, comment));
    RecordingDelegate::log().clear();
    EditEventPage::open(opener, var::Identity::create(event));
    EditEventPage& edit = opened();
    EXPECT_EQ((Lines{"typeChanged", "initExisting", "afterLoad", "afterPrepare", "writeForm"}),
              Lines(RecordingDelegate::log().begin(), RecordingDelegate::log().begin() + 5));
    // The row was added without a creator, and opening it does not invent one. The modifier,
    // however, is already the signed-in user in memory, before any save.
    EXPECT_TRUE(edit.record.createdBy.isNull());
    EXPECT_EQ(user, edit.record.modifiedBy.identity());
    EXPECT_EQ("04/03/2025", std::string(edit.record.date.displayText().text()));
}

// The enrolment's trainer comes with a new event only while the policy asks for it and the
// enrolment has one.
TEST_P(EditEventPageServer, TheEnrolmentsTrainerByPolicy)
{
    // Only enrolment 1 gets a trainer. The third case uses enrolment 2, which has none, to show
    // that the policy alone gives no trainer; 0 in the table stands for a null trainer, since the
    // identity of a null one should not be read.
    other("update [Enrolment] set [trainer] = " + std::to_string(trainer) + " where [_identity] = 1");
    struct Case {
        const char* policy;
        int enrolment;
        int expected;
    } const cases[] = {
        {R"({"trainerDefault":true})", 1, trainer},
        {R"({"trainerDefault":false})", 1, 0},
        {R"({"trainerDefault":true})", 2, 0},
    };
    for (const Case& each : cases) {
        policy(each.policy);
        EditEventPage& edit = openNew(CHOICE(EventType, comment), each.enrolment);
        EXPECT_EQ(each.expected, edit.record.trainer.isNull() ? 0 : edit.record.trainer.identity())
            << each.policy << each.enrolment;
        edit.discard();
        pump();
    }
}

// Built again after a step back, a new event keeps what it holds and is not filled again.
TEST_P(EditEventPageServer, AStepBackNeitherFillsAgainNorLosesTheEntries)
{
    EditEventPage& edit = openNew(CHOICE(EventType, comment));
    edit.record.subject.set(com::String("Typed by the user"));
    EventAlter::Module* row = nullptr;
    // An empty module row, added so that the step back has a row it could lose. The count of 1
    // below shows that it is still there and that nothing was filled beside it.
    edit.record.modules.addNew(row);
    RecordingDelegate::log().clear();
    // These two calls stand for a step back: the page is told that it happened and then builds its
    // form again.
    edit.stepUndone();
    edit.refresh();
    pump();
    // Only the three hooks that would fill the event anew are forbidden. Others, such as
    // writeForm, may run again when the form is rebuilt, so the log is searched and not compared
    // as a whole.
    for (const std::string& hook : RecordingDelegate::log())
        EXPECT_TRUE(hook != "fillNewFromEnrolment" && hook != "initNew" && hook != "typeChanged") << hook;
    EXPECT_EQ(1, edit.record.modules.count());
    EXPECT_EQ("Typed by the user", std::string(edit.record.subject.displayText().text()));
}

// A member of a bulk event: its heading and four values, read only; "Save Changes" is greyed
// and a save asked for all the same sends nothing to the server.
TEST_P(EditEventPageServer, ABulkMemberIsShownReadOnlyAndNeverSaved)
{
    // An event is a member of a bulk event when its bulk column names a row of BulkEvent. The
    // labels then have no star and the values stand in the text itself, unlike the empty cells of
    // the entries in the other forms.
    const int bulk = insert(schema::table::BulkEvent, {{"type", item(CHOICE(EventType, comment))}});
    const int event = addEvent(CHOICE(EventType, comment),
                               {{"bulk", std::to_string(bulk)},
                                {"subject", "'Workshop'"},
                                {"comment", "'All present'"},
                                {"trainer", std::to_string(trainer)}});
    EditEventPage& edit = openExisting(event);
    EXPECT_EQ(std::string(EnrolmentRows) +
                  "Bulk Comment|Date:|04/03/2025|Trainer:|Tutor, Tess|Subject:|Workshop|Comment:|All present",
              form());
    // The page writes the read-only values by itself; the delegate is not asked for the form,
    // since it would write entries.
    for (const std::string& hook : RecordingDelegate::log())
        EXPECT_NE("writeForm", hook);
    EXPECT_EQ("(Save Changes)", saveState());
    // The hook is given a lambda that captures nothing, so the counter it changes has to be
    // static. The test runs once for each server in the same process, hence the reset to zero in
    // the next line.
    static int statements = 0;
    statements = 0;
    odbc::Command::setStatementHook([](const char*) { ++statements; });
    // Its save is refused, saying why, and sends nothing.
    const std::string refused = testing_support::failureText([&] { edit.save(); });
    // The hook is taken off before anything else is checked, so that only statements sent by the
    // refused save are counted. failureText catches the exception, which lets control reach this
    // line.
    odbc::Command::setStatementHook(nullptr);
    EXPECT_EQ(0u, refused.find("Not Available\n - Not available: Save Changes\n")) << refused;
    EXPECT_EQ(0, statements);
}

// The conversions happen in memory: leaving writes nothing, saving writes the event's type and
// the type of every module row.
TEST_P(EditEventPageServer, ContactAndTrainingConversionsWriteOnlyWhenSaved)
{
    // Each case converts the event and its module rows together: training with trained rows
    // becomes contact with referenced rows, and the second case is the reverse. "open" is the
    // opener that converts, and "to" and "toModules" are what the page shows and a save stores.
    struct Case {
        framework::ModelOfChoiceItem* from;
        framework::ModelOfChoiceItem* fromModules;
        void (*open)(fabrication::EntryStart&, var::Identity*);
        framework::ModelOfChoiceItem* to;
        framework::ModelOfChoiceItem* toModules;
    } const cases[] = {
        {CHOICE(EventType, training), CHOICE(ModuleEventType, trained), &EditEventPage::openAsContact,
         CHOICE(EventType, contact), CHOICE(ModuleEventType, referenced)},
        {CHOICE(EventType, contact), CHOICE(ModuleEventType, referenced), &EditEventPage::openAsTraining,
         CHOICE(EventType, training), CHOICE(ModuleEventType, trained)},
    };
    Opener opener(*this);
    // Runs on across the cases, M1 and M2 for the first and M3 and M4 for the second, so that the
    // module codes are not used twice.
    int code = 0;
    for (const Case& each : cases) {
        const int event = addEvent(each.from);
        moduleEvent(event, module("M" + std::to_string(++code)), each.fromModules);
        moduleEvent(event, module("M" + std::to_string(++code)), each.fromModules);
        const std::string stored = "select [type] from [Event] where [_identity] = " + std::to_string(event);
        // With distinct, two rows of the same type give a single line. If a save changed only the
        // first of the two module rows, the query would give two lines and the comparison with one
        // type and a line end would fail.
        const std::string storedModules =
            "select distinct [type] from [ModuleEvent] where [event] = " + std::to_string(event);

        each.open(opener, var::Identity::create(event));
        EditEventPage& edit = opened();
        EXPECT_EQ(each.to, edit.eventType());
        EXPECT_NE(std::string::npos, form().find(std::string("|") + framework::localize(each.to->title()).text() + "|"))
            << form();
        edit.discard();
        pump();
        EXPECT_EQ(item(each.from), single(stored));
        EXPECT_EQ(item(each.fromModules), single(storedModules));

        // The same event is opened a second time. This works as a fresh case because leaving the
        // first page wrote nothing, which the two expectations before it have just confirmed.
        each.open(opener, var::Identity::create(event));
        ASSERT_TRUE(opened().save()) << attention();
        EXPECT_EQ(item(each.to), single(stored));
        EXPECT_EQ(item(each.toModules) + "\n", other(storedModules));
        opened().discard();
        pump();
    }
}

// A save that fails inside the transaction leaves no row and says what could not be saved; one
// that would duplicate a unique number shows the duplicate page instead.
TEST_P(EditEventPageServer, AFailedSaveLeavesNoRowAndADuplicateShowsItsPage)
{
    RecordingDelegate::behaviour().throwInBeforeSave = true;
    EditEventPage& edit = openNew(CHOICE(EventType, comment));
    std::string failure;
    // The exception is caught here for its whole text: it must hold both the delegate's own reason
    // and the sentence the save puts around it.
    try {
        edit.save();
    } catch (com::Exception& raised) {
        failure = raised.traceText().text();
    }
    EXPECT_NE(std::string::npos, failure.find("The delegate refused")) << failure;
    EXPECT_NE(std::string::npos, failure.find("Could not save Event!")) << failure;
    // The fixture brings no events, so zero means that the row was rolled back with the
    // transaction.
    EXPECT_EQ("0", single("select count(*) from [Event]"));
    edit.discard();
    pump();

    // This variable hides the fixture's other() for the rest of the test, so the queries below use
    // single(). It is the event that already owns certificate number 0042; the new event gets the
    // same number from the delegate's afterStore.
    const int other = addEvent(CHOICE(EventType, certificate));
    insert(schema::table::Certificate, {{"event", std::to_string(other)}, {"number", "'0042'"}});
    // Turns the refusal in beforeSave off again. Otherwise the second save would fail for the
    // first reason and would not reach the duplicate number.
    RecordingDelegate::behaviour() = Behaviour();
    RecordingDelegate::behaviour().duplicateCertificate = "0042";
    EditEventPage& again = openNew(CHOICE(EventType, comment));
    // A duplicate is answered with false and a page of its own, not with an exception. The one
    // event counted at the end is the certificate's; the new one left no row.
    EXPECT_FALSE(again.save());
    pump();
    EXPECT_EQ(nullptr, dynamic_cast<EditEventPage*>(fore()));
    EXPECT_EQ("1", single("select count(*) from [Event]"));
}

// Kinds that record modules refuse an event without a present module row.
TEST_P(EditEventPageServer, ModulesAreRequiredWhereTheKindAsks)
{
    RecordingDelegate::behaviour().requireModules = true;
    // The number of module rows, whether they are marked as not present, and whether the save
    // passes. With 1 row marked as not present the event counts as empty, just as with 0 rows; one
    // or two present rows are enough.
    struct Case {
        int rows;
        bool deleted;
        bool saves;
    } const cases[] = {{0, false, false}, {1, true, false}, {1, false, true}, {2, false, true}};
    for (const Case& each : cases) {
        const int event = addEvent(CHOICE(EventType, comment));
        for (int row = 0; row < each.rows; ++row)
            moduleEvent(event, module("R" + std::to_string(event) + std::to_string(row)),
                        CHOICE(ModuleEventType, referenced));
        EditEventPage& edit = openExisting(event);
        if (each.deleted) {
            decltype(edit.record.modules)::Iterate rows(edit.record.modules);
            // A row stays in the list when it is no longer present, so counting the list would not
            // do. This is the case that separates a check of presence from a check of the count.
            while (EventAlter::Module* row = rows.next())
                row->record().setPresent(false);
        }
        EXPECT_EQ(each.saves, edit.save()) << each.rows << each.deleted;
        if (!each.saves) {
            EXPECT_NE(std::string::npos, attention().find("Event must contain some Modules")) << attention();
            edit.discard();
            pump();
        }
    }
}

// The complete kinds' check: any module enrolment still proposed, in training or in internal
// transfer keeps the enrolment from closing; assessed or withdrawn ones do not.
TEST_P(EditEventPageServer, OutstandingModuleEnrolmentsKeepTheEnrolmentOpen)
{
    RecordingDelegate::behaviour().checkOutstanding = true;
    struct Case {
        framework::ModelOfChoiceItem* status;
        bool outstanding;
    } const cases[] = {
        {CHOICE(ModuleEnrolmentStatus, proposed), true},         {CHOICE(ModuleEnrolmentStatus, training), true},
        {CHOICE(ModuleEnrolmentStatus, internalTransfer), true}, {CHOICE(ModuleEnrolmentStatus, assessed), false},
        {CHOICE(ModuleEnrolmentStatus, withdrawn), false},
    };
    const char* const notice = "Cannot close enrolment whilst module enrolments are outstanding.";
    for (const Case& each : cases) {
        // Removes the fixture's module enrolments and those of the previous case, so that the one
        // added next alone decides. One outstanding row left over would make the assessed and
        // withdrawn cases fail.
        other("delete from [ModuleEnrolment]");
        module("C" + std::to_string(each.status->identity()), each.status);
        EditEventPage& edit = openNew(CHOICE(EventType, comment));
        const std::string title = framework::localize(each.status->title()).text();
        if (each.outstanding) {
            // The form stops at the notice: no date, trainer or subject follows. The same check
            // greys "Save Changes" and makes a save called directly fail with "Not Available".
            EXPECT_EQ(std::string(EnrolmentRows) + "Comment|" + notice, form()) << title;
            EXPECT_EQ("(Save Changes)", saveState()) << title;
            EXPECT_EQ(0u, testing_support::failureText([&] { edit.save(); }).find("Not Available\n")) << title;
        } else {
            EXPECT_EQ(std::string::npos, form().find(notice)) << title;
            EXPECT_EQ("Save Changes", saveState()) << title;
        }
        edit.discard();
        pump();
    }
}

// The administration payment note only for an enrolment reporting to Queensland with the policy on.
TEST_P(EditEventPageServer, AdministrationPaymentNotesOnlyForQueenslandWithThePolicy)
{
    RecordingDelegate::behaviour().administrationNotes = true;
    // Enrolment 1 is the one that reports to Queensland, as EnrolmentRows shows. It is tried with
    // the policy on and off, and enrolments 2 and 3 with the policy on, so neither condition is
    // enough alone.
    struct Case {
        int enrolment;
        bool policy;
        bool shown;
    } const cases[] = {{1, true, true}, {1, false, false}, {2, true, false}, {3, true, false}};
    for (const Case& each : cases) {
        policy(each.policy ? R"({"administrationPayment":true})" : R"({"administrationPayment":false})");
        EditEventPage& edit = openNew(CHOICE(EventType, comment), each.enrolment);
        EXPECT_EQ(each.shown, form().find("SRTO1") != std::string::npos) << form();
        if (each.shown) {
            EXPECT_NE(std::string::npos,
                      form().find(" Special User Choice payment, enrolment cancelled prior to commencement. "
                                  "\"Prepare for training\""))
                << form();
        }
        edit.discard();
        pump();
    }
}

// The sort preference read at each type change: none and unknown texts give the identifier
// order; the one stored on one page is what the next page reads, and it is valid JSON.
TEST_P(EditEventPageServer, TheModuleSortPreferenceIsSharedByEveryEventPage)
{
    // The key is made from the class of the page, not from the event's type or its delegate, and
    // that is why all event types share one sort preference. The text of typeid's name depends on
    // the compiler, so the key is computed here as well.
    com::String key;
    fabrication::FabricationApplication::pageKey(key, typeid(EditEventPage).name());
    // Opens a page, notes the sort mode its delegate has, stores the page's settings and leaves.
    // Storing explicitly matters for the last part of the test, where a mode chosen while the form
    // was written has to reach the preference before the next page reads it.
    auto sortModeShown = [this] {
        EditEventPage& edit = openNew(CHOICE(EventType, comment));
        const int mode = edit.delegate()->sortMode();
        edit.storeSettings();
        edit.discard();
        pump();
        return mode;
    };
    EXPECT_EQ(EditEventDelegate::SortByIdentifier, sortModeShown());
    // The two known texts give their order. "weekday" is no order, so the delegate falls back to
    // the identifier and does not fail.
    struct Case {
        const char* stored;
        int expected;
    } const cases[] = {{"date", EditEventDelegate::SortByDate},
                       {"name", EditEventDelegate::SortByName},
                       {"weekday", EditEventDelegate::SortByIdentifier}};
    for (const Case& each : cases) {
        com::Retained<json::JsonObject> settings = json::JsonObject::create();
        json::JsonObject* grid = json::JsonObject::create();
        grid->addString("sortBy", com::String(each.stored));
        settings->add("ModuleGrid", grid);
        application->storePageSettings(key, settings);
        EXPECT_EQ(each.expected, sortModeShown()) << each.stored;
    }

    RecordingDelegate::behaviour().storeSortMode = EditEventDelegate::SortByName;
    // Called for its effect only: writing the form stores the name order, and storeSettings()
    // keeps it. The next call opens another page, with the request already cleared, and has to
    // read that order back.
    sortModeShown();
    EXPECT_EQ(EditEventDelegate::SortByName, sortModeShown());
    const std::string stored =
        single("select [json] from [Preference] where [name] = '" + std::string(key.text()) + "'");
    // Python's json.tool reads the stored text from its input and fails on invalid JSON. It prints
    // with an indent of four spaces for each level, hence the line break and the eight spaces
    // before "sortBy", which is two levels deep.
    platform::CaptureOptions input;
    input.input = stored;
    const platform::CapturedRun checked = platform::runAndCapture({"/usr/bin/python3", "-m", "json.tool"}, input);
    EXPECT_EQ(0, checked.exitCode) << stored << checked.output;
    EXPECT_NE(std::string::npos, checked.output.find("\"ModuleGrid\": {\n        \"sortBy\": \"name\""))
        << checked.output;
}

// The type's rights: adding asks the add right, editing the edit right; denied, "Save Changes"
// is greyed and a save driven past it, the right missing as the page opened or gone while it was
// open, is refused in the right's words and writes nothing. Types without a delegate are shown,
// never saved.
TEST_P(EditEventPageServer, TheTypesRightsAndTheTypesWithoutDelegate)
{
    // "add" and "edit" are true where that right is denied, not granted. "adding" chooses between
    // a new and an existing event, and "save" is the menu text expected. For example, add denied
    // while adding is greyed, but edit denied while adding leaves "Save Changes" open, because
    // only the right for the action at hand counts.
    struct Rights {
        bool add;
        bool edit;
        bool adding;
        bool deniedWhileOpen;
        const char* save;
    } const rights[] = {
        {false, false, true, false, "Save Changes"},  {true, false, true, false, "(Save Changes)"},
        {true, false, true, true, "(Save Changes)"},  {false, true, true, false, "Save Changes"},
        {false, false, false, false, "Save Changes"}, {false, true, false, false, "(Save Changes)"},
        {false, true, false, true, "(Save Changes)"}, {true, false, false, false, "Save Changes"},
    };
    for (const Rights& each : rights) {
        SCOPED_TRACE(::testing::Message() << "add " << each.add << " edit " << each.edit << " adding " << each.adding
                                          << " while open " << each.deniedWhileOpen);
        // In the cases that deny the right while the page is open, nothing is denied yet at this
        // point, so the page opens with its rights. The second denyEvent then takes the right
        // away, and the refresh lets the menu show it.
        denyEvent(CHOICE(EventType, comment), each.add && !each.deniedWhileOpen, false,
                  each.edit && !each.deniedWhileOpen, false);
        EditEventPage& edit =
            each.adding ? openNew(CHOICE(EventType, comment)) : openExisting(addEvent(CHOICE(EventType, comment)));
        if (each.deniedWhileOpen) {
            denyEvent(CHOICE(EventType, comment), each.add, false, each.edit, false);
            edit.refresh();
            pump();
        }
        EXPECT_EQ(each.save, saveState());
        // The parenthesis marks a greyed choice, so this branch runs for the denied cases. It
        // calls save() directly, past the menu: greying the choice is not enough, the save has to
        // refuse too and leave the number of events as it was.
        if (each.save[0] == '(') {
            const std::string events = single("select count(*) from [Event]");
            EXPECT_EQ(std::string("Access Denied\n - Access denied to: Save Changes\n") +
                          (each.adding ? "Your Roles do not give the right to add Comment events."
                                       : "Your Roles do not give the right to edit Comment events."),
                      testing_support::failureText([&] { edit.save(); }));
            EXPECT_EQ(events, single("select count(*) from [Event]"));
            // After a refused save a new event must still count as new; a record that took itself
            // for stored would try to update a row that does not exist. For an existing event
            // there is nothing to check here.
            EXPECT_TRUE(edit.isAdding() ? edit.record.isNew() : true);
        }
        edit.discard();
        pump();
    }
    // The last case leaves the add right denied. It is given back so that the greyed choice of the
    // types below comes from having no delegate and not from a denied right.
    denyEvent(CHOICE(EventType, comment), false, false, false, false);

    // None of these types is in the recorded list, so the editor has no delegate for them. A test
    // that registers one of them, as the invoice test does, must therefore unregister it through
    // that list. Both an existing and a new event are tried, since the choice is greyed for
    // either.
    for (framework::ModelOfChoiceItem* type :
         {CHOICE(EventType, attendance), CHOICE(EventType, employerComment), CHOICE(EventType, internalTransfer),
          CHOICE(EventType, licenceReminderSent), CHOICE(EventType, refresherLetter), CHOICE(EventType, invoice)}) {
        const std::string title = framework::localize(type->title()).text();
        EditEventPage& edit = openExisting(addEvent(type));
        EXPECT_EQ(nullptr, edit.delegate()) << title;
        // The sentence stands in a cell of its own under the type's heading.
        EXPECT_EQ(std::string(EnrolmentRows) + title + "|This type of Event cannot be edited here.", form()) << title;
        EXPECT_EQ("(Save Changes)", saveState()) << title;
        EXPECT_EQ(
            0u,
            shelltest::followGreyed(window(), "Save Changes").find("Not Available\n - Not available: Save Changes\n"))
            << title;
        edit.discard();
        pump();
        EditEventPage& added = openNew(type);
        EXPECT_EQ("(Save Changes)", saveState()) << title;
        EXPECT_EQ(
            0u,
            shelltest::followGreyed(window(), "Save Changes").find("Not Available\n - Not available: Save Changes\n"))
            << title;
        added.discard();
        pump();
    }
}

// The enrolment period warnings of the kinds that ask for them: a date outside the enrolment's
// commencement and completion refuses once with its warning, and passes once acknowledged; an
// enrolment without those dates warns of nothing.
TEST_P(EditEventPageServer, TheEnrolmentPeriodWarnsOnceUntilAcknowledged)
{
    RecordingDelegate::behaviour().enrolmentPeriod = true;
    // The period runs from 1 March to 31 May 2025 and both end days belong to it: 1 March and 31
    // May pass, while 20 February and 1 June are warned about. 1 June is still before the pinned
    // 15 June, so no warning of a future date mixes in. Enrolment 2 keeps null dates and passes
    // with 20 February.
    other("update [Enrolment] set [commencementDate] = '2025-03-01', [completionDate] = '2025-05-31' "
          "where [_identity] = 1");
    struct Case {
        int enrolment;
        int day, month;
        const char* warning;
    } const cases[] = {
        {1, 20, 2, "WARNING: Event Date is prior to Commencement Date! "},
        {1, 1, 6, "WARNING: Event Date is after Completion Date! "},
        {1, 1, 3, nullptr},
        {1, 31, 5, nullptr},
        {2, 20, 2, nullptr},
    };
    for (const Case& each : cases) {
        EditEventPage& edit = openNew(CHOICE(EventType, comment), each.enrolment);
        com::Calendar date;
        date.year = 2025;
        date.month = std::uint16_t(each.month);
        date.day = std::uint16_t(each.day);
        edit.dateEntry.setDate(date);
        pump();
        const std::string shown = std::to_string(each.day) + "/" + std::to_string(each.month);
        if (each.warning == nullptr) {
            EXPECT_TRUE(edit.save()) << shown;
            continue;
        }
        EXPECT_FALSE(edit.save()) << shown;
        pump();
        EXPECT_NE(std::string::npos, form().find(std::string(each.warning) + "[Acknowledge]")) << form();
        // Saving a second time is not an acknowledgement: the refusal repeats until the link has
        // been followed.
        EXPECT_FALSE(edit.save()) << shown;
        qv::Link* acknowledge = findLink("Acknowledge");
        ASSERT_NE(nullptr, acknowledge) << form();
        // Runs the link's action as a click would. The warning's link then gives way to the word
        // "Acknowledged", and the same date saves.
        acknowledge->action().call(acknowledge);
        pump();
        EXPECT_NE(std::string::npos, form().find(std::string(each.warning) + "Acknowledged")) << form();
        EXPECT_TRUE(edit.save()) << shown;
    }
}

using trainingeventstest::dated;

// Today is 15 December 2025, in the morning.
void pinFifteenthOfDecember() { com::pinLocalNow(com::Clock(dated(2025, 12, 15)).value() + 10 * com::Clock::Hour); }

// The page's own warnings with today 15 December: the future, before the enrolment date (alone,
// however old) and back-dated by the policy's days (0 turns it off); two warnings refuse together
// and need two acknowledgements; a changed date must be acknowledged again.
TEST_P(EditEventPageServer, TheDateWarningsOfEveryType)
{
    pinFifteenthOfDecember();
    const std::string future = "WARNING: Event Date is in the future! ";
    const std::string prior = "WARNING: Event Date is prior to Enrolment Date! ";
    const std::string old = "WARNING: Event Date more than 30 days in the past! ";
    // Policy, date and the single warning expected, empty for none. Thirty days before 15 December
    // is 15 November, which passes; 14 November is 31 days back and is warned about. An empty
    // policy also gives 30 days. 1 February is before the enrolment date of 3 February and 317
    // days back, yet only the first of these is said. With 0 days, 1 March passes.
    struct Case {
        const char* policy;
        int year, month, day;
        std::string warning;
    } const cases[] = {
        {R"({"eventBackDated":30})", 2025, 12, 15, ""},  {R"({"eventBackDated":30})", 2025, 12, 16, future},
        {R"({"eventBackDated":30})", 2025, 11, 15, ""},  {R"({"eventBackDated":30})", 2025, 11, 14, old},
        {R"({"eventBackDated":30})", 2025, 2, 1, prior}, {R"({})", 2025, 11, 14, old},
        {R"({"eventBackDated":0})", 2025, 3, 1, ""},
    };
    for (const Case& each : cases) {
        policy(each.policy);
        EditEventPage& edit = openNew(CHOICE(EventType, comment));
        edit.dateEntry.setDate(dated(each.year, each.month, each.day));
        pump();
        const std::string shown = std::to_string(each.day) + "/" + std::to_string(each.month) + " " + each.policy;
        if (each.warning.empty()) {
            EXPECT_TRUE(edit.save()) << shown << form();
            continue;
        }
        EXPECT_FALSE(edit.save()) << shown;
        pump();
        EXPECT_NE(std::string::npos, form().find(each.warning + "[Acknowledge]")) << shown << form();
        // The warnings must not add up here: each case expects one line, so the other two texts
        // are looked for and must be absent.
        for (const std::string& other : {future, prior, old}) {
            if (other != each.warning) {
                EXPECT_EQ(std::string::npos, form().find(other)) << shown << form();
            }
        }
        // Only the back-dated warning has a limit that can be changed, so it alone offers the way
        // to the policy. The brackets around "Manage Policy" mean a link that can be followed; the
        // next test sees the same words without them.
        if (each.warning == old) {
            EXPECT_NE(std::string::npos, form().find("[Acknowledge] (adjust days/disable in [Manage Policy])"))
                << form();
        }
        qv::Link* acknowledge = findLink("Acknowledge");
        ASSERT_NE(nullptr, acknowledge) << form();
        acknowledge->action().call(acknowledge);
        pump();
        EXPECT_TRUE(edit.save()) << shown << form();
    }

    // A future date after the completion date: two lines at once, two clicks; then a new date.
    policy(R"({"eventBackDated":30})");
    RecordingDelegate::behaviour().enrolmentPeriod = true;
    // 20 December is after both today, 15 December, and this completion date of 30 November, so
    // two separate warnings apply to one date.
    other("update [Enrolment] set [completionDate] = '2025-11-30' where [_identity] = 1");
    EditEventPage& edit = openNew(CHOICE(EventType, comment));
    edit.dateEntry.setDate(dated(2025, 12, 20));
    pump();
    EXPECT_EQ("20/12/2025", std::string(edit.record.date.displayText().text()));
    EXPECT_FALSE(edit.save()) << form();
    pump();
    EXPECT_NE(std::string::npos, form().find(future + "[Acknowledge]")) << form();
    EXPECT_NE(std::string::npos, form().find("WARNING: Event Date is after Completion Date! [Acknowledge]")) << form();
    // Each round first shows that the save is still refused, with two warnings open and then with
    // one, and then acknowledges one. findLink gives the next open warning because an acknowledged
    // one no longer has a link.
    for (int click = 0; click < 2; ++click) {
        EXPECT_FALSE(edit.save()) << click;
        qv::Link* acknowledge = findLink("Acknowledge");
        ASSERT_NE(nullptr, acknowledge) << form();
        acknowledge->action().call(acknowledge);
        pump();
    }
    EXPECT_NE(std::string::npos, form().find(future + "Acknowledged")) << form();
    // As the entry tells the page when the user types another date.
    edit.dateEntry.setDate(dated(2025, 12, 21));
    edit.entryChangedOwn(&edit.dateEntry, false, true);
    pump();
    // 21 December draws the same two warnings as 20 December, yet the earlier acknowledgements are
    // gone: they hold for the date they were given for, not for the kind of warning.
    EXPECT_EQ(std::string::npos, form().find("Acknowledged")) << form();
    EXPECT_FALSE(edit.save());
    pump();
    EXPECT_NE(std::string::npos, form().find(future + "[Acknowledge]")) << form();
}

// The back-dated warning's "Manage Policy" asks the users' view right, as the management page's
// does: without it the link is greyed, says why when followed and opens nothing; "Acknowledge"
// changes the form only and asks nothing.
TEST_P(EditEventPageServer, TheBackDatedWarningsPolicyLinkAsksTheUsersViewRight)
{
    pinFifteenthOfDecember();
    policy(R"({"eventBackDated":30})");
    // This local hides the fixture's opened(), so the page is taken from openNew's result. The
    // factory below counts into it and answers no page, which is enough to see whether the link
    // was followed.
    int opened = 0;
    PageFactories::addPage("ManagePolicyPage", [&](const PageArguments&) -> qv::Page* {
        ++opened;
        return nullptr;
    });
    // For role 1 the entry of users is denied in its last permission and left undecided in the
    // others. The refusal expected below names that permission: the right to view Users.
    PermissionTables::Rows rows;
    rows.entry.push_back(
        {CHOICE(Entry, user), 1, Permission::Skip, Permission::Skip, Permission::Skip, Permission::Deny});
    application->permissions().resolve({1}, PermissionTables::schemaItems(), rows);
    EditEventPage& edit = openNew(CHOICE(EventType, comment));
    // 1 November is 44 days before the pinned 15 December, beyond the limit of 30, so the
    // back-dated warning appears.
    edit.dateEntry.setDate(dated(2025, 11, 1));
    pump();
    EXPECT_FALSE(edit.save());
    pump();
    EXPECT_NE(std::string::npos, form().find("more than 30 days in the past! ")) << form();
    EXPECT_NE(std::string::npos, form().find("[Acknowledge] (adjust days/disable in Manage Policy)")) << form();
    EXPECT_EQ(nullptr, findLink("Manage Policy")) << form();
    EXPECT_EQ("Access Denied\n - Access denied to: Manage Policy\nYour Roles do not give the right to view Users.",
              shelltest::followGreyed(window(), "Manage Policy"));
    EXPECT_EQ(0, opened);
    qv::Link* acknowledge = findLink("Acknowledge");
    ASSERT_NE(nullptr, acknowledge) << form();
    // A link without a guard asks for no right, so the person can still acknowledge the date
    // although the policy is closed to them.
    EXPECT_EQ(nullptr, acknowledge->guard());

    // With the rights granted, the form has to be built again before "Manage Policy" turns into a
    // link. The warning is still on it, so the same page shows both states.
    viewtest::grantRights(*application);
    edit.refresh();
    pump();
    qv::Link* manage = findLink("Manage Policy");
    ASSERT_NE(nullptr, manage) << form();
    manage->click();
    EXPECT_EQ(1, opened);
    // The factory refers to the counter of this test, so it is taken out before the counter goes.
    PageFactories::remove("ManagePolicyPage");
}

// The hours of a new module enrolment: the override, then the variation's scheduled and nominal
// hours, then the module's scheduled and nominal hours.
TEST(EnrolModuleHours, TheFirstSetInOrder)
{
    // Needs no server. "none" is a null integer, and the other five hold 1 to 5 in their order of
    // precedence, so the expected number also tells which source was taken: with the override
    // null, 2 means the variation's scheduled hours.
    const odbc::Integer none;
    const odbc::Integer o(1), vs(2), vn(3), ms(4), mn(5);
    struct Case {
        // References to the integers above, which live until the end of the test. The first member
        // may be called override because the word is special only in certain places of a
        // declaration.
        const odbc::Integer &override, &variationScheduled, &variationNominal, &moduleScheduled, &moduleNominal;
        int expected;
    } const cases[] = {
        {o, vs, vn, ms, mn, 1},        {none, vs, vn, ms, mn, 2},       {none, none, vn, ms, mn, 3},
        {none, none, none, ms, mn, 4}, {none, none, none, none, mn, 5}, {none, none, none, none, none, 0},
    };
    for (const Case& each : cases) {
        // The function takes the module's two hours before the variation's, although the
        // variation's come first in precedence. All are of one type, so the compiler would not
        // notice them exchanged; the distinct values here do.
        const odbc::Integer hours = moduleHoursWithOverride(each.override, each.moduleScheduled, each.moduleNominal,
                                                            each.variationScheduled, each.variationNominal);
        EXPECT_EQ(each.expected, hours.value()) << each.expected;
        // A null integer also reads as 0, so the value alone cannot tell "no hours" from zero
        // hours. With none of the five set the result must be null.
        EXPECT_EQ(each.expected == 0, hours.isNull()) << each.expected;
    }
}

// A new module enrolment on the server: proposed, dated 1 January 1900, the enrolment's defaults
// with their flags (null ones null), a UUID of its own per row, the hours of the module's
// variation; findExisting finds it; the assessed event takes the subject of the "assessment"
// template.
TEST_P(EditEventPageServer, EnrolModuleMakesTheRowFromTheEnrolment)
try {
    // The module's own hours are 40 and 30, but the variation added below for the enrolment's
    // reportTo has 25 scheduled hours and comes before both. The first row is therefore expected
    // with 25.
    const int moduleRow =
        insert(schema::table::Module,
               {{"identifier", "'NEW1'"}, {"name", "'New unit'"}, {"nominalHours", "40"}, {"scheduledHours", "30"}});
    const std::string reportTo = other("select [reportTo] from [Enrolment] where [_identity] = 1");
    insert(schema::table::ModuleVariation,
           {{"module", std::to_string(moduleRow)}, {"reportTo", reportTo}, {"scheduledHours", "25"}});
    // Of the defaults only the assessment method may be null on both rows; it stays null.
    other("update [Enrolment] set [defaultFunding] = 1, [defaultAssessmentMethod] = null where [_identity] = 1");
    const int secondRow = insert(schema::table::Module, {{"identifier", "'NEW2'"}, {"name", "'Second unit'"}});
    std::vector<std::string> uuids;
    // Two ways to the same kind of row: first loadModule reads the module and its variation, then
    // setModuleAndHours is given the hours, of which the override 25 wins over 1 to 4. Both rows
    // thus have 25 hours and meet the same query.
    for (int made = 0; made < 2; ++made) {
        // On the caller's command: the pool has four write connections, the test's transactions
        // hold them until the pool drains.
        odbc::Transaction transaction(application->alterCommand());
        EnrolModule enrol;
        enrol.setCommand(transaction.command());
        enrol.bindEnrolment(1);
        enrol.setFolder(1);
        std::int32_t identity = 0;
        if (made == 0) {
            enrol.loadModule(moduleRow);
            identity = enrol.enrol(transaction);
        } else {
            // The variation's hours are overridden; the module is the one its row names.
            enrol.setModuleAndHours(secondRow, odbc::Integer(25), odbc::Integer(1), odbc::Integer(2), odbc::Integer(3),
                                    odbc::Integer(4));
            EXPECT_FALSE(enrol.findExisting(transaction));
            identity = enrol.enrol(transaction);
        }
        transaction.commit();
        // Counts 1 only if each condition holds for the new row. In SQL a comparison with null is
        // not true, so a default compared with "=" must be set on the enrolment; that is why
        // defaultFunding was given a value above, while the assessment method is tested with "is
        // null".
        const std::string matching =
            "select count(*) from [ModuleEnrolment] M join [Enrolment] E on E.[_identity] = M.[enrolment] "
            "where M.[_identity] = " +
            std::to_string(identity) + " and M.[status] = " + item(CHOICE(ModuleEnrolmentStatus, proposed)) +
            " and M.[moduleDate] = '1900-01-01' and M.[deliveryLocation] = E.[defaultDeliveryLocation] "
            "and M.[deliveryMethod] = E.[defaultDeliveryMethod] and M.[concessionType] = E.[defaultConcessionType] "
            "and M.[funding] = E.[defaultFunding] and M.[assessmentMethod] is null and M.[deliveryLocationIsDefault] = "
            "1 "
            "and M.[deliveryMethodIsDefault] = 1 and M.[concessionTypeIsDefault] = 1 and M.[fundingIsDefault] = 1 "
            "and M.[assessmentMethodIsDefault] = 1 and M.[scheduledHours] = 25 and M.[folder] = 1 "
            "and M.[trainer] is null and M.[mark] is null and M.[actualStartDate] is null";
        EXPECT_EQ("1\n", other(matching)) << made;
        uuids.push_back(other("select [uuid] from [ModuleEnrolment] where [_identity] = " + std::to_string(identity)));
        // other() returns the client's output with its line end, which has to go before the text
        // can be read as a UUID.
        if (!uuids.back().empty())
            uuids.back().pop_back();
        com::UUID parsed;
        EXPECT_TRUE(parsed.tryFromString(uuids.back().c_str())) << uuids.back();
    }
    EXPECT_NE(uuids[0], uuids[1]);
    // A module enrolled already is found; enrolling it again is refused by the row's unique date.
    {
        odbc::Transaction transaction(application->alterCommand());
        EnrolModule again;
        again.setCommand(transaction.command());
        again.bindEnrolment(1);
        again.setFolder(1);
        again.loadModule(moduleRow);
        EXPECT_TRUE(again.findExisting(transaction));
        // The exception leaves this transaction without a commit, so it ends with the block and
        // takes nothing into the database. The count of 1 for this module further down confirms
        // it.
        EXPECT_ANY_THROW(again.enrol(transaction));
    }
    // The bulk workshop's assessment of a new module enrolment.
    {
        const int third = insert(schema::table::Module, {{"identifier", "'NEW3'"}, {"name", "'Third unit'"}});
        odbc::Transaction transaction(application->alterCommand());
        EnrolModule assessed;
        assessed.setCommand(transaction.command());
        assessed.bindEnrolment(1);
        assessed.setFolder(1);
        assessed.setModuleWithHours(third, odbc::Integer(12));
        // The module enrolment has to be made first: the assessed event's module row refers to it.
        // Both are written in one transaction and committed together.
        assessed.enrol(transaction);
        EXPECT_EQ(0, assessed.addAssessedEvent(transaction, assessed.enrolment().enrolmentDate, 0));
        transaction.commit();
    }
    EXPECT_EQ("1\n", other("select count(*) from [ModuleEnrolment] where [module] = " + std::to_string(moduleRow)));
    // Without template rows the cache holds the built-in templates, whose assessment subject this is.
    EXPECT_EQ("1\n",
              other("select count(*) from [Event] E join [ModuleEvent] M on M.[event] = E.[_identity] "
                    "where E.[subject] = 'Assessment' and E.[type] = " +
                    item(CHOICE(EventType, training)) + " and M.[type] = " + item(CHOICE(ModuleEventType, assessed)) +
                    " and E.[createdBy] = " + std::to_string(user)))
        << other("select [subject], [type], [createdBy] from [Event]");
} catch (com::Exception& failure) {
    ADD_FAILURE() << failure.traceText().text();
}

// Pending modules enrol inside the event's save, units of study first: when the second module
// fails nothing remains and both rows lose their identity, and the next save enrols both; an
// unticked row is not enrolled.
TEST_P(EditEventPageServer, PendingModulesEnrolInTheEventsSave)
try {
    const int good =
        insert(schema::table::Module, {{"identifier", "'PEND1'"}, {"name", "'Pending'"}, {"nominalHours", "20"}});
    // An identity no module has yet, so enrolling in it makes the first save fail. Later a module
    // is added under exactly this number, and the same pending row can then be enrolled.
    const int missing = good + 1000;
    other("update [Enrolment] set [defaultFunding] = 1 where [_identity] = 1");
    EditEventPage& edit = openNew(CHOICE(EventType, comment));
    const odbc::Integer none;
    EventAlter::Module* failing = nullptr;
    EventAlter::Module* first = nullptr;
    EventAlter::Module* unticked = nullptr;
    // The first argument returns the row made. The last hours given win over the others: the
    // unticked row gets 7 although 20 is given as well.
    edit.addModuleToEnrol(failing, 1, missing, none, odbc::Integer(10), none, none, none);
    edit.addModuleToEnrol(first, 1, good, none, odbc::Integer(20), none, none, none);
    edit.addModuleToEnrol(unticked, 1, good, none, odbc::Integer(20), none, none, odbc::Integer(7));
    const int unitOfStudy = insert(schema::table::UnitOfStudy, {{"identifier", "'UOS1'"}, {"name", "'Unit of study'"}});
    EventAlter::UnitOfStudy* unit = nullptr;
    edit.addUnitOfStudyToEnrol(unit, unitOfStudy);
    EventAlter::Module* again = first;
    // Given a row the event already has, the call keeps that row and does not add another. After
    // four calls there are three pending modules, and both pointers name the same one.
    edit.addModuleToEnrol(again, 1, good, none, none, none, none, none);
    EXPECT_EQ(first, again);
    EXPECT_EQ(3, edit.modulesToEnrol().count());
    EXPECT_EQ(7, unticked->moduleEnrolment.scheduledHours.storage().value());
    unticked->record().setPresent(false);
    EXPECT_ANY_THROW(edit.save());
    EXPECT_EQ("0\n", other("select count(*) from [ModuleEnrolment] where [module] = " + std::to_string(good)));
    // The rows were rolled back, so the identities kept in memory must go as well. A pending row
    // that still had one would look enrolled, and the next save would refer to a module enrolment
    // that does not exist.
    EXPECT_TRUE(first->moduleEnrolment.isNull());
    EXPECT_TRUE(failing->moduleEnrolment.isNull());
    EXPECT_TRUE(unit->unitOfStudyEnrolment.isNull());
    EXPECT_EQ("0\n", other("select count(*) from [UnitOfStudyEnrolment]"));

    insert(schema::table::Module,
           {{"_identity", std::to_string(missing)}, {"identifier", "'PEND2'"}, {"name", "'Late'"}});
    // Static because the hook's lambda captures nothing, and cleared because the test runs once
    // for each server. Each entry is the beginning of one insert, long enough to hold the name of
    // its table.
    static std::vector<std::string> inserts;
    inserts.clear();
    odbc::Command::setStatementHook([](const char* sql) {
        const std::string text(sql);
        if (text.find("insert into") != std::string::npos)
            inserts.push_back(text.substr(0, 60));
    });
    EXPECT_TRUE(edit.save());
    odbc::Command::setStatementHook(nullptr);
    EXPECT_EQ("1\n", other("select count(*) from [ModuleEnrolment] where [module] = " + std::to_string(good)));
    EXPECT_EQ("1\n", other("select count(*) from [ModuleEnrolment] where [module] = " + std::to_string(missing)));
    EXPECT_FALSE(first->moduleEnrolment.isNull());
    EXPECT_FALSE(failing->moduleEnrolment.isNull());
    EXPECT_EQ("20\n",
              other("select [scheduledHours] from [ModuleEnrolment] where [_identity] = " +
                    std::to_string(first->moduleEnrolment.identity())));
    // Two module rows for the event: the one that failed before and the good one. The unticked
    // row, though of the same good module, gets neither an enrolment nor a module row.
    EXPECT_EQ("2\n",
              other("select count(*) from [ModuleEvent] where [event] = " + std::to_string(edit.record.identity())));
    // The position of the first insert that names the table, or the number of inserts when none
    // does, so a table that was never written counts as coming last.
    auto firstInto = [](const std::string& table) {
        for (size_t at = 0; at < inserts.size(); ++at)
            if (inserts[at].find(table) != std::string::npos && inserts[at].find("UnitOf" + table) == std::string::npos)
                return at;
        return inserts.size();
    };
    // The order follows the references: the module enrolments come after the unit-of-study
    // enrolments, and the event's module rows after the module enrolments they name.
    EXPECT_LT(firstInto("UnitOfStudyEnrolment"), firstInto("ModuleEnrolment"));
    EXPECT_LT(firstInto("ModuleEnrolment"), firstInto("ModuleEvent"));
    EXPECT_FALSE(unit->unitOfStudyEnrolment.isNull());
    EXPECT_EQ("1\n",
              other("select count(*) from [UnitOfStudyEnrolment] where [enrolment] = 1 and [unitOfStudy] = " +
                    std::to_string(unitOfStudy)));
} catch (com::Exception& failure) {
    ADD_FAILURE() << failure.traceText().text();
}

// Which module enrolments the fills take: an internally transferred one never; the fee rule by the
// mark's outcome; the suspend policies; the withdrawn rows' attendance.
TEST_P(EditEventPageServer, TheFillsTakeTheirModuleEnrolments)
{
    // The lists expected below are written in the order these rows are made, while rows() sorts by
    // identity. New module enrolments have to be added in the same order in both places.
    const int proposed = module("F1", CHOICE(ModuleEnrolmentStatus, proposed));
    const int training = module("F2", CHOICE(ModuleEnrolmentStatus, training));
    const int moved = module("F3", CHOICE(ModuleEnrolmentStatus, training));
    const int credit = module("F4", CHOICE(ModuleEnrolmentStatus, assessed));
    const int rpl = module("F5", CHOICE(ModuleEnrolmentStatus, assessed));
    const int notStarted = module("F6", CHOICE(ModuleEnrolmentStatus, didNotStart));
    // The module enrolment now points to another one, which marks it as transferred internally. It
    // keeps the status training, so only this column can be the reason that no fill below takes
    // it.
    other("update [ModuleEnrolment] set [internalTransfer] = " + std::to_string(training) +
          " where [_identity] = " + std::to_string(moved));
    // The outcome of the mark decides, not its name or code: 60 makes the fee a credit transfer
    // and 51 a recognition. The fill of modules without result treats them differently too,
    // leaving out the first and keeping the second.
    const int creditMark = insert(schema::table::Mark, {{"code", "'CT'"}, {"name", "'Credit'"}, {"outcome", "'60'"}});
    const int rplMark = insert(schema::table::Mark, {{"code", "'RP'"}, {"name", "'Recognised'"}, {"outcome", "'51'"}});
    other("update [ModuleEnrolment] set [mark] = " + std::to_string(creditMark) +
          " where [_identity] = " + std::to_string(credit));
    other("update [ModuleEnrolment] set [mark] = " + std::to_string(rplMark) +
          " where [_identity] = " + std::to_string(rpl));
    // The rows come in the select's order, which has no order by: which rows, not their order.
    auto rows = [](EditEventPage& edit) {
        std::vector<int> found;
        decltype(edit.record.modules)::Iterate each(edit.record.modules);
        while (EventAlter::Module* row = each.next())
            found.push_back(row->moduleEnrolment.identity());
        std::sort(found.begin(), found.end());
        return found;
    };
    auto row = [](EditEventPage& edit, int moduleEnrolment) -> EventAlter::Module* {
        decltype(edit.record.modules)::Iterate each(edit.record.modules);
        while (EventAlter::Module* found = each.next())
            if (found->moduleEnrolment.identity() == moduleEnrolment)
                return found;
        return nullptr;
    };

    EditEventPage& edit = openNew(CHOICE(EventType, comment));
    edit.fillAllModules();
    EXPECT_EQ((std::vector<int>{proposed, training, credit, rpl, notStarted}), rows(edit));
    EXPECT_TRUE(edit.childrenFilled());
    // Runs on a page that already holds the five rows of fillAllModules. The module enrolments it
    // finds again are not added twice, so there are still five, now with the fee's values set.
    edit.fillFeeModules(false);
    EXPECT_EQ(5u, rows(edit).size());
    ASSERT_NE(nullptr, row(edit, credit));
    EXPECT_TRUE(row(edit, credit)->invoice.type.is(CHOICE(FeeModuleType, creditTransfer)));
    EXPECT_EQ(0, row(edit, credit)->invoice.hours.storage().value());
    // The hours of a credit transfer are a real zero. A null integer reads as 0 as well, so the
    // line before would pass for hours that were never set.
    EXPECT_FALSE(row(edit, credit)->invoice.hours.storage().isNull());
    EXPECT_TRUE(row(edit, rpl)->invoice.type.is(CHOICE(FeeModuleType, rpl)));
    EXPECT_TRUE(row(edit, proposed)->invoice.type.isNull());
    EXPECT_TRUE(row(edit, proposed)->type.is(CHOICE(ModuleEventType, referenced)));
    edit.discard();
    pump();

    EditEventPage& result = openNew(CHOICE(EventType, comment));
    result.fillModulesWithoutResult();
    EXPECT_EQ((std::vector<int>{proposed, training, rpl}), rows(result));
    result.discard();
    pump();

    // The first policy lets in the module in training, the second the one only proposed. Assessed
    // modules and the one that did not start are taken under no policy. With both off the list is
    // empty, yet the children count as filled, because the fill did run.
    struct Case {
        const char* policy;
        std::vector<int> expected;
    } const cases[] = {
        {R"({"suspendActiveWithdrawn":false,"suspendRemainingDidNotStart":false})", {}},
        {R"({"suspendActiveWithdrawn":true,"suspendRemainingDidNotStart":true})", {proposed, training}},
        {R"({"suspendActiveWithdrawn":true,"suspendRemainingDidNotStart":false})", {training}},
        {R"({"suspendActiveWithdrawn":false,"suspendRemainingDidNotStart":true})", {proposed}},
    };
    for (const Case& each : cases) {
        policy(each.policy);
        EditEventPage& suspend = openNew(CHOICE(EventType, comment));
        suspend.fillModulesToWithdraw();
        EXPECT_EQ(each.expected, rows(suspend)) << each.policy;
        EXPECT_TRUE(suspend.childrenFilled()) << each.policy;
        // Under some policies the row is not there, so its attendance is checked only where it was
        // taken: a proposed module is withdrawn as not started, one in training as attended.
        if (EventAlter::Module* withdrawn = row(suspend, proposed)) {
            EXPECT_TRUE(withdrawn->attended.is(CHOICE(AttendedType, didNotStart))) << each.policy;
        }
        if (EventAlter::Module* withdrawn = row(suspend, training)) {
            EXPECT_TRUE(withdrawn->attended.is(CHOICE(AttendedType, attended))) << each.policy;
        }
        suspend.discard();
        pump();
    }
}

// Each fill's module enrolments equal those a hand-written select finds among 300 made at random
// (a fixed seed): statuses, dates, marks with outcomes, internal transfers and another enrolment's.
TEST_P(EditEventPageServer, EachFillEqualsItsSelectOverRandomModuleEnrolments)
{
    // The standard fixes the sequence of mt19937 for a seed. The numbers are reduced with a
    // remainder and not with the library's distributions, whose results may differ from one
    // library to another.
    std::mt19937 random(137);
    auto chance = [&](int percent) { return int(random() % 100) < percent; };
    std::string sql;
    const char* const outcomes[] = {"60", "65", "51", "20", "40"};
    // Marks 101 to 105 with the outcomes in order. The third and fourth, outcomes 51 and 20, count
    // as successful, so success and the outcomes 60 and 65 are separate conditions in the selects
    // below.
    for (int mark = 0; mark < 5; ++mark)
        sql += insertSql(schema::table::Mark,
                         {{"_identity", std::to_string(101 + mark)},
                          {"code", "'K" + std::to_string(mark) + "'"},
                          {"name", "'Mark " + std::to_string(mark) + "'"},
                          {"outcome", std::string("'") + outcomes[mark] + "'"},
                          {"isSuccess", mark == 3 || mark == 2 ? "1" : "0"}});
    framework::ModelOfChoiceItem* const statuses[] = {
        CHOICE(ModuleEnrolmentStatus, proposed),  CHOICE(ModuleEnrolmentStatus, training),
        CHOICE(ModuleEnrolmentStatus, assessed),  CHOICE(ModuleEnrolmentStatus, didNotStart),
        CHOICE(ModuleEnrolmentStatus, withdrawn), CHOICE(ModuleEnrolmentStatus, internalTransfer)};
    auto date = [&]() -> std::string {
        if (chance(40))
            return "null";
        char text[16];
        // Years 2024 to 2026 lie on both sides of the pinned today, and days stop at 28 so that
        // every month has them. The text with its quotes takes 12 characters and fits the buffer.
        std::snprintf(text, sizeof text, "'%04d-%02d-%02d'", 2024 + int(random() % 3), 1 + int(random() % 12),
                      1 + int(random() % 28));
        return text;
    };
    for (int row = 0; row < 300; ++row) {
        // The identities start at 1001, so the generated rows can be told from the fixture's own
        // by being above 1000. The module and its enrolment share the number.
        const std::string identity = std::to_string(1001 + row);
        sql += insertSql(schema::table::Module, {{"_identity", identity}, {"identifier", "'R" + identity + "'"}});
        sql += insertSql(schema::table::ModuleEnrolment,
                         {{"_identity", identity},
                          {"enrolment", chance(10) ? "2" : "1"},
                          {"module", identity},
                          {"folder", "1"},
                          {"moduleDate", "'1900-01-01'"},
                          {"uuid", "'r-" + identity + "'"},
                          {"status", item(statuses[random() % 6])},
                          {"actualStartDate", date()},
                          {"actualEndDate", date()},
                          {"proposedStartDate", date()},
                          {"proposedEndDate", date()},
                          {"mark", chance(40) ? "null" : std::to_string(101 + random() % 5)},
                          {"internalTransfer", chance(10) ? "1001" : "null"}});
        // One client run takes a statement text of limited length.
        if (row % 20 == 19) {
            // Sends 20 rows at a time; the first batch also holds the marks, ahead of the rows
            // that name them. 300 is a multiple of 20, so row 299 sends the last batch and nothing
            // stays behind. Another number of rows would need a final send after the loop.
            other(sql);
            sql.clear();
        }
    }

    // What the fills have in common: enrolment 1 only, and no module enrolment that was
    // transferred internally. About a tenth of the rows fail each of these, so a fill that forgot
    // one would take too many.
    const std::string base = "select M.[_identity] from [ModuleEnrolment] M where M.[enrolment] = 1 and "
                             "M.[internalTransfer] is null and M.[_identity] > 1000";
    const std::string status = " M.[status] ";
    auto in = [&](std::initializer_list<framework::ModelOfChoiceItem*> items) {
        std::string list;
        for (framework::ModelOfChoiceItem* each : items)
            list += (list.empty() ? "" : ", ") + item(each);
        return "(" + list + ")";
    };
    const std::string proposedOrTraining =
        in({CHOICE(ModuleEnrolmentStatus, proposed), CHOICE(ModuleEnrolmentStatus, training)});
    const std::string notDidNotStart = " and M.[status] <> " + item(CHOICE(ModuleEnrolmentStatus, didNotStart));
    // A fill beside the condition that should find the same rows, written out independently of the
    // page. The dates come from the pinned 15 June 2025: the year 2025 for the fees, and 15 July,
    // one month ahead, for the modules due to end. A null date fails a comparison, so a started
    // module without a proposed end is not due.
    struct Case {
        const char* name;
        std::function<void(EditEventPage&)> fill;
        std::string where;
    } const cases[] = {
        {"all", [](EditEventPage& edit) { edit.fillAllModules(); }, ""},
        {"fee", [](EditEventPage& edit) { edit.fillFeeModules(false); }, notDidNotStart},
        {"fee this year", [](EditEventPage& edit) { edit.fillFeeModules(true); },
         notDidNotStart +
             " and (M.[actualEndDate] is null or M.[actualEndDate] >= '2025-01-01') and "
             "(M.[actualStartDate] is not null or M.[proposedStartDate] < '2026-01-01')"},
        {"not started", [](EditEventPage& edit) { edit.fillModulesNotStarted(); },
         " and M.[proposedStartDate] is null and M.[actualStartDate] is null"},
        {"due to end", [](EditEventPage& edit) { edit.fillModulesDueToEnd(); },
         " and M.[actualEndDate] is null and (M.[actualStartDate] is null or M.[proposedEndDate] <= '2025-07-15')"},
        {"to resume", [](EditEventPage& edit) { edit.fillModulesToResume(); },
         " and" + status + "in " +
             in({CHOICE(ModuleEnrolmentStatus, proposed), CHOICE(ModuleEnrolmentStatus, training),
                 CHOICE(ModuleEnrolmentStatus, didNotStart)})},
        {"without result", [](EditEventPage& edit) { edit.fillModulesWithoutResult(); },
         notDidNotStart +
             " and (M.[mark] is null or not exists (select 1 from [Mark] K where K.[_identity] = "
             "M.[mark] and K.[outcome] in ('60', '65')))"},
        {"successful", [](EditEventPage& edit) { edit.fillSuccessfulModules(); },
         " and exists (select 1 from [Mark] K where K.[_identity] = M.[mark] and K.[isSuccess] = 1)"},
        {"to cancel", [](EditEventPage& edit) { edit.fillModulesToCancel(); },
         " and" + status + "in " + proposedOrTraining},
    };
    for (const Case& each : cases) {
        std::vector<int> expected;
        std::istringstream lines(other(base + each.where));
        for (std::string line; std::getline(lines, line);)
            if (!line.empty())
                expected.push_back(std::stoi(line));
        EditEventPage& edit = openNew(CHOICE(EventType, comment));
        each.fill(edit);
        std::vector<int> filled;
        decltype(edit.record.modules)::Iterate rows(edit.record.modules);
        while (EventAlter::Module* row = rows.next())
            if (row->moduleEnrolment.identity() > 1000)
                filled.push_back(row->moduleEnrolment.identity());
        // Neither select promises an order, so both lists are sorted and only the sets of rows are
        // compared.
        std::sort(expected.begin(), expected.end());
        std::sort(filled.begin(), filled.end());
        EXPECT_EQ(expected, filled) << each.name;
        // Guards against a case that proves nothing: if the random rows gave a condition no match,
        // two empty lists would be equal.
        EXPECT_FALSE(expected.empty()) << each.name;
        edit.discard();
        pump();
    }
}

// The unit-of-study fills: the next census date's units not yet on a notice; the units whose
// modules ended on a date, each marked as its modules agree, and the event dated by their end.
TEST_P(EditEventPageServer, TheUnitOfStudyFillsFollowTheirModules)
{
    const int unitOfStudy = insert(schema::table::UnitOfStudy, {{"identifier", "'UOS9'"}, {"name", "'Loan unit'"}});
    int day = 0;
    // Makes an enrolment in the one unit of study. Each gets a date of its own, 1 January, 2
    // January and so on, which keeps the rows apart; the text allows for nine. The census date and
    // the mark are passed as SQL, so a null is written as the word.
    auto unit = [&](const std::string& census, const std::string& mark) {
        return insert(schema::table::UnitOfStudyEnrolment,
                      {{"enrolment", "1"},
                       {"unitOfStudy", std::to_string(unitOfStudy)},
                       {"unitOfStudyDate", "'2025-01-0" + std::to_string(++day) + "'"},
                       {"censusDate", census},
                       {"mark", mark}});
    };
    const int withdrawn = unit("'2025-03-31'", "null");
    const int credit = unit("'2025-03-31'", item(CHOICE(UnitOfStudyMark, creditTransfer)));
    const int mixed = unit("'2025-06-30'", "null");
    const int noticed = unit("'2025-03-31'", "null");
    const int creditMark = insert(schema::table::Mark,
                                  {{"code", "'CT'"},
                                   {"name", "'Credit'"},
                                   {"outcome", "'60'"},
                                   {"type", item(CHOICE(MarkType, finalAssessment))}});
    const int passMark = insert(schema::table::Mark,
                                {{"code", "'PA'"},
                                 {"name", "'Pass'"},
                                 {"outcome", "'20'"},
                                 {"isSuccess", "1"},
                                 {"type", item(CHOICE(MarkType, finalAssessment))}});
    // Adds a module enrolment and ties it to a unit. The end date is SQL text, quotes included,
    // and a mark of 0 means none.
    auto inUnit = [&](const std::string& code, framework::ModelOfChoiceItem* status, int unitEnrolment,
                      const std::string& ended, int mark) {
        const int row = module(code, status);
        other("update [ModuleEnrolment] set [unitOfStudyEnrolment] = " + std::to_string(unitEnrolment) +
              ", [actualEndDate] = " + ended + ", [mark] = " + (mark == 0 ? "null" : std::to_string(mark)) +
              " where [_identity] = " + std::to_string(row));
    };
    // The withdrawn unit has a withdrawn and a not started module, ended 1 and 10 May, so it ended
    // on 10 May and its modules agree. The credit unit has one module with outcome 60. The mixed
    // unit has one passed on 10 May and one still in training, so it has not ended and its modules
    // do not agree.
    inUnit("U1", CHOICE(ModuleEnrolmentStatus, withdrawn), withdrawn, "'2025-05-01'", 0);
    inUnit("U2", CHOICE(ModuleEnrolmentStatus, didNotStart), withdrawn, "'2025-05-10'", 0);
    inUnit("U3", CHOICE(ModuleEnrolmentStatus, assessed), credit, "'2025-05-10'", creditMark);
    inUnit("U4", CHOICE(ModuleEnrolmentStatus, assessed), mixed, "'2025-05-10'", passMark);
    inUnit("U5", CHOICE(ModuleEnrolmentStatus, training), mixed, "null", 0);
    const int notice = addEvent(CHOICE(EventType, vetFeeHelpIn));
    // Puts the unit "noticed" on a notice. The detail row below takes the identity of this
    // unit-of-study event, as the two describe the same entry.
    const int noticeRow =
        insert(schema::table::UnitOfStudyEvent,
               {{"event", std::to_string(notice)}, {"unitOfStudyEnrolment", std::to_string(noticed)}});
    insert(schema::table::VetFeeHelpInUnitOfStudy,
           {{"_identity", std::to_string(noticeRow)}, {"unitOfStudy", std::to_string(noticeRow)}});
    // Gives each row as the identity of its unit enrolment and the number of its mark, 0 where no
    // mark was set.
    auto units = [](EditEventPage& edit) {
        std::vector<std::pair<int, int>> found;
        decltype(edit.record.unitsOfStudy)::Iterate each(edit.record.unitsOfStudy);
        while (EventAlter::UnitOfStudy* row = each.next())
            found.emplace_back(row->unitOfStudyEnrolment.identity(), int(row->mark.itemNumber()));
        // Units of one census date come in no order of their own.
        std::sort(found.begin(), found.end());
        return found;
    };
    const int withdrawnMark = CHOICE(UnitOfStudyMark, withdrawn)->identity();
    const int creditTransfer = CHOICE(UnitOfStudyMark, creditTransfer)->identity();

    EditEventPage& census = openNew(CHOICE(EventType, comment));
    fabrication::DateValue date(census.record, schema::column::Event_date);
    // The date is filled by the call. It becomes 31 March, the earliest census date with a unit
    // not yet on a notice, although that is before the pinned today. The unit of 30 June is left
    // for later, and the unit already on a notice is not taken.
    census.fillUnitsOfStudyNextCensus(date);
    EXPECT_EQ("31/03/2025", std::string(date.displayText().text()));
    EXPECT_EQ((std::vector<std::pair<int, int>>{{withdrawn, 0}, {credit, 0}}), units(census));
    decltype(census.record.unitsOfStudy)::Iterate rows(census.record.unitsOfStudy);
    while (EventAlter::UnitOfStudy* row = rows.next())
        EXPECT_EQ(row->unitOfStudyEnrolment.identity() == credit, row->vetFeeHelpIn.creditTransfer.storage().isTrue());
    census.discard();
    pump();

    EditEventPage& ended = openNew(CHOICE(EventType, comment));
    fabrication::DateValue on(ended.record, schema::column::Event_date);
    // The value starts as a copy of the event's date, 15 June 2025, and the three setters turn it
    // into 10 May.
    on.storage().assign(ended.record.date.storage());
    on.storage().setYear(2025);
    on.storage().setMonth(5);
    on.storage().setDay(10);
    ended.fillUnitsOfStudyEndedOn(on);
    // The mixed unit is absent although one of its modules ended on this very day, because its
    // other module has no end. The two units taken get the mark their modules agree on, and the
    // event takes the date they ended.
    EXPECT_EQ((std::vector<std::pair<int, int>>{{withdrawn, withdrawnMark}, {credit, creditTransfer}}), units(ended));
    EXPECT_EQ("10/05/2025", std::string(ended.record.date.displayText().text()));
    EXPECT_TRUE(ended.childrenFilled());
    ended.discard();
    pump();

    EditEventPage& disagreeing = openNew(CHOICE(EventType, comment));
    com::Retained<adt::SetOfInt> set;
    set.adopt(new adt::SetOfInt());
    set->insert(mixed);
    // A unit named in the set is taken whether or not it has ended. As its modules disagree it
    // gets no mark, and without a common end the event keeps today's date.
    disagreeing.fillUnitsOfStudyOfSet(set.get());
    EXPECT_EQ((std::vector<std::pair<int, int>>{{mixed, 0}}), units(disagreeing));
    EXPECT_EQ("15/06/2025", std::string(disagreeing.record.date.displayText().text()));
}

// A selection fills its module rows (none without one); a template of selected modules gives the
// rows its module type and its subject.
TEST_P(EditEventPageServer, ASelectionOrATemplateFillsTheModuleRows)
{
    const int first = module("S1", CHOICE(ModuleEnrolmentStatus, training));
    const int second = module("S2", CHOICE(ModuleEnrolmentStatus, training));
    // A third module of the same enrolment that is not selected. It would appear in the lists
    // below if a selection were ignored and the enrolment's modules filled instead.
    module("S3", CHOICE(ModuleEnrolmentStatus, training));
    com::Retained<adt::SetOfInt> selected;
    selected.adopt(new adt::SetOfInt());
    selected->insert(first);
    selected->insert(second);
    auto rows = [](EditEventPage& edit) {
        std::vector<std::pair<int, int>> found;
        decltype(edit.record.modules)::Iterate each(edit.record.modules);
        while (EventAlter::Module* row = each.next())
            found.emplace_back(row->moduleEnrolment.identity(), int(row->type.itemNumber()));
        std::sort(found.begin(), found.end());
        return found;
    };
    const int referenced = CHOICE(ModuleEventType, referenced)->identity();
    const int assessed = CHOICE(ModuleEventType, assessed)->identity();
    Opener opener(*this);

    EditEventPage::openAddForSelection(opener, var::Identity::create(1), CHOICE(EventType, comment), selected);
    EditEventPage& bySelection = opened();
    EXPECT_EQ((std::vector<std::pair<int, int>>{{first, referenced}, {second, referenced}}), rows(bySelection));
    // The selection takes the place of the usual filling from the enrolment. The log has not been
    // cleared since SetUp, so this covers the whole opening of the page.
    for (const std::string& hook : RecordingDelegate::log())
        EXPECT_NE("fillNewFromEnrolment", hook);
    bySelection.discard();
    pump();

    EditEventPage& none = openNew(CHOICE(EventType, comment));
    // Without a selection the fill does nothing and does not count the children as filled. This
    // differs from fillModulesToWithdraw, which counts as filled even when it finds no module.
    none.fillSelectedModules();
    EXPECT_FALSE(none.childrenFilled());
    EXPECT_EQ(0, none.record.modules.count());
    none.discard();
    pump();

    // Points into the set of templates, which is therefore held for the rest of the test.
    EventTemplateCache* assessment = nullptr;
    com::Retained<EventTemplateCache::Set> templates = EventTemplateCache::all();
    EventTemplateCache::Set::Iterate each(templates.get());
    for (EventTemplateCache* cached = nullptr; each.next(cached);)
        if (eventstest::text(cached->key) == "assessment")
            assessment = cached;
    ASSERT_NE(nullptr, assessment);
    EditEventPage::openFromTemplate(opener, var::Identity::create(1), assessment, selected);
    EditEventPage& byTemplate = opened();
    EXPECT_EQ((std::vector<std::pair<int, int>>{{first, assessed}, {second, assessed}}), rows(byTemplate));
    EXPECT_EQ("Assessment", std::string(byTemplate.record.subject.displayText().text()));
    EXPECT_TRUE(byTemplate.childrenFilled());
    // The form is headed with the template the person chose, not with its type, Training.
    std::string form;
    // Joined with a bar between the lines, unlike form(), so that a heading can be searched as a
    // cell of its own. This local also hides form() from here on.
    for (const std::string& line : document())
        form += line + "|";
    EXPECT_NE(std::string::npos, form.find("|Assessment|Date*:|")) << form;
    EXPECT_EQ(std::string::npos, form.find("|Training|")) << form;
    // And so is the page's place under "Where am I": "Add Event / Assessment".
    com::String title, detail;
    byTemplate.getTitle(title, detail);
    EXPECT_EQ("Add Event / Assessment", std::string(title.text()) + " / " + detail.text());
}

// Cases whose text or drawing is the same on every server: run on one.
class EditEventPageMariaDB : public EditEventPageServer {};

// SQL Server and Firebird run nowhere here: the fills' select as they would get it, with the
// mark's outcome joined.
TEST_P(EditEventPageMariaDB, TheFillsSelectAsSqlServerAndFirebirdReadIt)
{
    // Only the text is made: the select is written on a command that is then reset and not run.
    // The event needs nothing but its enrolment, since that is what the condition reads. It runs
    // on one server because the text for the other two does not depend on the server connected.
    EventAlterModulesInit query;
    EventAlter event;
    event.enrolment.storeIdentity(1);
    query.whereEnrolment(event);
    odbc::Command* command = application->queryCommand();
    fabrication::SqlSelect select(false);
    std::uint16_t parameter = 0;
    query.writeSelectText(select, *command, parameter, nullptr, nullptr);
    command->reset();
    const std::string sql = eventstest::text(select.text());
    EXPECT_NE(std::string::npos, sql.find("[Mark].[outcome]")) << sql;
    EXPECT_NE(std::string::npos, sql.find("[ModuleEnrolment].[internalTransfer] is null")) << sql;
    testsupport::expectSqlServerAndFirebirdText(*command, sql);
}

// A delegate the opener made and bound stays the page's; the event takes its type.
TEST_P(EditEventPageServer, ADelegateTheOpenerInstalledIsKept)
{
    com::Retained<EditEventPage> made = EditEventPage::createWithDelegate(nullptr, var::Identity::create(1));
    RecordingDelegate::create(*made, CHOICE(EventType, contact));
    EditEventDelegate* installed = made->delegate();
    show(made);
    // The recording factory is registered for contact too, so a page that replaced the delegate
    // would have one of the same class. Only comparing the pointers shows that the opener's own
    // was kept.
    EXPECT_EQ(installed, opened().delegate());
    EXPECT_EQ(CHOICE(EventType, contact), opened().eventType());
    EXPECT_EQ("Contact", std::string(opened().record.subject.displayText().text()));
}

// A new invoice goes on to its payment where the policy asks for it, unless the employer is
// invoiced.
TEST_P(EditEventPageServer, ANewInvoiceGoesOnToItsPaymentByPolicy)
{
    // An invoice has no delegate in this fixture and could not be saved without one. Appending the
    // type to the list lets TearDown take the factory out again.
    EditEventDelegate::registerFactory(CHOICE(EventType, invoice), &RecordingDelegate::create);
    recorded.push_back(CHOICE(EventType, invoice));
    std::vector<std::pair<int, int>> asked;
    // Records what the payment page was asked for and answers no page, so the test needs no real
    // payment. An argument that is not an identity is noted as 0, which would fail the comparison.
    PageFactories::addPage("EditEventPage.openReceivePayment", [&asked](const PageArguments& given) -> qv::Page* {
        auto* invoice = dynamic_cast<var::Identity*>(given.object);
        asked.emplace_back(given.number, invoice != nullptr ? invoice->identity() : 0);
        return nullptr;
    });
    // The payment follows only with the policy on and the employer not invoiced; each of the two
    // is changed alone to show that it stops the payment.
    struct Case {
        bool policy;
        bool employerInvoiced;
        bool followed;
    } const cases[] = {{true, false, true}, {true, true, false}, {false, false, false}};
    for (const Case& each : cases) {
        policy(each.policy ? R"({"invoiceAutomaticPayment":true})" : R"({"invoiceAutomaticPayment":false})");
        asked.clear();
        EditEventPage& edit = openNew(CHOICE(EventType, invoice));
        // The flag alone: the invoice's own row is its delegate's to fill.
        edit.record.invoice.employerInvoiced.storage().set(each.employerInvoiced ? 1 : 0);
        try {
            edit.saveAndFinish();
        } catch (com::Exception& failure) {
            FAIL() << failure.traceText().text();
        }
        pump();
        // The event's identity exists only after the save, so the expected pair is built here. The
        // page is finished by now, but the fixture still holds it and its record can be read.
        const std::vector<std::pair<int, int>> expected = each.followed
            ? std::vector<std::pair<int, int>>{{1, edit.record.identity()}}
            : std::vector<std::pair<int, int>>{};
        EXPECT_EQ(expected, asked) << each.policy << each.employerInvoiced;
    }
}

// Saving a new letter starts its print process with the new event; saving a new comment prints
// nothing.
TEST_P(EditEventPageServer, ANewDocumentEventPrintsAfterItsSave)
{
    EditEventDelegate::registerFactory(CHOICE(EventType, letter), &RecordingDelegate::create);
    recorded.push_back(CHOICE(EventType, letter));
    std::vector<std::string> asked;
    // Notes each request to print as the document's name and the event's identity, and shows no
    // page. It refers to the local list, so it is removed at the end of the test.
    PageFactories::addPage("ExecuteParchmentRulePage", [&asked](const PageArguments& given) -> qv::Page* {
        asked.push_back(given.text + " " + std::to_string(given.number));
        return nullptr;
    });
    for (framework::ModelOfChoiceItem* type : {CHOICE(EventType, letter), CHOICE(EventType, comment)}) {
        asked.clear();
        EditEventPage& edit = openNew(type);
        try {
            edit.saveAndFinish();
        } catch (com::Exception& failure) {
            FAIL() << failure.traceText().text();
        }
        pump();
        // The letter expects one request, "Letter" with the number its save has just given it. The
        // comment is the counter-example: it is saved in the same way and must ask for nothing.
        const std::vector<std::string> expected = type == CHOICE(EventType, letter)
            ? std::vector<std::string>{"Letter " + std::to_string(edit.record.identity())}
            : std::vector<std::string>{};
        EXPECT_EQ(expected, asked) << com::Atom::text(type->name());
    }
    PageFactories::remove("ExecuteParchmentRulePage");
}

// A course's folders in their sequence, whatever order they were added in; another course's are
// not among them.
TEST_P(EditEventPageServer, TheFolderListOfACourseFollowsTheSequence)
{
    // The rows are chosen so that the expected order is neither the order of adding nor the
    // alphabet, which would both put Electives before Stage 2. "Core" is the folder from SetUp,
    // made without a sequence, and comes first. The folder of course 2 has a sequence in between,
    // so a list that ignored the course would show it.
    insert(schema::table::CourseFolder,
           {{"_identity", "2"}, {"course", "1"}, {"name", "'Electives'"}, {"sequence", "3"}});
    insert(schema::table::CourseFolder,
           {{"_identity", "3"}, {"course", "2"}, {"name", "'Other course'"}, {"sequence", "2"}});
    insert(schema::table::CourseFolder,
           {{"_identity", "4"}, {"course", "1"}, {"name", "'Stage 2'"}, {"sequence", "2"}});
    EditEventDelegate::Folder::List folders;
    folders.load(1);
    std::vector<std::string> names;
    EditEventDelegate::Folder::List::Iterate each(&folders);
    EditEventDelegate::Folder* folder = nullptr;
    while (each.next(folder))
        names.push_back(folder->name.text());
    EXPECT_EQ((Lines{"Core", "Stage 2", "Electives"}), names);
}

// The page factories open the editor of an event and a new award deferral of an enrolment.
TEST_P(EditEventPageServer, TheFactoriesOpenTheEditorAndTheAwardDeferral)
{
    PageArguments arguments;
    arguments.number = addEvent(CHOICE(EventType, comment));
    show(PageFactories::makePage("EditEventPage", arguments));
    EXPECT_EQ(arguments.number, opened().identity()->identity());
    opened().discard();
    pump();
    // The same field means something else here: for the editor it was the event's identity, for
    // the award deferral it is the enrolment's, as the last expectation shows.
    arguments.number = 1;
    show(PageFactories::makePage("EditEventPage.addAwardDeferred", arguments));
    EXPECT_TRUE(opened().isAdding());
    EXPECT_EQ(CHOICE(EventType, awardDeferred), opened().eventType());
    EXPECT_EQ(1, opened().record.enrolment.identity());
}

// A new event on its recording delegate: the enrolment's rows, the heading, the date, trainer,
// subject and comment entries.
TEST_P(EditEventPageServer, TheEditorOfANewEventMatchesItsImage)
{
    // The image shows the entries with their values, such as the date that comes from the pinned
    // clock. A change to the fixture's names, the pinned day or the rows the delegate writes
    // therefore needs a new image.
    openNew(CHOICE(EventType, comment));
    EXPECT_EQ(
        testing_support::clientMatchesGolden(window(), win::Rect(), "event-edit-new.png", "source/Events/tests/data"),
        "ok\n");
}

// Parameterised tests do not run until their class is instantiated. The cases of the class for
// both servers run once on each, those of the other class on MariaDB alone; a new fixture class
// needs a line of its own here.
ODBC_ON_BOTH_SERVERS(EditEventPageServer);
ODBC_ON_MARIADB(EditEventPageMariaDB);

}  // namespace editeventpagetest
