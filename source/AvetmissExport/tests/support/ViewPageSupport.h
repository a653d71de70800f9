// Helpers of the export view and delete page tests: exports made by a run of the frame (with
// their zip) or written as failed rows, their error rows, the pages of other modules as fakes
// that note what they were asked (the browse page is the program's own, found by its window), a
// fake xdg-open first on the path that logs its argument, and the view page shown on the home
// page.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "Application/PageFactories.h"
#include "AvetmissExport/AvetmissExportBrowsePage.h"
#include "AvetmissExport/AvetmissExportPages.h"
#include "AvetmissExport/ViewAvetmissPage.h"
#include "EnvironmentScope.h"
#include "ExportTestSupport.h"
#include "RecordedOpener.h"
#include "io/filePath.h"
#include "platform/System.h"
#include "schema/ModelOfChoiceItem.h"
#include "toolkit/qvPageController.h"
#include "toolkit/qvPageWindow.h"

namespace viewpagetest {

using Lines = std::vector<std::string>;

// What a fake page of another module was asked.
struct Asked {
    std::string name;
    int number = 0;
    com::Object* object = nullptr;
    std::string caption;
};

class ViewPageServer : public exporttest::ExportServer {
protected:
    static constexpr const char* Fakes[] = {
        "ViewTrainingOrganisationPage",
        "ViewDeliveryLocationPage",
        "ViewCoursePage",
        "ViewModulePage",
        "ViewStudentPage",
        "ViewEnrolmentPage",
    };

    void SetUp() override
    {
        exporttest::ExportServer::SetUp();
        if (HasFatalFailure())
            return;
        registerAvetmissExportPages();
        for (const char* name : Fakes)
            PageFactories::addPage(name, [this, name](const PageArguments& given) {
                asked.push_back({name, given.number, given.object, given.caption});
                return PageFactories::placeholder(name);
            });
        apptest::recordDesktopOpener(privateHome);
        openedLog = apptest::openedLog(privateHome);
    }
    void TearDown() override
    {
        for (const char* name : Fakes)
            PageFactories::remove(name);
        PageFactories::remove("ViewAvetmissPage");
        PageFactories::remove("DeleteAvetmissPage");
        PageFactories::remove("AvetmissExportBrowsePage");
        for (AvetmissExportBrowsePage* shown : browsePages())
            shown->controller()->window()->destroy();
        pump();
        page.clear();
        exporttest::ExportServer::TearDown();
    }

    // A finished export of the system through the frame: its row with the zip, the folder's files.
    int finishedExport(int system, int year = 2019, exporttest::TestExportThread::Body extra = {})
    {
        AvetmissExportDetail* made = detail(year);
        made->system.setIdentity(system);
        const std::string trace = runExport(made, [&](exporttest::TestExportThread& thread, com::Progress* progress) {
            exporttest::addRecords(thread);
            if (extra)
                extra(thread, progress);
        });
        EXPECT_EQ(trace, "");
        return last->detail()->avetmiss() ? last->detail()->avetmiss()->identity() : 0;
    }
    // A failed export (no zip) of the system.
    int failedExport(int system, int year = 2019)
    {
        return insert(schema::table::Avetmiss,
                      {{"reportTo", id(reportTo)},
                       {"system", id(system)},
                       {"release", "2"},
                       {"year", id(year)},
                       {"isDraft", "0"},
                       {"zipSize", "0"}});
    }
    // An error row of the export: its type by the choice item's name, the reference column of the
    // type (none for the organisation) and the rest.
    int error(int avetmiss, const char* type, int referenced, const char* message, bool warning = false,
              const char* file = "NAT00060.txt", const char* field = "Subject Identifier")
    {
        const framework::ModelOfChoiceItem* item = nullptr;
        const std::pair<const char*, framework::ModelOfChoiceItem*> types[] = {
            {"trainingOrganisation", CHOICE(AvetmissErrorType, trainingOrganisation)},
            {"deliveryLocation", CHOICE(AvetmissErrorType, deliveryLocation)},
            {"course", CHOICE(AvetmissErrorType, course)},
            {"module", CHOICE(AvetmissErrorType, module)},
            {"student", CHOICE(AvetmissErrorType, student)},
            {"enrolment", CHOICE(AvetmissErrorType, enrolment)},
            {"moduleEnrolment", CHOICE(AvetmissErrorType, moduleEnrolment)}};
        for (const auto& [name, choice] : types)
            if (std::string(name) == type)
                item = choice;
        EXPECT_NE(item, nullptr) << type;
        std::vector<std::pair<std::string, std::string>> values = {{"avetmiss", id(avetmiss)},
                                                                   {"type", id(item ? item->identity() : 0)},
                                                                   {"message", "'" + std::string(message) + "'"},
                                                                   {"natFile", "'" + std::string(file) + "'"},
                                                                   {"natField", "'" + std::string(field) + "'"},
                                                                   {"isWarning", warning ? "1" : "0"}};
        if (std::string(type) != "trainingOrganisation")
            values.emplace_back(type, id(referenced));
        return insert(schema::table::AvetmissError, values);
    }

    ViewAvetmissPage& open(int identity, AvetmissCollection* collection = nullptr, bool saved = false)
    {
        page = ViewAvetmissPage::create(var::Identity::create(identity), collection, saved);
        show(page);
        return *page;
    }
    // The document without the lines the pinned clock and the run do not fix.
    Lines body() const { return document(); }
    std::string title() const { return window()->document()->title().cString(); }
    // The browse pages shown in windows of their own, newest first.
    std::vector<AvetmissExportBrowsePage*> browsePages() const
    {
        std::vector<AvetmissExportBrowsePage*> pages;
        for (win::Window* each = win::Window::firstWindow(); each != nullptr; each = each->nextWindow())
            if (auto* shown = dynamic_cast<qv::PageWindow*>(each); shown != nullptr && shown->handle() != 0)
                if (auto* controller = dynamic_cast<qv::PageController*>(shown->content()))
                    if (auto* browse = dynamic_cast<AvetmissExportBrowsePage*>(controller->homePage()))
                        pages.push_back(browse);
        return pages;
    }
    std::string opened(bool expected = true) const { return apptest::desktopOpened(privateHome, expected); }
    // Clicks a link of the document or a menu and lets the page's thread end.
    void follow(const std::string& text)
    {
        qv::Link* link = findLink(text);
        ASSERT_NE(link, nullptr) << text;
        link->click();
        pump();
        waitForForeThread();
    }

    std::string openedLog;
    std::vector<Asked> asked;
    com::Retained<ViewAvetmissPage> page;
};

}  // namespace viewpagetest
