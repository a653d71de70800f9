// The bulk event editor's load apart from its page: two loaders on two workers, each over a
// command of its own, while this thread (standing for the GUI thread) loads the same bulk event
// on a third. Under ThreadSanitizer a race in what the loads share (the schema, the records'
// statements, the choices) fails the test; in every build each load must give what one load
// alone gives.

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "Events/BulkEventEditLoader.h"
#include "OdbcServerFixture.h"
#include "RecordClassesTestSupport.h"
#include "core/comCritical.h"
#include "definition/schemaHandles.h"
#include "odbc/odbcCommand.h"
#include "query/ApplicationDatabase.h"

using recordclassestest::text;

namespace threadtest {

class BulkEventEditLoaderThreadServerTest : public recordclassestest::SchemaServerTest {
protected:
    void SetUp() override
    {
        SchemaServerTest::SetUp();
        if (HasFatalFailure())
            return;
        framework::ApplicationDatabase::set(database);
    }
    void TearDown() override { framework::ApplicationDatabase::release(database); }

    static std::string item(framework::ModelOfChoiceItem* choice) { return std::to_string(choice->identity()); }

    // An intake group of two intakes; students Citizen and Brown in the first, Adams in the
    // second; modules one and two enrolled by each (two of Brown an internal transfer, one of
    // Citizen assessed), module three by Brown alone; a bulk event of the group with Citizen's
    // stored event on modules one and two. Identities are the test program's own.
    void addBulkEvent()
    {
        group = newIdentity();
        bulk = newIdentity();
        user = newIdentity();
        const int mark = newIdentity(), reportTo = newIdentity(), folder = newIdentity();
        // A group holds one intake of each course.
        const int intakes[] = {newIdentity(), newIdentity()}, courses[] = {newIdentity(), newIdentity()};
        insert("IntakeGroup", group, {{"identifier", "'G" + std::to_string(group) + "'"}});
        for (int each = 0; each < 2; ++each) {
            insert("Course", courses[each], {{"identifier", "'C" + std::to_string(courses[each]) + "'"}});
            insert("Intake", intakes[each],
                   {{"group", std::to_string(group)},
                    {"course", std::to_string(courses[each])},
                    {"identifier", "'I" + std::to_string(intakes[each]) + "'"}});
        }
        // The loads join an enrolment's body and a module enrolment's folder, which must be there.
        insert("ReportTo", reportTo, {});
        insert("CourseFolder", folder, {{"course", std::to_string(courses[0])}, {"name", "'Core'"}});
        insert("Mark", mark, {{"name", "'Competent" + std::to_string(mark) + "'"}});
        markName = "Competent" + std::to_string(mark);
        for (int each = 0; each < 3; ++each) {
            modules[each] = newIdentity();
            insert("Module", modules[each],
                   {{"identifier", "'M" + std::to_string(each + 1) + "-" + std::to_string(modules[each]) + "'"},
                    {"name", "'Module " + std::to_string(each + 1) + "'"}});
        }
        const char* surnames[] = {"Citizen", "Brown", "Adams"};
        for (int each = 0; each < 3; ++each) {
            const int person = newIdentity(), student = newIdentity();
            enrolments[each] = newIdentity();
            insert("Person", person, {{"surname", std::string("'") + surnames[each] + "'"}, {"givenName", "'Pat'"}});
            insert("Student", student,
                   {{"person", std::to_string(person)}, {"identifier", "'S" + std::to_string(3 - each) + "'"}});
            insert("Enrolment", enrolments[each],
                   {{"student", std::to_string(student)},
                    {"course", std::to_string(courses[each == 2 ? 1 : 0])},
                    {"reportTo", std::to_string(reportTo)},
                    {"intake", std::to_string(intakes[each == 2 ? 1 : 0])},
                    {"status", item(CHOICE(EnrolmentStatus, enrolled))}});
        }
        auto enrol = [&](int enrolment, int module, framework::ModelOfChoiceItem* status, int marked) {
            const int row = newIdentity();
            std::vector<std::pair<std::string, std::string>> values = {{"enrolment", std::to_string(enrolment)},
                                                                       {"module", std::to_string(module)},
                                                                       {"folder", std::to_string(folder)},
                                                                       {"status", item(status)},
                                                                       {"uuid", "'u" + std::to_string(row) + "'"}};
            if (marked != 0)
                values.emplace_back("mark", std::to_string(marked));
            insert("ModuleEnrolment", row, values);
            return row;
        };
        const int citizenOne = enrol(enrolments[0], modules[0], CHOICE(ModuleEnrolmentStatus, assessed), mark);
        const int citizenTwo = enrol(enrolments[0], modules[1], CHOICE(ModuleEnrolmentStatus, proposed), 0);
        enrol(enrolments[1], modules[0], CHOICE(ModuleEnrolmentStatus, proposed), 0);
        const int transfer = enrol(enrolments[1], modules[1], CHOICE(ModuleEnrolmentStatus, proposed), 0);
        enrol(enrolments[2], modules[0], CHOICE(ModuleEnrolmentStatus, proposed), 0);
        enrol(enrolments[2], modules[1], CHOICE(ModuleEnrolmentStatus, training), 0);
        enrol(enrolments[1], modules[2], CHOICE(ModuleEnrolmentStatus, proposed), 0);
        insert("BulkEvent", bulk,
               {{"intakeGroup", std::to_string(group)},
                {"type", item(CHOICE(EventType, training))},
                {"moduleType", item(CHOICE(ModuleEventType, trained))}});
        const int event = newIdentity();
        insert("Event", event,
               {{"enrolment", std::to_string(enrolments[0])},
                {"bulk", std::to_string(bulk)},
                {"type", item(CHOICE(EventType, training))}});
        for (int moduleEnrolment : {citizenOne, citizenTwo})
            insert("ModuleEvent", newIdentity(),
                   {{"event", std::to_string(event)},
                    {"moduleEnrolment", std::to_string(moduleEnrolment)},
                    {"type", item(CHOICE(ModuleEventType, trained))}});
        flush();
        run("update [ModuleEnrolment] set [internalTransfer] = " + std::to_string(transfer) +
            " where [_identity] = " + std::to_string(transfer));
    }

