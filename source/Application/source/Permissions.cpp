/*
 * Works out which rights a set of roles gives and answers whether an entry, event, feature or
 * report is open to them. roleClosure widens one role to all it inherits, then
 * PermissionTables::resolve lays the rows of those roles over defaults; makeReadOnly and the deny
 * methods narrow the result and so have to come after it, because resolve rebuilds the tables. A
 * right is an int where 0 means allowed and 1 means denied. Beside the rights stand two lists, of
 * brands and of report-to bodies, addressed by the order of adding. The functions at the end word
 * the reason for a denied link, with a text of its own for the guest.
 */
#include "Application/Permissions.h"

#include <algorithm>
#include <cctype>
#include <deque>
#include <string>

#include "Application/Application.h"
#include "core/comException.h"
#include "schema/Framework.h"
#include "schema/Localize.h"
#include "schema/ModelOfChoice.h"
#include "schema/ModelOfChoiceItem.h"
#include "schema/ModelOfTable.h"

// The values stand in the order add, drop, edit, view, and 0 is the permission: ViewOnly denies
// the first three and leaves view open.
const PermissionEntry PermissionEntry::AllAllowed = {0, 0, 0, 0};
const PermissionEntry PermissionEntry::AllDenied = {1, 1, 1, 1};
const PermissionEntry PermissionEntry::ViewOnly = {1, 1, 1, 0};

namespace {

// Skip changes nothing, so an earlier decision stands until a later row speaks. A right of 0 that
// meets deny, skip, allow goes to 1, stays 1 and returns to 0.
void apply(int& right, Permission choice)
{
    if (choice == Permission::Allow)
        right = 0;
    else if (choice == Permission::Deny)
        right = 1;
}

// The four rights are decided separately, so one row may deny dropping and leave editing to the
// rows before it.
void apply(PermissionEntry& entry, const PermissionTables::EntryRow& row)
{
    apply(entry.add, row.add);
    apply(entry.drop, row.drop);
    apply(entry.edit, row.edit);
    apply(entry.view, row.view);
}

// The default rows of the roles, applied in turn to the entry.
void applyDefaults(PermissionEntry& entry, const std::vector<PermissionTables::EntryRow>& rows,
                   const std::set<std::uint32_t>& roles)
{
    // The order of the rows decides, not the order of the roles: with roles {2, 5}, a row of 5
    // denying edit followed by a row of 2 allowing it leaves edit at 0. The selects therefore
    // order by sequence, and the rows must reach this loop in that order.
    for (const auto& row : rows)
        if (roles.count(row.role))
            apply(entry, row);
}

// Every item starts from the default; the rows of the roles then apply to their own item.
void applyItems(std::map<framework::ModelOfChoiceItem*, PermissionEntry>& table,
                const std::vector<framework::ModelOfChoiceItem*>& items, const PermissionEntry& start,
                const std::vector<PermissionTables::EntryRow>& rows, const std::set<std::uint32_t>& roles,
                const char* assertion)
{
    // Nothing of an earlier resolve may survive, neither an item nor a right.
    table.clear();
    for (framework::ModelOfChoiceItem* item : items)
        table[item] = start;
    for (const auto& row : rows) {
        // Rows of other roles are passed by before the lookup, so only a row that counts for this
        // user can raise the assertion below.
        if (!roles.count(row.role))
            continue;
        auto found = table.find(row.item);
        // The table holds each item handed in, so a miss means that the rows and the items were
        // not taken from the same choice.
        if (found == table.end())
            throw e::Assertion(assertion, __FILE__, __LINE__);
        apply(found->second, row);
    }
}

}  // namespace

// Collects the role and whatever it inherits, directly or through others, by a breadth-first walk.
// The pairs are (role, inherit), as Reader::inheritRows delivers them, which is the reverse of the
// select's column order.
std::set<std::uint32_t> roleClosure(std::uint32_t role,
                                    const std::vector<std::pair<std::uint32_t, std::uint32_t>>& inherits)
{
    // A multimap, because one role may inherit several.
    std::multimap<std::uint32_t, std::uint32_t> inherited(inherits.begin(), inherits.end());
    std::set<std::uint32_t> roles{role};
    std::deque<std::uint32_t> waiting{role};
    while (!waiting.empty()) {
        std::uint32_t next = waiting.front();
        waiting.pop_front();
        auto [first, last] = inherited.equal_range(next);
        // Only a role seen for the first time is queued, which ends the walk on circular
        // inheritance: with 1 to 2, 2 to 3 and 3 to 1, starting at 1 gives {1, 2, 3}, and the
        // second sight of 1 queues nothing.
        for (auto each = first; each != last; ++each)
            if (roles.insert(each->second).second)
                waiting.push_back(each->second);
    }
    return roles;
}

