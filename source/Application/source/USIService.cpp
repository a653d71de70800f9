/*
 * Verifies, creates and locates student identifiers by running a helper program as a child process
 * and exchanging XML documents with it over a pipe. An operation takes the lock, checks what must
 * be ready, builds its request in usiMessages, sends it through callForResponse and reads the
 * answer into the caller's structure. The order is fixed: a key store first, then a login, then
 * verify, create or locate. Two flags record how far that has come. A failed exchange ends the
 * helper and lowers both flags, so the sequence starts again, while an error the helper reports
 * leaves it running.
 */
#include <atomic>
#include <cstring>
#include <functional>
#include <mutex>
#include <string>
#include <system_error>

#include "Application/Application.h"
#include "Application/OutsideServices.h"
#include "core/comException.h"
#include "formats/xmlItem.h"
#include "formats/xmlWriter.h"
#include "io/comMemoryStream.h"
#include "io/comPipeStream.h"
#include "io/filePath.h"
#include "odbc/odbcTransaction.h"
#include "platform/ProcessStart.h"
#include "platform/Random.h"
#include "platform/System.h"
#include "recordclasses/alter/UniqueStudentIdentifierSettingsAlter.h"
#include "schema/ModelOfChoiceItem.h"
#include "values/comCalendar.h"

namespace {

// How long an ended helper is given to go on its own before it is killed.
constexpr int HelperGraceMilliseconds = 2000;

// Guards testHelper, which connect may read on one thread while a test sets it on another.
std::mutex testHelperLock;
std::string testHelper;

// The program's application, which the service cannot run without.
Application* signedInApplication()
{
    Application* found = Application::singleton();
    if (found == nullptr)
        throw e::Assertion("Application::singleton()", __FILE__, __LINE__);
    return found;
}

const char* stateCode(const com::State& state) { return state.isValid() ? state.code() : ""; }

// An element with the text, written self-closed when the text is empty.
xml::Item* put(xml::Item* parent, const char* name, const com::String& text)
{
    if (text.isEmpty())
        return parent->addElement(name);
    return parent->addElementWithText(name, text);
}

xml::Item* put(xml::Item* parent, const char* name, const char* text) { return put(parent, name, com::String(text)); }

xml::Item* putDate(xml::Item* parent, const char* name, const com::Clock& date)
{
    return put(parent, name, date.isNull() ? "" : date.isoDateText());
}

// Never returns null: usiMessages::unexpected throws, so callers may use the result without a
// test. Elements that may be absent are asked for with hasChild first.
const xml::Item* childOf(const xml::Item* parent, const char* name)
{
    xml::Item* found = nullptr;
    if (!parent->findChild(xml::Element, name, found))
        usiMessages::unexpected(parent, name);
    return found;
}

com::String textOf(const xml::Item* parent, const char* name)
{
    com::String text;
    if (!childOf(parent, name)->getText(text))
        usiMessages::unexpected(parent, name);
    return text;
}

bool hasChild(const xml::Item* parent, const char* name)
{
    xml::Item* found = nullptr;
    return parent->findChild(xml::Element, name, found);
}

bool isText(const com::String& text, const char* word) { return std::strcmp(text.text(), word) == 0; }

// The code of a word in a list, or -1.
int codeOf(const com::String& text, std::initializer_list<const char*> words)
{
    // The position in the list is the code: "Valid" in {"Deactivated", "Invalid", "Valid"} gives
    // 2. Callers store or switch on that number, so reordering a list changes the meaning of the
    // result.
    int code = 0;
    for (const char* word : words) {
        if (isText(text, word))
            return code;
        ++code;
    }
    return -1;
}

std::vector<USIError> readErrors(const xml::Item* element)
{
    std::vector<USIError> errors;
    xml::Item::Iterate walk(element, xml::Element, "error");
    for (xml::Item* error = nullptr; walk.next(error);)
        errors.push_back({textOf(error, "code"), textOf(error, "message")});
    return errors;
}

// Turns a helper's error into lines: the details first, then type, message and an optional reason.
// An error nested inside is added the same way below, so the outermost cause is read first.
void addErrorLines(e::Failure& failure, const xml::Item* error)
{
    xml::Item::Iterate walk(error, xml::Element, "detail");
    for (xml::Item* detail = nullptr; walk.next(detail);) {
        // The helper's text goes in as an argument and not as the format, so a percent sign in it
        // is printed as it is.
        failure.add("%s", textOf(detail, "title").text());
        failure.add(" - Code: %s", textOf(detail, "code").text());
        failure.add(" - Message: %s", textOf(detail, "message").text());
    }
    failure.add("%s", textOf(error, "type").text());
    failure.add(" - Message: %s", textOf(error, "message").text());
    if (hasChild(error, "reason"))
        failure.add(" - Reason: %s", textOf(error, "reason").text());
    xml::Item* inner = nullptr;
    if (error->findChild(xml::Element, "error", inner))
        addErrorLines(failure, inner);
}

std::string compactText(const xml::Item* document)
{
    com::MemoryStream* stream = com::MemoryStream::create(4096);
    com::Stream::Sink sink(stream);
    document->writeDocument(sink, 0);
    return std::string(stream->bytes(), size_t(stream->size()));
}

// Throws when the file cannot be written, so the operation around it fails too and does not go on
// without its diagnostic copy.
void writeDiagnosticFile(const xml::Item* document, const char* name)
{
    file::Path folder;
    signedInApplication()->documentsFolder(folder, com::String("USI"));
    file::Path path;
    path.setFolderAndName(folder, name);
    // The answers name students, their dates of birth and identifiers: the user's own to read.
    if (platform::Result<void> written = platform::writePrivateFile(path.native(), compactText(document)); !written) {
        e::Win32 failure = e::Win32::fromErrno(written.error().code(), "CreateFile");
        failure.add("Could not write file");
        failure.add(" - File: %s", path.cString());
        throw failure;
    }
}

void addContext(com::Exception& failure, const char* line)
{
    failure.beginContext();
    failure.add("%s", line);
}

// Reads exactly `count` bytes; the helper's end before them fails as a broken pipe.
void readExactly(com::NamedPipeServer* pipe, char* into, int32_t count)
{
    // One read may give fewer bytes than asked, so the loop goes on from where the last one ended,
    // asking for at most BufferSize at a time. Asked for 10 bytes and given 4, it next asks for 6
    // at offset 4. A read of nothing counts as the end.
    int32_t done = 0;
    while (done < count) {
        int32_t read = 0;
        pipe->read(into + done, std::min(count - done, com::NamedPipeServer::BufferSize), read);
        if (read <= 0)
            throw e::Failure(com::String::formatted("Read %d bytes, had asked for %d bytes", done, count));
        done += read;
    }
}

}  // namespace

