// The download of the built-in reports that the home page starts, over the whole schema on real
// MariaDB and PostgreSQL servers, from an update server on loopback: the names a new report takes,
// which versions are fetched, the stored template as python3 reads it back, and the failures that
// leave a report to be downloaded again.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "Application/BuiltinReports.h"
#include "ApplicationTestSupport.h"
#include "OdbcServerFixture.h"
#include "OutsideTool.h"
#include "RecordClassesTestSupport.h"
#include "SchemaDefinitionSupport.h"
#include "UpdateTestSupport.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "formats/xmlItem.h"
#include "http/httpClient.h"
#include "http/httpConnection.h"
#include "io/comMemoryStream.h"
#include "odbc/odbcTransaction.h"
#include "platform/Files.h"
#include "recordclasses/alter/ReportAlter.h"
#include "schema/ModelOfChoiceItem.h"
#include "system/comProgress.h"
#include "system/comRegistry.h"

namespace {

using updatetest::readFile;
using updatetest::writeFile;

// A template as the maker publishes it: the RTF and its gzip member, made by python3.
struct Template {
    std::string rtf;
    std::string gzip;
};

class BuiltinReportsServer : public recordclassestest::SchemaServerTest {
protected:
    void SetUp() override
    {
        SchemaServerTest::SetUp();
        updatetest::useServer(server);
    }
    void TearDown() override
    {
        BuiltinReports::shared().clear();
        SchemaServerTest::TearDown();
    }

    // A name no other test of the program uses.
    static std::string unique(const std::string& name)
    {
        static int last = 0;
        return name + " " + std::to_string(++last);
    }
    static Template makeTemplate(const std::string& text)
    {
        Template made;
        made.rtf = "{\\rtf1\\ansi " + text + " \\par}";
        made.gzip = testing_support::runPythonWithInput(
            "import gzip,sys; sys.stdout.buffer.write(gzip.compress(sys.stdin.buffer.read(), mtime=0))", made.rtf);
        return made;
    }
    // Serves the gzip bytes as the template of the name at the time ("2020-03-01 00-00-00"); the
    // manifest's attributes for them.
    std::string publish(const std::string& name, const std::string& time, const std::string& gzip)
    {
        std::string path = server.root() + "report/" + time + " " + name + ".rtf.gz";
        platform::makeFolders(path.substr(0, path.rfind('/')));
        writeFile(path, gzip);
        return updatetest::packageAttributes(gzip);
    }
    // A report element with its versions: time (ISO) and the attributes of its template.
    static std::string reportXml(const std::string& name,
                                 const std::vector<std::pair<std::string, std::string>>& versions)
    {
        std::string xml = "<report name=\"" + escaped(name) + "\">";
        for (const auto& [time, attributes] : versions)
            xml += "<version time=\"" + time + "\"" + attributes + "><summary>Version " + time +
                "</summary><ask name=\"Course\" type=\"Course\" typed=\"reference\"/>"
                "<ask name=\"From\" type=\"Date\" typed=\"date\"/></version>";
        return xml + "</report>\n";
    }
    static std::string escaped(const std::string& text)
    {
        std::string out;
        for (char c : text)
            out += c == '&' ? "&amp;" : c == '"' ? "&quot;" : c == '<' ? "&lt;" : std::string(1, c);
        return out;
    }
    static void compile(const std::string& reports)
    {
        com::AutoreleaseScope scope;
        std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quernel>\n" + reports + "</quernel>\n";
        com::MemoryStream* stream = com::MemoryStream::create(int32_t(text.size()));
        stream->writeAll(text.data(), int32_t(text.size()));
        stream->seekFromBeginning(0);
        BuiltinReports::shared().compile(xml::Item::readStrict(stream, nullptr, nullptr)->body("quernel"));
    }
    // Downloads what is pending; the failure's lines, or "" when every report was stored.
    std::string download()
    {
        com::AutoreleaseScope scope;
        try {
            BuiltinReports::shared().downloadPending(com::ProgressBlackHole::progress(), database);
        } catch (const com::Exception& failure) {
            return failure.traceText().text();
        }
        return "";
    }
    std::string sqlText(const std::string& text)
    {
        std::string out = "'";
        for (char c : text)
            out += c == '\'' ? std::string("''") : c == '\\' && isMariaDB() ? std::string("\\\\") : std::string(1, c);
        return out + "'";
    }
    void addReport(const std::string& name)
    {
        com::AutoreleaseScope scope;
        ReportAlter report;
        report.name.set(com::String(name.c_str()));
        report.type.setByName(CHOICE(ReportType, rtf)->name());
        report.bulkOnly.storage().setBoolean(false);
        odbc::Transaction transaction(database->alterCommand());
        report.save(transaction);
        transaction.commit();
    }
    // The reports stored for the built-in name: Report name, current version's time, and the
    // number of its versions, one row each.
    std::vector<std::vector<std::string>> stored(const std::string& builtin)
    {
        return rows(clientSql("select [Report].[name], [ReportVersion].[version], (select count(*) from "
                              "[ReportVersion] [v] where [v].[report] = [Report].[_identity]) from [ReportBuiltin] "
                              "join [Report] on [Report].[_identity] = [ReportBuiltin].[report] left join "
                              "[ReportVersion] on [ReportVersion].[_identity] = [Report].[current] where "
                              "[ReportBuiltin].[name] = ") +
                    sqlText(builtin));
    }
    // Whether the current version of the built-in report gunzips (python3) to the RTF with the
    // stored size, and its asks are the catalogue's.
    void expectCurrentHolds(const std::string& builtin, const Template& served)
    {
        std::string hex = isMariaDB() ? "hex([ReportVersion].[rtfGz])" : "encode([ReportVersion].[rtfGz], 'hex')";
        std::vector<std::vector<std::string>> found =
            rows(clientSql("select " + hex +
                           ", [ReportVersion].[rtfSize], [ReportVersion].[comment], (select count(*) from [ReportAsk] "
                           "where [ReportAsk].[report] = [ReportVersion].[_identity]) from [ReportBuiltin] join "
                           "[Report] on [Report].[_identity] = [ReportBuiltin].[report] join [ReportVersion] on "
                           "[ReportVersion].[_identity] = [Report].[current] where [ReportBuiltin].[name] = ") +
                 sqlText(builtin));
        ASSERT_EQ(1u, found.size());
        std::string plain = testing_support::runPythonWithInput(
            "import binascii,gzip,sys; "
            "sys.stdout.buffer.write(gzip.decompress(binascii.unhexlify(sys.stdin.read().strip())))",
            found[0][0]);
        EXPECT_EQ(served.rtf, plain);
        EXPECT_EQ(std::to_string(served.rtf.size()), found[0][1]);
        EXPECT_EQ("2", found[0][3]);
    }

