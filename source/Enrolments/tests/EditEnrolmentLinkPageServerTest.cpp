// The recommencement question headless over MariaDB and PostgreSQL: the two candidate lists on
// one fixture of related, superseded and cancelled courses, the pass-through when nothing
// qualifies, the answers and "Cancel" as the editor receives them, the two selects as SQL Server
// and Firebird read them, and the page against its reference image (VANTO_UPDATE_GOLDEN=1 makes
// it anew).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "Application/Policy.h"
#include "DialectText.h"
#include "EnrolmentServerSupport.h"
#include "Enrolments/EditEnrolmentLinkPage.h"
#include "Enrolments/EditEnrolmentPage.h"
#include "Enrolments/EnrolmentsPages.h"
#include "ToolkitTestSupport.h"
#include "ViewServerSupport.h"
#include "definition/schemaHandles.h"
#include "records/SqlSelect.h"
#include "toolkit/qvLink.h"
#include "values/AvetmissState.h"

namespace enrolmentlinktest {

using Identities = std::set<int>;

class EditEnrolmentLinkPageServer : public enrolmenttest::EnrolmentServerTest {
protected:
    // Courses: 1 reports as itself; 2 (reporting as its base without completion) and 3 (as its
    // base) are based on 1; 4 is unrelated; 1 supersedes 5 and 7, and 6 (reporting as itself) is
    // based on 7.
    void SetUp() override
    {
        EnrolmentServerTest::SetUp();
        if (HasFatalFailure())
            return;
        const std::string self = std::to_string(schema::item::CourseReportAs_self->identity());
        const std::string basedOn = std::to_string(schema::item::CourseReportAs_basedOn->identity());
        const std::string noCompletion = std::to_string(schema::item::CourseReportAs_basedOnNoCompletion->identity());
        struct Course {
            int identity;
            const char* code;
            const char* name;
            std::string reportAs;
            const char* basedOn;
        } const courses[] = {
            {1, "BSB40120", "Certificate IV in Business", self, "null"},
            {2, "BSB40120A", "Business skills", noCompletion, "1"},
            {3, "BSB40120B", "Business part", basedOn, "1"},
            {4, "CHC33015", "Certificate III in Individual Support", self, "null"},
            {5, "BSB40115", "Certificate IV in Business (old)", self, "null"},
            {6, "BSB40110A", "Business, older skills", self, "7"},
            {7, "BSB40110", "Certificate IV in Business (older)", self, "null"},
        };
        std::string sql =
            insertSql(schema::table::ReportTo, {{"_identity", "4"}, {"state", "4"}, {"identifier", "'RT4'"}}) +
            insertSql(schema::table::Person,
                      {{"_identity", "1"}, {"surname", "'Citizen'"}, {"givenName", "'Jane'"}, {"middleNames", "''"}}) +
            insertSql(schema::table::Student, {{"_identity", "1"}, {"person", "1"}, {"identifier", "'S0001'"}}) +
            insertSql(schema::table::Person,
                      {{"_identity", "2"}, {"surname", "'Other'"}, {"givenName", "'Olga'"}, {"middleNames", "''"}}) +
            insertSql(schema::table::Student, {{"_identity", "2"}, {"person", "2"}, {"identifier", "'S0002'"}}) +
            insertSql(schema::table::FundingType, {{"_identity", "1"}, {"name", "'Fee for service'"}});
        for (const Course& course : courses)
            sql += insertSql(schema::table::Course,
                             {{"_identity", std::to_string(course.identity)},
                              {"identifier", std::string("'") + course.code + "'"},
                              {"name", std::string("'") + course.name + "'"},
                              {"reportAs", course.reportAs},
                              {"basedOn", course.basedOn},
                              {"vetFeeHelp", "0"}});
        for (const char* superseded : {"5", "7"})
            sql += insertSql(schema::table::CourseSupersede, {{"course", "1"}, {"supersedes", superseded}});
        other(sql);
    }
    void TearDown() override
    {
        editor.clear();
        EnrolmentServerTest::TearDown();
    }