// ---- Requests --------------------------------------------------------------------------------

namespace usiMessages {

// Gives back two things: the document, which is what gets sent, and through the reference the
// element named after the operation, into which the caller puts its fields.
xml::Item* newRequest(const char* operation, xml::Item*& element)
{
    xml::Item* document = xml::Item::createDocumentWithProlog("1.0", "utf-8");
    element = document->addElement("request")->addElement(operation);
    return document;
}

xml::Item* setKeyStoreRequest(const com::String& text)
{
    // The writer leaves references that are already there alone: with every "&" written as a
    // reference first, one that begins a reference of the key store's own reaches the helper as
    // the characters it was.
    com::String escaped(text);
    xml::escapeAmpersands(escaped);
    xml::Item* element = nullptr;
    xml::Item* document = newRequest("set-key-store", element);
    if (!escaped.isEmpty())
        element->addText(escaped);
    return document;
}

// With diagnostic set the password element is still there but empty, so the copy for the disk has
// the same shape as the request that is sent.
xml::Item* loginRequest(const com::String& rto, const com::String& alias, const com::String& password,
                        const com::String& login, bool diagnostic)
{
    xml::Item* element = nullptr;
    xml::Item* document = newRequest("login", element);
    put(element, "rto", rto);
    put(element, "alias", alias);
    put(element, "password", diagnostic ? com::String() : password);
    put(element, "login", login);
    put(element, "renew", "no");
    return document;
}

xml::Item* verifyRequest(const USIVerify& request)
{
    xml::Item* element = nullptr;
    xml::Item* document = newRequest("verify", element);
    put(element, "usi", request.usi);
    put(element, "surname", request.surname);
    put(element, "given-name", request.givenName);
    putDate(element, "date-of-birth", request.dateOfBirth);
    return document;
}

// The identity document is required and is checked before anything is built.
xml::Item* createRequest(const USICreate& request, const com::String& requestId)
{
    if (!request.document)
        throw e::Assertion("create->document()", __FILE__, __LINE__);
    xml::Item* element = nullptr;
    xml::Item* document = newRequest("create", element);
    put(element, "country-of-birth-code", request.countryOfBirthCode);
    putDate(element, "date-of-birth", request.dateOfBirth);
    put(element, "email", request.email);
    put(element, "gender", request.gender);
    put(element, "given-name", request.givenName);
    put(element, "middle-names", request.middleNames);
    put(element, "mobile", request.mobile);
    put(element, "national-address-1", request.nationalAddress1);
    put(element, "national-address-2", request.nationalAddress2);
    put(element, "national-postcode", request.nationalPostcode);
    put(element, "national-state", stateCode(request.nationalState));
    put(element, "national-suburb", request.nationalSuburb);
    put(element, "phone", request.phone);
    put(element, "residential-country-code", request.residentialCountryCode);
    put(element, "surname", request.surname);
    put(element, "town-or-city-of-birth", request.townOrCityOfBirth);
    // Which element appears here depends on the kind of document: each class writes its own, such
    // as "passport" or "medicare", with its own fields.
    request.document->write(element);
    put(element, "request-id", requestId);
    return document;
}

// A field whose flag is off is sent as an empty element and not left out, so the request has the
// same elements in the same order whatever the user chose.
xml::Item* locateRequest(const USILocate& request, const com::String& requestId)
{
    const com::String none;
    xml::Item* element = nullptr;
    xml::Item* document = newRequest("locate", element);
    putDate(element, "date-of-birth", request.dateOfBirth);
    put(element, "email", request.sendEmail ? request.email : none);
    put(element, "gender", request.gender);
    if (request.givenName.isEmpty()) {
        // A person with a single name: it goes alone, whatever the flags say.
        put(element, "given-name", none);
        put(element, "middle-names", none);
        put(element, "surname", none);
        put(element, "single-name", request.surname);
    } else {
        put(element, "given-name", request.sendGivenName ? request.givenName : none);
        put(element, "middle-names", request.sendMiddleNames ? request.middleNames : none);
        put(element, "surname", request.surname);
        put(element, "single-name", none);
    }
    put(element, "mobile", request.sendMobile ? request.mobile : none);
    put(element, "residential-country-code", request.residentialCountryCode);
    put(element, "town-or-city-of-birth", request.sendTownOrCityOfBirth ? request.townOrCityOfBirth : none);
    put(element, "request-id", requestId);
    return document;
}

// Joins the counter, as eight hexadecimal digits, with the low 24 bits of the time in seconds, as
// six. Counter 26 at second 16777217 gives "Vanto0000001a@000001". The time part repeats after
// 16777216 seconds, about 194 days, so telling requests apart rests mainly on the counter.
com::String requestId(int32_t counter, int64_t localTime)
{
    const int64_t seconds = localTime / com::Clock::Second;
    return com::String::formatted("Vanto%08x@%06x", unsigned(counter), unsigned(seconds & 0xFFFFFF));
}

// ---- Answers ---------------------------------------------------------------------------------

int readLogin(const xml::Item* response)
{
    // A wrong password is an ordinary answer, returned as 1 so that the user can be asked again.
    // Otherwise a "login" element must be present, and an answer with neither raises an error.
    if (hasChild(response, "wrong-password"))
        return 1;
    childOf(response, "login");
    return 0;
}

// Starts from an empty list, so nothing of an earlier answer remains. An empty "logged-in" element
// means that nobody is logged in.
void readCredentials(const xml::Item* response, USICredentials& credentials)
{
    credentials = USICredentials();
    const com::String loggedIn = textOf(response, "logged-in");
    xml::Item::Iterate walk(response, xml::Element, "credential");
    for (xml::Item* field = nullptr; walk.next(field);) {
        USICredential credential;
        credential.alias = textOf(field, "alias");
        credential.deviceName = textOf(field, "device-name");
        credential.organisationABN = textOf(field, "organisation-abn");
        credential.organisationLegalName = textOf(field, "organisation-legal-name");
        credential.notAfter = textOf(field, "not-after");
        credential.isValid = isText(textOf(field, "is-valid"), "true");
        credentials.list.push_back(credential);
        // Holds the index of the credential just added: after the third one the size is 3 and the
        // index 2. Should two share the alias, the later one is kept.
        if (!loggedIn.isEmpty() && isText(credential.alias, loggedIn.text()))
            credentials.loggedIn = int(credentials.list.size()) - 1;
    }
}

// All four texts are read before the request is changed, so an answer lacking one of them leaves
// it as it was.
void readVerify(const xml::Item* response, USIVerify& request)
{
    const xml::Item* verify = childOf(response, "verify");
    const com::String status = textOf(verify, "status");
    const com::String surname = textOf(verify, "surname");
    const com::String givenName = textOf(verify, "given-name");
    const com::String dateOfBirth = textOf(verify, "date-of-birth");
    // A status outside the list gives -1 and counts as Invalid, the cautious choice, instead of
    // raising an error.
    switch (codeOf(status, {"Deactivated", "Invalid", "Valid"})) {
    case 0: request.status = USIVerify::Deactivated; break;
    case 2: request.status = USIVerify::Valid; break;
    default: request.status = USIVerify::Invalid; break;
    }
    request.surnameMatch = isText(surname, "Match");
    request.givenNameMatch = isText(givenName, "Match");
    request.dateOfBirthMatch = isText(dateOfBirth, "Match");
    // Valid speaks for the identifier alone. With the surname and date of birth matching but not
    // the given name, the status becomes PartlyValid; Invalid and Deactivated stay as they are,
    // whatever matched.
    if (request.status == USIVerify::Valid &&
        !(request.surnameMatch && request.givenNameMatch && request.dateOfBirthMatch))
        request.status = USIVerify::PartlyValid;
}

// Everything is read into locals first, so an answer that turns out malformed leaves the request
// with the values USIService::create gave it. Unlike the status in readVerify, an unknown word
// raises an error here.
void readCreate(const xml::Item* response, USICreate& request)
{
    const xml::Item* create = childOf(response, "create");
    const com::String usi = textOf(create, "usi");
    const int result = codeOf(textOf(create, "result"), {"Success", "Failure", "MatchFound"});
    if (result < 0)
        unexpected(create, "result");
    const int verified = codeOf(textOf(create, "verified"), {"False", "True", "NotRequired"});
    if (verified < 0)
        unexpected(create, "verified");
    std::vector<USIError> errors = readErrors(create);
    request.usi = usi;
    request.result = result;
    request.verified = verified;
    request.errors = std::move(errors);
}

// Works like readCreate: the request changes only after the whole answer has been understood.
void readLocate(const xml::Item* response, USILocate& request)
{
    const xml::Item* locate = childOf(response, "locate");
    const com::String usi = textOf(locate, "usi");
    const int result = codeOf(textOf(locate, "result"),
                              {"Exact", "MultipleExact", "MultipleNoContactMatch", "NoIdenticalStrongPartial",
                               "NoMatch", "SingleNoContactMatch"});
    if (result < 0)
        unexpected(locate, "result");
    const com::String message = textOf(locate, "message");
    std::vector<USIError> errors = readErrors(locate);
    request.usi = usi;
    request.result = result;
    request.splitMessage(message);
    request.errors = std::move(errors);
}

// Errors come in two shapes: with a "message" child they are structured and go to addErrorLines,
// otherwise the element's own text is the whole message. Either way the method ends by throwing.
void raiseError(const xml::Item* error)
{
    if (hasChild(error, "message")) {
        e::Failure failure;
        addErrorLines(failure, error);
        throw failure;
    }
    com::String text;
    if (!error->getText(text))
        unexpected(error->parentItem(), "error");
    throw e::Failure(text);
}

// Always throws; childOf and others rely on that and do not test for null afterwards. The path
// shows where in the answer the element was looked for.
void unexpected(const xml::Item* within, const char* element)
{
    com::String path;
    if (within != nullptr)
        within->path(path);
    e::Failure failure("The USI helper gave an unexpected answer");
    failure.add(" - Element: %s/%s", path.text(), element);
    throw failure;
}

}  // namespace usiMessages

