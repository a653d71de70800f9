// The student's AVETMISS editor headless over MariaDB and PostgreSQL: the state entries by the
// states the student's enrolments report to (and the report-to of an enrolment being added), the
// entry rules, Victoria's employment details, the WA student number check (its sum checked
// against python3-stdnum's Luhn), the disability and prior-education checks, the Victorian
// student number row as it is saved, the question on leaving with changes, printing the USI,
// the state query and the VSN statements as SQL Server and Firebird get them, and the Victorian
// and the WA form against their reference images (VANTO_UPDATE_GOLDEN=1 makes them anew).

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "Application/Policy.h"
#include "DialectText.h"
#include "People/EditStudentAvetmissPage.h"
#include "PeopleTestSupport.h"
#include "RecordServerSupport.h"
#include "Shared/AddEnrolmentDetail.h"
#include "ToolkitTestSupport.h"
#include "ViewPage/ReportContext.h"
#include "core/comException.h"
#include "odbc/odbcCommand.h"
#include "platform/ProcessStart.h"
#include "recordclasses/raw/RawEnrolment.h"
#include "recordclasses/raw/RawReportTo.h"
#include "records/SqlSelect.h"
#include "schema/Localize.h"
#include "toolkit/qvElect.h"
#include "toolkit/qvField.h"
#include "toolkit/qvProcess.h"

using namespace peopletest;

namespace {

// The page under test with two taps: what it complains of and what it offers to choose from are
// kept, so a test can read both after the event that caused them.
class AvetmissEditor : public EditStudentAvetmissPage {
public:
    // With a detail the page works on the detail's own identity objects, and the student number
    // passed in is ignored; that is how the row added by a save can be read back from the detail.
    // Without one it gets fresh identities, 0 standing for an AVETMISS row not known yet.
    AvetmissEditor(int student, AddEnrolmentDetail* detail)
        : EditStudentAvetmissPage(detail != nullptr ? detail->studentAvetmiss() : var::Identity::create(0),
                                  detail != nullptr ? detail->student() : var::Identity::create(student), detail)
    {}
    // Kept after localizing, so tests compare with "WA Student Number can not be verified..." and
    // not with the text holding {StudentAvetmiss.waStudentNumber}. The base still runs and its
    // result is passed on, so the page behaves as usual.
    bool showAttention(const com::String& text) override
    {
        attention.push_back(framework::localize(text).cString());
        return EditStudentAvetmissPage::showAttention(text);
    }
    // The base is not called: the choice is held back here and the test runs an item of it itself.
    void showElect(qv::Elect* elect, qv::Link*) override { shown = elect; }

    // Grows until the test clears it. Several tests compare the whole list, so it has to be
    // cleared before a second step on the same form.
    std::vector<std::string> attention;
    // Held here because the test counts and runs the items after the click that made them has
    // returned.
    com::Retained<qv::Elect> shown;
};

// The report run: it keeps what it was opened with.
class FakeReportPage : public fabrication::EntryPage {
public:
    // Object and number are copied out of the arguments, as the test looks at them once the page
    // is already in front.
    explicit FakeReportPage(const PageArguments& given)
        : EntryPage(com::String("Report")), object(given.object), number(given.number)
    {}
    void writeBody(fabrication::SectWriter& writer) override { writer.heading(com::String("A report")); }

    // What the report is run for; the printing test expects a ReportContext in it.
    com::Retained<com::Object> object;
    int number;
};

// False for a greyed entry and also for one that has no field on the page. Where the difference
// matters, a test has to check field() first.
bool enabled(fabrication::EntryWithFocus& entry) { return entry.field() != nullptr && entry.field()->isEnabled(); }

// Brings up an editor over a real database with the clock and the policy fixed, and holds the
// helpers that store rows, work the entries as a user would and read back what was saved. The
// helpers that assert are void: a failure ends the helper, not the test that called it.
class EditStudentAvetmissServer : public ExistingPersonServerTest {
protected:
    void SetUp() override
    {
        ExistingPersonServerTest::SetUp();
        // A fatal failure in the base's SetUp returns from that function alone; without this check
        // the set-up would go on after it.
        if (HasFatalFailure())
            return;
        // Stands in for the real report page under the name the editor asks for. The factory holds
        // this fixture's pointer, so TearDown has to remove it before the fixture is gone.
        PageFactories::addPage("ExecuteReportPage", [this](const PageArguments& given) {
            ++reportsRun;
            return com::autorelease(new FakeReportPage(given));
        });
        // The policy is shared by the whole process; an empty one here keeps a test from depending
        // on the one run before.
        Policy::global().load(nullptr);
        // 10:00 on 15/06/2024. The age of 34 for a birth on 03/04/1990 and the refusal of the
        // school year 2025 both rest on this date.
        com::pinLocalNow(com::Clock(day(15, 6, 2024)).value() + 10 * com::Clock::Hour);
    }
    void TearDown() override
    {
        // Clock, policy and page factory live longer than the fixture, so they are put back here,
        // and the editor is let go before the base takes down what it set up.
        com::pinLocalNow(0);
        Policy::global().load(nullptr);
        editor.clear();
        PageFactories::remove("ExecuteReportPage");
        ExistingPersonServerTest::TearDown();
    }

