// Reading a catalogue: tables and their bases, the field kinds, moves and saved records, cycles and
// suggests, over a fixture made with cat::Writer (CatalogueFixture.h).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CatalogueFixture.h"
#include "FailureText.h"
#include "StreamTestSupport.h"
#include "reference/catTable.h"

namespace cat_schema_test {

using testing_support::assertionText;
using testing_support::failureText;

// Each test gets its own file, schema and table positions. A table is a cursor: it stands on one
// record or on none, and its fields read from wherever it stands, so the helpers work by moving
// shared tables and the tests read the values afterwards.
class CatalogueReading : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The file has to be on disk before the schema is created from it.
        streamtest::writeFile(folder.file("fixture.cff").native(), cattest::fixtureBytes());
        schema = cat::Schema::create(folder.file("fixture.cff"));
    }

    // Gives the same table object for the same name, which the pointer comparisons below rely on.
    // A position set through one call is therefore seen through the next.
    cat::Table* table(const char* name) { return schema->table(name); }

    // "Table:code" of a table's position, "-" without one.
    static std::string at(cat::Table* table)
    {
        // Tested first because a field of a table without a record reads as empty: the result
        // would be "Plain:" instead of "-".
        if (!table->current())
            return "-";
        // Group has no code field, so its name serves instead. findField answers false for a
        // missing field where field would throw, which is why the first try uses it.
        cat::Field* code = nullptr;
        if (!table->findField(code, "code"))
            code = table->field("name");
        return std::string(com::Atom::text(table->name())) + ":" + table->codeAt(code->column());
    }

    // The positions a cycle walk gives, through the concrete tables.
    static std::string walk(cat::Cycle* cycle)
    {
        // Walks to the end, so the tables are left without a record afterwards. The form of next
        // that reports the concrete table also works for a cycle of a base table, where the plain
        // form asserts.
        std::string result;
        cat::Cycle::Iterate iterate(cycle);
        cat::Table* concrete = nullptr;
        // Each step moves the concrete table, so its text has to be taken before the next step.
        while (iterate.next(concrete))
            result += (result.empty() ? "" : " ") + at(concrete);
        return result;
    }

    // The records a suggest offers for a pattern.
    std::string offered(const char* pattern)
    {
        std::string result;
        // The pattern goes in as typed; lowering the case is left to the iterator, as the "AP"
        // case shows.
        cat::Suggest::Iterate found(table("Thing")->suggest("suggest"), pattern);
        cat::Table* concrete = nullptr;
        while (found.next(concrete))
            result += (result.empty() ? "" : " ") + at(concrete);
        return result;
    }

    // Moves Plain to its record of a code, through Thing.byCode.
    void movePlainTo(const char* code)
    {
        // Returning from inside the loop is what leaves Plain on the record: a walk that runs out
        // clears the position. The code is read through Thing, which stands on the same record as
        // the concrete table.
        cat::Cycle::Iterate iterate(table("Thing")->cycle("byCode"));
        cat::Table* concrete = nullptr;
        while (iterate.next(concrete))
            if (std::string(table("Thing")->codeField("code")->value()) == code)
                return;
        // FAIL returns from this helper only. The calling test goes on, with the failure recorded.
        FAIL() << "no " << code;
    }

    // Positions Group on a group through Group.byName.
    void moveGroupTo(const char* name)
    {
        // Group is not a base table, so next needs no concrete table here. As in movePlainTo, the
        // early return keeps the position.
        cat::Cycle::Iterate iterate(table("Group")->cycle("byName"));
        while (iterate.next())
            if (std::string(table("Group")->codeField("name")->value()) == name)
                return;
        FAIL() << "no group " << name;
    }

    // Covers SetUp and the whole test body, so what a test takes without retaining stays valid
    // until the fixture is destroyed.
    com::AutoreleaseScope scope;
    streamtest::TemporaryFolder folder;
    // Not retained: it lives as long as the scope above.
    cat::Schema* schema = nullptr;
};