    BulkEventEditLoader::Scope scope() const
    {
        BulkEventEditLoader::Scope made;
        made.bulkEvent = bulk;
        made.intakeGroup = group;
        made.moduleType = CHOICE(ModuleEventType, trained);
        made.user = user;
        return made;
    }

    // The modules, then per student in order: identifier, stored or new (with its creator), and
    // each module event's module, present flag, type and shown status or mark.
    std::string summary(BulkEventEditLoader& loader) const
    {
        std::string out;
        for (const com::Retained<BulkEventEditLoader::Module>& module : loader.modules())
            out += text(module->name) + ";";
        for (const com::Retained<BulkEventEditLoader::Student>& student : loader.students()) {
            EventAlter& event = student->event;
            out += "\n" + text(event.enrolment.student.identifier.displayText()) + " " +
                (event.isNew() ? (event.createdBy.identity() == user ? "new" : "new?") : "stored") + " " +
                text(student->status) + ":";
            fabrication::RecordChildren<EventAlter, EventAlter::Module>::Iterate walk(event.modules);
            while (EventAlter::Module* child = walk.next()) {
                BulkEventEditLoader::Row* row = loader.rowOf(*child);
                out += " " + text(child->moduleEnrolment.module.name.displayText()) +
                    (child->record().isPresent() ? "+" : "-");
                if (row == nullptr) {
                    out += "(no row)";
                    continue;
                }
                out += child->type.is(CHOICE(ModuleEventType, trained)) ? "t" : "?";
                out += "(" + text(row->display.status.displayText()) +
                    (row->display.mark.isNull() ? "" : " " + text(row->display.mark.name.displayText())) + ")";
            }
        }
        return out;
    }

    // One load (twice when asked: a load after another reads anew) and the picker's addition of
    // module three, on the command given.
    std::string loaded(odbc::Command& command, bool twice = false)
    {
        com::AutoreleaseScope scope;
        BulkEventEditLoader loader;
        loader.reset(this->scope());
        loader.load(command);
        if (twice)
            loader.load(command);
        const std::size_t loadedRows = loader.takeNewRows().size();
        BulkEventEditLoader::Module* added = loader.addModule(command, modules[2], true);
        const std::size_t addedRows = loader.takeNewRows().size();
        return summary(loader) + "\nrows " + std::to_string(loadedRows) + "+" + std::to_string(addedRows) +
            (added != nullptr ? "" : " (module three not added)");
    }

    int group = 0, bulk = 0, user = 0;
    int modules[3] = {};
    int enrolments[3] = {};
    std::string markName;
    com::Process process;
    com::AutoreleaseScope processScope;
};

TEST_P(BulkEventEditLoaderThreadServerTest, TwoWorkersLoadBesideTheGuiThreadAndAgreeWithOneLoadAlone)
{
    addBulkEvent();
    std::string alone;
    {
        com::Retained<odbc::Command> command = database->queryCommand();
        alone = loaded(*command);
        EXPECT_EQ(loaded(*command, true), alone);
    }
    const std::string enrolled = text(CHOICE(EnrolmentStatus, enrolled)->title());
    // Adams and Brown new, Brown's second module an internal transfer never offered; Citizen's
    // stored event with both modules; module three Brown's alone, added present.
    EXPECT_EQ(alone,
              "Module 1;Module 2;Module 3;"
              "\nS1 new " +
                  enrolled +
                  ": Module 1-t(Proposed) Module 2-t(Training)"
                  "\nS2 new " +
                  enrolled +
                  ": Module 1-t(Proposed) Module 3+t(Proposed)"
                  "\nS3 stored " +
                  enrolled + ": Module 1+t(Assessed " + markName +
                  ") Module 2+t(Proposed)"
                  "\nrows 5+1");

    constexpr int Rounds = 4;
    std::vector<std::string> answers[2];
    std::vector<std::string> failures;
    com::Critical guard;
    // Each worker's command is taken here, as the page takes its thread's: a connection of its own.
    com::Retained<odbc::Command> commands[2] = {database->queryCommand(), database->queryCommand()};
    std::vector<std::thread> workers;
    for (int each = 0; each < 2; ++each)
        workers.emplace_back([&, each] {
            for (int round = 0; round < Rounds; ++round) {
                try {
                    answers[each].push_back(loaded(*commands[each]));
                } catch (com::Exception& refused) {
                    com::Critical::Enter lock(guard);
                    failures.push_back(refused.traceText().text());
                }
            }
        });
    std::vector<std::string> beside;
    {
        com::Retained<odbc::Command> command = database->queryCommand();
        for (int round = 0; round < Rounds; ++round)
            beside.push_back(loaded(*command));
    }
    for (std::thread& worker : workers)
        worker.join();
    EXPECT_EQ(failures, std::vector<std::string>{});
    for (const std::vector<std::string>& answered : {answers[0], answers[1], beside}) {
        EXPECT_EQ(answered.size(), std::size_t(Rounds));
        for (const std::string& answer : answered)
            EXPECT_EQ(answer, alone);
    }
}

ODBC_ON_BOTH_SERVERS(BulkEventEditLoaderThreadServerTest);

}  // namespace threadtest
