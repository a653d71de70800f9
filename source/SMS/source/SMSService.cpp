/*
 * Sends a text message through an HTTP gateway, reads the account's balance and checks that the
 * gateway accepts the account. A request starts as a multipart form, goes out on a connection that
 * carries the credentials, and its status and body pass to a reader in smsAnswer, which fills the
 * caller's object or throws. The service works from its own copy of the settings.
 * formatMobileNumber stands apart: send does not call it, so a caller that wants the international
 * form has to apply it first.
 */
#include "SMS/SMSService.h"

#include <cstring>

#include "Application/Application.h"
#include "core/comException.h"
#include "core/comInteger.h"
#include "core/comUnicode.h"
#include "formats/Json.h"
#include "http/httpConnection.h"
#include "http/httpRequest.h"
#include "http/httpResponse.h"
#include "values/comMoney.h"

#ifndef VANTO_SMS_HOST
#define VANTO_SMS_HOST "rest.clicksend.com"
#endif
#ifndef VANTO_SMS_WEBSITE
#define VANTO_SMS_WEBSITE "https://www.clicksend.com"
#endif

namespace {

constexpr const char* MobilePrefix = "+614";
// Counts the whole international form: the four characters of MobilePrefix plus eight digits.
constexpr int MobileLength = 12;
constexpr const char* Unexpected = "The SMS gateway gave an unexpected answer";

using outsideAnswer::isSuccess;
using outsideAnswer::quoted;

// Being noreturn, it lets the readers carry on after a failed lookup without a return: past the
// call, the value looked up is known to be there.
[[noreturn]] void unexpected(int status, const std::string& body)
{
    outsideAnswer::unexpected(Unexpected, status, body);
}

const json::JsonObject* objectOf(int status, const std::string& body)
{
    return outsideAnswer::objectOf(Unexpected, status, body);
}

// The member as a text, empty when it is missing or of another kind.
com::String textOf(const json::JsonObject* object, const char* member)
{
    com::String text("");
    object->findString(text, member);
    return text;
}

// The result's code; "0000" returns it, any other is the gateway's refusal.
void checkResult(int status, const std::string& body, const json::JsonObject* result, const SMSMessage* message)
{
    // The code is compared as text, so "0" would not pass for "0000". An answer with no such text
    // is treated as unexpected, not as a refusal with an empty code.
    com::String code;
    if (!result->findString(code, "result"))
        unexpected(status, body);
    if (std::strcmp(code.text(), SMSService::SuccessCode) == 0)
        return;
    e::Failure failure("Click Send error");
    failure.add(" - Code: %s", quoted(code.text()).c_str());
    failure.add(" - Error: %s", quoted(textOf(result, "errortext").text()).c_str());
    // The balance readers pass null, as their requests concern no mobile number.
    if (message != nullptr)
        failure.add(" - Mobile: %s", message->to.text());
    throw failure;
}

// ---- Requests --------------------------------------------------------------------------------

// The text as the gateway reads it.
com::String utf8(const com::String& text) { return com::String(com::utf8FromAnsi(text.text(), text.length()).c_str()); }

// A connection to the gateway that sends the account's user name and key from the first request
// and returns a refusal at once (a second try would post the message again).
http::Connection* openConnection(const SMSSettings& settings, int timeout)
{
    return outsideServer::openWithCredentials(SMSService::ServerKey, SMSService::builtHost(), settings.user(),
                                              settings.key(), timeout);
}

// The balance request of the account page and of the check.
http::Response* requestBalance(const SMSSettings& settings, int timeout)
{
    http::Form* form = http::Form::create(http::Form::MultiPart);
    form->addField(com::String("country"), com::String("AU"));
    return openConnection(settings, timeout)->request(com::String("/rest/v2/balance.json"), form, nullptr);
}

}  // namespace

// ---- The mobile number rule ------------------------------------------------------------------

bool formatMobileNumber(com::String& result, const com::String& number)
{
    // A leading 0 4 is swapped for the prefix and the other digits are appended: "0412 345 678"
    // gives "+614" and "12345678", 12 characters. "0412 345 67" gives 11 and is refused. The
    // result is assigned last, so a refusal leaves it untouched.
    const char* text = number.text();
    std::string formed;
    const char* rest = nullptr;
    if (text[0] == '+') {
        formed = "+";
        rest = text + 1;
    } else {
        // On an empty text the first test already succeeds, so text[1] is not read past the
        // terminator.
        if (text[0] != '0' || text[1] != '4')
            return false;
        formed = MobilePrefix;
        rest = text + 2;
    }
    // Anything but an ASCII digit is dropped, letters and layout alike: "04 1a2 b345 678." still
    // forms "+61412345678".
    for (const char* at = rest; *at != 0; ++at)
        if (*at >= '0' && *at <= '9')
            formed += *at;
    // The length rule holds for the 04 form alone. A number typed with a plus may belong to any
    // country, so "+61 (4) 12" comes out as "+61412".
    if (text[0] != '+' && formed.size() != size_t(MobileLength))
        return false;
    result = com::String(formed.c_str());
    return true;
}

// ---- Messages and balances -------------------------------------------------------------------

SMSMessage* SMSMessage::create() { return com::autorelease(new SMSMessage()); }

SMSBalance* SMSBalance::create() { return com::autorelease(new SMSBalance()); }

void SMSBalance::reset()
{
    balance = 0;
    credit = 0;
    type = com::String("");
    // Tells a balance that was not read from one that is truly zero.
    valid = false;
}

// ---- The answers -----------------------------------------------------------------------------

