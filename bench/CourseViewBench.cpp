// Benchmark (not a test), on MariaDB and on PostgreSQL: the course view on its modules tab for a
// course of 50 folders of 20 modules each, built in the headless page window (the course's row with
// its counts, the header, the tab line and the folder grid of 1,050 rows) and then painted whole
// into a bitmap of the window's size. Each round refreshes the page and counts from the refresh to
// the end of the paint; the first round, which prepares the statements and the fonts, is not
// counted. Prints the median and the best of the rounds, with the build and the paint apart. The
// servers are those tools/test-servers starts; tools/bench does all of it.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "BenchFiller.h"
#include "BenchPrograms.h"
#include "BenchServers.h"
#include "Courses/ViewCoursePage.h"
#include "entries/Tga.h"
#include "toolkit/qvPageWindow.h"
#include "ui/winBitmap.h"
#include "values/varVariable.h"

namespace {

constexpr int Rounds = 15;
constexpr int Folders = 50;
constexpr int ModulesAFolder = 20;

using bench::pump;

void fill(odbc::Command* command, bool postgres)
{
    bench::Filler filler(command, postgres);
    filler.fill("Course", 1, {{"identifier", "'BSB50120'"}, {"name", "'Diploma of Business'"}, {"vetFeeHelp", "0"}});
    filler.fill("CourseFolder", Folders, {{"course", "1"}, {"name", "concat('Folder ', {n})"}, {"sequence", "{n}"}});
    filler.fill("Module", Folders * ModulesAFolder,
                {{"identifier", "concat('BSBOPS', 1000 + {n})"}, {"name", "concat('Business operations ', {n})"}});
    filler.fill("CourseFolderHasModule", Folders * ModulesAFolder,
                {{"course", "1"},
                 {"courseFolder", "1 + floor(({n} - 1) / " + std::to_string(ModulesAFolder) + ")"},
                 {"module", "{n}"}});
    command->execute(postgres ? "set session_replication_role = origin" : "set foreign_key_checks = 1");
    command->reset();
    filler.analyze();
}

struct Round {
    double build = 0;
    double paint = 0;
    double total() const { return build + paint; }
};

Round once(com::Process& process, platform::HeadlessWindowSystem* headless, ViewCoursePage& page,
           qv::PageWindow& window, win::Bitmap& target)
{
    Round round;
    const bench::Clock::time_point start = bench::Clock::now();
    page.refresh();
    pump(process, headless);
    round.build = bench::seconds(start);
    const bench::Clock::time_point painting = bench::Clock::now();
    // The manager keeps what it painted: everything is painted anew, as after the build's layout.
    window.manager()->invalidateAll();
    win::Bitmap::DC dc(&target);
    window.paint(dc);
    round.paint = bench::seconds(painting);
    return round;
}

void runServer(com::Process& process, platform::HeadlessWindowSystem* headless, testsupport::Server server,
               const char* name)
{
    bench::onNewDatabase(server, "vanto_course_view_bench", [&](viewtest::ViewApplication& application) {
        fill(application.database()->queryCommand(), server == testsupport::Server::PostgreSQL);
        // The header looks the course up in the training register: the shipped catalogue's, as at start.
        cat::Table* registerTable = nullptr;
        if (!application.catalogue() || !application.catalogue()->findTable(registerTable, "TrainingPackage"))
            throw e::Failure("the catalogue has no training register");
        fabrication::undefineTrainingRegister();
        fabrication::defineTrainingRegister(application.catalogue());
        com::Retained<shelltest::HomePage> home = bench::startedHomePage(process, headless);
        com::Retained<ViewCoursePage> page = ViewCoursePage::create(var::Identity::create(1));
        bench::pushAndShow(process, headless, *home, page.get(), "the course view");
        if (page->currentTabIndex() != ViewCoursePage::ModulesTab)
            throw e::Failure(com::String::formatted("the course view opened on tab %d", page->currentTabIndex()));
        qv::PageWindow& window = *home->controller()->window();
        const std::vector<std::string> lines = shelltest::textLines(window.document());
        const auto shown = std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
            return line.find("Business operations") != std::string::npos;
        });
        if (shown != Folders * ModulesAFolder)
            throw e::Failure(com::String::formatted("the folder grid shows %d of the %d modules", int(shown),
                                                    Folders * ModulesAFolder));
        win::Font::DC screen;
        com::Retained<win::Bitmap> target =
            win::Bitmap::createCompatible(screen, qv::PageWindow::DefaultWidth, qv::PageWindow::DefaultHeight);
        once(process, headless, *page, window, *target);  // prepares the statements and the fonts: not counted
        std::vector<Round> rounds;
        for (int each = 0; each < Rounds; ++each)
            rounds.push_back(once(process, headless, *page, window, *target));
        std::sort(rounds.begin(), rounds.end(), [](const Round& a, const Round& b) { return a.total() < b.total(); });
        const Round& middle = rounds[Rounds / 2];
        std::printf("%-10s course view modules tab of %d folders of %d modules built and painted: median of %d %.2f ms "
                    "(build %.2f, paint %.2f), best %.2f ms\n",
                    name, Folders, ModulesAFolder, Rounds, middle.total() * 1000, middle.build * 1000,
                    middle.paint * 1000, rounds.front().total() * 1000);
        std::printf("%s-course-view-modules-seconds %.6f\n", name, middle.total());  // tools/bench
        page->previousStep();
        pump(process, headless);
        page.clear();
        bench::closeHomePage(process, headless, home);
        fabrication::undefineTrainingRegister();
    });
}

}  // namespace

int main()
{
    return bench::onBothServersHeadless([](com::Process& process, platform::HeadlessWindowSystem& headless,
                                           testsupport::Server server,
                                           const char* name) { runServer(process, &headless, server, name); });
}