// ---- Documents -------------------------------------------------------------------------------

USIBirthCertificate* USIBirthCertificate::create() { return com::autorelease(new USIBirthCertificate()); }

void USIBirthCertificate::write(xml::Item* create) const
{
    xml::Item* element = create->addElement("birth-certificate");
    put(element, "certificate-number", certificateNumber);
    putDate(element, "printed-date", printedDate);
    putDate(element, "registration-date", registrationDate);
    put(element, "registration-number", registrationNumber);
    put(element, "registration-state", stateCode(registrationState));
    put(element, "registration-year", registrationYear);
}

USIDriversLicence* USIDriversLicence::create() { return com::autorelease(new USIDriversLicence()); }

void USIDriversLicence::write(xml::Item* create) const
{
    xml::Item* element = create->addElement("drivers-licence");
    put(element, "number", number);
    put(element, "state", stateCode(state));
}

USIMedicare* USIMedicare::create() { return com::autorelease(new USIMedicare()); }

// The colour is required and is checked before the element is added, so a failure does not leave
// half a card in the request.
void USIMedicare::write(xml::Item* create) const
{
    if (cardColour == nullptr)
        throw e::Assertion("_cardColour", __FILE__, __LINE__);
    const char* colour = com::Atom::text(cardColour->name());
    xml::Item* element = create->addElement("medicare");
    put(element, "card-number", cardNumber);
    put(element, "individual-number", com::String::formatted("%d", individualNumber));
    com::String expiry;
    if (!expiryDate.isNull()) {
        com::Calendar date;
        date.setClock(expiryDate);
        // A green card expires by month, other colours by day: 31 March 2027 is sent as "2027-03"
        // for green and as "2027-03-31" otherwise. Without a date the element is empty.
        expiry = std::strcmp(colour, "green") == 0
            ? com::String::formatted("%04d-%02d", date.year, date.month)
            : com::String::formatted("%04d-%02d-%02d", date.year, date.month, date.day);
    }
    put(element, "expiry-date", expiry);
    put(element, "card-colour", colour);
    put(element, "name-line-1", nameLine1);
    put(element, "name-line-2", nameLine2);
    put(element, "name-line-3", nameLine3);
    put(element, "name-line-4", nameLine4);
}

