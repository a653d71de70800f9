// The module enrolment search of the imports and the e-learning core's use of it, on real MariaDB
// and PostgreSQL databases of the whole schema: the candidates, the date rules and every field of
// the row found; the other version of a unit, the staff accounts that are also students, two
// module enrolments; and the import's settings stored with their secrets sealed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Import/ImportFindModuleEnrolment.h"
#include "Import/ImportPellamEvent.h"
#include "Import/ImportPellamJob.h"
#include "Import/ImportPellamLog.h"
#include "Import/ImportPellamSettings.h"
#include "PellamServerSupport.h"
#include "core/comException.h"
#include "formats/Json.h"
#include "schema/ModelOfChoiceItem.h"
#include "spreadsheets/excelSheet.h"
#include "spreadsheets/excelText.h"
#include "values/comCalendar.h"

namespace importpellamserver {

using pellamtest::dayOf;
using pellamtest::quotedText;

// The suite adds nothing to its base. It gives the TEST_P cases below a suite name for the two
// server instantiations at the end, and it is also the base of ImportPellamEvents, which inherits
// the row-making helpers through it.
class ImportPellamServer : public pellamtest::PellamServerTest {};

// The table pins down the choice in a fixed order: a lone candidate wins whatever the date;
// otherwise the spans holding the date, earliest start first; otherwise the earliest start after
// the date; otherwise the latest start before it. The returned count says how many rows compete at
// the deciding step, so 2 can mean an ambiguous answer even though a row was picked.
TEST_P(ImportPellamServer, TheSearchPicksTheModuleEnrolmentOfTheDate)
{
    using namespace schema::item;
    // Both modules are shared by the whole table, so the cases are kept apart by their students
    // and not by their modules.
    const int m1 = module("AHCWHS301"), m2 = module("AHCOHS301A");
    const auto* training = ModuleEnrolmentStatus_training;
    struct Row {
        int module;  // 1 or 2
        const framework::ModelOfChoiceItem* status;
        // The dates go into the insert statement as SQL literals: a date carries its own single
        // quotes inside the string, while null is written bare. Where an actual date is null, the
        // proposed one can stand in for it, as the "inside both" case shows.
        const char *actualStart, *actualEnd, *proposedStart, *proposedEnd;
    };
    struct Case {
        const char* what;
        std::vector<Row> rows;
        bool both;  // searched over both modules
        const char* date;
        int count;
        // An index is used because the identities exist only once the rows are inserted. It
        // follows the order in which the rows are listed, so moving a row inside a case means
        // changing this number too.
        int picked;  // index into rows, -1 none
    };
    // Take "the end is no longer in the span": the first row runs from 1 January to 31 March and
    // the second starts on 31 March. For the date 31 March the first span is already over, so the
    // count is 1 and the second row is picked. With an inclusive end the count would be 2.
    const std::vector<Case> cases = {
        {"none", {}, false, "2026-05-05", 0, -1},
        {"one, whatever the date",
         {{1, training, "'2026-01-01'", "'2026-02-01'", "null", "null"}},
         false,
         "2020-01-01",
         1,
         0},
        {"did not start, and no start at all",
         {{1, ModuleEnrolmentStatus_didNotStart, "'2026-01-01'", "null", "null", "null"},
          {1, training, "null", "null", "null", "'2026-12-31'"}},
         false,
         "2026-05-05",
         0,
         -1},
        {"inside the second",
         {{1, training, "'2026-01-01'", "'2026-03-31'", "null", "null"},
          {1, training, "'2026-04-01'", "'2026-06-30'", "null", "null"}},
         false,
         "2026-05-05",
         1,
         1},
        {"inside both: the earlier",
         {{1, training, "null", "null", "'2026-03-01'", "'2026-08-31'"},
          {1, training, "'2026-01-01'", "'2026-06-30'", "null", "null"}},
         false,
         "2026-04-01",
         2,
         1},
        {"before both: the earliest start after",
         {{1, training, "'2026-04-01'", "'2026-06-30'", "null", "null"},
          {1, training, "'2026-01-01'", "'2026-03-31'", "null", "null"}},
         false,
         "2025-12-01",
         1,
         1},
        {"after both: the later",
         {{1, training, "'2026-01-01'", "'2026-03-31'", "null", "null"},
          {1, ModuleEnrolmentStatus_assessed, "'2026-04-01'", "'2026-06-30'", "null", "null"}},
         false,
         "2026-09-01",
         1,
         1},
        {"the end is no longer in the span",
         {{1, training, "'2026-01-01'", "'2026-03-31'", "null", "null"},
          {1, training, "'2026-03-31'", "null", "null", "null"}},
         false,
         "2026-03-31",
         1,
         1},
        {"a tie of starts counts two",
         {{1, training, "'2026-01-01'", "'2026-02-01'", "null", "null"},
          {1, training, "'2026-01-01'", "'2026-03-01'", "null", "null"}},
         false,
         "2026-09-01",
         2,
         0},
        {"the other module alone is not searched",
         {{2, training, "'2026-01-01'", "null", "null", "null"}},
         false,
         "2026-05-05",
         0,
         -1},
        {"either module of two", {{2, training, "'2026-01-01'", "null", "null", "null"}}, true, "2026-05-05", 1, 0},
    };
    // A fresh student is made for each case, because the search goes by student and module: rows
    // left over from an earlier case would otherwise become candidates of the next one.
    for (const Case& each : cases) {
        int student = 0;
        const int enrolment = enrolledStudent(student);
        std::vector<int> made;
        // The identities are collected in the order of the rows, which is what lets the picked
        // index be turned into the expected identity below.
        for (const Row& row : each.rows)
            made.push_back(moduleEnrolment(enrolment, row.module == 1 ? m1 : m2, row.status, row.actualStart,
                                           row.actualEnd, row.proposedStart, row.proposedEnd));
        ImportFindModuleEnrolment search;
        // The two overloads are kept apart here: the list form takes both modules and the plain
        // form a single identity. The case with a row of the second module alone gives 0 through
        // the plain form and 1 through the list.
        const int count = each.both ? search.search(student, {m1, m2}, dayOf(each.date))
                                    : search.search(student, m1, dayOf(each.date));
        EXPECT_EQ(count, each.count) << each.what;
        EXPECT_EQ(search.count(), each.count) << each.what;
        // With no candidate the search must leave moduleEnrolment at 0, so 0 is the value callers
        // can test for "none found".
        const int expected = each.picked >= 0 ? made[size_t(each.picked)] : 0;
        EXPECT_EQ(search.moduleEnrolment, expected) << each.what;
    }

    // Every field of the row as stored.
    int student = 0;
    const int enrolment = enrolledStudent(student);
    const int mark = insert(schema::table::Mark, {{"name", "'Competent'"}});
    // The four dates all differ, so two fields read from swapped columns would show up in the
    // checks below.
    const int found = moduleEnrolment(enrolment, m2, ModuleEnrolmentStatus_assessed, "'2026-01-05'", "'2026-02-06'",
                                      "'2026-01-03'", "'2026-02-28'", mark);
    ImportFindModuleEnrolment search;
    ASSERT_EQ(search.search(student, {m1, m2}, dayOf("2026-01-20")), 1);
    EXPECT_EQ(search.enrolment, enrolment);
    EXPECT_EQ(search.mark, mark);
    EXPECT_EQ(search.moduleEnrolment, found);
    EXPECT_EQ(search.status, ModuleEnrolmentStatus_assessed);
    EXPECT_EQ(search.module, m2);
    EXPECT_STREQ(search.actualStart.isoDateText(), "2026-01-05");
    EXPECT_STREQ(search.actualEnd.isoDateText(), "2026-02-06");
    EXPECT_STREQ(search.proposedStart.isoDateText(), "2026-01-03");
    EXPECT_STREQ(search.proposedEnd.isoDateText(), "2026-02-28");
    // Without a mark the mark is 0; a search of fewer than two modules is a programming fault.
    const int unmarked = enrolledStudent(student);
    moduleEnrolment(unmarked, m1, ModuleEnrolmentStatus_training, "null", "null", "'2026-01-03'", "null");
    ASSERT_EQ(search.search(student, m1, dayOf("2026-01-20")), 1);
    EXPECT_EQ(search.mark, 0);
    EXPECT_TRUE(search.actualStart.isNull());
    try {
        // The vector type is spelled out on purpose. A bare {m1} would convert to an int and
        // select the overload for a single module, which is a valid call, and the assertion would
        // not be reached.
        search.search(student, std::vector<std::int32_t>{m1}, dayOf("2026-01-20"));
        ADD_FAILURE() << "a list of one module was searched";
    } catch (e::Assertion& failure) {
        // The text is compared exactly, so rewording the condition inside the search, even by a
        // space, means changing this line as well.
        EXPECT_STREQ(failure.expression(), "moduleIdentityCount>1");
    }
}

// The run's shared objects as the import thread makes them.
struct PellamRun {
    // The core and the event need each other, so the core is given the event's address before the
    // event is constructed. That works as long as the core's constructor merely keeps the pointer.
    PellamRun() : core(&event, &log), event(&core, &log)
    {
        core.makeMaps();
        // The header takes its row before any entry is written. The tests therefore read
        // rowIndex() after this point and compare with that reading, not with fixed row numbers.
        log.writeHeader();
    }
    // Members are constructed in the order declared, whatever the initialiser list says. The log
    // comes first because both others receive its address, and it is destroyed last.
    ImportPellamLog log;
    ImportPellamCore core;
    ImportPellamEvent event;
};

// Callers open an AutoreleaseScope before making items and do not release them by hand. The
// alternative is left unset, so a module made here counts as having no other version until a test
// links one.
ImportPellamItem* itemOf(int identity, const char* name, const char* identifier)
{
    ImportPellamItem* made = ImportPellamItem::create();
    made->identity = identity;
    made->name = name;
    made->identifier = identifier;
    return made;
}

// Each block makes its own PellamRun, so a stop or problem flag raised in one block cannot decide
// the outcome of the next. The two module items are shared, which is possible because a run
// changes which item the log points to and not the item itself.
TEST_P(ImportPellamServer, TheCoreFindsTheModuleEnrolmentOfTheLogsEntry)
{
    using namespace schema::item;
    com::AutoreleaseScope scope;
    const int m1 = module("BSBINM301"), m2 = module("BSBINM301A");
    ImportPellamItem* current = itemOf(m1, "Unit BSBINM301", "BSBINM301");
    ImportPellamItem* older = itemOf(m2, "Unit BSBINM301A", "BSBINM301A");
    // The link is made in both directions, so the search covers both versions whichever one the
    // log's entry names.
    current->alternative = older;
    older->alternative = current;

    // Enrolled only in the other version: found, and the log shows that version.
    {
        PellamRun run;
        int student = 0;
        const int enrolment = enrolledStudent(student);
        const int found = moduleEnrolment(enrolment, m2, ModuleEnrolmentStatus_training, "'2026-02-01'", "null",
                                          "'2026-01-15'", "'2026-06-30'");
        run.log.reset();
        run.log.student = itemOf(student, "Ann Lee", "10001");
        run.log.module = current;
        run.log.date = dayOf("2026-03-03");
        EXPECT_TRUE(run.core.findModuleEnrolment());
        // The entry began with the current version, but the row found belongs to the older one.
        // The log's module is switched to match, so that what is reported names the module that
        // the event will be recorded against.
        EXPECT_EQ(run.log.module, older);
        // The result is split between two objects: the event takes the identities, mark and status
        // it needs for writing, and the log takes the four dates. Code that adds events relies on
        // both having been filled by this one call.
        EXPECT_EQ(run.event.enrolment, enrolment);
        EXPECT_EQ(run.event.moduleEnrolment, found);
        EXPECT_EQ(run.event.mark, 0);
        EXPECT_EQ(run.event.status, ModuleEnrolmentStatus_training);
        EXPECT_STREQ(run.log.actualStart.isoDateText(), "2026-02-01");
        EXPECT_TRUE(run.log.actualEnd.isNull());
        EXPECT_STREQ(run.log.proposedStart.isoDateText(), "2026-01-15");
        EXPECT_STREQ(run.log.proposedEnd.isoDateText(), "2026-06-30");
        EXPECT_FALSE(run.log.stop);
        // A module without another version searches its own identity alone.
        run.log.module = itemOf(m2, "Unit BSBINM301A", "BSBINM301A");
        // This passes through the search for a single module. Handing a list of one to the other
        // overload would end in the assertion tested above.
        EXPECT_TRUE(run.core.findModuleEnrolment());
    }

    // No module enrolment: a staff account of the settings writes nothing; the same name in other
    // letters is a student like any other.
    {
        PellamRun run;
        ImportPellamSettings settings;
        // Names are matched as whole text with upper and lower case respected: "Pat Staff" is
        // exempt and "pat staff" is not. The student and the missing module enrolment are the same
        // in both attempts, so the name alone makes the difference.
        settings.setExemptStudents({"Kim Tutor (tr)", "Pat Staff"});
        run.core.setSettings(settings);
        int student = 0;
        enrolledStudent(student, "Pat", "Staff");
        run.log.reset();
        run.log.module = current;
        run.log.date = dayOf("2026-03-03");
        run.log.student = itemOf(student, "Pat Staff", "10002");
        const int rows = run.log.writer.rowIndex();
        // The result is false for an exempt account too, so a caller must not take false for a
        // failure. What tells the two apart is the log: here no row and no stop, below one more
        // row with both stop and problem set.
        EXPECT_FALSE(run.core.findModuleEnrolment());
        EXPECT_EQ(run.log.writer.rowIndex(), rows);
        EXPECT_FALSE(run.log.stop);
        run.log.student = itemOf(student, "pat staff", "10002");
        EXPECT_FALSE(run.core.isExemptStudent());
        EXPECT_FALSE(run.core.findModuleEnrolment());
        EXPECT_EQ(run.log.writer.rowIndex(), rows + 1);
        EXPECT_TRUE(run.log.stop);
        EXPECT_TRUE(run.log.problem);
    }

    // Two module enrolments of the date: one problem row, and the run stops.
    {
        PellamRun run;
        int student = 0;
        const int enrolment = enrolledStudent(student);
        // Both rows are open-ended and began before 3 March, one in each version of the unit.
        // Because the versions are linked, both are candidates and the count is 2.
        moduleEnrolment(enrolment, m1, ModuleEnrolmentStatus_training, "'2026-01-01'", "null", "null", "null");
        moduleEnrolment(enrolment, m2, ModuleEnrolmentStatus_training, "'2026-02-01'", "null", "null", "null");
        run.log.reset();
        run.log.student = itemOf(student, "Ann Lee", "10003");
        run.log.module = current;
        run.log.date = dayOf("2026-03-03");
        const int rows = run.log.writer.rowIndex();
        EXPECT_FALSE(run.core.findModuleEnrolment());
        EXPECT_EQ(run.log.writer.rowIndex(), rows + 1);
        EXPECT_TRUE(run.log.stop);
        // Although the search itself picks a row when the count is 2, the core does not pass it
        // on. The identity stays 0, so no event can be attached to a module enrolment that was
        // merely guessed.
        EXPECT_EQ(run.event.moduleEnrolment, 0);
    }
}

// A password set and saved is stored sealed, never in clear, and reads back.
TEST_P(ImportPellamServer, TheSettingsKeepTheirSecretsSealed)
{
    const char* const password = "Pw-7f3c9a1b2d4e";
    {
        ImportPellamSettings settings;
        settings.setText("siteHost", "moodle.example.org");
        settings.setText("siteUser", "importer");
        settings.setSecret(ImportPellamSettings::SitePassword, password);
        // This secret is set through the plain text setter, unlike the password above. Saving has
        // to seal it all the same, and it must then read back through secret().
        settings.setText(ImportPellamSettings::StorageSecretKey, "plain-then-sealed-key");
        settings.setExemptStudents({"Kim Tutor (tr)"});
        savePellamSettings(*application, settings);
    }
    const std::string stored = single("select [json] from [Setting] where [name] = 'ImportPellamConnections'");
    // A piece from the middle of the password is looked for rather than the whole, so a stored
    // text holding just part of it would fail as well.
    EXPECT_EQ(stored.find("7f3c9a1b"), std::string::npos) << stored;
    EXPECT_EQ(stored.find("plain-then-sealed"), std::string::npos) << stored;
    EXPECT_NE(stored.find("sealed"), std::string::npos) << stored;
    EXPECT_NE(stored.find("moodle.example.org"), std::string::npos) << stored;

    // A second object is loaded from the database, so the values checked below come from what was
    // stored and not from what the first object still had in memory.
    ImportPellamSettings loaded;
    loadPellamSettings(*application, loaded);
    EXPECT_STREQ(loaded.secret(ImportPellamSettings::SitePassword).cString(), password);
    EXPECT_STREQ(loaded.secret(ImportPellamSettings::StorageSecretKey).cString(), "plain-then-sealed-key");
    EXPECT_TRUE(loaded.hasSecret(ImportPellamSettings::SitePassword));
    EXPECT_FALSE(loaded.hasSecret(ImportPellamSettings::HostingPassword));
    EXPECT_STREQ(loaded.text("siteUser").cString(), "importer");
    ASSERT_EQ(loaded.exemptStudents().size(), 1u);
    EXPECT_STREQ(loaded.exemptStudents()[0].cString(), "Kim Tutor (tr)");
    EXPECT_EQ(loaded.trainerUserOf(3), 147);
    // What the settings' dump shows holds no secret in clear.
    com::String dump;
    // The dump is taken after the secrets have been read back. It therefore also shows that
    // opening a secret does not leave its clear text in the JSON held in memory.
    loaded.json()->writeToString(dump);
    EXPECT_EQ(std::string(dump.text()).find("7f3c9a1b"), std::string::npos) << dump.text();
}

// The decisions on the events that record the items, one scenario a module enrolment of its own:
// the message of the log's row and what the database holds after.
class ImportPellamEvents : public ImportPellamServer {
protected:
    struct Made {
        int student, enrolment, module, moduleEnrolment;
    };
    // A student's module enrolment of a module of its own.
    Made made(const std::string& actualStart, const std::string& actualEnd, const std::string& proposedStart,
              const framework::ModelOfChoiceItem* status = schema::item::ModuleEnrolmentStatus_training, int mark = 0)
    {
        Made m{};
        m.enrolment = enrolledStudent(m.student);
        // The counter gives every scenario a module name of its own, UNIT1, UNIT2 and so on, so
        // one scenario's rows are not found by another's search.
        m.module = module("UNIT" + std::to_string(++_units));
        m.moduleEnrolment =
            moduleEnrolment(m.enrolment, m.module, status, actualStart, actualEnd, proposedStart, "null", mark);
        return m;
    }
    // The entry of the item: the student and module of the scenario at the day, found.
    bool entry(PellamRun& run, const Made& m, const char* day, ImportPellamItem* trainer, int grade)
    {
        run.log.reset();
        run.log.student = itemOf(m.student, "Ann Lee", "10001");
        run.log.module = itemOf(m.module, "Unit", "UNIT");
        run.log.date = dayOf(day);
        run.log.trainer = trainer;
        run.log.grade = grade;
        // These are the subjects of the training scenarios. Scenarios for assessments and
        // extensions overwrite them after entry() returns, so setting them before the call would
        // have no effect.
        run.event._subject = "Training - Moodle Activity";
        run.event._subjectAlternative = "Contact - Moodle Activity";
        // The search is the last step because it needs the student, module and date set above. It
        // fills in the event's identities, which the add methods then write with, hence the
        // ASSERT_TRUE around most calls.
        return run.core.findModuleEnrolment();
    }
    static std::string lastMessage(PellamRun& run)
    {
        excel::Cell* cell = nullptr;
        // The message is read from the row written last, at column index 9. A missing cell gives
        // an empty text, so a comparison fails with a readable difference instead of a null
        // pointer being followed.
        if (!run.log.writer.sheet()->findCell(cell, run.log.writer.rowIndex(), 9))
            return "";
        return cell->getString().text();
    }
    // The events of the enrolment: "subject|type|trainer" and their module rows "type/mark".
    std::vector<std::string> events(int enrolment)
    {
        // The inner join gives one text per module row: an event shared by two modules appears
        // twice, and an event without a module row not at all. Missing trainers, marks and counts
        // become 0. Ordering by identity puts the older events first, which the checks by index
        // depend on.
        return rows("select e.[subject], e.[type], coalesce(e.[trainer], 0), m.[type], coalesce(m.[mark], 0), "
                    "coalesce(m.[proposedEndCount], 0) from [Event] e join [ModuleEvent] m on m.[event] = "
                    "e.[_identity] where e.[enrolment] = " +
                    id(enrolment) + " order by e.[_identity], m.[_identity]");
    }
    static std::string item(const framework::ModelOfChoiceItem* choice) { return id(choice->identity()); }
    void scenarios();

