// The common-module folder grid of the course view on MariaDB and PostgreSQL: its links by the
// selection and the focus, folder moves with their bounds and failures, the move-to list and the
// all-or-nothing move of common modules, and its reference image with a selection across two
// folders.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CourseModulesTestSupport.h"
#include "HeardStatements.h"
#include "recordclasses/PersonWords.h"
#include "toolkit/qvLightbox.h"

namespace coursemodulegridtest {

using Lines = std::vector<std::string>;
using coursestest::CaughtCourseView;

// The tests drive the folder grid inside an open course view and check it three ways: by the
// grid's rows, by the state of its links and by the rows left in the database. SetUp() gives one
// course three folders, Core, Electives and Extra, with the same module in the first two and
// nothing in the third. A test opens the view, selects rows with selectRows(), whose second
// argument is 0 for folders and 1 for modules, and then calls the grid's action directly. Failed
// actions are recognised by the error page that comes to the front, which errorText() reads.
class CourseModuleGridServer : public coursestest::CourseModulesServer {
protected:
    void SetUp() override
    {
        coursestest::CourseModulesServer::SetUp();
        if (HasFatalFailure())
            return;
        extra = folder(retail, "Extra", 3);
        coreSell = place(retail, core, sell);
        coreAdvise = place(retail, core, advise);
        electiveServe = place(retail, electives, serve);
        // The second placing of the same module. It lets a move of that module from Core to
        // Electives collide, and shows the grid listing one module under two folders.
        electiveSell = place(retail, electives, sell);
    }
    // Gives the folders as "Core|1 Electives|2 Extra|3". They are sorted by name, so a move
    // changes the numbers and not the places, which keeps the expected texts easy to compare.
    std::string sequences()
    {
        std::string text;
        for (const std::string& row :
             rows("select [name], [sequence] from [CourseFolder] where [course] = " + id(retail) + " order by [name]"))
            text += (text.empty() ? "" : " ") + row;
        return text;
    }
    // Empty when the page in front is not an error, so a search for a message in it fails by
    // itself if no error was shown.
    std::string errorText()
    {
        std::string text;
        if (dynamic_cast<qv::Error*>(fore()) != nullptr)
            for (const std::string& line : document())
                text += line + "\n";
        return text;
    }

