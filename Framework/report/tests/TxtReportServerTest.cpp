// Plain-text reports run over rows on real MariaDB and PostgreSQL servers: questions answered and
// not, includes repeated, skipped and rewound, and the text of each kind of value from the rows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "QueryServerSupport.h"
#include "QueryTestSupport.h"
#include "ReportRunSupport.h"
#include "ReportTestSupport.h"
#include "formula/FrameworkVariable.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcDatabase.h"
#include "query/FrameworkQuery.h"
#include "query/ModelOfVariable.h"
#include "report/ReportInterpretBase.h"
#include "schema/ModelOfChoiceItem.h"

namespace txt_report_server_test {

using namespace framework;
using reporttest::RecordingExecutor;

// Runs each test against a database built in SetUp: the same Student table is described twice,
// once as framework fields that templates name and once as a server table holding five rows. The
// expected texts in the tests depend on those rows, so changing one value here can change results
// in several tests.
class TxtReportServer : public querytest::BuiltSchema, public ::testing::WithParamInterface<testsupport::Server> {
protected:
    void SetUp() override
    {
        // The base schema is set up first because the choice, table and fields below are added on
        // top of it.
        BuiltSchema::SetUp();
        FrameworkBuilder build;
        auto atom = [](char const* text) { return com::Atom::intern(text); };
        ModelOfChoice* kind = build.addChoice(atom("Kind"), true, 1);
        ModelOfChoiceItem* local = build.addChoiceItem(kind, atom("local"));
        ModelOfChoiceItem* overseas = build.addChoiceItem(kind, atom("overseas"));
        // Identities 1 and 2 are what the kind column stores. The identifier is printed by "#
        // Code" and the abbreviation by "# Short", so a row with kind 1 gives L and Loc.
        local->setIdentity(1);
        local->setIdentifier(com::String("L"));
        local->setAbbreviation(com::String("Loc"));
        overseas->setIdentity(2);
        overseas->setIdentifier(com::String("O"));
        student = build.addTable(atom("Student"), false, false, false, false);
        build.addStringField(student, atom("surname"), frameworkType::string, 40, "Citizen", 1);
        build.addPhoneField(student, atom("mobile"));
        build.addMoneyField(student, atom("fee"));
        build.addBooleanField(student, atom("active"));
        build.addDateField(student, atom("start"));
        build.addChoiceField(student, atom("kind"), kind);
        build.addNumberField(student, atom("count"));
        build.addPercentField(student, atom("share"));
        build.addTimeField(student, atom("seen"));
        framework->completeNames();

        onServer.open(server(), "vanto_report");
        // PostgreSQL has no datetime type, so the column type for seen depends on the server.
        std::string timestamp = mariadb() ? "datetime" : "timestamp";
        // Column names must match the fields added above. Money is held as an int in hundredths,
        // so a fee of -123450 prints as -$1,234.50.
        run("create table [Student] ([_identity] int primary key, [surname] varchar(40) null, [mobile] varchar(20) "
            "null, [fee] int null, [active] int null, [start] date null, [kind] int null, [count] int null, [share] "
            "int null, [seen] " +
            timestamp + " null)");
        run("insert into [Student] values (1, 'Able', '0412 345 678', -123450, 1, '2021-05-03', 1, 1, 1250, "
            "'2021-05-03 09:05:07')");
        run("insert into [Student] values (2, 'Baker', null, 0, 0, '2021-05-11', 2, 2, 0, null)");
        // Kind 99 matches neither choice item, while the null kind in the next row is no choice at
        // all. The two print differently: "---" against nothing.
        run("insert into [Student] values (3, 'Carter', null, null, null, '2021-05-21', 99, 3, null, null)");
        run("insert into [Student] values (4, 'Dunn', null, 500, 1, '2021-05-22', null, 4, null, null)");
        // The identity 42 differs from the count 5, so a test can tell which of the two was
        // printed.
        run("insert into [Student] values (42, 'Evans', null, 1, 0, '2021-05-23', 1, 5, null, null)");
    }
    void TearDown() override
    {
        onServer.close();
        BuiltSchema::TearDown();
    }

    testsupport::Server server() const { return GetParam(); }
    bool mariadb() const { return server() == testsupport::Server::MariaDB; }
    void run(std::string const& sql) { onServer.run(sql); }

    // The output of a run (its calls too when asked), the template's errors, or the failure.
    std::string output(std::string const& text, int answer = 0, std::vector<std::string>* calls = nullptr)
    {
        // Filled inside the lambda and read after it. It stays empty if the ASSERT below fails,
        // since that returns from the lambda alone.
        std::string written;
        std::string failure = reporttest::failureOf([&] {
            TxtReport* report = TxtReport::create(reporttest::templateBlock(text), com::String("Letter"));
            if (report->hasErrors()) {
                for (std::string const& line : reporttest::placedErrors(*report->document()))
                    written += line + "\n";
                return;
            }
            FrameworkVariable* answered = nullptr;
            // Zero means no answer, and execute then receives null. A non-zero answer is the
            // identity of a Student row, so the template's first question must ask for a Student.
            if (answer) {
                ReportBase::IterateAsk walk(report);
                ReportAsk* ask = nullptr;
                ASSERT_TRUE(walk.next(ask));
                answered = FrameworkVariable::create(ask->variable());
                dynamic_cast<FrameworkValueIdentity*>(answered->value())->setIdentity(answer, student);
            }
            RecordingExecutor* executor = RecordingExecutor::create(report);
            report->execute(answered ? answered->value() : nullptr, executor);
            // at() throws when the run produced no output, instead of reading past the end. The
            // calls are copied only after this succeeds, so a failed run leaves the caller's
            // vector as it was.
            written = executor->outputs.at(0);
            if (calls)
                *calls = executor->calls;
        });
        return failure == "no exception" ? written : failure;
    }

