// The register's SOAP exchange and its operations against a fake of the register on loopback over
// TLS (python3, a certificate of its own): the requests byte for byte as python reads them, the
// answers of every variant with the lines they end in, and the files left in the register folder.
// Nothing here needs a database: the thread is given its login, as the settings' confirmation is.
#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>

#include "ApplicationTestSupport.h"
#include "OutsideTool.h"
#include "ShellPageSupport.h"
#include "VSR/VSRSoap.h"
#include "VSR/VSRThread.h"
#include "VSRFakeRegister.h"
#include "core/comException.h"
#include "formats/xmlItem.h"
#include "http/httpConnection.h"
#include "http/httpResponse.h"

namespace {

class VSRExchangeThread : public VSRThread {
public:
    VSRExchangeThread(const char* user, const char* password)
        : VSRThread(static_cast<qv::Lightbox*>(nullptr), com::String(user), com::String(password))
    {}
    int32_t run(com::Progress*) override { return 0; }
};

std::string vsrTraceOf(const com::Exception& failure) { return std::string(failure.traceText().text()) + "\n"; }

// A failure's lines as its trace lists them: the groups given from the innermost (the failed
// check's) outwards, the trace leading with the outermost.
std::string vsrChain(std::initializer_list<std::string> groups)
{
    std::string text;
    for (const std::string& group : groups)
        text = group + text;
    return text;
}

// Whether the text is the pattern, each "*" standing for the rest of a line's characters.
bool vsrMatches(const std::string& pattern, const std::string& text)
{
    size_t p = 0, t = 0;
    while (p < pattern.size()) {
        if (pattern[p] == '*') {
            ++p;
            const size_t next = pattern.find('*', p);
            const std::string piece = pattern.substr(p, next == std::string::npos ? std::string::npos : next - p);
            const size_t found = text.find(piece, t);
            if (found == std::string::npos || text.find('\n', t) < found)
                return false;
            t = found;
            continue;
        }
        if (t >= text.size() || text[t] != pattern[p])
            return false;
        ++p;
        ++t;
    }
    return t == text.size();
}

class VSRExchangeTest : public shelltest::GuiProcess, public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(0, fake.port);
        fake.useForRegister();
        VSRThread::setReportNamespaceForTesting(vsrtest::ReportNamespace);
    }
    void TearDown() override
    {
        VSRThread::setReportNamespaceForTesting(nullptr);
        http::Connection::setTrustedCertificatesForTesting(nullptr);
    }

    VSRExchangeThread* connected(const char* user = "reg-user", const char* password = "Pa55-w0rd")
    {
        auto* thread = com::autorelease(new VSRExchangeThread(user, password));
        thread->connect(nullptr);
        thread->connection()->setTimeout(5);
        return thread;
    }
    // The failure of the report for "S001", or the number it gave ("-" when it left it).
    std::string report(const char* student = "S001")
    {
        com::String vsn("-");
        try {
            connected()->studentVSNReport(com::String(student), vsn, nullptr);
        } catch (const com::Exception& failure) {
            return vsrTraceOf(failure);
        }
        return vsn.text();
    }
    std::string upload()
    {
        try {
            connected()->uploadTrainingFile(com::String("202403"), com::String("QUJD"), nullptr);
        } catch (const com::Exception& failure) {
            return vsrTraceOf(failure);
        }
        return "sent";
    }
    std::string folder()
    {
        file::Path path;
        application.documentsFolder(path, com::String("VSR"));
        return path.native();
    }
    std::string file(const char* name) { return testing_support::readFile(folder() + "/" + name); }
    int mode(const char* name)
    {
        struct stat status {};
        if (::stat((folder() + "/" + name).c_str(), &status) != 0)
            return -1;
        return int(status.st_mode & 0777);
    }

    apptest::PrivateHome home;
    com::AutoreleaseScope scope;
    apptest::TestApplication application;
    vsrtest::FakeRegister fake;
};

