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

class PickersTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(schemadefinitiontest::builtSchema()); }

    // The identifier ("-" for a picker without one) and the name a picker shows for a row whose
    // members the filler sets.
    template <class Entry, class Refer, class Fill>
    std::pair<std::string, std::string> shownBy(framework::ModelOfTable* table, Fill fill)
    {
        PlainOwner owner(table);
        Refer refer(owner.record, owner.column);
        refer.storeIdentity(1);
        fill(refer);
        Entry entry(root, refer);
        com::String identifier;
        const bool hasIdentifier = entry.displayIdentifier(identifier);
        return {hasIdentifier ? text(identifier) : "-", text(entry.displayName())};
    }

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
        EXPECT_EQ("no failure", entriestest::failureOf([&] {                                                           \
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
    using Shown = std::pair<std::string, std::string>;
    EXPECT_EQ(Shown("ann.smith", "Smith, Ann"),
              (shownBy<UserEntry, UserRefer>(schema::table::User, [](UserRefer& user) {
                  user.login.set("ann.smith");
                  names(user.person.name, "Ann", "Smith");
              })));
    EXPECT_EQ(Shown("HLTAID011", "Provide First Aid"),
              (shownBy<ModuleRefresherEntry, ModuleRefresherRefer>(schema::table::ModuleRefresher,
                                                                   [](ModuleRefresherRefer& refresher) {
                                                                       refresher.module.identifier.set("HLTAID011");
                                                                       refresher.module.name.set("Provide First Aid");
                                                                   })));
    EXPECT_EQ(
        Shown("-", "Part time"),
        (shownBy<CourseStudyModeEntry, CourseStudyModeRefer>(
            schema::table::CourseStudyMode, [](CourseStudyModeRefer& mode) { mode.studyMode.name.set("Part time"); })));
    EXPECT_EQ(Shown("-", "Fee for service"),
              (shownBy<FundingEntry, FundingRefer>(
                  schema::table::Funding, [](FundingRefer& funding) { funding.type.name.set("Fee for service"); })));
    EXPECT_EQ(Shown("S0042", "Jones, Bob"),
              (shownBy<StudentEntry, StudentRefer>(schema::table::Student, [](StudentRefer& student) {
                  student.identifier.set("S0042");
                  names(student.person.name, "Bob", "Jones");
              })));
}

// A typed reference bound to a column that leads to another table holds members of the wrong
// table: the picker's base refuses it with its own message and the two tables.
TEST_F(PickersTest, AReferenceToAnotherTableIsRefused)
{
    fabrication::Record placement(schema::table::Placement);
    {
        // The placement's employer, read as an agent: the name is the agent's.
        AgentRefer agent(placement, schema::column::Placement_at);
        const std::string trace = entriestest::failureOf([&] { AgentEntry entry(root, agent); });
        EXPECT_NE(std::string::npos, trace.find("Table of name does not match that of value")) << trace;
        EXPECT_NE(std::string::npos, trace.find(" - name's table: Agent")) << trace;
        EXPECT_NE(std::string::npos, trace.find(" - value's table: Employer")) << trace;
    }
    {
        // A contact's person names, held one reference further, under a reference to an employer.
        ContactRefer contact(placement, schema::column::Placement_at);
        const std::string trace = entriestest::failureOf([&] { ContactEntry entry(root, contact); });
        EXPECT_NE(std::string::npos, trace.find("Table of names's container does not match that of value")) << trace;
        EXPECT_NE(std::string::npos, trace.find(" - value's table: Employer")) << trace;
    }
}

}  // namespace