    ModelOfTable* student = nullptr;
    querytest::ServerDatabase onServer;
};

// Sorting by count fixes the row order, which a server does not promise without a sort.
std::string const all = "{Include Student Globally}{Sort By Count}{End Include}";

TEST_P(TxtReportServer, RowsOfIncludes)
{
    struct Case {
        std::string text;
        char const* output;
    };
    // A Repeat uses up the rows, so a second one prints nothing until Rewind. The total adds
    // -123450, 0, 500 and 1 to give -122949, printed as -$1,229.49; Carter's null fee leaves it
    // unchanged. In the last case, lines holding only a Repeat or End Repeat leave no blank line
    // in the output.
    const Case cases[] = {
        {all + "{Repeat Student}{Surname};{End Repeat}", "Able;Baker;Carter;Dunn;Evans;"},
        {"{Include Student Globally}{Count == 99}{End Include}[{Repeat Student}{Surname}{End Repeat}]", "[]"},
        {all + "{Repeat Student}{Count}{End Repeat}|{Repeat Student}{Count}{End Repeat}", "12345|"},
        {all + "{Repeat Student}{Count}{End Repeat}|{Rewind Student}{Repeat Student}{Count}{End Repeat}",
         "12345|12345"},
        {all + "{Skip Student If Count == 2 || Count == 4}{Repeat Student}{Count}{End Repeat}", "135"},
        {all + "{Skip Student If Count == 1}{Repeat Student}{Count}{End Repeat}", "2345"},
        {all + "{Declare Total As Money}{Repeat Student}{Increment Total By Fee}{End Repeat}{Total}", "-$1,229.49"},
        {all + "Lines:\n{Repeat Student}\n- {Surname}\n{End Repeat}\nend\n",
         "Lines:\n- Able\n- Baker\n- Carter\n- Dunn\n- Evans\nend\n"},
    };
    for (Case const& each : cases)
        EXPECT_EQ(each.output, output(each.text)) << each.text;
}

TEST_P(TxtReportServer, QuestionsBindTheirAnswers)
{
    EXPECT_EQ("Baker", output("{Ask For Student}{Surname}", 2));
    // Without an answer the report still runs and prints Able, and the unanswered date below
    // prints as empty text.
    EXPECT_EQ("Able", output("{Ask For Student}{Surname}"));
    EXPECT_EQ("[]", output("{Ask For Start Date As Date}[{Start Date}]"));

    std::vector<std::string> calls;
    EXPECT_EQ("Hi", output("{Ask For Student}{SMS To Mobile}Hi", 1, &calls));
    EXPECT_EQ((std::vector<std::string>{"openOutput", "phone 0412 345 678", "finish", "deliver", "close"}), calls);
    // Baker has no mobile, so no phone call is recorded, yet the output is still finished and
    // delivered.
    EXPECT_EQ("Hi", output("{Ask For Student}{SMS To Mobile}Hi", 2, &calls));
    EXPECT_EQ((std::vector<std::string>{"openOutput", "finish", "deliver", "close"}), calls);
    // Surname is a string field, so the template is rejected before it runs and the result is its
    // error line.
    EXPECT_EQ("Must be a phone number [7,14]\n", output("{Ask For Student}{SMS To Surname}"));
}

TEST_P(TxtReportServer, TextOfValues)
{
    struct Case {
        // Identity of the row given as the answer to the question put in front of each text below.
        int student;
        char const* text;
        char const* output;
    };
    // Null prints as nothing, unlike false (No) and a zero fee ($0.00). The start dates cover the
    // day endings: 3rd, 21st, 22nd and 23rd, with 11th showing that a final 1 does not always give
    // "st". "Day Month" has a comma before the year even without Comma, while "Day Of Month" has
    // one only when asked.
    const Case cases[] = {
        {1, "{Active} {Fee} {Student}", "Yes -$1,234.50 <Student#1>"},
        {2, "{Active} {Fee}", "No $0.00"},
        {42, "{Student}", "<Student#42>"},
        {3, "[{Active}{Fee}{Mobile}{Seen}]", "[]"},
        {1, "{Kind}|{Kind # Code}|{Kind # Short}|{Kind # Title}", "Local|L|Loc|Local"},
        {3, "{Kind}|{Kind # Title}", "---|---"},
        {4, "[{Kind}]", "[]"},
        {1, "{Start}|{Start # Day Month}|{Start # Day Month Upper}|{Start # Day Of Month}",
         "03/05/2021|3rd May, 2021|"
         "3RD MAY, 2021|3rd of May "
         "2021"},
        {1, "{Start # Day Of Month Comma}|{Start # Day Of Month Comma Upper}|{Start # Day Of Month Upper}",
         "3rd of May, 2021|3RD OF MAY, 2021|3RD OF MAY 2021"},
        {1, "{Start # Day Month Comma}|{Start # Day Month Comma Upper}", "3rd May, 2021|3RD MAY, 2021"},
        {2, "{Start # Day Month}", "11th May, 2021"},
        {3, "{Start # Day Month}", "21st May, 2021"},
        {4, "{Start # Day Month}", "22nd May, 2021"},
        {42, "{Start # Day Month}", "23rd May, 2021"},
        {1, "{Seen}", "03/05/2021 09:05:07"},
    };
    for (Case const& each : cases)
        EXPECT_EQ(each.output, output(std::string("{Ask For Student}") + each.text, each.student)) << each.text;
}

// Every test above runs once per server, with the same expected text for both.
INSTANTIATE_TEST_SUITE_P(Server, TxtReportServer,
                         ::testing::Values(testsupport::Server::MariaDB, testsupport::Server::PostgreSQL),
                         querytest::serverName);

}  // namespace txt_report_server_test