USIPassport* USIPassport::create() { return com::autorelease(new USIPassport()); }

void USIPassport::write(xml::Item* create) const { put(create->addElement("passport"), "number", number); }

USIVisa* USIVisa::create() { return com::autorelease(new USIVisa()); }

void USIVisa::write(xml::Item* create) const { put(create->addElement("visa"), "passport-number", passportNumber); }

// ---- The channel -----------------------------------------------------------------------------

USIService::USIService() = default;

// An exception leaving a destructor would end the program, so whatever disconnect may still throw,
// such as from taking the lock, stops here.
USIService::~USIService()
{
    try {
        disconnect();
    } catch (...) {
    }
}

bool USIService::isDevelopmentLayout()
{
    file::Path folder;
    if (Application* application = Application::singleton())
        application->installationFolder(folder);
    else
        folder.executableFolder();
    return isDevelopmentFolder(folder);
}

void USIService::setHelperForTesting(const char* program)
{
    std::lock_guard<std::mutex> hold(testHelperLock);
    testHelper = program ? program : "";
}

namespace {

std::atomic<int> connectWait{USIService::ConnectMilliseconds};

}  // namespace

void USIService::setConnectMillisecondsForTesting(int milliseconds)
{
    // Zero brings the usual waiting time back.
    connectWait = milliseconds != 0 ? milliseconds : ConnectMilliseconds;
}