const std::string ReportLines = "Failed to download Student's VSN\n - Student: S001\n";
const std::string ReportExecute =
    std::string("Could not execute SOAP request\n - Action: ") + vsrtest::ReportNamespace + "StudentVSNReport\n";
const std::string UploadExecute =
    "Could not execute SOAP request\n - Action: DEECD.VSRVET.TrainingFile/ITrainingFileService/UploadTrainingFile\n";
const std::string UploadLines = "Cannot upload submission\n";

TEST_F(VSRExchangeTest, TheReportRequestIsASoap11EnvelopeWithItsAction)
{
    EXPECT_EQ("123456789", report());
    ASSERT_EQ(1, fake.requestCount());
    EXPECT_EQ("POST /VSRWebService/ReportService.asmx", fake.show(1, "r['method'] + ' ' + r['path']"));
    EXPECT_EQ("text/xml; charset=utf-8|\"http://fake.register.invalid/report/StudentVSNReport\"|Basic " +
                  std::string("cmVnLXVzZXI6UGE1NS13MHJk"),
              fake.show(1, "'|'.join(dict(r['headers'])[k] for k in ('Content-Type', 'SOAPAction', 'Authorization'))"));
    EXPECT_EQ(
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
        "<soap:Envelope xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
        "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\">\r\n"
        "  <soap:Body>\r\n"
        "    <StudentVSNReport xmlns=\"http://fake.register.invalid/report/\">\r\n"
        "      <showExited>true</showExited>\r\n"
        "      <providerStudentId>S001</providerStudentId>\r\n"
        "    </StudentVSNReport>\r\n"
        "  </soap:Body>\r\n"
        "</soap:Envelope>\r\n",
        fake.show(1, "r['body']"));

    // The request and answer stay in the register folder, the user's alone, and are well formed.
    EXPECT_EQ(0600, mode("Request.xml"));
    EXPECT_EQ(0600, mode("Response.txt"));
    EXPECT_EQ(0600, mode("Response.xml"));
    EXPECT_EQ(-1, mode("Request.txt"));
    EXPECT_EQ(fake.show(1, "r['body']"), file("Request.xml"));
    for (const char* name : {"Request.xml", "Response.xml"})
        EXPECT_EQ(0, testing_support::runTool({"xmllint", "--noout", folder() + "/" + name}).exitCode) << name;
}

TEST_F(VSRExchangeTest, ReportAnswersEndInTheirOwnLines)
{
    const struct {
        const char* variant;
        std::string expected;
    } cases[] = {
        {"empty", "-"},
        {"other",
         vsrChain({"StudentVSNReport/ProviderStudentID does not match requested Student\n",
                   "Unexpected response body\n", ReportLines})},
        {"fault",
         vsrChain({"SOAP Fault\n - Code: soap:Client\n - Message: Student not known\n", ReportExecute, ReportLines})},
        {"fault-nostring",
         vsrChain({"SOAP Fault\n - Code: soap:Client\n - Missing: faultstring\n", "Unexpected response envelope\n",
                   ReportExecute, ReportLines})},
    };
    for (const auto& c : cases) {
        fake.variant(c.variant);
        EXPECT_EQ(c.expected, report()) << c.variant;
    }

    // A body that is no XML document names the answer's type below the reader's lines.
    fake.variant("notxml");
    std::string text = report();
    EXPECT_EQ(0u,
              text.find(ReportLines + ReportExecute + "Unexpected response content\n - Content-Type: text/html\n\n"))
        << text;

    // An answer longer than the bound ends the transfer.
    fake.variant("big");
    text = report();
    EXPECT_NE(std::string::npos, text.find("The answer is longer than expected")) << text;
    EXPECT_EQ(0u, text.find(ReportLines + ReportExecute)) << text;

    // A declared entity is never expanded or fetched: the file it names never reaches the answer.
    fake.variant("doctype");
    text = report();
    EXPECT_EQ(0u, text.find(ReportLines + ReportExecute + "Unexpected response content\n")) << text;
    EXPECT_EQ(std::string::npos, text.find("root:")) << text;
    EXPECT_EQ(std::string::npos, file("Response.xml").find("root:"));
}