TEST_F(CatalogueReading, TablesFieldsAndBases)
{
    std::string names;
    cat::Schema::Tables::Iterate tables(schema);
    while (cat::Table* t = tables.next())
        names += std::string(com::Atom::text(t->name())) + " ";
    // Name order, not file order: System is the first definition in the file but comes fourth
    // here.
    EXPECT_EQ(names, "Group Plain Special System Thing ");

    // A derived table has the base's fields as well as its own, all in name order.
    std::string fields;
    cat::Table::Fields::Iterate plainFields(table("Plain"));
    while (cat::Field* f = plainFields.next())
        fields += std::string(com::Atom::text(f->name())) + ":" + cat::typeName(f->kind()) + " ";
    EXPECT_EQ(fields, "code:Code count:Number flag:Boolean group:Link kind:Atom title:String ");
    EXPECT_TRUE(table("Thing")->isBase());
    EXPECT_FALSE(table("Plain")->isBase());
    EXPECT_EQ(table("Plain")->basedOn(), table("Thing"));
    EXPECT_EQ(table("Plain")->linkField("group")->link(), table("Group"));
    // The declared width of the field, not the length of a value: codes such as P1 fill only two
    // characters of it.
    EXPECT_EQ(table("Thing")->codeField("code")->width(), 8);

    // A table can be found by the address of its definition as well as by name. Either way a miss
    // gives false, while Schema::table throws.
    cat::Table* found = nullptr;
    EXPECT_TRUE(schema->findTable(found, table("Group")->definition()));
    EXPECT_EQ(found, table("Group"));
    EXPECT_FALSE(schema->findTable(found, "Nothing"));

    // The System table stands on the System record for good.
    cat::Table* system = schema->system();
    EXPECT_STREQ(system->stringField("title")->value(), "Fixture");
    system->reset();
    EXPECT_STREQ(system->stringField("title")->value(), "Fixture");
    // Address 0 means no string and reads as empty, unlike a record address, which has to be above
    // 0.
    EXPECT_STREQ(schema->getString(0), "");
}

TEST_F(CatalogueReading, MovesValuesAndSavedRecords)
{
    // The cases share these two tables and run in order, so positions carry over from one to the
    // next. Each case therefore begins by setting the positions it depends on.
    cat::Table* plain = table("Plain");
    cat::Table* group = table("Group");
    struct Case {
        const char* what;
        std::function<std::string()> run;
        std::string expected;
    };
    // Reads the five kinds that hold a value, joined by "|". The sixth kind, the link, is tested
    // by following it, which moves another table.
    auto kinds = [&] {
        return std::string(plain->codeField("code")->value()) + "|" + plain->stringField("title")->value() + "|" +
            std::to_string(plain->numberField("count")->value()) + "|" +
            (plain->booleanField("flag")->value() ? "true" : "false") + "|" +
            com::Atom::text(plain->atomField("kind")->value());
    };
    const Case cases[] = {
        {"the six kinds",
         [&] {
             // P2 links to group B, so follow returns true and moves Group there, which adds
             // "1Group:B" to the text.
             movePlainTo("P2");
             const bool followed = plain->linkField("group")->follow();
             return kinds() + "|" + std::to_string(followed) + at(group);
         },
         "P2|Apricot jam|-2|false|fruit|1Group:B"},
        {"a link holding 0",
         [&] {
             movePlainTo("P3");
             // Group is first put on A so that the "-" proves something: following a link of 0
             // returns false and also clears the target table, rather than leaving it on its old
             // record.
             moveGroupTo("A");
             const bool followed = plain->linkField("group")->follow();
             return std::to_string(followed) + at(group);
         },
         "0-"},
        {"no record",
         [&] {
             // Address 0 is the way to clear a position, and the move reports false. Each kind
             // then has an empty value: no text for code, title and atom, 0 for the number and
             // false for the boolean.
             const bool moved = plain->moveTo(0);
             const bool followed = plain->linkField("group")->follow();
             return std::to_string(moved) + at(plain) + "|" + kinds() + "|" + std::to_string(followed);
         },
         "0-|||0|false||0"},
        {"a base table's move positions the concrete table",
         [&] {
             movePlainTo("P2");
             const uint32_t address = schema->addressOf(plain->current());
             // Clears Plain so that its position at the end can only come from the move made
             // through Thing.
             plain->reset();
             cat::Table* concrete = nullptr;
             table("Thing")->moveTo(address, concrete);
             return at(concrete) + " " + at(plain);
         },
         "Plain:P2 Plain:P2"},
        {"saved record",
         [&] {
             movePlainTo("P2");
             cat::Record* saved = plain->record();
             // The saved record keeps P2 while its table moves on to P1; select then brings the
             // table back to P2.
             movePlainTo("P1");
             const bool selected = saved->select();
             return std::to_string(selected) + at(plain);
         },
         "1Plain:P2"},
        {"a record of another table",
         [&] {
             moveGroupTo("B");
             cat::Record* other = group->record();
             movePlainTo("P1");
             // A record of Group is refused with false, and Plain stays on P1 instead of being
             // cleared.
             const bool selected = plain->setRecord(other);
             return std::to_string(selected) + at(plain);
         },
         "0Plain:P1"},
        {"a record of none",
         [&] {
             plain->moveTo(0);
             cat::Record* none = plain->record();
             movePlainTo("P1");
             // Selecting a record that was saved without a position fails and leaves the table on
             // P1. This differs from moveTo(0), which clears it.
             const bool selected = none->select();
             return std::to_string(selected) + at(plain);
         },
         "0Plain:P1"},
        {"a base table's saved record",
         [&] {
             cat::Table* thing = table("Thing");
             cat::Table* concrete = nullptr;
             thing->cycle("byCode")->first(concrete);
             cat::Record* saved = thing->record();
             thing->moveTo(0);
             // The record saved through Thing belongs to Plain, so setRecord has to report the
             // concrete table. The form without that argument asserts on a base table.
             const bool selected = thing->setRecord(saved, concrete);
             return std::to_string(selected) + at(concrete) + " " + assertionText([&] { thing->setRecord(saved); });
         },
         "1Plain:P1 !_isBase"},
    };
    for (const Case& c : cases) {
        std::string got;
        // A case that throws leaves its message to be compared in place of the result, so one
        // failure shows its cause and the remaining cases still run.
        const std::string failure = failureText([&] { got = c.run(); });
        EXPECT_EQ(failure.empty() ? got : failure, c.expected) << c.what;
    }
}

