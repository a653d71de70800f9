// The picker entries over the application's typed references: every one builds over its
// reference with the members the reference shows, and a reference whose members belong to
// another table is refused by the base's table check.
#include <gtest/gtest.h>

#include <string>

#include "EntriesTestSupport.h"
#include "PickersTestSupport.h"
#include "core/comException.h"
#include "pickers/Pickers.h"

namespace {

using namespace recordclassestest;
using pickerstest::PlainOwner;

// The trace of the failure the action raises, empty when it raises none.
template <class Action>
std::string failureOf(Action action)
{
    try {
        action();
    } catch (com::Exception& failure) {
        return text(failure.traceText());
    }
    return std::string();
}

class PickersTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(schemadefinitiontest::builtSchema()); }

    com::AutoreleaseScope scope;
    entriestest::RootEntries root;
};

TEST_F(PickersTest, EveryPickerBuildsOverItsReference)
{
    // How many pickers each base serves, as the pickers are grouped.
    int byName = 0, byIdentifierAndName = 0, byNames = 0, byIdentifierAndNames = 0, byChoice = 0;
    auto tally = [&](fabrication::Entry& entry) {
        if (dynamic_cast<fabrication::ReferEntryWithIdentifierAndNames*>(&entry))
            ++byIdentifierAndNames;
        else if (dynamic_cast<fabrication::ReferEntryWithNames*>(&entry))
            ++byNames;
        else if (dynamic_cast<fabrication::ReferEntryWithIdentifierAndName*>(&entry))
            ++byIdentifierAndName;
        else if (dynamic_cast<fabrication::ReferEntryWithName*>(&entry))
            ++byName;
        else if (dynamic_cast<fabrication::ReferEntryWithChoice*>(&entry))
            ++byChoice;
    };
#define VANTO_BUILD_PICKER(Table, Base, ...)                                                                           \
    {                                                                                                                  \
        SCOPED_TRACE(#Table);                                                                                          \
        PlainOwner owner(schema::table::Table);                                                                        \
        Table##Refer refer(owner.record, owner.column);                                                                \
        EXPECT_EQ("", failureOf([&] {                                                                                  \
                      Table##Entry entry(root, refer);                                                                 \
                      EXPECT_EQ(&refer, &entry.value());                                                               \
                      tally(entry);                                                                                    \
                  }));                                                                                                 \
    }
    VANTO_PICKERS(VANTO_BUILD_PICKER)
#undef VANTO_BUILD_PICKER
    EXPECT_EQ(32, byName);
    EXPECT_EQ(10, byIdentifierAndName);
    EXPECT_EQ(3, byNames);
    EXPECT_EQ(2, byIdentifierAndNames);
    EXPECT_EQ(1, byChoice);
}

// The members a picker shows are those of the rows the reference leads to: a user by its login
// and its person's names, a module refresher by its module, a course study mode by its study mode.
TEST_F(PickersTest, PickersShowTheMembersOfTheRowsTheyNameFor)
{
    // The identifier ("-" for a picker without one) and the name.
    using Shown = std::pair<std::string, std::string>;
    auto shownBy = [](fabrication::ReferEntry& entry) {
        com::String identifier;
        const bool hasIdentifier = entry.displayIdentifier(identifier);
        return Shown(hasIdentifier ? text(identifier) : "-", text(entry.displayName()));
    };
    {
        PlainOwner owner(schema::table::User);
        UserRefer refer(owner.record, owner.column);
        refer.storeIdentity(4);
        refer.login.set("ann.smith");
        names(refer.person.name, "Ann", "Smith");
        UserEntry entry(root, refer);
        EXPECT_EQ(Shown("ann.smith", "Smith, Ann"), shownBy(entry));
    }
    {
        PlainOwner owner(schema::table::ModuleRefresher);
        ModuleRefresherRefer refer(owner.record, owner.column);
        refer.storeIdentity(7);
        refer.module.identifier.set("HLTAID011");
        refer.module.name.set("Provide First Aid");
        ModuleRefresherEntry entry(root, refer);
        EXPECT_EQ(Shown("HLTAID011", "Provide First Aid"), shownBy(entry));
    }
    {
        PlainOwner owner(schema::table::CourseStudyMode);
        CourseStudyModeRefer refer(owner.record, owner.column);
        refer.storeIdentity(3);
        refer.studyMode.name.set("Part time");
        CourseStudyModeEntry entry(root, refer);
        EXPECT_EQ(Shown("-", "Part time"), shownBy(entry));
    }
    {
        PlainOwner owner(schema::table::Funding);
        FundingRefer refer(owner.record, owner.column);
        refer.storeIdentity(2);
        refer.type.name.set("Fee for service");
        FundingEntry entry(root, refer);
        EXPECT_EQ(Shown("-", "Fee for service"), shownBy(entry));
    }
    {
        PlainOwner owner(schema::table::Student);
        StudentRefer refer(owner.record, owner.column);
        refer.storeIdentity(5);
        refer.identifier.set("S0042");
        names(refer.person.name, "Bob", "Jones");
        StudentEntry entry(root, refer);
        EXPECT_EQ(Shown("S0042", "Jones, Bob"), shownBy(entry));
    }
}

// A typed reference bound to a column that leads to another table holds members of the wrong
// table: the picker's base refuses it with its own message and the two tables.
TEST_F(PickersTest, AReferenceToAnotherTableIsRefused)
{
    fabrication::Record placement(schema::table::Placement);
    {
        // The placement's employer, read as an agent: the name is the agent's.
        AgentRefer agent(placement, schema::column::Placement_at);
        const std::string trace = failureOf([&] { AgentEntry entry(root, agent); });
        EXPECT_NE(std::string::npos, trace.find("Table of name does not match that of value")) << trace;
        EXPECT_NE(std::string::npos, trace.find(" - name's table: Agent")) << trace;
        EXPECT_NE(std::string::npos, trace.find(" - value's table: Employer")) << trace;
    }
    {
        // A contact's person names, held one reference further, under a reference to an employer.
        ContactRefer contact(placement, schema::column::Placement_at);
        const std::string trace = failureOf([&] { ContactEntry entry(root, contact); });
        EXPECT_NE(std::string::npos, trace.find("Table of names's container does not match that of value")) << trace;
        EXPECT_NE(std::string::npos, trace.find(" - value's table: Employer")) << trace;
    }
}

}  // namespace
