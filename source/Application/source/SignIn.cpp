// The steps of a sign-in that decide from what the database holds: the settings that set the
// policy and the login rules, and the check of the user the login names.
#include "Application/Application.h"

#include <vector>

#include "Application/Policy.h"
#include "Application/PostcodeCache.h"
#include "Application/Sessions.h"
#include "core/comException.h"
#include "crypto/comPass.h"
#include "entries/SectWriter.h"
#include "formats/Json.h"
#include "odbc/odbcBuffer.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcDatabase.h"
#include "odbc/odbcLongData.h"
#include "odbc/odbcSignOn.h"
#include "records/MultipleCommand.h"

namespace {

// "$0$" is stored for a user who has no password.
const char* const NoPassword = "$0$";

// Where a user without a password goes to get one.
const char* const LoginWithoutPassword =
    "This data source leaves the check of a login to its Vanto password, so a User without one cannot sign in "
    "through it: give the User a password (\"Set Password\" with \"Required?\" ticked), signed in through a data "
    "source that checks the login itself (\"Mode:\" \"Server Authentication\", or LocalDB's own, which signs in with "
    "your account's name), then sign in here again";

// The way this data source would take the user's Vanto password: what was typed went elsewhere,
// or nothing was asked (the data source of an upgraded installation asks for nothing).
void addPasswordRemedy(e::Failure& failure, const odbc::SignOn* signOn)
{
    if (signOn == nullptr) {
        failure.add(" - Or set \"Prompt for:\" to \"User name and password\" in Manage Data Sources > Edit "
                    "Data Source");
        return;
    }
    const com::String setting = Application::settingThatTakesPassword(*signOn);
    if (setting.isEmpty())
        return;
    if (signOn->mode() == odbc::SignOn::ServerAuthentication && signOn->prompt() != odbc::SignOn::Nothing)
        failure.add(" - The password typed here is the database server's own (\"Mode:\" is \"Server "
                    "Authentication\"), never a Vanto password");
    failure.add(" - For this User's Vanto password, set %s in Manage Data Sources > Edit Data Source", setting.text());
}

e::Failure refusal(const char* message, const com::String& login)
{
    e::Failure failure{com::String(message)};
    failure.add(" - Current login: %s", login.text());
    return failure;
}

}  // namespace

void Application::takeLoginSettings(const std::vector<LoginSetting>& rows)
{
    com::AutoreleaseScope scope;
    bool tuitionGiven = false, tuition = false;
    _loginEnforced = false;
    // The rows come in no order the select states: "Features", the older name, is applied first, so
    // that "Policy" wins where both are stored.
    const json::JsonObject* features = nullptr;
    const json::JsonObject* stored = nullptr;
    for (const LoginSetting& row : rows) {
        json::JsonObject* object = nullptr;
        try {
            if (row.json.isEmpty() || !json::Json::parse(row.json)->isObject(object))
                continue;
        } catch (com::Exception&) {
            continue;
        }
        if (row.name.equals("Policy"))
            stored = object;
        else if (row.name.equals("Features"))
            features = object;
        else if (row.name.equals("Login")) {
            bool enforced = false;
            _loginEnforced = object->findBoolean(enforced, "enforced") && enforced;
        } else if (row.name.equals("AvetmissExportSetupPage")) {
            tuitionGiven = object->findBoolean(tuition, "tuitionFeeRatePerYear");
        }
    }
    auto policy = std::make_shared<Policy>();
    if (features)
        policy->load(features);
    if (stored)
        policy->load(stored);
    if (tuitionGiven)
        policy->offerTuitionFeeRateEachYear(tuition);
    Policy::install(std::move(policy));
}

