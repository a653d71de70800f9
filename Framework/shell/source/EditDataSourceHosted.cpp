// The hosted sign-in of the edit data source page: the e-mail and code states, the worker threads
// that talk to the hosted service over HTTPS, and the form a verified sign-in fills.
//
// The wire format is the service's: JSON bodies, an e-mail request signed with the installation's
// key (RSA with SHA-1 over "timestamp|email|login", the local time without a zone), and the
// access token of a verified code as a Bearer authorization.
#include <mutex>

#include "core/comException.h"
#include "crypto/RSAPrivateKey.h"
#include "crypto/RSARequest.h"
#include "crypto/RSASigner.h"
#include "formats/Json.h"
#include "http/httpRequest.h"
#include "odbc/odbcSignOn.h"
#include "shell/EditDataSourcePage.h"
#include "shell/PageModel.h"
#include "shell/SslTexts.h"
#include "shell/StepsDisplay.h"
#include "system/comProgress.h"
#include "toolkit/qvGrid.h"
#include "toolkit/qvLay.h"
#include "toolkit/qvLightbox.h"
#include "toolkit/qvPageController.h"
#include "toolkit/qvWrite.h"
#include "values/comCalendar.h"

namespace framework {

// ---- Installation settings -------------------------------------------------------------------

namespace hosted {

namespace {
// The port and the key share one lock. An empty key means that none is installed, which
// setHostedKind() tests for.
struct Settings {
    std::mutex lock;
    int port = 443;
    com::String signingKey;
};
Settings& settings()
{
    // Made at the first call, which the language runs once even when threads race for it. It is
    // never deleted, so it stays usable while other static objects are destroyed at exit.
    static Settings* s = new Settings();
    return *s;
}
}  // namespace

int port()
{
    std::lock_guard<std::mutex> guard(settings().lock);
    return settings().port;
}

// Affects connections opened afterwards: openConnection() reads the port only at the moment it
// opens one.
void setPort(int value)
{
    std::lock_guard<std::mutex> guard(settings().lock);
    settings().port = value;
}

com::String signingKey()
{
    // The returned text is made before the guard is let go, so it is not read while
    // setSigningKey() is replacing it.
    std::lock_guard<std::mutex> guard(settings().lock);
    return settings().signingKey;
}

void setSigningKey(const com::String& pkcs8Base64)
{
    std::lock_guard<std::mutex> guard(settings().lock);
    // The text is only stored. It is parsed in setHostedKind(), so a text that is no key raises
    // nothing here, and a page that already holds a key keeps it.
    settings().signingKey = pkcs8Base64;
}

}  // namespace hosted

// ---- The worker threads ----------------------------------------------------------------------

namespace {

// The file and line reported are those of this helper, so the expression is what tells one caller
// from another.
[[noreturn]] void assertion(const char* expression) { throw e::Assertion(expression, __FILE__, __LINE__); }

// A reply of the hosted service that the exchange cannot use. The service's bytes are outside
// input, so the user is told which reply and which field were wrong, to pass on to the service,
// and the thread's context line says what did not happen.
[[noreturn]] void badReply(const char* path, const char* field, const char* fault)
{
    e::Failure failure("The hosted service's reply could not be read");
    failure.add("Reply: %s", path);
    // The field is null when the reply as a whole is at fault, and its line is then left out. A
    // certificate reply without its text gives "Reply: /api/certificate", "Field: certificate" and
    // "Fault: missing or not a text".
    if (field)
        failure.add("Field: %s", field);
    failure.add("Fault: %s", fault);
    throw failure;
}

const char* const notAText = "missing or not a text";

// The common frame of the three worker threads. run() reports the step and gives failures their
// context, work() does the exchange, and post() and token() are its tools. Results are left in
// objects that the page holds too; the page takes them up in threadDidFinish().
class EditDataSourceThread : public qv::Thread {
public:
    // The step and context texts are kept as pointers and not copied, so they must outlive the
    // thread; the derived classes pass literals.
    EditDataSourceThread(qv::Page* page, http::Connection* connection, const char* step, const char* context)
        : qv::Thread(page), _connection(connection), _step(step), _context(context)
    {}
    void dealloc() override
    {
        _connection.clear();
        qv::Thread::dealloc();
    }
    // The step shown while the request runs; a failure tells what did not happen.
    int32_t run(com::Progress* progress) override
    {
        try {
            // The scope lies inside the try, so it is left before the handler below runs, and what
            // was autoreleased during the request is let go on failure as well as on success.
            com::AutoreleaseScope scope;
            // Without a progress the request runs all the same, unreported.
            if (progress)
                progress->beginStep(_step)->clearPercent();
            work();
        } catch (com::Exception& failure) {
            // The exception is caught by reference and rethrown with a bare throw, so the context
            // is added to the same object, and its type and earlier details are kept.
            failure.beginContext();
            failure.add(_context);
            throw;
        }
        return 0;
    }

protected:
    // Runs on the worker thread. It leaves its result in the object shared with the page and tells
    // of failure by throwing.
    virtual void work() = 0;
    // Posts the body and reads the reply, which must be a JSON object.
    json::JsonObject* post(const char* path, const json::Json* body, const com::String& accessToken)
    {
        http::PostJson* request = http::PostJson::create(body);
        // The two sign-in requests pass an empty token and so carry no authorization; the access
        // token is what they are made to obtain.
        if (!accessToken.isEmpty())
            request->setAuthorization(com::String::formatted("Bearer %s", accessToken.text()));
        json::Json* reply = json::Json::parse(_connection->requestStream(path, request, nullptr));
        json::JsonObject* object = nullptr;
        // No reply and a reply of another JSON kind, such as a list, are both refused here, so
        // callers can use the returned object without a null test.
        if (!reply || !reply->isObject(object))
            badReply(path, nullptr, "not a JSON object");
        return object;
    }
    // Posts one of the two sign-in requests, whose replies share a shape: the token on success, an
    // empty text when the service asks again (the retry flag), else its error.
    com::String token(const char* path, const json::Json* body, const char* tokenKey, const char* retryKey)
    {
        json::JsonObject* object = post(path, body, com::String());
        bool success = false;
        // A reply without a true or false here is a broken reply. It is kept apart from a false,
        // which is the service's proper refusal.
        if (!object->findBoolean(success, "success"))
            badReply(path, "success", "missing or not true or false");
        com::String s;
        if (success) {
            if (!object->findString(s, tokenKey))
                badReply(path, tokenKey, notAText);
            // An empty token is refused because an empty text is this method's own answer for "ask
            // again"; passed on, it would make the page report a wrong e-mail or code.
            if (s.isEmpty())
                badReply(path, tokenKey, "empty");
            return s;
        }
        bool retry = false;
        // The retry flag is optional: when it is missing, false or no boolean, the reply must
        // explain itself in "error". So success false with "try-again" true returns an empty text,
        // while success false with the error "locked" throws "API Error" with the line "Error:
        // locked".
        if (object->findBoolean(retry, retryKey) && retry)
            return com::String();
        if (!object->findString(s, "error"))
            badReply(path, "error", notAText);
        e::Failure failure("API Error");
        failure.add("Error: %s", s.text());
        throw failure;
    }

