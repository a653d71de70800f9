// Finished pre-enrolments without an enrolment on real servers: the check counts exactly them,
// its list page lists them, and the fix page links one to an enrolment of the same student in the
// same course under the pre-enrolment edit right, refusing a row changed since it was shown.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Application/PageFactories.h"
#include "Audit/Audit.h"
#include "Audit/AuditPreEnrolmentsNotEnrolled.h"
#include "ViewServerSupport.h"
#include "entries/SectWriter.h"
#include "odbc/odbcException.h"
#include "toolkit/qvField.h"
#include "toolkit/qvGrid.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvPara.h"
#include "toolkit/qvSect.h"

namespace {

using Lines = std::vector<std::string>;

// The texts below a glyph in order, each cell opened by "|" and a greyed label by "~".
std::string markedText(qv::Glyph* glyph)
{
    std::string out;
    // A std::function and not an auto lambda, because the walk calls itself by name for the
    // children. It appends to out in the order the glyphs are visited, so the position of a piece
    // of text in the result follows the page.
    std::function<void(qv::Glyph*)> walk = [&](qv::Glyph* each) {
        if (auto* label = dynamic_cast<qv::Label*>(each)) {
            if (!label->isEnabled())
                out += "~";
            return;
        }
        if (auto* text = dynamic_cast<qv::Text*>(each)) {
            out += text->text().text();
            return;
        }
        // A cell adds only its bar and then falls through to its children, so an empty cell shows
        // as two bars side by side. The tests rely on that to tell a blank date from a filled one.
        if (dynamic_cast<qv::Cell*>(each))
            out += "|";
        // iterate() may give null, in which case the walk ends at this glyph.
        if (qv::Glyph::Iterate* children = each->iterate())
            while (qv::Glyph* child = children->next())
                walk(child);
    };
    walk(glyph);
    return out;
}

// The rows shared by the tests: two students and two courses, so that each test can write
// enrolments that match a pre-enrolment on one of the two but not on the other.
class PreEnrolmentsServer : public viewtest::ViewServerTest {
protected:
    void SetUp() override
    {
        ViewServerTest::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so without this check
        // the inserts below would still run.
        if (HasFatalFailure())
            return;
        student = insert(schema::table::Student,
                         {{"identifier", "'S100'"}, {"person", std::to_string(insert(schema::table::Person, {}))}});
        otherStudent =
            insert(schema::table::Student,
                   {{"identifier", "'S200'"}, {"person", std::to_string(insert(schema::table::Person, {}))}});
        course = insert(schema::table::Course, {{"identifier", "'C1'"}, {"name", "'Welding'"}});
        otherCourse = insert(schema::table::Course, {{"identifier", "'C2'"}, {"name", "'Rigging'"}});
    }
    // Writes a pre-enrolment of the first student. An enrolment of 0 is stored as NULL, and an
    // ofCourse of 0 stands for the first course. The counter gives each row its own start date:
    // the first call writes 2020-01-11, the second 2020-01-12. The day stays within January for 21
    // rows in one test.
    int preEnrolment(const framework::ModelOfChoiceItem* status, int enrolment, int ofCourse = 0)
    {
        return insert(schema::table::PreEnrolment,
                      {{"status", std::to_string(status->identity())},
                       {"student", std::to_string(student)},
                       {"course", std::to_string(ofCourse ? ofCourse : course)},
                       {"enrolment", enrolment ? std::to_string(enrolment) : "NULL"},
                       {"startDate", "'2020-01-" + std::to_string(10 + ++started) + "'"}});
    }
    int enrolment(int ofStudent, int ofCourse, const char* enrolled, const char* commenced, const char* proposed,
                  const char* completed, const char* proposedEnd)
    {
        // A null pointer becomes an unquoted NULL, so a date can be left out of the row; a text is
        // quoted as a literal.
        auto date = [](const char* text) { return text ? std::string("'") + text + "'" : std::string("NULL"); };
        return insert(schema::table::Enrolment,
                      {{"student", std::to_string(ofStudent)},
                       {"course", std::to_string(ofCourse)},
                       {"enrolmentDate", date(enrolled)},
                       {"commencementDate", date(commenced)},
                       {"proposedCommencementDate", date(proposed)},
                       {"completionDate", date(completed)},
                       {"proposedCompletionDate", date(proposedEnd)}});
    }
    // The check run into a document of its own: its lines.
    Lines audit(AuditPreEnrolmentsNotEnrolled& check)
    {
        // Kept in the fixture so that a test can still find and click the links after the call.
        // The next call replaces the document.
        audited = qv::Document::create();
        fabrication::PageWriter section(audited);
        AuditWriter writer(section);
        writer.add(&check);
        writer.run();
        return shelltest::textLines(audited);
    }
    std::string linkedEnrolment(int row)
    {
        // Reads the column from the database and not from a page, so it shows what was really
        // stored. The tests expect an empty text where no enrolment is linked.
        return single("select [enrolment] from [PreEnrolment] where [_identity] = " + std::to_string(row));
    }
    // Shows the fix page of the pre-enrolment.
    FixPreEnrolmentsNotEnrolledPage* showFix(int row)
    {
        FixPreEnrolmentsNotEnrolledPage* fix = FixPreEnrolmentsNotEnrolledPage::create(row);
        show(fix);
        return fix;
    }

