/*
 * Sends the request kinds (JSON, forms, SOAP, MTOM, AWS) through a real connection to a loopback
 * server and compares the recorded bytes with text written out here. The fixture opens the client,
 * server and connection; sent() delivers a request and returns what arrived, and expected() builds
 * the text to match. Where a format has rules of its own, a Python script parses or signs the same
 * bytes as a second opinion. The last cases cover upload progress, asserted conditions and reading
 * a multipart answer.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "FailureText.h"
#include "FormatsTestSupport.h"
#include "HttpTestServer.h"
#include "OutsideTool.h"
#include "XmlTestSupport.h"
#include "core/comObject.h"
#include "formats/Json.h"
#include "formats/mimeEncoder.h"
#include "formats/mimeMessage.h"
#include "formats/xmlItem.h"
#include "http/httpClient.h"
#include "http/httpConnection.h"
#include "http/httpRequest.h"
#include "io/comMemoryStream.h"
#include "system/comProcess.h"
#include "system/comProgress.h"
#include "system/comProgressManager.h"

namespace http_request_test {

using xmltest::BytesSink;

using formatstest::str;

// Gives the bytes the document writes for itself, which the SOAP tests expect to find unchanged in
// the request body.
std::string documentText(const xml::Item* document)
{
    BytesSink sink;
    document->writeDocument(sink);
    return sink.bytes;
}

// The text holds a non-ASCII character, an ampersand and angle brackets, so a body that skipped
// encoding or escaping would show up in the comparison.
xml::Item* envelope()
{
    xml::Item* document = xml::Item::createDocument();
    xml::Item* root = document->addElement("soap:Envelope");
    root->addElement("soap:Body")->addElementWithText("Ping", "caf\xE9 & <tea>");
    return document;
}

com::MemoryStream* streamOf(const std::string& bytes)
{
    com::MemoryStream* stream = com::MemoryStream::create(int32_t(bytes.size()));
    int32_t written = 0;
    stream->write(bytes.data(), int32_t(bytes.size()), written);
    // Writing leaves the position at the end; without the rewind a reader would start there and
    // find no content.
    stream->seekFromBeginning(0);
    return stream;
}

// Sends requests to a loopback server and compares what arrived with what the request kinds
// must send: request line, header lines in order, blank line, body.
class HttpRequestTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The port stays 0 when the script never reported one. A fatal failure in SetUp keeps the
        // test body from running against a null connection.
        ASSERT_NE(server.port, 0);
        connection = http::Connection::open("127.0.0.1", server.port, false);
    }

    // What a POST (or another verb) with these own header lines and this body looks like.
    std::string expected(const std::string& verb, const std::string& path, const std::string& headers,
                         const std::string& body) const
    {
        // The request's own header lines stand between User-Agent and Content-Length.
        // Content-Length is written even for an empty body, so a request without a body can't be
        // compared with this.
        return verb + " " + path + " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(server.port) +
            "\r\nUser-Agent: VantoTest\r\n" + headers + "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" +
            body;
    }
    // Sends the request and returns its recording. Recordings are numbered from 1, so the new one
    // is before + 1; the count check fails if the client sent the request twice, for instance
    // after a challenge.
    std::string sent(http::Request* request, const char* path = "/ok")
    {
        int before = server.requestCount();
        EXPECT_EQ(connection->request(path, request, nullptr)->statusCode(), 200);
        EXPECT_EQ(server.requestCount(), before + 1);
        return server.request(before + 1);
    }

    // Member order matters: the HTTP client is opened before the rest and, as members are
    // destroyed in reverse, closed only after the server and the autorelease scope are gone.
    testing_support::HttpClientSetting setting;
    com::AutoreleaseScope scope;
    testing_support::HttpTestServer server{false};
    http::Connection* connection = nullptr;
};

TEST_F(HttpRequestTest, PostJsonSendsCompactJsonWithItsAuthorization)
{
    json::JsonObject* json = json::JsonObject::create();
    json->add("name", json::JsonString::create("caf\xE9"));
    http::PostJson* request = http::PostJson::create(json);
    std::string body = str(request->bodyText());
    EXPECT_EQ(body, "{\"name\":\"caf\\u00e9\"}");
    EXPECT_EQ(sent(request), expected("POST", "/ok", "Content-Type: application/json\r\n", body));

    // The same request is sent again: the authorization adds one line after Content-Type and
    // leaves the body as it was.
    request->setAuthorization("Bearer t0k3n");
    EXPECT_EQ(sent(request),
              expected("POST", "/ok", "Content-Type: application/json\r\nAuthorization: Bearer t0k3n\r\n", body));
}

TEST_F(HttpRequestTest, UrlEncodedFormJoinsEscapedFields)
{
    http::Form* form = http::Form::create(http::Form::UrlEncoded);
    // A form has no body until a field is added.
    EXPECT_FALSE(form->hasBody());
    form->addField("a", "1");
    form->addField("b", "x y");
    form->addField("c&d", "=\xE9");
    // Names and values are escaped alike: the space becomes '+', the '&' inside a name %26, the
    // '=' inside a value %3D. Unescaped, they would split the fields differently.
    std::string body = "a=1&b=x+y&c%26d=%3D%E9";
    EXPECT_EQ(sent(form), expected("POST", "/ok", "Content-Type: application/x-www-form-urlencoded\r\n", body));
    // Python reads back the same fields.
    std::string fields = testing_support::runPythonWithInput(
        "import sys, urllib.parse\n"
        "print(urllib.parse.parse_qsl(sys.stdin.buffer.read().decode('ascii'), encoding='cp1252'))\n",
        body);
    // Python reads %E9 as cp1252 and prints the character in UTF-8, hence the two bytes C3 A9.
    EXPECT_EQ(fields, "[('a', '1'), ('b', 'x y'), ('c&d', '=\xC3\xA9')]\n");
}

TEST_F(HttpRequestTest, AnsweredChallengeSendsTheBodyAgain)
{
    http::Form* form = http::Form::create(http::Form::UrlEncoded);
    form->addField("a", "1");
    connection->setCredentials("user", "secret");
    EXPECT_EQ(connection->request("/auth", form, nullptr)->statusCode(), 200);
    // The server answers 401 to the first request and 200 to the one that carries the credentials,
    // so one call leaves two recordings.
    ASSERT_EQ(server.requestCount(), 2);
    for (int n : {1, 2}) {
        std::string got = server.request(n);
        // The last 7 characters are the blank line (4) and the body "a=1" (3). This shows that the
        // body went out whole both times and not only with the first attempt.
        EXPECT_EQ(got.substr(got.size() - 7), "\r\n\r\na=1") << got;
    }
    EXPECT_NE(server.request(2).find("Authorization: Basic "), std::string::npos);
}

TEST_F(HttpRequestTest, MultipartFormSendsPartsAndTheClosingLine)
{
    http::Form* form = http::Form::create(http::Form::MultiPart);
    std::string boundary = str(form->boundary());
    // 26 dashes and 12 hex digits make the 38 characters.
    ASSERT_EQ(boundary.size(), 38u);
    EXPECT_EQ(boundary.substr(0, 26), std::string(26, '-'));
    EXPECT_EQ(boundary.find_first_not_of("0123456789abcdef", 26), std::string::npos) << boundary;
    form->addField("a", "1");
    form->addField("b", "2");
    // The data holds a line break, dashes, a NUL and a non-ASCII byte to show that file content
    // passes unchanged. The explicit length 9 keeps the NUL from ending the string, and the
    // literal is split because the 'e' of "end" would otherwise be read as a further hex digit of
    // \xFF.
    std::string bytes("\r\n--\0\xFF"
                      "end",
                      9);
    form->addFile("upload", "report.bin", bytes.data(), int(bytes.size()));
    std::string body = "--" + boundary + "\r\nContent-Disposition: form-data; name=\"a\"\r\n\r\n1\r\n" + "--" +
        boundary + "\r\nContent-Disposition: form-data; name=\"b\"\r\n\r\n2\r\n" + "--" + boundary +
        "\r\nContent-Disposition: form-data; name=\"upload\"; filename=\"report.bin\"\r\n"
        "Content-Type: application/octet-stream\r\n\r\n" +
        bytes + "\r\n" + "--" + boundary + "--\r\n";
    // The length covers the part headers, the separators and the closing line as well as the
    // contents, and must be known before the body is sent.
    EXPECT_EQ(form->contentLength(), int(body.size()));
    std::string request = sent(form);
    EXPECT_EQ(request,
              expected("POST", "/ok", "Content-Type: multipart/form-data; boundary=" + boundary + "\r\n", body));

    // A second form draws another boundary.
    EXPECT_NE(str(http::Form::create(http::Form::MultiPart)->boundary()), boundary);
}

TEST_F(HttpRequestTest, MultipartNamesCannotWritePartHeaders)
{
    http::Form* form = http::Form::create(http::Form::MultiPart);
    // A raw quote would end the name and start a filename parameter; a raw line break in the file
    // name below would start a new header line. They must arrive as %22, %0D and %0A, while
    // characters such as ':' and '<' stay as they are.
    form->addField("x\"; filename=\"evil", "v");
    form->addFile("f", "a.txt\"\r\nContent-Type: text/html\r\n\r\n<script>", "data", 4);
    std::string request = sent(form);
    EXPECT_NE(request.find("name=\"x%22; filename=%22evil\"\r\n"), std::string::npos) << request;
    EXPECT_NE(request.find("filename=\"a.txt%22%0D%0AContent-Type: text/html%0D%0A%0D%0A<script>\"\r\n"),
              std::string::npos)
        << request;

    // Python's MIME parser sees exactly two parts with the names as sent and no extra headers.
    size_t blank = request.find("\r\n\r\n");
    // The parser needs the Content-Type header to learn the boundary, so this line is put before
    // the body, which starts 4 characters after the position of the first blank line.
    std::string type = "Content-Type: multipart/form-data; boundary=" + str(form->boundary()) + "\r\n\r\n";
    std::string parts = testing_support::runPythonWithInput(
        "import sys, email, email.policy\n"
        "m = email.message_from_bytes(sys.stdin.buffer.read(), policy=email.policy.HTTP)\n"
        "for p in m.iter_parts():\n"
        "    print(repr(p.get_param('name', header='content-disposition')), repr(p.get_filename()),\n"
        "          p.get_content_type(), list(p.keys()), repr(p.get_payload(decode=True)))\n",
        type + request.substr(blank + 4));
    EXPECT_EQ(parts,
              "'x%22; filename=%22evil' None text/plain ['Content-Disposition'] b'v'\n"
              "'f' 'a.txt%22%0D%0AContent-Type: text/html%0D%0A%0D%0A<script>' application/octet-stream "
              "['Content-Disposition', 'Content-Type'] b'data'\n");
}

TEST_F(HttpRequestTest, SoapRequestsCarryTheirActionAndEnvelope)
{
    xml::Item* document = envelope();
    std::string xml = documentText(document);
    // The headers below promise UTF-8, where a lone E9 byte before a space would be invalid.
    EXPECT_EQ(xml.find('\xE9'), std::string::npos);

    http::Soap* soap = http::Soap::create("urn:ping", document);
    EXPECT_EQ(sent(soap),
              expected("POST", "/ok", "Content-Type: text/xml; charset=utf-8\r\nSOAPAction: \"urn:ping\"\r\n", xml));

    // SOAP 1.2 has no SOAPAction header; the action becomes a parameter of the Content-Type. The
    // document was already sent once and must still write the same text.
    http::Soap12* soap12 = http::Soap12::create("urn:ping", document);
    EXPECT_EQ(
        sent(soap12),
        expected("POST", "/ok", "Content-Type: application/soap+xml; charset=utf-8; action=\"urn:ping\"\r\n", xml));
}

TEST_F(HttpRequestTest, Soap12MultipartIsAnMtomMessage)
{
    xml::Item* document = envelope();
    std::string xml = documentText(document);
    http::Soap12Multipart* request = http::Soap12Multipart::create("urn:ping", document);
    // The same identifier has to appear in the start parameter and in the root part's Content-ID,
    // since that is how a reader finds the root part.
    std::string root = str(mime::Message::contentUri(0));
    EXPECT_EQ(root.substr(root.size() - 2), "/0");
    std::string type = "Content-Type: multipart/related; type=\"application/xop+xml\"; start=\"<" + root +
        ">\"; boundary=\"http_Soap12_boundary\"; start-info=\"application/soap+xml\"\r\n";
    // No line break is added between the XML and the closing line: the document's own final CRLF
    // serves as the one that must precede a boundary.
    std::string body = "--http_Soap12_boundary\r\nContent-ID: <" + root +
        ">\r\nContent-Transfer-Encoding: 8bit\r\n"
        "Content-Type: application/xop+xml; charset=utf-8; type=\"application/soap+xml\"\r\n\r\n" +
        xml + "--http_Soap12_boundary--\r\n";
    std::string request_text = sent(request);
    EXPECT_EQ(request_text, expected("POST", "/ok", type, body));
    // This request kind accepts an action but sends it nowhere.
    EXPECT_EQ(request_text.find("urn:ping"), std::string::npos);

    std::string parts = testing_support::runPythonWithInput(
        "import sys, email, email.policy\n"
        "m = email.message_from_bytes(sys.stdin.buffer.read(), policy=email.policy.HTTP)\n"
        "start = m.get_param('start')\n"
        "for p in m.iter_parts():\n"
        "    print(p['Content-ID'] == start, p.get_content_type(), p.get_param('type'))\n"
        "    print(p.get_payload(decode=True).decode())\n",
        type + "\r\n" + body);
    // A MIME parser counts the CRLF before a boundary as part of the boundary, so Python's payload
    // is the XML without its last two bytes.
    EXPECT_EQ(parts, "True application/xop+xml application/soap+xml\n" + xml.substr(0, xml.size() - 2) + "\n");
}

TEST_F(HttpRequestTest, SoapMessageSendsAPreparedMimeMessage)
{
    xml::Item* document;
    // createXop hands back the root document through its argument, so the envelope is filled in
    // only after this call.
    mime::Message* message = mime::Message::createXop(document);
    document->addElement("Envelope")->addElementWithText("Body", "hello");
    com::String reference;
    std::string binary;
    // All 256 byte values are attached, so a transfer encoding that damages any of them is
    // noticed.
    for (int b = 0; b < 256; ++b)
        binary += char(b);
    message->addAttachment(reference, streamOf(binary));
    mime::HeaderType* type;
    ASSERT_TRUE(message->findContentType(type));
    BytesSink encoded;
    // The reference bytes are encoded before the first send. That already reads the attachment
    // once, so even the first request depends on the stream being rewound.
    mime::Encoder::encode(message, encoded, false);

    http::SoapMessage* request = http::SoapMessage::create(message);
    std::string text = sent(request);
    EXPECT_EQ(text, expected("POST", "/ok", "Content-Type: " + str(type->value()) + "\r\n", encoded.bytes));
    // Sent twice, the same bytes (the attachment is read from its start again).
    EXPECT_EQ(sent(request), text);

    std::string parts = testing_support::runPythonWithInput(
        "import sys, email, email.policy\n"
        "m = email.message_from_bytes(sys.stdin.buffer.read(), policy=email.policy.default)\n"
        "print(m.get_content_type(), len(m.get_payload()))\n"
        "print(m.get_payload()[1].get_payload(decode=True) == bytes(range(256)))\n",
        "Content-Type: " + str(type->value()) + "\r\n\r\n" + encoded.bytes);
    // Two parts: the root document and the attachment, which decodes to the original 256 bytes.
    EXPECT_EQ(parts, "multipart/related 2\nTrue\n");
}

TEST_F(HttpRequestTest, AwsRequestsAreSignedAsTheStorageServiceChecks)
{
    http::AWS* put = http::AWS::create(http::Request::Put, "text/plain", streamOf("hello world"));
    // The access control is set before signing because it is one line of the signed text.
    put->setAcl("public-read");
    put->sign("/bucket/key.txt", "AKIDEXAMPLE", "wJalr/K7MDENG+bPxRfiCY");
    std::string date = str(put->date());
    // The empty line after the verb is the place of a content checksum, which isn't sent. The
    // signed x-amz-acl line has no space after its colon, unlike the header line.
    EXPECT_EQ(str(put->stringToSign("/bucket/key.txt")),
              "PUT\n\ntext/plain\n" + date + "\nx-amz-acl:public-read\n/bucket/key.txt");
    std::string text = sent(put, "/bucket/key.txt");
    EXPECT_EQ(text,
              expected("PUT", "/bucket/key.txt",
                       "Content-Type: text/plain\r\nDate: " + date +
                           "\r\nx-amz-acl: public-read\r\nAuthorization: " + str(put->authorization()) + "\r\n",
                       "hello world"));

    // Python signs what the server received with the same secret and reads the date.
    const char* check =
        "import sys, hmac, hashlib, base64, email.utils, datetime\n"
        "head = sys.stdin.buffer.read().split(b'\\r\\n\\r\\n')[0].decode('latin-1').split('\\r\\n')\n"
        "verb, path = head[0].split(' ')[:2]\n"
        "h = dict(line.split(': ', 1) for line in head[1:])\n"
        "acl = 'x-amz-acl:%s\\n' % h['x-amz-acl'] if 'x-amz-acl' in h else ''\n"
        "s = '%s\\n\\n%s\\n%s\\n%s%s' % (verb, h.get('Content-Type', ''), h['Date'], acl, path)\n"
        "sig = base64.b64encode(hmac.new(b'wJalr/K7MDENG+bPxRfiCY', s.encode(), hashlib.sha1).digest()).decode()\n"
        "print(h['Authorization'] == 'AWS AKIDEXAMPLE:' + sig)\n"
        "age = datetime.datetime.now(datetime.timezone.utc) - email.utils.parsedate_to_datetime(h['Date'])\n"
        "print(abs(age.total_seconds()) < 600)\n";
    // The first True means that Python computed the same signature from the received headers, the
    // second that the Date lies within 600 seconds of now.
    EXPECT_EQ(testing_support::runPythonWithInput(check, text), "True\nTrue\n");

    // Without access control and content: no x-amz-acl anywhere, no body.
    http::AWS* get = http::AWS::create(http::Request::Get);
    get->sign("/bucket/", "AKIDEXAMPLE", "wJalr/K7MDENG+bPxRfiCY");
    // Without a content type its line stays empty but isn't dropped: verb, empty checksum and
    // empty type give the three line breaks.
    EXPECT_EQ(str(get->stringToSign("/bucket/")), "GET\n\n\n" + str(get->date()) + "\n/bucket/");
    EXPECT_FALSE(get->hasBody());
    int before = server.requestCount();
    EXPECT_EQ(connection->request("/bucket/", get, nullptr)->statusCode(), 200);
    std::string got = server.request(before + 1);
    // Written out in full because expected() would add a Content-Length line, which this request
    // must not have.
    EXPECT_EQ(got,
              "GET /bucket/ HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(server.port) +
                  "\r\nUser-Agent: VantoTest\r\nDate: " + str(get->date()) +
                  "\r\nAuthorization: " + str(get->authorization()) + "\r\n\r\n");
    EXPECT_EQ(testing_support::runPythonWithInput(check, got), "True\nTrue\n");
}

// Keeps the percentages an upload reports; may stop the work by raising.
class PercentDisplay : public com::ProgressDisplay {
public:
    // Takes the waiting changes before deciding whether to stop, and keeps only those that carry
    // nothing but a percentage. The exception leaves through the code that reported the progress
    // and so ends the upload.
    void progressDidChange() override
    {
        com::ProgressChange change;
        while (takeChange(change))
            if (change.kind == com::ProgressChange::PercentOnly)
                percents.push_back(change.percent);
        // The list isn't cleared between uploads, so a value kept from an earlier one counts here
        // until a new percentage arrives.
        if (stopAt > 0 && !percents.empty() && percents.back() >= stopAt)
            throw e::Failure("Stopped by the user");
    }
    std::vector<int32_t> percents;
    // The percentage at which to raise, on the same scale as percents; 0 means never.
    int32_t stopAt = 0;
};

TEST_F(HttpRequestTest, UploadReportsProgressAsTheBodyLeaves)
{
    com::Process process;
    com::AutoreleaseRoot pool;
    http::Form* form = http::Form::create(http::Form::MultiPart);
    // Large enough that the body leaves in several pieces and gives more than a first and a last
    // percentage.
    form->addFile("f", "big.bin", streamOf(std::string(300000, 'z')));
    auto* display = com::autorelease(new PercentDisplay());
    com::Progress* progress = display->rootProgress();
    progress->start();
    EXPECT_EQ(connection->request("/ok", form, progress)->statusCode(), 200);
    std::string got = server.request(server.requestCount());
    // Recording size minus the header's end and the 4 characters of the blank line gives the body
    // size, which must equal the announced length.
    EXPECT_EQ(got.size() - got.find("\r\n\r\n") - 4, size_t(form->contentLength()));
    ASSERT_GE(display->percents.size(), 3u);
    EXPECT_TRUE(std::is_sorted(display->percents.begin(), display->percents.end()));
    // Percentages are counted in hundredths, so 10000 is the finished upload.
    EXPECT_EQ(display->percents.back(), 10000);

    // A progress that stops the work stops the upload; its exception reaches the caller.
    int before = server.requestCount();
    // From here the lowest percentage above zero stops the work. The 10000 left from the first
    // upload also satisfies the condition.
    display->stopAt = 1;
    std::string text = testing_support::failureText([&] { connection->request("/ok", form, progress); });
    EXPECT_NE(text.find("Stopped by the user"), std::string::npos) << text;
    // The caller sees the original reason together with the connection's own context text.
    EXPECT_NE(text.find("Requesting HTTP page"), std::string::npos) << text;
    // Holds whether the server recorded a shortened body or nothing, since a missing recording
    // reads as an empty string.
    EXPECT_EQ(server.request(before + 1).find(std::string(300000, 'z')), std::string::npos);
}

TEST_F(HttpRequestTest, ContractFaults)
{
    EXPECT_EQ(testing_support::assertionText([] { http::PostJson::create(nullptr); }), "json");
    EXPECT_EQ(testing_support::assertionText([] { http::AWS::create(http::Request::Put, "text/plain", nullptr); }),
              "content");
    EXPECT_EQ(
        testing_support::assertionText([] { http::Form::create(http::Form::UrlEncoded)->addFile("f", "n", "x", 1); }),
        "_type==MultiPart");
    // A message without a content type can't be sent, as the request takes its Content-Type header
    // from it.
    EXPECT_EQ(testing_support::assertionText([] {
                  auto* bare = com::autorelease(new mime::Message());
                  http::SoapMessage::create(bare);
              }),
              "message->findContentType(contentType)");
    // A verb number outside the known ones raises a failure with a text, not an assertion like the
    // cases above.
    std::string text = testing_support::failureText([] { http::AWS::create(7); });
    EXPECT_NE(text.find("httpRequest"), std::string::npos) << text;
}

TEST_F(HttpRequestTest, MultipartAnswersReadAsMessages)
{
    http::Response* response = connection->requestNoBody("/multipart");
    mime::Message* message = response->message(nullptr);
    ASSERT_NE(message, nullptr);
    // The second call must return the same object, because the answer's bytes can be read from the
    // connection only once.
    EXPECT_EQ(response->message(nullptr), message);
    EXPECT_EQ(response->stream(), nullptr);
    mime::Entity* first = message->firstChild();
    ASSERT_NE(first, nullptr);
    mime::Entity* second = first->nextSibling();
    ASSERT_NE(second, nullptr);
    // Rewinds first, so the result doesn't depend on where parsing or an earlier read left the
    // body.
    auto bytes = [](mime::Entity* entity) {
        com::Stream* body = entity->body();
        body->seekFromBeginning(0);
        BytesSink sink;
        body->writeTo(sink, nullptr);
        return sink.bytes;
    };
    EXPECT_EQ(bytes(first), "first part");
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += char(b);
    // The server sends this part in base64, so equality shows that reading the body also undoes
    // the transfer encoding.
    EXPECT_EQ(bytes(second), all);

    // The stream taken first: no message.
    http::Response* plain = connection->requestNoBody("/ok");
    ASSERT_NE(plain->stream(), nullptr);
    EXPECT_EQ(plain->message(nullptr), nullptr);
}

}  // namespace http_request_test
