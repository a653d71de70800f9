/*
 * Turns messages, domain listings and monthly totals into single HTTP requests, and the JSON
 * answers into filled objects or exceptions. Each operation opens a connection from the service's
 * own settings, reduces the answer to a status and a body, and hands both to a reader in
 * emailAnswer. The readers touch no network and run inside traced, which writes a trace file
 * whether they return or raise. Results land in the caller's objects, which are emptied before the
 * request so that a failure shows no older result. Sending first checks every address and file,
 * because an uploaded message cannot be called back.
 */
#include "Email/EmailService.h"

#include <algorithm>
#include <cstring>

#include "Application/Application.h"
#include "core/comException.h"
#include "core/comUnicode.h"
#include "formats/Json.h"
#include "formats/mimeMessage.h"
#include "http/httpClient.h"
#include "http/httpConnection.h"
#include "http/httpRequest.h"
#include "http/httpResponse.h"
#include "io/comMemoryStream.h"
#include "io/filePath.h"
#include "platform/System.h"

#ifndef VANTO_EMAIL_HOST
// A build can define its own host beforehand; this value applies only when none was given.
#define VANTO_EMAIL_HOST "api.mailgun.net"
#endif
#ifndef VANTO_EMAIL_WEBSITE
#define VANTO_EMAIL_WEBSITE "https://www.mailgun.com"
#endif

namespace {

// ---- What goes out ---------------------------------------------------------------------------

// The text as UTF-8, every CR and LF a blank: a field's value can never begin another header line.
com::String field(const com::String& text)
{
    // Converting first is harmless to the replacement: in UTF-8 the bytes of CR and LF stand for
    // nothing else. The subject "Offer", CR, LF, "Bcc: x" becomes "Offer", two blanks, "Bcc: x",
    // one line of text.
    std::string utf8 = com::utf8FromAnsi(text.text(), text.length());
    std::replace(utf8.begin(), utf8.end(), '\r', ' ');
    std::replace(utf8.begin(), utf8.end(), '\n', ' ');
    return com::String(utf8.c_str());
}

// "name" <address>: the display name as a quoted string (quotes and backslashes escaped), so a
// comma in it names no second address. Without a name the blank before the address stays.
com::String mailbox(const EmailAddress* address)
{
    std::string quoted;
    const com::String name = field(address->name);
    if (!name.isEmpty()) {
        // Appended, not assigned: GCC 12's -O2 misreads an assignment of a literal here as an
        // overlapping copy (-Werror=restrict).
        quoted.push_back('"');
        // The walk goes byte by byte over UTF-8, where the bytes of a multi-byte character are all
        // 0x80 or higher, so none is mistaken for a quote or a backslash. The name Ann "Al" Lee
        // leaves here as "Ann \"Al\" Lee", with the outer quotes.
        for (const char* at = name.text(); *at != 0; ++at) {
            if (*at == '"' || *at == '\\')
                quoted += '\\';
            quoted += *at;
        }
        quoted.push_back('"');
    }
    return com::String::formatted("%s <%s>", quoted.c_str(), field(address->email).text());
}

// Whether the address is one address: a blank, a separator or a bracket in it could name another
// recipient beside it.
bool isPlainAddress(const com::String& address)
{
    if (address.isEmpty())
        return false;
    // The cast matters where char is signed: a byte such as 0xE9 would read as -23, fall under the
    // 0x20 limit and be refused as a control character. The loop stops at the terminating zero, so
    // strchr is not asked for that zero, which it would find in any list.
    for (const char* at = address.text(); *at != 0; ++at)
        if (static_cast<unsigned char>(*at) <= 0x20 || std::strchr("<>,;:\"()[]\\", *at) != nullptr)
            return false;
    return true;
}

// Position 0 stands for the sender and leaves the position line out; recipients count from 1. Name
// and address are reported as stored, unconverted, so that the user can find the row they came
// from.
[[noreturn]] void notAnAddress(const char* whose, int position, const EmailAddress* address)
{
    e::Failure failure(com::String::formatted("The %s of the message has no valid e-mail address", whose));
    if (position > 0)
        failure.add(" - Recipient: %d", position);
    failure.add(" - Name: %s", address->name.text());
    failure.add(" - Address: %s", address->email.text());
    throw failure;
}

// The domain as one path segment: a typed "/" or "?" cannot reach another resource.
com::String domainSegment(const com::String& domain)
{
    // The escape works in place, so it is given a copy and the settings keep the domain as typed.
    com::String encoded(domain);
    http::escape(encoded, true);
    return encoded;
}

// ---- What comes back -------------------------------------------------------------------------

constexpr const char* Unexpected = "The e-mail service gave an unexpected answer";

std::string quotedBody(const std::string& body) { return outsideAnswer::quoted(body); }

// Pass quoteBody as false where the body may hold secrets; the error then goes without the
// quotation. Since this does not return, the readers can go on after a failed test without an
// else.
[[noreturn]] void unexpected(int status, const std::string& body, bool quoteBody = true)
{
    outsideAnswer::unexpected(Unexpected, status, body, quoteBody);
}

bool isSuccess(int status) { return outsideAnswer::isSuccess(status); }

const json::JsonObject* objectOf(int status, const std::string& body, bool quoteBody = true)
{
    return outsideAnswer::objectOf(Unexpected, status, body, quoteBody);
}

std::string traceText(const json::Json* value)
{
    com::String text;
    value->writeToString(text, true);
    return text.text();
}

// ---- Requests --------------------------------------------------------------------------------

// The folder of the trace files, made when missing.
void traceFolder(file::Path& folder)
{
    Application* application = Application::singleton();
    if (application == nullptr)
        throw e::Assertion("Application::singleton()", __FILE__, __LINE__);
    application->documentsFolder(folder, com::String("Email"));
}

// The trace of what an operation read, for its owner alone. It is a diagnosis: a folder that
// cannot take it does not turn a done operation into a failed one.
void writeTrace(const char* name, const std::string& text)
{
    try {
        com::AutoreleaseScope scope;
        file::Path folder, path;
        traceFolder(folder);
        path.setFolderAndName(folder, com::String(name));
        (void)platform::writePrivateFile(path.text(), text);
    } catch (const com::Exception&) {
    }
}

// A connection to the service's server that sends the account's key from the first request and
// returns a refusal at once (a second try would upload the message again).
http::Connection* openConnection(const EmailSettings& settings, int timeout)
{
    // The key is fetched before the connection is asked for, so a stored key that cannot be opened
    // raises here and nothing is sent. The settings page handles that same exception when it loads
    // the key.
    return outsideServer::openWithCredentials(EmailService::ServerKey, EmailService::builtHost(), com::String("api"),
                                              settings.key(), timeout);
}

// Reads the answer and writes the trace of what was read, also when the reading failed.
template <class Read>
void traced(const char* name, Read read)
{
    // A reader that returns early or fails before it sets the trace leaves an empty JSON object in
    // the file, which also replaces the trace of an earlier run.
    std::string trace = "{}";
    try {
        read(trace);
    } catch (const com::Exception&) {
        // writeTrace swallows its own com::Exception, so the bare throw below passes on the
        // reader's failure and not one about the trace file.
        writeTrace(name, trace);
        throw;
    }
    writeTrace(name, trace);
}

using outsideAnswer::Answer;

Answer answerOf(http::Response* response) { return outsideAnswer::read(response); }

}  // namespace

