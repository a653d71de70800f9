// The pre-enrolment's add sequence, editor and delete page headless over MariaDB and PostgreSQL,
// rows read back with the server's own client: the steps of the sequence and the row it saves, the
// funding row's checks per state as one table, the grid's add, delete and un-delete, the contract
// saved empty, the tuition marker, the enabling by funding type, the type picker of the report-to
// body, the employer's contact, the school, the duplicate, the delete of a row in use and the
// "preEnrolment" right on every save and delete, also of the pre-event pages drawn without it.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Application/Application.h"
#include "Application/PageFactories.h"
#include "Application/Policy.h"
#include "Courses/ListCoursesPage.h"
#include "FailureText.h"
#include "Lookups/FundingTypePages.h"
#include "Lookups/LookupsPages.h"
#include "LookupsTestSupport.h"
#include "People/EditStudentPage.h"
#include "PreEnrolments/PreEnrolmentPages.h"
#include "PreEnrolments/PreEnrolmentsPages.h"
#include "PreEnrolments/PreEventPages.h"
#include "PreEnrolments/TaskPages.h"
#include "ToolkitTestSupport.h"
#include "entries/DeletePage.h"
#include "schema/Localize.h"
#include "schema/ModelOfChoiceItem.h"
#include "toolkit/qvLink.h"
#include "values/AvetmissState.h"

using namespace lookupstest;

namespace preenrolmentpagestest {

using Lines = std::vector<std::string>;

class Editor : public EditPreEnrolmentPage {
public:
    Editor(var::Identity* identity, var::Identity* student, var::Identity* course)
    {
        setIdentity(identity);
        addFor(student, course);
    }
    bool showAttention(const com::String& text) override
    {
        attention.push_back(framework::localize(text).cString());
        return EditPreEnrolmentPage::showAttention(text);
    }
    std::vector<std::string> attention;
};

class PreEnrolmentPagesServer : public LookupsServer {
protected:
    void SetUp() override
    {
        LookupsServer::SetUp();
        if (HasFatalFailure())
            return;
        // The cases and images start without required funding and without employers; a case that
        // needs either turns it on.
        apptest::usePolicy(R"({"preFundingRequired":false,"employer":false,"employerContact":false})");
        if (!PageFactories::has("AddPreEnrolmentProcess"))
            registerPreEnrolmentsPages();
        if (!PageFactories::has("SelectFundingTypePage"))
            registerLookupsPages();
        for (int state : {1, 2, 5, 6})
            bodies[state] =
                insert(schema::table::ReportTo,
                       {{"state", std::to_string(state)}, {"identifier", "'RT" + std::to_string(state) + "'"}});
        ReportToTable& known = Application::singleton()->reportToBodies();
        known.clear();
        for (auto [state, body] : bodies)
            known.add(body, state);
        studentRow = student(person("Citizen", "Jane"), "S0001");
        courseRow = insert(schema::table::Course, {{"identifier", "'BSB30120'"}, {"name", "'Certificate III'"}});
        brandRow = insert(schema::table::Brand, {{"name", "'Main'"}});
        Application::singleton()->brands().clear();
        Application::singleton()->brands().add(brandRow, com::String("Main"), false);
    }
    void TearDown() override
    {
        leave();
        Policy::global().load(nullptr);
        LookupsServer::TearDown();
    }
    // A funding type of the state's body; an apprenticeship one when asked.
    int fundingType(int state, bool apprenticeship, const char* codeNational = "'10'")
    {
        return insert(schema::table::FundingType,
                      {{"name", "'Type " + std::to_string(++_types) + "'"},
                       {"reportTo", id(bodies[state])},
                       {"isApprenticeship", apprenticeship ? "1" : "0"},
                       {"codeNational", codeNational}});
    }
    Editor& openNew(int state)
    {
        leave();
        editor.adopt(
            new Editor(var::Identity::create(0), var::Identity::create(studentRow), var::Identity::create(courseRow)));
        show(editor);
        if (state != 0)
            chooseReportTo(*editor, state);
        return *editor;
    }
    Editor& openExisting(int row)
    {
        leave();
        editor.adopt(new Editor(var::Identity::create(row), nullptr, nullptr));
        show(editor);
        return *editor;
    }
    void chooseReportTo(Editor& edit, int state)
    {
        ASSERT_NE(nullptr, edit.reportToEntry.field());
        edit.reportToEntry.options().selectByValue(bodies[state]);
        pump();
    }
    void leave()
    {
        if (editor && fore() == editor.get()) {
            editor->discard();
            pump();
            if (qv::Link* discard = findLink("Discard Changes")) {
                discard->action().call(discard);
                pump();
            }
        }
        editor.clear();
    }
    EditPreEnrolmentPage::Funding* row(Editor& edit, int place = 1)
    {
        fabrication::EntryRecords_::Rows::Iterate walk(&edit.fundingsEntry);
        int at = 0;
        while (fabrication::EntryRecord_* each = walk.next())
            if (++at == place)
                return static_cast<EditPreEnrolmentPage::Funding*>(each);
        return nullptr;
    }
    void setType(Editor& edit, EditPreEnrolmentPage::Funding& funding, int type)
    {
        funding.child.type.loadReferred(type);
        funding.typeEntry.refresh();
        edit.entryChanged(&funding.typeEntry, false, true);
    }
    void fillRequired(Editor& edit, const char* start = "01/03/2025") { type(edit.startDateEntry, start); }
    bool save(Editor& edit)
    {
        bool saved = false;
        {
            com::AutoreleaseScope scope;
            saved = edit.save();
        }
        pump();
        return saved;
    }
    static bool enabled(fabrication::EntryWithFocus& entry)
    {
        return entry.field() != nullptr && entry.field()->isEnabled();
    }
    // A link of the page's menus: "on", "off" (greyed) or "absent".
    std::string menu(const std::string& text) const
    {
        qv::Link* link = findLink(text);
        return link == nullptr ? "absent" : link->isEnabled() ? "on" : "off";
    }
    void policy(Policy::Switch which, bool on) { Policy::global().boolean(which).set(on); }

