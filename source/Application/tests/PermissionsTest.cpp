// The permission resolution over a user's roles, its adjustments, and the brand and report-to
// tables, over choice items declared through the builder.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Application/Permissions.h"
#include "ApplicationTestHelpers.h"
#include "builder/FrameworkBuilder.h"
#include "core/comException.h"
#include "schema/Framework.h"

namespace {

using framework::ModelOfChoiceItem;
using P = Permission;
using Row = PermissionTables::EntryRow;
using Right = PermissionTables::RightRow;

using apptesthelpers::traceOf;

// Each test fills `rows`, calls `resolve` and then asks `tables` for single rights. The expected
// values read as denials: 1 stands for denied and 0 for allowed, in the fields of an entry as well
// as in the plain feature and report answers. The rows stay between calls within a test, so a
// second `resolve` sees the earlier rows plus whatever was assigned since.
class PermissionsTest : public ::testing::Test {
protected:
    PermissionsTest()
    {
        schema = builder.framework();
        // Returns the made items in the order of the names. The indexes used below rest on that
        // order, so a name inserted in the middle of a list would silently shift which item a
        // member points to.
        auto add = [&](const char* choice, std::initializer_list<const char*> names) {
            std::vector<ModelOfChoiceItem*> made;
            framework::ModelOfChoice* list = builder.addChoice(com::Atom::intern(choice), true, 0);
            for (const char* name : names)
                made.push_back(builder.addChoiceItem(list, com::Atom::intern(name)));
            return made;
        };
        items.entries = add("Entry", {"user", "role", "report", "course"});
        items.events = add("EventType", {"fee", "invoice"});
        items.features = add("Feature", {"backupLocalDB", "merge"});
        user = items.entries[0];
        role = items.entries[1];
        items.report = items.entries[2];
        course = items.entries[3];
        fee = items.events[0];
        invoice = items.events[1];
        // The second feature, "merge", has no member of its own and is reached as
        // `items.features[1]`.
        backup = items.features[0];
    }
    // The user holds roles 1 and 2 unless a test says otherwise, which is why rows given to role 3
    // or 5 below must have no effect. Each call starts afresh from the rows, so changes made
    // directly to the tables since the last call are lost.
    void resolve(const std::set<std::uint32_t>& roles = {1, 2}) { tables.resolve(roles, items, rows); }