namespace smsAnswer {

// The lookups are chained, each needing the one before it. A body with recipientcount 1 and a
// first message of result "0000" and messageid "A1" leaves messageId "A1" and sent true.
void readSend(int status, const std::string& body, SMSMessage* message)
{
    const json::JsonObject* object = objectOf(status, body);
    int32_t recipients = 0;
    const json::JsonArray* messages = nullptr;
    const json::Json* first = nullptr;
    const json::JsonObject* result = nullptr;
    // One message went to one destination: any other count means the answer is not this send's.
    if (!object->findNumber(recipients, "recipientcount") || recipients != 1 ||
        !object->findArray(messages, "messages") || !messages->first(first) || !first->isObject(result))
        unexpected(status, body);
    // Has to come before the two assignments: a refusal throws here, and the message stays marked
    // as not sent.
    checkResult(status, body, result, message);
    message->messageId = textOf(result, "messageid");
    message->sent = true;
}

void readBalance(int status, const std::string& body, SMSBalance* answer)
{
    const json::JsonObject* object = objectOf(status, body);
    checkResult(status, body, object, nullptr);
    int32_t balance = 0;
    com::String text;
    // A missing balance text counts as zero and does not fail the reading.
    if (object->findString(text, "balance"))
        balance = com::parseMoney(text.text());
    int32_t credit = 0;
    // The credit may come as a text or as a number. Missing, it stays 0; present as any other
    // kind, it makes the answer unexpected.
    if (object->findString(text, "credit"))
        credit = com::integerOf(text.text());
    else if (object->contains("credit") && !object->findNumber(credit, "credit"))
        unexpected(status, body);
    // The answer is filled after everything that can refuse the body, so a throw above leaves it
    // as loadBalance reset it.
    answer->type = textOf(object, "type");
    answer->balance = balance;
    answer->credit = credit;
    answer->valid = true;
}

// Looks at the result code and ignores the balance members.
void readCheck(int status, const std::string& body) { checkResult(status, body, objectOf(status, body), nullptr); }

}  // namespace smsAnswer

// ---- The service -----------------------------------------------------------------------------

SMSService* SMSService::create(const SMSSettings* settings)
{
    if (settings == nullptr)
        throw e::Assertion("settings", __FILE__, __LINE__);
    SMSService* service = com::autorelease(new SMSService());
    // Copied, so later changes to the application's settings do not reach a service already
    // created.
    service->_settings.copyFrom(*settings);
    return service;
}

SMSService* SMSService::createForApplication()
{
    Application* application = Application::singleton();
    if (application == nullptr)
        throw e::Assertion("Application::singleton()", __FILE__, __LINE__);
    return create(application->smsSettings());
}

const char* SMSService::builtHost() { return VANTO_SMS_HOST; }

const char* SMSService::webSite() { return VANTO_SMS_WEBSITE; }

void SMSService::send(SMSMessage* message, com::Progress* progress)
{
    com::AutoreleaseScope scope;
    if (!_settings.enabled())
        throw e::Assertion("_settings.enabled()", __FILE__, __LINE__);
    if (message == nullptr)
        throw e::Assertion("message", __FILE__, __LINE__);
    // Cleared before the request, so a message object used again does not keep an earlier id or
    // sent mark when this send throws.
    message->messageId = com::String("");
    message->sent = false;

    http::Form* form = http::Form::create(http::Form::MultiPart);
    form->addField(com::String("method"), com::String("rest"));
    form->addField(com::String("to"), utf8(message->to));
    form->addField(com::String("message"), utf8(message->text));
    // With neither kind chosen, the form carries no senderid field at all.
    switch (_settings.senderKind()) {
    case SMSSettings::SenderName: form->addField(com::String("senderid"), utf8(_settings.senderName())); break;
    case SMSSettings::SenderNumber: form->addField(com::String("senderid"), utf8(_settings.senderNumber())); break;
    default: break;
    }

    http::Connection* connection = openConnection(_settings, _timeout);
    http::Response* response = nullptr;
    try {
        response = connection->request(com::String("/rest/v2/send.json"), form, progress);
    } catch (e::WinHttp& failure) {
        // Once connected, a time-out or a lost connection cannot tell whether the gateway took the
        // message: the caller must not send it again blindly.
        if (failure.code() == e::WinHttp::Timeout || failure.code() == e::WinHttp::ConnectionError) {
            failure.beginContext();
            failure.add("The SMS gateway did not answer: the message may have been sent");
        }
        // Rethrows the same exception object, so the lines added above travel with it; other
        // WinHttp failures pass on unchanged.
        throw;
    }
    if (!isSuccess(response->statusCode()))
        throw e::Http(response);
    outsideAnswer::Answer answer = outsideAnswer::read(response);
    smsAnswer::readSend(answer.status, answer.body, message);
}

// Returns normally with valid still false when the service is disabled or the credentials are
// refused, so callers must test valid before showing figures. Other failures throw.
void SMSService::loadBalance(SMSBalance* answer)
{
    com::AutoreleaseScope scope;
    if (answer == nullptr)
        throw e::Assertion("answer", __FILE__, __LINE__);
    answer->reset();
    if (!_settings.enabled())
        return;
    http::Response* response = requestBalance(_settings, _timeout);
    // Credentials the gateway refuses read no balance: the page leaves it out.
    if (response->statusCode() == 401)
        return;
    if (!isSuccess(response->statusCode()))
        throw e::Http(response);
    outsideAnswer::Answer read = outsideAnswer::read(response);
    smsAnswer::readBalance(read.status, read.body, answer);
}

// Does not ask whether the settings are enabled, unlike send and loadBalance. It returns true or
// throws, never false, so the reason for a refusal arrives in the exception.
bool SMSService::checkAccount()
{
    com::AutoreleaseScope scope;
    outsideAnswer::Answer answer = outsideAnswer::read(requestBalance(_settings, _timeout));
    smsAnswer::readCheck(answer.status, answer.body);
    return true;
}
