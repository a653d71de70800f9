// Course folders on MariaDB and PostgreSQL, each save read back with the server's own client: the
// sequence a new folder takes, the unique name within a course, the delete refused while a module
// row holds the folder, a folder changed underneath; and the folder picker as a process step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Courses/CourseFolderPages.h"
#include "EditCourseTestSupport.h"
#include "PageTextSupport.h"
#include "ToolkitTestSupport.h"
#include "records/Record.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvProcess.h"

namespace coursefolderstest {

using Lines = std::vector<std::string>;

class CourseFoldersServer : public coursestest::CourseRowsServer {
protected:
    int folder(int inCourse, const std::string& name, int sequence)
    {
        return insert(schema::table::CourseFolder,
                      {{"course", id(inCourse)}, {"name", "'" + name + "'"}, {"sequence", std::to_string(sequence)}});
    }
    // The page saved: true, or false with the page still shown (a duplicate is pushed over it).
    bool saveFolder(EditCourseFolderPage& page, const char* name)
    {
        page.nameEntry().buffer().setString(com::String(name));
        pump();
        com::AutoreleaseScope scope;
        const bool saved = page.save();
        pump();
        return saved;
    }
    // A new folder of the course saved through the editor; its sequence as stored.
    std::string added(int inCourse, const char* name)
    {
        com::Retained<var::Identity> identity = var::Identity::create(0);
        com::Retained<EditCourseFolderPage> page =
            EditCourseFolderPage::createIntoCourse(identity, var::Identity::create(inCourse));
        show(page);
        EXPECT_TRUE(saveFolder(*page, name)) << name;
        EXPECT_NE(identity->identity(), 0);
        return single("select [sequence] from [CourseFolder] where [_identity] = " + id(identity->identity()) +
                      " and [course] = " + id(inCourse) + " and [name] = '" + name + "'");
    }
};

TEST_P(CourseFoldersServer, ANewFolderComesAfterTheHighestSequenceOfItsCourse)
{
    EXPECT_EQ(added(retail, "Core"), "1");
    EXPECT_EQ(added(retail, "Electives"), "2");
    // Free numbers below the highest stay free; another course counts for itself.
    folder(retail, "Late", 7);
    EXPECT_EQ(added(retail, "Extra"), "8");
    folder(business, "Only", 3);
    other("delete from [CourseFolder] where [course] = " + id(business) + " and [sequence] = 3");
    EXPECT_EQ(added(business, "First"), "1");
    EXPECT_EQ(document()[0], "Add Course Folder");
}

TEST_P(CourseFoldersServer, ANameIsUniqueWithinItsCourseOnly)
{
    folder(retail, "Core", 1);
    const int electives = folder(retail, "Electives", 2);
    const int other = folder(business, "Other", 1);

    com::Retained<EditCourseFolderPage> page = EditCourseFolderPage::create(var::Identity::create(electives));
    show(page);
    EXPECT_EQ(document(), (Lines{"Edit Course Folder", "Course:|SIR30212 Certificate III in Retail|Name*:|"}))
        << ::testing::PrintToString(document());
    EXPECT_FALSE(saveFolder(*page, "Core"));
    EXPECT_NE(dynamic_cast<fabrication::DuplicatePage*>(fore()), nullptr);
    EXPECT_EQ(single("select [name] from [CourseFolder] where [_identity] = " + id(electives)), "Electives");
    leave();

    page = EditCourseFolderPage::create(var::Identity::create(other));
    show(page);
    EXPECT_TRUE(saveFolder(*page, "Core"));
    EXPECT_EQ(single("select count(*) from [CourseFolder] where [name] = 'Core'"), "2");
}

TEST_P(CourseFoldersServer, AFolderInUseOrChangedUnderneathStays)
{
    const int core = folder(retail, "Core", 1);
    const int spare = folder(retail, "Spare", 2);
    const int module = insert(schema::table::Module, {{"identifier", "'MODA'"}, {"name", "'A'"}});
    insert(schema::table::CourseFolderHasModule,
           {{"course", id(retail)}, {"courseFolder", id(core)}, {"module", id(module)}});

    com::Retained<DeleteCourseFolderPage> deleting = DeleteCourseFolderPage::create(var::Identity::create(core));
    show(deleting);
    EXPECT_EQ(document(), (Lines{"Delete Course Folder?", "Course:|SIR30212 Certificate III in Retail|Name:|Core"}))
        << ::testing::PrintToString(document());
    deleting->confirmDelete();
    pump();
    EXPECT_TRUE(deleting->inUse());
    const Lines shown = document();
    EXPECT_NE(std::find(shown.begin(), shown.end(), "Unable to delete while record is in use"), shown.end())
        << ::testing::PrintToString(shown);
    EXPECT_EQ(count("CourseFolder", "[_identity] = " + id(core)), "1");

    // Another user's change after the editor loaded the folder: the save fails, the page saying so,
    // and the row keeps the other user's name.
    com::Retained<EditCourseFolderPage> page = EditCourseFolderPage::create(var::Identity::create(spare));
    show(page);
    other("update [CourseFolder] set [name] = 'Theirs', [_ordinal] = [_ordinal] + 1 where [_identity] = " + id(spare));
    EXPECT_FALSE(saveFolder(*page, "Mine"));
    EXPECT_EQ(page.get(), fore());
    EXPECT_EQ(single("select [name] from [CourseFolder] where [_identity] = " + id(spare)), "Theirs");
    leave();

    // A folder nothing refers to goes alone.
    deleting = DeleteCourseFolderPage::create(var::Identity::create(spare));
    show(deleting);
    deleting->confirmDelete();
    pump();
    EXPECT_FALSE(deleting->inUse());
    EXPECT_EQ(count("CourseFolder", "[course] = " + id(retail)), "1");
}

class FolderPickerServer : public CourseFoldersServer {
protected:
    // Before, the picker, After: a process whose first step the test moves on from.
    SelectCourseFolderPage* start(SelectCourseFolderPage* picker)
    {
        steps = processAround(picker);
        return picker;
    }
    Lines rows(SelectCourseFolderPage& picker) const { return viewtest::gridRows(picker.grid().grid()); }