// The order of the steps matters: event defaults start from the finished entry defaults, and the
// report default reads the finished entry table. If an assertion is thrown midway, the tables are
// left partly rebuilt.
void PermissionTables::resolve(const std::set<std::uint32_t>& roles, const Items& items, const Rows& rows)
{
    _guest = false;
    _defaultEntry = PermissionEntry::AllAllowed;
    applyDefaults(_defaultEntry, rows.defaultEntry, roles);
    applyItems(_entries, items.entries, _defaultEntry, rows.entry, roles, "entryPermissionFind(found, entry)");

    // Without default event rows the events follow the entry defaults, so a role denied adding
    // entries by default is denied adding events too.
    _defaultEvent = _defaultEntry;
    applyDefaults(_defaultEvent, rows.defaultEvent, roles);
    // The event types take the default before the loop below may open its add right. With a
    // default add of 1 and one type allowed, that type and the default end at 0 while the other
    // types keep 1.
    applyItems(_events, items.events, _defaultEvent, rows.event, roles, "_eventPermissionMap->find(found, event)");
    // An event type that may be added lets the pages that have none chosen yet offer adding.
    for (const auto& [item, entry] : _events)
        if (entry.add == 0)
            _defaultEvent.add = 0;

    const PermissionEntry* reports = nullptr;
    // Whoever may view the entry kind "report" may by default run reports; without such an item
    // the default starts as allowed. The default report rows then adjust it.
    _defaultReport = items.report && entryPermissionFind(reports, items.report) ? reports->view : 0;
    for (const auto& row : rows.defaultReport)
        if (roles.count(row.role))
            apply(_defaultReport, row.execute);
    // Only reports with a row for these roles get a place here; reportPermission answers the
    // others with the default, so _defaultReport has to be final before this loop.
    _reports.clear();
    for (const auto& row : rows.report) {
        if (!roles.count(row.role))
            continue;
        auto found = _reports.find(row.report);
        // The first row of a report starts from the default and the next ones from the result so
        // far. With a default of 1, a skip stores 1 and a following allow turns it into 0.
        int right = found == _reports.end() ? _defaultReport : found->second;
        apply(right, row.execute);
        _reports[row.report] = right;
    }

    // Features start as allowed and take nothing from the entry rights.
    _defaultFeature = 0;
    for (const auto& row : rows.defaultFeature)
        if (roles.count(row.role))
            apply(_defaultFeature, row.execute);
    _features.clear();
    for (framework::ModelOfChoiceItem* item : items.features)
        _features[item] = _defaultFeature;
    for (const auto& row : rows.feature) {
        if (!roles.count(row.role))
            continue;
        auto found = _features.find(row.item);
        if (found == _features.end())
            throw e::Assertion("_featurePermissionMap->find(found, feature)", __FILE__, __LINE__);
        apply(found->second, row.execute);
    }
}

// Takes away changing and leaves view as resolved, so an item that was hidden stays hidden.
// Features and reports are not touched.
void PermissionTables::makeReadOnly()
{
    auto readOnly = [](PermissionEntry& entry) { entry.add = entry.drop = entry.edit = 1; };
    readOnly(_defaultEntry);
    readOnly(_defaultEvent);
    for (auto& [item, entry] : _entries)
        readOnly(entry);
    for (auto& [item, entry] : _events)
        readOnly(entry);
}

// Leaves only the user and role entries open, with all four rights, so that a guest can set up
// users and roles. It overwrites the items already in the tables and adds none, so resolve has to
// have filled them.
void PermissionTables::denyWithoutUser(framework::ModelOfChoiceItem* user, framework::ModelOfChoiceItem* role)
{
    // The test for a null item keeps a null key from matching a null user or role, which is what
    // denyEverything passes.
    for (auto& [item, entry] : _entries)
        entry = item && (item == user || item == role) ? PermissionEntry::AllAllowed : PermissionEntry::AllDenied;
    for (auto& [item, entry] : _events)
        entry = PermissionEntry::AllDenied;
    for (auto& [item, right] : _features)
        right = 1;
    // The defaults go with the rest: a link that follows them (the default right to add events,
    // an item the tables lack) would otherwise stay live for a user who may do nothing.
    _defaultEntry = PermissionEntry::AllDenied;
    _defaultEvent = PermissionEntry::AllDenied;
    _defaultFeature = 1;
    // With the single reports gone, reportPermission falls back to the default of 1 for each
    // number.
    _reports.clear();
    _defaultReport = 1;
    _guest = true;
}