// Does nothing while a pipe is open, so operations call it freely before they send. It takes no
// lock itself: the caller must hold _lock.
void USIService::connect()
{
    if (_pipe)
        return;
    file::Path helper;
    {
        std::lock_guard<std::mutex> hold(testHelperLock);
        if (!testHelper.empty())
            helper = file::Path::fromNative(testHelper);
    }
    if (helper.isEmpty()) {
        file::Path folder;
        if (Application* application = Application::singleton())
            application->installationFolder(folder);
        else
            folder.executableFolder();
        helperPath(helper, folder);
    }
    // A new helper process knows neither key store nor login, so both flags must fall before it
    // starts.
    _keyStoreReady = false;
    _loginReady = false;
    // The random number, padded to eight digits, keeps programs running side by side from meeting
    // on one pipe: 1234 gives "vanto#00001234".
    const com::String name =
        com::String::formatted("\\\\.\\pipe\\vanto#%08u", unsigned(platform::randomUpTo(100000000)));
    com::Retained<com::NamedPipeServer> pipe(com::NamedPipeServer::create(name));
    const std::string socket = pipe->socketPath();
    pid_t started = 0;
    try {
        started = platform::startProcess(helper.native(), {socket}, std::string());
    } catch (const std::system_error& failure) {
        e::Win32 error = e::Win32::fromErrno(failure.code().value(), "ShellExecuteEx");
        error.add("Could not run executable");
        error.add(" - File: %s", helper.cString());
        error.add(" - Folder: %s", "");
        error.add(" - Paramater: %s", com::ansiFromUtf8(socket.c_str()).c_str());
        throw error;
    }
    // From here on a child process is running. If it does not connect in time it is ended before
    // the error goes on, or it would stay behind with nothing holding its process number.
    try {
        pipe->expectClient(started);
        pipe->connect(connectWait.load());
    } catch (...) {
        platform::endChildProcess(started, HelperGraceMilliseconds);
        throw;
    }
    // The members are set last, so an open _pipe means a helper that has connected.
    _pipe = pipe;
    _helper = started;
}

