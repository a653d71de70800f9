// The sign-in's steps after the shell has prepared the database: two batches of selects, the
// first for the settings and the postcode listing's date, the second for everything else the
// session keeps, each query read in the order it was written.
#include <algorithm>
#include <cstring>
#include <map>
#include <set>

#include "Application/Application.h"

#include "Application/BuiltinReports.h"
#include "Application/Installation.h"
#include "Application/LinkRights.h"
#include "Application/PostcodeCache.h"
#include "PermissionRows.h"
#include "TableRows.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "io/comMemoryStream.h"
#include "odbc/odbcBuffer.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcConnection.h"
#include "odbc/odbcDatabase.h"
#include "odbc/odbcLongData.h"
#include "odbc/odbcSignOn.h"
#include "records/MultipleCommand.h"
#include "schema/Framework.h"
#include "schema/ModelOfChoice.h"
#include "schema/ModelOfChoiceItem.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableIdentifier.h"
#include "system/comProgress.h"

namespace {

constexpr std::int16_t UserNameInfo = 47;  // SQL_USER_NAME

// Tables the sign-in reads. hasSignInTables wants every one of them in the schema before the batch
// is put together, so a table added to the sign-in's queries belongs here as well.
const char* const SignInTables[] = {
    "Brand",
    "DefaultEntryPermission",
    "DefaultEventPermission",
    "DefaultFeaturePermission",
    "DefaultReportPermission",
    "EntryPermission",
    "EventPermission",
    "FeaturePermission",
    "Locadex",
    "Person",
    "ReportBuiltin",
    "ReportPermission",
    "ReportTo",
    "ReportVersion",
    "RoleInherit",
    "Setting",
    "TrainingOrganisation",
    "User",
};

using permissionrows::choiceNamed;
using permissionrows::itemNamed;
using permissionrows::itemOf;
using permissionrows::named;

// Joins the parts that are not empty with single blanks: "Ann", "" and "Lee" give "Ann Lee", with
// no double blank for the missing middle name.
com::String personName(const odbc::Char<200>& given, const odbc::Char<200>& middle, const odbc::Char<200>& surname)
{
    com::String name;
    for (const odbc::Char<200>* part : {&given, &middle, &surname}) {
        com::String text = part->toString();
        if (text.isEmpty())
            continue;
        if (!name.isEmpty())
            name.appendCharacter(' ');
        name.append(text);
    }
    return name;
}

}  // namespace

// Falls back to the default entry permission in two cases: the schema has no such item, or the
// item has no permission of its own. The pointer is followed only after a successful find.
PermissionEntry Application::entryRights(const char* name)
{
    const PermissionEntry* found = nullptr;
    framework::ModelOfChoiceItem* item = itemNamed(choiceNamed("Entry"), name);
    return item != nullptr && _permissions.entryPermissionFind(found, item) ? *found
                                                                            : _permissions.defaultEntryPermission();
}

// The same lookup as entryRights, but in the choice of event types and with the default for
// events.
PermissionEntry Application::eventRights(const char* name)
{
    const PermissionEntry* found = nullptr;
    framework::ModelOfChoiceItem* item = itemNamed(choiceNamed("EventType"), name);
    return item != nullptr && _permissions.eventPermissionFind(found, item) ? *found
                                                                            : _permissions.defaultEventPermission();
}

int Application::featureRight(const char* name)
{
    framework::ModelOfChoiceItem* item = itemNamed(choiceNamed("Feature"), name);
    return item != nullptr ? _permissions.featurePermission(item) : _permissions.defaultFeaturePermission();
}