void Application::logInUser(const UserRow* row, const com::String& loginName, const com::String* password,
                            bool databaseHasUsers, LoginCheck check, const odbc::SignOn* signOn)
{
    _loginName = loginName;
    if (!row) {
        // Whatever the stored setting says: once the database has users, a login must be one of
        // them, or any database login would get in with every right.
        if (_loginEnforced || databaseHasUsers)
            throw refusal("User not found", _loginName);
        return;
    }
    _loginName = row->login;
    if (row->pass.equals(NoPassword) && check == LoginCheck::PasswordAlone) {
        // Nothing else checks the login: without a password anyone who typed it would be this
        // user. Asking for a password now would let whoever typed the login first choose it.
        e::Failure failure = refusal("User has no password", _loginName);
        failure.add(" - %s", LoginWithoutPassword);
        throw failure;
    }
    if (!row->pass.equals(NoPassword)) {
        if (!password) {
            e::Failure failure{com::String("Password not supplied")};
            failure.add(" - Use a Data Source with Mode of Shared Authentication or Single Sign-On (Shared)");
            addPasswordRemedy(failure, signOn);
            throw failure;
        }
        if (!com::Pass::check(row->pass, *password))
            throw refusal("Incorrect password", _loginName);
    }
    if (row->archived)
        throw refusal("User has been disabled (archived)", _loginName);
    _loginIdentity = row->identity;
    _browseUser = row->browse;
    _userDisplayName = row->displayName;
}

std::vector<com::String> Application::loginsWithoutPassword(odbc::Command& command)
{
    std::vector<com::String> logins;
    odbc::Char<200> login;
    command.execute(com::String::formatted(
        "select [login] from [User] where [pass] = '%s' and [_archived] is null order by [login]", NoPassword));
    while (command.fetch()) {
        command.getChar(1, login);
        logins.push_back(login.toString());
    }
    command.reset();
    return logins;
}

std::vector<com::String> Application::loginsShutOutBy(odbc::SignOn& signOn)
{
    if (loginCheckOf(signOn) == LoginCheck::Server || !hasSignInTables())
        return {};
    com::AutoreleaseScope scope;
    odbc::Database* database = openDatabase(&signOn);
    return loginsWithoutPassword(*database->queryCommand());
}

std::vector<com::String> Application::signedInTo(odbc::SignOn& signOn)
{
    if (!hasSignInTables())
        return {};
    com::AutoreleaseScope scope;
    odbc::Command* command = openDatabase(&signOn)->queryCommand();
    command->execute(com::String("select [User].[login], [Session].[start], [Session].[heartbeat], CURRENT_TIMESTAMP "
                                 "from [Session] inner join [User] on [User].[_identity] = [Session].[user] order by "
                                 "[User].[login]"));
    std::vector<com::String> signedIn;
    odbc::Char<200> login;
    odbc::Time start, heartbeat, now;
    while (command->fetch()) {
        command->getChar(1, login);
        command->getTime(2, start);
        command->getTime(3, heartbeat);
        command->getTime(4, now);
        // Both times by the server's clock, from the one query.
        if (heartbeat.isNull() || wholeSecondsBetween(heartbeat, now) > StalledAfterSeconds)
            continue;
        signedIn.push_back(com::String::formatted("%s since %s", login.toString().cString(), start.toText().cString()));
    }
    command->reset();
    return signedIn;
}

std::vector<com::String> Application::sessionTables()
{
    if (!hasSignInTables())
        return {};
    return {com::String("Session")};
}

void Application::endSession(const std::vector<com::String>& messages)
{
    _sessionEnded = true;
    _terminationMessages = messages;
    _permissions.denyEverything();
}

void Application::writeSessionTerminated(fabrication::SectWriter& writer)
{
    writer.heading(com::String(SessionTerminated));
    for (const com::String& line : _terminationMessages) {
        writer.endParagraph();
        writer.writeText(line);
    }
}

bool Application::readLoginSettings(odbc::Command* batchCommand)
{
    com::AutoreleaseScope scope;
    fabrication::MultipleCommand batch(batchCommand);
    batch.add("select [name], [json] from [Setting] where [name] in ('AvetmissExportSetupPage', 'Features', 'Login', "
              "'Policy')");
    batch.add("select [updated] from [Locadex]");
    batch.startReading();
    odbc::Command& rows = batch.d();
    batch.next();
    std::vector<LoginSetting> settings;
    while (rows.fetch()) {
        odbc::Char<200> name;
        odbc::Memo text;
        rows.getChar(1, name);
        rows.getMemo(2, text);
        com::String json;
        if (!text.isNull())
            text.toString(json);
        settings.push_back({name.toString(), json});
    }
    takeLoginSettings(settings);
    batch.next();
    odbc::Time updated;
    if (rows.fetch())
        rows.getTime(1, updated);
    rows.reset();
    _postcodeDataNewer = !updated.isNull() && PostcodeListing::takeCached(updated.clock().value());
    return _postcodeDataNewer;
}
