// Content fields written by plain-text reports over rows on real MariaDB and PostgreSQL servers:
// labels, titles, paragraphs and sections, choices and conditions over the row, byte for byte.
#include <gtest/gtest.h>

#include <string>

#include "QueryServerSupport.h"
#include "QueryTestSupport.h"
#include "ReportRunSupport.h"
#include "ReportTestSupport.h"
#include "SchemaTestSupport.h"
#include "formula/ModelOfContentBuilder.h"
#include "query/ContentQuery.h"
#include "report/RtfReport.h"
#include "report/TxtReport.h"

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
<content-field name="marked"><value><bold><value name="surname"/></bold>,<grey>g</grey><eol/></value></content-field>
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

// In an RTF letter bold and grey content are groups of their own and an end of line a line break.
TEST_P(ReportContentServer, ContentFieldsOfAnRtfLetter)
{
    std::string const text = "{\\rtf1 \\pard " +
        reporttest::typedStatements("{Include Student Globally}{Sort By Count}{End Include}{Repeat Student}{Marked}"
                                    "{End Repeat}") +
        "\\par}";
    std::string written;
    std::string const failure = reporttest::failureOf([&] {
        RtfReport* report = RtfReport::create(reporttest::templateBlock(text), com::String("Letter"));
        ASSERT_FALSE(report->hasErrors());
        RecordingExecutor* executor = RecordingExecutor::create(report);
        report->execute(nullptr, executor);
        written = executor->outputs.at(0);
    });
    ASSERT_EQ("no exception", failure);
    EXPECT_NE(std::string::npos, written.find("{\\b Able},{\\cf15 g}\\line ")) << written;
    EXPECT_NE(std::string::npos, written.find("{\\b Dunn},{\\cf15 g}\\line ")) << written;
}

// The report engine's own nodes, as a content tree that admits them is shown by an execution
// with no content value open: a query opens its rows for what follows it and stays open, a repeat
// shows its children once a row of its query (once without one), and a scope holds what its
// children open only until it ends.
TEST_P(ReportContentServer, QueriesRepeatsAndScopesOfAContentTree)
{
    installContentQueries();
    constexpr char const* pupils = "<query table='Student' name='pupils'><sort name='byCount'><field name='count'/>"
                                   "</sort></query>";
    struct Case {
        std::string xml;
        char const* output;
        bool leavesScopes;
    };
    Case const cases[] = {
        {std::string("<c>") + pupils + "<repeat query='pupils'><value name='surname'/>;</repeat></c>",
         "Able;Baker;;Dunn;", true},
        {std::string("<c><scope>") + pupils + "<repeat query='pupils'><value name='count'/></repeat></scope>" +
             "<scope>" + pupils + "<repeat query='pupils'>[<value name='surname'/>]</repeat></scope></c>",
         "1234[Able][Baker][][Dunn]", false},
        {"<c><repeat>once</repeat><scope>s</scope></c>", "onces", false},
        // Rows already used up leave a second repeat over the same query with nothing to show.
        {std::string("<c>") + pupils + "<repeat query='pupils'>r</repeat><repeat query='pupils'>again</repeat></c>",
         "rrrr", true},
    };
    TxtReportDocument* document = TxtReportDocument::create(reporttest::templateBlock(""), com::String("Empty"));
    for (Case const& each : cases) {
        SCOPED_TRACE(each.xml);
        com::AutoreleaseScope scope;
        com::Retained<xml::Item> xml;
        xml = schematest::readXml(each.xml);
        FrameworkSourceXml::At at(xml->body());
        com::Retained<ModelOfContent> root;
        root.adopt(new ModelOfContent(at.source()));
        ModelOfContentBuilder builder;
        ASSERT_EQ(&com::Success::succeeded,
                  builder.build(root,
                                ModelOfContentBuilder::RootKinds | ModelOfContentBuilder::Scopes |
                                    ModelOfContentBuilder::Queries));
        ASSERT_EQ(std::vector<std::string>{}, errors());
        com::MemoryStream* memory = com::MemoryStream::create(0);
        bool leftScopes = false;
        std::string const failure = reporttest::failureOf([&] {
            TxtReportExecute execution(document, nullptr, memory, nullptr);
            root->accept(&execution);
            leftScopes = execution.hasScopes();
        });
        EXPECT_EQ("no exception", failure);
        EXPECT_EQ(each.output, std::string(memory->toString().text()));
        EXPECT_EQ(each.leavesScopes, leftScopes);
    }
    removeContentQueries();
}

INSTANTIATE_TEST_SUITE_P(Server, ReportContentServer,
                         ::testing::Values(testsupport::Server::MariaDB, testsupport::Server::PostgreSQL),
                         querytest::serverName);

}  // namespace report_content_server_test