// ---- Messages --------------------------------------------------------------------------------

EmailAddress* EmailAddress::create() { return com::autorelease(new EmailAddress()); }

EmailMessageTo* EmailMessageTo::create() { return com::autorelease(new EmailMessageTo()); }

const char* EmailMessageTo::formField(int kind)
{
    switch (kind) {
    case Bcc: return "bcc";
    case Cc: return "cc";
    case To: return "to";
    }
    // The kind is a plain integer that callers can set freely, so a value outside the enumeration
    // ends here instead of producing a wrong form field.
    throw e::ShouldNotGetHere(__FILE__, __LINE__);
}

EmailMessageFile* EmailMessageFile::create(int kind, const com::String& name, com::Stream* content)
{
    EmailMessageFile* file = com::autorelease(new EmailMessageFile());
    file->kind = kind;
    file->name = name;
    file->content = content;
    return file;
}

const char* EmailMessageFile::formField(int kind)
{
    switch (kind) {
    case Attachment: return "attachment";
    case Inline: return "inline";
    }
    throw e::ShouldNotGetHere(__FILE__, __LINE__);
}

void EmailMessageFile::dealloc()
{
    content.clear();
    com::Object::dealloc();
}

EmailMessage::EmailMessage() : html(""), subject(""), id(""), _from(EmailAddress::create()) {}

EmailMessage* EmailMessage::create() { return com::autorelease(new EmailMessage()); }

void EmailMessage::dealloc()
{
    _from.clear();
    _recipients.clear();
    _files.clear();
    com::Object::dealloc();
}

