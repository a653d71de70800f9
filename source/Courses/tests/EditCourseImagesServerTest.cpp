// The course editor as it is drawn, compared with its reference images: editing a course whose code
// is a register code (the code locked, a name that differs from the register's with its marker),
// and an import with the register's values read-only and a superseded course listed.
#include <gtest/gtest.h>

#include "EditCourseTestSupport.h"
#include "ToolkitTestSupport.h"

namespace {

class EditCourseImagesServer : public coursestest::EditCourseServer {
protected:
    std::string matches(const char* golden)
    {
        return testing_support::clientMatchesGolden(window(), win::Rect(), golden, "source/Courses/tests/data");
    }
};

TEST_P(EditCourseImagesServer, TheEditorEditingARegisterCourse)
{
    const int edited = course("SIR30207", "Retail, our wording");
    const int old = course("OLD01", "An older course");
    insert(schema::table::CourseSupersede, {{"course", std::to_string(edited)}, {"supersedes", std::to_string(old)}});
    show(EditCoursePage::create(var::Identity::create(edited)));
    EXPECT_EQ("ok\n", matches("edit-course-edit.png"));
}

TEST_P(EditCourseImagesServer, TheEditorImportingAQualification)
{
    course("SIR30207", "Old retail");
    auto* qualification = fabrication::TgaQualification::create();
    ASSERT_TRUE(qualification->find(com::String("SIR30212")));
    show(EditCoursePage::createForQualification(var::Identity::create(0), qualification));
    EXPECT_EQ("ok\n", matches("edit-course-import.png"));
}

ODBC_ON_BOTH_SERVERS(EditCourseImagesServer);

}  // namespace