namespace {

using LinkRight = fabrication::Right;
using RightSource = fabrication::Right::Source;

// The rights a link's right is read from, as they are now: the item's, else the defaults of its
// kind (entries or events).
const PermissionEntry& rightsOf(const PermissionTables& tables, RightSource source, framework::ModelOfChoiceItem* item)
{
    const PermissionEntry* found = nullptr;
    // Only EventLinks reads the event permissions; any other source ends at the entry permissions.
    // Features and reports must therefore be dealt with before this is called, as rightNow and
    // rightDenied do.
    if (source == RightSource::EventLinks)
        return item != nullptr && tables.eventPermissionFind(found, item) ? *found : tables.defaultEventPermission();
    return item != nullptr && tables.entryPermissionFind(found, item) ? *found : tables.defaultEntryPermission();
}

// The flags are denials: 0 allows the access and any other number refuses it.
int accessOf(const PermissionEntry& rights, LinkRight::Access access)
{
    switch (access) {
    case LinkRight::Add: return rights.add;
    case LinkRight::Delete: return rights.drop;
    case LinkRight::Edit: return rights.edit;
    case LinkRight::View: return rights.view;
    }
    // A value outside the enumeration counts as denied.
    return 1;
}

// The item's right of the access: by itself, or reduced with the item's others as a grid that
// follows a kind of entry reads them. The reduction leaves a link working whose own access the
// roles deny (the delete link while only deleting is denied, the add link while editing is
// allowed), which its action then refuses one page on: a link of such a grid is denied by its own
// access as well, so that it is refused where it is clicked.
int entryAccess(const PermissionTables& tables, RightSource source, framework::ModelOfChoiceItem* item,
                LinkRight::Access access)
{
    const PermissionEntry& now = rightsOf(tables, source, item);
    if (source == RightSource::EntryGrid) {
        // The order add, drop, edit, view is what gives each flag its meaning in fromPermission.
        const std::int32_t flags[4] = {now.add, now.drop, now.edit, now.view};
        // The whole "or" is the condition of the ?:, so a denial from the reduction or from the
        // access itself gives 1. A grid link thus needs both to allow it, while other links go by
        // their own flag alone.
        return fabrication::GridLinkRights::fromPermission(flags).denies(access) || accessOf(now, access) != 0 ? 1 : 0;
    }
    return accessOf(now, access);
}

// Indexed by Access in rightDenied, so the words must stay in the order of that enumeration.
const char* const AccessWords[] = {"add", "delete", "edit", "view"};

}  // namespace

fabrication::GridLinkRights entryGridRights(const char* entry)
{
    return entryGridRights(itemNamed(choiceNamed("Entry"), entry));
}

fabrication::GridLinkRights entryLinkRights(const char* entry)
{
    return entryLinkRights(itemNamed(choiceNamed("Entry"), entry));
}

fabrication::GridLinkRights eventLinkRights(const char* type)
{
    return eventLinkRights(itemNamed(choiceNamed("EventType"), type));
}

fabrication::Right entryRight(const char* entry, fabrication::Right::Access access)
{
    return entryRight(itemNamed(choiceNamed("Entry"), entry), access);
}

fabrication::Right eventRight(const char* type, fabrication::Right::Access access)
{
    return eventRight(itemNamed(choiceNamed("EventType"), type), access);
}

fabrication::Right featureRight(const char* feature)
{
    // The right keeps the item and not its permission; rightNow reads the permission when asked,
    // so a right made earlier follows the tables as they are then.
    return {fabrication::Right::Source::Feature, itemNamed(choiceNamed("Feature"), feature)};
}

// Answers 0 for allowed and anything else for denied. A right without a source is always allowed;
// a feature or an entry that has no item of its own goes by the defaults.
std::int32_t Application::rightNow(const LinkRight& right)
{
    switch (right.source) {
    case RightSource::None: return 0;
    case RightSource::Feature:
        return right.item != nullptr ? _permissions.featurePermission(right.item)
                                     : _permissions.defaultFeaturePermission();
    // Reduced to 0 or 1, while a feature's number is passed on as stored, so callers should
    // compare with 0 and not with 1.
    case RightSource::Report: return _permissions.reportPermission(right.report) != 0 ? 1 : 0;
    case RightSource::EntryLinks:
    case RightSource::EntryGrid:
    case RightSource::EventLinks: break;
    }
    return entryAccess(_permissions, right.source, right.item, right.access);
}

// Builds the message for a right that rightNow denies. When none of the item's accesses is denied
// the result is a default String, so this is no test of the right itself.
com::String Application::rightDenied(const LinkRight& right)
{
    switch (right.source) {
    case RightSource::None: return com::String();
    case RightSource::Feature: return featureDenied(right.item != nullptr ? right.item->name()->text() : "");
    case RightSource::Report: return reportRightDenied();
    case RightSource::EntryLinks:
    case RightSource::EntryGrid:
    case RightSource::EventLinks: break;
    }
    framework::ModelOfChoiceItem* item = right.item;
    const LinkRight::Access access = right.access;
    const PermissionEntry& now = rightsOf(_permissions, right.source, item);
    // A grid's reduction denies a link for another right of the item: the first one denied says so.
    const LinkRight::Access order[] = {access, LinkRight::View, LinkRight::Edit, LinkRight::Add, LinkRight::Delete};
    // For a grid's delete link with deleting allowed but viewing denied, the first pass finds 0
    // and goes on, and the second finds the denial, so the message speaks of "view". The asked
    // access stands in the list twice, which does no harm: it was already found allowed.
    for (LinkRight::Access each : order) {
        if (accessOf(now, each) == 0)
            continue;
        const char* name = item != nullptr ? item->name()->text() : nullptr;
        // The event message is built even without a name, whereas an entry without one gives a
        // default String.
        if (right.source == RightSource::EventLinks)
            return eventRightDenied(AccessWords[each], name);
        return name != nullptr ? entryRightDenied(AccessWords[each], name) : com::String();
    }
    return com::String();
}

