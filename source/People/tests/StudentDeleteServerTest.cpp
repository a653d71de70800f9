// The student's AVETMISS view and the student delete headless over MariaDB and PostgreSQL: the
// delete refused while enrolments exist (listed oldest first), the rows a delete takes with it
// (counted by SQL of the test's own), the person kept while it has another role; the AVETMISS
// view's Victorian student number row and its edit link by context and right, and its reference
// image (VANTO_UPDATE_GOLDEN=1 makes it anew, for a change looked at by eye).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "People/DeleteStudentPage.h"
#include "People/EditStudentAvetmissPage.h"
#include "People/PeoplePages.h"
#include "People/ViewStudentAvetmissPage.h"
#include "People/ViewStudentPage.h"
#include "StudentViewSupport.h"
#include "ToolkitTestSupport.h"

using namespace peopletest;

namespace studentdeletetest {

// Drives the delete page and the AVETMISS view as a user would and then checks the database with
// plain SQL, so a page cannot vouch for its own work. The fixture shows a page for a stored
// student, fills the tables that hang off that student and counts what is left in them. Tests
// store their rows first and show the page afterwards; clicks act on the page in front, and fore()
// tells whether it stayed there. The page registry and the application's rights are changed along
// the way, so the order of steps inside a test matters.
class StudentDeleteServer : public StudentServerTest {
protected:
    // Returns the page itself, so that a test can compare its address with fore() after the click
    // and see whether the delete closed it.
    DeleteStudentPage& showDelete(int student)
    {
        auto* made = DeleteStudentPage::create(var::Identity::create(student));
        shown = made;
        show(made);
        return *made;
    }
    // A null context is the ordinary view with its edit link; passing one takes the link away,
    // which the last test relies on.
    ViewStudentAvetmissPage& showAvetmiss(int student, fabrication::PageContext* context = nullptr)
    {
        auto* made = ViewStudentAvetmissPage::create(var::Identity::create(student), context);
        shown = made;
        show(made);
        return *made;
    }
    // The rows of the table whose column holds the number.
    std::string countOf(const char* table, const char* column, int number)
    {
        // The count comes back as text, so callers compare it with "0" or "1". For table Student,
        // column _identity and number 7 the statement reads: select count(*) from [Student] where
        // [_identity] = 7.
        return single(std::string("select count(*) from [") + table + "] where [" + column +
                      "] = " + std::to_string(number));
    }
    // The student's AVETMISS row with a disability and a prior education, and every one-to-one
    // row a student can have; the AVETMISS row's identity.
    int everyRowOf(int student)
    {
        const std::string of = std::to_string(student);
        // This row comes first because the disability and prior education rows point at its
        // identity, not at the student's. For the same reason they are counted by studentAvetmiss,
        // and the identity is returned.
        const int avetmiss = insert(schema::table::StudentAvetmiss, {{"student", of}});
        insert(schema::table::StudentDisability, {{"studentAvetmiss", std::to_string(avetmiss)}});
        insert(schema::table::StudentPriorEducation, {{"studentAvetmiss", std::to_string(avetmiss)}});
        vsn(student, schema::item::VictorianStudentNumberIs_supplied, "123456789");
        // Values go into the statement as SQL literals: text brings its own quotes, while NULL and
        // numbers stand bare.
        insert(schema::table::UniqueStudentIdentifier,
               {{"student", of}, {"usi", "'ABCDEFGHJK'"}, {"verified", "NULL"}, {"verifiedManually", "0"}});
        insert(schema::table::TaxFileNumber, {{"student", of}, {"tfn", "'123456782'"}});
        insert(schema::table::CHESSN, {{"student", of}, {"chessn", "'1234567890'"}});
        insert(schema::table::Employee, {{"student", of}, {"number", "'E1'"}});
        return avetmiss;
    }
};

TEST_P(StudentDeleteServer, AStudentWithEnrolmentsIsKeptAndTheyAreListedOldestFirst)
{
    const int student = storedStudent("Smith", "John", "S1");
    everyRowOf(student);
    const int business = course("BSB1", "Business");
    // The later enrolment is stored first, so a list in the order of storing would fail the test.
    // It alone has a commencement date, 15 March, which differs from its enrolment date of 1
    // March.
    const int later = enrolment(student, business, "2024-03-01", "2024-03-15");
    const int earlier = enrolment(student, course("AAA1", "Art"), "2023-05-01");
    DeleteStudentPage& remover = showDelete(student);
    EXPECT_TRUE(holdsText(document(), "S1")) << joined(document());
    click("Confirm Delete");
    // A refused delete leaves the same page in front; the test stops here otherwise, as it goes on
    // using that page.
    ASSERT_EQ(&remover, fore());
    EXPECT_TRUE(remover.inUse());
    const std::vector<std::string> lines = document();
    EXPECT_TRUE(holdsLine(lines, "Unable to delete whilst these Enrolments exist")) << joined(lines);
    // The older enrolment first; without a commencement date its enrolment date stands there.
    const std::string all = joined(lines);
    const size_t art = all.find("01/05/2023");
    const size_t business15 = all.find("15/03/2024");
    // Both dates must be found before their places are compared: npos is the largest size_t, so a
    // missing second date would pass the less-than by itself.
    EXPECT_NE(std::string::npos, art) << all;
    EXPECT_NE(std::string::npos, business15) << all;
    EXPECT_LT(art, business15) << all;
    EXPECT_LT(all.find("Art"), all.find("Business")) << all;
    // Nothing went, on either side of the transaction.
    for (const char* table : {"UniqueStudentIdentifier", "TaxFileNumber", "CHESSN", "Employee",
                              "VictorianStudentNumber", "StudentAvetmiss"})
        EXPECT_EQ("1", countOf(table, "student", student)) << table;
    EXPECT_EQ("1", countOf("Student", "_identity", student));
    EXPECT_EQ("1",
              countOf("StudentDisability", "studentAvetmiss",
                      std::stoi(single("select [_identity] from [StudentAvetmiss]"))));

    // The grid views and deletes the enrolments by name.
    remover.enrolmentGrid.viewRecord(var::Identity::create(earlier));
    pump();
    remover.enrolmentGrid.deleteRecord(var::Identity::create(later));
    pump();
    // Each entry is the page's name, a space and the record's identity, in the order of opening.
    EXPECT_EQ((std::vector<std::string>{"ViewEnrolmentPage " + std::to_string(earlier),
                                        "DeleteEnrolmentPage " + std::to_string(later)}),
              opened);
}

TEST_P(StudentDeleteServer, ADeleteTakesEveryRowOfTheStudentAndItsPersonUnlessThePersonHasAnotherRole)
{
    struct Case {
        const char* name;
        bool trainer;
    };
    for (const Case& each : {Case{"alone", false}, Case{"also a trainer", true}}) {
        SCOPED_TRACE(each.name);
        const int student = storedStudent(each.trainer ? "Jones" : "Smith", "Ann", each.trainer ? "S2" : "S1");
        // The person is read before the delete, since the student row that leads to it is gone
        // afterwards.
        const int person = personOf(student);
        if (each.trainer)
            trainer(person);
        const int avetmiss = everyRowOf(student);
        showDelete(student);
        click("Confirm Delete");
        EXPECT_EQ(nullptr, dynamic_cast<DeleteStudentPage*>(fore())) << joined(document());
        for (const char* table : {"UniqueStudentIdentifier", "TaxFileNumber", "CHESSN", "Employee",
                                  "VictorianStudentNumber", "StudentAvetmiss"})
            EXPECT_EQ("0", countOf(table, "student", student)) << table;
        EXPECT_EQ("0", countOf("StudentDisability", "studentAvetmiss", avetmiss));
        EXPECT_EQ("0", countOf("StudentPriorEducation", "studentAvetmiss", avetmiss));
        EXPECT_EQ("0", countOf("Student", "_identity", student));
        EXPECT_EQ(each.trainer ? "1" : "0", countOf("Person", "_identity", person));
        // Only presence is compared, not a number of name words: a kept person must still have
        // some, a deleted one none.
        EXPECT_EQ(each.trainer, std::stoi(countOf("PersonNames", "person", person)) > 0);
    }
}

TEST_P(StudentDeleteServer, TheStudentsPagesAreRegisteredUnderTheirNames)
{
    const int student = storedStudent("Smith", "John", "S1");
    registerPeoplePages();
    PageArguments arguments;
    arguments.number = student;
    com::Retained<fabrication::PageContext> context = fabrication::PageContext::create();
    arguments.object = context;
    // The made pages are never shown, so the test holds them itself for as long as it looks at
    // them.
    com::Retained<qv::Page> avetmiss = PageFactories::makePage("ViewStudentAvetmissPage", arguments);
    auto* view = dynamic_cast<ViewStudentAvetmissPage*>(avetmiss.get());
    ASSERT_NE(nullptr, view);
    EXPECT_EQ(student, view->studentIdentity());
    EXPECT_EQ(context.get(), view->pageContext());
    com::Retained<qv::Page> viewed = PageFactories::makePage("ViewStudentPage", arguments);
    auto* studentView = dynamic_cast<ViewStudentPage*>(viewed.get());
    ASSERT_NE(nullptr, studentView);
    EXPECT_EQ(student, studentView->shownIdentity());
    EXPECT_EQ(context.get(), studentView->pageContext());
    EXPECT_TRUE(studentView->showEnrolments);
    // Both names make the same class; this one differs by switching off the enrolments and the
    // pre-enrolments.
    com::Retained<qv::Page> bare = PageFactories::makePage("ViewStudentPage.withoutGrids", arguments);
    ASSERT_NE(nullptr, dynamic_cast<ViewStudentPage*>(bare.get()));
    EXPECT_FALSE(dynamic_cast<ViewStudentPage*>(bare.get())->showEnrolments);
    EXPECT_FALSE(dynamic_cast<ViewStudentPage*>(bare.get())->showPreEnrolments);
    arguments.object = nullptr;
    com::Retained<qv::Page> made = PageFactories::makePage("DeleteStudentPage", arguments);
    auto* remover = dynamic_cast<DeleteStudentPage*>(made.get());
    ASSERT_NE(nullptr, remover);
    EXPECT_EQ(student, dynamic_cast<var::Identity*>(remover->pageIdentity())->identity());
    // The registry is shared by the whole program, so these names are taken out again and do not
    // outlast the test.
    for (const char* name :
         {"ManagePeoplePage", "EditPersonPage", "DeletePersonPage", "ExistingPersonPage", "EditStudentPage",
          "EditStudentAvetmissPage", "ViewStudentAvetmissPage", "DeleteStudentPage", "ViewStudentPage.withoutGrids"})
        PageFactories::remove(name);
}

TEST_P(StudentDeleteServer, TheAvetmissViewShowsTheVsnByItsStatusAndEditsOnlyWithoutAContext)
{
    const int student = storedStudent("Citizen", "Jane", "S7", "Mary");
    const std::string of = std::to_string(student);
    insert(schema::table::StudentAvetmiss,
           {{"student", of},
            {"waStudentNumber", "'1234567897'"},
            {"surveyContactStatus", "'A'"},
            {"country", "'1101'"},
            {"language", "'1201'"},
            {"proficiencyInEnglish", "'1'"},
            {"indigenousStatus", "'4'"},
            {"hasDisability", "'N'"},
            {"highestSchoolLevel", "'12'"},
            {"yearOfHighestSchoolLevel", "'2007'"},
            {"atSchool", "'N'"},
            {"hasPriorEducation", "'N'"},
            {"employmentStatus", "'01'"}});
    // The row's identity is kept because the same row is later turned from new to supplied.
    const int row = vsn(student, schema::item::VictorianStudentNumberIs_new, "");
    ViewStudentAvetmissPage& view = showAvetmiss(student);
    std::string all = joined(document());
    EXPECT_NE(std::string::npos, all.find("S7 Citizen, Jane Mary")) << all;
    EXPECT_NE(std::string::npos, all.find("VSN:|New")) << all;
    EXPECT_EQ(std::string::npos, all.find("Printed")) << all;
    EXPECT_NE(std::string::npos, all.find("1234567897")) << all;
    com::String detail;
    // The detail is the name alone, without the identifier S7 that the page's own text puts before
    // it.
    view.detail(detail);
    EXPECT_EQ("Citizen, Jane Mary", std::string(detail.cString()));
    EXPECT_TRUE(holdsLine(menuLines(), "[Edit Student AVETMISS]")) << joined(menuLines());
    click("Edit Student AVETMISS");
    auto* editor = dynamic_cast<EditStudentAvetmissPage*>(fore());
    ASSERT_NE(nullptr, editor);
    editor->previousStep();
    pump();

    // The print time is fixed so that the reference image below comes out the same on each run.
    // The change bypasses the open view, so the page is shown anew to read it.
    other("update [VictorianStudentNumber] set [is] = " + item(schema::item::VictorianStudentNumberIs_supplied) +
          ", [vsn] = '987654321', [unique] = 0, [printed] = '2024-02-03 09:30:00' where [_identity] = " +
          std::to_string(row));
    showAvetmiss(student);
    all = joined(document());
    EXPECT_NE(std::string::npos, all.find("VSN:|987654321")) << all;
    EXPECT_NE(std::string::npos, all.find("Printed")) << all;
    EXPECT_EQ("ok\n",
              testing_support::clientMatchesGolden(window(), win::Rect(), "student-avetmiss-view.png",
                                                   "source/People/tests/data"));

    // Rights are narrowed only after the edit link has been clicked, as they stay in force for the
    // pages shown from here on.
    grantRights(*application, {schema::item::Entry_avetmiss});
    showAvetmiss(student);
    EXPECT_TRUE(holdsLine(menuLines(), "Edit Student AVETMISS")) << joined(menuLines());
    showAvetmiss(student, fabrication::PageContext::create());
    // The rights are those of the check before, so the context alone accounts for the missing
    // link.
    EXPECT_FALSE(holdsText(menuLines(), "Edit Student AVETMISS")) << joined(menuLines());
}

// Gives the parameterised tests their servers; without it GoogleTest would have no parameter to
// run them with.
ODBC_ON_BOTH_SERVERS(StudentDeleteServer);

}  // namespace studentdeletetest
