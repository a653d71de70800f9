// The folder, study mode and pricing pages started from a grid of a host page, as the course view
// will host them: adding into the course selects the new row in the grid, and the row's editor,
// view and delete open on that row. On MariaDB and PostgreSQL.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Courses/CourseFolderPages.h"
#include "Courses/CoursePricingPages.h"
#include "Courses/CourseStudyModePages.h"
#include "EditCourseTestSupport.h"
#include "entries/SectWriter.h"
#include "entries/SimpleGridEntry.h"
#include "odbc/odbcException.h"
#include "records/Query.h"
#include "records/ReferValue.h"
#include "schema/ModelOfTableString.h"
#include "toolkit/qvOptionValue.h"

namespace courserowgridstest {

// The rows of one course in one table, shown by one column; the hooks open the pages of the kind.
template <class Edit, class View, class Delete>
class RowGrid : public fabrication::SimpleGridEntry {
public:
    // Binds the two columns the grid needs: the course to filter by and the one to show. They are
    // passed in, so one query class serves three tables.
    class RowQuery : public fabrication::Query {
    public:
        RowQuery(framework::ModelOfTable* table, framework::ModelOfTableRefer* courseColumn,
                 framework::ModelOfTableString* shownColumn)
            : Query(table), course(*this, courseColumn), shown(*this, shownColumn)
        {}
        // Serves the filter and is not added as a column.
        CourseRefer course;
        fabrication::StringValue shown;
    };

    // The course is kept as a number for later adds, and the same number limits the rows listed.
    RowGrid(fabrication::EntryContainer& page, int inCourse, framework::ModelOfTable* table,
            framework::ModelOfTableRefer* courseColumn, framework::ModelOfTableString* shownColumn)
        : SimpleGridEntry(page, com::String("{Course}"), query, fabrication::GridLinkRights::allLinks, 1, 0),
          query(table, courseColumn, shownColumn), _course(inCourse)
    {
        // Set in the body, since members are constructed after the base class and the filter and
        // column need a constructed query. Without the filter the grid would list the rows of
        // other courses too.
        query.course.whereEquals(inCourse);
        addColumn(query.shown);
    }

    // The identity comes from the grid and is handed on as it is, not copied into a new one: it is
    // how the new row's number gets back to the grid, which then selects it.
    void addRecord(var::Identity* identity) override
    {
        Edit::openIntoCourse(*this, identity, var::Identity::create(_course));
    }
    void editRecord(var::Identity* identity) override { Edit::open(*this, identity); }
    void viewRecord(var::Identity* identity) override { View::open(*this, identity); }
    void deleteRecord(var::Identity* identity) override { Delete::open(*this, identity); }

    // Public, and owned by the grid that lists its rows.
    RowQuery query;

private:
    int _course;
};

// The folder pages have no view: the editor stands in for it.
using FolderGrid = RowGrid<EditCourseFolderPage, EditCourseFolderPage, DeleteCourseFolderPage>;
using StudyModeGrid = RowGrid<EditCourseStudyModePage, ViewCourseStudyModePage, DeleteCourseStudyModePage>;
using PricingGrid = RowGrid<EditCoursePricingPage, ViewCoursePricingPage, DeleteCoursePricingPage>;

// Stands in for the course view with three grids on one page, so that the tests can also see that
// each grid gets back its own row.
class HostPage : public fabrication::EntryPage {
public:
    // Each grid is tied to this page and to one course. Study modes are listed by their load,
    // folders and pricings by name.
    explicit HostPage(int inCourse)
        : EntryPage(com::String("Host")),
          folders(*this, inCourse, schema::table::CourseFolder, schema::column::CourseFolder_course,
                  schema::column::CourseFolder_name),
          studyModes(*this, inCourse, schema::table::CourseStudyMode, schema::column::CourseStudyMode_course,
                     schema::column::CourseStudyMode_load),
          pricings(*this, inCourse, schema::table::CoursePricing, schema::column::CoursePricing_course,
                   schema::column::CoursePricing_name)
    {}
    void writeBody(fabrication::SectWriter& writer) override
    {
        writer.writeGridEntry(folders);
        writer.writeGridEntry(studyModes);
        writer.writeGridEntry(pricings);
    }