    std::map<int, int> bodies;
    int studentRow = 0, courseRow = 0, brandRow = 0;
    com::Retained<Editor> editor;

private:
    int _types = 0;
};

// The sequence's steps: from the home page the student editor, the course, then the editor; with
// `enrolmentBasedOn` the qualification and the course based on it; from the student view no
// student step. Saved, the row is started, of the single active brand, the student and the course.
TEST_P(PreEnrolmentPagesServer, TheAddSequenceAsksWhatItLacksAndSavesAStartedRow)
{
    struct Case {
        bool student;
        bool basedOn;
        std::vector<std::string> steps;
    } const cases[] = {
        {false, false, {"student", "Select Course for Pre-Enrolment", "editor"}},
        {false,
         true,
         {"student", "Select Qualification for Pre-Enrolment", "Select Course for Pre-Enrolment", "editor"}},
        {true, false, {"Select Course for Pre-Enrolment", "editor"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(std::to_string(each.student) + std::to_string(each.basedOn));
        policy(Policy::enrolmentBasedOn, each.basedOn);
        PageArguments arguments;
        arguments.number = each.student ? studentRow : 0;
        com::Retained<qv::Process> made = PageFactories::makeProcess("AddPreEnrolmentProcess", arguments);
        EXPECT_EQ("Add Pre-Enrolment", std::string(framework::localize(made->name()).cString()));
        std::vector<std::string> steps;
        for (int at = 0; at < made->stepCount(); ++at) {
            qv::Page* step = made->stepAtIndex(at);
            if (dynamic_cast<EditStudentPage*>(step) != nullptr)
                steps.push_back("student");
            else if (dynamic_cast<SelectCoursePage*>(step) != nullptr) {
                com::String title, detail;
                step->getTitle(title, detail);
                steps.push_back(framework::localize(title).cString());
            } else if (dynamic_cast<EditPreEnrolmentPage*>(step) != nullptr)
                steps.push_back("editor");
        }
        EXPECT_EQ(each.steps, steps);
    }
    policy(Policy::enrolmentBasedOn, false);

    Editor& edit = openNew(1);
    fillRequired(edit);
    ASSERT_TRUE(save(edit)) << ::testing::PrintToString(edit.attention);
    const int saved = edit.record.identity();
    const std::string where = " from [PreEnrolment] where [_identity] = " + id(saved);
    EXPECT_EQ(std::to_string(CHOICE(PreEnrolmentStatus, started)->identity()), single("select [status]" + where));
    EXPECT_EQ(id(brandRow), single("select [brand]" + where));
    EXPECT_EQ(id(studentRow), single("select [student]" + where));
    EXPECT_EQ(id(courseRow), single("select [course]" + where));
    EXPECT_EQ(id(bodies[1]), single("select [reportTo]" + where));
}

// The funding row's checks by the funding type's state, as the enrolment's rows check them: the
// contract, the student identifier and the tuition fee rate, with the message naming the caption.
TEST_P(PreEnrolmentPagesServer, TheFundingChecksByState)
{
    policy(Policy::preFundingRequired, true);
    policy(Policy::tuitionFeeRate, true);
    struct Case {
        int state;
        const char* contract;
        const char* student;
        const char* message;
    } const cases[] = {
        {1, "1234567/1", nullptr, nullptr},
        {1, "1234567", nullptr, "Training Contract ID must be digits ending with /1, /2, ...!"},
        {5, "123A1", nullptr, nullptr},
        {5, "123T1", nullptr, nullptr},
        {5, "123B1", nullptr, "TRS Number must be digits ending with A1, A2, ..., T1, T2, ...!"},
        {2, "12345678", "1234567890", nullptr},
        {2, "1234567", nullptr, "DELTA Registration must be 8 digits long!"},
        {2, "", "123456789", "DELTA Student must be 10 digits long!"},
        {6, "123456789", "123456789", nullptr},
        {6, "", "1234567890", nullptr},
        {6, "12345678", nullptr, "Registration Number must be 9 digits long!"},
        {6, "", "12345678", "Trainee Identifier must be 9 or 10 digits long!"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(std::to_string(each.state) + " " + each.contract + " " + (each.student ? each.student : ""));
        Editor& edit = openNew(each.state);
        EditPreEnrolmentPage::Funding* funding = row(edit);
        ASSERT_NE(nullptr, funding);
        setType(edit, *funding, fundingType(each.state, true));
        funding->child.apprenticeshipContract.set(com::String(each.contract));
        bool accepted = funding->accepts(&funding->contractEntry);
        if (accepted && each.student != nullptr) {
            funding->child.apprenticeshipStudent.set(com::String(each.student));
            accepted = funding->accepts(&funding->studentIdEntry);
        }
        EXPECT_EQ(each.message == nullptr, accepted);
        if (each.message != nullptr) {
            ASSERT_FALSE(edit.attention.empty());
            EXPECT_EQ(each.message, edit.attention.back());
        }
    }

    // The tuition fee rate and its marker.
    struct Rate {
        long long cents;
        bool accepted;
        const char* marker;
    } const rates[] = {{9999, true, "9999"}, {10000, false, "ERROR"}, {-1, true, "BLANK"}, {850, true, "0850"}};
    for (const Rate& each : rates) {
        SCOPED_TRACE(each.cents);
        Editor& edit = openNew(2);
        EditPreEnrolmentPage::Funding* funding = row(edit);
        setType(edit, *funding, fundingType(2, true, "'11'"));
        ASSERT_TRUE(enabled(funding->tuitionFeeRateEntry));
        if (each.cents < 0)
            funding->child.tuitionFeeRate.setNull();
        else
            funding->child.tuitionFeeRate.storage().set(each.cents);
        funding->tuitionFeeRateEntry.refresh();
        edit.entryChanged(&funding->tuitionFeeRateEntry, false, true);
        pump();
        EXPECT_EQ(each.accepted, funding->accepts(&funding->tuitionFeeRateEntry));
        EXPECT_TRUE(mentions(document(), std::string("Reported as cents / hour (") + each.marker + ")"))
            << ::testing::PrintToString(document());
    }
}

// With `preFundingRequired` a new pre-enrolment has one empty row, "Add" and "Delete" greyed, and
// cannot be saved without its type; a row deleted and un-deleted is saved, one deleted at the save
// is removed; an empty contract is saved as an empty text.
TEST_P(PreEnrolmentPagesServer, TheFundingGridAddsDeletesAndSaves)
{
    policy(Policy::preFundingRequired, true);
    Editor& edit = openNew(1);
    ASSERT_NE(nullptr, row(edit));
    EXPECT_EQ(nullptr, row(edit, 2));
    edit.fundingGrid().select(1, 0);
    edit.fundingGrid().focusGrid();
    pump();
    EXPECT_EQ("off", menu("Add Funding"));
    EXPECT_EQ("off", menu("Delete Funding"));
    fillRequired(edit);
    EXPECT_FALSE(save(edit));
    EXPECT_EQ("0", count("PreEnrolment"));

    const int plain = fundingType(1, false);
    setType(edit, *row(edit), plain);
    ASSERT_TRUE(save(edit)) << ::testing::PrintToString(edit.attention);
    const int saved = edit.record.identity();
    EXPECT_EQ(id(plain), single("select [type] from [PreFunding] where [enrolment] = " + id(saved)));
    // Saved as an empty text, not null.
    EXPECT_EQ("1", count("PreFunding", "[apprenticeshipContract] = '' and [enrolment] = " + id(saved)));

    // Without the policy the row can be deleted: un-deleted it stays, deleted it goes.
    policy(Policy::preFundingRequired, false);
    for (bool undelete : {true, false}) {
        SCOPED_TRACE(undelete);
        Editor& again = openExisting(saved);
        again.fundingGrid().select(1, 0);
        again.fundingGrid().deleteSelected();
        EXPECT_FALSE(enabled(row(again)->typeEntry));
        if (undelete)
            again.fundingGrid().undeleteSelected();
        ASSERT_TRUE(save(again)) << ::testing::PrintToString(again.attention);
        EXPECT_EQ(undelete ? "1" : "0", count("PreFunding", "[enrolment] = " + id(saved)));
    }
    Editor& empty = openExisting(saved);
    EXPECT_EQ(nullptr, row(empty));
    EXPECT_EQ("on", menu("Add Funding"));
}

// A funding type that is not an apprenticeship greys the centre, the dates, the contract and the
// student identifier; the type picker is the report-to body's, and without a body there is none.
TEST_P(PreEnrolmentPagesServer, TheFundingTypeEnablesTheRowAndItsPickerIsTheBodys)
{
    // Without a body the entry offers no picker at all.
    Editor& none = openNew(0);
    none.fundingGrid().addFunding();
    pump();
    ASSERT_NE(nullptr, row(none));
    EXPECT_EQ(nullptr, row(none)->pageFor(&row(none)->typeEntry, 0, 0));

    Editor& edit = openNew(2);
    edit.fundingGrid().addFunding();
    pump();
    EditPreEnrolmentPage::Funding* funding = row(edit);
    ASSERT_NE(nullptr, funding);
    const int apprenticeship = fundingType(2, true);
    const int plain = fundingType(2, false);
    fundingType(1, true);
    com::Retained<qv::Page> made = funding->pageFor(&funding->typeEntry, 0, 0);
    setType(edit, *funding, apprenticeship);
    for (fabrication::EntryWithFocus* each : std::initializer_list<fabrication::EntryWithFocus*>{
             &funding->apprenticeshipCentreEntry, &funding->apprenticeshipCommencementDateEntry,
             &funding->apprenticeshipCompletionDateEntry, &funding->contractEntry, &funding->studentIdEntry})
        EXPECT_TRUE(enabled(*each));
    setType(edit, *funding, plain);
    for (fabrication::EntryWithFocus* each : std::initializer_list<fabrication::EntryWithFocus*>{
             &funding->apprenticeshipCentreEntry, &funding->apprenticeshipCommencementDateEntry,
             &funding->apprenticeshipCompletionDateEntry, &funding->contractEntry, &funding->studentIdEntry})
        EXPECT_FALSE(enabled(*each));
    EXPECT_TRUE(enabled(funding->typeEntry));

    // The picker, asked for before a type is typed, lists the body's types alone, the other body's
    // left out; it is shown once the editor is left, keeping the body it was made for.
    auto* picker = dynamic_cast<SelectFundingTypePage*>(made.get());
    ASSERT_NE(nullptr, picker);
    leave();
    showPage(picker);
    EXPECT_EQ((std::vector<int>{apprenticeship, plain}), listed(picker->grid().query));
}

// The state 1 form has the booking row; changing the body to a state 2 one rebuilds the rows with
// the dates, industry code and tuition fee rate instead.
TEST_P(PreEnrolmentPagesServer, ChangingTheReportToRebuildsTheFundingRows)
{
    policy(Policy::tuitionFeeRate, true);
    Editor& edit = openNew(1);
    edit.fundingGrid().addFunding();
    pump();
    EXPECT_TRUE(mentions(document(), "Training Contract ID")) << ::testing::PrintToString(document());
    EXPECT_TRUE(mentions(document(), "pre-booked ATTP"));
    EXPECT_FALSE(mentions(document(), "Reported as cents / hour"));
    chooseReportTo(edit, 2);
    EXPECT_TRUE(mentions(document(), "DELTA Registration")) << ::testing::PrintToString(document());
    EXPECT_TRUE(mentions(document(), "DELTA Student"));
    EXPECT_TRUE(mentions(document(), "Industry Code (ANZSIC)"));
    EXPECT_TRUE(mentions(document(), "Reported as cents / hour"));
    EXPECT_FALSE(mentions(document(), "pre-booked ATTP"));
}

// The employer's primary contact fills an empty contact; unticking "VET in Schools?" greys the
// school.
TEST_P(PreEnrolmentPagesServer, TheEmployerFillsTheContactAndTheTickGreysTheSchool)
{
    policy(Policy::employer, true);
    policy(Policy::employerContact, true);
    policy(Policy::vetInSchools, true);
    policy(Policy::school, true);
    const int acme = employer("Acme");
    const int boss = contact(person("Boss", "Bob"), acme);
    other("update [Employer] set [primaryContact] = " + id(boss) + " where [_identity] = " + id(acme));
    Editor& edit = openNew(1);
    edit.employerEntry.suggestionChosen(acme);
    pump();
    EXPECT_EQ(boss, edit.record.employerContact.isNull() ? 0 : edit.record.employerContact.identity());

    edit.vetInSchoolsEntry.tickState().setTicked(true);
    edit.vetInSchoolsEntry.tickChanged();
    pump();
    EXPECT_TRUE(enabled(edit.schoolEntry));
    edit.vetInSchoolsEntry.tickState().setTicked(false);
    edit.vetInSchoolsEntry.tickChanged();
    pump();
    EXPECT_FALSE(enabled(edit.schoolEntry));
}

// A second pre-enrolment of one student, course and start date gets the duplicate page; the
// delete page of a pre-enrolment with pre-events shows it in use and deletes nothing.
TEST_P(PreEnrolmentPagesServer, DuplicatesAndRowsInUseAreRefused)
{
    Editor& first = openNew(1);
    fillRequired(first);
    ASSERT_TRUE(save(first));
    const int saved = first.record.identity();
    // Edited, the student and the report-to body are values, no longer entries.
    openExisting(saved);
    EXPECT_EQ(nullptr, editor->reportToEntry.field()) << ::testing::PrintToString(document());
    EXPECT_TRUE(mentions(document(), "New South Wales")) << ::testing::PrintToString(document());
    Editor& second = openNew(1);
    fillRequired(second);
    EXPECT_FALSE(save(second));
    EXPECT_NE(nullptr, dynamic_cast<fabrication::DuplicatePage*>(fore())) << ::testing::PrintToString(document());
    EXPECT_EQ("1", count("PreEnrolment"));
    fore()->previousStep();
    pump();
    leave();

    insert(schema::table::PreEvent,
           {{"enrolment", id(saved)},
            {"date", "'2025-03-02'"},
            {"subject", "'Called'"},
            {"type", std::to_string(CHOICE(PreEventType, contact)->identity())}});
    showPage(DeletePreEnrolmentPage::create(var::Identity::create(saved), nullptr));
    EXPECT_EQ("Delete Pre-Enrolment?", document().at(0));
    click("Confirm Delete");
    EXPECT_TRUE(mentions(document(), "Unable to Delete!")) << ::testing::PrintToString(document());
    EXPECT_EQ("1", count("PreEnrolment", "[_identity] = " + id(saved)));
}

// Without the "preEnrolment" right the save and the delete are refused, nothing written.
TEST_P(PreEnrolmentPagesServer, SavesAndDeletesAskThePreEnrolmentRight)
{
    Editor& edit = openNew(1);
    fillRequired(edit);
    deny(schema::item::Entry_preEnrolment, false, Add);
    EXPECT_THROW(edit.save(), e::AccessDenied);
    allowEverything();
    EXPECT_EQ("0", count("PreEnrolment"));
    ASSERT_TRUE(save(edit));
    const int saved = edit.record.identity();
    leave();
    DeletePreEnrolmentPage& remove = showPage(DeletePreEnrolmentPage::create(var::Identity::create(saved), nullptr));
    deny(schema::item::Entry_preEnrolment, false, Delete);
    EXPECT_THROW(remove.confirmDelete(), e::AccessDenied);
    allowEverything();
    EXPECT_EQ("1", count("PreEnrolment"));
}

// An editor or a delete page of a pre-enrolment or a pre-event drawn while the "preEnrolment"
// right is missing, reached so or left open as the right went: drawn with its link greyed, and the
// save or delete driven past the link refused, nothing written.
TEST_P(PreEnrolmentPagesServer, AnEditorOrDeletePageDrawnWithoutTheRightGreysItsLinkAndRefuses)
{
    const int pre = insert(schema::table::PreEnrolment,
                           {{"student", id(studentRow)},
                            {"course", id(courseRow)},
                            {"reportTo", id(bodies[1])},
                            {"startDate", "'2025-02-01'"},
                            {"vetInSchools", "0"},
                            {"status", std::to_string(CHOICE(PreEnrolmentStatus, started)->identity())}});
    const int called = insert(schema::table::PreEvent,
                              {{"enrolment", id(pre)},
                               {"date", "'2025-03-02'"},
                               {"subject", "'Called'"},
                               {"type", std::to_string(CHOICE(PreEventType, contact)->identity())}});
    enum Shown { PreEnrolmentEditor, PreEnrolmentDelete, PreEventEditor, PreEventDelete };
    struct Case {
        const char* what;
        Shown shown;
        Right denied;
        bool deniedWhileOpen;
        const char* refusal;
    } const cases[] = {
        {"a pre-enrolment add reached", PreEnrolmentEditor, Add, false,
         "Save Changes\nYour Roles do not give the right to add Pre-Enrolments."},
        {"a pre-enrolment edit reached", PreEnrolmentEditor, Edit, false,
         "Save Changes\nYour Roles do not give the right to edit Pre-Enrolments."},
        {"a pre-enrolment edit left open", PreEnrolmentEditor, Edit, true,
         "Save Changes\nYour Roles do not give the right to edit Pre-Enrolments."},
        {"a pre-enrolment delete reached", PreEnrolmentDelete, Delete, false,
         "Confirm Delete\nYour Roles do not give the right to delete Pre-Enrolments."},
        {"a pre-enrolment delete left open", PreEnrolmentDelete, Delete, true,
         "Confirm Delete\nYour Roles do not give the right to delete Pre-Enrolments."},
        {"a pre-event add reached", PreEventEditor, Add, false,
         "Save Changes\nYour Roles do not give the right to add Pre-Enrolments."},
        {"a pre-event edit reached", PreEventEditor, Edit, false,
         "Save Changes\nYour Roles do not give the right to edit Pre-Enrolments."},
        {"a pre-event edit left open", PreEventEditor, Edit, true,
         "Save Changes\nYour Roles do not give the right to edit Pre-Enrolments."},
        {"a pre-event delete reached", PreEventDelete, Edit, false,
         "Confirm Delete\nYour Roles do not give the right to edit Pre-Enrolments."},
        {"a pre-event delete left open", PreEventDelete, Edit, true,
         "Confirm Delete\nYour Roles do not give the right to edit Pre-Enrolments."},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        if (!each.deniedWhileOpen)
            deny(schema::item::Entry_preEnrolment, false, each.denied);
        const bool adding = each.denied == Add;
        fabrication::EditPage* edited = nullptr;
        fabrication::DeletePage* removed = nullptr;
        switch (each.shown) {
        case PreEnrolmentEditor: {
            Editor& edit = adding ? openNew(1) : openExisting(pre);
            fillRequired(edit, "01/04/2025");
            edited = &edit;
            break;
        }
        case PreEventEditor: {
            EditPreEventPage& edit =
                showPage(adding ? EditPreEventPage::createWithType(var::Identity::create(0), var::Identity::create(pre),
                                                                   CHOICE(PreEventType, comment))
                                : EditPreEventPage::create(var::Identity::create(called)));
            type(edit.subjectEntry, "Changed");
            edited = &edit;
            break;
        }
        case PreEnrolmentDelete:
            removed = &showPage(DeletePreEnrolmentPage::create(var::Identity::create(pre), nullptr));
            break;
        case PreEventDelete: removed = &showPage(DeletePreEventPage::create(var::Identity::create(called))); break;
        }
        qv::Page* drawn = edited != nullptr ? static_cast<qv::Page*>(edited) : removed;
        if (each.deniedWhileOpen) {
            deny(schema::item::Entry_preEnrolment, false, each.denied);
            drawn->refresh();
            pump();
        }
        // An editor greys its save; a delete page refuses its own build, and writes no link.
        EXPECT_EQ(edited != nullptr ? "off" : "-",
                  LookupsServer::menu(edited != nullptr ? "Save Changes" : "Confirm Delete"))
            << ::testing::PrintToString(menuLines());
        if (removed != nullptr) {
            EXPECT_TRUE(removed->buildRefused());
        }
        EXPECT_TRUE(edited != nullptr ? edited->saveRule().greys() : removed->deleteRule().greys());
        EXPECT_EQ(std::string("Access Denied\n - Access denied to: ") + each.refusal, testing_support::failureText([&] {
                      if (edited != nullptr)
                          edited->save();
                      else
                          removed->confirmDelete();
                  }));
        if (edited != nullptr)
            LookupsServer::leave(*edited);
        allowEverything();
        EXPECT_EQ("2025-02-01", single("select [startDate] from [PreEnrolment]").substr(0, 10));
        EXPECT_EQ("1", count("PreEnrolment"));
        EXPECT_EQ("Called", single("select [subject] from [PreEvent]"));
        EXPECT_EQ("1", count("PreEvent"));
    }
}

// A pre-enrolment without pre-events is deleted with its funding rows.
TEST_P(PreEnrolmentPagesServer, ADeleteTakesTheFundingRowsWithIt)
{
    Editor& edit = openNew(1);
    fillRequired(edit);
    edit.fundingGrid().addFunding();
    pump();
    setType(edit, *row(edit), fundingType(1, false));
    ASSERT_TRUE(save(edit)) << ::testing::PrintToString(edit.attention);
    const int saved = edit.record.identity();
    leave();
    ASSERT_EQ("1", count("PreFunding"));
    showPage(DeletePreEnrolmentPage::create(var::Identity::create(saved), nullptr));
    click("Confirm Delete");
    EXPECT_EQ("0", count("PreEnrolment"));
    EXPECT_EQ("0", count("PreFunding"));
}

// The editor's form in a state 1 and a state 2 body with an apprenticeship funding row, held
// against their reference images (VANTO_UPDATE_GOLDEN=1 makes them anew, to be looked at).
TEST_P(PreEnrolmentPagesServer, TheEditorMatchesItsImages)
{
    policy(Policy::tuitionFeeRate, true);
    for (int state : {1, 2}) {
        SCOPED_TRACE(state);
        Editor& edit = openNew(state);
        edit.fundingGrid().addFunding();
        pump();
        setType(edit, *row(edit), fundingType(state, true, "'11'"));
        pump();
        const std::string name = "preenrolment-edit-state" + std::to_string(state) + ".png";
        EXPECT_EQ("ok\n",
                  testing_support::clientMatchesGolden(window(), win::Rect(), name.c_str(),
                                                       "source/PreEnrolments/tests/data"));
    }
}

ODBC_ON_BOTH_SERVERS(PreEnrolmentPagesServer);

}  // namespace preenrolmentpagestest