    // Declared first so that it is constructed before the builder and destroyed after the other
    // members; objects autoreleased while the fixture is built or used then outlive their users.
    com::AutoreleaseScope scope;
    framework::FrameworkBuilder builder;
    com::Retained<framework::Framework> schema;
    PermissionTables::Items items;
    PermissionTables::Rows rows;
    PermissionTables tables;
    // Plain pointers to items made through the builder; the fixture does not release them.
    ModelOfChoiceItem *user, *role, *course, *fee, *invoice, *backup;
};

TEST_F(PermissionsTest, WithoutRowsEverythingIsAllowed)
{
    resolve();
    for (ModelOfChoiceItem* item : items.entries)
        EXPECT_EQ(PermissionEntry::AllAllowed, tables.entryPermission(item));
    for (ModelOfChoiceItem* item : items.events)
        EXPECT_EQ(PermissionEntry::AllAllowed, tables.eventPermission(item));
    EXPECT_EQ(PermissionEntry::AllAllowed, tables.defaultEventPermission());
    // Zero is the allowed answer here: a feature or report without rows is open.
    EXPECT_EQ(0, tables.featurePermission(backup));
    EXPECT_EQ(0, tables.reportPermission(7));
}

// Defaults first, then each item's rows in sequence: a later row wins on what it does not skip;
// rows of roles the user lacks do not count.
TEST_F(PermissionsTest, LaterRowsOverrideWhatTheyDoNotSkip)
{
    // A default row names no item; its number is the role, followed by the four rights, the first
    // being add and the last view. The row of role 3 would deny all four if it counted.
    rows.defaultEntry = {{nullptr, 1, P::Skip, P::Skip, P::Deny, P::Skip},
                         {nullptr, 3, P::Deny, P::Deny, P::Deny, P::Deny}};
    rows.entry = {
        {course, 1, P::Deny, P::Deny, P::Allow, P::Skip},
        {course, 2, P::Allow, P::Skip, P::Skip, P::Skip},
        {user, 3, P::Allow, P::Allow, P::Allow, P::Allow},
    };
    resolve();
    EXPECT_EQ((PermissionEntry{0, 0, 1, 0}), tables.defaultEntryPermission());
    // Course starts from the default {0, 0, 1, 0}. The row of role 1 makes it {1, 1, 0, 0}, its
    // skip keeping the last right, and the row of role 2 then lifts only the first denial, giving
    // {0, 1, 0, 0}.
    EXPECT_EQ((PermissionEntry{0, 1, 0, 0}), tables.entryPermission(course));
    // The one row for user belongs to role 3, so the default remains.
    EXPECT_EQ((PermissionEntry{0, 0, 1, 0}), tables.entryPermission(user));
    // The event defaults start from the entry default.
    EXPECT_EQ((PermissionEntry{0, 0, 1, 0}), tables.eventPermission(fee));
}

TEST_F(PermissionsTest, OneAddableEventTypeLetsTheDefaultAdd)
{
    rows.defaultEvent = {{nullptr, 2, P::Deny, P::Skip, P::Skip, P::Skip}};
    resolve();
    EXPECT_EQ(1, tables.defaultEventPermission().add);
    // Allowing add on a single type turns the default's add from 1 to 0, although the default row
    // still denies it. Fee has no row of its own and keeps the denial, so it must take its start
    // from the default before the default is loosened.
    rows.event = {{invoice, 1, P::Allow, P::Skip, P::Skip, P::Skip}};
    resolve();
    EXPECT_EQ(0, tables.defaultEventPermission().add);
    EXPECT_EQ(1, tables.eventPermission(fee).add);
    EXPECT_EQ(0, tables.eventPermission(invoice).add);
}

// Reports start from the view right of the "report" entry; a report's own rows start from the
// default, and a skipping row still gives the report its starting value.
TEST_F(PermissionsTest, ReportsFollowTheReportEntrysView)
{
    rows.entry = {{items.report, 1, P::Skip, P::Skip, P::Skip, P::Deny}};
    // The numbers are the report and then the role. With view denied on the report entry every
    // report starts at 1: report 7 is allowed by role 2, report 8 skips and stays at 1, and the
    // row of report 9 belongs to role 5, which the user lacks.
    rows.report = {{nullptr, 7, 2, P::Allow}, {nullptr, 8, 2, P::Skip}, {nullptr, 9, 5, P::Allow}};
    resolve();
    EXPECT_EQ(0, tables.reportPermission(7));
    EXPECT_EQ(1, tables.reportPermission(8));
    EXPECT_EQ(1, tables.reportPermission(9));
    EXPECT_EQ(1, tables.reportPermission(10));
    // A default row overrides the start taken from the entry, so report 10, without a row, changes
    // from 1 to 0.
    rows.defaultReport = {{nullptr, 0, 1, P::Allow}};
    resolve();
    EXPECT_EQ(0, tables.reportPermission(10));
    // Features follow the same pattern: the default denies, the backup row allows again, and the
    // feature without a row keeps the denial.
    rows.defaultFeature = {{nullptr, 0, 1, P::Deny}};
    rows.feature = {{backup, 0, 2, P::Allow}};
    resolve();
    EXPECT_EQ(0, tables.featurePermission(backup));
    EXPECT_EQ(1, tables.featurePermission(items.features[1]));
}

TEST_F(PermissionsTest, BrowseUsersNoUserAndAnEndedSession)
{
    rows.defaultFeature = {{nullptr, 0, 1, P::Allow}};
    resolve();
    // Changes the resolved tables in place. Entries and events drop to viewing, while features and
    // reports stay allowed.
    tables.makeReadOnly();
    EXPECT_EQ(PermissionEntry::ViewOnly, tables.entryPermission(course));
    EXPECT_EQ(PermissionEntry::ViewOnly, tables.eventPermission(fee));
    EXPECT_EQ(PermissionEntry::ViewOnly, tables.defaultEventPermission());
    EXPECT_EQ(0, tables.featurePermission(backup));
    EXPECT_EQ(0, tables.reportPermission(3));

    // Rebuilds the rights from the rows; otherwise the view-only state would carry over into the
    // next step.
    resolve();
    // The two items passed in keep their full rights; everything else checked here is denied,
    // features and reports included.
    tables.denyWithoutUser(user, role);
    EXPECT_EQ(PermissionEntry::AllAllowed, tables.entryPermission(user));
    EXPECT_EQ(PermissionEntry::AllAllowed, tables.entryPermission(role));
    EXPECT_EQ(PermissionEntry::AllDenied, tables.entryPermission(course));
    EXPECT_EQ(PermissionEntry::AllDenied, tables.eventPermission(invoice));
    // The defaults too: a link that follows them is denied as every other.
    EXPECT_EQ(PermissionEntry::AllDenied, tables.defaultEntryPermission());
    EXPECT_EQ(PermissionEntry::AllDenied, tables.defaultEventPermission());
    EXPECT_EQ(1, tables.defaultFeaturePermission());
    EXPECT_EQ(1, tables.featurePermission(backup));
    EXPECT_EQ(1, tables.reportPermission(3));

    // Runs on top of the previous step without a new `resolve`, so the two exempted items are the
    // ones left to check.
    tables.denyEverything();
    EXPECT_EQ(PermissionEntry::AllDenied, tables.entryPermission(user));
    EXPECT_EQ(PermissionEntry::AllDenied, tables.entryPermission(role));
}

TEST_F(PermissionsTest, AnItemTheSchemaLacksFailsItsAssertion)
{
    resolve();
    // Each question passes an item of the wrong choice, such as an event type where an entry is
    // expected. The expected text is the asserted expression itself, so renaming a variable in
    // that expression breaks this test.
    struct Case {
        std::function<void()> ask;
        const char* assertion;
    } cases[] = {
        {[&] { tables.entryPermission(fee); }, "entryPermissionFind(found, entry)"},
        {[&] { tables.eventPermission(course); }, "_eventPermissionMap->find(found, event)"},
        {[&] { tables.featurePermission(course); }, "_featurePermissionMap->find(found, feature)"},
    };
    for (const Case& each : cases) {
        try {
            each.ask();
            // Reached only when the question did not throw. The failure is not fatal, so the
            // remaining cases still run.
            ADD_FAILURE() << each.assertion;
        } catch (e::Assertion& failure) {
            EXPECT_NE(std::string::npos, traceOf(failure).find(each.assertion)) << traceOf(failure);
        }
    }
    // The find form is for callers that can cope with a missing item: it answers false where
    // `entryPermission` asserts.
    const PermissionEntry* found = nullptr;
    EXPECT_FALSE(tables.entryPermissionFind(found, fee));
}

TEST(PermissionRoles, InheritanceEndsInCycles)
{
    EXPECT_EQ((std::set<std::uint32_t>{1, 2}), roleClosure(1, {{1, 2}, {2, 1}}));
    // A pair leads from a role to one it inherits. From 3 the walk reaches 4, then 5 and 6, and
    // the link from 5 back to 3 adds nothing. Role 7 inherits 3, but links are not followed
    // backwards, so it stays out.
    EXPECT_EQ((std::set<std::uint32_t>{3, 4, 5, 6}), roleClosure(3, {{3, 4}, {4, 5}, {5, 3}, {4, 6}, {7, 3}}));
    // The starting role belongs to its own closure even without links.
    EXPECT_EQ((std::set<std::uint32_t>{9}), roleClosure(9, {}));
}

TEST(BrandTables, ActiveBrandsAndAnyNumberOfThem)
{
    BrandTable brands;
    std::int32_t identity = -1;
    EXPECT_FALSE(brands.singleActiveBrand(identity));
    EXPECT_EQ(0, brands.firstActiveBrand());
    // The last argument marks the brand as archived.
    brands.add(30, "Alpha", true);
    brands.add(20, "Beta", true);
    EXPECT_FALSE(brands.singleActiveBrand(identity));
    // A failed call still writes the result: the initial -1 has become 0.
    EXPECT_EQ(0, identity);
    // With archived brands alone there is still an answer, 30, although 20 is the lower identity.
    EXPECT_EQ(30, brands.firstActiveBrand());
    brands.add(50, "Gamma", false);
    EXPECT_TRUE(brands.singleActiveBrand(identity));
    EXPECT_EQ(50, identity);
    brands.add(40, "Delta", false);
    EXPECT_FALSE(brands.singleActiveBrand(identity));
    // Brands 50 and 40 are now active, and 40 is the answer although 50 was added before it.
    EXPECT_EQ(40, brands.firstActiveBrand());
    for (int i = 0; i < 150; ++i)
        brands.add(100 + i, com::String::formatted("Brand %03d", i), false);
    EXPECT_EQ(154, brands.count());
    // Indexes follow the order of adding: four brands came before the loop, so index 153 is the
    // one with i = 149, identity 100 + 149 = 249.
    EXPECT_EQ(249, brands.brand(153));
    EXPECT_STREQ("Brand 149", brands.brandName(153).text());
    // The nearest indexes outside the valid range 0 to 153.
    for (int index : {-1, 154}) {
        try {
            brands.brand(index);
            ADD_FAILURE() << index;
        } catch (e::OutOfBounds& failure) {
            EXPECT_NE(std::string::npos, traceOf(failure).find("Application::brand")) << traceOf(failure);
        }
    }
}

TEST(ReportToTables, NcverIsHiddenAndTheStateChosenUnlessTheOrganisationReportsToBoth)
{
    using avetmiss::AvetmissState;
    // A body is preselected when exactly one remains visible. NSW with NCVER leaves NSW alone
    // unless both are reported to, in which case two are visible and none is chosen. NCVER as the
    // sole body is not hidden, so it is chosen.
    struct Case {
        std::vector<int> states;
        bool reportToNcver;
        std::vector<bool> hidden;
        int chosen;  // index of the preselected body, -1 for none
    } cases[] = {
        {{AvetmissState::NSW, AvetmissState::NCVER}, false, {false, true}, 0},
        {{AvetmissState::NSW, AvetmissState::NCVER}, true, {false, false}, -1},
        {{AvetmissState::NCVER, AvetmissState::Vic}, false, {true, false}, 1},
        {{AvetmissState::NCVER}, false, {false}, 0},
        {{AvetmissState::Qld}, true, {false}, 0},
        {{AvetmissState::NSW, AvetmissState::Vic}, false, {false, false}, -1},
        {{AvetmissState::NSW, AvetmissState::Vic, AvetmissState::NCVER}, false, {false, false, true}, -1},
        {{}, false, {}, -1},
    };
    for (const Case& each : cases) {
        ReportToTable bodies;
        // Identities are 10 plus the index, so the identity expected below follows from `chosen`.
        for (std::size_t i = 0; i < each.states.size(); ++i)
            bodies.add(static_cast<std::int32_t>(10 + i), each.states[i]);
        for (std::size_t i = 0; i < each.hidden.size(); ++i)
            EXPECT_EQ(each.hidden[i], bodies.restrictByIndex(static_cast<int>(i), each.reportToNcver)) << i;
        std::int32_t identity = 0;
        AvetmissState state;
        EXPECT_EQ(each.chosen >= 0, bodies.defaultBody(identity, state, each.reportToNcver));
        // Without a preselection the two results are not checked.
        if (each.chosen >= 0) {
            EXPECT_EQ(10 + each.chosen, identity);
            EXPECT_EQ(each.states[static_cast<std::size_t>(each.chosen)], state.value());
        }
    }
}

// Twelve bodies and a state number outside the states sign in: such a body reports to no state.
TEST(ReportToTables, ManyBodiesAndUnknownStates)
{
    using avetmiss::AvetmissState;
    ReportToTable bodies;
    // The states run 1 to 9, then 1 and 2 again, and the last body gets 12.
    for (int i = 0; i < 12; ++i)
        bodies.add(100 + i, i == 11 ? 12 : 1 + i % 9);
    EXPECT_EQ(12, bodies.count());
    // One body is NCVER; the body with the unknown number counts among the other eleven.
    EXPECT_EQ(11, bodies.countWithoutNcver());
    EXPECT_TRUE(bodies.reportTo(AvetmissState(AvetmissState::Tas)));
    // Tas is held by the body with i = 5, hence 100 + 5.
    EXPECT_EQ(105, bodies.identityByState(AvetmissState(AvetmissState::Tas)));
    // The unknown number comes back as it was stored.
    EXPECT_EQ(12, bodies.stateByIndex(11).value());
    ReportToTable none;
    none.add(1, AvetmissState::Vic);
    // Asking whether a state is reported to may miss and answers false; asking for the identity of
    // the same state, in the cases below, throws.
    EXPECT_FALSE(none.reportTo(AvetmissState(AvetmissState::NSW)));
    struct Case {
        std::function<void()> ask;
        const char* domain;
    } cases[] = {
        {[&] { bodies.identityByIndex(12); }, "Application::reportToIdentityByIndex"},
        {[&] { bodies.stateByIndex(-1); }, "Application::reportToStateByIndex"},
        {[&] { bodies.restrictByIndex(12, false); }, "Application::reportToRestrictByIndex"},
        {[&] { none.identityByState(AvetmissState(AvetmissState::NSW)); }, "Application::reportToIdentityByState"},
    };
    for (const Case& each : cases) {
        try {
            each.ask();
            ADD_FAILURE() << each.domain;
        } catch (e::OutOfBounds& failure) {
            EXPECT_NE(std::string::npos, traceOf(failure).find(each.domain)) << traceOf(failure);
        }
    }
    // A state built without a value is a caller's mistake and fails an assertion instead of
    // answering false.
    try {
        bodies.reportTo(AvetmissState());
        ADD_FAILURE() << "an invalid state was asked";
    } catch (e::Assertion& failure) {
        EXPECT_NE(std::string::npos, traceOf(failure).find("state.isValid()"));
    }
}

}  // namespace
