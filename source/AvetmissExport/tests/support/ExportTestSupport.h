// Helpers of the export tests: an export thread of the tests' own, whose collection step runs what
// the test gives it; the view pages' server fixture with the register of the entries module's
// fixture and a pinned clock; a progress display that records the captions of a run and can ask
// for a stop at its n-th change.
#pragma once

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "AvetmissExport/AvetmissExportBaseThread.h"
#include "ProcessTestSupport.h"
#include "TgaFixture.h"
#include "ViewServerSupport.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/Tga.h"
#include "platform/System.h"
#include "reference/catSchema.h"
#include "system/comProgress.h"
#include "system/comProgressManager.h"
#include "values/comCalendar.h"

namespace exporttest {

// An export thread with no page controller behind it (always wanted), which keeps how it ended.
template <class Base>
class WithoutPage : public Base {
public:
    WithoutPage() : Base(nullptr) {}
    // A thread whose constructor takes more, the page (none) first.
    template <class... Arguments>
    explicit WithoutPage(std::nullptr_t, Arguments&&... arguments)
        : Base(nullptr, std::forward<Arguments>(arguments)...)
    {}
    void willCallGui() override {}
    void didFinish(e::Trace* trace) override
    {
        trace_ = trace ? std::string(com::Thread::messageText(trace)) : std::string();
        finished = true;
    }

    std::string trace_;
    std::atomic<bool> finished{false};
};

// The run of a derived thread: the frame's steps around one step of its own.
class TestExportThread : public WithoutPage<AvetmissExportBaseThread> {
public:
    using Body = std::function<void(TestExportThread&, com::Progress*)>;

    TestExportThread(AvetmissExportDetail* detail, Body body) : _body(std::move(body)) { setDetail(detail); }
    int32_t run(com::Progress* progress) override
    {
        try {
            announceClearSteps(progress);
            progress->addStep(com::String("Collect Test Records"));
            announceSaveSteps(progress);
            begin(progress);
            com::Progress* own = progress->nextStep();
            if (_body)
                _body(*this, own);
            const auto saving = std::chrono::steady_clock::now();
            save(progress);
            saveSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - saving).count();
        } catch (e::ThreadTerminated&) {
            stopped = true;
            return 0;
        } catch (com::Exception& failure) {
            failure.beginContext();
            failure.add("Failed to complete AVETMISS Test Export");
            throw;
        }
        return 0;
    }
    // What the settle of a commit whose answer was lost reads, when a case says so (a failure: the
    // rows cannot be read yet); else the frame's own.
    bool settleCommit(odbc::UnsettledCommit& commit) override
    {
        return settling ? settling(commit) : AvetmissExportBaseThread::settleCommit(commit);
    }
    std::function<bool(odbc::UnsettledCommit&)> settling;
    std::atomic<bool> stopped{false};
    // The save step's seconds (the checks, the history row with the errors, the files), on the
    // thread: what a benchmark of the storage reads, free of the collection's and the page's time.
    double saveSeconds = 0;

private:
    Body _body;
};

// Records every caption a run shows, in order, each once; at its n-th change (from 1) it asks the
// thread to stop.
class CaptionDisplay : public com::ProgressDisplay {
public:
    void progressDidChange() override
    {
        ++changes;
        com::ProgressChange change;
        while (takeChange(change)) {
            const std::string caption = change.caption.text();
            if (!caption.empty() && std::find(captions.begin(), captions.end(), caption) == captions.end())
                captions.push_back(caption);
        }
        if (stopAt > 0 && changes == stopAt && thread != nullptr)
            thread->terminate();
    }
    std::vector<std::string> captions;
    int changes = 0;
    int stopAt = 0;
    com::Thread* thread = nullptr;
};

inline std::string readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

inline std::vector<std::string> namesIn(const std::string& folder)
{
    std::vector<std::string> names;
    platform::Result<platform::Folder> opened = platform::Folder::open(folder);
    if (!opened.ok())
        return names;
    std::string name;
    while (opened.value().next(name))
        names.push_back(name);
    std::sort(names.begin(), names.end());
    return names;
}

// A small collection of every NAT kind, each record noted as coming from its row.
inline void addRecords(TestExportThread& thread, int student = 11)
{
    auto* organisation = thread.addRecord<AvetmissOrganisation>(CHOICE(AvetmissErrorType, trainingOrganisation), 0);
    organisation->setIdentifier(com::String("0001"));
    organisation->nameText = com::String("Acme Training");
    auto* location = thread.addRecord<AvetmissLocation>(CHOICE(AvetmissErrorType, deliveryLocation), 21);
    location->setIdentifier(com::String("MAIN"));
    location->setOrganisation(organisation);
    location->nameText = com::String("Main Campus");
    auto* course = thread.addRecord<AvetmissCourse>(CHOICE(AvetmissErrorType, course), 31);
    course->setIdentifier(com::String("SIR30212"));
    course->nameText = com::String("Certificate III in Retail");
    auto* module = thread.addRecord<AvetmissModule>(CHOICE(AvetmissErrorType, module), 41);
    module->setIdentifier(com::String("SIRXSLS001"));
    module->nameText = com::String("Sell to the retail customer");
    auto* client = thread.addRecord<AvetmissStudent>(CHOICE(AvetmissErrorType, student), student);
    client->setIdentifier(com::String::formatted("S%d", student));
    client->nameText = com::String("Smith, Jane");
    auto* activity = thread.addRecord<AvetmissActivity>(CHOICE(AvetmissErrorType, moduleEnrolment), 51);
    activity->setLocation(location);
    activity->setStudent(client);
    activity->setModule(module);
    activity->setCourse(course);
}

