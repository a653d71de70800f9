// A course's study modes on MariaDB and PostgreSQL, read back with the server's own client: one
// mode once a course, the same mode on two courses, the view's detail line and the pages by name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Courses/CourseStudyModePages.h"
#include "EditCourseTestSupport.h"
#include "ToolkitTestSupport.h"
#include "toolkit/qvOptionValue.h"

namespace coursestudymodestest {

using Lines = std::vector<std::string>;

// Drives the editor, view and delete pages for a course's study modes and checks what they show
// against what the tables hold. The set-up adds two study modes beside the base fixture's courses;
// one helper saves a row through the editor and another reads the table back in plain SQL. The
// first test goes through the editor, while the second inserts its row directly, so the view and
// delete pages don't depend on a save.
class CourseStudyModesServer : public coursestest::CourseRowsServer {
protected:
    void SetUp() override
    {
        CourseRowsServer::SetUp();
        // A fatal assertion in the base set-up only returns from that function, so without this
        // check the inserts below would still run.
        if (HasFatalFailure())
            return;
        fullTime = insert(schema::table::StudyMode, {{"name", "'Full-Time'"}});
        partTime = insert(schema::table::StudyMode, {{"name", "'Part-Time'"}});
    }

    // A new row of the course through the editor; true when saved (a duplicate is pushed over it).
    bool add(int inCourse, int mode, const char* load)
    {
        com::Retained<var::Identity> identity = var::Identity::create(0);
        com::Retained<EditCourseStudyModePage> page =
            EditCourseStudyModePage::createIntoCourse(identity, var::Identity::create(inCourse));
        show(page);
        page->studyModeEntry().options().selectByValue(mode);
        page->loadEntry().buffer().setString(com::String(load));
        page->durationEntry().buffer().setString(com::String("40 weeks"));
        pump();
        bool saved = false;
        {
            com::AutoreleaseScope scope;
            saved = page->save();
        }
        pump();
        // Taken before leave() can change the page in front. Each call overwrites the flag, so it
        // tells only of the latest add and must be checked before the next one.
        duplicateShown = dynamic_cast<fabrication::DuplicatePage*>(fore()) != nullptr;
        if (!saved)
            leave();
        return saved;
    }
    Lines stored()
    {
        // The order is by identity, so the expected lines rely on retail's being lower than
        // business's, and on Full-Time being inserted before Part-Time.
        return rows("select [course], [studyMode], [load], [duration] from [CourseStudyMode] order by [course], "
                    "[studyMode]");
    }

    int fullTime = 0, partTime = 0;
    bool duplicateShown = false;
};

TEST_P(CourseStudyModesServer, AModeIsTakenOnceACourse)
{
    ASSERT_TRUE(add(retail, fullTime, "23.75 hours per week"));
    ASSERT_TRUE(add(retail, partTime, "10 hours per week"));
    // Only the load differs from the first row: course and mode alone make a duplicate. The
    // comparison below also shows that "again" did not replace "23.75 hours per week".
    EXPECT_FALSE(add(retail, fullTime, "again"));
    EXPECT_TRUE(duplicateShown);
    EXPECT_TRUE(add(business, fullTime, "30 hours per week"));
    EXPECT_EQ(stored(),
              (Lines{id(retail) + "|" + id(fullTime) + "|23.75 hours per week|40 weeks",
                     id(retail) + "|" + id(partTime) + "|10 hours per week|40 weeks",
                     id(business) + "|" + id(fullTime) + "|30 hours per week|40 weeks"}));
}

TEST_P(CourseStudyModesServer, TheViewIsDetailedByTheModesNameAndItsPagesOpenByName)
{
    const int row = insert(schema::table::CourseStudyMode,
                           {{"course", id(retail)},
                            {"studyMode", id(partTime)},
                            {"load", "'10 hours per week'"},
                            {"duration", "'2 years'"}});
    com::Retained<ViewCourseStudyModePage> view = ViewCourseStudyModePage::create(var::Identity::create(row));
    show(view);
    com::String detail;
    view->detail(detail);
    EXPECT_EQ(coursestest::textOf(detail), "Part-Time");
    EXPECT_EQ(document(),
              (Lines{"Course Study Mode", "Study Mode:|Part-Time|Load:|10 hours per week|Duration:|2 years"}))
        << ::testing::PrintToString(document());

    com::Retained<DeleteCourseStudyModePage> deleting = DeleteCourseStudyModePage::create(var::Identity::create(row));
    show(deleting);
    EXPECT_EQ(document(), (Lines{"Delete Course Study Mode?", "Study Mode:|Part-Time"}))
        << ::testing::PrintToString(document());
    deleting->confirmDelete();
    pump();
    EXPECT_EQ(count("CourseStudyMode"), "0");

    // The row is already deleted here. These checks cover only the page type each name gives; none
    // of the pages is shown.
    PageArguments arguments;
    arguments.number = row;
    EXPECT_NE(dynamic_cast<EditCourseStudyModePage*>(PageFactories::makePage("EditCourseStudyModePage", arguments)),
              nullptr);
    EXPECT_NE(dynamic_cast<ViewCourseStudyModePage*>(PageFactories::makePage("ViewCourseStudyModePage", arguments)),
              nullptr);
    EXPECT_NE(dynamic_cast<DeleteCourseStudyModePage*>(PageFactories::makePage("DeleteCourseStudyModePage", arguments)),
              nullptr);
    // For this name the number is the course that receives the new row, not the identity of an
    // existing row.
    arguments.number = retail;
    EXPECT_NE(dynamic_cast<EditCourseStudyModePage*>(
                  PageFactories::makePage("EditCourseStudyModePage.createIntoCourse", arguments)),
              nullptr);
}

ODBC_ON_BOTH_SERVERS(CourseStudyModesServer);

}  // namespace coursestudymodestest