// The pipe is closed first, which lets the helper notice the end and leave within the grace time
// before it is killed.
void USIService::endHelper()
{
    if (_pipe) {
        _pipe->close();
        _pipe.clear();
    }
    if (_helper != 0) {
        const pid_t helper = _helper;
        // Cleared before the process is ended, so that a throw from endChildProcess does not make
        // a later call end the same number again, which by then may belong to another process.
        _helper = 0;
        platform::endChildProcess(helper, HelperGraceMilliseconds);
    }
}

// Also called from inside operations that already hold _lock, as when call fails, so the lock must
// allow the same thread to enter again. Errors while ending the helper are dropped, and the flags
// fall in any case.
void USIService::disconnect()
{
    com::Critical::Enter enter(_lock);
    try {
        endHelper();
    } catch (...) {
    }
    _keyStoreReady = false;
    _loginReady = false;
}

// Sends one document and waits for one answer. Any failure, even a request that is too long, ends
// the helper: after a broken exchange the pipe may hold part of a message, and the next answer
// would be read from the wrong place. The key store must then be loaded again.
xml::Item* USIService::call(const xml::Item* document)
{
    try {
        const std::string request = compactText(document);
        if (request.size() > size_t(LongestMessage)) {
            e::Failure failure("Request is too long for the USI helper");
            failure.add(" - Length: %zu", request.size());
            throw failure;
        }
        const std::size_t n = request.size();
        // A message goes out as three length bytes, lowest first, followed by the text. A request
        // of 70000 bytes starts with 112, 17, 1, since 112 + 17 * 256 + 1 * 65536 = 70000. Three
        // bytes can state at most 16777215.
        const unsigned char length[3] = {static_cast<unsigned char>(n & 0xFF),
                                         static_cast<unsigned char>((n >> 8) & 0xFF),
                                         static_cast<unsigned char>((n >> 16) & 0xFF)};
        _pipe->writeAll(length, 3);
        _pipe->writeAll(request.data(), int32_t(n));
        unsigned char answerLength[3] = {0, 0, 0};
        readExactly(_pipe, reinterpret_cast<char*>(answerLength), 3);
        const int32_t m = answerLength[0] + 256 * answerLength[1] + 65536 * answerLength[2];
        // Every request gets a document: nothing at all is a helper out of step.
        if (m == 0)
            throw e::Failure("The USI helper sent an empty answer");
        com::MemoryStream* answer = com::MemoryStream::create(m);
        answer->setSize(m);
        readExactly(_pipe, const_cast<char*>(answer->bytes()), m);
        answer->seekFromBeginning(0);
        return xml::Item::readStrict(answer, nullptr, nullptr);
    } catch (com::Exception& failure) {
        addContext(failure, "Could not call USI service");
        disconnect();
        throw;
    }
}

