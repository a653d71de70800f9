// The award deferrals on real MariaDB and PostgreSQL servers over the whole schema: which
// enrolments each kind finds, the event each of them gets, a second run that finds none, and a
// stop that keeps the events already committed.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Application/MissingAwards.h"
#include "EntriesTestSupport.h"
#include "OdbcServerFixture.h"
#include "ProcessTestSupport.h"
#include "RecordClassesTestSupport.h"
#include "RecordServerSupport.h"
#include "recordclasses/raw/RawCourse.h"
#include "recordclasses/raw/RawEnrolment.h"
#include "recordclasses/raw/RawEvent.h"
#include "recordclasses/raw/RawMark.h"
#include "recordclasses/raw/RawModuleEnrolment.h"

namespace {

using namespace recordclassestest;
using Item = framework::ModelOfChoiceItem;

// What an enrolment of the fixture is: its course's level, its status and what
// it already has; the kind that is to give it an event (-1: none).
struct Case {
    const char* name;
    const char* level;
    Item* (*status)();
    std::vector<Item* (*)()> events;
    int interim;  // of its statement of attainment event: -1 no statement row, else the flag
    int modules;  // assessed module enrolments: 0 none, 1 with a successful mark, 2 an unsuccessful
    int kind;
};

Item* completed() { return CHOICE(EnrolmentStatus, completedSuccessfully); }
Item* unsuccessful() { return CHOICE(EnrolmentStatus, completedUnsuccessfully); }
Item* cancelled() { return CHOICE(EnrolmentStatus, cancelled); }
Item* certificate() { return CHOICE(EventType, certificate); }
Item* deferred() { return CHOICE(EventType, awardDeferred); }
Item* statement() { return CHOICE(EventType, statementOfAttainment); }
Item* participation() { return CHOICE(EventType, statementOfParticipation); }

const char* const Comments[] = {
    "This event states eligibility to receive a Statement of Attainment, records have not been checked to confirm "
    "that it was issued.",
    "This event states eligibility to receive a Certificate, records have not been checked to confirm that it was "
    "issued.",
    "This event states eligibility to receive a Statement of Attainment, records have not been checked to confirm "
    "that it was issued.",
    "This event states eligibility to receive a Statement of Participation, records have not been checked to "
    "confirm that it was issued.",
};
const char* const Subjects[] = {"Was a Statement of Attainment issued?", "Was a Certificate issued?",
                                "Was a Statement of Attainment issued?", "Was a Statement of Participation issued?"};

class MissingAwardsServer : public SchemaServerTest {
protected:
    // Each save gives its connection back at once: the database keeps four for changes.
    void save(fabrication::Record& record)
    {
        com::AutoreleaseScope scope;
        saveReported(database, record);
    }
    // An enrolment of the case, completed on a day of its own; its identity.
    int enrolment(const Case& each, int day)
    {
        try {
            return madeEnrolment(each, day);
        } catch (com::Exception& failure) {
            ADD_FAILURE() << failure.traceText().text();
            throw;
        }
    }
    int madeEnrolment(const Case& each, int day)
    {
        RawCourse course;
        course.levelOfEducation.set(each.level);
        fillWithRows(course);
        save(course);
        RawEnrolment enrolment;
        enrolment.course.setIdentity(course.identity());
        enrolment.status.setItem(each.status());
        enrolment.completionDate.storage().setYear(2024);
        enrolment.completionDate.storage().setMonth(3);
        enrolment.completionDate.storage().setDay(day);
        fillWithRows(enrolment);
        save(enrolment);
        for (Item* (*type)() : each.events) {
            RawEvent event;
            event.type.setItem(type());
            event.enrolment.setIdentity(enrolment.identity());
            if (type == statement && each.interim >= 0) {
                event.statement.setPresent(true);
                event.statement.isInterim.storage().set(each.interim);
                fillWithRows(event.statement);
            }
            fillWithRows(event);
            save(event);
        }
        if (each.modules > 0) {
            RawMark mark;
            mark.isSuccess.storage().set(each.modules == 1 ? 1 : 0);
            fillWithRows(mark);
            save(mark);
            RawModuleEnrolment module;
            module.enrolment.setIdentity(enrolment.identity());
            module.status.setItem(CHOICE(ModuleEnrolmentStatus, assessed));
            module.mark.setIdentity(mark.identity());
            fillWithRows(module);
            save(module);
        }
        return enrolment.identity();
    }

    // The award deferred events of the enrolment: date, comment and subject of each.
    std::vector<std::vector<std::string>> deferrals(int enrolment)
    {
        return rows(clientSql(
            "select [date], [comment], [subject] from [Event] where [enrolment] = " + std::to_string(enrolment) +
            " and [type] = " + std::to_string(deferred()->identity()) + " order by [_identity]"));
    }

