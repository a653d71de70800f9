// Helpers of the common-module tests: folders, modules and their rows written through the server's
// own client; the module picker of the master list stood in for by a page that answers the
// modules a test names; the course view with its pop-up lists caught; waiting for a page's thread;
// and the state of a side-menu link as text.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Courses/CourseModulePages.h"
#include "Courses/ViewCoursePage.h"
#include "EditCourseTestSupport.h"
#include "PageTextSupport.h"
#include "ToolkitTestSupport.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvMenu.h"
#include "toolkit/qvPageController.h"
#include "toolkit/qvProcess.h"

namespace coursestest {

// The course view, its pop-up lists kept instead of shown.
class CaughtCourseView : public ViewCoursePage {
public:
    explicit CaughtCourseView(int course) : ViewCoursePage(var::Identity::create(course)) {}
    void showElect(qv::Elect* elect, qv::Link*) override { shown = elect; }
    // The texts of the last list, a disabled item in parentheses.
    std::vector<std::string> listed() const
    {
        std::vector<std::string> texts;
        for (const auto& [text, number] : viewtest::electItems(shown.get()))
            texts.push_back(text);
        return texts;
    }

    com::Retained<qv::Elect> shown;
};

class CourseModulesServer : public CourseRowsServer {
protected:
    void SetUp() override
    {
        CourseRowsServer::SetUp();
        if (HasFatalFailure())
            return;
        // The master-list picker: the modules of `picking` into the set it is given.
        for (const char* name : {"SelectModulePage", "SelectModulePage.intoSet"})
            PageFactories::addPage(name, [this, name](const PageArguments& given) {
                auto* set = dynamic_cast<adt::Set<unsigned int>*>(given.object);
                EXPECT_NE(set, nullptr);
                if (set != nullptr) {
                    set->removeAll();
                    for (int each : picking)
                        set->insert(static_cast<unsigned int>(each));
                }
                picker = {name, given.text, given.caption};
                return PageFactories::placeholder(name);
            });
        // The retail course's two folders and three modules of no folder yet.
        core = folder(retail, "Core", 1);
        electives = folder(retail, "Electives", 2);
        sell = module("SIRXSLS001", "Sell to the retail customer", 40);
        advise = module("SIRXCEG002", "Advise on products", 25);
        serve = module("SIRXCEG001", "Serve customers", 30);
    }
    void TearDown() override
    {
        PageFactories::remove("SelectModulePage");
        PageFactories::remove("SelectModulePage.intoSet");
        view.clear();
        CourseRowsServer::TearDown();
    }

    int folder(int inCourse, const std::string& name, int sequence)
    {
        return insert(schema::table::CourseFolder,
                      {{"course", id(inCourse)}, {"name", "'" + name + "'"}, {"sequence", std::to_string(sequence)}});
    }
    int module(const std::string& code, const std::string& name, int hours)
    {
        return insert(
            schema::table::Module,
            {{"identifier", "'" + code + "'"}, {"name", "'" + name + "'"}, {"nominalHours", std::to_string(hours)}});
    }
    int place(int inCourse, int inFolder, int theModule)
    {
        return insert(schema::table::CourseFolderHasModule,
                      {{"course", id(inCourse)}, {"courseFolder", id(inFolder)}, {"module", id(theModule)}});
    }
    // The modules of a folder as stored, by identity, each with its course.
    std::vector<std::string> placed(int inFolder)
    {
        return rows("select [module], [course] from [CourseFolderHasModule] where [courseFolder] = " + id(inFolder) +
                    " order by [module]");
    }

    CaughtCourseView& openView(int course)
    {
        view.adopt(new CaughtCourseView(course));
        show(view);
        return *view;
    }
    ViewCoursePage::ModuleGrid& grid() { return view->moduleGrid(); }
    // The rows selected (level 1: module rows, 0: folder rows), the view written again with them
    // and its grid focused.
    void selectRows(const std::vector<int>& keys, int level, bool focus = true)
    {
        com::Retained<adt::Set<unsigned int>> set;
        set.adopt(new adt::Set<unsigned int>);
        for (int key : keys)
            set->insert(static_cast<unsigned int>(key));
        grid().selectSet(set, level);
        view->refresh();
        pump();
        if (focus) {
            ASSERT_TRUE(grid().focusGrid());
            pump();
        }
    }
    std::vector<std::string> gridRows() { return viewtest::gridRows(grid().grid()); }
    // The state of a link of the grid's menu as the grid writes it without the focus.
    std::string unfocusedLink(const std::string& text)
    {
        com::Retained<qv::Menu> menu = grid().makeGridMenu(false);
        qv::Link* found = menu ? shelltest::findLink(menu.get(), text) : nullptr;
        return found == nullptr ? "-" : found->isEnabled() ? "on" : "off";
    }

    // Before, the page, After: a process on a home page, moved on to the page.
    qv::Process* startBetween(qv::Page* page)
    {
        qv::Process* steps = processAround(page);
        forward();
        return steps;
    }
    // Pumps until the fore page's thread has ended (at most a minute).
    void waitForThread()
    {
        for (int i = 0; i < 6000 && controller()->foreThread(); ++i) {
            pump();
            testing_support::pumpMessages(process.loop());
            process.loop().wait(10);
        }
        pump();
    }

    int core = 0, electives = 0, sell = 0, advise = 0, serve = 0;
    struct Picker {
        std::string name, text, caption;
    };
    std::vector<int> picking;
    Picker picker;
    com::Retained<CaughtCourseView> view;
};

}  // namespace coursestest
