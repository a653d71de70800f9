// The enrolment editor headless over MariaDB and PostgreSQL: the form of a new enrolment in each
// state with the defaults it fills in, the values a save clears for the state, the UUID (parsed by
// Python's uuid module), the course template's and the intake's defaults, a pre-enrolment's
// fundings and the second save that names the default funding, the reactions of the employer,
// survey, VET FEE-HELP and school entries, Queensland's concession rule, a failing save that
// leaves nothing, and the form of four states against their reference images
// (VANTO_UPDATE_GOLDEN=1 makes them anew).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "Application/FundingRules.h"
#include "Application/PageFactories.h"
#include "Application/Policy.h"
#include "EnrolmentServerSupport.h"
#include "Enrolments/EditEnrolmentLinkPage.h"
#include "Enrolments/EditEnrolmentPage.h"
#include "Enrolments/EnrolmentsPages.h"
#include "ToolkitTestSupport.h"
#include "ViewServerSupport.h"
#include "definition/schemaHandles.h"
#include "entries/DeletePage.h"
#include "platform/ProcessStart.h"
#include "schema/Localize.h"
#include "toolkit/qvLink.h"
#include "values/AvetmissState.h"
#include "values/comCalendar.h"
#include "values/comClock.h"

namespace editenrolmenttest {

using Lines = std::vector<std::string>;

class Editor : public EditEnrolmentPage {
public:
    explicit Editor(AddEnrolmentDetail* detail) : EditEnrolmentPage(detail) {}
    bool showAttention(const com::String& text) override
    {
        attention.push_back(framework::localize(text).cString());
        return EditEnrolmentPage::showAttention(text);
    }
    std::vector<std::string> attention;
};

bool enabled(fabrication::EntryWithFocus& entry) { return entry.field() != nullptr && entry.field()->isEnabled(); }

class EditEnrolmentPageServer : public enrolmenttest::EnrolmentServerTest {
protected:
    void SetUp() override
    {
        EnrolmentServerTest::SetUp();
        if (HasFatalFailure())
            return;
        std::string sql;
        for (int state = 1; state <= 9; ++state)
            sql += insertSql(schema::table::ReportTo,
                             {{"_identity", std::to_string(state)},
                              {"state", std::to_string(state)},
                              {"identifier", "'RT" + std::to_string(state) + "'"}});
        sql +=
            insertSql(schema::table::Person,
                      {{"_identity", "1"}, {"surname", "'Citizen'"}, {"givenName", "'Jane'"}, {"middleNames", "''"}});
        sql += insertSql(schema::table::Student, {{"_identity", "1"}, {"person", "1"}, {"identifier", "'S0001'"}});
        sql += insertSql(schema::table::Course,
                         {{"_identity", "1"},
                          {"identifier", "'BSB30120'"},
                          {"name", "'Certificate III in Business'"},
                          {"vetFeeHelp", "0"},
                          {"defaultUniqueSupervisedHours", "null"}});
        sql += insertSql(schema::table::Course,
                         {{"_identity", "2"},
                          {"identifier", "'BSB50120'"},
                          {"name", "'Diploma of Business'"},
                          {"vetFeeHelp", "1"},
                          {"defaultUniqueSupervisedHours", "120"}});
        sql += insertSql(schema::table::DeliveryLocation,
                         {{"_identity", "1"}, {"identifier", "'CAMPUS'"}, {"name", "'Campus'"}});
        sql += insertSql(schema::table::DeliveryLocation,
                         {{"_identity", "2"}, {"identifier", "'SITE'"}, {"name", "'Work site'"}});
        sql += insertSql(schema::table::FundingType, {{"_identity", "1"}, {"name", "'Fee for service'"}});
        sql += insertSql(schema::table::FundingType,
                         {{"_identity", "2"}, {"name", "'Certificate III Guarantee'"}, {"code", "'CLG'"}});
        sql += insertSql(schema::table::Brand, {{"_identity", "1"}, {"name", "'Main'"}});
        sql += insertSql(schema::table::DeliveryMethod, {{"_identity", "1"}, {"name", "'Classroom'"}});
        sql += insertSql(schema::table::DeliveryMethod, {{"_identity", "2"}, {"name", "'Online'"}});
        other(sql);
    }
    void TearDown() override
    {
        editor.clear();
        EnrolmentServerTest::TearDown();
    }

    // A new enrolment of the student in the course reporting to the state's body; the detail is
    // given to the test to fill before the page is shown.
    Editor& openNew(int state, int course = 1, const std::function<void(AddEnrolmentDetail&)>& fill = {})
    {
        com::Retained<AddEnrolmentDetail> detail = AddEnrolmentDetail::create();
        detail->student()->setIdentity(1);
        detail->course()->setIdentity(course);
        if (state != 0)
            detail->setReportTo(state, avetmiss::AvetmissState(state));
        if (fill)
            fill(*detail);
        leave();
        editor.adopt(new Editor(detail));
        detail->enrolment()->setIdentity(0);
        editor->setIdentity(detail->enrolment());
        show(editor);
        return *editor;
    }
    // The editor shown before is left without saving.
    void leave()
    {
        if (editor && fore() == editor.get()) {
            editor->discard();
            pump();
            // Changes made are dropped at the question.
            if (qv::Link* discard = findLink("Discard Changes")) {
                discard->action().call(discard);
                pump();
            }
        }
        editor.clear();
    }
    void fillRequired(Editor& edit, bool deliveryMethod = true) { enrolmenttest::fillRequired(edit, deliveryMethod); }
    Editor& openExisting(int enrolment)
    {
        leave();
        editor.adopt(new Editor(nullptr));
        editor->setIdentity(var::Identity::create(enrolment));
        show(editor);
        return *editor;
    }
    // An enrolment row of the student in the course for the state's body; its identity.
    int enrolment(int state, std::vector<std::pair<std::string, std::string>> values = {}, int course = 1)
    {
        values.emplace_back("student", "1");
        values.emplace_back("course", std::to_string(course));
        values.emplace_back("reportTo", std::to_string(state));
        values.emplace_back("enrolmentDate", "'2025-02-" + std::to_string(10 + ++_rows) + "'");
        values.emplace_back("uuid", "''");
        return insert(schema::table::Enrolment, std::move(values));
    }
    // The form's items from the state's heading up to the funding, joined by "|".
    std::string stateSection(int state) const
    {
        std::string form;
        const Lines all = document();
        for (size_t at = 1; at < all.size(); ++at)
            form += all[at] + "|";
        const std::string heading = "|" + std::string(avetmiss::AvetmissState(state).title()) + "|";
        const size_t from = form.rfind(heading);
        const size_t to = form.find("Default Funding");
        if (from == std::string::npos || to == std::string::npos || to < from)
            return "(no state section) " + form;
        return form.substr(from + heading.size(), to - from - heading.size());
    }
    static std::string code(const fabrication::ClassificationValue& value)
    {
        return value.isNull() ? "null" : value.code().cString();
    }
    static std::string fee(const fabrication::MoneyValue& value)
    {
        return value.isNull() ? "null" : std::to_string(value.storage().value());
    }
    // The save, failing the test with the failure's lines.
    void save(Editor& edit)
    {
        try {
            std::string menus;
            const bool saved = edit.save();
            for (const std::string& line : menuLines())
                menus += line + "\n";
            ASSERT_TRUE(saved) << joined(edit) << menus;
        } catch (com::Exception& failure) {
            FAIL() << failure.traceText().text();
        }
    }
    std::string joined(const Editor& edit) const
    {
        std::string out;
        for (const std::string& line : edit.attention)
            out += line + "\n";
        return out;
    }