    // Replaces the whole policy, not single keys. If the JSON is not an object the assertion
    // returns early and the previous policy stays in force.
    void setPolicy(const char* json)
    {
        json::JsonObject* object = nullptr;
        ASSERT_TRUE(json::Json::parse(com::String(json))->isObject(object));
        Policy::global().load(object);
    }
    // A plain record saved, what it requires and the test leaves out filled first.
    void save(fabrication::Record& record)
    {
        // Objects autoreleased while the record is filled and saved go when the helper returns
        // instead of piling up through a test.
        com::AutoreleaseScope scope;
        // Required references are filled through rowOf, so records saved in one test share their
        // rows in tables the test does not care about.
        recordclassestest::fillRequired(record, [this](framework::ModelOfTable* table) { return rowOf(table); });
        recordclassestest::saveReported(application->database(), record);
    }
    // A row of the table for the references a test does not look at, made once; the training
    // organisation is the database's only one.
    int rowOf(framework::ModelOfTable* table)
    {
        // A table not met before gets 0, which means "not made yet". The reference stays valid
        // while other tables are added, as a std::map does not move its elements.
        int& made = madeRows[table];
        if (made == 0 && table == schema::table::TrainingOrganisation) {
            // An empty table gives an empty text here, which becomes 0, and the row is then
            // inserted below like that of other tables.
            const std::string stored = single("select min([_identity]) from [TrainingOrganisation]");
            made = stored.empty() ? 0 : std::stoi(stored);
        }
        if (made == 0)
            made = insert(table, {});
        return made;
    }
    // A student of a person born on 03/04/1990 (none: no date of birth); its identity.
    int storedStudent(bool withDob = true)
    {
        // The student's own number is built from the person's identity, for example S17 for person
        // 17, so students made in one test do not collide.
        const int born = withDob ? person("Citizen", "Jane", "", day(3, 4, 1990)) : person("Citizen", "Jane");
        return student(born, ("S" + std::to_string(born)).c_str());
    }
    // The organisation's report-to of the state (one a state), made on first use.
    int reportTo(int state)
    {
        // 0 means not made yet. Students enrolled in the same state share this one report-to, as a
        // second one for that state is not wanted.
        int& made = reportTos[state];
        if (made != 0)
            return made;
        RawReportTo row;
        row.state.setItemNumber(std::uint32_t(state));
        save(row);
        return made = row.identity();
    }
    // An enrolment of the student reporting to the report-to of the state.
    void enrolled(int student, int state)
    {
        RawEnrolment row;
        row.student.storeIdentity(student);
        // May save a report-to first, which is harmless as this enrolment is itself not saved
        // until the end.
        row.reportTo.storeIdentity(reportTo(state));
        // A course of its own: a student is enrolled in a course once.
        row.course.storeIdentity(
            insert(schema::table::Course, {{"identifier", "'C" + std::to_string(++courses) + "'"}}));
        // Comes last, when student, report-to and course are set; what is still required and empty
        // is filled by save.
        save(row);
    }
    // The student's AVETMISS row, its codes as given or those of an English-speaking Australian
    // in full-time work.
    int avetmissRow(int student, std::map<std::string, std::string> codes = {})
    {
        // The values are SQL literals: a text brings its own quotes, as in '1101', while NULL and
        // numbers are given bare.
        std::map<std::string, std::string> columns = {
            {"atSchool", "'N'"},
            {"country", "'1101'"},
            {"employmentStatus", "'01'"},
            {"hasDisability", "'N'"},
            {"hasPriorEducation", "'N'"},
            {"highestSchoolLevel", "'12'"},
            {"indigenousStatus", "'4'"},
            {"language", "'1201'"},
            {"proficiencyInEnglish", "''"},
            {"surveyContactStatus", "'A'"},
            {"yearOfHighestSchoolLevel", "'2010'"},
            {"occupation", "'1'"},
            {"industryOfEmployment", "'A'"},
        };
        // A code given by the test replaces the default of the same name; a column without a
        // default, such as disabilityAdvice, is added.
        for (const auto& [column, value] : codes)
            columns[column] = value;
        std::vector<std::pair<std::string, std::string>> values = {{"student", std::to_string(student)}};
        for (const auto& each : columns)
            values.push_back(each);
        return insert(schema::table::StudentAvetmiss, values);
    }
    // Shows a fresh editor that reads the rows as they are now. Rows a test wants to see on the
    // form must be stored before this call.
    AvetmissEditor& showEditor(int student, AddEnrolmentDetail* detail = nullptr)
    {
        // An editor still in front may hold changes, and showing another page over it would bring
        // up the question on saving. Discarding it first, and pumping until that is done, avoids
        // this.
        if (editor && fore() == editor.get()) {
            editor->discard();
            pump();
        }
        // The previous editor is let go here, so a form reference from an earlier call must not be
        // used any more. The tests keep such references in blocks of their own for that reason.
        editor.adopt(new AvetmissEditor(student, detail));
        show(editor);
        return *editor;
    }
    std::string text() const { return joined(document()); }
    bool shows(const std::string& part) const { return text().find(part) != std::string::npos; }
    // Sets the code the way the entry is drawn: as options, by selecting the item and then
    // reporting the change, since selecting alone does not run the entry's rules; otherwise by
    // setting the code.
    void choose(fabrication::ClassificationEntry& entry, const char* code)
    {
        ASSERT_NE(entry.field(), nullptr);
        if (entry.usesOptions()) {
            ASSERT_TRUE(entry.options().selectByCode(com::String(code))) << code;
            entry.optionChanged();
        } else {
            entry.setCode(com::String(code));
        }
        // The rules that follow a choice may write the page again, so messages are run before the
        // test looks at any field.
        pump();
    }
    // The number is the value of the option, not its position or a truth value: for the employment
    // details 1 is "Not supplied".
    void choose(fabrication::BooleanEntry& entry, int number)
    {
        ASSERT_TRUE(entry.options().selectByValue(number));
        entry.selectionChanged();
        pump();
    }
    // The state is set first and the change reported after, as the handler reads the new state.
    void tick(fabrication::BooleanEntry& entry, bool on)
    {
        entry.tickState().setTicked(on);
        entry.tickChanged();
        pump();
    }
    void tick(fabrication::ExistEntry& entry, bool on)
    {
        entry.setTicked(on);
        entry.tickChanged();
        pump();
    }
    // Finds a row by its place in the list, counted from 0: index 0 is code 11 and index 1 is code
    // 12. An index past the end gives null, which the callers do not test for, so it has to be in
    // range.
    static EditStudentAvetmissPage::Disability* disability(AvetmissEditor& form, int index)
    {
        fabrication::EntryRecords_::Rows::Iterate walk(&form.disabilityRows);
        fabrication::EntryRecord_* each = walk.next();
        for (int at = 0; each != nullptr && at < index; ++at)
            each = walk.next();
        return static_cast<EditStudentAvetmissPage::Disability*>(each);
    }
    // The same walk over the prior education rows; index 4 is code 514.
    static EditStudentAvetmissPage::PriorEducation* prior(AvetmissEditor& form, int index)
    {
        fabrication::EntryRecords_::Rows::Iterate walk(&form.priorEducationRows);
        fabrication::EntryRecord_* each = walk.next();
        for (int at = 0; each != nullptr && at < index; ++at)
            each = walk.next();
        return static_cast<EditStudentAvetmissPage::PriorEducation*>(each);
    }
    // Saves by the keyboard. The outcome is read from fore(): a refused save leaves the form in
    // front. Another page in front usually means it was saved, but the duplicate student number
    // shows a page of its own as well.
    void saveForm()
    {
        control('S');
        pump();
    }
    // A null item picks the blank option, whose value is 0. Where no blank is offered this fails,
    // so the test of an allocated number clears the selection directly instead.
    void chooseVsn(AvetmissEditor& form, framework::ModelOfChoiceItem* item)
    {
        ASSERT_TRUE(form.vsnStatusEntry.options().selectByValue(item != nullptr ? int(item->identity()) : 0));
        form.vsnStatusEntry.selectionChanged();
        pump();
    }
    // NULL and an empty text both read as "" here; a test that must tell them apart counts rows
    // with a condition instead.
    std::string column(const std::string& table, const std::string& name, int student)
    {
        return single("select [" + name + "] from [" + table + "] where [student] = " + std::to_string(student));
    }
    // The text starts at "from"; the count is put in front of it.
    int rows(const std::string& sql) { return std::stoi(single("select count(*) " + sql)); }

