// What the signed-in user may do, and the training organisation's brands and report-to bodies:
// the tables a sign-in fills once and every page reads before it writes a link.
//
// Rights are integers: 0 allowed, 1 denied. A PermissionEntry holds the four rights of an entry
// kind or event type. The resolution runs over the permission rows of the user's roles (the user's
// role and every role it inherits), default rows first, then the rows of each item in ascending
// sequence, so that a later row overrides an earlier one on every right it does not skip.
//
// The tables hold the schema's choice items by pointer (the schema outlives them) and copy
// everything else. GUI thread only: the sign-in fills them while no page reads them.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "core/comString.h"
#include "values/AvetmissState.h"

namespace framework {
class ModelOfChoiceItem;
}

struct PermissionEntry {
    int add = 0;
    int drop = 0;
    int edit = 0;
    int view = 0;

    static const PermissionEntry AllAllowed;
    static const PermissionEntry AllDenied;
    static const PermissionEntry ViewOnly;

    bool operator==(const PermissionEntry& other) const = default;
};

// The items of the "Permission" choice of a permission row; an empty value skips too.
enum class Permission { Skip, Allow, Deny };

// The user's role and every role it inherits, cycles included once; `inherits` pairs a role with
// one role it inherits.
std::set<std::uint32_t> roleClosure(std::uint32_t role,
                                    const std::vector<std::pair<std::uint32_t, std::uint32_t>>& inherits);

class PermissionTables {
public:
    // A row of the entry or event permissions (the item is null in the default rows).
    struct EntryRow {
        framework::ModelOfChoiceItem* item;
        std::uint32_t role;
        Permission add, drop, edit, view;
    };
    // A row of the feature or report permissions: the feature's item, or the report's identity.
    struct RightRow {
        framework::ModelOfChoiceItem* item;
        std::uint32_t report;
        std::uint32_t role;
        Permission execute;
    };
    // The rows as the sign-in reads them: default rows by sequence, the others by item (or
    // report), then by sequence.
    struct Rows {
        std::vector<EntryRow> defaultEntry, entry, defaultEvent, event;
        std::vector<RightRow> defaultReport, report, defaultFeature, feature;
    };
    // The items of the three choices, in the schema's order, and the "report" item of "Entry".
    struct Items {
        std::vector<framework::ModelOfChoiceItem*> entries, events, features;
        framework::ModelOfChoiceItem* report = nullptr;
    };

    // The items of the running schema's "Entry", "EventType" and "Feature" choices; empty where the
    // schema has no such choice (the report item null with it).
    static Items schemaItems();

    // Fills every table from the rows that apply to the roles.
    void resolve(const std::set<std::uint32_t>& roles, const Items& items, const Rows& rows);
    // A browse user: add, drop and edit denied in the entry and event permissions and defaults.
    void makeReadOnly();
    // No user signed in: entries and events all denied, their defaults too, but the "user" and
    // "role" entries, which are allowed everything; features and reports denied.
    void denyWithoutUser(framework::ModelOfChoiceItem* user, framework::ModelOfChoiceItem* role);
    // The session has ended: everything denied, "user" and "role" too.
    void denyEverything();
    // The rights are the guest's (denyWithoutUser, and nothing resolved since).
    bool guest() const { return _guest; }

    // Each item must be in its table (the assertions name the look-up).
    const PermissionEntry& entryPermission(framework::ModelOfChoiceItem* item) const;
    bool entryPermissionFind(const PermissionEntry*& found, framework::ModelOfChoiceItem* item) const;
    const PermissionEntry& eventPermission(framework::ModelOfChoiceItem* item) const;
    bool eventPermissionFind(const PermissionEntry*& found, framework::ModelOfChoiceItem* item) const;
    int featurePermission(framework::ModelOfChoiceItem* item) const;
    // The report's own right, else the default report permission.
    int reportPermission(std::uint32_t report) const;
    const PermissionEntry& defaultEntryPermission() const { return _defaultEntry; }
    const PermissionEntry& defaultEventPermission() const { return _defaultEvent; }
    int defaultFeaturePermission() const { return _defaultFeature; }
    int defaultReportPermission() const { return _defaultReport; }

private:
    PermissionEntry _defaultEntry;
    std::map<framework::ModelOfChoiceItem*, PermissionEntry> _entries;
    PermissionEntry _defaultEvent;
    std::map<framework::ModelOfChoiceItem*, PermissionEntry> _events;
    int _defaultFeature = 0;
    std::map<framework::ModelOfChoiceItem*, int> _features;
    int _defaultReport = 0;
    std::map<std::uint32_t, int> _reports;
    bool _guest = false;
};