    int extra = 0;
    int coreSell = 0, coreAdvise = 0, electiveServe = 0, electiveSell = 0;
};

TEST_P(CourseModuleGridServer, FoldersInOrderEachWithItsModulesAndTheSameModuleUnderBoth)
{
    // A row whose folder belongs to another course is not shown.
    const int theirs = folder(business, "Theirs", 1);
    // The placement names this course but a folder of the other one, so a grid that looked only at
    // the placement's course would show it.
    place(retail, theirs, serve);
    openView(retail);
    EXPECT_EQ(
        gridRows(),
        (Lines{" Code|Name|Nominal Hours", "*|Core|", "*SIRXCEG002|>20 Advise on products|25",
               "*SIRXSLS001|>20 Sell to the retail customer|40", "*|Electives|", "*SIRXCEG001|>20 Serve customers|30",
               "*SIRXSLS001|>20 Sell to the retail customer|40", "*|Extra|"}))
        << ::testing::PrintToString(gridRows());
}

TEST_P(CourseModuleGridServer, FolderMovesKeepToTheirBoundsAndGreyWithoutFocus)
{
    openView(retail);
    const struct {
        int folder;
        bool focus;
        const char* up;
        const char* down;
    } cases[] = {
        {electives, false, "off", "off"},
        {core, true, "off", "on"},
        {electives, true, "on", "on"},
        {extra, true, "on", "off"},
    };
    for (const auto& each : cases) {
        selectRows({each.folder}, 0);
        auto state = [&](const char* text) { return each.focus ? link(text) : unfocusedLink(text); };
        EXPECT_EQ(state("Move Folder Up"), each.up) << each.folder << (each.focus ? "" : " unfocused");
        EXPECT_EQ(state("Move Folder Down"), each.down) << each.folder << (each.focus ? "" : " unfocused");
        EXPECT_EQ(state("Edit Folder"), each.focus ? "on" : "off") << each.folder;
        EXPECT_EQ(state("Delete Folder"), each.focus ? "on" : "off") << each.folder;
    }

    selectRows({core}, 0);
    // False moves the folder down and true moves it up. Core and Electives exchange their numbers,
    // 1 and 2, and Extra keeps 3.
    grid().moveFolder(false);
    pump();
    EXPECT_EQ(sequences(), "Core|2 Electives|1 Extra|3");
    // The grid follows at once.
    EXPECT_EQ(gridRows()[1], "*|Electives|") << ::testing::PrintToString(gridRows());
    selectRows({core}, 0);
    grid().moveFolder(true);
    pump();
    EXPECT_EQ(sequences(), "Core|1 Electives|2 Extra|3");

    // A folder another user deleted meanwhile: the move fails, names the table and the sequence,
    // and changes nothing.
    const int spare = folder(retail, "Spare", 4);
    // The folder was added after the view was opened, so the grid must read again before the row
    // can be selected.
    view->refresh();
    pump();
    selectRows({spare}, 0);
    // Deleted behind the view's back: the grid still shows the row and lets the move start, and
    // the failure comes from the database. Had the move gone through by halves, Extra would have
    // gone from 3 to 4.
    other("delete from [CourseFolder] where [_identity] = " + id(spare));
    grid().moveFolder(true);
    pump();
    EXPECT_NE(errorText().find("Failed to move 'Course Folder' up for sequence 'Sequence'"), std::string::npos)
        << errorText();
    EXPECT_EQ(sequences(), "Core|1 Electives|2 Extra|3");
}

TEST_P(CourseModuleGridServer, ModuleRowsOfTwoFoldersCanBeMovedButNotAddedTo)
{
    CaughtCourseView& shown = openView(retail);
    selectRows({coreAdvise, electiveServe}, 1);
    // Adding needs one folder to add to, and this selection names two. Moving does not, since the
    // target is chosen from the list.
    EXPECT_EQ(link("Add a Common Module"), "off");
    EXPECT_EQ(link("Move Common Modules To"), "on");
    EXPECT_EQ(link("Delete Common Modules"), "on");
    EXPECT_EQ(link("View Common Module"), "off");
    grid().showMoveToMenu(findLink("Move Common Modules To"));
    EXPECT_EQ(shown.listed(), (Lines{"Core", "Electives", "Extra"}));

    // All in one folder: that folder is not offered, and the item Add adds to it.
    selectRows({coreAdvise, coreSell}, 1);
    EXPECT_EQ(link("Add a Common Module"), "on");
    grid().showMoveToMenu(findLink("Move Common Modules To"));
    // The brackets mark the folder the rows are already in. With rows from two folders, as above,
    // no folder is marked and all three are offered.
    EXPECT_EQ(shown.listed(), (Lines{"(Core)", "Electives", "Extra"}));
    selectRows({coreAdvise}, 1);
    EXPECT_EQ(link("Move Common Module To"), "on");
    EXPECT_EQ(link("View Common Module"), "on");
    EXPECT_EQ(link("Delete Common Module"), "on");
    EXPECT_EQ(link("Delete Folder"), "off");

    // Both rows go, or neither: the target folder holds the module of one of them already.
    selectRows({coreAdvise, coreSell}, 1);
    // Electives already holds SIRXSLS001, while SIRXCEG002 could have gone. Both must still be in
    // Core afterwards.
    grid().moveToFolder(electives, nullptr);
    pump();
    EXPECT_NE(errorText().find("A Course Folder Has Module with Course Folder \"Electives\" and Module \"SIRXSLS001\" "
                               "already exists"),
              std::string::npos)
        << errorText();
    EXPECT_EQ(placed(core), (Lines{id(sell) + "|" + id(retail), id(advise) + "|" + id(retail)}));
    // Leaves the error page, so that the view is in front again for the next selection.
    fore()->previousStep();
    pump();
    ASSERT_EQ(fore(), view.get());

    selectRows({coreAdvise, electiveServe}, 1);
    grid().moveToFolder(extra, nullptr);
    pump();
    EXPECT_EQ(placed(extra), (Lines{id(advise) + "|" + id(retail), id(serve) + "|" + id(retail)}));
    EXPECT_EQ(placed(core), (Lines{id(sell) + "|" + id(retail)}));
}

TEST_P(CourseModuleGridServer, TheMoveToListOffersTheFirstTwentyFoldersBySequence)
{
    // Names against the sequence, so that the order shown can only be the sequence's.
    Lines expected = {"Core", "Electives", "Extra"};
    for (int i = 4; i <= 23; ++i) {
        // Names fall as the sequence rises, from Z96 at 4 to Z77 at 23, so sorting by name would
        // give the opposite order.
        const std::string name = "Z" + std::to_string(100 - i);
        folder(retail, name, i);
        // With the three folders of the fixture, 23 exist. The expected list fills up at sequence
        // 20 with Z80; Z79, Z78 and Z77 are left out.
        if (expected.size() < 20)
            expected.push_back(name);
    }
    CaughtCourseView& shown = openView(retail);
    selectRows({electiveServe}, 1);
    grid().showMoveToMenu(findLink("Move Common Module To"));
    // The selected module's own folder is bracketed but keeps its place, so it counts as one of
    // the twenty.
    expected[1] = "(Electives)";
    EXPECT_EQ(shown.listed(), expected);
}

TEST_P(CourseModuleGridServer, AnEmptyCourseOffersOnlyItsNewFolder)
{
    openView(business);
    // The notice begins with a space, as the heading does, and not with the '*' of a record's row.
    EXPECT_EQ(gridRows(), (Lines{" No Course Folders."})) << ::testing::PrintToString(gridRows());
    EXPECT_EQ(link("Add a Folder"), "on");
    EXPECT_EQ(link("Add a Common Module"), "off");
    EXPECT_EQ(link("Move Common Module To"), "off");
}

TEST_P(CourseModuleGridServer, RightsGreyTheLinks)
{
    // Adding and editing courses denied: the rows of a course may only be viewed.
    PermissionTables::Rows denied;
    denied.entry.push_back(
        {CHOICE(Entry, course), 1, Permission::Deny, Permission::Skip, Permission::Deny, Permission::Skip});
    application->permissions().resolve({1}, PermissionTables::schemaItems(), denied);
    openView(retail);
    selectRows({coreAdvise}, 1);
    for (const char* text :
         {"Add a Folder", "Add a Common Module", "Move Common Module To", "Delete Common Module", "Edit Folder"})
        EXPECT_EQ(link(text), "denied") << text;
    EXPECT_EQ(link("View Common Module"), "on");
}

// The add run's statements and a move's, as the two products without a server here receive them.
TEST_P(CourseModuleGridServer, TheAddAndTheMoveInTheOtherDialects)
{
    std::vector<std::string> adding, moving;
    {
        // Statements are heard only while this object lives. The inner blocks keep those of
        // opening the view out of both lists, so the counts below hold only the add's and the
        // move's own writes.
        coursestest::Heard heard;
        com::Retained<adt::Set<unsigned int>> modules, results;
        modules.adopt(new adt::Set<unsigned int>);
        results.adopt(new adt::Set<unsigned int>);
        modules->insert(static_cast<unsigned int>(sell));
        modules->insert(static_cast<unsigned int>(serve));
        AddCourseModulesThread::create(nullptr, nullptr, results, var::Identity::create(retail),
                                       var::Identity::create(extra), modules)
            ->addModules();
        adding = heard.writes();
    }
    // One insert for each of the two modules.
    ASSERT_EQ(adding.size(), 2u) << ::testing::PrintToString(adding);
    openView(retail);
    selectRows({coreAdvise}, 1);
    {
        coursestest::Heard heard;
        grid().moveToFolder(extra, nullptr);
        moving = heard.writes();
    }
    ASSERT_EQ(moving.size(), 1u) << ::testing::PrintToString(moving);
    // rfind() from position 0 can match only at the start, so this checks how the statement
    // begins.
    EXPECT_EQ(moving[0].rfind("update [CourseFolderHasModule] set ", 0), 0u) << moving[0];
    EXPECT_NE(moving[0].find("[courseFolder] = ?"), std::string::npos) << moving[0];
    for (const std::string& sql : {adding[0], adding[1], moving[0]}) {
        // SQL Server takes the text unchanged, brackets included; Firebird gets it with its own
        // quoting.
        EXPECT_EQ(coursestest::inDialect(odbc::SqlServer, sql), sql);
        EXPECT_EQ(coursestest::inDialect(odbc::Firebird, sql), coursestest::quoted(sql));
    }
    EXPECT_EQ(adding[0].rfind("insert into [CourseFolderHasModule] (", 0), 0u) << adding[0];
    // The savepoint around each insert, in each product's words.
    EXPECT_EQ(coursestest::textOf(PersonWords::savepoint(odbc::SqlServer)), "save transaction person_word");
    EXPECT_EQ(coursestest::textOf(PersonWords::rollbackToSavepoint(odbc::SqlServer)),
              "rollback transaction person_word");
    EXPECT_EQ(coursestest::textOf(PersonWords::savepoint(odbc::Firebird)), "savepoint person_word");
    EXPECT_EQ(coursestest::textOf(PersonWords::rollbackToSavepoint(odbc::Firebird)),
              "rollback to savepoint person_word");
}

// Keeps the image test on a fixture of its own with the same data. GoogleTest does not hand a
// fixture's tests on to classes derived from it, so the tests above do not run twice.
class CourseModuleGridImagesServer : public CourseModuleGridServer {
protected:
    std::string matches(const char* golden)
    {
        return testing_support::clientMatchesGolden(window(), win::Rect(), golden, "source/Courses/tests/data");
    }
};

TEST_P(CourseModuleGridImagesServer, ASelectionAcrossTwoFolders)
{
    openView(retail);
    selectRows({coreAdvise, electiveServe}, 1);
    EXPECT_EQ("ok\n", matches("course-module-grid.png"));
}

ODBC_ON_BOTH_SERVERS(CourseModuleGridServer);
// The derived fixture needs its own instantiation; the line above covers only the base.
ODBC_ON_BOTH_SERVERS(CourseModuleGridImagesServer);

}  // namespace coursemodulegridtest
