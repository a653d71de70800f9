#include "Users/SetPasswordPage.h"

#include <functional>

#include "Application/Application.h"
#include "Application/LinkRights.h"
#include "Email/EmailService.h"
#include "SMS/SMSService.h"
#include "core/comException.h"
#include "crypto/comPass.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "odbc/odbcBuffer.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcException.h"
#include "odbc/odbcSignOn.h"
#include "odbc/odbcTransaction.h"
#include "recordclasses/alter/UserAlter.h"
#include "records/Numbering.h"
#include "records/Record.h"
#include "records/StringValue.h"
#include "schema/Localize.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableField.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/ModelOfTableRefer.h"
#include "schema/ModelOfTableString.h"
#include "shell/FrameworkApplication.h"

namespace {

// The editor's short cuts, as the edit pages have them.
constexpr int CtrlS = 16467;
constexpr int CtrlD = 16452;

}  // namespace

// ---- Who may sign in again ------------------------------------------------------------------

namespace userlogin {

namespace {

odbc::SignOn* currentSource()
{
    framework::FrameworkApplication* application = framework::FrameworkApplication::singleton();
    return application != nullptr ? application->dataSource() : nullptr;
}

}  // namespace

bool asksUserName()
{
    odbc::SignOn* source = currentSource();
    return source == nullptr || source->loginNameSource() == odbc::SignOn::Typed;
}

com::String passwordNeverGiven()
{
    odbc::SignOn* source = currentSource();
    if (source == nullptr || source->hasLoginPassword())
        return com::String();
    if (source->prompt() == odbc::SignOn::Nothing)
        return com::String("This data source asks for nothing at sign-in (\"Prompt for:\" is \"Nothing\"), so no "
                           "password could be given there.");
    return com::String("The password this data source asks for at sign-in is the database server's own (\"Mode:\" "
                       "is \"Server Authentication\"), so no Vanto password could be given there.");
}

bool passwordAloneChecksLogin()
{
    odbc::SignOn* source = currentSource();
    return source != nullptr && Application::loginCheckOf(*source) == Application::LoginCheck::PasswordAlone;
}

com::String passwordAloneNote()
{
    if (!passwordAloneChecksLogin())
        return com::String();
    return com::String(
        "This data source leaves the check of a login to its Vanto password: a {User} without one cannot sign in "
        "through it.");
}

namespace {

// Whether the select of a count answers more than none; its parameters bound by `bind`.
bool countsAny(const char* select, const std::function<void(odbc::Command&)>& bind = {})
{
    // The command is autoreleased: it goes here, while its database is open.
    com::AutoreleaseScope scope;
    odbc::Command* command = Application::singleton()->queryCommand();
    if (bind)
        bind(*command);
    command->execute(com::String(select));
    odbc::Integer count;
    const bool fetched = command->fetch();
    if (fetched)
        command->getInteger(1, count);
    command->reset();
    command->resetParameters();
    return fetched && !count.isNull() && count.value() > 0;
}

}  // namespace

bool databaseHasUsers() { return countsAny("select count(*) from [User]"); }

bool anotherUserHasLogin(const com::String& login, std::int32_t user)
{
    odbc::Char<200> given;
    given.setString(login);
    odbc::Integer except(user);
    return countsAny("select count(*) from [User] where [login] = ? and [_identity] <> ? and [_archived] is null",
                     [&](odbc::Command& command) {
                         command.bindCharParameter(1, fabrication::InputParameter, given);
                         command.bindIntegerParameter(2, fabrication::InputParameter, except);
                     });
}

com::String loginHeldByAnother(const com::String& login, std::int32_t user)
{
    com::AutoreleaseScope scope;
    odbc::Command* command = Application::singleton()->queryCommand();
    odbc::Char<200> given, held;
    given.setString(login);
    odbc::Integer except(user);
    command->bindCharParameter(1, fabrication::InputParameter, given);
    command->bindIntegerParameter(2, fabrication::InputParameter, except);
    // Compared as the server's key compares them, archived users included: the key holds them.
    command->execute(com::String("select [login] from [User] where [login] = ? and [_identity] <> ?"));
    const bool fetched = command->fetch();
    if (fetched)
        command->getChar(1, held);
    command->reset();
    command->resetParameters();
    return fetched ? held.toString() : com::String();
}

bool signsInWithServersLogins()
{
    odbc::SignOn* source = currentSource();
    return source != nullptr && source->mode() == odbc::SignOn::ServerAuthentication;
}

com::String serversLoginNote()
{
    if (!signsInWithServersLogins())
        return com::String();
    return com::String("The login must be one the database server knows: this data source signs in with the "
                       "server's own logins and passwords (\"Mode:\" is \"Server Authentication\").");
}

com::String lockOutWarning(const com::String& login, std::int32_t user)
{
    Application* application = Application::singleton();
    const com::String& present = application->loginName();
    // No user's login is empty: a sign-in that typed none is no login a save could keep.
    if (application->loginEnforced() || present.isEmpty() || login.equals(present) ||
        anotherUserHasLogin(present, user))
        return com::String();
    return com::String::formatted("Once this {User} is saved, only {User|s}' logins can sign in to this database: the "
                                  "present login \"%s\" would then be refused.",
                                  present.text());
}

bool addsFirstUser() { return Application::singleton()->loginIdentity() == 0 && !databaseHasUsers(); }

com::String loginRefusal(bool firstOrSelf, const com::String& login)
{
    const com::String& current = Application::singleton()->loginName();
    if (!firstOrSelf || asksUserName() || login.equals(current))
        return com::String();
    return com::String::formatted(
        "The login must be \"%s\": this data source does not ask for a user name. For logins of their own, set "
        "\"Prompt for:\" to \"User name and password\" in Manage Data Sources > Edit Data Source on the login page, "
        "then sign in again.",
        current.text());
}

com::String passwordElsewhere()
{
    odbc::SignOn* source = currentSource();
    const com::String setting = source != nullptr ? Application::settingThatTakesPassword(*source) : com::String();
    if (setting.isEmpty())
        return com::String();
    return com::String::formatted(
        "Given one, this {User} is refused here (\"Password not supplied\") and signs in with "
        "it once you set %s in Manage Data Sources > Edit Data Source on the login page.",
        setting.text());
}

com::String passwordRefusal(bool firstOrSelf, bool hasPassword)
{
    if (hasPassword || !passwordAloneChecksLogin())
        // A password this data source does not take is given all the same: the other setting
        // signs its user in with it, and without it the switch to that setting would refuse the
        // user for having none.
        return com::String();
    // Where no password is handed over either, nobody signs in through this data source.
    const char* handOver = passwordNeverGiven().isEmpty()
        ? ""
        : ", and set \"Prompt for:\" to \"User name and password\" in Manage Data Sources > Edit Data Source on "
          "the login page";
    return com::String::formatted("%s Without a password this {User} could not sign in %s: tick \"Required?\" and "
                                  "give one%s.",
                                  passwordAloneNote().text(), firstOrSelf ? "again" : "through it", handOver);
}

bool mayEditRoles() { return entryPermission(schema::item::Entry_role).edit == 0; }

fabrication::LinkRule resetRule()
{
    return fabrication::LinkRule(entryRight(schema::item::Entry_user, fabrication::Right::Edit))
        .andRight(entryRight(schema::item::Entry_user, fabrication::Right::Delete))
        .andRight(entryRight(schema::item::Entry_role, fabrication::Right::Edit));
}

}  // namespace userlogin