// The training organisation's brands, in name order; as many as the database holds.
class BrandTable {
public:
    struct Brand {
        std::int32_t identity;
        com::String name;
        bool archived;
    };

    void clear() { _brands.clear(); }
    void add(std::int32_t identity, const com::String& name, bool archived);
    int count() const { return static_cast<int>(_brands.size()); }
    // e::OutOfBounds "Application::brand" outside 0 to count-1.
    std::int32_t brand(int index) const;
    const com::String& brandName(int index) const;
    bool brandArchived(int index) const;
    // The one brand not archived, when there is exactly one.
    bool singleActiveBrand(std::int32_t& identity) const;
    // The smallest identity not archived; with every brand archived the first in name order; 0
    // without brands.
    std::int32_t firstActiveBrand() const;

private:
    const Brand& at(int index) const;
    std::vector<Brand> _brands;
};

// The state bodies the organisation reports to, in state order; as many as the database holds.
// A body of a state number outside 1 to 9 is kept but reports to no state.
class ReportToTable {
public:
    void clear();
    void add(std::int32_t identity, int stateNumber);
    int count() const { return static_cast<int>(_bodies.size()); }
    // Whether a body reports to the state (assertion "state.isValid()").
    bool reportTo(const avetmiss::AvetmissState& state) const;
    std::int32_t identityByIndex(int index) const;
    avetmiss::AvetmissState stateByIndex(int index) const;
    std::int32_t identityByState(const avetmiss::AvetmissState& state) const;
    // Hidden from choices: NCVER among several bodies while the organisation does not report to
    // NCVER as well.
    bool restrictByIndex(int index, bool reportToNcver) const;
    // The body to preselect: the only one, or of two the one that is not NCVER (while the
    // organisation does not report to NCVER as well).
    bool defaultBody(std::int32_t& identity, avetmiss::AvetmissState& state, bool reportToNcver) const;
    int countWithoutNcver() const;

private:
    struct Body {
        std::int32_t identity;
        avetmiss::AvetmissState state;
    };
    const Body& at(int index, const char* domain) const;
    std::vector<Body> _bodies;
    bool _hasState[10] = {};
};

// Why a link the user's roles deny is greyed, in a person's words, as its tip (to be localised):
// "Your {Role|s} do not give the right to add Enrolments." for an item of the "Entry" choice,
// "... to add Invoice events." for an event type ("... to add events." for none, the default event
// rights), "... the feature %s." for a feature, "... the right to run this Report." for a user
// report (its name is the user's text, no template to localise). The action is "add", "delete",
// "edit" or "view". The guest has no roles: what it lacks is a sign-in as a user, and each says
// so (guestSignsInAgain).
com::String entryRightDenied(const char* action, const char* entryItem);
com::String eventRightDenied(const char* action, const char* eventType);
// The same for rights taken as they stood (a writer's, on its own thread), where the guest is told
// as `guest` says.
com::String entryRightDenied(const char* action, const char* entryItem, bool guest);
com::String eventRightDenied(const char* action, const char* eventType, bool guest);
// An entry kind as a caption names one record of it: "{Course}" where the item names a table, else
// its item's title.
com::String entryKindCaption(const char* entryItem);
com::String featureDenied(const char* feature);
com::String reportRightDenied();
// What a session signed in as the guest is told where its rights end (to be localised): the rights
// of a user it makes are read when that user signs in.
com::String guestSignsInAgain();