// The reference is used both ways: it brings the request and leaves holding the answer, of which
// the returned element is a part.
xml::Item* USIService::callForResponse(xml::Item*& document)
{
    document = call(document);
    // Written before the error is looked for, so an answer that reports one is already on disk
    // when the exception goes up.
    writeDiagnosticFile(document, "error.xml");
    xml::Item* response = document->body("response");
    xml::Item* error = nullptr;
    // An error reported here came in a complete answer, so the pipe is still in step and the
    // connection is kept.
    if (response->findChild(xml::Element, "error", error))
        usiMessages::raiseError(error);
    return response;
}

// Takes the stored number and leaves the next one in the row: with 41 stored, this request uses 41
// and the row then holds 42. The transaction is its own and is committed before the method
// returns.
com::String USIService::nextRequestId()
{
    int32_t counter = 0;
    {
        odbc::Transaction transaction(signedInApplication()->alterCommand());
        UniqueStudentIdentifierSettingsAlter row;
        row.selectSingleton(transaction.command());
        counter = row.requestGenerator.storage().value();
        row.requestGenerator.storage().set(counter + 1);
        row.save(transaction);
        transaction.commit();
    }
    return usiMessages::requestId(counter, com::localNow());
}

// ---- Operations ------------------------------------------------------------------------------

void USIService::operation(const char* contextLine, const std::function<void()>& step)
{
    // Adds what was being attempted to a failure and passes the same exception on, so its type is
    // kept. Where operations nest, the inner line is added before the outer one.
    try {
        step();
    } catch (com::Exception& failure) {
        addContext(failure, contextLine);
        throw;
    }
}

// Operations call this outside their step, so a call out of order shows as a plain assertion
// without a context line.
void USIService::requireReady(bool login) const
{
    if (!_keyStoreReady)
        throw e::Assertion("_keyStoreReady", __FILE__, __LINE__);
    if (login && !_loginReady)
        throw e::Assertion("_loginReady", __FILE__, __LINE__);
}

// Gives the helper a key store, starting one if needed. _keyStoreReady stays down here;
// loadKeyStore and saveKeyStore raise it when their own steps are done.
void USIService::setKeyStore(const com::String& text)
{
    com::Critical::Enter enter(_lock);
    com::AutoreleaseScope scope;
    operation("Could not set key store", [&] {
        _keyStoreReady = false;
        _loginReady = false;
        connect();
        xml::Item* document = usiMessages::setKeyStoreRequest(text);
        callForResponse(document);
    });
}

// Costs nothing once a key store is ready, so it can be called before each use.
void USIService::loadKeyStore()
{
    com::Critical::Enter enter(_lock);
    com::AutoreleaseScope scope;
    if (_keyStoreReady)
        return;
    operation("Could not load key store", [&] {
        UniqueStudentIdentifierSettingsAlter row;
        // Without a stored key store this leaves the step quietly: no error is raised, and
        // _keyStoreReady stays false, which listCredentials reports as false and login refuses.
        if (!row.loadSingleton() || row.keyStore.isNull())
            return;
        com::MemoryStream* bytes = row.keyStore.stream()->toMemoryStream(nullptr);
        setKeyStore(com::String(bytes->bytes(), bytes->size()));
        _keyStoreReady = true;
    });
}

void USIService::saveKeyStore(const com::String& text)
{
    com::Critical::Enter enter(_lock);
    com::AutoreleaseScope scope;
    operation("Could not save key store", [&] {
        // Ends the running helper, so the new key store is tried by a fresh process that holds
        // nothing of the old one and no login.
        disconnect();
        // The helper takes the key store before the row is written: one it refuses is never stored.
        setKeyStore(text);
        odbc::Transaction transaction(signedInApplication()->alterCommand());
        UniqueStudentIdentifierSettingsAlter row;
        row.selectSingleton(transaction.command());
        com::MemoryStream* bytes = com::MemoryStream::create(text.length());
        bytes->writeAll(text.text(), text.length());
        row.keyStore.set(bytes);
        // The first save starts the request numbers at 1; later saves leave the count alone, since
        // starting over would give out used numbers again.
        if (row.requestGenerator.isNull())
            row.requestGenerator.storage().set(1);
        row.save(transaction);
        transaction.commit();
        // Raised after the commit. If saving fails the flag stays down, and loadKeyStore then
        // sends the helper the key store that is really stored.
        _keyStoreReady = true;
    });
}