odbc::Database* Application::openDatabase(odbc::SignOn* signOn)
{
    // Only the pointer is kept, and connected reads through it later, so the sign-on has to live
    // at least until that has run.
    _signingOn = signOn;
    {
        // Another database has a key of its own; the one read belongs to the database now let go.
        std::lock_guard<std::mutex> guard(_installationKeyLock);
        // Overwritten before it is cleared, because clear alone resets the length and may leave
        // the characters in memory.
        std::fill(_installationKey.begin(), _installationKey.end(), '\0');
        _installationKey.clear();
        _installationKeyDatabase.clear();
    }
    // Called after the block has ended, so the key's lock is not held while the database opens.
    return openSignOnDatabase(signOn);
}

odbc::Database* Application::openSignOnDatabase(odbc::SignOn* signOn)
{
    return FrameworkApplication::openDatabase(signOn);
}

// Declares the captions of the progress in advance. After the framework's own steps come 3 single
// ones and 15 from the list, which match the 18 calls of nextStep in connected; a step added or
// moved in one place must be changed in the other, or the captions no longer fit the work.
void Application::loginSteps(com::Progress* progress)
{
    FrameworkApplication::declareLoginSteps(progress);
    progress->addStep("Log in Settings");
    progress->addStep("Prepare to log in");
    framework::ModelOfTable* locadex = nullptr;
    // The table is looked up first, since its title can be read only when it was found; without a
    // table or a title the plain word is shown.
    progress->addStep(framework::findTable(locadex, com::Atom::intern("Locadex")) && !locadex->title().isEmpty()
                          ? locadex->title()
                          : com::String("Locadex"));
    for (const char* caption :
         {"Training Organisation", "Log in User", "Role Inheritance", "Current Reports", "Default Entry Permission",
          "Entry Permission", "Default Event Permission", "Event Permission", "Default Report Permission",
          "Report Permission", "Default Feature Permission", "Feature Permission", "Simplify Permission",
          "Default Brand", "Load Preferences"})
        progress->addStep(caption);
}

bool Application::hasSignInTables()
{
    // Without a current framework there is no schema to search, so the answer is false before any
    // lookup.
    if (!framework::Framework::current())
        return false;
    for (const char* name : SignInTables) {
        framework::ModelOfTable* table = nullptr;
        if (!framework::findTable(table, com::Atom::intern(name)))
            return false;
    }
    return true;
}

// Picks the name to look for in the User table: the one typed, the one the connection reports, or
// for any other source the shared one.
com::String Application::loginNameOf(const odbc::SignOn& signOn, const com::String& typedName,
                                     const com::String& connectionUser)
{
    switch (signOn.loginNameSource()) {
    case odbc::SignOn::Typed: return typedName;
    case odbc::SignOn::Database: return connectionUser;
    default: return signOn.sharedUser();
    }
}

// SQL Server reports "dbo" for the database's owner and for administrators, whatever login they
// used, so that name does not identify the person and the query has to ask the server for the
// login.
bool Application::seeksSystemUser(const odbc::SignOn& signOn, const com::String& connectionUser)
{
    return signOn.type() == odbc::SignOn::SQLServer && connectionUser.equals("dbo");
}

// With single sign-on the server has checked its own login but not a name typed by hand, so a
// typed name still needs its password. Modes not named here rely on the password as well.
Application::LoginCheck Application::loginCheckOf(const odbc::SignOn& signOn)
{
    switch (signOn.mode()) {
    case odbc::SignOn::ServerAuthentication: return LoginCheck::Server;
    case odbc::SignOn::SingleSignOn:
        return signOn.loginNameSource() == odbc::SignOn::Typed ? LoginCheck::PasswordAlone : LoginCheck::Server;
    default: return LoginCheck::PasswordAlone;
    }
}

