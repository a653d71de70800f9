// The bulk workshop's run on a worker thread while the GUI thread resets the process-wide template
// set and reads its subjects, as the template list page does on every draw. The run gets the
// subject and the user handed in and writes on a command of its own; under ThreadSanitizer a
// race between the two threads fails the test, and in every build the run's rows must carry the
// subject read before it started.

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

#include "Events/BulkWorkshopRun.h"
#include "Events/EventTemplateCache.h"
#include "OdbcServerFixture.h"
#include "RecordClassesTestSupport.h"
#include "query/ApplicationDatabase.h"

namespace workshopthreadtest {

class BulkWorkshopThreadServerTest : public recordclassestest::SchemaServerTest {
protected:
    void SetUp() override
    {
        SchemaServerTest::SetUp();
        if (HasFatalFailure())
            return;
        framework::ApplicationDatabase::set(database);
        EventTemplateCache::reset();
    }
    void TearDown() override
    {
        EventTemplateCache::reset();
        framework::ApplicationDatabase::release(database);
    }

    com::Process process;
    com::AutoreleaseScope processScope;
};

TEST_P(BulkWorkshopThreadServerTest, ARunOnAWorkerWhileTheTemplatesAreReset)
{
    // A course of the test's own, so that the rows of the shared database never clash.
    const int course = newIdentity(), folder = newIdentity(), module = newIdentity(), mark = newIdentity();
    const int location = newIdentity(), method = newIdentity(), funding = newIdentity();
    insert("Course", course, {{"identifier", "'W" + std::to_string(course) + "'"}});
    insert("CourseFolder", folder, {{"course", std::to_string(course)}, {"name", "'Core'"}});
    insert("Module", module, {{"identifier", "'M" + std::to_string(module) + "'"}, {"nominalHours", "8"}});
    insert("Mark", mark, {{"name", "'Competent" + std::to_string(mark) + "'"}});
    insert("DeliveryLocation", location, {{"identifier", "'L" + std::to_string(location) + "'"}});
    insert("DeliveryMethod", method, {{"name", "'Method" + std::to_string(method) + "'"}});
    com::Retained<adt::Set<unsigned int>> enrolments;
    enrolments.adopt(new adt::Set<unsigned int>);
    int first = 0;
    for (int day = 1; day <= 3; ++day) {
        const int enrolment = newIdentity();
        if (first == 0)
            first = enrolment;
        insert("Enrolment", enrolment,
               {{"course", std::to_string(course)},
                {"enrolmentDate", "'2025-03-0" + std::to_string(day) + "'"},
                {"defaultDeliveryLocation", std::to_string(location)},
                {"defaultDeliveryMethod", std::to_string(method)},
                {"defaultFunding", std::to_string(funding)}});
        enrolments->insert(static_cast<unsigned int>(enrolment));
    }
    insert("Funding", funding, {{"enrolment", std::to_string(first)}});
    flush();

    BulkWorkshopRun run;
    run.folder = folder;
    run.module = module;
    run.date.date().setYear(2025);
    run.date.date().setMonth(5);
    run.date.date().setDay(20);
    run.mark = mark;
    run.subject = EventTemplateCache::assessmentSubject();
    run.enrolments = enrolments;
    std::atomic<bool> running{true};
    std::string failure;
    std::thread worker([&] {
        try {
            run.enrol(nullptr);
        } catch (com::Exception& refused) {
            failure = refused.traceText().text();
        }
        running = false;
    });
    int resets = 0;
    while (running.load() || resets < 20) {
        com::AutoreleaseScope scope;
        EventTemplateCache::reset();
        EXPECT_EQ(std::string(EventTemplateCache::assessmentSubject().text()), run.subject.text());
        ++resets;
    }
    worker.join();
    ASSERT_EQ(failure, "");
    const auto made = rows(clientSql("select count(*), min(e.[subject]), max(e.[subject]) from [Event] e join "
                                     "[ModuleEvent] me on me.[event] = e.[_identity] join [ModuleEnrolment] m on "
                                     "m.[_identity] = me.[moduleEnrolment] where m.[folder] = " +
                                     std::to_string(folder)));
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0], (std::vector<std::string>{"3", run.subject.text(), run.subject.text()}));
}

ODBC_ON_BOTH_SERVERS(BulkWorkshopThreadServerTest);

}  // namespace workshopthreadtest