    // An enrolment of the student in the course; its identity.
    int enrolment(int course, std::vector<std::pair<std::string, std::string>> values = {}, int student = 1)
    {
        values.emplace_back("student", std::to_string(student));
        values.emplace_back("course", std::to_string(course));
        values.emplace_back("reportTo", "4");
        values.emplace_back("uuid", "''");
        bool dated = false;
        for (const auto& value : values)
            dated = dated || value.first == "enrolmentDate";
        if (!dated)
            values.emplace_back("enrolmentDate", "'2024-02-" + std::to_string(10 + ++_rows) + "'");
        if (std::none_of(values.begin(), values.end(), [](const auto& value) { return value.first == "status"; }))
            values.emplace_back("status", std::to_string(schema::item::EnrolmentStatus_enrolled->identity()));
        return insert(schema::table::Enrolment, std::move(values));
    }
    static std::string cancelled() { return std::to_string(schema::item::EnrolmentStatus_cancelled->identity()); }

    // The page shown for the question, by hand unless automatic.
    EditEnrolmentLinkPage& openPage(int course, int editing = 0, bool automatic = false)
    {
        answer = Enrolment::Link::create();
        page = EditEnrolmentLinkPage::create(answer, 1, course, editing, automatic);
        show(page);
        return *page;
    }
    // The enrolments a list selects, in its order.
    static std::vector<int> listed(EditEnrolmentLinkPage::CandidateGrid& grid)
    {
        std::vector<int> rows;
        grid.query.selectSorted(&grid.query.byEnrolmentDate);
        while (grid.query.fetch())
            rows.push_back(grid.query.identity());
        return rows;
    }
    // A new enrolment of student 1 in the course on the editor, which asks by itself.
    EditEnrolmentPage& openEditor(int course)
    {
        com::Retained<AddEnrolmentDetail> detail = AddEnrolmentDetail::create();
        detail->student()->setIdentity(1);
        detail->course()->setIdentity(course);
        detail->setReportTo(4, avetmiss::AvetmissState(4));
        editor = EditEnrolmentPage::createForAdd(detail);
        show(editor);
        return *editor;
    }
    static int identity(const fabrication::ReferValue& value) { return value.isNull() ? 0 : value.identity(); }

