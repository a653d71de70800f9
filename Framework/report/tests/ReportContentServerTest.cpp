// Content fields written by plain-text reports over rows on real MariaDB and PostgreSQL servers:
// labels, titles, paragraphs and sections, choices and conditions over the row, byte for byte.
#include <gtest/gtest.h>

#include <string>

#include "QueryServerSupport.h"
#include "QueryTestSupport.h"
#include "ReportRunSupport.h"
#include "ReportTestSupport.h"

namespace report_content_server_test {

using namespace framework;
using reporttest::RecordingExecutor;

// A student with a surname and a count, and content fields over them.
constexpr char const* schema = R"(<application><table name="Student" modified="no">
<string-field name="surname" length="40" null="yes"><sample>Citizen</sample><shortest length="1"/></string-field>
<number-field name="count" null="yes"/>
<content-field name="card"><value><label name="surname"/>&#32;<value name="surname"/></value></content-field>
<content-field name="heading"><value><title name="surname"/>=<value name="surname"/><label/></value></content-field>
<content-field name="blocks"><value><para justify="left">p<value name="count"/></para><section>s<eol/></section></value></content-field>
<content-field name="ranked"><value><choose><case test="count == 1">one</case><case test="count &lt; 3">few</case><else>many</else></choose><if test="count &gt; 3">!</if></value></content-field>
</table></application>)";

class ReportContentServer : public querytest::BuiltSchema, public ::testing::WithParamInterface<testsupport::Server> {
protected:
    void SetUp() override
    {
        BuiltSchema::SetUp();
        schematest::loadTables(schema);
        framework->completeNames();
        ASSERT_EQ(std::vector<std::string>{}, errors());

        onServer.open(GetParam(), "vanto_content");
        run("create table [Student] ([_identity] int primary key, [surname] varchar(40) null, [count] int null)");
        run("insert into [Student] values (1, 'Able', 1), (2, 'Baker', 2), (3, null, 3), (4, 'Dunn', 4)");
    }
    void TearDown() override
    {
        onServer.close();
        BuiltSchema::TearDown();
    }

    void run(std::string const& sql) { onServer.run(sql); }

    // The output of the template repeated over every student, or its errors, or the failure.
    std::string output(std::string const& body)
    {
        std::string const text =
            "{Include Student Globally}{Sort By Count}{End Include}{Repeat Student}" + body + "{End Repeat}";
        std::string written;
        std::string const failure = reporttest::failureOf([&] {
            TxtReport* report = TxtReport::create(reporttest::templateBlock(text), com::String("Letter"));
            if (report->hasErrors()) {
                for (std::string const& line : reporttest::placedErrors(*report->document()))
                    written += line + "\n";
                return;
            }
            RecordingExecutor* executor = RecordingExecutor::create(report);
            report->execute(nullptr, executor);
            written = executor->outputs.at(0);
        });
        return failure == "no exception" ? written : failure;
    }

    querytest::ServerDatabase onServer;
};

TEST_P(ReportContentServer, ContentFieldsOfEachRow)
{
    struct Case {
        char const* body;
        char const* output;
    };
    Case const cases[] = {
        // The label's caption, then the value; a null value writes nothing after it.
        {"{Card}|", "Surname: Able|Surname: Baker|Surname: |Surname: Dunn|"},
        // A title writes the value's title; a label without a name writes nothing.
        {"{Heading};", "Surname=Able;Surname=Baker;Surname=;Surname=Dunn;"},
        // Paragraphs and sections write their children only.
        {"[{Blocks}]", "[p1s\r\n][p2s\r\n][p3s\r\n][p4s\r\n]"},
        {"{Ranked} ", "one few many many! "},
    };
    for (Case const& each : cases)
        EXPECT_EQ(each.output, output(each.body)) << each.body;
}

INSTANTIATE_TEST_SUITE_P(Server, ReportContentServer,
                         ::testing::Values(testsupport::Server::MariaDB, testsupport::Server::PostgreSQL),
                         querytest::serverName);

}  // namespace report_content_server_test