// The sender object is emptied and not replaced, so a pointer obtained from from() still refers to
// this message's sender. Pointers to recipients and files do not have that assurance, as the
// message gives up its references to them.
void EmailMessage::clear()
{
    _from->email = com::String("");
    _from->name = com::String("");
    html = com::String("");
    subject = com::String("");
    sent = false;
    _recipients.clear();
    _files.clear();
}

// The recipient is autoreleased when made; the list's reference is what keeps it for the message.
// The caller fills in the address through the returned pointer, and one left empty makes send
// refuse the whole message.
EmailMessageTo* EmailMessage::addRecipient()
{
    EmailMessageTo* recipient = EmailMessageTo::create();
    _recipients.emplace_back(recipient);
    return recipient;
}

// When false is returned the argument is left as it was. toIsEmpty counts recipients of every
// kind, so a message with a single Bcc is not empty, yet this finds nothing.
bool EmailMessage::firstTo(EmailMessageTo*& recipient) const
{
    for (const com::Retained<EmailMessageTo>& each : _recipients)
        if (each->kind == EmailMessageTo::To) {
            recipient = each.get();
            return true;
        }
    return false;
}

// Kind and name together identify a file: "logo.png" as an attachment and "logo.png" as an inline
// picture are two entries, and so are "logo.png" and "Logo.png" of one kind. A replaced file keeps
// its place in the order.
EmailMessageFile* EmailMessage::addFile(int kind, const com::String& name, com::Stream* content)
{
    EmailMessageFile* file = nullptr;
    if (findFile(file, kind, name)) {
        file->content = content;
        return file;
    }
    file = EmailMessageFile::create(kind, name, content);
    _files.emplace_back(file);
    return file;
}

bool EmailMessage::findFile(EmailMessageFile*& file, int kind, const com::String& name) const
{
    for (const com::Retained<EmailMessageFile>& each : _files)
        if (each->kind == kind && std::strcmp(each->name.text(), name.text()) == 0) {
            file = each.get();
            return true;
        }
    return false;
}

EmailStatistics* EmailStatistics::create() { return com::autorelease(new EmailStatistics()); }

void EmailStatistics::reset()
{
    _accepted = _delivered = _failed = 0;
    _valid = false;
}

// ---- The answers -----------------------------------------------------------------------------