    std::int32_t defer(int kind)
    {
        com::AutoreleaseScope scope;
        try {
            return deferMissingAwards(MissingKind(kind), database, com::ProgressBlackHole::progress());
        } catch (com::Exception& failure) {
            ADD_FAILURE() << failure.traceText().text();
            throw;
        }
    }
};

TEST_P(MissingAwardsServer, EachKindDefersTheAwardsItFindsOnce)
{
    const std::vector<Case> cases = {
        {"certificate", "511", completed, {}, -1, 0, MissingCertificate},
        {"certificate issued", "511", completed, {certificate}, -1, 0, -1},
        {"certificate deferred", "511", completed, {deferred}, -1, 0, -1},
        {"certificate not completed", "511", unsuccessful, {}, -1, 0, -1},
        {"statement", "991", completed, {}, -1, 0, MissingStatement},
        {"statement issued", "991", completed, {statement}, 0, 0, -1},
        {"statement without its row", "992", completed, {statement}, -1, 0, -1},
        // The deferral takes the interim statement for the statement event (the home page's check
        // lists it as not issued).
        {"statement interim only", "992", completed, {statement}, 1, 0, -1},
        {"cancelled interim, module passed", "511", cancelled, {statement}, 1, 1, MissingCancelledStatement},
        {"cancelled, module failed", "511", cancelled, {}, -1, 2, -1},
        {"cancelled, no module", "511", cancelled, {}, -1, 0, -1},
        {"cancelled statement issued", "511", cancelled, {statement}, 0, 1, -1},
        {"unsuccessful, module passed", "511", unsuccessful, {}, -1, 1, MissingCancelledStatement},
        {"cancelled without award level", "999", cancelled, {}, -1, 1, -1},
        {"participation", "912", completed, {}, -1, 0, MissingParticipation},
        {"participation issued", "912", completed, {participation}, -1, 0, -1},
        {"participation deferred", "912", completed, {deferred}, -1, 0, -1},
    };
    std::map<int, const Case*> made;
    std::map<int, int> days;
    std::map<int, int> expected;
    int day = 1;
    for (const Case& each : cases) {
        const int identity = enrolment(each, day);
        made[identity] = &each;
        days[identity] = day++;
        if (each.kind >= 0)
            ++expected[each.kind];
    }
    for (int kind = 0; kind < 4; ++kind)
        EXPECT_EQ(expected[kind], defer(kind)) << "kind " << kind;

    for (const auto& [identity, each] : made) {
        SCOPED_TRACE(each->name);
        const auto found = deferrals(identity);
        const bool hadOne = std::find(each->events.begin(), each->events.end(), deferred) != each->events.end();
        ASSERT_EQ(each->kind >= 0 || hadOne ? 1u : 0u, found.size());
        if (each->kind < 0)
            continue;
        char date[16];
        std::snprintf(date, sizeof date, "2024-03-%02d", days[identity]);
        EXPECT_EQ(date, found[0].at(0).substr(0, 10));
        EXPECT_EQ(Comments[each->kind], found[0].at(1));
        EXPECT_EQ(Subjects[each->kind], found[0].at(2));
    }
    // A second run of every command finds nothing left to do.
    for (int kind = 0; kind < 4; ++kind)
        EXPECT_EQ(0, defer(kind)) << "kind " << kind;

    // An enrolment ended without a completion date cannot date its event: the run says which.
    const int undated = enrolment({"undated", "912", completed, {}, -1, 0, MissingParticipation}, 28);
    run("update [Enrolment] set [completionDate] = null where [_identity] = " + std::to_string(undated));
    com::AutoreleaseScope scope;
    const std::string failure = entriestest::failureOf(
        [&] { deferMissingAwards(MissingParticipation, database, com::ProgressBlackHole::progress()); });
    EXPECT_NE(std::string::npos, failure.find("The enrolment #" + std::to_string(undated) + " has no completion date"))
        << failure;
    EXPECT_EQ(0u, deferrals(undated).size());
}

TEST_P(MissingAwardsServer, AStopKeepsTheEventsCommittedAndTheNextRunGoesOn)
{
    std::vector<int> enrolments;
    for (int day = 20; day < 23; ++day)
        enrolments.push_back(enrolment({"to stop", "511", completed, {}, -1, 0, MissingCertificate}, day));

    // The stop comes while the first event is written: the run ends at the next enrolment.
    com::AutoreleaseScope scope;
    com::Retained<querytest::StepDisplay> display;
    display.adopt(new querytest::StepDisplay());
    odbc::Database* shared = database;
    processtest::Worker* worker = com::autorelease(new processtest::Worker(
        [shared](com::Progress* progress) { deferMissingAwards(MissingCertificate, shared, progress); }));
    Statements statements;
    Statements::onEach() = [worker](const std::string& sql) {
        if (sql.rfind("insert into", 0) == 0 && sql.find("Event") != std::string::npos)
            worker->terminate();
    };
    worker->setProgress(display->rootProgress());
    worker->threadStart();
    ASSERT_TRUE(processtest::pumpUntil(
        process, [&] { return worker->finished.load(); }, 60000));
    Statements::onEach() = nullptr;
    EXPECT_NE(std::string::npos, worker->trace_.find("Thread has been terminated")) << worker->trace_;
    int written = 0;
    for (int identity : enrolments)
        written += int(deferrals(identity).size());
    EXPECT_EQ(1, written);

    EXPECT_EQ(2, defer(MissingCertificate));
    for (int identity : enrolments)
        EXPECT_EQ(1u, deferrals(identity).size());
}

ODBC_ON_BOTH_SERVERS(MissingAwardsServer);

}  // namespace