// The calls of the seam, failing the n-th call of one kind.
struct Injected {
    static inline std::atomic<int> writes{0}, syncs{0}, renames{0};
    static inline std::atomic<int> failWrite{0}, failSync{0}, failRename{0};
    static inline platform::system::Calls original = platform::system::systemCalls();
    // Only writes of files count: the message loop writes to its wake-up descriptor too.
    static ssize_t write(int fd, const void* data, std::size_t size)
    {
        platform::Result<struct stat> status = platform::system::fstat(fd);
        if (status.ok() && S_ISREG(status.value().st_mode) && ++writes == failWrite) {
            errno = ENOSPC;
            return -1;
        }
        return original.write(fd, data, size);
    }
    static int fsync(int fd)
    {
        if (++syncs == failSync) {
            errno = EIO;
            return -1;
        }
        return original.fsync(fd);
    }
    static int rename(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags)
    {
        if (++renames == failRename) {
            errno = EXDEV;
            return -1;
        }
        return original.rename(fromFolder, from, toFolder, to, flags);
    }
};

class ExportServer : public viewtest::ViewServerTest {
protected:
    void SetUp() override
    {
        viewtest::ViewServerTest::SetUp();
        if (HasFatalFailure())
            return;
        const file::Path path = file::Path::fromNative(std::string(privateHome.folder) + "/register.cff");
        std::ofstream(path.native(), std::ios::binary) << entriestest::tgaFixtureBytes();
        register_ = cat::Schema::create(com::String(path.native().c_str()));
        fabrication::undefineTrainingRegister();
        fabrication::defineTrainingRegister(register_);
        pinDay(2019, 7, 15);
        reportTo = insert(schema::table::ReportTo, {{"identifier", "'0001'"}, {"state", "5"}});
        application->reportToBodies().clear();
        application->reportToBodies().add(reportTo, 5);
        // The rows the tests' errors refer to, by fixed identities.
        const std::pair<framework::ModelOfTable*, std::vector<int>> rows[] = {
            {schema::table::Student, {11, 12, 105}},         {schema::table::DeliveryLocation, {21, 22, 101}},
            {schema::table::Course, {1, 31, 100}},           {schema::table::Module, {41, 103}},
            {schema::table::ModuleEnrolment, {51, 77, 104}}, {schema::table::Enrolment, {3, 102}}};
        for (const auto& [table, identities] : rows)
            for (int identity : identities) {
                // Each unique key of these tables gets a value of the row's own.
                const std::string own = std::to_string(identity);
                std::vector<std::pair<std::string, std::string>> values = {{"_identity", own}};
                if (table == schema::table::Student)
                    values.insert(values.end(), {{"identifier", "'S" + own + "'"}, {"person", own}});
                else if (table == schema::table::Enrolment)
                    values.insert(values.end(), {{"student", own}});
                else if (table == schema::table::ModuleEnrolment)
                    values.insert(values.end(), {{"enrolment", own}, {"uuid", "'U" + own + "'"}});
                else
                    values.insert(values.end(), {{"identifier", "'R" + own + "'"}});
                insert(table, values);
            }
    }
    // A Western Australian export of the year, without the register check.
    AvetmissExportDetail* detail(int year = 2019)
    {
        AvetmissExportDetail* made = AvetmissExportDetail::createForYearAndReportTo(year, reportTo);
        made->system.setIdentity(5);
        made->kadastraError = false;
        return made;
    }
    // A history row of the fixture's report-to body and system without a zip; its identity.
    int historyRow(int year, int release, bool isDraft)
    {
        return insert(schema::table::Avetmiss,
                      {{"reportTo", std::to_string(reportTo)},
                       {"system", "5"},
                       {"release", std::to_string(release)},
                       {"year", std::to_string(year)},
                       {"isDraft", isDraft ? "1" : "0"},
                       {"zipSize", "0"}});
    }
    std::string folder()
    {
        file::Path path, zip;
        avetmissExportFolder(path, zip);
        return path.native();
    }
    void TearDown() override
    {
        last.clear();
        com::pinLocalNow(0);
        viewtest::ViewServerTest::TearDown();
        fabrication::undefineTrainingRegister();
    }
    static void pinDay(int year, int month, int day)
    {
        com::Calendar noon;
        noon.setYear(year);
        noon.setMonth(month);
        noon.setDay(day);
        noon.setHour(12);
        com::pinLocalNow(noon.clock());
    }

    // Pumps until the fore page's thread has ended (a minute at most), then routes what it left.
    void waitForForeThread()
    {
        for (int i = 0; i < 6000 && controller()->foreThread(); ++i) {
            pump();
            testing_support::pumpMessages(process.loop());
            process.loop().wait(10);
        }
        pump();
    }
    // Runs the thread on a worker to its end; its trace, empty after a normal end.
    std::string runThread(TestExportThread* thread, CaptionDisplay* display = nullptr)
    {
        return runWorker(thread, display);
    }
    template <class Thread>
    std::string runWorker(Thread* thread, CaptionDisplay* display = nullptr)
    {
        com::Retained<CaptionDisplay> shown = display ? display : com::autorelease(new CaptionDisplay());
        shown->thread = thread;
        thread->setProgress(shown->rootProgress());
        thread->threadStart();
        EXPECT_TRUE(processtest::pumpUntil(
            process, [&] { return thread->finished.load(); }, 300000));
        return thread->trace_;
    }
    // A whole run of a new thread over the detail; its trace.
    std::string runExport(AvetmissExportDetail* detail, TestExportThread::Body body, CaptionDisplay* display = nullptr)
    {
        com::Retained<TestExportThread> thread;
        thread.adopt(new TestExportThread(detail, std::move(body)));
        last = thread;
        return runThread(thread, display);
    }

    com::Retained<cat::Schema> register_;
    com::Retained<TestExportThread> last;
    int reportTo = 0;
};

}  // namespace exporttest