TEST_F(CatalogueReading, Cycles)
{
    cat::Table* plain = table("Plain");
    cat::Table* group = table("Group");
    // Lists the Plain records of the group that Group currently stands on, so moving Group changes
    // what the same cycle object gives.
    cat::Cycle* inGroup = plain->cycle("inGroup");
    // A base table's cycle runs through the records of its derived tables together: S1 of Special
    // falls between P2 and P3 of Plain.
    EXPECT_EQ(walk(table("Thing")->cycle("byCode")), "Plain:P1 Plain:P2 Special:S1 Plain:P3");
    EXPECT_EQ(assertionText([&] { table("Thing")->cycle("byCode")->first(); }), "!table()->_isBase");

    struct Case {
        const char* group;
        std::string members;
        bool only;
    };
    // One member, several and none: only() is true for exactly one.
    const Case cases[] = {{"A", "Plain:P1", true}, {"B", "Plain:P2 Plain:P3", false}, {"C", "", false}};
    for (const Case& c : cases) {
        moveGroupTo(c.group);
        // The order of these three checks matters. The walk leaves Plain without a record, then
        // only() puts it on the single member if there is one, and the last check reads that
        // position. For A it is P1; for B and C it stays "-".
        EXPECT_EQ(walk(inGroup), c.members) << c.group;
        EXPECT_EQ(inGroup->only(), c.only) << c.group;
        EXPECT_EQ(at(plain), c.only ? c.members : "-") << c.group;
    }
    // An owner without a record gives an empty walk.
    group->reset();
    EXPECT_EQ(walk(inGroup), "");
    EXPECT_EQ(assertionText([] { cat::Cycle::Iterate none(nullptr); }), "_cycle");
}

