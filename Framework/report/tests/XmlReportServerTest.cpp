// E-mail reports over rows on real MariaDB and PostgreSQL servers: addresses from e-mail values,
// rows repeated inside table rows, and the values of the rows escaped so that xmllint and python3
// read back what the rows held.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QueryServerSupport.h"
#include "QueryTestSupport.h"
#include "ReportRunSupport.h"
#include "ReportServerSupport.h"
#include "XmlPackageSupport.h"
#include "report/XmlReport.h"

namespace xml_report_server_test {

using namespace framework;
using reporttest::RecordingExecutor;

// Compiles and runs message bodies against three Student rows, once per server. The rows are
// chosen for what is hard to write out: markup characters, text that already looks escaped,
// characters beyond ASCII and a null address.
class XmlReportServer : public reporttest::ReportServer {
protected:
    void SetUp() override
    {
        // This override replaces the inherited set-up, so the base part has to be called by name,
        // before the schema is built on it.
        BuiltSchema::SetUp();
        FrameworkBuilder build;
        auto atom = [](char const* text) { return com::Atom::intern(text); };
        ModelOfTable* student = build.addTable(atom("Student"), false, false, false, false);
        build.addStringField(student, atom("surname"), frameworkType::string, 40, "Citizen", 1);
        build.addEmailField(student, atom("email"));
        build.addNumberField(student, atom("count"));
        // Comes after the last field, when the names to complete are all there.
        framework->completeNames();

        openDatabase("vanto_xml");
        // Table and columns carry the names the model above was given, and the surname has the
        // same length of 40.
        run("create table [Student] ([_identity] int primary key, [surname] varchar(40) null, [email] varchar(80) "
            "null, [count] int null)");
        run("insert into [Student] values (1, 'Able', 'able@example.com', 1)");
        // The stored text really contains "&amp;", and the doubled quotes are SQL's way of writing
        // one, so the row holds R&amp;D <co> "x" 'y'.
        run("insert into [Student] values (2, 'R&amp;D <co> \"x\" ''y''', 'rd@example.com', 2)");
        // The bytes e9 and 80 are the Windows-1252 forms of an accented e and the euro sign.
        run("insert into [Student] values (3, 'Jos\xe9 \x80', null, 3)");
    }
    // The body, with the executor's calls other than the protocol's; or the errors or failure.
    std::string body(std::string const& text, std::vector<std::string>* calls = nullptr)
    {
        std::string written;
        std::string failure = reporttest::failureOf([&] {
            XmlReport* report = XmlReport::create(reporttest::bodyPackage(text), com::String("Welcome"));
            // A template with errors is not run: its error lines are returned in place of the body
            // and calls stays as it was.
            if (report->hasErrors()) {
                written = reporttest::placedLines(*report->document());
                return;
            }
            RecordingExecutor* executor = RecordingExecutor::create(report);
            report->execute(nullptr, executor);
            written = executor->outputs.at(0);
            // rfind with position 0 tests for a prefix only. Calls are appended, so a caller that
            // uses one vector twice clears it in between.
            if (calls)
                for (std::string const& call : executor->calls)
                    if (call.rfind("address", 0) == 0 || call.rfind("subject", 0) == 0)
                        calls->push_back(call);
        });
        return failure == "no exception" ? written : failure;
    }
};

// The sort fixes the order of the rows as 1, 2, 3. Without it a server may return them in any
// order, and the expected texts below depend on it.
std::string const all = "{Include Student Globally}{Sort By Count}{End Include}";

TEST_P(XmlReportServer, AddressesFromEmailValues)
{
    std::vector<std::string> calls;
    // The Send blocks leave nothing in the body, and the question takes its values from the first
    // row, Able.
    EXPECT_EQ("<html><p>Dear Able</p></html>\r\n",
              body("<html>{Ask For Student}{Send To}Jane Citizen {Email} {End Send}"
                   "{Send Subject}Welcome, {Surname}{End Send}<p>Dear {Surname}</p></html>",
                   &calls));
    // The space before the Email statement stays in the display name, the one after it does not. 3
    // is the number that Send To hands over; XmlReportTest shows 0, 1 and 2 for Bcc, Cc and From.
    EXPECT_EQ((std::vector<std::string>{"address 3 'Jane Citizen ' <able@example.com>", "subject 'Welcome, Able'"}),
              calls);

    // A repeat inside the block writes into the display name.
    calls.clear();
    EXPECT_EQ("<p>Hi</p>\r\n",
              body("<p>" + all +
                       "{Send To}{Repeat Student}{Count},{End Repeat} "
                       "{Email 'list@example.com'}{End Send}Hi</p>",
                   &calls));
    // Three rows still make one address: the repeat writes "1,", "2," and "3,", and the space
    // after it ends the name.
    EXPECT_EQ((std::vector<std::string>{"address 3 '1,2,3, ' <list@example.com>"}), calls);
}

TEST_P(XmlReportServer, RowsRepeatedInsideTableRows)
{
    // Where the repeat ends decides what is repeated. Closed after the row, it gives three rows of
    // one cell; closed inside the cell, one cell with "1;2;3;". In the list, the line break after
    // the item lies inside the repeat and comes out once per row, while the one before the first
    // item comes out once.
    struct Case {
        std::string body;
        char const* output;
    } const cases[] = {
        // Resuming inside the row element opens it again for every row.
        {"<html>" + all + "<table><tr><td>{Repeat Student}{Count}</td></tr>{End Repeat}</table></html>",
         "<html><table><tr><td>1</td></tr><tr><td>2</td></tr><tr><td>3</td></tr></table></html>\r\n"},
        {"<html>" + all + "<table><tr><td>{Repeat Student}{Count};{End Repeat}</td></tr></table></html>",
         "<html><table><tr><td>1;2;3;</td></tr></table></html>\r\n"},
        {"<html>" + all + "<ul>\n<li>{Repeat Student}{Count}</li>\n{End Repeat}</ul></html>",
         "<html><ul>&#10;<li>1</li>&#10;<li>2</li>&#10;<li>3</li>&#10;</ul></html>\r\n"},
    };
    for (auto const& each : cases) {
        std::string output = body(each.body);
        EXPECT_EQ(each.output, output) << each.body;
        EXPECT_EQ("ok", reporttest::xmllint(output)) << output;
    }
}

TEST_P(XmlReportServer, ValuesOfRowsReadBackAsStored)
{
    std::string output = body("<html>" + all + "<p>{Repeat Student}<b>{Surname}</b>|{End Repeat}</p></html>");
    // The "&" of the stored "&amp;" is escaped again, giving "&amp;amp;", because a value is text
    // and not markup. Characters beyond ASCII become references to their code points: byte 80
    // leaves as 8364, not 128.
    EXPECT_EQ("<html><p><b>Able</b>|<b>R&amp;amp;D &lt;co&gt; &quot;x&quot; 'y'</b>|<b>Jos&#233; &#8364;</b>|</p>"
              "</html>\r\n",
              output);
    EXPECT_EQ("ok", reporttest::xmllint(output));
    // Undoing one level of escaping gives the stored text again, here in UTF-8. The bar follows
    // each row, the last one too.
    EXPECT_EQ("Able|R&amp;D <co> \"x\" 'y'|Jos\xc3\xa9 \xe2\x82\xac|", reporttest::etreeText(output));
}

INSTANTIATE_TEST_SUITE_P(Server, XmlReportServer,
                         ::testing::Values(testsupport::Server::MariaDB, testsupport::Server::PostgreSQL),
                         reporttest::serverName);

// Content fields in a body: bold, grey and line ends as elements of their own, or plain text in a
// Send block.
constexpr char const* contentSchema = R"(<application><table name="Student" modified="no">
<string-field name="surname" length="40" null="yes"><sample>Citizen</sample><shortest length="1"/></string-field>
<number-field name="count" null="yes"/>
<content-field name="card"><value><bold><value name="surname"/></bold>&#32;<grey>#<value name="count"/></grey><eol/>!</value></content-field>
</table></application>)";

