// Helpers of the national export's tests: the thread of the export with a test's own collector in
// place of the module enrolments, and the fixture that gives the report-to body its training
// organisation and writes rows through the record classes on the test's server.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Application/Application.h"
#include "AvetmissExport/AvetmissExportThread.h"
#include "ExportTestSupport.h"
#include "odbc/odbcDatabase.h"
#include "odbc/odbcTransaction.h"
#include "records/Record.h"
#include "schema/ModelOfChoiceItem.h"

namespace nationaltest {

class TestNationalThread : public AvetmissExportThread {
public:
    using Body = std::function<void(TestNationalThread&, com::Progress*)>;

    TestNationalThread(AvetmissExportDetail* detail, Body body) : AvetmissExportThread(nullptr), _body(std::move(body))
    {
        setDetail(detail);
    }
    void willCallGui() override {}
    void didFinish(e::Trace* trace) override
    {
        trace_ = trace ? std::string(com::Thread::messageText(trace)) : std::string();
        finished = true;
    }
    int32_t run(com::Progress* progress) override
    {
        const int32_t answer = AvetmissExportThread::run(progress);
        saved = _detail->avetmiss() != nullptr;
        return answer;
    }

    // What the test's collector reaches.
    using AvetmissExportBaseThread::addRecord;
    // The export's own module enrolments, for a test whose collector is the real one.
    void collectOwnModuleEnrolments(com::Progress* step) { AvetmissExportThread::collectModuleEnrolments(step); }

    std::string trace_;
    std::atomic<bool> finished{false};
    std::atomic<bool> saved{false};
    // What the collection held when the test's collector ended (before the Simplify pass).
    int locationsBefore = 0;
    int coursesBefore = 0;
    int modulesBefore = 0;

protected:
    void collectModuleEnrolments(com::Progress* step) override
    {
        if (_body)
            _body(*this, step);
    }

private:
    Body _body;
};

// "file/field: message" of each held row, warnings marked "(w)".
inline std::vector<std::string> heldLines(const AvetmissExportBaseThread& thread)
{
    std::vector<std::string> lines;
    for (const AvetmissHeldError& held : thread.held())
        lines.push_back(std::string(held.isWarning ? "(w) " : "") + held.natFile.text() + "/" + held.natField.text() +
                        ": " + held.message.text());
    return lines;
}

class NationalServer : public exporttest::ExportServer {
protected:
    void SetUp() override
    {
        exporttest::ExportServer::SetUp();
        if (HasFatalFailure())
            return;
        organisation = insert(schema::table::TrainingOrganisation,
                              {{"identifier", "'90001'"},
                               {"name", "'Acme Training'"},
                               {"type", "'91'"},
                               {"address1", "'1 Main Street'"},
                               {"suburb", "'PERTH'"},
                               {"postcode", "'6000'"},
                               {"state", "5"},
                               {"contact", "'Ann Lee'"},
                               {"phone", "'(08) 9123 4567'"},
                               {"email", "'office@acme.example'"},
                               {"abn", "'51 824 753 556'"}});
        other("update [ReportTo] set [trainingOrganisation] = " + std::to_string(organisation));
    }
    void TearDown() override
    {
        national_.clear();
        exporttest::ExportServer::TearDown();
    }
    static std::string item(const framework::ModelOfChoiceItem* choice) { return std::to_string(choice->identity()); }

    AvetmissExportDetail* national(int system, int release = 2, int year = 2019)
    {
        AvetmissExportDetail* made = detail(year);
        made->system.setIdentity(system);
        made->release.setIdentity(release);
        return made;
    }
    // A whole run of the national thread over the detail; its trace.
    std::string runNational(AvetmissExportDetail* made, TestNationalThread::Body body,
                            exporttest::CaptionDisplay* display = nullptr)
    {
        com::Retained<TestNationalThread> thread;
        thread.adopt(new TestNationalThread(made, std::move(body)));
        national_ = thread;
        com::Retained<exporttest::CaptionDisplay> shown =
            display ? display : com::autorelease(new exporttest::CaptionDisplay());
        shown->thread = thread;
        thread->setProgress(shown->rootProgress());
        thread->threadStart();
        EXPECT_TRUE(processtest::pumpUntil(
            process, [&] { return thread->finished.load(); }, 300000));
        return thread->trace_;
    }
    // Saves a record on the application's database (for bytes the SQL client would not carry).
    static void save(fabrication::Record& record)
    {
        com::AutoreleaseScope scope;
        try {
            com::Retained<odbc::Command> command = Application::singleton()->database()->alterCommand();
            odbc::Transaction transaction(command.get());
            record.save(transaction);
            transaction.commit();
        } catch (com::Exception& failure) {
            FAIL() << failure.traceText().text();
        }
    }

    int organisation = 0;
    com::Retained<TestNationalThread> national_;
};

}  // namespace nationaltest