    com::Retained<http::Connection> _connection;
    const char* _step;
    const char* _context;
};

// Asks the service to e-mail a sign-in code. The reply text becomes the request token, which the
// verification must send back with the code.
class EditDataSourceHostedEmailSendThread : public EditDataSourceThread {
public:
    EditDataSourceHostedEmailSendThread(qv::Page* page, http::Connection* connection, const com::String& email,
                                        const com::String& login, crypto::RSAPrivateKey* key,
                                        EditDataSourceReply* reply)
        : EditDataSourceThread(page, connection, "Send sign in code", "Could not send sign in code"), _email(email),
          _login(login), _key(key), _reply(reply)
    {}
    void dealloc() override
    {
        _key.clear();
        _reply.clear();
        EditDataSourceThread::dealloc();
    }
    void work() override
    {
        // setHostedKind() lets a missing or unreadable key pass in silence; this is where it comes
        // to light, as the failure of the request.
        if (!_key)
            throw e::Failure("No client signing key is installed");
        com::Calendar now;
        now.setNow();
        // The numbers are padded with zeros to a fixed width, so nine in the morning reads
        // "T09:00:00". The text is made once and used for both the signature and the body; a
        // second look at the clock could differ and break their match.
        com::String timestamp = com::String::formatted("%04d-%02d-%02dT%02d:%02d:%02d", now.year, now.month, now.day,
                                                       now.hour, now.minute, now.second);
        crypto::RSASigner* signer = crypto::RSASigner::create(_key);
        // The order of the parts and the bars between them are part of what is signed. With no
        // login known yet, the signed text ends in a bar.
        signer->update(com::String::formatted("%s|%s|%s", timestamp.text(), _email.text(), _login.text()));
        crypto::RSASignature signature;
        signer->sign(signature);
        com::String signed64;
        signature.toBase64(signed64);
        json::JsonObject* body = json::JsonObject::create();
        body->addString("email", _email);
        body->addString("login", _login);
        body->addString("timestamp", timestamp);
        body->addString("signature", signed64);
        // For an e-mail that is not registered, token() gives an empty text, and threadDidFinish()
        // reads it as just that.
        _reply->text = token("/api/request-token-vanto", body, "request-token", "not-registered");
    }

private:
    com::String _email, _login;
    com::Retained<crypto::RSAPrivateKey> _key;
    com::Retained<EditDataSourceReply> _reply;
};

// Does two exchanges in one step: the code and the request token are traded for an access token,
// and that token then fetches the sign-in with its databases.
class EditDataSourceHostedCodeVerifyThread : public EditDataSourceThread {
public:
    EditDataSourceHostedCodeVerifyThread(qv::Page* page, http::Connection* connection, const com::String& code,
                                         const com::String& email, const com::String& requestToken,
                                         EditDataSourceReply* reply, EditDataSourceSignIn* signIn)
        : EditDataSourceThread(page, connection, "Verify sign in code", "Could not verify sign in code"), _code(code),
          _email(email), _requestToken(requestToken), _reply(reply), _signIn(signIn)
    {}
    void dealloc() override
    {
        _reply.clear();
        _signIn.clear();
        EditDataSourceThread::dealloc();
    }
    void work() override
    {
        json::JsonObject* body = json::JsonObject::create();
        body->addString("code", _code);
        body->addString("email", _email);
        body->addString("request-token", _requestToken);
        com::String access = token("/api/verify-token", body, "access-token", "try-again");
        // An empty token means that the code was wrong and may be tried again, so no sign-in is
        // asked for.
        if (!access.isEmpty()) {
            if (!_signIn)
                assertion("_signIn");
            // read() returns false only for the login and throws by itself for the other fields,
            // so the login is the one field left to report here.
            if (!_signIn->read(post(EditDataSourceSignIn::path, json::Json::nullValue(), access)))
                badReply(EditDataSourceSignIn::path, "login", notAText);
        }
        // Stored last, after the sign-in has been read. A filled reply therefore implies a filled
        // sign-in, which applySignIn() relies on; after a failure the reply is still empty.
        _reply->text = access;
    }

private:
    com::String _code, _email, _requestToken;
    com::Retained<EditDataSourceReply> _reply;
    com::Retained<EditDataSourceSignIn> _signIn;
};

// Sends the page's certificate request and puts the certificate received into the same object,
// where threadDidFinish() finds it.
class EditDataSourceCertificateThread : public EditDataSourceThread {
public:
    EditDataSourceCertificateThread(qv::Page* page, http::Connection* connection, const com::String& accessToken,
                                    EditDataSourceCertificate* certificate)
        : EditDataSourceThread(page, connection, "Generating SSL Certificate...", "Could not generate SSL Certificate"),
          _accessToken(accessToken), _certificate(certificate)
    {}
    void dealloc() override
    {
        _certificate.clear();
        EditDataSourceThread::dealloc();
    }
    void work() override
    {
        // The request is written to memory as bytes first and then sent as Base64, because JSON
        // has no form for raw bytes.
        std::string der = streamBytes([&](com::Stream* stream) { _certificate->_request->writeToStream(stream); });
        json::JsonObject* body = json::JsonObject::create();
        body->addString("request", base64Text(der));
        com::String base64;
        if (!post("/api/certificate", body, _accessToken)->findString(base64, "certificate"))
            badReply("/api/certificate", "certificate", notAText);
        // The certificate stays in the service's Base64 form, which is what the page hands to the
        // editor; it is not decoded here.
        _certificate->_certificate = base64;
    }

private:
    com::String _accessToken;
    com::Retained<EditDataSourceCertificate> _certificate;
};

}  // namespace

// Fills the sign-in from the service's reply. A missing login returns false before anything else
// is read; any other fault throws with the field's name. A throw can leave the object half filled,
// but the thread then fails and the page does not apply it.
bool EditDataSourceSignIn::read(json::JsonObject* object)
{
    if (!object->findString(_login, "login"))
        return false;
    struct Field {
        const char* key;
        com::String* value;
    } fields[] = {
        {"email", &_email}, {"issuer", &_issuer}, {"name", &_name}, {"password", &_password}, {"subject", &_subject}};
    // These texts must be present but may be empty: only a missing value or one of another kind is
    // refused.
    for (const Field& field : fields)
        if (!object->findString(*field.value, field.key))
            badReply(path, field.key, notAText);
    json::JsonArray* list = nullptr;
    if (!object->findArray(list, "dbs"))
        badReply(path, "dbs", "missing or not a list");
    json::JsonArray::Iterate each(list);
    json::Json* item = nullptr;
    for (int index = 0; each.next(item); ++index) {
        // Names a place in the list for the report, counted from 0: in the third entry
        // field("code") gives "dbs[2].code" and field(nullptr) gives "dbs[2]".
        auto field = [&](const char* key) {
            return com::String::formatted("dbs[%d]%s%s", index, key ? "." : "", key ? key : "");
        };
        json::JsonObject* db = nullptr;
        if (!item->isObject(db))
            badReply(path, field(nullptr).text(), "not an object");
        // Held by a retained pointer before its fields are read, so that a throw from badReply()
        // releases the unfinished entry.
        com::Retained<EditDataSourceDb> answer;
        answer.adopt(new EditDataSourceDb());
        if (!db->findString(answer->_code, "code"))
            badReply(path, field("code").text(), notAText);
        if (!db->findString(answer->_name, "name"))
            badReply(path, field("name").text(), notAText);
        // Only a complete entry is added. The service's order is kept, and it matters:
        // applySignIn() falls back on the first one.
        dbs.push_back(answer);
    }
    return true;
}

// ---- The page's sign-in states ---------------------------------------------------------------

void EditDataSourcePage::setHostedKind(int kind)
{
    _hostedKind = kind;
    // Kinds 1 to 3 are the hosted presets and begin with the e-mail. Any other value, such as 0,
    // opens the ordinary form and needs neither a server name nor a key.
    if (kind < 1 || kind > 3) {
        _state = Editing;
        return;
    }
    _state = EnterEmail;
    // The server's name must be in place before the e-mail document is made, since
    // openConnection() connects to it.
    _serverText.setString(odbc::SignOn::hostedServerName(kind));
    if (_signingKey)
        return;
    // A key the installation does not supply (or that does not read) fails the e-mail request.
    com::String key = hosted::signingKey();
    if (key.isEmpty())
        return;
    try {
        _signingKey = crypto::RSAPrivateKey::fromPKCS8Base64(key);
    } catch (const com::Exception&) {
        _signingKey.clear();
    }
}

// One connection serves the requests of the whole sign-in. The e-mail document opens it, before
// sendCode() can lead to the first thread. Later calls do nothing, even if the server text has
// changed since.
void EditDataSourcePage::openConnection()
{
    if (!_connection)
        _connection = http::Connection::openSecure(_serverText.text(), hosted::port());
}

qv::Document* EditDataSourcePage::makeSignInDocument(qv::Glyph*& focus)
{
    qv::Document* document = qv::Page::makeDocument(focus);
    com::Retained<qv::Write> write = qv::Write::create();
    write->newPara(document, false);
    // Ends the paragraph after the text and goes back to the plain font, so the bold of heading()
    // covers its own line only.
    auto line = [&](const com::String& text) {
        write->textString(text);
        write->newPara(document, false);
        write->plainFont(1000);
    };
    auto heading = [&](const char* text) {
        write->boldFontByStep(3);
        line(text);
    };
    // Puts a label and an edit into a grid of one row and gives the edit the focus. The edit works
    // on the page's own text object, which is why sendCode() and verifyCode() read _emailText and
    // _codeText and use the returned edit only to point at a mistake.
    auto field = [&](const char* label, com::EditText& text, const char* cue, int width) {
        com::Retained<qv::Lay> lay = qv::Lay::create();
        qv::Grid* grid = write->grid(1);
        writeFormRow(lay, grid, write, label);
        qv::Edit* edit = qv::Edit::createForText(text, cue, width);
        write->append(edit);
        lay->releaseBlock();
        focus = edit;
        return edit;
    };
    const com::String signingInto =
        com::String::formatted("You are signing into https://%s.", _serverText.text().text());
    switch (_state) {
    case EnterEmail:
        openConnection();
        heading("Sign In");
        line(signingInto);
        // A login that is already known is named, so that the user enters the e-mail of that
        // account and not of another.
        if (_sharedLoginText.text().isEmpty()) {
            line("Please enter the email assigned to your account.");
        } else {
            write->text("Please enter the email assigned to account, ");
            write->boldFont(1000);
            write->textString(_sharedLoginText.text());
            write->plainFont(1000);
            line(".");
        }
        line("A sign in code will be sent to your email address.");
        _emailEdit = field("Email:", _emailText, "someone@example.com", 20);
        _emailEdit->onReturn.bind(this, &EditDataSourcePage::emailEntered);
        break;
    case EnterCode:
        heading("Sign In");
        line(signingInto);
        write->text("A sign in code has be sent to your email address: ");
        line(_emailText.text());
        line("Please enter that code bellow:");
        _codeEdit = field("Code:", _codeText, "000000", 6);
        _codeEdit->onReturn.bind(this, &EditDataSourcePage::codeEntered);
        break;
    case NoDatabases:
        heading("No Databases Available");
        line("Your sign in does not have access to any databases.");
        break;
    case WrongSignIn:
        heading("Wrong Sign In");
        line(com::String::formatted("Your login (%s) does not match the login of the existing Data Source (%s).",
                                    _signIn ? _signIn->_login.text() : "", _sharedLoginText.text().text()));
        break;
    case DatabaseNotAvailable:
        heading("Database Not Available");
        line(com::String::formatted(
            "Your sign in does not have access to the database in the existing Data Source (%s).",
            _databaseText.text().text()));
        break;
    // The states that wait for a thread show its steps. The former display is detached before it
    // is replaced, and makeThread() hands the root progress of the new one to the thread.
    default:
        if (_display)
            _display->detach();
        _display = StepsDisplay::create();
        _display->write(write);
        break;
    }
    write->close();
    return document;
}

void EditDataSourcePage::writeHostedRows(qv::Lay* lay, qv::Grid* grid, qv::Write* write)
{
    auto heading = [&](const char* text) {
        lay->addBlock(grid, qv::Block::Band);
        write->newPara(lay->cell(2), false);
        write->boldFontByStep(3);
        write->text(text);
    };
    heading("Sign In");
    // Before a sign-in exists, only the two headings are written.
    if (_signIn) {
        // The first pair is spelled out because it sets the type of the whole list; the bare
        // braces after it take that type. The values are pointers, so the sign-in's texts are not
        // copied into the list.
        for (auto [label, value] : {std::pair{"Name:", &_signIn->_name},
                                    {"Email:", &_signIn->_email},
                                    {"SSL Subject:", &_signIn->_subject},
                                    {"SSL Issuer:", &_signIn->_issuer}}) {
            writeFormRow(lay, grid, write, label);
            write->textString(*value);
        }
    }
    heading("Data Source");
}

void EditDataSourcePage::sendCode()
{
    _attention = com::String();
    // The text is trimmed for this test, so an e-mail of spaces alone counts as blank.
    if (trimmedText(_emailText).isEmpty()) {
        fail(_emailEdit, "Email cannot be blank!");
        return;
    }
    try {
        // Throws when the text is no e-mail. The state is then still EnterEmail, so the user
        // corrects the entry in place, and no request has been made.
        _emailText.validateEmail();
    } catch (const com::Exception& failure) {
        if (_emailEdit)
            _emailEdit->setFocus();
        _attention = failure.traceText();
        showAttentionForException(failure);
        return;
    }
    // Sends nothing itself. The state must change before refresh(), because makeSignInDocument()
    // and makeThread() choose the progress display and the sending thread by it.
    _state = SendingCode;
    refresh();
}

void EditDataSourcePage::verifyCode()
{
    _attention = com::String();
    // The length is taken after trimming, so five characters and a space are refused. Whether the
    // code is the right one is left to the service.
    if (trimmedText(_codeText).length() < 6) {
        fail(_codeEdit, "Code must be 6 digits!");
        return;
    }
    _state = VerifyingCode;
    refresh();
}

// Makes the thread that the present state calls for, or none: states that wait for the user give
// null, so refreshing them starts no request.
qv::Thread* EditDataSourcePage::makeThread()
{
    qv::Thread* thread = nullptr;
    switch (_state) {
    case SendingCode:
        // A new reply for each request, so that the text of an earlier one cannot be taken for its
        // answer.
        _reply.adopt(new EditDataSourceReply());
        thread = new EditDataSourceHostedEmailSendThread(this, _connection, _emailText.text(), _sharedLoginText.text(),
                                                         _signingKey, _reply);
        break;
    case VerifyingCode: {
        // The code is taken out and the field emptied before the thread is made, so a wrong code
        // is gone when the field is shown again.
        com::String code = _codeText.text();
        _codeText.setString(com::String());
        _reply.adopt(new EditDataSourceReply());
        // read() adds to the list of databases without emptying it, so another try needs a new
        // sign-in, or its databases would be listed twice.
        _signIn.adopt(new EditDataSourceSignIn());
        thread = new EditDataSourceHostedCodeVerifyThread(this, _connection, code, _emailText.text(), _requestToken,
                                                          _reply, _signIn);
        break;
    }
    case GeneratingCertificate:
        if (_certificateRequest)
            thread = new EditDataSourceCertificateThread(this, _connection, _accessToken, _certificateRequest);
        break;
    default: return nullptr;
    }
    if (!thread)
        return nullptr;
    // The cases above create the thread with one reference, which is given up here in a single
    // place for all of them.
    com::autorelease(thread);
    if (_display)
        thread->setProgress(_display->rootProgress());
    return thread;
}

void EditDataSourcePage::threadDidFinish(e::Trace* trace)
{
    if (trace) {
        // A failed certificate request costs only the certificate: the sign-in is already
        // verified, so the form is shown. A failure while sending or verifying goes back to the
        // e-mail.
        _state = _state == GeneratingCertificate ? HostedEditing : EnterEmail;
        _certificateRequest.clear();
        // The state has left those that make a thread, so this refresh does not repeat the failed
        // request. The failure is then passed on to the base class.
        refresh();
        qv::Page::threadDidFinish(trace);
        return;
    }
    switch (_state) {
    case SendingCode:
        _requestToken = _reply ? _reply->text : com::String();
        // An empty token sends the user back to the e-mail. The flag is kept for didBecomeFore(),
        // which gives the message.
        _notRegistered = _requestToken.isEmpty();
        _state = _notRegistered ? EnterEmail : EnterCode;
        break;
    case VerifyingCode: {
        _accessToken = _reply ? _reply->text : com::String();
        _codeIncorrect = _accessToken.isEmpty();
        if (_codeIncorrect) {
            // The request token is kept, so another code can be tried without asking for a new
            // e-mail.
            _state = EnterCode;
            break;
        }
        // On false, applySignIn() has already set the state that explains the refusal, and the
        // refresh below shows it.
        if (!applySignIn())
            break;
        // A certificate is issued for a key, so a missing key is made before the certificate is
        // looked at.
        if (!_keyPresent) {
            generateKey();
            updateKeyOptions(true);
        }
        int days = 0;
        // A certificate with 30 days left is asked for again, one with 31 is not. When the days
        // cannot be told, nothing is requested here.
        if (certificateDaysLeft(days) && days <= 30)
            requestCertificate();
        break;
    }
    case GeneratingCertificate:
        // The certificate is held by the request object, so it goes to the editor before the
        // request is cleared.
        _editor.setSslCert(_certificateRequest ? _certificateRequest->_certificate : com::String());
        _certificateRequest.clear();
        _state = HostedEditing;
        updateCertificateOptions(true);
        _certificateGenerated = true;
        // A renewal ends here without showing the form: once saved, the page moves on. If the save
        // does not succeed, the form is shown instead.
        if (_renew && save()) {
            nextStep();
            return;
        }
        break;
    // Only the three states above start a thread, so a thread that ends in another one is a
    // programming error.
    default: throw e::ShouldNotGetHere(__FILE__, __LINE__);
    }
    refresh();
}

// Tells of a refused e-mail or code once the page is in front; threadDidFinish() has only set the
// flags. The state is tested too, so a flag left from an earlier step raises no message in a later
// one.
void EditDataSourcePage::didBecomeFore()
{
    if (_state == EnterEmail && _notRegistered) {
        // A known login was sent along with the e-mail, so the refusal may also mean that the two
        // do not belong together.
        _attention = _sharedLoginText.text().isEmpty() ? "Email is not registered."
                                                       : "Email is not registered OR does not match Data Source.";
        showAttention(_attention);
    } else if (_state == EnterCode && _codeIncorrect) {
        _attention = "The sign in code is incorrect, please try again.";
        showAttention(_attention);
    }
}

// The automatic name of the data source. A sign-in named "Alpha" with the database "Stock" gives
// "Alpha (Stock)", no database gives "Alpha", and no sign-in gives an empty text.
com::String EditDataSourcePage::expectedName(EditDataSourceDb* db) const
{
    if (!_signIn)
        return com::String();
    if (!db)
        return _signIn->_name;
    return com::String::formatted("%s (%s)", _signIn->_name.text(), db->_name.text());
}

// The menu's items carry their database as an object, put there by applySignIn(). With nothing
// selected the answer is null, which expectedName() accepts.
EditDataSourceDb* EditDataSourcePage::chosenDb() const
{
    qv::OptionItem* item = _databasesValue.selectedItem();
    return item ? dynamic_cast<EditDataSourceDb*>(item->object()) : nullptr;
}

// Fills the database menu from the sign-in and holds it against the definition being edited. On
// false the state is NoDatabases, WrongSignIn or DatabaseNotAvailable, and the login and password
// texts are unchanged.
bool EditDataSourcePage::applySignIn()
{
    _databasesValue.removeAll();
    EditDataSourceDb* matched = nullptr;
    for (const com::Retained<EditDataSourceDb>& db : _signIn->dbs) {
        qv::OptionItem* item = _databasesValue.addItem(db->_name);
        item->setObject(db);
        // Databases are matched by code and not by the name shown. The first match counts; a later
        // entry with the same code does not move the selection.
        if (!matched && db->_code.equals(_databaseText.text())) {
            matched = db;
            _databasesValue.selectItem(item);
        }
    }
    const size_t count = _signIn->dbs.size();
    // Without a match the first database is preselected, which gives a new definition a choice to
    // start from. An existing definition is refused further down in that case.
    if (!matched && count > 0)
        _databasesValue.select(0);
    if (_adding && !_dataSource) {
        if (count == 0) {
            _state = NoDatabases;
            return false;
        }
        // With one database the sign-in's name is enough. With more, the database is added in
        // brackets, taking the first when none matched.
        _nameText.setString(count == 1 ? _signIn->_name : expectedName(matched ? matched : _signIn->dbs[0].get()));
    } else {
        // The login is compared before the database, so a user of another account is told of the
        // wrong login and not of a missing database.
        if (!_sharedLoginText.text().equals(_signIn->_login)) {
            _state = WrongSignIn;
            return false;
        }
        if (!matched) {
            _state = DatabaseNotAvailable;
            return false;
        }
        // A name that differs from the automatic one was set by other means, so the name mode is
        // switched to 1. In mode 0 the next choice of a database would overwrite it.
        if (!(count == 1 ? _signIn->_name : expectedName(matched)).equals(_nameText.text()))
            _nameModeValue.selectByValue(1);
    }
    _sharedLoginText.setString(_signIn->_login);
    _sharedPasswordText.setString(_signIn->_password);
    _state = HostedEditing;
    // Reset after the form has been filled, so that values put in by the sign-in do not count as
    // the user's changes.
    _changed = false;
    _certificateGenerated = false;
    return true;
}

// Mode 0 is the automatic name: going back to it replaces what was typed and locks the field,
// while the other mode leaves the name as it is and opens the field.
void EditDataSourcePage::nameModeChanged(qv::OptionMenu*)
{
    _changed = true;
    const bool automatic = _nameModeValue.selectedValue() == 0;
    if (automatic)
        _nameText.setString(expectedName(chosenDb()));
    if (_nameEdit)
        _nameEdit->setEnabled(!automatic);
}

void EditDataSourcePage::databaseChosen(qv::OptionMenu*)
{
    _changed = true;
    // A name set by hand survives a change of database; only the automatic one follows it.
    if (_nameModeValue.selectedValue() == 0)
        _nameText.setString(expectedName(chosenDb()));
}

void EditDataSourcePage::normalFromLink(qv::Link*)
{
    // The database text holds the code, not the name listed in the menu, so the choice is carried
    // over before the hosted form is left. With no choice the text stays as it was.
    if (EditDataSourceDb* db = chosenDb())
        _databaseText.setString(db->_code);
    _state = Editing;
    // The options are filled before the editor's mode and prompt are selected among them.
    fillOptions();
    _modeValue.selectByValue(_editor.mode());
    _promptValue.selectByValue(_editor.prompt());
    refresh();
}

}  // namespace framework
