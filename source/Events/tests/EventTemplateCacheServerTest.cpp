// The template cache on MariaDB and PostgreSQL: the defaults of an empty table, the rows by
// sequence with switched-off built-ins skipped but their subjects kept, and the installation of
// the built-in templates by an upgrade, also into a database that the creation job makes, checked
// through the server's own client.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DialectText.h"
#include "EventsTestSupport.h"
#include "MeasureTestSupport.h"
#include "ProcessTestSupport.h"
#include "TestDatabase.h"
#include "creation/CreateDatabaseJob.h"
#include "odbc/odbcCommand.h"
#include "records/SqlSelect.h"

using namespace eventstest;

namespace cachetest {

using EventTemplateCacheServerTest = TemplateServerTest;

TEST_P(EventTemplateCacheServerTest, AnEmptyTableGivesTheEnabledDefaultsInTheirOrder)
{
    const std::vector<std::string> expected = {"Training Plan",
                                               "Training Plan Revised",
                                               "Training",
                                               "Assessment",
                                               "Withdrawn",
                                               "Contact",
                                               "Comment",
                                               "Complete Successfully",
                                               "Complete Unsuccessfully",
                                               "Cancelled",
                                               "Certificate",
                                               "Statement of Attainment",
                                               "Student Contribution Fee",
                                               "Invoice"};
    EXPECT_EQ(expected, enabledNames());
    EXPECT_EQ(18u, allKeys().size());
    EXPECT_EQ("Assessment", text(EventTemplateCache::assessmentSubject()));
    EXPECT_EQ("Refresher Letter", text(EventTemplateCache::refresherLetterSubject()));
    EXPECT_EQ("noSuchKey", text(EventTemplateCache::builtinSubject(com::String("noSuchKey"))));
}

// Rows come by sequence whatever their insertion order; a switched-off built-in is not offered,
// but its edited subject still answers for its key; the lookup is case-sensitive.
TEST_P(EventTemplateCacheServerTest, RowsFollowTheSequenceAndSubjectsIncludeSwitchedOffBuiltins)
{
    addTemplate("Late", 30, CHOICE(EventType, comment));
    addTemplate("Certificate", 10, CHOICE(EventType, certificate), "certificate", false, "Award issued");
    addTemplate("Early", 5, CHOICE(EventType, contact));
    addTemplate("Workplace visit", 20, CHOICE(EventType, training), "training", true, "Visit");
    EXPECT_EQ((std::vector<std::string>{"Early", "Workplace visit", "Late"}), enabledNames());
    EXPECT_EQ((std::vector<std::string>{"", "certificate", "training", ""}), allKeys());
    EXPECT_EQ("Award issued", text(EventTemplateCache::certificateSubject()));
    EXPECT_EQ("Visit", text(EventTemplateCache::trainingSubject()));
    EXPECT_EQ("Certificate", text(EventTemplateCache::builtinSubject(com::String("Certificate"))));
    EXPECT_EQ("assessment", text(EventTemplateCache::assessmentSubject()));

    // The set stays until reset, then the database is read again.
    other("update [EventTemplate] set [subject] = 'Changed' where [name] = 'Workplace visit'");
    EXPECT_EQ("Visit", text(EventTemplateCache::trainingSubject()));
    EventTemplateCache::reset();
    EXPECT_EQ("Changed", text(EventTemplateCache::trainingSubject()));
}

// Each of the ten wrappers asks for its own key: with a row for every key its edited subject,
// switched off or not; with none, the defaults' subject; with the rows but not that key, the key.
TEST_P(EventTemplateCacheServerTest, TheTenWrappersAskForTheirKeys)
{
    struct Wrapper {
        const char* key;
        com::String (*subject)();
        const char* builtIn;
    } wrappers[] = {
        {"assessment", &EventTemplateCache::assessmentSubject, "Assessment"},
        {"cancelled", &EventTemplateCache::cancelledSubject, "Cancelled"},
        {"certificate", &EventTemplateCache::certificateSubject, "Certificate"},
        {"completeSuccessfully", &EventTemplateCache::completeSuccessfullySubject, "Complete Successfully"},
        {"refresherLetter", &EventTemplateCache::refresherLetterSubject, "Refresher Letter"},
        {"statementOfAttainment", &EventTemplateCache::statementOfAttainmentSubject, "Statement of Attainment"},
        {"statementOfParticipation", &EventTemplateCache::statementOfParticipationSubject,
         "Statement of Participation"},
        {"training", &EventTemplateCache::trainingSubject, "Training"},
        {"trainingPlan", &EventTemplateCache::trainingPlanSubject, "Training Plan"},
        {"trainingPlanRevised", &EventTemplateCache::trainingPlanRevisedSubject, "Training Plan Revised"},
    };
    for (const Wrapper& each : wrappers)
        EXPECT_EQ(each.builtIn, text(each.subject())) << each.key;

    // One template that no wrapper asks for: the table has rows, so the defaults are gone.
    addTemplate("Contact", 1, CHOICE(EventType, contact), "contact", true, "Called");
    EventTemplateCache::reset();
    for (const Wrapper& each : wrappers)
        EXPECT_EQ(each.key, text(each.subject()));

    int sequence = 2;
    for (const Wrapper& each : wrappers) {
        const bool enabled = sequence % 2 == 0;
        addTemplate(std::string("T") + std::to_string(sequence), sequence, CHOICE(EventType, comment), each.key,
                    enabled, std::string("Edited ") + each.key);
        ++sequence;
    }
    EventTemplateCache::reset();
    for (const Wrapper& each : wrappers)
        EXPECT_EQ(std::string("Edited ") + each.key, text(each.subject()));
}

// Cases whose text or drawing is the same on every server: run on one.
class EventTemplateCacheMariaDB : public EventTemplateCacheServerTest {};

// SQL Server and Firebird run nowhere here: the cache's select as they would get it.
TEST_P(EventTemplateCacheMariaDB, TheSelectAsSqlServerAndFirebirdReadIt)
{
    EventTemplateCache::TemplateQuery query;
    odbc::Command* command = application->queryCommand();
    fabrication::SqlSelect select(false);
    std::uint16_t parameter = 0;
    query.writeSelectText(select, *command, parameter, &query.bySequence, nullptr);
    command->reset();
    const std::string sql = text(select.text());
    EXPECT_NE(
        std::string::npos,
        sql.find(" from [EventTemplate] left join [EventTemplateBuiltin] on [EventTemplateBuiltin].[eventTemplate] "
                 "= [EventTemplate].[_identity]"))
        << sql;
    EXPECT_NE(std::string::npos, sql.find("left join [Mark] on [Mark].[_identity] = [EventTemplate].[mark]")) << sql;
    EXPECT_EQ(sql.size() - std::string(" order by [EventTemplate].[sequence]").size(),
              sql.rfind(" order by [EventTemplate].[sequence]"))
        << sql;
    testsupport::expectSqlServerAndFirebirdText(*command, sql);
}

class InstallBuiltinsServerTest : public TemplateServerTest {
protected:
    void install()
    {
        try {
            EventTemplateCache::installBuiltins(*application, nullptr);
        } catch (com::Exception& failure) {
            FAIL() << failure.traceText().text();
        }
    }
    std::string count(const std::string& where)
    {
        return single("select count(*) from [EventTemplate] t left join [EventTemplateBuiltin] b on b.[eventTemplate] "
                      "= t.[_identity] where " +
                      where);
    }
};

TEST_P(InstallBuiltinsServerTest, InstallsEighteenOnceWithFourOff)
{
    install();
    EXPECT_EQ("18", count("b.[name] is not null"));
    EXPECT_EQ("4", count("b.[isEnabled] = 0"));
    EXPECT_EQ("0", count("b.[name] = 'statementOfAttendance' and b.[isEnabled] <> 0"));
    // Sequences follow the built-in order.
    EXPECT_EQ("trainingPlan",
              single("select b.[name] from [EventTemplate] t join [EventTemplateBuiltin] b on "
                     "b.[eventTemplate] = t.[_identity] order by t.[sequence]"));
    EXPECT_EQ("Assessment", single("select [subject] from [EventTemplate] where [name] = 'Assessment'"));
    EXPECT_EQ(number(CHOICE(ModuleEventType, assessed)),
              single("select [moduleType] from [EventTemplate] where [name] = 'Assessment'"));
    install();
    EXPECT_EQ("18", count("1 = 1"));
}

// A user "Training" pushes the built-in to "Training (1)"; with every built-in off the new ones
// come off too; a default whose ten names are all taken is skipped.
TEST_P(InstallBuiltinsServerTest, NamesClashAndSwitchedOffDatabases)
{
    addTemplate("Training", 1, CHOICE(EventType, training));
    addTemplate("Contact", 2, CHOICE(EventType, contact), "contact", false);
    addTemplate("Assessment", 3, CHOICE(EventType, training));
    for (int taken = 1; taken <= 9; ++taken)
        addTemplate("Assessment (" + std::to_string(taken) + ")", 3 + taken, CHOICE(EventType, training));
    install();
    EXPECT_EQ("training",
              single("select b.[name] from [EventTemplate] t join [EventTemplateBuiltin] b on "
                     "b.[eventTemplate] = t.[_identity] where t.[name] = 'Training (1)'"));
    EXPECT_EQ("0", count("b.[name] = 'assessment'"));
    EXPECT_EQ("17", count("b.[name] is not null"));
    EXPECT_EQ("17", count("b.[isEnabled] = 0"));
}

// A database made by the creation job, as the console's "Create Database" makes one for another
// data source: its upgrade writes the templates through the job's command, counted as a step of
// items, and the signed-in database gets none.
TEST_P(InstallBuiltinsServerTest, TheCreationJobWritesThemIntoTheDatabaseItMakes)
{
    const std::string made = testsupport::uniqueDatabaseName("vanto_templates_made");
    testsupport::createDatabase(GetParam(), made);
    Application::setBuiltinEventTemplatesInstaller(&EventTemplateCache::installBuiltins);
    // Only this test's job installs them: the next test's schema must be the run's.
    struct Unset {
        ~Unset() { Application::setBuiltinEventTemplatesInstaller(nullptr); }
    } unset;
    std::string trace;
    std::int32_t items = -1;
    // The made database's connections lock this until the scope has let them go.
    com::Critical critical;
    {
        com::AutoreleaseScope scope;
        com::Retained<odbc::Database> target =
            odbc::Database::open(&critical, testsupport::connectionString(GetParam(), made).c_str(), "made");
        processtest::Worker* worker = com::autorelease(new processtest::Worker([&](com::Progress* progress) {
            com::AutoreleaseScope inner;
            framework::CreateDatabaseJob job(application->framework(), application.get());
            job.run(target->alterCommand(), progress, com::String());
            com::Progress::Iterate steps(progress);
            for (com::Progress* step = nullptr; steps.next(step);)
                if (step->itemCaption().equals(com::String("Event")))
                    items = step->itemCount();
        }));
        querytest::StepDisplay* display = com::autorelease(new querytest::StepDisplay());
        worker->setProgress(display->rootProgress());
        worker->threadStart();
        EXPECT_TRUE(processtest::pumpUntil(
            process, [&] { return worker->finished.load(); }, 900000));
        trace = worker->trace_;
        target.clear();
    }
    Application::setBuiltinEventTemplatesInstaller(nullptr);
    EXPECT_EQ("", trace);
    EXPECT_EQ(18, items);
    EXPECT_EQ("18\n", testsupport::runSql(GetParam(), made, clientSql("select count(*) from [EventTemplateBuiltin]")));
    EXPECT_EQ("0", count("1 = 1"));
    testsupport::dropDatabase(GetParam(), made);
}

ODBC_ON_BOTH_SERVERS(EventTemplateCacheServerTest);
ODBC_ON_MARIADB(EventTemplateCacheMariaDB);
ODBC_ON_BOTH_SERVERS(InstallBuiltinsServerTest);

}  // namespace cachetest