    com::Retained<Enrolment::Link> answer;
    com::Retained<EditEnrolmentLinkPage> page;
    com::Retained<EditEnrolmentPage> editor;

private:
    int _rows = 0;
};

// Both lists over one set of earlier enrolments: the related course R is the course, or its base
// when the course reports as its base; R supersedes courses 5 and 7 (through course 6's base).
// An enrolment that recommences another, another student's and the edited one are never listed.
TEST_P(EditEnrolmentLinkPageServer, TheCandidatesOfEachCourse)
{
    const int inR = enrolment(1, {{"commencementDate", "'2024-03-01'"}});
    const int partNoCompletion = enrolment(2);
    // Reporting as its base, course 3 is neither recommenced nor superseded.
    enrolment(3);
    const int cancelledUnrelated = enrolment(4, {{"status", cancelled()}});
    const int superseded = enrolment(5);
    const int baseSuperseded = enrolment(6);
    enrolment(1, {{"recommence", std::to_string(inR)}, {"status", cancelled()}});
    enrolment(1, {}, 2);
    enrolment(5, {{"status", cancelled()}}, 2);
    struct Case {
        const char* name;
        int course;
        int editing;
        std::vector<int> recommence;
        std::vector<int> superseded;
    } const cases[] = {
        {"reporting as itself: cancelled ones supersede", 1, 0, {inR, partNoCompletion}, {cancelledUnrelated}},
        {"the edited enrolment left out", 1, inR, {partNoCompletion}, {cancelledUnrelated}},
        {"reporting as its base", 3, 0, {inR, partNoCompletion}, {superseded, baseSuperseded}},
        {"as its base without completion", 2, 0, {inR, partNoCompletion}, {superseded, baseSuperseded}},
        {"an unrelated course", 4, 0, {cancelledUnrelated}, {cancelledUnrelated}},
        {"a superseded base: its parts recommence it", 7, 0, {baseSuperseded}, {cancelledUnrelated}},
    };
    for (const Case& each : cases) {
        EditEnrolmentLinkPage& shown = openPage(each.course, each.editing);
        EXPECT_EQ(each.recommence, listed(shown.recommenceGrid)) << each.name;
        EXPECT_EQ(each.superseded, listed(shown.supersededGrid)) << each.name;
        EXPECT_EQ(each.recommence.empty() && each.superseded.empty(), shown.noCandidates) << each.name;
        fore()->previousStep();
        pump();
    }
}

// The grids' six columns; a row without a commencement date shows its enrolment date.
TEST_P(EditEnrolmentLinkPageServer, TheColumnsAndTheDateOfARowNotYetCommenced)
{
    const int funded = enrolment(1, {{"commencementDate", "'2024-03-01'"}, {"completionDate", "'2024-11-29'"}});
    const int funding = insert(schema::table::Funding, {{"enrolment", std::to_string(funded)}, {"type", "1"}});
    other("update [Enrolment] set [defaultFunding] = " + std::to_string(funding) +
          " where [_identity] = " + std::to_string(funded));
    enrolment(2, {{"enrolmentDate", "'2024-05-06'"}});
    openPage(3);
    const std::string shown = joinedDocument();
    for (const char* expected : {"Commencement Date", "Completion Date", "Status", "Part of", "Course", "Funding",
                                 "01/03/2024", "29/11/2024", "Fee for service", "06/05/2024", "BSB40120 "})
        EXPECT_NE(std::string::npos, shown.find(expected)) << expected << "\n" << shown;
    EXPECT_EQ(std::string::npos, shown.find("10/02/2024")) << shown;
}

// Each way out of the page answers the editor: a row of either list gives kind 0 or 1 and copies
// the earlier enrolment's defaults, "Not recommencing or superseding" kind 2; "Cancel", offered
// only by hand, leaves the links as they were.
TEST_P(EditEnrolmentLinkPageServer, TheAnswersReachTheEditor)
{
    policy(R"({"enrolmentLink":true})");
    other(
        insertSql(schema::table::DeliveryLocation, {{"_identity", "1"}, {"identifier", "'C'"}, {"name", "'Campus'"}}));
    const int earlier = enrolment(1, {{"defaultDeliveryLocation", "1"}});
    const int cancelledOne = enrolment(4, {{"status", cancelled()}});

    EditEnrolmentPage& edit = openEditor(1);
    auto* asked = dynamic_cast<EditEnrolmentLinkPage*>(fore());
    ASSERT_NE(nullptr, asked);
    EXPECT_EQ(nullptr, findLink("Cancel"));
    asked->recommenceGrid.selectRecord(var::Identity::create(earlier));
    pump();
    ASSERT_EQ(&edit, fore());
    EXPECT_EQ(earlier, identity(edit.record.recommence));
    EXPECT_EQ(0, identity(edit.record.supersede));
    EXPECT_EQ(1, identity(edit.record.defaultDeliveryLocation));

    struct Case {
        const char* name;
        const char* link;
        int recommence;
        int supersede;
    } const cases[] = {
        {"a superseded row", nullptr, 0, cancelledOne},
        {"cancel", "Cancel", 0, cancelledOne},
        {"neither", "Not recommencing or superseding", 0, 0},
    };
    for (const Case& each : cases) {
        qv::Link* review = findLink("Review");
        ASSERT_NE(nullptr, review) << each.name;
        review->action().call(review);
        pump();
        auto* byHand = dynamic_cast<EditEnrolmentLinkPage*>(fore());
        ASSERT_NE(nullptr, byHand) << each.name;
        if (each.link == nullptr) {
            byHand->supersededGrid.selectRecord(var::Identity::create(cancelledOne));
        } else {
            qv::Link* link = findLink(each.link);
            ASSERT_NE(nullptr, link) << each.name;
            link->action().call(link);
        }
        pump();
        ASSERT_EQ(&edit, fore()) << each.name;
        EXPECT_EQ(each.recommence, identity(edit.record.recommence)) << each.name;
        EXPECT_EQ(each.supersede, identity(edit.record.supersede)) << each.name;
    }
}

// With nothing to choose the editor's own question passes on with "neither" before it is seen;
// asked by hand it shows its two empty lists, "Neither?" and "Cancel".
TEST_P(EditEnrolmentLinkPageServer, NoCandidatesPassesOnlyWhenAskedAutomatically)
{
    policy(R"({"enrolmentLink":true})");
    enrolment(1, {}, 2);
    EditEnrolmentPage& edit = openEditor(4);
    ASSERT_EQ(&edit, fore()) << joinedDocument();
    EXPECT_EQ(0, identity(edit.record.recommence));
    EXPECT_NE(std::string::npos, joinedDocument().find("Recommencing or superseding?"));

    qv::Link* review = findLink("Review");
    ASSERT_NE(nullptr, review);
    review->action().call(review);
    pump();
    auto* byHand = dynamic_cast<EditEnrolmentLinkPage*>(fore());
    ASSERT_NE(nullptr, byHand);
    EXPECT_TRUE(byHand->noCandidates);
    const std::string shown = joinedDocument();
    for (const char* expected : {"Recommencing?", "Superseding?", "Neither?", "Not recommencing or superseding"})
        EXPECT_NE(std::string::npos, shown.find(expected)) << expected << "\n" << shown;
    EXPECT_NE(nullptr, findLink("Cancel"));
}

// Cases whose text or drawing is the same on every server: run on one.
class EditEnrolmentLinkPageMariaDB : public EditEnrolmentLinkPageServer {};

// The two selects as the grids send them, in the text SQL Server and Firebird are sent.
TEST_P(EditEnrolmentLinkPageMariaDB, TheCandidateSelectsAsEveryServerReadsThem)
{
    EditEnrolmentLinkPage& shown = openPage(3, 9);
    for (auto* query : {&shown.recommenceGrid.query, &shown.supersededGrid.query}) {
        odbc::Command* command = application->queryCommand();
        fabrication::SqlSelect select(false);
        std::uint16_t parameter = 0;
        query->writeSelectText(select, *command, parameter, &query->byEnrolmentDate, nullptr);
        command->reset();
        const std::string sql = select.text().text();
        for (const char* part : {"[Enrolment].[recommence] is null", "<> ?", " order by [Enrolment].[enrolmentDate]"})
            EXPECT_NE(std::string::npos, sql.find(part)) << part << "\n" << sql;
        if (query == &shown.supersededGrid.query) {
            EXPECT_NE(std::string::npos, sql.find("exists (select * from [CourseSupersede]")) << sql;
        }
        testsupport::expectSqlServerAndFirebirdText(*command, sql);
    }
}

TEST_P(EditEnrolmentLinkPageServer, ThePageMatchesItsImage)
{
    enrolment(1, {{"commencementDate", "'2024-03-01'"}});
    enrolment(2);
    enrolment(5, {{"completionDate", "'2024-01-31'"}});
    openPage(3);
    EXPECT_EQ(testing_support::clientMatchesGolden(window(), win::Rect(), "enrolment-link.png",
                                                   "source/Enrolments/tests/data"),
              "ok\n");
}

ODBC_ON_BOTH_SERVERS(EditEnrolmentLinkPageServer);
ODBC_ON_MARIADB(EditEnrolmentLinkPageMariaDB);

}  // namespace enrolmentlinktest