TEST_F(VSRExchangeTest, ARefusedLoginIsAnHttpErrorOfTheOperation)
{
    com::String vsn;
    try {
        connected("reg-user", "wrong")->studentVSNReport(com::String("S001"), vsn, nullptr);
        FAIL() << "no failure";
    } catch (const e::Http& failure) {
        ASSERT_NE(nullptr, failure.response());
        EXPECT_EQ(401, failure.response()->statusCode());
        EXPECT_FALSE(VSRThread::isProxyRefusal(failure));
        const std::string text = vsrTraceOf(failure);
        EXPECT_EQ(0u, text.find(ReportLines + ReportExecute + "Requesting HTTP page\n")) << text;
    }
    EXPECT_EQ(1, fake.requestCount());
}

TEST_F(VSRExchangeTest, TheUploadIsAnMtomMessageWithAddressingHeaders)
{
    EXPECT_EQ("sent", upload());
    ASSERT_EQ(1, fake.requestCount());
    EXPECT_EQ("POST /VETVSRWebService/TrainingFileService.svc", fake.show(1, "r['method'] + ' ' + r['path']"));
    // The message's type with its parameters in order, and the root part's three headers.
    const std::string root = mime::Message::contentUri(0).text();
    EXPECT_EQ(
        "multipart/related; type=\"application/xop+xml\"; start=\"<" + root +
            ">\"; boundary=\"uuid:*\"; start-info=\"application/soap+xml\"",
        fake.show(1, "__import__('re').sub(r'uuid:[0-9a-f-]{36}', 'uuid:*', dict(r['headers'])['Content-Type'])"));
    EXPECT_EQ("Content-ID=<" + root +
                  ">|Content-Transfer-Encoding=8bit|Content-Type=application/xop+xml; charset=\"utf-8\"; "
                  "type=\"application/soap+xml\"",
              fake.show(1, "'|'.join('%s=%s' % (k, v) for k, v in r['parts'][0]['headers'])"));
    // The envelope: the addressing headers in order, and the file inline with its period.
    const std::string envelope =
        fake.show(1,
                  "(lambda e: ' '.join([c.tag.split('}')[1] + ('!' if c.get('{http://www.w3.org/2003/05/soap-envelope}"
                  "mustUnderstand') == '1' else '') for c in e[0]]) + '|' + e[0][0].text + '|' + "
                  "str(__import__('re').fullmatch(r'urn:uuid:[0-9a-f-]{36}', e[0][1].text) is not None) + '|' + "
                  "e[0][2][0].text + '|' + e[0][3].text + '|' + ' '.join('%s=%s' % (c.tag, c.text) for c in e[1][0]))"
                  "(__import__('xml.etree.ElementTree').etree.ElementTree.fromstring(r['parts'][0]['content']))");
    EXPECT_EQ("Action! MessageID ReplyTo To!|DEECD.VSRVET.TrainingFile/ITrainingFileService/UploadTrainingFile|True|"
              "http://www.w3.org/2005/08/addressing/anonymous|https://127.0.0.1:" +
                  std::to_string(fake.port) +
                  "/VETVSRWebService/TrainingFileService.svc|{DEECD.VSRVET.TrainingFile}Data=QUJD "
                  "{DEECD.VSRVET.TrainingFile}SubmissionPeriod=202403",
              envelope);
    // A SOAP 1.2 exchange writes the message, never "Request.xml".
    EXPECT_EQ(0600, mode("Request.txt"));
    EXPECT_EQ(0600, mode("Response.txt"));
    EXPECT_EQ(0600, mode("Response.xml"));
    EXPECT_EQ(-1, mode("Request.xml"));
    EXPECT_NE(std::string::npos, file("Request.txt").find("<Data>QUJD</Data>"));
    // The next exchange of the other dialect replaces the answer files and leaves this request.
    EXPECT_EQ("123456789", report());
    EXPECT_EQ(0600, mode("Request.txt"));
    EXPECT_EQ(0600, mode("Request.xml"));
    EXPECT_EQ(std::string::npos, file("Response.txt").find("multipart")) << file("Response.txt");
    EXPECT_NE(std::string::npos, file("Response.xml").find("StudentVSNReportResponse"));
    // The login travels in the Authorization header alone, never in a file of the folder.
    for (const char* name : {"Request.txt", "Request.xml", "Response.txt", "Response.xml"})
        EXPECT_EQ(std::string::npos, file(name).find("Pa55")) << name;
    EXPECT_EQ(0, testing_support::runTool({"xmllint", "--noout", folder() + "/Response.xml"}).exitCode);
}