void PermissionTables::denyEverything()
{
    denyWithoutUser(nullptr, nullptr);
    // denyWithoutUser has just set the flag; it is cleared again so that the denial texts speak of
    // missing rights instead of advising a guest to sign in as a user.
    _guest = false;
}

namespace {

// Null stands for a choice the schema lacks; itemsOf turns that into an empty list, so the table
// built from it is empty too.
framework::ModelOfChoice* schemaChoice(const char* name)
{
    framework::ModelOfChoice* choice = nullptr;
    return framework::findChoice(choice, com::Atom::intern(name)) ? choice : nullptr;
}

std::vector<framework::ModelOfChoiceItem*> itemsOf(framework::ModelOfChoice* choice)
{
    std::vector<framework::ModelOfChoiceItem*> items;
    if (!choice)
        return items;
    framework::ModelOfChoice::Items::Iterate walk(choice);
    while (framework::ModelOfChoiceItem* item = walk.next())
        items.push_back(item);
    return items;
}

}  // namespace

// Gathers the items resolve fills its tables with. They are taken from the schema and not from the
// rows, so an item without a row still gets the default.
PermissionTables::Items PermissionTables::schemaItems()
{
    framework::ModelOfChoice* entries = schemaChoice("Entry");
    Items items{itemsOf(entries), itemsOf(schemaChoice("EventType")), itemsOf(schemaChoice("Feature"))};
    if (entries)
        entries->findItemByName(items.report, com::Atom::intern("report"));
    return items;
}

namespace {

// The pointer handed out leads into the map itself: later changes to the entry show through it,
// and the next resolve, which clears the map, ends it. On a miss found is left as it was.
template <class Map>
bool findRights(const Map& rights, const PermissionEntry*& found, framework::ModelOfChoiceItem* item)
{
    auto each = rights.find(item);
    if (each == rights.end())
        return false;
    found = &each->second;
    return true;
}

}  // namespace

bool PermissionTables::entryPermissionFind(const PermissionEntry*& found, framework::ModelOfChoiceItem* item) const
{
    return findRights(_entries, found, item);
}

// For items known to be in the table: a miss throws, where entryPermissionFind lets the caller
// deal with it.
const PermissionEntry& PermissionTables::entryPermission(framework::ModelOfChoiceItem* item) const
{
    const PermissionEntry* found = nullptr;
    if (!entryPermissionFind(found, item))
        throw e::Assertion("entryPermissionFind(found, entry)", __FILE__, __LINE__);
    return *found;
}

const PermissionEntry& PermissionTables::eventPermission(framework::ModelOfChoiceItem* item) const
{
    auto found = _events.find(item);
    if (found == _events.end())
        throw e::Assertion("_eventPermissionMap->find(found, event)", __FILE__, __LINE__);
    return found->second;
}

bool PermissionTables::eventPermissionFind(const PermissionEntry*& found, framework::ModelOfChoiceItem* item) const
{
    return findRights(_events, found, item);
}

// The answer is the right as stored, so 0 means the feature is given; a plain truth test on it
// reads the wrong way round.
int PermissionTables::featurePermission(framework::ModelOfChoiceItem* item) const
{
    auto found = _features.find(item);
    if (found == _features.end())
        throw e::Assertion("_featurePermissionMap->find(found, feature)", __FILE__, __LINE__);
    return found->second;
}

int PermissionTables::reportPermission(std::uint32_t report) const
{
    auto found = _reports.find(report);
    return found == _reports.end() ? _defaultReport : found->second;
}

// ---------------------------------------------------------------------------------------------
// Brands

void BrandTable::add(std::int32_t identity, const com::String& name, bool archived)
{
    _brands.push_back({identity, name, archived});
}

const BrandTable::Brand& BrandTable::at(int index) const
{
    // Checked here once for the three accessors, since indexing the vector does not check.
    if (index < 0 || index >= count())
        throw e::OutOfBounds(com::String("Application::brand"));
    return _brands[static_cast<std::size_t>(index)];
}