    com::Retained<Editor> editor;

private:
    int _rows = 0;
};

// ---- The form and its state defaults --------------------------------------------------------------

// A new enrolment's form in each state: the fields of the state's section, and the values filled
// into them (training plan, training type and enrolment category start as empty texts); the
// tuition fee is hidden where the state reports none and a null fee then becomes 0. A list without
// codes for the state is greyed and takes a blank, so its label is not marked.
TEST_P(EditEnrolmentPageServer, ANewEnrolmentsStateSectionAndDefaults)
{
    const std::string concession = "Default Concession Type*:||";
    const std::string noConcession = "Default Concession Type:||";
    const std::string tuition = "Tuition Fee*:||";
    struct Case {
        int state;
        std::string section;
        const char* concession;
        const char* fee;
        const char* plan;
        const char* eligibility;
        const char* trainingType;
        const char* category;
    } const cases[] = {
        {1, concession + tuition + "Training Plan Developed*:||", "N", "null", "N", "", "null", "null"},
        {2, concession + "Eligibility Exemption*:||", "Z", "0", "", "N", "null", "null"},
        {3, concession + "Attendance*:||", "@", "0", "", "", "null", "null"},
        {4, noConcession + tuition, "null", "null", "", "", "null", "null"},
        {5, concession + "Training Type:||Enrolment Category:||", "Z", "0", "", "", "O", "S"},
        {6, noConcession, "null", "0", "", "", "null", "null"},
        {7, noConcession + tuition, "null", "null", "", "", "null", "null"},
        {8, noConcession + tuition, "null", "null", "", "", "null", "null"},
        {9, noConcession + tuition, "null", "null", "", "", "null", "null"},
    };
    for (const Case& each : cases) {
        Editor& edit = openNew(each.state);
        EXPECT_EQ(each.section, stateSection(each.state)) << each.state;
        EXPECT_EQ(each.concession, code(edit.record.defaultConcessionType)) << each.state;
        EXPECT_EQ(each.fee, fee(edit.record.tuitionFee)) << each.state;
        EXPECT_EQ(each.plan, code(edit.record.trainingPlanDeveloped)) << each.state;
        EXPECT_EQ(each.eligibility, code(edit.record.eligibilityExemption)) << each.state;
        EXPECT_EQ(each.trainingType, code(edit.record.trainingType)) << each.state;
        EXPECT_EQ(each.category, code(edit.record.enrolmentCategory)) << each.state;
        edit.discard();
        pump();
    }
}

// The fee of state 9 starts at 0 only with the policy, and only there; an existing enrolment keeps
// what it holds, the form filling only what is empty.
TEST_P(EditEnrolmentPageServer, TuitionFeeByPolicyAndStoredValuesNeverOverwritten)
{
    policy(R"({"tuitionFeeDefaultToZero":true})");
    EXPECT_EQ("0", fee(openNew(9).record.tuitionFee));
    EXPECT_EQ("null", fee(openNew(4).record.tuitionFee));
    Policy::global().load(nullptr);
    EXPECT_EQ("null", fee(openNew(9).record.tuitionFee));

    const int stored = enrolment(5,
                                 {{"defaultConcessionType", "'Y'"},
                                  {"tuitionFee", "12500"},
                                  {"trainingType", "'A'"},
                                  {"enrolmentCategory", "''"}});
    Editor& edit = openExisting(stored);
    EXPECT_EQ("Y", code(edit.record.defaultConcessionType));
    EXPECT_EQ("12500", fee(edit.record.tuitionFee));
    EXPECT_EQ("A", code(edit.record.trainingType));
    EXPECT_EQ("S", code(edit.record.enrolmentCategory));
}

// ---- Saving -----------------------------------------------------------------------------------------

// Each save clears the columns the state does not keep, whatever the enrolment held: checked in
// the database after the save.
TEST_P(EditEnrolmentPageServer, SavingClearsTheColumnsForeignToTheState)
{
    const std::vector<std::pair<std::string, std::string>> everything = {{"commencementOverride", "'2024-05-06'"},
                                                                         {"eligibilityExemption", "'Y'"},
                                                                         {"attendance", "'F'"},
                                                                         {"trainingType", "'A'"},
                                                                         {"enrolmentCategory", "'S'"},
                                                                         {"trainingPlanDeveloped", "'Y'"},
                                                                         {"defaultConcessionType", "'Y'"},
                                                                         {"tuitionFee", "100"},
                                                                         {"studyReason", "'@@'"},
                                                                         {"ecafId", "'E1'"}};
    struct Case {
        int state;
        int course;
        const char* kept;
    } const cases[] = {
        // override, exemption, attendance, training type, category, training plan, eCAF
        // (the shipped catalogue lists no training type or enrolment category code, so Western
        // Australia's entries store them empty)
        {1, 1, "none|||||Y|E1"}, {2, 1, "kept|Y|||||E1"}, {3, 1, "none||F||||E1"},
        {4, 1, "none||||||E1"},  {5, 1, "none||||||E1"},  {4, 2, "none||F||||E1"},
    };
    for (const Case& each : cases) {
        const int row = enrolment(each.state, everything, each.course);
        Editor& edit = openExisting(row);
        fillRequired(edit);
        save(edit);
        pump();
        std::string stored = other("select case when [commencementOverride] is null then 'none' else 'kept' end, "
                                   "[eligibilityExemption], [attendance], "
                                   "[trainingType], [enrolmentCategory], [trainingPlanDeveloped], [ecafId] "
                                   "from [Enrolment] where [_identity] = " +
                                   std::to_string(row));
        for (char& c : stored)
            if (c == '\t')
                c = '|';
        while (!stored.empty() && stored.back() == '\n')
            stored.pop_back();
        EXPECT_EQ(std::string(each.kept), stored) << "state " << each.state << " course " << each.course;
    }
}

// A new enrolment saved gets a UUID that Python's uuid module reads back as the same lower-case
// text, a new one each; its default funding row, new before the save, is named after the commit.
TEST_P(EditEnrolmentPageServer, ANewEnrolmentGetsAUuidAndNamesItsNewDefaultFunding)
{
    std::set<std::string> uuids;
    for (int made = 0; made < 2; ++made) {
        Editor& edit = openNew(4);
        ASSERT_TRUE(edit.defaultFundingRow() != nullptr);
        fillRequired(edit);
        edit.record.enrolmentDate.storage().setDay(1 + made);
        edit.enrolmentDateEntry.refresh();
        save(edit);
        const int identity = edit.record.identity();
        ASSERT_NE(0, identity);
        const std::string uuid =
            single("select [uuid] from [Enrolment] where [_identity] = " + std::to_string(identity));
        const platform::CapturedRun parsed = platform::runAndCapture(
            {"/usr/bin/python3", "-c", "import sys, uuid\nprint(str(uuid.UUID(sys.argv[1])))", uuid});
        EXPECT_EQ(0, parsed.exitCode) << parsed.output;
        EXPECT_EQ(uuid + "\n", parsed.output);
        uuids.insert(uuid);
        const std::string funding =
            single("select [_identity] from [Funding] where [enrolment] = " + std::to_string(identity));
        EXPECT_FALSE(funding.empty());
        EXPECT_EQ(funding,
                  single("select [defaultFunding] from [Enrolment] where [_identity] = " + std::to_string(identity)));
        pump();
    }
    EXPECT_EQ(2u, uuids.size());
}

// ---- Defaults of a new enrolment ----------------------------------------------------------------

// A course template's values go into a new enrolment only where they are not null; Victoria takes
// its supervised hours and Queensland its attendance only from a template of the enrolment's own
// body, Queensland's only for a course without VET FEE-HELP.
TEST_P(EditEnrolmentPageServer, TheCourseTemplatesDefaults)
{
    other(insertSql(schema::table::Employer, {{"_identity", "1"}, {"name", "'Acme'"}}) +
          insertSql(schema::table::Intake,
                    {{"_identity", "1"},
                     {"course", "1"},
                     {"identifier", "'I1'"},
                     {"name", "'Autumn'"},
                     {"deliveryLocation", "null"},
                     {"studyMode", "null"}}));
    struct Case {
        const char* name;
        int state;
        int course;
        std::vector<std::pair<std::string, std::string>> values;
        // location, method, date, employer, funding type, intake, attendance, report-to, hours
        const char* expected;
    } const cases[] = {
        {"every value",
         4,
         1,
         {{"deliveryLocation", "2"},
          {"deliveryMethod", "1"},
          {"enrolmentDate", "'2025-04-01'"},
          {"employer", "1"},
          {"funding", "1"},
          {"intake", "1"},
          {"attendance", "'F'"},
          {"reportTo", "4"},
          {"uniqueSupervisedHours", "40"}},
         "2|1|01/04/2025|1|1|1||4|null"},
        {"nothing", 4, 1, {}, "0|0||0|0|0||4|null"},
        {"VET FEE-HELP attendance", 4, 2, {{"attendance", "'P'"}}, "0|0||0|0|0|P|4|null"},
        {"Victorian hours", 2, 1, {{"reportTo", "2"}, {"uniqueSupervisedHours", "40"}}, "0|0||0|0|0||2|40"},
        {"another body hours", 2, 1, {{"reportTo", "4"}, {"uniqueSupervisedHours", "40"}}, "0|0||0|0|0||2|null"},
        {"the course hours", 2, 2, {}, "0|0||0|0|0||2|120"},
        {"Queensland attendance", 3, 1, {{"reportTo", "3"}, {"attendance", "'F'"}}, "0|0||0|0|0|F|3|null"},
        {"another body attendance", 3, 1, {{"reportTo", "4"}, {"attendance", "'F'"}}, "0|0||0|0|0||3|null"},
        {"the template body", 0, 1, {{"reportTo", "6"}}, "0|0||0|0|0||6|null"},
    };
    auto identity = [](const fabrication::ReferValue& value) {
        return std::to_string(value.isNull() ? 0 : value.identity());
    };
    for (const Case& each : cases) {
        std::vector<std::pair<std::string, std::string>> values = each.values;
        values.emplace_back("course", std::to_string(each.course));
        values.emplace_back("name", "'" + std::string(each.name) + "'");
        for (const char* column : {"deliveryLocation", "deliveryMethod", "enrolmentDate", "employer", "funding",
                                   "intake", "attendance", "reportTo", "uniqueSupervisedHours"}) {
            bool given = false;
            for (const auto& value : values)
                given = given || value.first == column;
            if (!given)
                values.emplace_back(column, "null");
        }
        const int made = insert(schema::table::CourseTemplate, values);
        Editor& edit = openNew(each.state, each.course,
                               [made](AddEnrolmentDetail& detail) { detail.courseTemplate()->setIdentity(made); });
        ASSERT_TRUE(edit.fundingDefault() != nullptr) << each.name;
        const EnrolmentAlter::Funding& funding = *edit.fundingDefault();
        const std::string shown = identity(edit.record.defaultDeliveryLocation) + "|" +
            identity(edit.record.defaultDeliveryMethod) + "|" + edit.record.enrolmentDate.displayText().cString() +
            "|" + identity(edit.record.employer) + "|" + identity(funding.type) + "|" + identity(edit.record.intake) +
            "|" + code(edit.record.attendance) + "|" + identity(edit.record.reportTo) + "|" +
            (funding.uniqueSupervisedHours.isNull() ? std::string("null")
                                                    : std::to_string(funding.uniqueSupervisedHours.storage().value()));
        EXPECT_EQ(each.expected, shown) << each.name;
    }
}

// The intake of the detail fills the delivery location and the study mode, each entry disabled
// while it shows the intake's value; another intake fills them again.
TEST_P(EditEnrolmentPageServer, TheIntakeFillsAndFixesDeliveryLocationAndStudyMode)
{
    policy(R"({"intakeGroup":true,"studyMode":true})");
    other(insertSql(schema::table::StudyMode, {{"_identity", "1"}, {"name", "'Full time'"}}) +
          insertSql(schema::table::CourseStudyMode, {{"_identity", "1"}, {"course", "1"}, {"studyMode", "1"}}) +
          insertSql(schema::table::Intake,
                    {{"_identity", "1"},
                     {"course", "1"},
                     {"identifier", "'I1'"},
                     {"name", "'Autumn'"},
                     {"deliveryLocation", "2"},
                     {"studyMode", "1"}}) +
          insertSql(schema::table::Intake,
                    {{"_identity", "2"},
                     {"course", "1"},
                     {"identifier", "'I2'"},
                     {"name", "'Spring'"},
                     {"deliveryLocation", "1"},
                     {"studyMode", "null"}}));
    Editor& edit = openNew(4, 1, [](AddEnrolmentDetail& detail) { detail.intake()->setIdentity(1); });
    EXPECT_EQ(2, edit.record.defaultDeliveryLocation.identity());
    EXPECT_EQ(1, edit.record.studyMode.identity());
    EXPECT_FALSE(enabled(edit.deliveryLocationEntry));
    EXPECT_FALSE(enabled(edit.studyModeEntry));

    edit.record.intake.loadReferred(2);
    edit.entryChanged(&edit.intakeEntry, false, true);
    EXPECT_EQ(1, edit.record.defaultDeliveryLocation.identity());
    EXPECT_FALSE(enabled(edit.deliveryLocationEntry));
    EXPECT_TRUE(enabled(edit.studyModeEntry));

    edit.record.defaultDeliveryLocation.loadReferred(2);
    edit.updateDeliveryLocationEnabled();
    EXPECT_TRUE(enabled(edit.deliveryLocationEntry));
}

// A pre-enrolment's two fundings become two funding rows, the first the default; the save names
// it, writes the survey row and the new enrolment into the pre-enrolment, in the same transaction.
TEST_P(EditEnrolmentPageServer, APreEnrolmentsFundingsAndTheLinkBack)
{
    policy(R"({"enrolmentSurvey":true})");
    other(insertSql(schema::table::HearAboutUs, {{"_identity", "1"}, {"name", "'Radio'"}, {"specify", "0"}}));
    const int pre = insert(schema::table::PreEnrolment,
                           {{"student", "1"}, {"course", "1"}, {"reportTo", "4"}, {"enrolment", "null"}});
    insert(schema::table::PreFunding,
           {{"enrolment", std::to_string(pre)},
            {"type", "2"},
            {"apprenticeshipContract", "'1234/1'"},
            {"bookingId", "'B1'"}});
    insert(
        schema::table::PreFunding,
        {{"enrolment", std::to_string(pre)}, {"type", "1"}, {"apprenticeshipContract", "null"}, {"bookingId", "'B2'"}});
    Editor& edit =
        openNew(4, 1, [pre](AddEnrolmentDetail& detail) { detail.setPreEnrolment(var::Identity::create(pre)); });
    ASSERT_EQ(2, edit.record.fundings.count());
    EXPECT_EQ(edit.record.fundings.first(), edit.fundingDefault());
    const std::string firstType = std::to_string(edit.fundingDefault()->type.identity());
    std::set<std::string> copied;
    decltype(edit.record.fundings)::Iterate each(edit.record.fundings);
    while (EnrolmentAlter::Funding* funding = each.next())
        copied.insert(std::to_string(funding->type.identity()) + " " +
                      funding->apprenticeshipContract.displayText().cString() + " " +
                      funding->bookingId.displayText().cString());
    EXPECT_EQ((std::set<std::string>{"2 1234/1 B1", "1  B2"}), copied);
    std::string form;
    for (const std::string& line : document())
        form += line;
    EXPECT_NE(std::string::npos, form.find("Default FundingType*:||COT Number:|Additional FundingType*:||COT Number:|"))
        << form;

    fillRequired(edit);
    edit.surveyEntry.setTicked(true);
    edit.record.survey.hearAboutUs.loadReferred(1);
    edit.hearAboutUsEntry.refresh();
    save(edit);
    const std::string enrolment = std::to_string(edit.record.identity());
    EXPECT_EQ("2", single("select count(*) from [Funding] where [enrolment] = " + enrolment));
    EXPECT_EQ("1", single("select [hearAboutUs] from [EnrolmentSurvey] where [enrolment] = " + enrolment));
    EXPECT_EQ(
        single("select [_identity] from [Funding] where [type] = " + firstType + " and [enrolment] = " + enrolment),
        single("select [defaultFunding] from [Enrolment] where [_identity] = " + enrolment));
    // A null contract is stored empty.
    EXPECT_EQ(
        "1",
        single("select count(*) from [Funding] where [apprenticeshipContract] = '' and [enrolment] = " + enrolment));
    EXPECT_EQ(enrolment, single("select [enrolment] from [PreEnrolment] where [_identity] = " + std::to_string(pre)));
}

// A row gone underneath the page fails the save with "Could not save Enrolment!", a row changed
// underneath says "Record Has Changed" on the page, and nothing of either stays: neither the
// enrolment with its fundings nor the pre-enrolment's link.
TEST_P(EditEnrolmentPageServer, ASaveFailingUnderneathLeavesNothing)
{
    const int pre = insert(schema::table::PreEnrolment,
                           {{"student", "1"}, {"course", "1"}, {"reportTo", "4"}, {"enrolment", "null"}});
    insert(schema::table::PreFunding, {{"enrolment", std::to_string(pre)}, {"type", "1"}});
    Editor& added =
        openNew(4, 1, [pre](AddEnrolmentDetail& detail) { detail.setPreEnrolment(var::Identity::create(pre)); });
    fillRequired(added);
    other("delete from [PreFunding]; delete from [PreEnrolment]");
    std::string failure;
    try {
        added.save();
    } catch (com::Exception& failed) {
        failure = failed.traceText().cString();
    }
    EXPECT_NE(std::string::npos, failure.find("Could not save Enrolment!")) << failure;
    EXPECT_EQ("0", single("select count(*) from [Enrolment]"));
    EXPECT_EQ("0", single("select count(*) from [Funding]"));
    EXPECT_TRUE(added.record.isNew());

    const int stored = enrolment(4, {{"studyReason", "'@@'"}, {"tuitionFee", "0"}});
    Editor& edit = openExisting(stored);
    fillRequired(edit);
    other("update [Enrolment] set [_ordinal] = [_ordinal] + 1, [tuitionFee] = 5 where [_identity] = " +
          std::to_string(stored));
    EXPECT_FALSE(edit.save());
    pump();
    EXPECT_EQ(&edit, fore());
    const std::vector<std::string> said = menuLines();
    EXPECT_NE(said.end(), std::find(said.begin(), said.end(), "Record Has Changed")) << ::testing::PrintToString(said);
    EXPECT_EQ("5", single("select [tuitionFee] from [Enrolment] where [_identity] = " + std::to_string(stored)));
    EXPECT_EQ("0", single("select count(*) from [Funding]"));
}

// A required field whose list is empty (no delivery method made yet: the menu is greyed) passes its
// entry, but the save stops before the server would refuse the row: the form's own message names
// the field, nothing is stored, and no statement reaches the page.
TEST_P(EditEnrolmentPageServer, ARequiredFieldLeftEmptyIsAskedForNotRefusedByTheServer)
{
    other("delete from [DeliveryMethod]");
    Editor& edit = openNew(4);
    fillRequired(edit, false);
    EXPECT_FALSE(enabled(edit.deliveryMethodEntry));
    bool saved = true;
    try {
        saved = edit.save();
    } catch (com::Exception& failure) {
        FAIL() << failure.traceText().text();
    }
    pump();
    EXPECT_FALSE(saved);
    const std::string asked = "Default Delivery Method cannot be left blank!";
    Lines attention;
    for (const std::string& line : menuLines())
        if (line.find("blank") != std::string::npos || line.find("insert") != std::string::npos ||
            line.find("null") != std::string::npos)
            attention.push_back(line);
    EXPECT_EQ(attention, Lines{asked}) << ::testing::PrintToString(menuLines());
    EXPECT_EQ("0", single("select count(*) from [Enrolment]"));
    EXPECT_EQ("0", single("select count(*) from [Funding]"));
    EXPECT_TRUE(edit.record.isNew());
}

// A second enrolment of the student in the course on the same date is refused by the server's key
// in the words of the student, the course and the date, with the field that changes it: the
// "Duplicate" page says so, its detail keeps the server's text, nothing is stored, and back on the
// page the enrolment is still new.
TEST_P(EditEnrolmentPageServer, ASecondEnrolmentOnTheSameDateIsRefusedAtItsFieldsInWords)
{
    insert(
        schema::table::Enrolment,
        {{"student", "1"}, {"course", "1"}, {"reportTo", "4"}, {"enrolmentDate", "'2025-02-03'"}, {"uuid", "'first'"}});
    Editor& added = openNew(4);
    fillRequired(added);
    bool saved = true;
    try {
        saved = added.save();
    } catch (com::Exception& failure) {
        FAIL() << failure.traceText().text();
    }
    pump();
    EXPECT_FALSE(saved);
    auto* duplicate = dynamic_cast<fabrication::DuplicatePage*>(fore());
    ASSERT_NE(duplicate, nullptr) << ::testing::PrintToString(document());
    const Lines said = document();
    EXPECT_EQ(Lines(said.end() - 3, said.end()),
              (Lines{"Could not save changes as this would create a duplicate of an existing record.",
                     "An Enrolment with Student \"S0001\", Course \"BSB30120\" and Enrolment Date 03/02/2025 already "
                     "exists",
                     "Change the Enrolment Date to save this Enrolment."}));
    for (const std::string& line : said)
        EXPECT_EQ(line.find("insert"), std::string::npos) << line;
    const std::string detail = e::Trace::text(duplicate->trace()).text();
    EXPECT_EQ(detail.rfind("Could not save Enrolment!\nAn Enrolment with Student", 0), 0u) << detail;
    EXPECT_NE(detail.find("insert"), std::string::npos) << detail;
    EXPECT_EQ("1", single("select count(*) from [Enrolment]"));
    fore()->previousStep();
    pump();
    ASSERT_EQ(&added, fore());
    EXPECT_TRUE(added.record.isNew());
}

// The answer of the recommencement question sets one link or none; a link copies the earlier
// enrolment's defaults where the new one has none, its default funding's type among them.
TEST_P(EditEnrolmentPageServer, TheLinkAnswerSetsTheLinksAndCopiesDefaults)
{
    other(insertSql(schema::table::Employer, {{"_identity", "1"}, {"name", "'Acme'"}}));
    const int earlier = enrolment(4,
                                  {{"employer", "1"},
                                   {"defaultDeliveryLocation", "2"},
                                   {"defaultDeliveryMethod", "2"},
                                   {"concessionReference", "'REF-9'"}});
    const int funding = insert(schema::table::Funding, {{"enrolment", std::to_string(earlier)}, {"type", "2"}});
    other("update [Enrolment] set [defaultFunding] = " + std::to_string(funding) +
          " where [_identity] = " + std::to_string(earlier));
    Editor& edit = openNew(4);
    edit.record.defaultDeliveryMethod.loadReferred(1);
    auto identity = [](const fabrication::ReferValue& value) { return value.isNull() ? 0 : value.identity(); };

    edit.linkAnswered(earlier, 0);
    EXPECT_EQ(earlier, identity(edit.record.recommence));
    EXPECT_EQ(0, identity(edit.record.supersede));
    EXPECT_EQ(1, identity(edit.record.employer));
    EXPECT_EQ(2, identity(edit.record.defaultDeliveryLocation));
    EXPECT_EQ(1, identity(edit.record.defaultDeliveryMethod));
    EXPECT_EQ("REF-9", std::string(edit.record.concessionReference.displayText().cString()));
    EXPECT_EQ(2, identity(edit.fundingDefault()->type));

    edit.linkAnswered(earlier, 1);
    EXPECT_EQ(0, identity(edit.record.recommence));
    EXPECT_EQ(earlier, identity(edit.record.supersede));
    edit.linkAnswered(earlier, 2);
    EXPECT_EQ(0, identity(edit.record.recommence));
    EXPECT_EQ(0, identity(edit.record.supersede));
}

// ---- Reactions and checks -------------------------------------------------------------------------

// The employer fills an empty delivery location with its first one and replaces a contact of
// another employer with its primary contact; one without a primary contact leaves none, the
// contact entry dropping a contact of another employer itself.
TEST_P(EditEnrolmentPageServer, TheEmployerFillsLocationAndContact)
{
    policy(R"({"employer":true,"employerContact":true})");
    std::string sql;
    for (int person = 11; person <= 12; ++person)
        sql += insertSql(schema::table::Person,
                         {{"_identity", std::to_string(person)},
                          {"surname", "'Contact" + std::to_string(person) + "'"},
                          {"givenName", "'Cy'"}});
    sql += insertSql(schema::table::Contact, {{"_identity", "1"}, {"person", "11"}, {"employer", "1"}});
    sql += insertSql(schema::table::Contact, {{"_identity", "2"}, {"person", "12"}, {"employer", "2"}});
    sql += insertSql(schema::table::Employer, {{"_identity", "1"}, {"name", "'Acme'"}, {"primaryContact", "1"}});
    sql += insertSql(schema::table::Employer, {{"_identity", "2"}, {"name", "'Bolt'"}, {"primaryContact", "2"}});
    sql += insertSql(schema::table::Employer, {{"_identity", "3"}, {"name", "'Cog'"}, {"primaryContact", "null"}});
    sql += insertSql(schema::table::DeliveryLocationIsEmployer, {{"deliveryLocation", "2"}, {"employer", "1"}});
    other(sql);
    Editor& edit = openNew(4);
    auto choose = [&edit](int employer) {
        edit.record.employer.loadReferred(employer);
        edit.entryChanged(&edit.employerEntry, false, true);
    };
    auto identity = [](const fabrication::ReferValue& value) { return value.isNull() ? 0 : value.identity(); };
    choose(1);
    EXPECT_EQ(2, identity(edit.record.defaultDeliveryLocation));
    EXPECT_EQ(1, identity(edit.record.employerContact));
    edit.record.defaultDeliveryLocation.loadReferred(1);
    choose(2);
    EXPECT_EQ(1, identity(edit.record.defaultDeliveryLocation));
    EXPECT_EQ(2, identity(edit.record.employerContact));
    choose(3);
    EXPECT_EQ(0, identity(edit.record.employerContact));
}

// The entries enabled by others: the survey's answer and its free text, the eCAF identifier, the
// concession reference by the state's rule; and the school required in Queensland with VET in
// schools ticked.
TEST_P(EditEnrolmentPageServer, EntriesEnabledAndRequiredByOthers)
{
    policy(R"({"enrolmentSurvey":true,"vetFeeHelp":true,"concessionReference":true,"vetInSchools":true})");
    other(insertSql(schema::table::HearAboutUs, {{"_identity", "1"}, {"name", "'Radio'"}, {"specify", "0"}}) +
          insertSql(schema::table::HearAboutUs, {{"_identity", "2"}, {"name", "'Other'"}, {"specify", "1"}}));
    Editor& edit = openNew(3, 2);
    EXPECT_FALSE(enabled(edit.hearAboutUsEntry));
    EXPECT_FALSE(enabled(edit.hearAboutUsSpecifyEntry));
    edit.surveyEntry.setTicked(true);
    edit.entryChanged(&edit.surveyEntry, false, true);
    EXPECT_TRUE(enabled(edit.hearAboutUsEntry));
    EXPECT_FALSE(enabled(edit.hearAboutUsSpecifyEntry));
    edit.record.survey.hearAboutUs.loadReferred(2);
    edit.entryChanged(&edit.hearAboutUsEntry, false, true);
    EXPECT_TRUE(enabled(edit.hearAboutUsSpecifyEntry));

    EXPECT_TRUE(enabled(edit.vetFeeHelpEntry));
    EXPECT_FALSE(enabled(edit.ecafIdEntry));
    edit.record.vetFeeHelp.storage().setBoolean(true);
    edit.entryChanged(&edit.vetFeeHelpEntry, false, true);
    EXPECT_TRUE(enabled(edit.ecafIdEntry));

    // Queensland's "@" is no concession, "C" is.
    EXPECT_FALSE(enabled(edit.concessionReferenceEntry));
    edit.record.defaultConcessionType.set(com::String("C"));
    edit.entryChanged(&edit.concessionTypeEntry, false, true);
    EXPECT_TRUE(enabled(edit.concessionReferenceEntry));

    EXPECT_TRUE(edit.allowsNull(&edit.schoolEntry));
    edit.record.vetInSchools.storage().setBoolean(true);
    EXPECT_FALSE(edit.allowsNull(&edit.schoolEntry));
    EXPECT_FALSE(edit.allowsNull(&edit.attendanceEntry));

    // A course without VET FEE-HELP: no eCAF identifier even when ticked; Victoria's school may
    // stay empty.
    Editor& victoria = openNew(2, 1);
    victoria.record.vetFeeHelp.storage().setBoolean(true);
    victoria.entryChanged(&victoria.vetFeeHelpEntry, false, true);
    EXPECT_FALSE(enabled(victoria.ecafIdEntry));
    victoria.record.vetInSchools.storage().setBoolean(true);
    EXPECT_TRUE(victoria.allowsNull(&victoria.schoolEntry));
    EXPECT_TRUE(victoria.allowsNull(&victoria.attendanceEntry));
}

// In Queensland a default funding whose code needs a concession refuses "@" at the entry and at
// the save; another funding type takes it.
TEST_P(EditEnrolmentPageServer, QueenslandRefusesNoConcessionUnderAGuaranteeCode)
{
    const std::string message =
        "Default Concession Type is required for Certificate III Guarantee funding (and others)";
    Editor& edit = openNew(3);
    fillRequired(edit);
    edit.record.attendance.set(com::String("F"));
    edit.attendanceEntry.refresh();
    edit.fundingDefault()->type.loadReferred(2);
    edit.defaultFundingRow()->typeEntry.refresh();
    EXPECT_FALSE(edit.accepts(&edit.concessionTypeEntry));
    ASSERT_FALSE(edit.attention.empty());
    EXPECT_EQ(message, edit.attention.back());
    edit.attention.clear();
    EXPECT_FALSE(edit.save());
    ASSERT_FALSE(edit.attention.empty());
    EXPECT_EQ(message, edit.attention.back());
    EXPECT_EQ("0", single("select count(*) from [Enrolment]"));

    edit.fundingDefault()->type.loadReferred(1);
    edit.defaultFundingRow()->typeEntry.refresh();
    // No concession takes no reference.
    edit.record.concessionReference.set(com::String("REF-1"));
    EXPECT_TRUE(edit.accepts(&edit.concessionTypeEntry));
    EXPECT_EQ("", std::string(edit.record.concessionReference.displayText().cString()));
    save(edit);
}

// Built again after a step back, a new enrolment keeps what it holds and is not made afresh.
TEST_P(EditEnrolmentPageServer, AStepBackKeepsANewEnrolment)
{
    Editor& edit = openNew(4);
    edit.record.concessionReference.set(com::String("Typed by the user"));
    EnrolmentAlter::Funding* funding = edit.fundingDefault();
    edit.stepUndone();
    edit.refresh();
    pump();
    EXPECT_EQ("Typed by the user", std::string(edit.record.concessionReference.displayText().cString()));
    EXPECT_EQ(1, edit.record.fundings.count());
    EXPECT_EQ(funding, edit.fundingDefault());
    EXPECT_EQ(1, edit.record.student.identity());
}

// The rules the funding rows share: a real concession by state, the codes that need one.
TEST(EnrolmentRules, ConcessionsAndTheCodesThatNeedOne)
{
    struct Case {
        int state;
        const char* code;
        bool concession;
    } const cases[] = {{1, "N", false}, {1, "Z", true}, {3, "N", false}, {3, "@", false}, {3, "C", true},
                       {2, "Z", false}, {2, "N", true}, {5, "Z", false}, {4, "N", true},  {9, "@", true}};
    for (const Case& each : cases)
        EXPECT_EQ(each.concession, concessionTypeIsConcession(each.state, com::String(each.code)))
            << each.state << " " << each.code;
    for (const char* code : {"AP3", "CLG", "YD3", "VIS"})
        EXPECT_TRUE(fundingCodeNeedsConcession(com::String(code))) << code;
    for (const char* code : {"clg", "CLG ", "", "XX3"})
        EXPECT_FALSE(fundingCodeNeedsConcession(com::String(code))) << code;
    EXPECT_FALSE(fundingCodeNeedsConcession(com::String()));
}

// The editor opens by name: an enrolment's identity, or the detail of a new one; nothing without
// either.
TEST_P(EditEnrolmentPageServer, TheEditorOpensByName)
{
    com::AutoreleaseScope scope;
    PageArguments existing;
    existing.number = 7;
    auto* edit = dynamic_cast<EditEnrolmentPage*>(PageFactories::makePage("EditEnrolmentPage", existing));
    ASSERT_NE(nullptr, edit);
    EXPECT_EQ(7, edit->identity()->identity());
    PageArguments adding;
    adding.object = AddEnrolmentDetail::create();
    EXPECT_NE(nullptr,
              dynamic_cast<EditEnrolmentPage*>(PageFactories::makePage("EditEnrolmentPage.createForAdd", adding)));
    EXPECT_EQ(nullptr, dynamic_cast<EditEnrolmentPage*>(PageFactories::makePage("EditEnrolmentPage")));
    EXPECT_EQ(nullptr, dynamic_cast<EditEnrolmentPage*>(PageFactories::makePage("EditEnrolmentPage.createForAdd")));
}

// ---- Funding rows ------------------------------------------------------------------------------

class EditEnrolmentFundingServer : public EditEnrolmentPageServer {
protected:
    // Focus on the funding grid with the row of that key selected (0: none).
    void selectRow(Editor& edit, int key)
    {
        if (key != 0)
            edit.fundingGrid().select(key, 0);
        edit.setFocusGrid(&edit.fundingGrid(), false);
        edit.refresh();
        pump();
    }
    // The menu link's state: "on", "off" (greyed) or "absent".
    std::string menu(const std::string& text) const
    {
        qv::Link* link = findLink(text);
        return link == nullptr ? "absent" : link->isEnabled() ? "on" : "off";
    }
    int count(const std::string& table, const std::string& where)
    {
        return std::stoi(single("select count(*) from [" + table + "] where " + where));
    }
    int fundingsOf(int enrolment) { return count("Funding", "[enrolment] = " + id(enrolment)); }
    void setType(Editor& edit, EditEnrolmentPage::Funding& row, int type)
    {
        row.child.type.loadReferred(type);
        row.typeEntry.refresh();
        edit.entryChanged(&row.typeEntry, false, true);
    }
    EditEnrolmentPage::Funding* row(Editor& edit, int place)
    {
        fabrication::EntryRecords_::Rows::Iterate walk(&edit.fundingsEntry);
        int at = 0;
        while (fabrication::EntryRecord_* each = walk.next())
            if (++at == place)
                return static_cast<EditEnrolmentPage::Funding*>(each);
        return nullptr;
    }
};

// Adding, making default, deleting and un-deleting: each link enabled as the selection allows; a
// deleted additional funding is gone after the save, an un-deleted one kept, and the default moves
// in the database.
TEST_P(EditEnrolmentFundingServer, TheMenuAddsDeletesUndeletesAndPromotes)
{
    Editor& adding = openNew(1);
    EXPECT_EQ(std::string::npos, joinedDocument().find("Additional Funding"));
    fillRequired(adding);
    adding.fundingGrid().addFunding();
    adding.fundingGrid().addFunding();
    pump();
    EXPECT_NE(std::string::npos, joinedDocument().find("Additional Funding"));
    other(insertSql(schema::table::FundingType, {{"_identity", "6"}, {"name", "'Traineeship'"}}));
    setType(adding, *row(adding, 2), 2);
    setType(adding, *row(adding, 3), 6);
    save(adding);
    const int saved = adding.record.identity();
    ASSERT_EQ(3, fundingsOf(saved));
    const std::string first = single("select [defaultFunding] from [Enrolment] where [_identity] = " + id(saved));

    Editor& edit = openExisting(saved);
    struct Case {
        int key;
        const char* makeDefault;
        const char* remove;
    } const cases[] = {{0, "off", "off"}, {1, "off", "off"}, {2, "on", "on"}};
    for (const Case& each : cases) {
        selectRow(edit, each.key);
        EXPECT_EQ("on", menu("Add Additional Funding")) << each.key;
        EXPECT_EQ(each.makeDefault, menu("Make Default")) << each.key << ::testing::PrintToString(menuLines());
        EXPECT_EQ(each.remove, menu("Delete Funding")) << each.key;
    }
    selectRow(edit, 2);
    edit.fundingGrid().deleteSelected();
    pump();
    EXPECT_EQ("on", menu("Un-delete Funding")) << ::testing::PrintToString(menuLines());
    EXPECT_EQ("off", menu("Make Default"));
    EXPECT_FALSE(enabled(row(edit, 2)->typeEntry));
    selectRow(edit, 3);
    edit.fundingGrid().deleteSelected();
    edit.fundingGrid().undeleteSelected();
    EXPECT_TRUE(enabled(row(edit, 3)->typeEntry));
    edit.fundingGrid().makeDefault();
    pump();
    save(edit);
    EXPECT_EQ(2, fundingsOf(saved));
    const std::string moved = single("select [defaultFunding] from [Enrolment] where [_identity] = " + id(saved));
    EXPECT_NE(first, moved);
    EXPECT_EQ("6", single("select [type] from [Funding] where [_identity] = " + moved));
    EXPECT_EQ(1, count("Funding", "[_identity] = " + first));
}

// A Victorian recommenced enrolment binds the default funding's type: the entry is disabled, the
// row names the type to match, a differing type is refused at the save, and the link sets it.
TEST_P(EditEnrolmentFundingServer, ARecommencedVictorianFundingBindsTheDefaultType)
{
    other(insertSql(schema::table::FundingType, {{"_identity", "3"}, {"name", "'Skills First'"}, {"reportTo", "2"}}));
    const int earlier = enrolment(2);
    const int funding = insert(schema::table::Funding, {{"enrolment", id(earlier)}, {"type", "3"}});
    other("update [Enrolment] set [defaultFunding] = " + id(funding) + " where [_identity] = " + id(earlier));

    Editor& edit = openNew(2);
    // Victoria asks by itself: the earlier enrolment is recommenced on the question's page.
    auto* asked = dynamic_cast<EditEnrolmentLinkPage*>(fore());
    ASSERT_NE(nullptr, asked) << joinedDocument();
    asked->recommenceGrid.selectRecord(var::Identity::create(earlier));
    pump();
    ASSERT_EQ(&edit, fore());
    fillRequired(edit);
    EditEnrolmentPage::Funding& first = *edit.defaultFundingRow();
    // The answer copied the earlier type; the record is made to differ.
    EXPECT_EQ(3, first.child.type.identity());
    setType(edit, first, 1);
    edit.refresh();
    pump();
    EXPECT_FALSE(enabled(first.typeEntry));
    EXPECT_NE(std::string::npos, joinedDocument().find("Must match original enrolement: [Skills First]"))
        << joinedDocument();
    EXPECT_FALSE(edit.save());
    EXPECT_NE(std::find(edit.attention.begin(), edit.attention.end(), "Funding Type must match recommenced Enrolment!"),
              edit.attention.end())
        << joined(edit);
    qv::Link* link = findLink("Skills First");
    ASSERT_NE(nullptr, link);
    link->action().call(link);
    pump();
    EXPECT_EQ(3, first.child.type.identity());
    EXPECT_EQ(std::string::npos, joinedDocument().find("Must match original enrolement"));
    save(edit);
}

// A non-AVETMISS enrolment's funding refuses a type that reports to AVETMISS.
TEST_P(EditEnrolmentFundingServer, ANonAvetmissRowRefusesAnAvetmissType)
{
    other(
        insertSql(schema::table::FundingType, {{"_identity", "4"}, {"name", "'Reported'"}, {"reportToAvetmiss", "1"}}));
    other(insertSql(schema::table::FundingType,
                    {{"_identity", "7"}, {"name", "'Not reported'"}, {"reportToAvetmiss", "0"}}));
    Editor& edit = openNew(9, 1, [](AddEnrolmentDetail& detail) { detail.setNonAvetmiss(true); });
    fillRequired(edit);
    setType(edit, *edit.defaultFundingRow(), 4);
    EXPECT_FALSE(edit.save());
    EXPECT_NE(std::find(edit.attention.begin(), edit.attention.end(),
                        "Funding Type cannot have Report To AVETMISS? turned on!"),
              edit.attention.end())
        << joined(edit);
    setType(edit, *edit.defaultFundingRow(), 7);
    save(edit);
}

// Victoria's national code "11": the tuition fee rate's marker follows the entry and $100.00 is
// refused; the unique supervised hours are required from 2016 and refused above 99999.
TEST_P(EditEnrolmentFundingServer, VictorianRateAndSupervisedHours)
{
    policy(R"({"tuitionFeeRate":true})");
    other(
        insertSql(schema::table::FundingType,
                  {{"_identity", "5"}, {"name", "'Government funded'"}, {"reportTo", "2"}, {"codeNational", "'11'"}}));
    Editor& edit = openNew(2);
    fillRequired(edit);
    EditEnrolmentPage::Funding& first = *edit.defaultFundingRow();
    setType(edit, first, 5);
    EXPECT_TRUE(enabled(first.tuitionFeeRateEntry));
    EXPECT_NE(std::string::npos, joinedDocument().find("Reported as cents / hour (BLANK)")) << joinedDocument();
    struct Case {
        long long cents;
        const char* marker;
    } const rates[] = {{1234, "(1234)"}, {10000, "(ERROR)"}};
    for (const Case& each : rates) {
        first.child.tuitionFeeRate.storage().set(each.cents);
        first.tuitionFeeRateEntry.refresh();
        edit.entryChanged(&first.tuitionFeeRateEntry, false, true);
        pump();
        EXPECT_NE(std::string::npos, joinedDocument().find(std::string("Reported as cents / hour ") + each.marker))
            << each.cents << joinedDocument();
    }
    EXPECT_FALSE(edit.save());
    EXPECT_NE(
        std::find(edit.attention.begin(), edit.attention.end(), "Tuition Fee Rate must be between $0.00 and $99.99"),
        edit.attention.end())
        << joined(edit);
    // A text that holds no amount is refused as an amount out of range is, and reported so.
    edit.attention.clear();
    first.tuitionFeeRateEntry.buffer().setString(com::String("1.2.3"));
    first.tuitionFeeRateEntry.textChanged();
    pump();
    EXPECT_TRUE(first.child.tuitionFeeRate.isNull());
    EXPECT_NE(std::string::npos, joinedDocument().find("Reported as cents / hour (ERROR)")) << joinedDocument();
    EXPECT_FALSE(first.accepts(&first.tuitionFeeRateEntry));
    EXPECT_NE(
        std::find(edit.attention.begin(), edit.attention.end(), "Tuition Fee Rate must be between $0.00 and $99.99"),
        edit.attention.end())
        << joined(edit);
    first.child.tuitionFeeRate.storage().set(1234);
    first.tuitionFeeRateEntry.refresh();

    com::Calendar day;
    day.month = 3;
    day.day = 1;
    for (int year : {2015, 2016}) {
        day.year = year;
        edit.record.enrolmentDate.storage().setSystemTime(day);
        EXPECT_EQ(year == 2015, edit.defaultFundingRow()->allowsNull(&first.uniqueSupervisedHoursEntry)) << year;
    }
    // The field holds five digits: more comes only from the record, and the row still refuses it.
    first.child.uniqueSupervisedHours.storage().set(100000);
    EXPECT_FALSE(first.accepts(&first.uniqueSupervisedHoursEntry));
    EXPECT_NE(
        std::find(edit.attention.begin(), edit.attention.end(), "Unique Supervised Hours must be between 0 and 99999"),
        edit.attention.end())
        << joined(edit);
    first.child.uniqueSupervisedHours.storage().set(99999);
    first.uniqueSupervisedHoursEntry.refresh();
    edit.enrolmentDateEntry.refresh();
    save(edit);
}

// The type's picker opens by name for the enrolment's report-to body, the centre's by its own
// name; unregistered, the entries search as the user types. The commencement override tick adds
// the override entry to every row.
TEST_P(EditEnrolmentFundingServer, PickersByNameAndTheOverrideTick)
{
    Editor& edit = openNew(2);
    EditEnrolmentPage::Funding& first = *edit.defaultFundingRow();
    EXPECT_EQ(nullptr, first.pageFor(&first.typeEntry, 0, 0));
    std::vector<std::string> asked;
    const char* const names[] = {"SelectFundingTypePage", "SelectFundingTypePage.onlyUnreported",
                                 "SelectApprenticeshipCentrePage"};
    for (const char* name : names)
        PageFactories::addPage(name, [&asked, name](const PageArguments& given) -> qv::Page* {
            asked.push_back(std::string(name) + " " + std::to_string(given.number) + " " + given.caption);
            return nullptr;
        });
    first.pageFor(&first.typeEntry, 0, 0);
    first.pageFor(&first.apprenticeshipCentreEntry, 0, 0);
    // A row kept out of the AVETMISS files offers only the types kept out too.
    first.nonAvetmiss = true;
    first.pageFor(&first.typeEntry, 0, 0);
    first.nonAvetmiss = false;
    // Without a report-to body the type's entry has no page to offer, and says so.
    first.enrolmentReportTo.setNull();
    EXPECT_EQ(nullptr, first.pageFor(&first.typeEntry, 0, 0));
    edit.attention.clear();
    first.typeEntry.buttonClicked();
    pump();
    EXPECT_EQ((std::vector<std::string>{"Selection page not available"}), edit.attention);
    for (const char* name : names)
        PageFactories::remove(name);
    EXPECT_EQ((std::vector<std::string>{"SelectFundingTypePage 2 Select {}", "SelectApprenticeshipCentrePage 0 ",
                                        "SelectFundingTypePage.onlyUnreported 2 Select {}"}),
              asked);

    auto overrides = [this]() {
        const std::string shown = joinedDocument();
        int found = 0;
        for (size_t at = shown.find("Commencement Override"); at != std::string::npos;
             at = shown.find("Commencement Override", at + 1))
            ++found;
        return found;
    };
    EXPECT_EQ(0, overrides());
    edit.fundingGrid().addFunding();
    edit.fundingGrid().showCommencementOverride.setTicked(true);
    edit.refresh();
    pump();
    // Victoria's enrolment form and both rows.
    EXPECT_EQ(3, overrides()) << joinedDocument();
}

ODBC_ON_BOTH_SERVERS(EditEnrolmentFundingServer);

// ---- Reference images ---------------------------------------------------------------------------

TEST_P(EditEnrolmentPageServer, TheFormOfFourStatesMatchesItsImages)
{
    // The images show the form without employers.
    policy(R"({"employer":false})");
    for (int state : {1, 2, 3, 5}) {
        Editor& edit = openNew(state);
        if (state <= 2) {
            // Three fundings: the default and two additional ones.
            edit.fundingGrid().addFunding();
            edit.fundingGrid().addFunding();
            pump();
        }
        const std::string name = "enrolment-edit-state" + std::to_string(state) + ".png";
        EXPECT_EQ(
            testing_support::clientMatchesGolden(window(), win::Rect(), name.c_str(), "source/Enrolments/tests/data"),
            "ok\n")
            << state;
    }
}

// The agent and program pickers are the lookups' pages, asked for by the names they are registered
// under with the current row and what was typed.
TEST_P(EditEnrolmentPageServer, TheAgentAndProgramPickersAreAskedForByTheirRegisteredNames)
{
    Editor& edit = openNew(2);
    std::vector<std::string> asked;
    for (const char* name : {"SelectAgentPage", "SelectSimpleTypePage.Program"})
        PageFactories::addPage(name, [&asked, name](const PageArguments& given) -> qv::Page* {
            asked.push_back(std::string(name) + " " + std::to_string(given.number) + " " + given.text);
            return nullptr;
        });
    edit.agentEntry.editText().setString(com::String("Smi"));
    edit.agentEntry.textChanged();
    edit.pageFor(&edit.agentEntry, 0, 0);
    edit.pageFor(&edit.programEntry, 0, 0);
    PageFactories::remove("SelectAgentPage");
    PageFactories::remove("SelectSimpleTypePage.Program");
    EXPECT_EQ((Lines{"SelectAgentPage 0 Smi", "SelectSimpleTypePage.Program 0 "}), asked);
}

// The contact picker lists the contacts of the enrolment's employer: it is asked for with that
// employer, not with the contact held (whose number may well be another employer's), and without
// an employer there is no picker to ask for.
TEST_P(EditEnrolmentPageServer, TheContactPickerIsTheEnrolmentsEmployers)
{
    policy(R"({"employer":true,"employerContact":true})");
    std::string sql;
    for (int person = 11; person <= 12; ++person)
        sql += insertSql(schema::table::Person,
                         {{"_identity", std::to_string(person)},
                          {"surname", "'Contact" + std::to_string(person) + "'"},
                          {"givenName", "'Cy'"}});
    sql += insertSql(schema::table::Employer, {{"_identity", "1"}, {"name", "'Acme'"}});
    sql += insertSql(schema::table::Employer, {{"_identity", "2"}, {"name", "'Bolt'"}});
    sql += insertSql(schema::table::Contact, {{"_identity", "1"}, {"person", "11"}, {"employer", "2"}});
    sql += insertSql(schema::table::Contact, {{"_identity", "2"}, {"person", "12"}, {"employer", "1"}});
    other(sql);
    Editor& edit = openNew(4);
    std::vector<std::string> asked;
    PageFactories::addPage("SelectContactPage", [&asked](const PageArguments& given) -> qv::Page* {
        asked.push_back("SelectContactPage " + std::to_string(given.number));
        return nullptr;
    });
    EXPECT_EQ(nullptr, edit.pageFor(&edit.employerContactEntry, 0, 0));
    edit.record.employer.loadReferred(1);
    edit.record.employerContact.loadReferred(2);
    edit.pageFor(&edit.employerContactEntry, 0, 0);
    PageFactories::remove("SelectContactPage");
    EXPECT_EQ((Lines{"SelectContactPage 1"}), asked);
}

ODBC_ON_BOTH_SERVERS(EditEnrolmentPageServer);

}  // namespace editenrolmenttest