TEST_F(VSRExchangeTest, UploadAnswersEndInTheirOwnLines)
{
    const std::string content = "Unexpected response content\n - Content-Type: ";
    const std::string envelope = "Unexpected response envelope\n";
    const struct {
        const char* variant;
        std::string expected;
    } cases[] = {
        {"media-case", "sent"},
        {"True",
         vsrChain({"FileReceivedInfo/UploadSucceeded is not true\n", "Unexpected response body\n", UploadLines})},
        {"relates",
         vsrChain({"RelatesTo header mismatch\n - Expected: urn:uuid:*\n - Response: "
                   "urn:uuid:00000000-0000-0000-0000-000000000000\n",
                   envelope, UploadExecute, UploadLines})},
        {"fault", vsrChain({"SOAP Fault\n - Message: The file is not valid\n", envelope, UploadExecute, UploadLines})},
        {"fault-noreason",
         vsrChain({"Action header mismatch\n - Expected: DEECD.VSRVET.TrainingFile/"
                   "ITrainingFileService/UploadTrainingFileResponse\n - Response: "
                   "http://www.w3.org/2005/08/addressing/soap/fault\n",
                   envelope, UploadExecute, UploadLines})},
        {"type-case",
         vsrChain({"Content-Type(type) is not application/xop+xml!\n",
                   content + "multipart/related; type=\"Application/xop+xml\"*\n\n", UploadExecute, UploadLines})},
        {"nostart",
         vsrChain({"Starting part is missing!\n", content + "multipart/related; *start=\"<other@fake>\"*\n\n",
                   UploadExecute, UploadLines})},
        {"plain",
         vsrChain({"Content-Type is not multipart/related!\n", content + "text/xml; charset=utf-8\n\n", UploadExecute,
                   UploadLines})},
    };
    for (const auto& c : cases) {
        fake.variant(c.variant);
        const std::string text = upload();
        EXPECT_TRUE(vsrMatches(c.expected, text)) << c.variant << "\n" << text;
    }
}

TEST_F(VSRExchangeTest, WithoutAHostTheConnectionFailsNamingNone)
{
    {
        com::AutoreleaseScope pool;
        com::Registry* keys = com::Registry::create();
        keys->createCurrentUser(com::String("Software\\Tessaveron\\Vanto\\VSR"));
        keys->setString("Host", com::String(""));
    }
    auto* thread = com::autorelease(new VSRExchangeThread("reg-user", "Pa55-w0rd"));
    try {
        thread->connect(nullptr);
        FAIL() << "connected";
    } catch (const com::Exception& failure) {
        EXPECT_EQ("Cannot connect to server\n - Server: \nThe register's service host is not set\n",
                  vsrTraceOf(failure));
    }
    EXPECT_EQ(0, fake.requestCount());
    // A stored text without the sealed prefix is a password of an older row, used as it is.
    EXPECT_EQ("plain-old", std::string(VSRThread::openPassword(com::String("plain-old")).text()));
}

}  // namespace