// ---- The request ----------------------------------------------------------------------------

SetPassword* SetPassword::forNewUser(const com::String& login, const com::String& names)
{
    SetPassword* request = com::autorelease(new SetPassword());
    request->login = login;
    request->name = names;
    return request;
}

SetPassword* SetPassword::forUser(std::int32_t identity)
{
    UserAlter row;
    row.load(identity);
    SetPassword* request = com::autorelease(new SetPassword());
    request->identity = identity;
    request->login = row.login.displayText();
    request->name = row.person.superRecord().name.surnameFirst();
    request->hash = row.pass.displayText();
    request->askOld = !request->hash.equals(NoPasswordHash);
    request->signsInHere = identity == Application::singleton()->loginIdentity();
    return request;
}

SetPassword* SetPassword::forReset(std::int32_t identity)
{
    SetPassword* request = forUser(identity);
    request->askOld = false;
    request->reset = true;
    return request;
}

// ---- The page -------------------------------------------------------------------------------

SetPasswordPage* SetPasswordPage::create(SetPassword* request)
{
    if (request == nullptr)
        throw e::Assertion("detail", __FILE__, __LINE__);
    return com::autorelease(new SetPasswordPage(request));
}

SetPasswordPage::SetPasswordPage(SetPassword* request)
    : EntryPage(com::String("Set Password")), _request(request), _confirm(*this, _form.confirm),
      _required(*this, _form.isRequired), _change(*this, _form.change), _verify(*this, _form.verify)
{
    // Where no password could be given at sign-in, a password would only keep its user out; where
    // the password alone checks the login, no password keeps its user out.
    _form.isRequired.storage().setBoolean(userlogin::passwordNeverGiven().isEmpty() ||
                                          userlogin::passwordAloneChecksLogin());
    // The page asks a yes-or-no question that greys the two fields below it: a tick, not a
    // choice between the field's two long display texts.
    _required.setForceTick(true);
}