    FolderGrid folders;
    StudyModeGrid studyModes;
    PricingGrid pricings;
};

// Shows the host once in SetUp and treats it as home: saveShown() expects to end there, and
// backToHost() steps back to it from whatever page a test has opened.
class CourseRowGridsServer : public coursestest::CourseRowsServer {
protected:
    void SetUp() override
    {
        CourseRowsServer::SetUp();
        // Stops when the base SetUp failed, as an ASSERT there does not end this function.
        if (HasFatalFailure())
            return;
        // The study mode editor needs a mode to choose from, so one is stored before any page
        // opens.
        fullTime = insert(schema::table::StudyMode, {{"name", "'Full-Time'"}});
        host.adopt(new HostPage(retail));
        show(host);
    }
    // The edit page now shown saved; the host is shown again.
    template <class Page>
    void saveShown(const std::function<void(Page&)>& fill)
    {
        // Checks the class of the page in front before using it, so a wrong page fails here and
        // not inside `fill`.
        auto* page = dynamic_cast<Page*>(fore());
        ASSERT_NE(page, nullptr);
        fill(*page);
        pump();
        {
            // Ends before finish(), so what the save autoreleased is gone by the time the page
            // closes.
            com::AutoreleaseScope scope;
            ASSERT_TRUE(page->save());
        }
        // save() alone leaves the editor in front. finish() ends its process, which returns to the
        // host and gives the grid the new identity.
        page->finish();
        pump();
        EXPECT_EQ(fore(), host.get());
    }
    // The grid's one selected row, as the page process handed it back.
    int selected(fabrication::SimpleGridEntry& grid) const
    {
        int identity = 0;
        // 0 when the grid reports no single selected row, which never equals a stored identity.
        return grid.selectedIdentityNumber(identity) ? identity : 0;
    }
    void backToHost()
    {
        // Stops at the host or when nothing is in front. The limit of ten keeps a page that
        // refuses to go back from hanging the test.
        for (int step = 0; step < 10 && fore() != nullptr && fore() != host.get(); ++step) {
            fore()->previousStep();
            pump();
        }
    }