    com::Retained<AvetmissEditor> editor;
    int reportsRun = 0;
    // Identities by table for rowOf; 0 or no entry means the table has no row made yet.
    std::map<framework::ModelOfTable*, int> madeRows;
    std::map<int, int> reportTos;
    // Numbers the course identifiers, C1, C2 and so on, to keep them distinct across the students
    // of a test.
    int courses = 0;
};

// ---- The state entries -------------------------------------------------------------------------

TEST_P(EditStudentAvetmissServer, TheStateEntriesFollowTheStatesReportedTo)
{
    struct Case {
        const char* name;
        std::vector<int> states;
        const char* policy;
        // The first flag covers two entries and their note, which come and go together. None of
        // the flags is about the employment details: those are worked out from the states in the
        // loop.
        bool proficiencyAndYear, lui, vsn, wa;
    };
    // The NCVER pair differs in the policy alone: the policy brings the student number entries
    // without a Victorian enrolment, but not the employment details. The last case shows that the
    // entries of two states add up.
    const Case cases[] = {
        {"none", {}, "{}", false, false, false, false},
        {"WA", {5}, "{}", true, false, false, true},
        {"Queensland", {3}, "{}", false, true, false, false},
        {"Victoria", {2}, "{}", false, false, true, false},
        {"NCVER", {9}, "{}", false, false, false, false},
        {"NCVER with the VSN policy", {9}, R"({"victorianStudentNumber": true})", false, false, true, false},
        {"Victoria and WA", {2, 5}, "{}", true, false, true, true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // Set anew for each case, as the VSN policy would otherwise carry over into the case after
        // it.
        setPolicy(each.policy);
        const int jane = storedStudent();
        // Both texts are emptied because a stored value shows its entry by itself; with the
        // default year 2010 the year would be there in all the cases.
        avetmissRow(jane, {{"proficiencyInEnglish", "''"}, {"yearOfHighestSchoolLevel", "''"}});
        for (int state : each.states)
            enrolled(jane, state);
        AvetmissEditor& form = showEditor(jane);
        // All ten states are asked, not just those enrolled in, so one reported by mistake is
        // noticed too.
        for (int state = 0; state <= 9; ++state) {
            const bool reported = std::find(each.states.begin(), each.states.end(), state) != each.states.end();
            EXPECT_EQ(reported, form.reportToState(state)) << state;
        }
        EXPECT_EQ(each.proficiencyAndYear, form.proficiencyEntry.field() != nullptr) << text();
        EXPECT_EQ(each.proficiencyAndYear, form.yearEntry.field() != nullptr) << text();
        EXPECT_EQ(each.proficiencyAndYear, shows(" removed from AVETMISS release 8.0")) << text();
        EXPECT_EQ(each.lui, form.luiEntry.field() != nullptr);
        EXPECT_EQ(each.lui, shows(" Learner Unique Identifier (LUI)")) << text();
        EXPECT_EQ(each.vsn, form.vsnEntry.field() != nullptr);
        // The age line comes with the student number entries: born 03/04/1990, the birthday of
        // 2024 is past on 15 June, which makes 34.
        EXPECT_EQ(each.vsn, shows(", 34 years of age (03/04/1990).")) << text();
        EXPECT_EQ(each.wa, shows("WA Student Number:")) << text();
        // The employment details are Victoria's alone.
        const bool victoria = std::find(each.states.begin(), each.states.end(), 2) != each.states.end();
        // Kept apart from the vsn flag: under the policy case vsn is true while this is false.
        EXPECT_EQ(victoria, form.employedEntry.field() != nullptr);
    }
    // States run from 0 to 9, so 10 is the first number outside. The editor asked is the one left
    // from the last case.
    EXPECT_THROW(editor->reportToState(10), e::OutOfBounds);
}

// The option only writes the page again: what was chosen stays.
TEST_P(EditStudentAvetmissServer, TheRelease7OptionShowsTheRemovedFields)
{
    // There is no enrolment and both values are stored empty, so nothing but the option can bring
    // the two entries up.
    const int jane = storedStudent();
    avetmissRow(jane, {{"proficiencyInEnglish", "''"}, {"yearOfHighestSchoolLevel", "''"}});
    AvetmissEditor& form = showEditor(jane);
    // Differs from the stored 4, so a page that read its row again when rewritten would show 4 and
    // be caught.
    choose(form.indigenousStatusEntry, "1");
    // On and then off, as the entries must also go away again.
    for (bool shown : {true, false}) {
        SCOPED_TRACE(shown);
        qv::Tick* option = findTick();
        ASSERT_NE(nullptr, option) << joined(menuLines());
        option->value().setTicked(shown);
        pump();
        EXPECT_EQ(shown, form.proficiencyEntry.field() != nullptr) << text();
        EXPECT_EQ(shown, form.yearEntry.field() != nullptr) << text();
        EXPECT_EQ("1", std::string(form.indigenousStatusEntry.text().text()));
    }
}

TEST_P(EditStudentAvetmissServer, AStudentWithoutADateOfBirthIsOfUnknownAge)
{
    const int jane = storedStudent(false);
    avetmissRow(jane);
    // The Victorian enrolment is needed: the line with the age is written with the student number
    // entries.
    enrolled(jane, 2);
    showEditor(jane);
    EXPECT_TRUE(shows(", unknown age.")) << text();
    EXPECT_FALSE(shows("years of age")) << text();
}

// A new student in the add-enrolment sequence has no enrolment yet: the Victorian report-to chosen
// for the new one shows the Victorian entries, and the page adds the student's row.
TEST_P(EditStudentAvetmissServer, TheReportToOfAnEnrolmentBeingAddedCounts)
{
    // With this policy a new row starts out with the not-stated codes instead of blanks.
    setPolicy(R"({"studentAvetmissNotSpecified": true})");
    const int jane = storedStudent();
    AddEnrolmentDetail* detail = AddEnrolmentDetail::create();
    // The page shares this identity object, which is why showEditor gets 0 for the student below.
    detail->student()->setIdentity(jane);
    {
        AvetmissEditor& form = showEditor(0, detail);
        // The detail has no AVETMISS row yet, so the page is there to add one.
        EXPECT_TRUE(form.isAdding());
        EXPECT_FALSE(form.reportToState(2));
        EXPECT_EQ(nullptr, form.vsnEntry.field());
    }
    // The state is handed over along with the row's identity; the detail is asked for it because
    // no enrolment is stored that could tell.
    detail->setReportTo(reportTo(2), avetmiss::AvetmissState(2));
    AvetmissEditor& form = showEditor(0, detail);
    EXPECT_TRUE(form.reportToState(2));
    EXPECT_NE(nullptr, form.vsnEntry.field()) << text();
    EXPECT_NE(nullptr, form.employedEntry.field()) << text();
    EXPECT_TRUE(shows("Citizen")) << text();

    // Added with the not-stated codes the policy fills in; the detail takes the new row.
    EXPECT_EQ("@@", std::string(form.employmentStatusEntry.text().text()));
    // 1 is "Not supplied". It leaves the occupation empty, which the list of codes below expects.
    choose(form.employedEntry, 1);
    saveForm();
    ASSERT_NE(fore(), &form) << text() << ::testing::PrintToString(form.attention);
    const std::string added =
        single("select [_identity] from [StudentAvetmiss] where [student] = " + std::to_string(jane));
    // Checked before the conversion, as std::stoi throws on an empty text.
    ASSERT_NE("", added);
    // The save wrote the new row's identity into the object shared with the detail, so the steps
    // after this one find the row.
    EXPECT_EQ(std::stoi(added), detail->studentAvetmiss()->identity());
    std::vector<std::string> codes;
    for (const char* name : {"surveyContactStatus", "country", "language", "proficiencyInEnglish", "indigenousStatus",
                             "hasDisability", "highestSchoolLevel", "yearOfHighestSchoolLevel", "atSchool",
                             "hasPriorEducation", "employmentStatus", "occupation"})
        codes.push_back(column("StudentAvetmiss", name, jane));
    // In the order of the names above. Not all of them are not-stated codes: the survey contact
    // status starts as A, while proficiency and occupation are stored empty.
    EXPECT_EQ((std::vector<std::string>{"A", "@@@@", "@@@@", "", "@", "@", "@@", "@@@@", "@", "@", "@@", ""}), codes);
    // Nothing was ticked and no student number status was chosen, so the save adds no rows beside
    // the main one.
    EXPECT_EQ(0, rows("from [StudentDisability]"));
    EXPECT_EQ(0, rows("from [VictorianStudentNumber]"));
}

// ---- The entry rules ---------------------------------------------------------------------------

TEST_P(EditStudentAvetmissServer, TheEntriesFollowWhatIsChosen)
{
    setPolicy(R"({"vetFeeHelp": true})");
    const int jane = storedStudent();
    // Stored as the opposite of what the steps below choose, so each rule has something to change:
    // another country and language, a proficiency, a disability with advice.
    avetmissRow(jane,
                {{"country", "'2100'"},
                 {"language", "'2101'"},
                 {"proficiencyInEnglish", "'2'"},
                 {"hasDisability", "'Y'"},
                 {"disabilityAdvice", "1"}});
    // No where clause is needed, as this is the one AVETMISS row in the table at this point.
    const int owner = std::stoi(single("select [_identity] from [StudentAvetmiss]"));
    // Code 12 is the second row of the list, which is why index 1 is expected to be ticked further
    // down.
    insert(schema::table::StudentDisability, {{"studentAvetmiss", std::to_string(owner)}, {"disability", "'12'"}});
    AvetmissEditor& form = showEditor(jane);
    // The tick is not stored but follows from the codes: 2100 and 2101 are not 1101 and 1201.
    EXPECT_FALSE(form.englishSpeakingAustralianEntry.booleanValue());
    EXPECT_TRUE(enabled(form.countryEntry));
    ASSERT_NE(nullptr, form.proficiencyEntry.field()) << "a stored proficiency is shown";
    EXPECT_TRUE(enabled(form.proficiencyEntry));

    // English-speaking Australian: Australia and English, both greyed.
    tick(form.englishSpeakingAustralianEntry, true);
    EXPECT_EQ("1101", std::string(form.countryEntry.text().text()));
    EXPECT_EQ("1201", std::string(form.languageEntry.text().text()));
    EXPECT_FALSE(enabled(form.countryEntry));
    EXPECT_FALSE(enabled(form.languageEntry));
    EXPECT_EQ("English only", std::string(form.proficiencyEntry.options().selectedText().text()));
    // Unticking frees the two entries again, which the language choices below depend on.
    tick(form.englishSpeakingAustralianEntry, false);
    EXPECT_TRUE(enabled(form.languageEntry));

    // A language that needs no proficiency: the empty code, "English only", greyed; another
    // language enables it again with a blank caption.
    struct Language {
        const char* code;
        bool englishOnly;
    };
    // Greyed, free, greyed again: the order makes the entry change in both directions, and the
    // last one leaves the proficiency empty for the save at the end.
    for (const Language& each : {Language{"9701", true}, Language{"2101", false}, Language{"@@@@", true}}) {
        SCOPED_TRACE(each.code);
        choose(form.languageEntry, each.code);
        EXPECT_EQ(!each.englishOnly, enabled(form.proficiencyEntry));
        fabrication::ClassificationEntry& proficiency = form.proficiencyEntry;
        // It is the same item each time, the one with the empty code; its caption alone changes
        // between "English only" and blank.
        qv::OptionItem* blank = nullptr;
        ASSERT_TRUE(proficiency.options().findItemByCode(com::String(""), blank));
        EXPECT_EQ(each.englishOnly ? "English only" : "", std::string(blank->text().text()));
        if (each.englishOnly) {
            // The stored proficiency 2 must be gone, not just greyed, or it would be saved with a
            // language it does not fit.
            EXPECT_EQ("", std::string(proficiency.text().text()));
        }
    }

    // Has disability "N": every tick cleared and greyed, and the advice with them.
    EXPECT_TRUE(disability(form, 1)->exists.isTicked());
    // Checked while still free, so that the greying afterwards is known to come from the N.
    EXPECT_TRUE(enabled(form.disabilityAdviceEntry));
    choose(form.hasDisabilityEntry, "N");
    // The count comes from the record and the rows from the page, so the two have to run in step
    // for the index to be in range.
    for (int index = 0; index < form.row.disabilities.count(); ++index) {
        EXPECT_FALSE(disability(form, index)->exists.isTicked()) << index;
        EXPECT_FALSE(enabled(disability(form, index)->exists)) << index;
    }
    EXPECT_FALSE(enabled(form.disabilityAdviceEntry));
    // Asked of the record and not of the entry: a greyed entry could still leave the old advice to
    // be saved.
    EXPECT_TRUE(form.row.disabilityAdvice.isNull());

    // Did not go to school: the year is not stated, greyed.
    form.showRelease7Fields.setTicked(true);
    form.refresh();
    pump();
    ASSERT_NE(nullptr, form.yearEntry.field());
    // Replaces the stored year 2010, which would contradict never having gone to school.
    choose(form.highestSchoolLevelEntry, "02");
    EXPECT_EQ("@@@@", std::string(form.yearEntry.text().text()));
    EXPECT_FALSE(enabled(form.yearEntry));

    saveForm();
    ASSERT_NE(fore(), &form) << text() << ::testing::PrintToString(form.attention);
    // The row with code 12 stored at the start is deleted by the save, as its tick was cleared.
    EXPECT_EQ(0, rows("from [StudentDisability]"));
    EXPECT_EQ("", column("StudentAvetmiss", "disabilityAdvice", jane));
    EXPECT_EQ("@@@@", column("StudentAvetmiss", "yearOfHighestSchoolLevel", jane));
    // The last language chosen was the not-stated one, so the 2 from the start was replaced by the
    // empty code.
    EXPECT_EQ("", column("StudentAvetmiss", "proficiencyInEnglish", jane));
}

TEST_P(EditStudentAvetmissServer, AYearOfSchoolAheadOfTodayIsRefused)
{
    const int jane = storedStudent();
    avetmissRow(jane);
    AvetmissEditor& form = showEditor(jane);
    // The default row holds 2010, and that is enough to show the entry without a WA enrolment.
    ASSERT_NE(nullptr, form.yearEntry.field()) << "a stored year is shown";
    // Today is 15/06/2024.
    struct Case {
        const char* year;
        bool accepted;
    };
    // The current year still passes, and so does the not-stated code, which is no number to
    // compare with.
    for (const Case& each : {Case{"2025", false}, Case{"2024", true}, Case{"@@@@", true}, Case{"1999", true}}) {
        SCOPED_TRACE(each.year);
        // The list is compared as a whole, so the message for 2025 must not be left over in the
        // next case.
        form.attention.clear();
        type(form.yearEntry, each.year);
        EXPECT_EQ(each.accepted, form.yearEntry.validate(false));
        EXPECT_EQ(each.accepted ? std::vector<std::string>{}
                                : std::vector<std::string>{"Year Of Highest School Level cannot be in the future!"},
                  form.attention);
    }
}

TEST_P(EditStudentAvetmissServer, AYesWithoutATickIsRefused)
{
    const int jane = storedStudent();
    avetmissRow(jane);
    AvetmissEditor& form = showEditor(jane);
    // A yes alone frees the ticks but selects none of them.
    choose(form.hasDisabilityEntry, "Y");
    EXPECT_TRUE(enabled(disability(form, 0)->exists));
    saveForm();
    EXPECT_EQ(fore(), &form);
    EXPECT_EQ(std::vector<std::string>{"At least one Disability must be selected!"}, form.attention);
    fabrication::Entry* focused = nullptr;
    ASSERT_TRUE(form.focusedEntry(focused));
    // The focus goes to the yes/no entry rather than to the first tick, so the user can also
    // answer no.
    EXPECT_EQ(&form.hasDisabilityEntry, focused);

    // With the disability settled, the next save gets as far as the prior education and fails
    // there alone.
    tick(disability(form, 0)->exists, true);
    choose(form.hasPriorEducationEntry, "Y");
    form.attention.clear();
    saveForm();
    EXPECT_EQ(fore(), &form);
    EXPECT_EQ(std::vector<std::string>{"At least one Prior Education must be selected!"}, form.attention);
    ASSERT_TRUE(form.focusedEntry(focused));
    EXPECT_EQ(&form.hasPriorEducationEntry, focused);

    // Any row would do here; the test counts the stored row and does not look at its code.
    tick(prior(form, 2)->exists, true);
    saveForm();
    ASSERT_NE(fore(), &form) << ::testing::PrintToString(form.attention);
    EXPECT_EQ(1, rows("from [StudentDisability] where [disability] = '11'"));
    EXPECT_EQ(1, rows("from [StudentPriorEducation]"));
    // Without a Victorian enrolment the recognition is not asked and must reach the database as
    // NULL.
    EXPECT_EQ(0, rows("from [StudentPriorEducation] where [recognition] is not null"));
}

// ---- Victoria's employment details --------------------------------------------------------------

TEST_P(EditStudentAvetmissServer, VictorianEmploymentDetailsFollowTheStatus)
{
    const int jane = storedStudent();
    // Both codes are left out, while the default status 01 stays. That makes a stored row the
    // Victorian rules do not accept as it is.
    avetmissRow(jane, {{"occupation", "NULL"}, {"industryOfEmployment", "NULL"}});
    enrolled(jane, 2);
    AvetmissEditor& form = showEditor(jane);
    // In work: the details must be supplied, and both codes are required.
    EXPECT_FALSE(enabled(form.employedEntry));
    // Greyed with this caption because with status 01 the user has no choice in it.
    EXPECT_EQ("Must be supplied", std::string(form.employedEntry.options().selectedText().text()));
    EXPECT_TRUE(enabled(form.occupationEntry));
    EXPECT_FALSE(form.allowsNull(&form.occupationEntry));
    EXPECT_FALSE(form.allowsNull(&form.industryEntry));
    saveForm();
    EXPECT_EQ(fore(), &form);
    // Two codes are missing but one message is expected: the save stops at the first entry that
    // fails.
    ASSERT_EQ(1u, form.attention.size()) << text();
    EXPECT_NE(std::string::npos, form.attention[0].find("cannot be left blank!")) << form.attention[0];

    // Without work: the details may be given, "Supplied" to start with.
    choose(form.employmentStatusEntry, "06");
    EXPECT_TRUE(enabled(form.employedEntry));
    // Changing the status turns the fixed answer into a choice, and it starts out on the answer
    // that keeps the codes open.
    EXPECT_EQ("Supplied", std::string(form.employedEntry.options().selectedText().text()));
    EXPECT_TRUE(enabled(form.industryEntry));
    // "Not supplied": greyed, and stored as empty texts.
    choose(form.employedEntry, 1);
    EXPECT_FALSE(enabled(form.occupationEntry));
    EXPECT_FALSE(enabled(form.industryEntry));
    form.attention.clear();
    saveForm();
    ASSERT_NE(fore(), &form) << ::testing::PrintToString(form.attention);
    EXPECT_EQ("06", column("StudentAvetmiss", "employmentStatus", jane));
    EXPECT_EQ("", column("StudentAvetmiss", "occupation", jane));
    EXPECT_EQ("", column("StudentAvetmiss", "industryOfEmployment", jane));
    // Counted with = '' on purpose: NULL would not match, though column() above would read it as
    // "" as well.
    EXPECT_EQ(1, rows("from [StudentAvetmiss] where [occupation] = '' and [industryOfEmployment] = ''"));

    // Shown again: codes held mean the details were supplied.
    other("update [StudentAvetmiss] set [occupation] = '2'");
    AvetmissEditor& again = showEditor(jane);
    EXPECT_EQ("Supplied", std::string(again.employedEntry.options().selectedText().text()));
}

// For Victoria a ticked prior education says how it is recognised; elsewhere it is not asked.
TEST_P(EditStudentAvetmissServer, VictoriaAsksHowATickedPriorEducationIsRecognised)
{
    // A yes without any row ticked, so the first tick is made by the test itself.
    const int jane = storedStudent();
    avetmissRow(jane, {{"hasPriorEducation", "'Y'"}});
    {
        // Before the enrolment exists: the entry is not on the page and may stay empty.
        AvetmissEditor& form = showEditor(jane);
        EXPECT_EQ(nullptr, prior(form, 0)->recognition.field());
        EXPECT_TRUE(form.allowsNull(&prior(form, 0)->recognition));
    }
    enrolled(jane, 2);
    AvetmissEditor& form = showEditor(jane);
    EditStudentAvetmissPage::PriorEducation* certificate = prior(form, 4);
    ASSERT_NE(nullptr, certificate->recognition.field());
    // On the page but greyed until its row is ticked, though it already counts as required on the
    // line below.
    EXPECT_FALSE(enabled(certificate->recognition));
    EXPECT_FALSE(form.allowsNull(&certificate->recognition));
    tick(certificate->exists, true);
    EXPECT_TRUE(enabled(certificate->recognition));
    saveForm();
    EXPECT_EQ(fore(), &form);
    ASSERT_EQ(1u, form.attention.size()) << text();
    EXPECT_NE(std::string::npos, form.attention[0].find("cannot be left blank!")) << form.attention[0];
    choose(certificate->recognition, "A");
    // Goes through although the recognition of the other rows is blank: being required does not
    // hold an unticked row back.
    saveForm();
    ASSERT_NE(fore(), &form) << ::testing::PrintToString(form.attention);
    EXPECT_EQ("514", single("select [priorEducation] from [StudentPriorEducation] where [recognition] = 'A'"));
    // Unticked, the recognition is greyed again.
    AvetmissEditor& again = showEditor(jane);
    // Opposite direction on the stored row, which comes up ticked with its recognition free.
    tick(prior(again, 4)->exists, false);
    EXPECT_FALSE(enabled(prior(again, 4)->recognition));
}

// ---- The WA student number ---------------------------------------------------------------------

TEST(WaStudentNumber, TheChecksAgreeWithLuhn)
{
    // The function gives the message with the field's placeholder still in it; the name is put in
    // when the page shows it, so these texts differ from the ones the field test expects.
    const char* const Short = "{StudentAvetmiss.waStudentNumber} must be 10 digits long!";
    const char* const Digits = "{StudentAvetmiss.waStudentNumber} can only contain digits!";
    const char* const Verify = "{StudentAvetmiss.waStudentNumber} can not be verified, please check it and try again!";
    struct Case {
        const char* number;
        const char* fault;
    };
    // Length comes first, then digits, then the sum: 12345A7890 has ten characters and fails on
    // the letter, and a leading blank counts as a character that is no digit. An empty number has
    // no fault, as it need not be given.
    std::vector<Case> cases = {{"", nullptr},          {"12345", Short},       {"12345678901", Short},
                               {"12345A7890", Digits}, {" 234567890", Digits}, {"1234567890", Verify}};
    // Valid numbers, and each with its last digit off by one, as python3-stdnum makes them.
    const platform::CapturedRun made =
        platform::runAndCapture({"/usr/bin/python3", "-c",
                                 "import random\nfrom stdnum import luhn\nrandom.seed(7)\nfor _ in range(12):\n"
                                 "    body = ''.join(random.choice('0123456789') for _ in range(9))\n"
                                 "    good = body + luhn.calc_check_digit(body)\n"
                                 "    bad = body + str((int(good[-1]) + 1) % 10)\n"
                                 "    assert luhn.is_valid(good) and not luhn.is_valid(bad)\n"
                                 "    print(good, bad)\n"
                                 "print(luhn.is_valid('1234567890'))\n"});
    // Without Python or the stdnum module the test fails here, with the output shown, and is not
    // skipped.
    ASSERT_EQ(0, made.exitCode) << made.output;
    std::vector<std::string> numbers;
    std::istringstream lines(made.output);
    std::string good, bad;
    // Reads two words at a time, the valid number and the one spoilt from it.
    while (lines >> good >> bad) {
        if (good == "False")
            break;
        numbers.push_back(good);
        numbers.push_back(bad);
    }
    // Twelve pairs. Fewer would mean the output was not read as expected, and the loop below would
    // check too little without saying so.
    ASSERT_EQ(24u, numbers.size()) << made.output;
    EXPECT_NE(std::string::npos, made.output.find("False")) << "1234567890 fails Luhn";
    // The cases point into these strings, so the list must not be changed from here on; otherwise
    // the pointers would no longer hold.
    for (size_t at = 0; at < numbers.size(); at += 2) {
        cases.push_back({numbers[at].c_str(), nullptr});
        cases.push_back({numbers[at + 1].c_str(), Verify});
    }
    for (const Case& each : cases) {
        SCOPED_TRACE(each.number);
        // Null means no fault. Both sides turn it into an empty text, so the comparison is by
        // content and not by pointer.
        const char* fault = EditStudentAvetmissPage::waStudentNumberFault(com::String(each.number));
        EXPECT_EQ(std::string(each.fault != nullptr ? each.fault : ""), std::string(fault != nullptr ? fault : ""));
    }
}

TEST_P(EditStudentAvetmissServer, TheWaStudentNumberFieldRefusesWhatFails)
{
    const int jane = storedStudent();
    avetmissRow(jane);
    enrolled(jane, 5);
    AvetmissEditor& form = showEditor(jane);
    ASSERT_NE(nullptr, form.waEntry.field()) << text();
    // Ten digits, so it gets past the first two checks and fails on the sum.
    type(form.waEntry, "1234567890");
    EXPECT_FALSE(form.waEntry.validate(false));
    EXPECT_EQ(std::vector<std::string>{"WA Student Number can not be verified, please check it and try again!"},
              form.attention);
    // Luhn over 123456789, doubling from the right: 9+8+5+6+1+4+6+2+2 = 43, so the last digit has
    // to be 7 to reach 50.
    type(form.waEntry, "1234567897");
    saveForm();
    ASSERT_NE(fore(), &form) << ::testing::PrintToString(form.attention);
    EXPECT_EQ("1234567897", column("StudentAvetmiss", "waStudentNumber", jane));
}

// ---- The Victorian student number --------------------------------------------------------------

TEST_P(EditStudentAvetmissServer, TheVictorianStudentNumberIsSavedByItsStatus)
{
    // Two students, because the rule against duplicates shows up between students alone. The
    // blocks below build on each other: each starts from the row the one before left.
    const int jane = storedStudent();
    const int john = student(person("Smith", "John", "", day(1, 1, 2000)), "S-John");
    for (int each : {jane, john}) {
        avetmissRow(each);
        enrolled(each, 2);
    }
    const std::string janeVsn = "from [VictorianStudentNumber] where [student] = " + std::to_string(jane);

    // New, with a number typed: the number goes, the row is unique by the student.
    {
        AvetmissEditor& form = showEditor(jane);
        chooseVsn(form, schema::item::VictorianStudentNumberIs_new);
        EXPECT_FALSE(enabled(form.vsnEntry));
        // Typed past the greyed entry, to show that the save itself drops the number and does not
        // rely on the entry being closed.
        type(form.vsnEntry, "123456782");
        saveForm();
        ASSERT_NE(fore(), &form) << ::testing::PrintToString(form.attention) << text() << joined(menuLines());
        EXPECT_EQ("", column("VictorianStudentNumber", "vsn", jane));
        // With the student's identity in "unique", the empty numbers of two students do not count
        // as the same.
        EXPECT_EQ(std::to_string(jane), column("VictorianStudentNumber", "unique", jane));
    }
    // Supplied: the number stays, and must be unique ("unique" 0).
    {
        AvetmissEditor& form = showEditor(jane);
        chooseVsn(form, schema::item::VictorianStudentNumberIs_supplied);
        EXPECT_TRUE(enabled(form.vsnEntry));
        type(form.vsnEntry, "123456782");
        saveForm();
        ASSERT_NE(fore(), &form) << ::testing::PrintToString(form.attention);
        EXPECT_EQ("123456782", column("VictorianStudentNumber", "vsn", jane));
        // With 0 here, two rows holding the same number clash, which is what the step with the
        // second student relies on.
        EXPECT_EQ("0", column("VictorianStudentNumber", "unique", jane));
        // The row from the first block was changed, not joined by a second one.
        EXPECT_EQ(1, rows(janeVsn));
    }
    // Saved again with the number as it was: the row stays as it is.
    {
        AvetmissEditor& form = showEditor(jane);
        // Gives the save something to do; the student's own number must not be taken for a
        // duplicate of itself.
        choose(form.indigenousStatusEntry, "1");
        saveForm();
        ASSERT_NE(fore(), &form) << text() << ::testing::PrintToString(form.attention);
        EXPECT_EQ("1", column("StudentAvetmiss", "indigenousStatus", jane));
        EXPECT_EQ("123456782", column("VictorianStudentNumber", "vsn", jane));
    }
    // The same number supplied for another student: a duplicate, and nothing of that save stays.
    {
        AvetmissEditor& form = showEditor(john);
        chooseVsn(form, schema::item::VictorianStudentNumberIs_supplied);
        type(form.vsnEntry, "123456782");
        // A change to the other table in the same save, so the check below can show that it was
        // undone along with the student number.
        choose(form.indigenousStatusEntry, "1");
        saveForm();
        // Here another page in front does not mean success: it is the one that tells of the
        // duplicate.
        ASSERT_NE(fore(), &form);
        EXPECT_NE(std::string::npos, text().find("would create a duplicate")) << text();
        EXPECT_EQ(0, rows("from [VictorianStudentNumber] where [student] = " + std::to_string(john)));
        EXPECT_EQ("4", column("StudentAvetmiss", "indigenousStatus", john));
        // Back from the message to the form, which keeps what was entered.
        fore()->previousStep();
        pump();
        ASSERT_EQ(fore(), &form);
        // The failed insert must not leave the row marked as stored, or the next save would try to
        // update a row that does not exist.
        EXPECT_TRUE(form.vsnRow.isNew());
        // The form still holds changes; discarded, it goes without the question on saving.
        form.discard();
        pump();
    }
    // Cleared while never allocated nor printed: the row goes.
    {
        AvetmissEditor& form = showEditor(jane);
        EXPECT_TRUE(form.allowsNull(&form.vsnStatusEntry));
        // Null picks the blank status, offered as long as the number is neither allocated nor
        // printed.
        chooseVsn(form, nullptr);
        saveForm();
        ASSERT_NE(fore(), &form) << ::testing::PrintToString(form.attention);
        EXPECT_EQ(0, rows(janeVsn));
    }
    // Once allocated (or printed) the status must stay.
    insert(schema::table::VictorianStudentNumber,
           {{"student", std::to_string(jane)},
            {"is", std::to_string(schema::item::VictorianStudentNumberIs_new->identity())},
            {"vsn", "''"},
            {"unique", std::to_string(jane)},
            {"allocated", "CURRENT_TIMESTAMP"}});
    AvetmissEditor& form = showEditor(jane);
    // The row inserted above has its allocated time set, and that is what makes the status
    // required.
    EXPECT_FALSE(form.allowsNull(&form.vsnStatusEntry));
    qv::OptionItem* blank = nullptr;
    EXPECT_FALSE(form.vsnStatusEntry.options().findItemByValue(0, blank)) << "no blank status is offered";
    // Forces a state the options no longer offer, so the refusal by the save is checked apart from
    // the missing blank.
    form.vsnStatusEntry.options().selectNothing();
    form.vsnStatusEntry.selectionChanged();
    pump();
    saveForm();
    EXPECT_EQ(fore(), &form);
    ASSERT_EQ(1u, form.attention.size());
    EXPECT_NE(std::string::npos, form.attention[0].find("cannot be left blank!")) << form.attention[0];
    // The refused save must not have deleted the row, as clearing the status did before.
    EXPECT_EQ(1, rows(janeVsn));
}

// ---- Leaving and printing ----------------------------------------------------------------------

TEST_P(EditStudentAvetmissServer, LeavingWithChangesAsksFirst)
{
    const int jane = storedStudent();
    avetmissRow(jane);
    // Untouched: it goes quietly.
    showEditor(jane);
    // Brings another page to the front, as a user leaving the form would.
    home->becomeFore();
    pump();
    EXPECT_EQ(fore(), home.get());

    struct Case {
        const char* answer;
        const char* stored;
        bool stays;
    };
    // Saving has to come last: it stores 1, and choosing 1 again afterwards would be no change, so
    // there would be no question.
    for (const Case& each :
         {Case{"Continue Editing", "4", true}, Case{"Discard Changes", "4", false}, Case{"Save Changes", "1", false}}) {
        SCOPED_TRACE(each.answer);
        // After "Continue Editing" the form is still in front with its change; showEditor discards
        // it before the next case.
        AvetmissEditor& form = showEditor(jane);
        choose(form.indigenousStatusEntry, "1");
        home->becomeFore();
        pump();
        // Leaving does not bring up the page asked for but the question, with the answers as
        // links.
        ASSERT_NE(fore(), &form);
        EXPECT_EQ("Save Changes?", std::string(window()->document()->title().cString()));
        qv::Link* link = findLink(each.answer);
        ASSERT_NE(nullptr, link) << text();
        link->click();
        pump();
        EXPECT_EQ(each.stays, fore() == &form);
        // Read from the database, as all that tells "Discard Changes" from "Save Changes" is what
        // is stored.
        EXPECT_EQ(each.stored, column("StudentAvetmiss", "indigenousStatus", jane));
    }
}

TEST_P(EditStudentAvetmissServer, PrintingRunsTheReportForTheUsiWithoutSaving)
{
    const int jane = storedStudent();
    avetmissRow(jane);
    {
        // The student has no USI row yet, so there is nothing to print.
        showEditor(jane);
        // Greyed: written as text, not as a link.
        EXPECT_EQ(nullptr, findLink("Print USI"));
        const std::vector<std::string> menu = menuLines();
        EXPECT_NE(menu.end(), std::find(menu.begin(), menu.end(), "Print USI")) << joined(menu);
    }
    const int usi =
        insert(schema::table::UniqueStudentIdentifier, {{"student", std::to_string(jane)}, {"usi", "'BCDFGHJKLZ'"}});
    // The ask refers to 101, the version, and not to report 1. Its type, UniqueStudentIdentifier,
    // is what ties the report to a USI.
    other(insertSql(schema::table::Report,
                    {{"_identity", "1"},
                     {"name", "'USI letter'"},
                     {"current", "101"},
                     {"type", std::to_string(schema::item::ReportType_rtf->identity())},
                     {"bulkOnly", "0"},
                     {"_archived", "NULL"}}) +
          insertSql(schema::table::ReportVersion, {{"_identity", "101"}, {"report", "1"}}) +
          insertSql(schema::table::ReportAsk,
                    {{"_identity", "201"},
                     {"report", "101"},
                     {"name", "'Asked'"},
                     {"type", "'UniqueStudentIdentifier'"},
                     {"typed", "''"}}));
    // Shown anew, because the USI and the report were stored after the first editor was made.
    AvetmissEditor& form = showEditor(jane);
    // Left unsaved on purpose; the last check of the test looks at whether printing stored it.
    choose(form.indigenousStatusEntry, "1");
    qv::Link* print = findLink("Print USI");
    ASSERT_NE(nullptr, print) << joined(menuLines());
    print->click();
    pump();
    // Filled by showElect during the click; nothing has been run up to here.
    ASSERT_NE(nullptr, form.shown);
    ASSERT_EQ(1, form.shown->count());
    // An item carries the number of the current version, 101, which is then handed on to the
    // report page.
    EXPECT_EQ(101, form.shown->item(0).number());
    // Takes the place of the user's pick, as the choice was never put on the screen.
    form.shown->item(0).run();
    pump();
    ASSERT_EQ(1, reportsRun);
    // Null if some other page came to the front; the check after it then stops the test before the
    // pointer is used.
    auto* report = dynamic_cast<FakeReportPage*>(fore());
    ASSERT_NE(nullptr, report);
    EXPECT_EQ(101, report->number);
    auto* context = dynamic_cast<ReportContext*>(report->object.get());
    ASSERT_NE(nullptr, context);
    EXPECT_STREQ("UniqueStudentIdentifier", context->contextName().text());
    // The context names the USI row, not the student, so the report is run for this USI.
    EXPECT_EQ(usi, context->identity());
    // Still the stored 4, though the form had 1 chosen when the report was run.
    EXPECT_EQ("4", column("StudentAvetmiss", "indigenousStatus", jane));
}

// ---- SQL Server and Firebird -------------------------------------------------------------------

// Cases whose text or drawing is the same on every server: run on one.
class EditStudentAvetmissMariaDB : public EditStudentAvetmissServer {};

// Neither runs here: the state query and the VSN row's statements as their dialects get them.
TEST_P(EditStudentAvetmissMariaDB, TheStateQueryAndTheVsnStatementsAsSqlServerAndFirebirdReadThem)
{
    // Never executed here. The statements are written with it because they bind their parameters
    // to a command as they are written.
    odbc::Command* command = application->queryCommand();
    std::vector<std::string> texts;
    {
        // No student 7 needs to exist: the number goes in as a parameter, which the check for "=
        // ?" below confirms.
        EditStudentAvetmissPage::ReportToStates states(7);
        fabrication::SqlSelect select(false);
        std::uint16_t parameter = 0;
        states.writeSelectText(select, *command, parameter, nullptr, nullptr);
        texts.push_back(select.text().text());
    }
    // Filled as the form saves a supplied number, with 0 in "unique", so the statements carry the
    // columns they have in use.
    VictorianStudentNumberAlter vsn;
    vsn.student.storeIdentity(7);
    vsn.is.setItem(schema::item::VictorianStudentNumberIs_supplied);
    vsn.vsn.set(com::String("123456782"));
    vsn.unique.storage().set(0);
    for (int statement = 0; statement < 3; ++statement) {
        com::String sql;
        // Counted from 0 for each statement, as each would be run by itself.
        std::uint16_t parameter = 0;
        if (statement == 0)
            vsn.writeInsert(sql, *command, parameter, false);
        else if (statement == 1)
            vsn.writeUpdate(sql, *command, parameter, 0, 1);
        else
            vsn.writeDelete(sql, *command, parameter);
        texts.push_back(sql.text());
    }
    // Clears what the writers bound, so nothing of it is left on the application's shared command.
    command->reset();
    // The order in the list is select, insert, update, delete.
    const std::string& states = texts[0];
    EXPECT_NE(std::string::npos, states.find(" from [Enrolment]")) << states;
    EXPECT_NE(std::string::npos, states.find("join [ReportTo]")) << states;
    EXPECT_NE(std::string::npos, states.find("[Enrolment].[student] = ?")) << states;
    EXPECT_NE(std::string::npos, texts[1].find("insert into [VictorianStudentNumber]")) << texts[1];
    EXPECT_NE(std::string::npos, texts[2].find("update [VictorianStudentNumber]")) << texts[2];
    EXPECT_NE(std::string::npos, texts[3].find("delete from [VictorianStudentNumber]")) << texts[3];
    // First the rough shape is checked above, then each of the four texts is checked for what the
    // two other servers read.
    for (const std::string& sql : texts)
        testsupport::expectSqlServerAndFirebirdText(*command, sql);
}

// ---- Reference images --------------------------------------------------------------------------

TEST_P(EditStudentAvetmissMariaDB, TheVictorianAndTheWaFormMatchTheirReferenceImages)
{
    struct Case {
        int state;
        const char* golden;
    };
    // The same student data for both states, so the images differ by the state's own entries.
    for (const Case& each : {Case{2, "edit-avetmiss-victoria.png"}, Case{5, "edit-avetmiss-wa.png"}}) {
        SCOPED_TRACE(each.golden);
        const int jane = storedStudent();
        // Status 06 leaves the Victorian employment answer open to choose; with 01 it would be
        // drawn greyed.
        avetmissRow(jane, {{"employmentStatus", "'06'"}, {"hasPriorEducation", "'Y'"}});
        // On the second pass the first student's row is still there, so the newest identity is
        // taken instead of the single one.
        const int owner = std::stoi(single("select max([_identity]) from [StudentAvetmiss]"));
        // The recognition is stored for both but drawn in the Victorian form alone.
        insert(schema::table::StudentPriorEducation,
               {{"studentAvetmiss", std::to_string(owner)}, {"priorEducation", "'514'"}, {"recognition", "'A'"}});
        enrolled(jane, each.state);
        AvetmissEditor& form = showEditor(jane);
        // The state entries close the form, below the window's height: focused, they are scrolled to.
        ASSERT_TRUE(each.state == 2 ? form.vsnStatusEntry.focus() : form.waEntry.focus());
        // The scrolling caused by the focus has to be finished before the window is compared.
        pump();
        EXPECT_EQ("ok\n",
                  testing_support::clientMatchesGolden(window(), win::Rect(), each.golden, "source/People/tests/data"));
    }
}

// Without these lines the TEST_P cases above would have no server to run on; the second set runs
// on MariaDB alone.
ODBC_ON_BOTH_SERVERS(EditStudentAvetmissServer);
ODBC_ON_MARIADB(EditStudentAvetmissMariaDB);

}  // namespace