// Returns the change of settings, worded for the user, that would let a password be typed; a
// default String when the sign-on already has one.
com::String Application::settingThatTakesPassword(const odbc::SignOn& signOn)
{
    if (signOn.hasLoginPassword())
        return com::String();
    // In the other modes only the prompt stands in the way, so a single setting is named.
    if (signOn.mode() != odbc::SignOn::ServerAuthentication)
        return com::String("\"Prompt for:\" to \"User name and password\"");
    // The password it asks for is the server's: a server login kept in the data source connects,
    // and the one typed is then the Vanto user's.
    return com::String::formatted("\"Mode:\" to \"Shared Authentication\", with the server's login as its shared one%s",
                                  signOn.prompt() == odbc::SignOn::UserNameAndPassword
                                      ? ""
                                      : ", and \"Prompt for:\" to \"User name and password\"");
}

void Application::connected(odbc::Database* database, com::Progress* progress)
{
    FrameworkApplication::prepareDatabase(database, progress);
    // Leaves after the framework's preparation when a table is missing or openDatabase has set no
    // sign-on. None of the steps below runs then, and the permission tables are not resolved here.
    if (!hasSignInTables() || !_signingOn)
        return;
    com::AutoreleaseScope scope;
    odbc::SignOn& signOn = *_signingOn;

    // 1. Log in Settings
    progress->nextStep();
    // Has to finish before the next batch is put together, because _postcodeDataNewer decides
    // whether the listing is selected in it.
    readLoginSettings(database->batchCommand());

    // 2. Prepare to log in: every select of the steps below, in their order, in one batch.
    progress->nextStep();
    // Every query added here is answered by one result further down, in the same order. A query
    // added, removed or moved without the same change to the reading makes all later steps read
    // the wrong rows.
    fabrication::MultipleCommand login(database->batchCommand());
    odbc::Command& rows = login.d();
    // Step 3 tests the same flag again before it takes a result, so the flag must not change in
    // between.
    if (_postcodeDataNewer)
        login.add("select [data] from [Locadex]");
    writeOrganisationQueries(login);
    com::String connectionUser;
    rows.connection()->getInfoText(UserNameInfo, connectionUser);
    com::String sought = loginNameOf(signOn, signOn.user(), connectionUser);
    // Declared outside the branch because ODBC reads a bound parameter when the statement runs,
    // not when it is bound: the buffer must still exist then.
    odbc::Char<200> loginParameter;
    com::String userQuery(
        "select [User].[_identity], [User].[_archived], [User].[login], [User].[pass], [User].[role], "
        "[User].[type], [Person].[givenName], [Person].[middleNames], [Person].[surname] from [User] left join "
        "[Person] on [Person].[_identity] = [User].[person] where ");
    if (seeksSystemUser(signOn, connectionUser)) {
        // The server supplies the login itself, so this form binds no parameter; a user who is
        // called "dbo" in the table matches as well.
        userQuery.appendText("([User].[login] = SYSTEM_USER or [User].[login] = 'dbo')");
    } else {
        // The name travels as a parameter, so a quote in it stays part of the name and does not
        // end the SQL text.
        userQuery.appendText("[User].[login] = ?");
        loginParameter.setString(sought);
        // The position is counted through the whole batch and raised before use, since ODBC
        // numbers parameters from 1 and earlier queries share the count.
        rows.bindCharParameter(++login.parameter(), applicationrows::Input, loginParameter);
    }
    login.add(userQuery);
    // Tells a database that has no users yet from one where this user is unknown; logInUser is
    // given both facts.
    login.add("select count(*) from [User]");
    login.add(permissionrows::InheritSelect);
    // The inner select gives null for a report without any version, which step 7 takes as not
    // installed.
    login.add("select [name], [report], (select max([version]) from [ReportVersion] where [ReportVersion].[report] = "
              "[ReportBuiltin].[report]) from [ReportBuiltin]");
    // The eight permission queries go in pairs, the default first and then the rows of single
    // objects. A default passes nullptr because it belongs to no object. Steps 8 to 15 read them
    // in this order.
    login.add(permissionrows::entrySelect("DefaultEntryPermission", nullptr));
    login.add(permissionrows::entrySelect("EntryPermission", "entry"));
    login.add(permissionrows::entrySelect("DefaultEventPermission", nullptr));
    login.add(permissionrows::entrySelect("EventPermission", "event"));
    login.add(permissionrows::rightSelect("DefaultReportPermission", nullptr));
    login.add(permissionrows::rightSelect("ReportPermission", "report"));
    login.add(permissionrows::rightSelect("DefaultFeaturePermission", nullptr));
    login.add(permissionrows::rightSelect("FeaturePermission", "feature"));
    // The last query has to be added before this call; from here on the batch is only read.
    login.startReading();

    // 3. The postcode listing, when the database's is newer than the one in use.
    progress->nextStep();
    if (_postcodeDataNewer) {
        // Taken only when the select was added above; otherwise the first result belongs to the
        // organisation and would be lost to this step.
        login.next();
        COM_ASSERT(rows.fetch());
        odbc::Image data;
        rows.getImage(1, data);
        com::MemoryStream* image = com::MemoryStream::create(data.length());
        image->writeAll(data.bytes(), data.length());
        // Writing leaves the position at the end of the stream, so it goes back to 0 for the
        // reader to find the listing.
        image->seekFromBeginning(0);
        // A damaged listing is refused by its reader and the one in use stays: the sign-in goes on.
        PostcodeListing::takeFromDatabase(image);
    }

    // 4. Training Organisation
    progress->nextStep();
    // Takes the results of the queries that writeOrganisationQueries added, so the two must agree
    // on how many there are and in which order.
    readOrganisationRows(login);
    applyStudentLoanPolicy();

    // 5. Log in User
    progress->nextStep();
    login.next();
    UserRow user;
    // Stays 0 when no user was found.
    std::uint32_t role = 0;
    bool found = rows.fetch();
    if (found) {
        odbc::Integer identity, roleValue, type;
        odbc::Time archived;
        odbc::Char<200> name, given, middle, surname;
        odbc::Char<120> pass;
        rows.getInteger(1, identity);
        rows.getTime(2, archived);
        rows.getChar(3, name);
        rows.getChar(4, pass);
        rows.getInteger(5, roleValue);
        rows.getInteger(6, type);
        rows.getChar(7, given);
        rows.getChar(8, middle);
        rows.getChar(9, surname);
        // The values are given by position, so they must follow the order of UserRow's members.
        // Any time in the archived column makes the user archived, and the type counts as a flag
        // only when it is "browse".
        user = {identity.value(),
                name.toString(),
                pass.toString(),
                !archived.isNull(),
                named(itemOf(choiceNamed("UserType"), type), "browse"),
                personName(given, middle, surname)};
        role = static_cast<std::uint32_t>(roleValue.value());
    }
    // Moves on whether or not a user was found, which keeps the results in step with the queries.
    login.next();
    odbc::Integer users;
    if (rows.fetch())
        rows.getInteger(1, users);
    // A null pointer says that the sign-on has no password at all, which is different from a
    // password typed as empty text.
    const com::String* typedPassword = signOn.hasLoginPassword() ? &signOn.password() : nullptr;
    // Everything that follows depends on this call: _loginIdentity, read below, is 0 when nobody
    // is logged in. An unknown user is passed as a null pointer.
    logInUser(found ? &user : nullptr, sought, typedPassword, users.value() > 0, loginCheckOf(signOn), &signOn);

    // 6. Role Inheritance
    progress->nextStep();
    login.next();
    std::vector<std::pair<std::uint32_t, std::uint32_t>> inherits;
    // Read even when nobody is logged in, since the result has its place in the batch either way.
    permissionrows::Reader::inheritRows(rows, inherits);
    std::set<std::uint32_t> roles;
    // Without a user the set stays empty, so role 0 is never looked up.
    if (_loginIdentity != 0)
        roles = roleClosure(role, inherits);

    // 7. Current Reports: the built-in reports whose latest version the database holds need no
    // download.
    progress->nextStep();
    login.next();
    while (rows.fetch()) {
        odbc::Char<200> name;
        odbc::Time latest;
        rows.getChar(1, name);
        rows.getTime(3, latest);
        // Only a report with both a name and a version is marked. The second column, the report
        // itself, is not needed here.
        if (!name.isNull() && !latest.isNull())
            BuiltinReports::shared().markInstalled(name.toString(), latest.clock());
    }

    // 8.-15.
    permissionrows::Reader reader;
    PermissionTables::Rows permissionRows;
    framework::ModelOfChoice* entries = choiceNamed("Entry");
    framework::ModelOfChoice* events = choiceNamed("EventType");
    framework::ModelOfChoice* features = choiceNamed("Feature");
    // Keeps the three moves of a step together: advance the progress, go to the next result, read
    // its rows. Each call therefore uses up exactly one query and one caption.
    auto entryStep = [&](framework::ModelOfChoice* objects, std::vector<PermissionTables::EntryRow>& into) {
        progress->nextStep();
        login.next();
        reader.entryRows(rows, objects, into);
    };
    auto rightStep = [&](framework::ModelOfChoice* objects, bool reports,
                         std::vector<PermissionTables::RightRow>& into) {
        progress->nextStep();
        login.next();
        reader.rightRows(rows, objects, reports, into);
    };
    // The order of these eight calls is that of the queries, and only the order ties them
    // together: two calls swapped would put one kind's rows into the other's list. Defaults pass
    // no choice because their rows name no object.
    entryStep(nullptr, permissionRows.defaultEntry);
    entryStep(entries, permissionRows.entry);
    entryStep(nullptr, permissionRows.defaultEvent);
    entryStep(events, permissionRows.event);
    rightStep(nullptr, false, permissionRows.defaultReport);
    // The one call with the flag set: a report is not looked up in a choice, so no choice is
    // passed and the flag tells the reader that the rows name reports.
    rightStep(nullptr, true, permissionRows.report);
    rightStep(nullptr, false, permissionRows.defaultFeature);
    rightStep(features, false, permissionRows.feature);
    // The batch's command is let go once the last result is read, before the later steps work with
    // the database's other commands.
    rows.reset();
    // Turns the rows of all kinds into the rights of the collected roles. It needs all eight lists
    // filled, and the changes of step 16 build on its result, so they have to come after it.
    _permissions.resolve(roles, PermissionTables::schemaItems(), permissionRows);

    // 16. Simplify Permission
    progress->nextStep();
    if (_loginIdentity == 0) {
        // A database without users lets the first person make users and roles, nothing else.
        _permissions.denyWithoutUser(itemNamed(entries, "user"), itemNamed(entries, "role"));
    } else {
        // Done only when logins are not enforced yet, and only with a user logged in, so a
        // database without users stays open to its first person.
        if (!_loginEnforced)
            enforceLogin(database->alterCommand());
        // Narrows the rights already resolved; a browsing user keeps this restriction whatever the
        // roles allow.
        if (_browseUser)
            _permissions.makeReadOnly();
    }

    // 17. Default Brand
    progress->nextStep();
    makeDefaultBrand(database->alterCommand());

    // 18. Load Preferences
    progress->nextStep();
    loadPreferences(database->queryCommand());

    // Comes after the last declared step and has no caption of its own, so it does not advance the
    // progress.
    applyCaptionOverrides();
}