    int fullTime = 0;
    // Keeps the host alive while other pages cover it.
    com::Retained<HostPage> host;
};

TEST_P(CourseRowGridsServer, AddingIntoTheCourseSelectsTheNewRowAndTheRowsPagesOpenOnIt)
{
    // Starts from the grid's own add, which leads through addRecord, so the whole way out and back
    // is covered.
    host->folders.add();
    pump();
    saveShown<EditCourseFolderPage>(
        [](EditCourseFolderPage& page) { page.nameEntry().buffer().setString(com::String("Core")); });
    // The course has this one folder, so the course alone finds the new row. The number comes from
    // the database and is then compared with the grid's selection.
    const int folderRow = std::stoi(single("select [_identity] from [CourseFolder] where [course] = " + id(retail)));
    EXPECT_EQ(selected(host->folders), folderRow);

    host->studyModes.add();
    pump();
    saveShown<EditCourseStudyModePage>([&](EditCourseStudyModePage& page) {
        // Chosen by the identity stored in SetUp.
        page.studyModeEntry().options().selectByValue(fullTime);
        page.loadEntry().buffer().setString(com::String("20 hours"));
    });
    const int mode = std::stoi(single("select [_identity] from [CourseStudyMode] where [course] = " + id(retail)));
    EXPECT_EQ(selected(host->studyModes), mode);

    host->pricings.add();
    pump();
    saveShown<EditCoursePricingPage>([](EditCoursePricingPage& page) {
        page.nameEntry().buffer().setString(com::String("Standard"));
        // The three methods have to be chosen before the save; manual asks for no amounts.
        for (EditCoursePricingPage::Fee* fee : {&page.tuition(), &page.rpl(), &page.resource()})
            fee->method.options().selectByValue(static_cast<int>(CHOICE(FeeMethod, manual)->identity()));
    });
    const int pricing = std::stoi(single("select [_identity] from [CoursePricing] where [course] = " + id(retail)));
    EXPECT_EQ(selected(host->pricings), pricing);

    // Each row's pages open on the row.
    host->studyModes.viewRecord(var::Identity::create(mode));
    pump();
    auto* view = dynamic_cast<ViewCourseStudyModePage*>(fore());
    ASSERT_NE(view, nullptr);
    com::String detail;
    view->detail(detail);
    // The detail is the study mode's name, although the grid lists the row by its load, "20
    // hours".
    EXPECT_EQ(coursestest::textOf(detail), "Full-Time");
    backToHost();
    host->pricings.deleteRecord(var::Identity::create(pricing));
    pump();
    auto* deleting = dynamic_cast<DeleteCoursePricingPage*>(fore());
    ASSERT_NE(deleting, nullptr);
    // The page is opened but not confirmed, so the pricing stays.
    EXPECT_EQ(deleting->pricing().identity(), pricing);
    backToHost();
    host->folders.editRecord(var::Identity::create(folderRow));
    pump();
    auto* editing = dynamic_cast<EditCourseFolderPage*>(fore());
    ASSERT_NE(editing, nullptr);
    EXPECT_EQ(editing->folder().identity(), folderRow);
}

// Without the course's edit right the view's links are greyed, and an editor or delete reached
// anyway refuses before anything is written.
TEST_P(CourseRowGridsServer, WithoutTheCoursesRightsNothingIsWritten)
{
    // Both rows are stored directly, before the rights are taken away, so the pages have something
    // to open.
    const int folderRow = insert(schema::table::CourseFolder, {{"course", id(retail)}, {"name", "'Core'"}});
    const int pricing = insert(schema::table::CoursePricing,
                               {{"course", id(retail)},
                                {"name", "'Standard'"},
                                {"tuitionFeeMethod", "1"},
                                {"rplFeeMethod", "1"},
                                {"resourceFeeMethod", "1"}});
    PermissionTables::Rows rows;
    // The denial is on the course, not on folders or pricings: these pages take their rights from
    // the course they belong to. The 1 here matches the 1 that resolve() is given, or the row
    // would not apply.
    rows.entry.push_back(
        {CHOICE(Entry, course), 1, Permission::Skip, Permission::Deny, Permission::Deny, Permission::Skip});
    application->permissions().resolve({1}, PermissionTables::schemaItems(), rows);

    show(ViewCoursePricingPage::create(var::Identity::create(pricing)));
    const std::vector<std::string> menus = menuLines();
    for (const char* greyed : {"Edit Course Pricing", "Delete Course Pricing"})
        EXPECT_NE(std::find(menus.begin(), menus.end(), greyed), menus.end()) << ::testing::PrintToString(menus);

    com::Retained<EditCourseFolderPage> editing = EditCourseFolderPage::create(var::Identity::create(folderRow));
    show(editing);
    // The editor still opens and takes the new name; the refusal comes with the save.
    editing->nameEntry().buffer().setString(com::String("Renamed"));
    pump();
    {
        com::AutoreleaseScope scope;
        // An exception and not a false return, unlike a save refused for a blank or duplicate
        // value.
        EXPECT_THROW(editing->save(), e::AccessDenied);
    }
    backToHost();
    com::Retained<DeleteCoursePricingPage> deleting = DeleteCoursePricingPage::create(var::Identity::create(pricing));
    show(deleting);
    {
        com::AutoreleaseScope scope;
        // The delete checks the right when confirmed, having been shown without complaint.
        EXPECT_THROW(deleting->confirmDelete(), e::AccessDenied);
    }
    // The old name and the remaining pricing show that both refusals came before any write.
    EXPECT_EQ(single("select [name] from [CourseFolder] where [_identity] = " + id(folderRow)), "Core");
    EXPECT_EQ(count("CoursePricing"), "1");
}

// Instantiates the suite for both servers, without which none of its tests would run.
ODBC_ON_BOTH_SERVERS(CourseRowGridsServer);

}  // namespace courserowgridstest