    qv::Process* steps = nullptr;
};

TEST_P(FolderPickerServer, ALoneFolderPicksItselfOnFirstShowingAndAgainAfterCancel)
{
    const int core = folder(retail, "Core", 1);
    folder(business, "Elsewhere", 1);
    com::Retained<var::Identity> answer = var::Identity::create(0);
    SelectCourseFolderPage* picker =
        start(SelectCourseFolderPage::createForIdentity(var::Identity::create(retail), answer));
    forward();
    EXPECT_EQ(answer->identity(), core);
    EXPECT_EQ(fore(), steps->stepAtIndex(2));

    // Stepped back to: the grid with its one folder, waiting.
    answer->setIdentity(0);
    back();
    EXPECT_EQ(fore(), picker);
    EXPECT_EQ(rows(*picker), (Lines{" Name", "*Core"})) << ::testing::PrintToString(rows(*picker));
    EXPECT_EQ(answer->identity(), 0);

    // Its own Cancel: back one step, and forward again picks by itself.
    picker->cancel();
    pump();
    EXPECT_EQ(fore(), steps->stepAtIndex(0));
    forward();
    EXPECT_EQ(answer->identity(), core);
    EXPECT_EQ(fore(), steps->stepAtIndex(2));
}

TEST_P(FolderPickerServer, NoFolderWaitsWithTheSelectLinkGreyedAndSeveralListInSequence)
{
    com::Retained<var::Identity> answer = var::Identity::create(0);
    SelectCourseFolderPage* picker =
        start(SelectCourseFolderPage::createForIdentity(var::Identity::create(retail), answer));
    forward();
    EXPECT_EQ(fore(), picker);
    EXPECT_EQ(rows(*picker), (Lines{" No Course Folders found."}));
    qv::Link* select = findLink("Select highlighted Course Folder");
    ASSERT_NE(select, nullptr) << ::testing::PrintToString(menuLines());
    EXPECT_FALSE(select->isEnabled());
    EXPECT_EQ(answer->identity(), 0);

    // Names against the sequence; the chosen row goes into the modules' folder.
    const int zeta = folder(business, "Zeta", 1);
    folder(business, "Alpha", 2);
    folder(business, "Mid", 3);
    CourseModules* modules = CourseModules::create(0);
    com::Retained<CourseModules> kept = modules;
    picker = start(SelectCourseFolderPage::createForModules(var::Identity::create(business), modules));
    forward();
    EXPECT_EQ(fore(), picker);
    EXPECT_EQ(rows(*picker), (Lines{" Name", "*Zeta", "*Alpha", "*Mid"}));
    select = findLink("Select highlighted Course Folder");
    ASSERT_NE(select, nullptr) << ::testing::PrintToString(menuLines());
    EXPECT_TRUE(select->isEnabled());
    picker->grid().openRecord(var::Identity::create(zeta));
    pump();
    EXPECT_EQ(modules->folder, zeta);
    EXPECT_EQ(fore(), steps->stepAtIndex(2));
    EXPECT_THROW(picker->grid().selectRecord(nullptr), e::Assertion);
}

TEST_P(CourseFoldersServer, TheFolderPagesByName)
{
    const int core = folder(retail, "Core", 1);
    PageArguments arguments;
    arguments.number = core;
    EXPECT_NE(dynamic_cast<EditCourseFolderPage*>(PageFactories::makePage("EditCourseFolderPage", arguments)), nullptr);
    EXPECT_NE(dynamic_cast<DeleteCourseFolderPage*>(PageFactories::makePage("DeleteCourseFolderPage", arguments)),
              nullptr);
    arguments.number = retail;
    EXPECT_NE(dynamic_cast<EditCourseFolderPage*>(
                  PageFactories::makePage("EditCourseFolderPage.createIntoCourse", arguments)),
              nullptr);
    arguments.object = var::Identity::create(0);
    EXPECT_NE(dynamic_cast<SelectCourseFolderPage*>(
                  PageFactories::makePage("SelectCourseFolderPage.createForIdentity", arguments)),
              nullptr);
    arguments.object = CourseModules::create(0);
    EXPECT_NE(dynamic_cast<SelectCourseFolderPage*>(
                  PageFactories::makePage("SelectCourseFolderPage.createForModules", arguments)),
              nullptr);
}

ODBC_ON_BOTH_SERVERS(CourseFoldersServer);
ODBC_ON_BOTH_SERVERS(FolderPickerServer);

}  // namespace coursefolderstest