void SetPasswordPage::dealloc()
{
    forgetTyped();
    _request.clear();
    EntryPage::dealloc();
}

void SetPasswordPage::didRevokeFore()
{
    EntryPage::didRevokeFore();
    forgetTyped();
}

void SetPasswordPage::forgetTyped()
{
    for (fabrication::PasswordEntry* entry : {&_confirm, &_change, &_verify}) {
        // As a new initial text, so that no undo step keeps what was typed.
        entry->buffer().initialiseText(com::String(""));
        entry->value().setNull();
    }
}

void SetPasswordPage::writeBody(fabrication::SectWriter& section)
{
    fabrication::FormWriter form(section, false);
    form.writeFieldLabel(com::String("User"), true);
    form.writeText(_request->login);
    form.writeFieldLabel(com::String("Name"), true);
    form.writeText(_request->name);
    // Nothing to confirm where no password was asked for: no mark promises one.
    form.writeEntryAs(_confirm, !_request->askOld);
    // A tick is never empty: a "*" would ask for what it always has.
    form.writeEntryAutoLabel(_required);
    // Marked exactly while asked for: unticked, both are greyed and may stay empty.
    const bool asked = _required.booleanValue();
    form.writeEntryAs(_change, !asked);
    form.writeEntryAs(_verify, !asked);
    const com::String never = userlogin::passwordNeverGiven();
    const com::String alone = userlogin::passwordAloneNote();
    if (!never.isEmpty() || !alone.isEmpty()) {
        form.closeBlock();
        section.openParagraph();
        if (!alone.isEmpty())
            section.writeText(never.isEmpty() ? alone : com::String::formatted("%s %s", alone.text(), never.text()));
        else
            section.writeText(com::String::formatted("%s A user with a password cannot sign in through it (\"Password "
                                                     "not supplied\"), so \"Required?\" starts unticked.",
                                                     never.text()));
        // Whoever signs in next through it learns, before a password is given, where it is taken.
        if (_request->signsInHere && !userlogin::passwordElsewhere().isEmpty()) {
            section.endParagraph();
            section.openParagraph();
            section.writeText(userlogin::passwordElsewhere());
        }
        section.endParagraph();
    }
    _confirm.setEnabled(_request->askOld);
    enableNew();
}

// The rights the save asks as it stores a stored user's password: a new user's is stored by the
// user editor's save, which asks its own.
fabrication::LinkRule SetPasswordPage::saveRule() const
{
    if (_request->identity == 0)
        return fabrication::noRight();
    if (_request->reset)
        return userlogin::resetRule();
    return fabrication::LinkRule(entryRight(schema::item::Entry_user, fabrication::Right::Edit));
}

void SetPasswordPage::writeActionMenu(fabrication::MenuWriter& menu)
{
    menu.link(saveRule(), com::String("Save Changes"));
    menu.setShortcut(CtrlS);
    menu.linkAction().bind(this, &SetPasswordPage::saveClicked);
    menu.link(fabrication::noRight(), com::String("Discard Changes"));
    menu.setShortcut(CtrlD);
    menu.linkAction().bind(this, &SetPasswordPage::discardClicked);
}

void SetPasswordPage::enableNew()
{
    const bool required = _required.booleanValue();
    _change.setEnabled(required);
    _verify.setEnabled(required);
}

void SetPasswordPage::entryChanged(fabrication::Entry* entry, bool empty, bool valid)
{
    EntryPage::entryChanged(entry, empty, valid);
    if (entry != &_required)
        return;
    enableNew();
    // The two are marked "*" exactly while they are asked for: their labels are written again.
    refresh();
}

bool SetPasswordPage::allowsNull(fabrication::Entry* entry)
{
    if (entry == &_confirm)
        return !_request->askOld;
    if (entry == &_change || entry == &_verify)
        return !_required.booleanValue();
    return EntryPage::allowsNull(entry);
}

void SetPasswordPage::refuse(fabrication::EntryWithFocus& entry, const com::String& message)
{
    setFocusEntry(&entry, false);
    entry.focus();
    showAttention(message);
}