namespace emailAnswer {

// Of two items, A "active" and B "unverified", the list gets A while the trace shows both, which
// explains why B is not offered. The trace is set only at the end, so a failure at a later item
// leaves it unset although earlier names are already in the list.
void readDomains(int status, const std::string& body, adt::SortedList<com::String>& list, std::string& trace)
{
    if (!isSuccess(status))
        unexpected(status, body);
    // An empty body of a good answer counts as an account without domains, not as a failure.
    if (body.empty())
        return;
    // A listing carries the domains' own credentials: a listing of another shape is not quoted.
    const json::JsonObject* object = objectOf(status, body, false);
    const json::JsonArray* items = nullptr;
    if (!object->findArray(items, "items"))
        unexpected(status, body, false);
    json::JsonArray* read = json::JsonArray::create();
    json::JsonArray::IterateConst walk(items);
    for (const json::Json* item = nullptr; walk.next(item);) {
        const json::JsonObject* domain = nullptr;
        if (!item->isObject(domain))
            unexpected(status, body, false);
        com::String state, name;
        // An item without a state is passed over and does not appear in the trace.
        if (!domain->findString(state, "state"))
            continue;
        bool named = domain->findString(name, "name");
        json::JsonObject* seen = json::JsonObject::create();
        seen->addString("state", state);
        if (named)
            seen->addString("name", name);
        read->append(seen);
        if (std::strcmp(state.text(), "active") != 0)
            continue;
        // A missing name is a fault only for an active domain, because only that name is needed;
        // an inactive item without one was traced and skipped above.
        if (!named)
            unexpected(status, body, false);
        list.insert(name);
    }
    json::JsonObject* whole = json::JsonObject::create();
    whole->add("items", read);
    trace = traceText(whole);
}

// The order of the tests decides which error the user sees. The text is compared before the
// status, so a refusal that brings its own message, say with status 400, fails with that message
// and not with the general one.
void readSend(int status, const std::string& body, EmailMessage* message, std::string& trace)
{
    const json::JsonObject* object = objectOf(status, body);
    com::String text;
    if (!object->findString(text, "message"))
        unexpected(status, body);
    com::String id("");
    bool hasId = object->findString(id, "id");
    json::JsonObject* read = json::JsonObject::create();
    read->addString("message", text);
    if (hasId)
        read->addString("id", id);
    // Set before the text is judged, so the trace file also shows what a refusal said.
    trace = traceText(read);
    if (std::strcmp(text.text(), EmailService::AcceptedText) != 0) {
        e::Failure failure("Failed to send email");
        failure.add("From: %s <%s>", message->from()->name.text(), message->from()->email.text());
        for (const com::Retained<EmailMessageTo>& recipient : message->recipients())
            if (recipient->kind == EmailMessageTo::To)
                failure.add("To: %s <%s>", recipient->name.text(), recipient->email.text());
        failure.add("Subject: %s", message->subject.text());
        // The service's text is outside input and goes through the same quoting as a body.
        failure.add("Error: %s", quotedBody(text.text()).c_str());
        throw failure;
    }
    // The accepted text alone is not enough: with a status that is no success, or without an id,
    // the message is not marked as sent.
    if (!isSuccess(status) || !hasId || id.isEmpty())
        unexpected(status, body);
    // Both fields are set after the last test, so a failure above leaves them as send emptied
    // them.
    message->id = id;
    message->sent = true;
}

void readStatistics(int status, const std::string& body, EmailStatistics* answer, std::string& trace)
{
    // A refused key reads no totals: the account page shows the key as invalid.
    if (status == 401 || (isSuccess(status) && body.empty()))
        return;
    if (!isSuccess(status))
        unexpected(status, body);
    const json::JsonObject* object = objectOf(status, body);
    const json::JsonArray* stats = nullptr;
    const json::Json* only = nullptr;
    const json::JsonObject* stat = nullptr;
    // The totals are asked for as one period, so an array with no entry or with several is not
    // guessed at but refused.
    if (!object->findArray(stats, "stats") || !stats->isSingle(only) || !only->isObject(stat))
        unexpected(status, body);
    // Walks from the single entry through the named members and reads "total" in the last:
    // {"accepted"} gives accepted.total, {"failed", "permanent"} gives failed.permanent.total. A
    // missing step raises instead of counting as 0.
    auto total = [&](int32_t& value, std::initializer_list<const char*> path) {
        const json::JsonObject* at = stat;
        for (const char* member : path)
            if (!at->findObject(at, member))
                unexpected(status, body);
        if (!at->findNumber(value, "total"))
            unexpected(status, body);
    };
    // Collected in locals first: if the third total is missing, the answer has not taken the first
    // two.
    int32_t accepted = 0, delivered = 0, failed = 0;
    total(accepted, {"accepted"});
    total(delivered, {"delivered"});
    total(failed, {"failed", "permanent"});
    answer->_accepted = accepted;
    answer->_delivered = delivered;
    answer->_failed = failed;
    answer->_valid = true;
    json::JsonObject* read = json::JsonObject::create();
    read->addNumber("accepted", accepted);
    read->addNumber("delivered", delivered);
    read->addNumber("failed", failed);
    trace = traceText(read);
}

}  // namespace emailAnswer

// ---- The service -----------------------------------------------------------------------------

EmailService* EmailService::create(const EmailSettings* settings)
{
    if (settings == nullptr)
        throw e::Assertion("settings", __FILE__, __LINE__);
    EmailService* service = com::autorelease(new EmailService());
    // The copy makes the service independent of the caller's object, which may change or go away
    // while a thread is still using the service.
    service->_settings.copyFrom(*settings);
    return service;
}

EmailService* EmailService::createForApplication()
{
    Application* application = Application::singleton();
    if (application == nullptr)
        throw e::Assertion("Application::singleton()", __FILE__, __LINE__);
    return create(application->emailSettings());
}

const char* EmailService::builtHost() { return VANTO_EMAIL_HOST; }

const char* EmailService::webSite() { return VANTO_EMAIL_WEBSITE; }

// Unlike the other two operations this one does not ask whether the service is enabled: the
// settings page checks a newly typed key with settings that hold nothing but that key.
void EmailService::listDomains(adt::SortedList<com::String>& list)
{
    // Temporary objects made during the call are released when the scope ends; what must outlive
    // it is held by the caller's list.
    com::AutoreleaseScope scope;
    list.clear();
    http::Connection* connection = openConnection(_settings, _timeout);
    Answer answer = answerOf(connection->request(com::String("/v3/domains"), nullptr, nullptr));
    traced("domains.json",
           [&](std::string& trace) { emailAnswer::readDomains(answer.status, answer.body, list, trace); });
}