std::int32_t BrandTable::brand(int index) const { return at(index).identity; }

const com::String& BrandTable::brandName(int index) const { return at(index).name; }

bool BrandTable::brandArchived(int index) const { return at(index).archived; }

// True only when exactly one brand is not archived. With 3 and 7 active the loop ends at a count
// of 2 and an identity of 7, so the identity is put back to 0 before answering false.
bool BrandTable::singleActiveBrand(std::int32_t& identity) const
{
    identity = 0;
    int active = 0;
    for (const Brand& each : _brands)
        if (!each.archived) {
            ++active;
            identity = each.identity;
        }
    if (active == 1)
        return true;
    identity = 0;
    return false;
}

// Gives the smallest identity among the active brands, whatever their order: active 7 and 3 beside
// an archived 1 give 3. If all are archived it is the first one added, and with no brands 0, which
// here marks "none yet".
std::int32_t BrandTable::firstActiveBrand() const
{
    std::int32_t smallest = 0;
    for (const Brand& each : _brands)
        if (!each.archived && (smallest == 0 || each.identity < smallest))
            smallest = each.identity;
    if (smallest == 0 && !_brands.empty())
        smallest = _brands.front().identity;
    return smallest;
}

// ---------------------------------------------------------------------------------------------
// Report-to bodies

void ReportToTable::clear()
{
    // The flags are derived from the bodies, so both are emptied together.
    _bodies.clear();
    std::fill(std::begin(_hasState), std::end(_hasState), false);
}

void ReportToTable::add(std::int32_t identity, int stateNumber)
{
    avetmiss::AvetmissState state;
    state.setValue(stateNumber);
    // The state's number indexes _hasState, so the flag is set only for a valid one. The body
    // itself is kept either way and counts in the index methods.
    if (state.isValid())
        _hasState[stateNumber] = true;
    _bodies.push_back({identity, state});
}

bool ReportToTable::reportTo(const avetmiss::AvetmissState& state) const
{
    // An invalid state would index outside the flags.
    if (!state.isValid())
        throw e::Assertion("state.isValid()", __FILE__, __LINE__);
    return _hasState[state.value()];
}

// The domain is the name of the asking method, so that the exception tells which lookup had the
// bad index.
const ReportToTable::Body& ReportToTable::at(int index, const char* domain) const
{
    if (index < 0 || index >= count())
        throw e::OutOfBounds(com::String(domain));
    return _bodies[static_cast<std::size_t>(index)];
}

std::int32_t ReportToTable::identityByIndex(int index) const
{
    return at(index, "Application::reportToIdentityByIndex").identity;
}

avetmiss::AvetmissState ReportToTable::stateByIndex(int index) const
{
    return at(index, "Application::reportToStateByIndex").state;
}

// If several bodies share a state, the first one added answers.
std::int32_t ReportToTable::identityByState(const avetmiss::AvetmissState& state) const
{
    for (const Body& body : _bodies)
        if (body.state == state)
            return body.identity;
    throw e::OutOfBounds(com::String("Application::reportToIdentityByState"));
}

// Holds back the NCVER body only while there is another to report to and reporting to NCVER is
// off; a sole NCVER body is never restricted.
bool ReportToTable::restrictByIndex(int index, bool reportToNcver) const
{
    const Body& body = at(index, "Application::reportToRestrictByIndex");
    return count() > 1 && body.state.value() == avetmiss::AvetmissState::NCVER && !reportToNcver;
}

// Picks a body only where there is no doubt: the sole one, or, of two with reporting to NCVER off,
// the one that is not NCVER. Two bodies of which both or neither are NCVER, or three and more,
// give false and leave identity and state untouched.
bool ReportToTable::defaultBody(std::int32_t& identity, avetmiss::AvetmissState& state, bool reportToNcver) const
{
    const Body* chosen = nullptr;
    if (count() == 1) {
        chosen = &_bodies[0];
    } else if (count() == 2 && !reportToNcver) {
        bool firstNcver = _bodies[0].state.value() == avetmiss::AvetmissState::NCVER;
        bool secondNcver = _bodies[1].state.value() == avetmiss::AvetmissState::NCVER;
        if (firstNcver && !secondNcver)
            chosen = &_bodies[1];
        else if (secondNcver && !firstNcver)
            chosen = &_bodies[0];
    }
    if (!chosen)
        return false;
    identity = chosen->identity;
    state = chosen->state;
    return true;
}