    int _units = 0;
};

TEST_P(ImportPellamEvents, EachItemIsRecordedOnceAsItsKindAllows)
{
    try {
        // The scenarios run inside a try so that a database failure is reported with its trace
        // text, which names the cause, rather than as an unexpected exception.
        scenarios();
    } catch (const com::Exception& failure) {
        FAIL() << failure.traceText().text();
    }
}

// One run serves all the scenarios, and each has its own enrolment, so their events can be counted
// separately. Within a scenario the steps build on each other: a later one expects to find the
// events that an earlier one added. An ASSERT that fails leaves this method and skips the
// remaining scenarios.
void ImportPellamEvents::scenarios()
{
    using namespace schema::item;
    com::AutoreleaseScope scope;
    PellamRun run;
    // The core must know the three marks before any assessment is added, since the log's grade is
    // turned into one of these identities. They are set by hand because the rows are created by
    // this test.
    run.core._markCompetent = insert(schema::table::Mark, {{"name", "'Competent'"}});
    run.core._markContinuing = insert(schema::table::Mark, {{"name", "'Continuing'"}});
    run.core._markNotYetCompetent = insert(schema::table::Mark, {{"name", "'Not yet competent'"}});
    const int trainerPerson =
        insert(schema::table::Person, {{"surname", "'Ng'"}, {"givenName", "'Kim'"}, {"middleNames", "''"}});
    const int trainerIdentity = insert(schema::table::Trainer, {{"person", id(trainerPerson)}});
    ImportPellamItem* trainer = itemOf(trainerIdentity, "Kim Ng", "");
    const std::string trainerText = id(trainerIdentity);
    const std::string training = item(EventType_training), contact = item(EventType_contact);
    const std::string trained = item(ModuleEventType_trained), referenced = item(ModuleEventType_referenced),
                      assessed = item(ModuleEventType_assessed);

    // Training twice: added, then found; nothing new.
    const Made twice = made("'2026-01-01'", "'2026-06-30'", "null");
    ASSERT_TRUE(entry(run, twice, "2026-03-03", trainer, 3));
    EXPECT_TRUE(run.event.addTraining(false));
    EXPECT_EQ(lastMessage(run), "SUCCESS: Training event added");
    ASSERT_TRUE(entry(run, twice, "2026-03-03", trainer, 3));
    // Finding the event already there counts as success, so importing the same item a second time
    // returns true and writes nothing.
    EXPECT_TRUE(run.event.addTraining(false));
    EXPECT_EQ(lastMessage(run), "SUCCESS: Training event already exists");
    EXPECT_EQ(events(twice.enrolment),
              (std::vector<std::string>{"Training - Moodle Activity|" + training + "|" + trainerText + "|" + trained +
                                        "|0|0"}));
    // Without a trainer the trainer's event is not it: a new one without trainer.
    ASSERT_TRUE(entry(run, twice, "2026-03-03", nullptr, 3));
    EXPECT_TRUE(run.event.addTraining(false));
    EXPECT_EQ(lastMessage(run), "SUCCESS: Training event added");
    EXPECT_EQ(events(twice.enrolment).size(), 2u);
    EXPECT_EQ(events(twice.enrolment)[1], "Training - Moodle Activity|" + training + "|0|" + trained + "|0|0");

    // Another module of the enrolment on that day shares the event.
    const int otherModule = module("UNITX");
    // The second module hangs on the same enrolment, day, subject and trainer as the first event.
    // Only a module row is missing, so that row is added to the existing event.
    moduleEnrolment(twice.enrolment, otherModule, ModuleEnrolmentStatus_training, "'2026-01-01'", "null", "null",
                    "null");
    run.log.reset();
    run.log.student = itemOf(twice.student, "Ann Lee", "10001");
    run.log.module = itemOf(otherModule, "Unit", "UNITX");
    run.log.date = dayOf("2026-03-03");
    run.log.trainer = trainer;
    ASSERT_TRUE(run.core.findModuleEnrolment());
    run.event._subject = "Training - Moodle Activity";
    run.event._subjectAlternative = "Contact - Moodle Activity";
    EXPECT_TRUE(run.event.addTraining(false));
    EXPECT_EQ(lastMessage(run), "SUCCESS: Training event shared");
    // The count is 2 for the trainer's event, one row for each module. The event without a trainer
    // has a row as well, but the condition on the trainer leaves it out.
    EXPECT_EQ(single("select count(*) from [ModuleEvent] m join [Event] e on e.[_identity] = m.[event] where "
                     "e.[enrolment] = " +
                     id(twice.enrolment) + " and e.[trainer] = " + trainerText),
              "2");

    // Early: no actual start and the proposed start later; a contact under the second subject.
    const Made early = made("null", "null", "'2026-04-01'");
    // The entry is found although the day is before the proposed start, because a lone module
    // enrolment is taken whatever the date. Judging the day against the dates is left to the add
    // methods, and the scenarios after an end or before a start depend on the same rule.
    ASSERT_TRUE(entry(run, early, "2026-03-03", trainer, 3));
    EXPECT_TRUE(run.event.addTraining(true));
    EXPECT_EQ(lastMessage(run), "SUCCESS: Contact (early) event added");
    EXPECT_EQ(events(early.enrolment),
              (std::vector<std::string>{"Contact - Moodle Activity|" + contact + "|" + trainerText + "|" + referenced +
                                        "|0|0"}));
    // The contact is found again by the training search: "already exists".
    ASSERT_TRUE(entry(run, early, "2026-03-03", trainer, 3));
    EXPECT_TRUE(run.event.addTraining(true));
    EXPECT_EQ(lastMessage(run), "SUCCESS: Training event already exists");

    // The day of the actual end is after the end.
    const Made ended =
        made("'2026-01-01'", "'2026-03-03'", "null", ModuleEnrolmentStatus_assessed, run.core._markCompetent);
    ASSERT_TRUE(entry(run, ended, "2026-03-03", trainer, 3));
    EXPECT_TRUE(run.event.addTraining(false));
    EXPECT_EQ(lastMessage(run), "SUCCESS: Contact (after) event added");
    // An assessment after the end with the mark it has: a contact; with another: refused, stopped.
    ASSERT_TRUE(entry(run, ended, "2026-03-04", trainer, ImportPellamLog::Competent));
    run.event._subject = "Assessment - Trainer Feedback";
    run.event._subjectAlternative = "Contact - Trainer Feedback";
    EXPECT_TRUE(run.event.addAssessment());
    EXPECT_EQ(lastMessage(run), "SUCCESS: Contact (after) event added");
    EXPECT_FALSE(run.log.stop);
    // The module enrolment holds the mark Competent and the grade says otherwise. After the end
    // that would change a settled result, so nothing is written and the run stops for someone to
    // decide.
    ASSERT_TRUE(entry(run, ended, "2026-03-05", trainer, ImportPellamLog::NotYetCompetent));
    run.event._subject = "Assessment - Trainer Feedback";
    run.event._subjectAlternative = "Contact - Trainer Feedback";
    EXPECT_FALSE(run.event.addAssessment());
    EXPECT_EQ(lastMessage(run), "CHANGED: Assessment after Actual End Date!");
    EXPECT_TRUE(run.log.stop);
    // The two are the contacts of 3 and 4 March. The refused assessment of 5 March left no event
    // behind.
    EXPECT_EQ(events(ended.enrolment).size(), 2u);

    // Withdrawn, not yet competent, after the end: always a contact.
    const Made withdrawn =
        made("'2026-01-01'", "'2026-02-01'", "null", ModuleEnrolmentStatus_withdrawn, run.core._markCompetent);
    // Grade and mark disagree just as in the refused case above. Here the withdrawn status
    // decides, and the feedback is recorded as a contact without stopping.
    ASSERT_TRUE(entry(run, withdrawn, "2026-03-03", trainer, ImportPellamLog::NotYetCompetent));
    EXPECT_TRUE(run.event.addAssessment());
    EXPECT_EQ(lastMessage(run), "SUCCESS: Contact (after) event added");

    // An assessment inside the dates: the mark of its grade, which the module enrolment takes.
    const Made assessedNow = made("'2026-01-01'", "null", "null");
    ASSERT_TRUE(entry(run, assessedNow, "2026-03-03", trainer, ImportPellamLog::Competent));
    run.event._subject = "Assessment - Trainer Feedback";
    EXPECT_TRUE(run.event.addAssessment());
    EXPECT_EQ(lastMessage(run), "SUCCESS: Assessment event added");
    // The event itself has the type training. What makes it an assessment is its module row, which
    // has the type assessed and carries the mark.
    EXPECT_EQ(events(assessedNow.enrolment),
              (std::vector<std::string>{"Assessment - Trainer Feedback|" + training + "|" + trainerText + "|" +
                                        assessed + "|" + id(run.core._markCompetent) + "|0"}));
    EXPECT_EQ(single("select [mark] from [ModuleEnrolment] where [_identity] = " + id(assessedNow.moduleEnrolment)),
              id(run.core._markCompetent));

    // Extensions: refused before the start; inside the dates an assessed row "Continuing", 3 months.
    const Made extended = made("'2026-04-01'", "null", "null");
    ASSERT_TRUE(entry(run, extended, "2026-03-03", trainer, 3));
    run.event._subject = "Extension - Engagement";
    // An extension has no fallback to an early contact as training has: before the actual start it
    // returns false.
    EXPECT_FALSE(run.event.grantExtension());
    EXPECT_EQ(lastMessage(run), "Contact before Actual Start Date!");
    ASSERT_TRUE(entry(run, extended, "2026-04-03", trainer, 3));
    run.event._subject = "Extension - Engagement";
    EXPECT_TRUE(run.event.grantExtension());
    EXPECT_EQ(lastMessage(run), "SUCCESS: Extension Granted event added");
    // A single event in the list also proves that the refused attempt of 3 March wrote nothing.
    // The last figure, 3, is the count, and the type checked next gives its unit, months.
    EXPECT_EQ(events(extended.enrolment),
              (std::vector<std::string>{"Extension - Engagement|" + training + "|" + trainerText + "|" + assessed +
                                        "|" + id(run.core._markContinuing) + "|3"}));
    EXPECT_EQ(single("select [proposedEndType] from [ModuleEvent] m join [Event] e on e.[_identity] = m.[event] "
                     "where e.[enrolment] = " +
                     id(extended.enrolment)),
              item(ProposedType_months));

    // Two matching rows: the search's problem.
    const Made doubled = made("'2026-01-01'", "null", "null");
    // The rows are inserted directly because addTraining() would find the first event and not add
    // a second. They agree in date, subject, trainer, type and module enrolment, so nothing is
    // left to choose between them.
    for (int i = 0; i < 2; ++i) {
        const int event = insert(schema::table::Event,
                                 {{"date", "'2026-03-03'"},
                                  {"enrolment", id(doubled.enrolment)},
                                  {"subject", "'Training - Moodle Activity'"},
                                  {"trainer", trainerText},
                                  {"type", training}});
        insert(schema::table::ModuleEvent,
               {{"event", id(event)}, {"moduleEnrolment", id(doubled.moduleEnrolment)}, {"type", trained}});
    }
    ASSERT_TRUE(entry(run, doubled, "2026-03-03", trainer, 3));
    EXPECT_FALSE(run.event.addTraining(false));
    EXPECT_EQ(lastMessage(run), "Multiple (training) events found");

    // A write that fails rolls back: no event and no module row, the failure passed on.
    const Made failing = made("'2026-01-01'", "null", "null");
    ASSERT_TRUE(entry(run, failing, "2026-03-03", trainer, 3));
    // The identity is replaced after entry() has found the real one, so the failure comes during
    // the write. The module row needs the identity of its event, so the event goes in first, and a
    // count of 0 shows that it was undone too.
    run.event.moduleEnrolment = 999999;
    EXPECT_THROW(run.event.addTraining(false), com::Exception);
    EXPECT_EQ(single("select count(*) from [Event] where [enrolment] = " + id(failing.enrolment)), "0");
    EXPECT_EQ(single("select count(*) from [ModuleEvent] where [moduleEnrolment] = 999999"), "0");

    // The preconditions are our own: assertions.
    run.event._subject = com::String();
    // The event still holds the identity 999999 from the failed write. Getting an assertion
    // instead of a database failure shows that the subject is checked before any write is tried.
    EXPECT_THROW(run.event.addTraining(false), e::Assertion);
    run.event._subject = "Contact - Engagement";
    run.event._subjectAlternative = "Other";
    EXPECT_THROW(run.event.addContact(), e::Assertion);
}

// A parameterised suite runs only if it is instantiated under its own name. Deriving from
// ImportPellamServer is not enough, so both suites have a line here.
ODBC_ON_BOTH_SERVERS(ImportPellamEvents);

ODBC_ON_BOTH_SERVERS(ImportPellamServer);

}  // namespace importpellamserver