void EmailService::send(EmailMessage* message, com::Progress* progress)
{
    com::AutoreleaseScope scope;
    if (message == nullptr)
        throw e::Assertion("email", __FILE__, __LINE__);
    if (!_settings.enabled())
        throw e::Assertion("_settings.enabled()", __FILE__, __LINE__);
    if (message->from()->email.isEmpty())
        throw e::Assertion("!message->from()->email.isEmpty()", __FILE__, __LINE__);
    if (message->toIsEmpty())
        throw e::Assertion("!message->toIsEmpty()", __FILE__, __LINE__);
    message->id = com::String("");
    message->sent = false;
    // The addresses come from the database's rows: a row without a usable one is the user's to mend.
    if (!isPlainAddress(message->from()->email))
        notAnAddress("sender", 0, message->from());
    // Counts recipients of all kinds in the order added: after a To and a Cc, a faulty Bcc is
    // reported as recipient 3. One faulty address stops the message for everybody, before a
    // connection is opened.
    int position = 0;
    for (const com::Retained<EmailMessageTo>& recipient : message->recipients()) {
        ++position;
        if (!isPlainAddress(recipient->email))
            notAnAddress("recipient", position, recipient.get());
    }

    http::Form* form = http::Form::create(http::Form::MultiPart);
    const com::String sender = mailbox(message->from());
    form->addField(com::String("from"), sender);
    form->addField(com::String("h:Sender"), sender);
    form->addField(com::String("subject"), field(message->subject));
    // The body is converted without field(), since its line breaks belong to the HTML and must
    // stay.
    form->addField(com::String("html"),
                   com::String(com::utf8FromAnsi(message->html.text(), message->html.length()).c_str()));
    // Each recipient becomes a form field of its own, so three of kind To give three "to" fields
    // and no list has to be joined with commas.
    for (const com::Retained<EmailMessageTo>& recipient : message->recipients())
        form->addField(com::String(EmailMessageTo::formField(recipient->kind)), mailbox(recipient.get()));
    for (const com::Retained<EmailMessageFile>& file : message->files()) {
        if (!file->content)
            throw e::Assertion("file->content", __FILE__, __LINE__);
        // A picture the HTML shows by its Content-ID is shown in place only when its part says it is
        // a picture; an attachment is the reader's to open, whatever it holds.
        const char* type = file->kind == EmailMessageFile::Inline ? mime::pictureTypeOfName(file->name) : nullptr;
        form->addFile(com::String(EmailMessageFile::formField(file->kind)), field(file->name), file->content.get(),
                      type);
    }

    http::Connection* connection = openConnection(_settings, _timeout);
    const com::String path = com::String::formatted("/v3/%s/messages", domainSegment(_settings.domain()).text());
    Answer answer;
    // Only the request and the reading of its answer are covered. Once an answer has arrived, its
    // reader decides the outcome, and the doubt about delivery no longer applies.
    try {
        answer = answerOf(connection->request(path, form, progress));
    } catch (e::WinHttp& failure) {
        // Once connected, a time-out or a lost connection cannot tell whether the service took the
        // message: the caller must not send it again blindly.
        if (failure.code() == e::WinHttp::Timeout || failure.code() == e::WinHttp::ConnectionError) {
            failure.beginContext();
            failure.add("The e-mail service did not answer: the message may have been sent");
        }
        // The exception was caught by reference, so this passes on the same object with the added
        // context; other codes go on unchanged.
        throw;
    }
    traced("send.json", [&](std::string& trace) { emailAnswer::readSend(answer.status, answer.body, message, trace); });
}

void EmailService::loadStatistics(EmailStatistics* answer)
{
    com::AutoreleaseScope scope;
    if (answer == nullptr)
        throw e::Assertion("answer", __FILE__, __LINE__);
    // Reset before the enabled test, so a disabled service, a refused key and a failed request all
    // leave zeros marked as invalid.
    answer->reset();
    if (!_settings.enabled())
        return;
    http::Connection* connection = openConnection(_settings, _timeout);
    // The escaped domain cannot contribute a "?" of its own, so the query begins where this text
    // puts it. It asks for the three events that readStatistics needs, over one month.
    const com::String path =
        com::String::formatted("/v3/%s/stats/total?event=accepted&event=delivered&event=failed&duration=1m",
                               domainSegment(_settings.domain()).text());
    Answer read = answerOf(connection->request(path, nullptr, nullptr));
    traced("statistics.json",
           [&](std::string& trace) { emailAnswer::readStatistics(read.status, read.body, answer, trace); });
}