    int student = 0, otherStudent = 0, course = 0, otherCourse = 0, started = 0;
    com::Retained<qv::Document> audited;
};

TEST_P(PreEnrolmentsServer, FinishedWithoutEnrolmentAreCountedListedAndLinked)
{
    const int unlinked = preEnrolment(schema::item::PreEnrolmentStatus_finished, 0);
    // A second row of the same kind, to show later that linking one leaves the other alone.
    const int alsoUnlinked = preEnrolment(schema::item::PreEnrolmentStatus_finished, 0);
    // Inserted before the earlier one, so a list in order of insertion would fail the order check
    // below.
    const int late = enrolment(student, course, "2021-03-01", nullptr, nullptr, nullptr, nullptr);
    const int early = enrolment(student, course, "2019-06-01", "2020-02-02", nullptr, nullptr, "2020-12-12");
    // This row and the next have the earliest dates of all, but one is in the other course and the
    // other is of the other student; neither may be offered.
    enrolment(student, otherCourse, "2018-01-01", nullptr, nullptr, nullptr, nullptr);
    enrolment(otherStudent, course, "2017-01-01", nullptr, nullptr, nullptr, nullptr);
    // Three rows the check must leave out: one finished but already linked, and two without an
    // enrolment that are not finished.
    preEnrolment(schema::item::PreEnrolmentStatus_finished, early);
    preEnrolment(schema::item::PreEnrolmentStatus_started, 0);
    preEnrolment(schema::item::PreEnrolmentStatus_cancelled, 0);

    show(PageFactories::placeholder("Audits"));
    AuditPreEnrolmentsNotEnrolled check(fore());
    EXPECT_EQ((Lines{"Pre-Enrolments marked as finished but not Enrolled|Pre-Enrolments:|[2 Finished]"}), audit(check));

    qv::Link* count = shelltest::findLink(audited, "2 Finished");
    ASSERT_NE(nullptr, count);
    count->click();
    pump();
    auto* list = dynamic_cast<AuditPreEnrolmentsNotEnrolledPage*>(fore());
    ASSERT_NE(nullptr, list);
    int listed = 0;
    // Each pre-enrolment here is for the Welding course, so the lines naming it count the rows
    // listed.
    for (const std::string& line : document())
        listed += line.find("Welding") != std::string::npos ? 1 : 0;
    EXPECT_EQ(2, listed) << ::testing::PrintToString(document());

    list->grid.openRecord(var::Identity::create(unlinked));
    pump();
    auto* fix = dynamic_cast<FixPreEnrolmentsNotEnrolledPage*>(fore());
    ASSERT_NE(nullptr, fix);
    // The student's enrolments in the course, earliest first by the first of their dates; a
    // missing commencement shows the proposed one or the enrolment date, greyed.
    const std::string shown = markedText(window()->document());
    // The earlier enrolment has its own commencement, 2020-02-02, but only a proposed completion,
    // 2020-12-12.
    const size_t earlyAt = shown.find("|02/02/2020|~12/12/2020|");
    // The later one has only its enrolment date, 2021-03-01, which stands in for the commencement;
    // with no completion of either kind the next cell is empty.
    const size_t lateAt = shown.find("|~01/03/2021||");
    EXPECT_NE(std::string::npos, earlyAt) << shown;
    EXPECT_NE(std::string::npos, lateAt) << shown;
    EXPECT_LT(earlyAt, lateAt) << shown;
    EXPECT_EQ(std::string::npos, shown.find("Rigging")) << shown;
    EXPECT_EQ(std::string::npos, shown.find("2017")) << shown;

    // Opening a row of this grid stores the link and brings the list page back to the front.
    fix->grid.openRecord(var::Identity::create(late));
    pump();
    EXPECT_EQ(std::to_string(late), linkedEnrolment(unlinked));
    EXPECT_EQ("", linkedEnrolment(alsoUnlinked));
    EXPECT_EQ(list, fore());
    AuditPreEnrolmentsNotEnrolled again(fore());
    EXPECT_EQ((Lines{"Pre-Enrolments marked as finished but not Enrolled|Pre-Enrolments:|[1 Finished]"}), audit(again));
}

// A course without the student's enrolments shows an empty list; a row changed since the fix
// page showed it, or a user who may not edit pre-enrolments, stores nothing.
TEST_P(PreEnrolmentsServer, TheLinkStoresNothingForAChangedRowOrWithoutTheRight)
{
    // The student's only enrolment is in the other of the two courses, so this pre-enrolment has
    // nothing to link to.
    const int elsewhere = preEnrolment(schema::item::PreEnrolmentStatus_finished, 0, otherCourse);
    const int target = enrolment(student, course, "2021-03-01", nullptr, nullptr, nullptr, nullptr);
    const int changed = preEnrolment(schema::item::PreEnrolmentStatus_finished, 0);

    showFix(elsewhere);
    EXPECT_NE(std::string::npos, markedText(window()->document()).find("Link to Enrolment|No Enrolments found."))
        << markedText(window()->document());

    FixPreEnrolmentsNotEnrolledPage* fix = showFix(changed);
    // Moves the row's _ordinal on after the page has shown it, so the page holds an outdated one
    // when it tries to store the link.
    other("update [PreEnrolment] set [_ordinal] = [_ordinal] + 1 where [_identity] = " + std::to_string(changed));
    EXPECT_THROW(fix->grid.openRecord(var::Identity::create(target)), e::RecordHasChanged);
    EXPECT_EQ("", linkedEnrolment(changed));
    // The refused link leaves the fix page in front, where a stored one would have returned to the
    // page before.
    EXPECT_EQ(fix, fore());

    EXPECT_NE(nullptr, findLink("Link to Enrolment"));
    // After this call the edit right is denied, as the LinkRule check below confirms; the page
    // must be refreshed before its link disappears.
    viewtest::grantRights(*application, {schema::item::Entry_preEnrolment});
    fix->refresh();
    pump();
    EXPECT_TRUE(fabrication::LinkRule(FixPreEnrolmentsNotEnrolledPage::preEnrolmentEditRight()).denied());
    EXPECT_EQ(nullptr, findLink("Link to Enrolment"));
    // Calls the grid directly, past the missing link, to show that storing checks the right
    // itself.
    EXPECT_THROW(fix->grid.openRecord(var::Identity::create(target)), e::AccessDenied);
    EXPECT_EQ("", linkedEnrolment(changed));
}

ODBC_ON_BOTH_SERVERS(PreEnrolmentsServer);

}  // namespace