    apptest::PrivateHome home;
    http::Client client;
    updatetest::UpdateServer server;
};

// The name a first download gives its report, beside the reports already there (compared
// ignoring case), and the request that fetched it: a name holding LIKE wildcards, the escape
// character, a quote and the characters a path or address would read is requested and matched
// as it is. The ReportBuiltin row keeps the bare name.
TEST_P(BuiltinReportsServer, ANewReportIsNamedApartFromTheOthers)
{
    const std::string odd = unique("50% _off! #1? it's/[x]");
    struct Case {
        std::string name;
        std::vector<std::string> existing;
        std::string expected;
    } cases[] = {
        {unique("Letter"), {}, ""},
        {unique("Letter"), {"", " (1)"}, " (2)"},
        {unique("Letter"), {"", " (2)"}, " (1)"},
        {unique("Letter"), {"", " (1)", " (2)", " (3)"}, " (4)"},
        {unique("Letter"), {" (1)"}, ""},
        // Found ignoring case: "^" stands for the name in capitals.
        {unique("Letter"), {"^", " (1)"}, " (2)"},
        // Only an escaped pattern finds these, and a report of the same name is refused.
        {odd, {"", " (1)"}, " (2)"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        for (const std::string& suffix : each.existing) {
            std::string name = each.name + suffix;
            if (suffix == "^") {
                name = each.name;
                for (char& c : name)
                    c = char(std::toupper(static_cast<unsigned char>(c)));
            }
            addReport(name);
        }
        Template served = makeTemplate("Dear " + each.name);
        compile(
            reportXml(each.name, {{"2020-03-01T00:00:00", publish(each.name, "2020-03-01 00-00-00", served.gzip)}}));
        ASSERT_EQ("", download());
        EXPECT_EQ(0, BuiltinReports::shared().pendingCount());
        std::vector<std::vector<std::string>> found = stored(each.name);
        ASSERT_EQ(1u, found.size());
        EXPECT_EQ(each.name + each.expected, found[0][0]);
        EXPECT_EQ("1", found[0][2]);
        expectCurrentHolds(each.name, served);
    }
    EXPECT_NE(server.requests().find("/quernel/report/2020-03-01 00-00-00 " + odd + ".rtf.gz\n"), std::string::npos)
        << server.requests();
}

// Only the catalogue's latest version counts: an equal stored time fetches nothing, any other
// (earlier or later) fetches the catalogue's latest, which becomes the report's current version.
TEST_P(BuiltinReportsServer, TheLatestTimeDecidesWhatIsFetched)
{
    const std::string name = unique("Invoice");
    Template first = makeTemplate("first"), second = makeTemplate("second"), third = makeTemplate("third");
    std::string early = publish(name, "2020-01-01 00-00-00", first.gzip);
    std::string late = publish(name, "2021-06-30 13-45-10", second.gzip);
    std::string later = publish(name, "2022-02-02 02-02-02", third.gzip);

    compile(reportXml(name, {{"2020-01-01T00:00:00", early}}));
    ASSERT_EQ("", download());
    compile(reportXml(name, {{"2021-06-30T13:45:10", late}, {"2020-01-01T00:00:00", early}}));
    ASSERT_EQ("", download());
    std::vector<std::vector<std::string>> found = stored(name);
    ASSERT_EQ(1u, found.size());
    EXPECT_EQ("2", found[0][2]);
    EXPECT_EQ("2021-06-30 13:45:10", found[0][1].substr(0, 19));
    expectCurrentHolds(name, second);

    // Equal: nothing is asked of the server, nothing stored.
    std::string before = server.requests();
    compile(reportXml(name, {{"2020-01-01T00:00:00", early}, {"2021-06-30T13:45:10", late}}));
    ASSERT_EQ("", download());
    EXPECT_EQ(before, server.requests());
    EXPECT_EQ("2", stored(name)[0][2]);
    EXPECT_FALSE(BuiltinReports::shared().reports()[0]->needsDownload);

    // The catalogue's latest is older than the stored one, then newer: both are fetched. The older
    // one is stored again in its own row (the report holds one row a time) and becomes current.
    compile(reportXml(name, {{"2020-01-01T00:00:00", early}}));
    ASSERT_EQ("", download());
    found = stored(name);
    EXPECT_EQ("2", found[0][2]);
    EXPECT_EQ("2020-01-01 00:00:00", found[0][1].substr(0, 19));
    expectCurrentHolds(name, first);
    compile(reportXml(name, {{"2022-02-02T02:02:02", later}}));
    ASSERT_EQ("", download());
    EXPECT_EQ("3", stored(name)[0][2]);
    expectCurrentHolds(name, third);
}

// A report without versions is counted but never fetched. A template that is not the one the
// signed manifest describes, or whose content runs past the length its own trailer states, is not
// stored; the report made for it stays and the next attempt fetches it.
TEST_P(BuiltinReportsServer, FailedDownloadsLeaveTheReportForTheNextTry)
{
    const std::string empty = unique("Empty"), name = unique("Statement");
    compile(reportXml(empty, {}));
    EXPECT_EQ(1, BuiltinReports::shared().pendingCount());
    ASSERT_EQ("", download());
    EXPECT_TRUE(stored(empty).empty());
    EXPECT_EQ(std::string::npos, server.requests().find(empty));

    Template served = makeTemplate("statement");
    std::string good = publish(name, "2020-05-05 00-00-00", served.gzip);
    std::string otherHash =
        " sha256=\"" + std::string(64, '0') + "\" size=\"" + std::to_string(served.gzip.size()) + "\"";
    compile(reportXml(name, {{"2020-05-05T00:00:00", otherHash}}));
    std::string failure = download();
    EXPECT_NE(std::string::npos, failure.find("Built in report does not match its details")) << failure;
    EXPECT_NE(std::string::npos, failure.find("Could not update built in reports")) << failure;
    std::vector<std::vector<std::string>> found = stored(name);
    ASSERT_EQ(1u, found.size());
    EXPECT_EQ(name, found[0][0]);
    EXPECT_EQ("0", found[0][2]);
    EXPECT_TRUE(BuiltinReports::shared().reports()[0]->needsDownload);

    // A mebibyte in a few hundred bytes whose trailer states 100: the inflation stops at 100
    // bytes instead of filling memory first.
    std::string shortened = makeTemplate(std::string(1 << 20, ' ')).gzip;
    shortened.replace(shortened.size() - 4, 4, std::string("\x64\0\0\0", 4));
    std::string lying = publish(name, "2020-05-05 00-00-00", shortened);
    compile(reportXml(name, {{"2020-05-05T00:00:00", lying}}));
    failure = download();
    EXPECT_NE(std::string::npos, failure.find("Built in report is longer than it states")) << failure;
    EXPECT_EQ("0", stored(name)[0][2]);

    publish(name, "2020-05-05 00-00-00", served.gzip);
    compile(reportXml(name, {{"2020-05-05T00:00:00", good}}));
    ASSERT_EQ("", download());
    found = stored(name);
    EXPECT_EQ(name, found[0][0]);
    EXPECT_EQ("1", found[0][2]);
    expectCurrentHolds(name, served);
}

ODBC_ON_BOTH_SERVERS(BuiltinReportsServer);

}  // namespace
