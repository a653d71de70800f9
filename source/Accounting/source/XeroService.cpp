/*
 * Fetches the organisation's record from the accounting service with a signed request and keeps
 * the answer as a file, and makes the certificate text that carries the link's public key. Both
 * parts work from the same private key: the certificate presents its public half, and the request
 * is signed with it. A request runs from the settings through the connection to either the written
 * file or an exception, so a normal return means the record was written.
 */
#include "Accounting/XeroService.h"

#include <cstring>
#include <string>

#include "Application/Application.h"
#include "core/comException.h"
#include "crypto/ASN1Object.h"
#include "crypto/RSAPrivateKey.h"
#include "crypto/RSASignCertificate.h"
#include "formats/Base64.h"
#include "http/httpClient.h"
#include "http/httpConnection.h"
#include "http/httpOAuth.h"
#include "http/httpResponse.h"
#include "io/filePath.h"
#include "platform/System.h"
#include "values/comClock.h"

#ifndef VANTO_ACCOUNTING_HOST
#define VANTO_ACCOUNTING_HOST "api.xero.com"
#endif
#ifndef VANTO_ACCOUNTING_WEBSITE
#define VANTO_ACCOUNTING_WEBSITE "https://www.xero.com/au/"
#endif

// The result is autoreleased: a caller that needs it beyond the current autorelease scope must
// retain it.
XeroService* XeroService::create(const XeroSettings* settings)
{
    if (settings == nullptr)
        throw e::Assertion("settings", __FILE__, __LINE__);
    return com::autorelease(new XeroService(settings));
}

XeroService* XeroService::createForApplication()
{
    Application* application = Application::singleton();
    if (application == nullptr)
        throw e::Assertion("Application::singleton()", __FILE__, __LINE__);
    // Missing settings need no check here, as create() throws on null.
    return create(application->accountingSettings());
}

const char* XeroService::builtHost() { return VANTO_ACCOUNTING_HOST; }
const char* XeroService::webSite() { return VANTO_ACCOUNTING_WEBSITE; }

bool XeroService::isEnabled() const { return _settings->enabled(); }

namespace accounting {

namespace {

// Turns %20 into a space but leaves "+" as it is. A broken escape such as "%zz" throws, which
// refused() relies on to stop reading.
com::String decoded(const std::string& text)
{
    com::String value(text.c_str());
    http::unescape(value);
    return value;
}

}  // namespace

// Never returns. Status 503 with the body "reason=busy" gives the refusal text, then " - Status:
// 503" and " - reason: busy"; a 401 says "Unauthorized" and has no status line.
void refused(int status, const std::string& body)
{
    e::Failure failure(com::String(status == 401 ? "Unauthorized" : "The accounting service refused the request"));
    if (status != 401)
        failure.add(" - Status: %d", status);
    // The body is outside input: a part without "=" or a broken escape adds no line, the refusal
    // still stands.
    try {
        std::string::size_type at = 0;
        while (at < body.size()) {
            const std::string::size_type equals = body.find('=', at);
            if (equals == std::string::npos)
                break;
            std::string::size_type end = body.find('&', equals + 1);
            if (end == std::string::npos)
                end = body.size();
            const com::String name = decoded(body.substr(at, equals - at));
            const com::String value = decoded(body.substr(equals + 1, end - equals - 1));
            failure.add(" - %s: %s", name.text(), value.text());
            // After the last pair this lies one past the end of the body: for "reason=busy", 11
            // characters, it is 12, and the loop condition stops before substr() could throw.
            at = end + 1;
        }
    } catch (const com::Exception&) {
    }
    // Thrown outside the try block, which would otherwise swallow it; pairs added before a broken
    // one are kept.
    throw failure;
}

com::String certificateText(crypto::RSAPrivateKey* key)
{
    if (key == nullptr)
        throw e::Assertion("key", __FILE__, __LINE__);
    crypto::RSASignCertificate* certificate = crypto::RSASignCertificate::create(key);
    certificate->_subject.add(crypto::ASN1Object::country, com::String("AU"));
    certificate->_subject.add(crypto::ASN1Object::stateOrProvinceName, com::String("Victoria"));
    certificate->_subject.add(crypto::ASN1Object::organizationName, com::String("Tessaveron Australia Pty Ltd"));
    certificate->_subject.add(crypto::ASN1Object::commonName, com::String("Vanto software"));
    certificate->notBefore.setNow();
    certificate->notBefore.toUniversal();
    // Counted from the start already set to universal time, so the span is exactly 1825 days, or 5
    // * 365.
    certificate->notAfter = com::Clock(certificate->notBefore.value() + 1825 * com::Clock::Day);
    com::String text;
    certificate->base64Text(text, base64::Base64Encoder::Lines64);
    return text;
}

}  // namespace accounting

void XeroService::getOrganisation()
{
    com::AutoreleaseScope scope;
    crypto::RSAPrivateKey* key = _settings->privateKey();
    const com::String consumerKey = _settings->consumerKey();
    // Checked before the connection is opened, so an incomplete link sends nothing.
    if (key == nullptr || consumerKey.isEmpty())
        throw e::Failure("The accounting service is not connected: there is no private key or no consumer key");
    Application* application = Application::singleton();
    if (application == nullptr)
        throw e::Assertion("Application::singleton()", __FILE__, __LINE__);
    file::Path folder, path;
    application->documentsFolder(folder, com::String("Xero"));
    path.setFolderAndName(folder, com::String("Organisation.txt"));

    http::Connection* connection = outsideServer::open(ServerKey, builtHost());
    // Zero or less leaves the connection's own timeout in force.
    if (_timeout > 0)
        connection->setTimeout(_timeout);
    http::SignedOAuth* request = http::SignedOAuth::create(http::Request::Get);
    request->setKey(key);
    request->setConsumerKey(consumerKey);
    request->setPath(com::String(OrganisationPath));
    const outsideAnswer::Answer answer = outsideAnswer::read(request->request(connection));
    // refused() throws, so the write below is reached only on success and a refusal leaves an
    // earlier record untouched.
    if (!outsideAnswer::isSuccess(answer.status))
        accounting::refused(answer.status, answer.body);
    platform::Result<void> done = platform::writePrivateFile(path.text(), answer.body);
    if (!done) {
        // The write reports failure by its result, not by throwing; its errno value and the name
        // of the failed call are carried into the exception.
        e::Win32 failure = e::Win32::fromErrno(done.error().code(), com::String(done.error().call()));
        failure.beginContext();
        failure.add("Could not write the organisation's record");
        failure.add(" - File: %s", path.text());
        throw failure;
    }
}