TEST_F(CatalogueReading, Suggests)
{
    // Each letter of the pattern leads to a child node, and the records of the node reached are
    // offered. Where a node has no children the remaining letters are not looked at, so "apx"
    // gives the same as "ap". Where it has children but none for the letter, as with "az", nothing
    // is offered. An offered record therefore need not contain the whole pattern.
    const std::pair<const char*, const char*> cases[] = {
        {"", "Plain:P1 Plain:P2"},  // the root's records
        {"AP", "Plain:P1 Plain:P2"},  // upper case is lowered
        {"apx", "Plain:P1 Plain:P2"},  // past a node without children: its records
        {"av", "Special:S1"},  // a derived table's record of the base index
        {"az", ""},  // no child for the second letter
        {"pie", "Plain:P1"},  // a later word
        {"Banana split", "Plain:P3"},
        {"q", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(offered(c.first), c.second) << '"' << c.first << '"';

    cat::Suggest* suggest = table("Thing")->suggest("suggest");
    cat::Suggest::Iterate found(suggest, "a");
    EXPECT_EQ(assertionText([&] { found.next(); }), "!_table->_isBase");
    // With nothing to offer, the plain next returns false even on a base table; the assertion
    // above is reached only when there is a record to move to.
    cat::Suggest::Iterate none(suggest, "q");
    EXPECT_FALSE(none.next());
    // A null pattern is a caller's mistake and asserts at construction, whereas an empty one is
    // valid and gives the root's records.
    EXPECT_EQ(assertionText([&] { cat::Suggest::Iterate bad(suggest, nullptr); }), "pattern");
}

TEST_F(CatalogueReading, LookupFailures)
{
    cat::Table* plain = table("Plain");
    // The message names the table and what was asked for. A lookup by kind adds the kind, and when
    // the field exists with another kind, as title does, it gives both.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { plain->field("nope"); }, "Field not found in catalogue schema\n - Table: Plain\n - Field: nope"},
        {[&] { plain->field("nope", cat::TypeCode); },
         "Field not found in catalogue schema\n - Table: Plain\n - Field: nope\n - Type: Code"},
        {[&] { plain->codeField("title"); },
         "Field with different found in catalogue schema\n - Table: Plain\n - Field: title\n - Type: Code (found "
         "String)"},
        {[&] { plain->cycle("nope"); }, "Cycle not found in catalogue schema\n - Table: Plain\n - Cycle: nope"},
        {[&] { plain->suggest("nope"); }, "Suggest not found in catalogue schema\n - Table: Plain\n - Suggest: nope"},
        {[&] { schema->table("Nope"); }, "Table not found in catalogue schema\n - Table: Nope"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(failureText(c.first), c.second);
    // Indexes and addresses come from the file: out of range they refuse it as input.
    const std::string size = std::to_string(schema->sizeOfFile());
    // The size of the file is the first address past its end, so it is the smallest one refused at
    // the top of the range.
    EXPECT_EQ(failureText([&] { schema->getRecord(schema->sizeOfFile()); }),
              "Catalogue file is damaged\n - Check: address>0 && address<_sizeOfFile\n - Record: " + size +
                  "\n - Offset: " + size);
    // The target table is required even for address 0, where there is no record to move it to.
    EXPECT_EQ(assertionText([&] { plain->follow(0, nullptr); }), "to");
    // 7 is not a field kind; an unknown kind gets this general name instead of failing.
    EXPECT_STREQ(cat::typeName(7), "cat::Type");
}

TEST_F(CatalogueReading, ForceClose)
{
    cat::Table* plain = table("Plain");
    movePlainTo("P2");
    moveGroupTo("B");
    // The positions, the saved record and both iterators are made before the close, so that the
    // reads below have a record to reach for and fail because of the close, not for want of a
    // position.
    cat::Record* saved = plain->record();
    cat::Suggest::Iterate pending(table("Thing")->suggest("suggest"), "a");
    cat::Cycle::Iterate members(plain->cycle("inGroup"));
    schema->forceClose();
    EXPECT_TRUE(schema->isForceClosed());
    EXPECT_EQ(schema->sizeOfFile(), 0u);

    // Every read of the file's bytes fails; nothing touches the released view.
    const std::function<void()> reads[] = {
        [&] { plain->atomField("kind")->value(); },
        [&] { plain->booleanField("flag")->value(); },
        [&] { plain->codeField("code")->value(); },
        [&] { plain->numberField("count")->value(); },
        [&] { plain->stringField("title")->value(); },
        [&] { plain->linkField("group")->follow(); },
        [&] { schema->system()->stringField("title")->value(); },
        [&] { schema->getString(0); },
        [&] { schema->getRecord(24); },
        [&] { members.next(); },
        [&] { pending.next(plain); },
        [&] { saved->select(); },
        [&] { cat::Suggest::Iterate(table("Thing")->suggest("suggest"), "a"); },
    };
    // The message is the same whichever object the read goes through, because each of them gets to
    // the bytes through the schema.
    for (const auto& read : reads)
        EXPECT_EQ(failureText(read), "Catalogue has been force closed!");

    // Without a current record the values are the empty ones, as before.
    plain->moveTo(0);
    // Without a record there are no bytes to fetch, so the closed file is not noticed and no
    // exception is thrown.
    EXPECT_STREQ(plain->codeField("code")->value(), "");
    EXPECT_EQ(plain->numberField("count")->value(), 0);
    cat::Field* code = nullptr;
    EXPECT_TRUE(table("Thing")->findField(code, "code"));  // the definitions stay in memory
}

}  // namespace cat_schema_test
