// The template cache on MariaDB and PostgreSQL: the defaults of an empty table, the rows by
// sequence with switched-off built-ins skipped but their subjects kept, and the installation of
// the built-in templates by an upgrade, checked through the server's own client.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EventsTestSupport.h"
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

// SQL Server and Firebird run nowhere here: the cache's select as they would get it.
TEST_P(EventTemplateCacheServerTest, TheSelectAsSqlServerAndFirebirdReadIt)
{
    if (!isMariaDB())
        GTEST_SKIP() << "the text is the same from either connection";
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
    expectAsSqlServerAndFirebirdReadIt(*command, sql);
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

ODBC_ON_BOTH_SERVERS(EventTemplateCacheServerTest);
ODBC_ON_BOTH_SERVERS(InstallBuiltinsServerTest);

}  // namespace cachetest