int ReportToTable::countWithoutNcver() const { return count() - (_hasState[avetmiss::AvetmissState::NCVER] ? 1 : 0); }

// ---- Why a denied link is greyed ----------------------------------------------------------------

namespace {

// The title of the choice's item (its name where the schema gives none), localised.
com::String itemTitle(const char* choiceName, const char* itemName)
{
    framework::ModelOfChoice* choice = nullptr;
    framework::ModelOfChoiceItem* item = nullptr;
    // The checks run left to right: without a current framework the choice is not looked up, and
    // any failure ends at the plain item name.
    if (framework::Framework::current() && framework::findChoice(choice, com::Atom::intern(choiceName)) &&
        choice->findItemByName(item, com::Atom::intern(itemName)) && !item->title().isEmpty())
        return framework::localize(item->title());
    return com::String(itemName);
}

// A guest lacks no right of a role but a sign-in as a user.
bool signedInAsGuest()
{
    // With no application, or one of another class, the cast gives null and the user counts as no
    // guest.
    auto* application = dynamic_cast<Application*>(com::Application::singleton());
    return application != nullptr && application->permissions().guest();
}

// An entry kind by the plural of its table's title where it names a table ("Agents"), else by
// its item's title.
// The table an item of "Entry" names: its name with a capital initial.
std::string tableNameOf(const char* itemName)
{
    std::string table(itemName);
    // The cast to unsigned char is needed because toupper is undefined for negative values other
    // than EOF.
    if (!table.empty())
        table[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(table[0])));
    return table;
}

// For "agent" it looks for a table "Agent" and localises "{Agent|s}"; only when there is no such
// table does the item's own title serve.
com::String entryKindTitle(const char* itemName)
{
    const std::string table = tableNameOf(itemName);
    framework::ModelOfTable* found = nullptr;
    if (framework::Framework::current() && framework::findTable(found, com::Atom::intern(table.c_str())))
        return framework::localize(com::String::formatted("{%s|s}", table.c_str()));
    return itemTitle("Entry", itemName);
}

}  // namespace

// The caption templates in braces are returned as they stand; they are not localised here.
com::String guestSignsInAgain()
{
    return com::String("Signed in as the guest, who may manage only {User|s} and {Role|s}: sign in again as your "
                       "{User} (File > Exit, then start again) for the rights of its {Role}.");
}

com::String entryRightDenied(const char* action, const char* entryItem)
{
    return entryRightDenied(action, entryItem, signedInAsGuest());
}

// Takes the guest flag from the caller, so the text can be had without asking the application.
com::String entryRightDenied(const char* action, const char* entryItem, bool guest)
{
    if (guest)
        return guestSignsInAgain();
    // The temporary title lives to the end of the whole expression, so its characters are still
    // there while the text is formatted.
    return com::String::formatted("Your {Role|s} do not give the right to %s %s.", action,
                                  entryKindTitle(entryItem).cString());
}

// Gives the singular as an unexpanded template, "{Agent}" for "agent", unlike entryKindTitle,
// which localises a plural. The fallback title is already localised.
com::String entryKindCaption(const char* entryItem)
{
    const std::string table = tableNameOf(entryItem);
    framework::ModelOfTable* found = nullptr;
    if (framework::Framework::current() && framework::findTable(found, com::Atom::intern(table.c_str())))
        return com::String::formatted("{%s}", table.c_str());
    return itemTitle("Entry", entryItem);
}

com::String eventRightDenied(const char* action, const char* eventType)
{
    return eventRightDenied(action, eventType, signedInAsGuest());
}

com::String eventRightDenied(const char* action, const char* eventType, bool guest)
{
    if (guest)
        return guestSignsInAgain();
    // A null type means events in general and has to be caught before itemTitle, which looks the
    // name up.
    if (eventType == nullptr)
        return com::String::formatted("Your {Role|s} do not give the right to %s events.", action);
    return com::String::formatted("Your {Role|s} do not give the right to %s %s events.", action,
                                  itemTitle("EventType", eventType).cString());
}

com::String reportRightDenied()
{
    if (signedInAsGuest())
        return guestSignsInAgain();
    return com::String("Your {Role|s} do not give the right to run this {Report}.");
}

com::String featureDenied(const char* feature)
{
    if (signedInAsGuest())
        return guestSignsInAgain();
    return com::String::formatted("Your {Role|s} do not give the feature %s.", itemTitle("Feature", feature).cString());
}