bool SetPasswordPage::newPasswordMatches()
{
    if (!_form.verify.isNull() && _form.verify.displayText().equals(_form.change.displayText()))
        return true;
    refuse(_change, com::String("New Password does not match!"));
    return false;
}

bool SetPasswordPage::save()
{
    if (!check())
        return false;
    storeAll();
    const bool required = _form.isRequired.storage().isTrue();
    const com::String typedOld = _form.confirm.isNull() ? com::String("") : _form.confirm.displayText();
    const com::String typedNew = _form.change.isNull() ? com::String("") : _form.change.displayText();
    // Refused here, where "Required?" can be unticked, rather than by the user editor's save.
    const com::String refusal = userlogin::passwordRefusal(_request->signsInHere, required);
    if (!refusal.isEmpty()) {
        refuse(_required, refusal);
        return false;
    }
    if (required && !newPasswordMatches())
        return false;
    if (_request->identity == 0) {
        if (required)
            com::Pass::hash(_request->hash, typedNew);
        else
            _request->hash = com::String(NoPasswordHash);
        return true;
    }
    try {
        return writeStored(typedOld, required, typedNew);
    } catch (e::AccessDenied&) {
        throw;
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Could not set password!");
        throw;
    }
}

bool SetPasswordPage::writeStored(const com::String& typedOld, bool required, const com::String& typedNew)
{
    // A reset sets a password without the old one: whoever may do it could take over any account,
    // so it needs the rights that hand out rights.
    if (_request->reset)
        refuseRight(userlogin::resetRule(), "Reset Password");
    refuseRight(entryRight(schema::item::Entry_user, fabrication::Right::Edit), "Set Password");
    com::AutoreleaseScope scope;
    Application* application = Application::singleton();
    odbc::Transaction transaction(application->alterCommand());
    fabrication::Record user(schema::table::User);
    fabrication::StringValue pass(user, schema::column::User_pass);
    user.loadInTransaction(transaction, _request->identity);
    // The hash as it is now, not as it was when the page opened: a password set meanwhile is
    // never replaced without it.
    const com::String stored = pass.displayText();
    if (!_request->reset && !stored.equals(NoPasswordHash) && !com::Pass::check(stored, typedOld)) {
        refuse(_confirm, com::String("Permission denied!"));
        return false;
    }
    com::String hash(NoPasswordHash);
    if (required)
        com::Pass::hash(hash, typedNew);
    pass.set(hash);
    user.save(transaction);
    transaction.commit();
    _request->hash = hash;
    return true;
}

void SetPasswordPage::saveAndFinish()
{
    if (!save())
        return;
    forgetTyped();
    nextStep();
}

void SetPasswordPage::discard()
{
    forgetTyped();
    previousStep();
}

// ---- Trial messages -------------------------------------------------------------------------

com::String trialEmailBody(const com::String& given)
{
    std::string escaped;
    for (const char* c = given.text(); c != nullptr && *c != 0; ++c) {
        switch (*c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        case '\'': escaped += "&#39;"; break;
        default: escaped += *c;
        }
    }
    return com::String::formatted(
        "<html><head></head><body><p>Hi %s,</p><p>This is a test email from Vanto software.</p></body></html>",
        escaped.c_str());
}

void sendTrialEmail(const com::String& given, const com::String& surname, const com::String& address)
{
    com::AutoreleaseScope scope;
    EmailService* service = EmailService::createForApplication();
    if (!service->isEnabled())
        throw e::Failure(com::String("The e-mail service is not enabled: see the e-mail settings."));
    EmailMessage* message = EmailMessage::create();
    message->html = trialEmailBody(given);
    message->subject = com::String("Test email from Vanto software");
    const com::String name = com::String::formatted("%s %s", given.text(), surname.text());
    message->from()->email = address;
    message->from()->name = name;
    EmailMessageTo* to = message->addRecipient();
    to->email = address;
    to->name = name;
    service->send(message, nullptr);
}

void sendTrialSms(const com::String& given, const com::String& mobile)
{
    com::AutoreleaseScope scope;
    com::String number;
    if (!formatMobileNumber(number, mobile))
        return;
    SMSService* service = SMSService::createForApplication();
    if (!service->isEnabled())
        throw e::Failure(com::String("The SMS service is not enabled: see the SMS settings."));
    SMSMessage* message = SMSMessage::create();
    message->text = com::String::formatted("Hi %s,\nThis is a test SMS from Vanto software", given.text());
    message->to = number;
    service->send(message, nullptr);
}