// Replaces titles in the loaded schema according to the installation's switches. Nothing here puts
// an old title back, so a switch turned off later does not undo a title already set.
void Application::applyCaptionOverrides()
{
    // A schema of a test's own has none of these: a missing handle is passed by.
    auto table = [](framework::ModelOfTable* model, const char* caption) {
        if (model)
            model->setTitle(com::String(caption));
    };
    // Items need more than tables do: after the new title the item has to be sorted again within
    // its choice.
    auto item = [](framework::ModelOfChoiceItem* model, const char* caption) {
        if (!model)
            return;
        model->setTitle(com::String(caption));
        // The list keeps its items in caption order.
        model->choice()->resortItem(model);
    };
    // The table, its number column and the event type are renamed together so that they read alike
    // wherever they appear.
    if (Installation::captionOverride(Installation::VerificationOfCompetency)) {
        table(schema::table::StatementOfParticipation, "Verification of Competency");
        // Columns have no helper above, so the handle is tested here.
        if (schema::column::StatementOfParticipation_number)
            schema::column::StatementOfParticipation_number->setTitle(com::String("VOC #"));
        item(CHOICE(EventType, statementOfParticipation), "Verification of Competency");
    }
    // The switch is named in the plural but the title is singular: the value "Units" gives the
    // table the title "Unit". The same goes for stores and market managers.
    if (Installation::captionOverride(Installation::Units))
        table(schema::table::Module, "Unit");
    if (Installation::captionOverride(Installation::Stores))
        table(schema::table::Employer, "Store");
    // The same outcome appears as an item in four choices, and all four take the one caption.
    if (Installation::captionOverride(Installation::PartialCompletion)) {
        item(CHOICE(EnrolmentIs, completedUnsuccessfully), "Partial Completion");
        item(CHOICE(EnrolmentStatus, completedUnsuccessfully), "Partial Completion");
        item(CHOICE(EventType, completeUnsuccessfully), "Partial Completion");
        item(CHOICE(Process, unsuccessfulCompletion), "Partial Completion");
    }
    if (Installation::captionOverride(Installation::MarketManagers))
        table(schema::table::AgentGroup, "Market Manager");
}