// False means that no key store is ready, and the list is then empty; a failure in the exchange is
// thrown instead.
bool USIService::listCredentials(USICredentials& credentials)
{
    com::Critical::Enter enter(_lock);
    com::AutoreleaseScope scope;
    credentials = USICredentials();
    if (!_keyStoreReady)
        return false;
    operation("Could not list credentials", [&] {
        connect();
        xml::Item* element = nullptr;
        xml::Item* document = usiMessages::newRequest("list-credentials", element);
        usiMessages::readCredentials(callForResponse(document), credentials);
    });
    return true;
}

// Returns 0 when logged in and 1 for a wrong password; other failures are thrown. It needs a key
// store but no earlier login.
int USIService::login(const com::String& alias, const com::String& password)
{
    com::Critical::Enter enter(_lock);
    com::AutoreleaseScope scope;
    requireReady(false);
    int answer = 1;
    operation("Could not login", [&] {
        // Lowered before the attempt, so a wrong password or a failure leaves the service logged
        // out even if another credential was logged in before.
        _loginReady = false;
        connect();
        const com::String& rto = signedInApplication()->trainingOrganisationIdentifier();
        const com::String& user = signedInApplication()->loginName();
        // The copy on disk never holds the password: it goes to the helper over the pipe alone.
        writeDiagnosticFile(usiMessages::loginRequest(rto, alias, password, user, true), "login-request.xml");
        xml::Item* document = usiMessages::loginRequest(rto, alias, password, user, false);
        xml::Item* response = callForResponse(document);
        // By now callForResponse has put the answer in place of the request, so this file holds
        // the response and not the password.
        writeDiagnosticFile(document, "login-response.xml");
        answer = usiMessages::readLogin(response);
        _loginReady = answer == 0;
    });
    return answer;
}

void USIService::logout()
{
    com::Critical::Enter enter(_lock);
    com::AutoreleaseScope scope;
    requireReady(false);
    operation("Could not logout", [&] {
        // Lowered before the request goes, so even a logout that fails demands a new login before
        // the next verify, create or locate.
        _loginReady = false;
        connect();
        xml::Item* element = nullptr;
        xml::Item* document = usiMessages::newRequest("logout", element);
        callForResponse(document);
    });
}

void USIService::verify(USIVerify* request)
{
    com::Critical::Enter enter(_lock);
    com::AutoreleaseScope scope;
    if (request == nullptr)
        throw e::Assertion("request", __FILE__, __LINE__);
    requireReady(true);
    // Set before the exchange, so a failure cannot leave the status of an earlier check looking
    // like this one's result.
    request->status = USIVerify::Invalid;
    operation("Could not verify USI", [&] {
        connect();
        xml::Item* document = usiMessages::verifyRequest(*request);
        usiMessages::readVerify(callForResponse(document), *request);
    });
}

void USIService::create(USICreate* request)
{
    com::Critical::Enter enter(_lock);
    com::AutoreleaseScope scope;
    if (request == nullptr)
        throw e::Assertion("request", __FILE__, __LINE__);
    requireReady(true);
    if (!request->document)
        throw e::Assertion("create->document()", __FILE__, __LINE__);
    // Clears what an earlier try left behind: if the exchange fails, the request reads as a
    // failure with no errors listed, never as an old success.
    request->errors.clear();
    request->result = USICreate::Failure;
    request->verified = USICreate::NotRequired;
    operation("Could not create USI", [&] {
        connect();
        // The number is committed before the request goes: one that then fails has used it.
        xml::Item* document = usiMessages::createRequest(*request, nextRequestId());
        usiMessages::readCreate(callForResponse(document), *request);
    });
}

void USIService::locate(USILocate* request)
{
    com::Critical::Enter enter(_lock);
    com::AutoreleaseScope scope;
    if (request == nullptr)
        throw e::Assertion("request", __FILE__, __LINE__);
    requireReady(true);
    request->errors.clear();
    // Until an answer has been read the result stands at no match; as in create, each attempt uses
    // up a request number, even one that fails afterwards.
    request->result = USILocate::NoMatch;
    operation("Could not locate USI", [&] {
        connect();
        xml::Item* document = usiMessages::locateRequest(*request, nextRequestId());
        usiMessages::readLocate(callForResponse(document), *request);
    });
}
