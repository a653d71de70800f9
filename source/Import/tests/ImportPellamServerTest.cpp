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
#include "ViewServerSupport.h"
#include "core/comException.h"
#include "formats/Json.h"
#include "schema/ModelOfChoiceItem.h"
#include "values/comCalendar.h"

namespace importpellamserver {

using Columns = std::vector<std::pair<std::string, std::string>>;

com::Clock dayOf(const char* iso)
{
    com::Clock clock;
    clock.setIsoDate(iso);
    return clock;
}

std::string quotedText(const std::string& text) { return "'" + text + "'"; }

class ImportPellamServer : public viewtest::ViewServerTest {
protected:
    static std::string item(const framework::ModelOfChoiceItem* choice) { return id(choice->identity()); }
    int module(const std::string& code)
    {
        return insert(schema::table::Module, {{"identifier", quotedText(code)}, {"name", quotedText("Unit " + code)}});
    }
    // A student with an enrolment of its own; the enrolment's identity.
    int enrolledStudent(int& student, const std::string& given = "Ann", const std::string& surname = "Lee")
    {
        const int n = ++_students;
        const int person =
            insert(schema::table::Person,
                   {{"surname", quotedText(surname)}, {"givenName", quotedText(given)}, {"middleNames", "''"}});
        student = insert(schema::table::Student,
                         {{"person", id(person)}, {"identifier", quotedText(std::to_string(10000 + n))}});
        return insert(schema::table::Enrolment,
                      {{"student", id(student)},
                       {"status", item(schema::item::EnrolmentStatus_training)},
                       {"uuid", quotedText("e" + std::to_string(n))}});
    }
    // A module enrolment: dates as SQL literals ("null" for none).
    int moduleEnrolment(int enrolment, int ofModule, const framework::ModelOfChoiceItem* status,
                        const std::string& actualStart, const std::string& actualEnd, const std::string& proposedStart,
                        const std::string& proposedEnd, int mark = 0)
    {
        const int n = ++_moduleEnrolments;
        Columns columns = {{"enrolment", id(enrolment)},
                           {"module", id(ofModule)},
                           {"status", item(status)},
                           {"uuid", quotedText("m" + std::to_string(n))},
                           {"moduleDate", quotedText("2001-01-" + std::to_string(1 + n % 28))},
                           {"actualStartDate", actualStart},
                           {"actualEndDate", actualEnd},
                           {"proposedStartDate", proposedStart},
                           {"proposedEndDate", proposedEnd}};
        if (mark)
            columns.emplace_back("mark", id(mark));
        return insert(schema::table::ModuleEnrolment, columns);
    }

    int _students = 0;
    int _moduleEnrolments = 0;
};

TEST_P(ImportPellamServer, TheSearchPicksTheModuleEnrolmentOfTheDate)
{
    using namespace schema::item;
    const int m1 = module("AHCWHS301"), m2 = module("AHCOHS301A");
    const auto* training = ModuleEnrolmentStatus_training;
    struct Row {
        int module;  // 1 or 2
        const framework::ModelOfChoiceItem* status;
        const char *actualStart, *actualEnd, *proposedStart, *proposedEnd;
    };
    struct Case {
        const char* what;
        std::vector<Row> rows;
        bool both;  // searched over both modules
        const char* date;
        int count;
        int picked;  // index into rows, -1 none
    };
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
    for (const Case& each : cases) {
        int student = 0;
        const int enrolment = enrolledStudent(student);
        std::vector<int> made;
        for (const Row& row : each.rows)
            made.push_back(moduleEnrolment(enrolment, row.module == 1 ? m1 : m2, row.status, row.actualStart,
                                           row.actualEnd, row.proposedStart, row.proposedEnd));
        ImportFindModuleEnrolment search;
        const int count = each.both ? search.search(student, {m1, m2}, dayOf(each.date))
                                    : search.search(student, m1, dayOf(each.date));
        EXPECT_EQ(count, each.count) << each.what;
        EXPECT_EQ(search.count(), each.count) << each.what;
        const int expected = each.picked >= 0 ? made[size_t(each.picked)] : 0;
        EXPECT_EQ(search.moduleEnrolment, expected) << each.what;
    }

    // Every field of the row as stored.
    int student = 0;
    const int enrolment = enrolledStudent(student);
    const int mark = insert(schema::table::Mark, {{"name", "'Competent'"}});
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
        search.search(student, std::vector<std::int32_t>{m1}, dayOf("2026-01-20"));
        ADD_FAILURE() << "a list of one module was searched";
    } catch (e::Assertion& failure) {
        EXPECT_STREQ(failure.expression(), "moduleIdentityCount>1");
    }
}

// The run's shared objects as the import thread makes them.
struct PellamRun {
    PellamRun() : core(&event, &log), event(&core, &log)
    {
        core.makeMaps();
        log.writeHeader();
    }
    ImportPellamLog log;
    ImportPellamCore core;
    ImportPellamEvent event;
};

ImportPellamItem* itemOf(int identity, const char* name, const char* identifier)
{
    ImportPellamItem* made = ImportPellamItem::create();
    made->identity = identity;
    made->name = name;
    made->identifier = identifier;
    return made;
}

TEST_P(ImportPellamServer, TheCoreFindsTheModuleEnrolmentOfTheLogsEntry)
{
    using namespace schema::item;
    com::AutoreleaseScope scope;
    const int m1 = module("BSBINM301"), m2 = module("BSBINM301A");
    ImportPellamItem* current = itemOf(m1, "Unit BSBINM301", "BSBINM301");
    ImportPellamItem* older = itemOf(m2, "Unit BSBINM301A", "BSBINM301A");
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
        EXPECT_EQ(run.log.module, older);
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
        EXPECT_TRUE(run.core.findModuleEnrolment());
    }

    // No module enrolment: a staff account of the settings writes nothing; the same name in other
    // letters is a student like any other.
    {
        PellamRun run;
        ImportPellamSettings settings;
        settings.setExemptStudents({"Kim Tutor (tr)", "Pat Staff"});
        run.core.setSettings(settings);
        int student = 0;
        enrolledStudent(student, "Pat", "Staff");
        run.log.reset();
        run.log.module = current;
        run.log.date = dayOf("2026-03-03");
        run.log.student = itemOf(student, "Pat Staff", "10002");
        const int rows = run.log.writer.rowIndex();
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
        settings.setText(ImportPellamSettings::StorageSecretKey, "plain-then-sealed-key");
        settings.setExemptStudents({"Kim Tutor (tr)"});
        savePellamSettings(*application, settings);
    }
    const std::string stored = single("select [json] from [Setting] where [name] = 'ImportPellamConnections'");
    EXPECT_EQ(stored.find("7f3c9a1b"), std::string::npos) << stored;
    EXPECT_EQ(stored.find("plain-then-sealed"), std::string::npos) << stored;
    EXPECT_NE(stored.find("sealed"), std::string::npos) << stored;
    EXPECT_NE(stored.find("moodle.example.org"), std::string::npos) << stored;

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
    loaded.json()->writeToString(dump);
    EXPECT_EQ(std::string(dump.text()).find("7f3c9a1b"), std::string::npos) << dump.text();
}

ODBC_ON_BOTH_SERVERS(ImportPellamServer);

}  // namespace importpellamserver
