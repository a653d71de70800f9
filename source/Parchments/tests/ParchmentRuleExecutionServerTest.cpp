// The rule execution of the document kinds over MariaDB and PostgreSQL: the rule that fits an event
// best as one table of rules and events, the rule page's thread writing the chosen reports into the
// print process's requests (the context "Event" and the event's identity), an event of another type
// stopping the page with its error and "Cancel" going back to the page that started the print, and
// the requests the page and its threads require.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Application/PageFactories.h"
#include "Events/EventPrinting.h"
#include "EventsTestSupport.h"
#include "Parchments/ExecuteParchmentRulePage.h"
#include "Parchments/ParchmentsPages.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "odbc/odbcException.h"
#include "schema/ModelOfChoiceItem.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvProcess.h"

namespace parchmentruleexecutiontest {

using Item = framework::ModelOfChoiceItem;

class ParchmentRuleExecutionServer : public eventstest::TemplateServerTest {
protected:
    void SetUp() override
    {
        TemplateServerTest::SetUp();
        if (HasFatalFailure())
            return;
        if (!PageFactories::has("ExecuteParchmentRulePage"))
            registerParchmentsPages();
    }
};

// The rule of a kind that fits an event best names the reports its print steps run: an empty
// condition admits every event and gains no weight, the reporting body outweighs brand, course
// and the funding's flags together, an unset flag reads as no for admitting but equals only an
// empty condition for the weight, and a letter's rule must name its letter's type.
TEST_P(ParchmentRuleExecutionServer, TheBestFittingRuleNamesTheReportsOfTheKind)
{
    for (int number = 1; number <= 9; ++number)
        reportAsking(number, "Event", "");
    std::string sql;
    sql += insertSql(schema::table::ReportTo, {{"_identity", "1"}, {"state", "3"}, {"identifier", "'QLD'"}});
    sql += insertSql(schema::table::ReportTo, {{"_identity", "2"}, {"state", "2"}, {"identifier", "'VIC'"}});
    sql += insertSql(schema::table::Brand, {{"_identity", "1"}, {"name", "'North'"}});
    sql += insertSql(schema::table::Person, {{"_identity", "1"}, {"surname", "'Citizen'"}, {"givenName", "'Jane'"}});
    sql += insertSql(schema::table::Student, {{"_identity", "1"}, {"person", "1"}, {"identifier", "'S0001'"}});
    for (const char* course : {"1", "2"})
        sql +=
            insertSql(schema::table::Course,
                      {{"_identity", course}, {"identifier", std::string("'C") + course + "'"}, {"name", "'Course'"}});
    sql +=
        insertSql(schema::table::FundingType,
                  {{"_identity", "1"}, {"name", "'Apprenticeship'"}, {"isApprenticeship", "1"}, {"isDisclosed", "0"}});
    // Enrolment 1: Queensland, branded, course 1, funded as an apprenticeship; 2: no brand, no funding.
    sql += insertSql(schema::table::Enrolment,
                     {{"_identity", "1"}, {"student", "1"}, {"course", "1"}, {"reportTo", "1"}, {"brand", "1"}});
    sql += insertSql(
        schema::table::Enrolment,
        {{"_identity", "2"}, {"student", "1"}, {"course", "1"}, {"reportTo", "1"}, {"enrolmentDate", "'2025-02-01'"}});
    sql += insertSql(schema::table::Funding, {{"_identity", "1"}, {"enrolment", "1"}, {"type", "1"}});
    other(sql);
    other("update [Enrolment] set [defaultFunding] = 1 where [_identity] = 1");
    const auto event = [&](Item* type, int enrolment) {
        return insert(schema::table::Event,
                      {{"type", std::to_string(type->identity())},
                       {"enrolment", std::to_string(enrolment)},
                       {"date", "'2025-03-04'"}});
    };
    const int funded = event(CHOICE(EventType, certificate), 1);
    const int unfunded = event(CHOICE(EventType, certificate), 2);
    const int letter = event(CHOICE(EventType, letter), 1);
    const int bareLetter = event(CHOICE(EventType, letter), 1);
    for (const char* type : {"1", "2"})
        insert(schema::table::LetterType, {{"_identity", type}, {"name", std::string("'Type ") + type + "'"}});
    insert(schema::table::Letter, {{"event", std::to_string(letter)}, {"type", "2"}});

    using Reports = std::array<std::int32_t, 3>;
    struct Case {
        const char* name;
        Item* kind;
        int event;
        std::vector<std::vector<std::pair<std::string, std::string>>> rules;
        Reports expected;
    };
    const std::vector<Case> cases = {
        {"no rule", CHOICE(EventType, certificate), funded, {}, {0, 0, 0}},
        {"the course outweighs an empty rule",
         CHOICE(EventType, certificate),
         funded,
         {{{"report", "1"}, {"report2", "2"}, {"report3", "3"}}, {{"course", "1"}, {"report", "4"}}},
         {4, 0, 0}},
        {"the reporting body outweighs brand and course together",
         CHOICE(EventType, certificate),
         funded,
         {{{"brand", "1"}, {"course", "1"}, {"isApprenticeship", "1"}, {"report", "4"}},
          {{"reportTo", "1"}, {"report", "5"}, {"report2", "6"}}},
         {5, 6, 0}},
        {"another course or body admits nothing",
         CHOICE(EventType, certificate),
         funded,
         {{{"course", "2"}, {"report", "6"}}, {{"reportTo", "2"}, {"report", "7"}}},
         {0, 0, 0}},
        {"a set flag must match",
         CHOICE(EventType, certificate),
         funded,
         {{{"isApprenticeship", "0"}, {"report", "6"}}, {{"isDisclosed", "0"}, {"report", "7"}}},
         {7, 0, 0}},
        {"no funding: no admits but scores below either",
         CHOICE(EventType, certificate),
         unfunded,
         {{{"isApprenticeship", "0"}, {"report", "6"}},
          {{"report", "8"}},
          {{"isApprenticeship", "1"}, {"report", "9"}}},
         {8, 0, 0}},
        {"no funding: no alone",
         CHOICE(EventType, certificate),
         unfunded,
         {{{"isApprenticeship", "0"}, {"report", "6"}, {"report3", "7"}}},
         {6, 0, 7}},
        {"a letter's rule names its type",
         CHOICE(EventType, letter),
         letter,
         {{{"letter", "1"}, {"report", "1"}}, {{"letter", "2"}, {"report", "2"}}, {{"report", "3"}}},
         {2, 0, 0}},
        {"of equal scores the rule added first wins, whatever order the rows lie in",
         CHOICE(EventType, certificate),
         funded,
         {{{"_identity", "20"}, {"course", "1"}, {"report", "5"}},
          {{"_identity", "10"}, {"course", "1"}, {"report", "4"}}},
         {4, 0, 0}},
        {"a letter without its row fits no rule",
         CHOICE(EventType, letter),
         bareLetter,
         {{{"letter", "2"}, {"report", "2"}}, {{"report", "3"}}},
         {0, 0, 0}},
    };
    for (const Case& each : cases) {
        const Parchment* kind = Parchment::forEventType(each.kind);
        framework::ModelOfTable* table =
            kind->hasTypeTable() ? schema::table::LetterRule : schema::table::CertificateRule;
        other(kind->hasTypeTable() ? "delete from [LetterRule]" : "delete from [CertificateRule]");
        for (const auto& rule : each.rules)
            insert(table, rule);
        try {
            EXPECT_EQ(each.expected, chooseParchmentReports(*kind, each.event)) << each.name;
        } catch (com::Exception& failure) {
            ADD_FAILURE() << each.name << ": " << failure.traceText().text();
        }
    }

    // An event of another type, and one that is gone.
    EXPECT_THROW(chooseParchmentReports(*Parchment::forEventType(CHOICE(EventType, certificate)), letter),
                 e::Assertion);
    EXPECT_THROW(chooseParchmentReports(*Parchment::forEventType(CHOICE(EventType, certificate)), letter + 100),
                 e::RecordNotFound);
}

// The thread writes the chosen reports into the requests of their slots, for the event, and leaves
// an empty slot's request as it was; a failure (an event of another type) leaves all three as they
// were and names the kind. The page and the threads require their three requests.
TEST_P(ParchmentRuleExecutionServer, TheThreadWritesTheRequestsOnlyWhenItChose)
{
    for (int number = 1; number <= 3; ++number)
        reportAsking(number, "Event", "");
    std::string sql;
    sql += insertSql(schema::table::ReportTo, {{"_identity", "1"}, {"state", "3"}, {"identifier", "'QLD'"}});
    sql += insertSql(schema::table::Person, {{"_identity", "1"}, {"surname", "'Citizen'"}, {"givenName", "'Jane'"}});
    sql += insertSql(schema::table::Student, {{"_identity", "1"}, {"person", "1"}, {"identifier", "'S0001'"}});
    sql += insertSql(schema::table::Course, {{"_identity", "1"}, {"identifier", "'C1'"}, {"name", "'Course'"}});
    sql +=
        insertSql(schema::table::Enrolment, {{"_identity", "1"}, {"student", "1"}, {"course", "1"}, {"reportTo", "1"}});
    other(sql);
    const auto event = [&](Item* type) {
        return insert(schema::table::Event,
                      {{"type", std::to_string(type->identity())}, {"enrolment", "1"}, {"date", "'2025-03-04'"}});
    };
    const int certificate = event(CHOICE(EventType, certificate));
    const int comment = event(CHOICE(EventType, comment));
    insert(schema::table::Certificate, {{"event", std::to_string(certificate)}, {"number", "'0001'"}});
    insert(schema::table::CertificateRule, {{"report", "1"}, {"report3", "3"}});
    const Parchment& kind = *Parchment::forEventType(CHOICE(EventType, certificate));

    com::Retained<ExecuteReports> runs = ExecuteReports::create();
    runs->runs[1]->report = 77;
    EXPECT_EQ(0, ExecuteParchmentRuleThread::create(nullptr, nullptr, kind, runs, certificate)->run(nullptr));
    EXPECT_EQ(1, runs->runs[0]->report);
    EXPECT_EQ("Event", std::string(runs->runs[0]->contextName.cString()));
    EXPECT_EQ(certificate, runs->runs[0]->contextIdentity);
    EXPECT_EQ(77, runs->runs[1]->report);
    EXPECT_EQ(0, runs->runs[1]->contextIdentity);
    EXPECT_EQ(3, runs->runs[2]->report);
    EXPECT_EQ(certificate, runs->runs[2]->contextIdentity);

    com::Retained<ExecuteReports> untouched = ExecuteReports::create();
    std::string failure;
    try {
        ExecuteParchmentRuleThread::create(nullptr, nullptr, kind, untouched, comment)->run(nullptr);
    } catch (e::Assertion& raised) {
        failure = raised.traceText().cString();
    }
    EXPECT_NE(std::string::npos, failure.find("Error whilst selecting Certificate report")) << failure;
    EXPECT_NE(std::string::npos, failure.find("_event.type.is(_model.EventType_parchment)")) << failure;
    for (const com::Retained<ReportRequest>& run : untouched->runs)
        EXPECT_EQ(0, run->report);

    com::Retained<ExecuteReports> partial = ExecuteReports::create();
    partial->runs[1].clear();
    const auto named = [](const std::function<void()>& make) {
        try {
            make();
        } catch (e::Assertion& raised) {
            return std::string(raised.traceText().cString());
        }
        return std::string();
    };
    EXPECT_NE(std::string::npos,
              named([&] { ExecuteParchmentRulePage::create(kind, nullptr, certificate); }).find("detail"));
    EXPECT_NE(std::string::npos,
              named([&] { ExecuteParchmentRulePage::create(kind, partial, certificate); }).find("detail2"));
    EXPECT_NE(std::string::npos, named([&] {
                                     ExecuteParchmentRuleThread::create(nullptr, nullptr, kind, partial, certificate);
                                 }).find("detail2"));
}

ODBC_ON_BOTH_SERVERS(ParchmentRuleExecutionServer);

}  // namespace parchmentruleexecutiontest