// Takes its model from the schema text above, because the card is a content field made of other
// fields and formatting.
class XmlReportContentServer : public reporttest::ReportServer {
protected:
    void SetUp() override
    {
        BuiltSchema::SetUp();
        schematest::loadTables(contentSchema);
        framework->completeNames();
        // Fatal, so that a schema with errors stops the test here and its body is not run.
        ASSERT_EQ(std::vector<std::string>{}, errors());
        // A database name of its own, as the other fixture creates a Student table with different
        // columns.
        openDatabase("vanto_xml_content");
        run("create table [Student] ([_identity] int primary key, [surname] varchar(40) null, [count] int null)");
        run("insert into [Student] values (1, 'Able', 1), (2, 'B&amp;B', 2)");
    }
};

TEST_P(XmlReportContentServer, ContentElementsDeepInTheBody)
{
    // 25 levels of div put the content elements deep in the body, and the same strings build the
    // expected output.
    std::string open, close;
    for (int i = 0; i < 25; ++i) {
        open += "<div>";
        close += "</div>";
    }
    // Compiled here and not through body(), since the complete list of calls is checked at the
    // end. The rewind sets Student back to its first row; the repeat in the body has already gone
    // through the rows.
    XmlReport* report = XmlReport::create(
        reporttest::bodyPackage("<html>" + all + open + "{Repeat Student}<p>{Card}</p>{End Repeat}" + close +
                                "{Send Subject}{Rewind Student}{Repeat Student}{Card};{End Repeat}{End Send}</html>"),
        com::String("Welcome"));
    ASSERT_FALSE(report->hasErrors()) << reporttest::placedLines(*report->document());
    RecordingExecutor* executor = RecordingExecutor::create(report);
    report->execute(nullptr, executor);
    std::string output = executor->outputs.at(0);
    // Bold, grey and the line end become b, span and br elements, while the surname inside them is
    // still escaped as a value.
    EXPECT_EQ("<html>" + open +
                  "<p><b>Able</b> <span style=\"color: #ccc\">#1</span><br/>!</p>"
                  "<p><b>B&amp;amp;B</b> <span style=\"color: #ccc\">#2</span><br/>!</p>" +
                  close + "</html>\r\n",
              output);
    EXPECT_EQ("ok", reporttest::xmllint(output));
    EXPECT_EQ("Able #1!B&amp;B #2!", reporttest::etreeText(output));
    // In the subject the same card is plain text: bold and grey leave no trace, the line end
    // becomes a space, and "B&amp;B" stays as stored, unescaped. The subject is handed over before
    // finish.
    EXPECT_EQ(
        (std::vector<std::string>{"openOutput", "subject 'Able #1 !;B&amp;B #2 !;'", "finish", "deliver", "close"}),
        executor->calls);
}

// An instantiation covers one fixture only, so this one needs its own to run on both servers.
INSTANTIATE_TEST_SUITE_P(Server, XmlReportContentServer,
                         ::testing::Values(testsupport::Server::MariaDB, testsupport::Server::PostgreSQL),
                         reporttest::serverName);

}  // namespace xml_report_server_test
