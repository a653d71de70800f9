// The condition operations of the choice, state, AVETMISS and classification kinds: the text each
// adds to the Where of its query (run by both servers), the rows they select, and the refusals
// that come before anything is added.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "CompanionTestSupport.h"
#include "KindsTestSupport.h"
#include "OdbcServerFixture.h"
#include "WhereTestSupport.h"
#include "records/ChoiceValues.h"
#include "records/ClassificationValue.h"
#include "records/Query.h"
#include "records/StringValue.h"
#include "schema/ModelOfChoiceItem.h"

namespace where_of_values_test {

using namespace recordtest;
using namespace fabrication;
using Item = framework::ModelOfChoiceItem;

// An export with a status of nine items, the state, AVETMISS state, system and release lists, and
// a classification code.
struct ExportSchema : CompanionSchema {
    ExportSchema()
    {
        // The built-in choices go in before the fields below that pass no choice of their own and
        // name a bind function instead.
        framework->addBuiltInChoices();
        // Item values run from 1 to 7 in order, so in the tests i[0] stands for value 1 and i[6]
        // for value 7. The expected texts and rows count on that offset.
        status = kindstest::makeChoice("Status",
                                       {{{"s1", "One", "1", "1"}},
                                        {{"s2", "Two", "2", "2"}},
                                        {{"s3", "Three", "3", "3"}},
                                        {{"s4", "Four", "4", "4"}},
                                        {{"s5", "Five", "5", "5"}},
                                        {{"s6", "Six", "6", "6"}},
                                        {{"s7", "Seven", "7", "7"}}});
        // Copies the item pointers in the order the choice yields them, so that tests can name an
        // item by index or pass a run of them as an array. The vector holds plain pointers and
        // deletes nothing.
        framework::ModelOfChoice::Items::Iterate walk(status);
        while (Item* item = walk.next())
            items.push_back(item);
        statusField = kindstest::choiceField(exported, "status", status);
        // The null choice means no choice is handed over here; the member function passed last
        // binds the field instead. The next three fields follow the same pattern with their own
        // bind functions.
        state = kindstest::choiceField(exported, "state", nullptr, &framework::ModelOfTableChoice::bindState);
        avetmissState = kindstest::choiceField(exported, "avetmissState", nullptr,
                                               &framework::ModelOfTableChoice::bindAvetmissState);
        system =
            kindstest::choiceField(exported, "system", nullptr, &framework::ModelOfTableChoice::bindAvetmissSystem);
        release =
            kindstest::choiceField(exported, "release", nullptr, &framework::ModelOfTableChoice::bindAvetmissRelease);
        code = classification(exported, "code");
    }

    // Must stay above label, whose initialiser already uses this table. Members are initialised in
    // the order they are declared, before the constructor body runs.
    T exported = schematest::makeTable("Export", false);
    framework::ModelOfTableString* label = kindstest::stringField(exported, "label", 20, true);
    framework::ModelOfChoice* status = nullptr;
    std::vector<Item*> items;
    // These have no initial value and are assigned only in the constructor body, so nothing may
    // read them earlier.
    framework::ModelOfTableChoice *statusField, *state, *avetmissState, *system, *release;
    framework::ModelOfTableClassification* code;
};

// One set of values shared by the query and the record below, so both sides of a comparison are
// built from the same fields of the schema.
struct ExportValues {
    // The container is the query or record that is being built, and each value is tied to it and
    // to one field of the schema.
    ExportValues(ValueContainer& c, ExportSchema& s)
        : label(c, s.label), status(c, s.statusField), state(c, s.state), avetmissState(c, s.avetmissState),
          system(c, s.system), release(c, s.release), code(c, s.code)
    {}
    StringValue label;
    ChoiceValue status;
    StateValue state;
    AvetmissStateValue avetmissState;
    AvetmissSystemValue system;
    AvetmissReleaseValue release;
    ClassificationValue code;
};

// Query has to come before ExportValues in the base list: bases are built in that order, and the
// values are handed *this as their container, which must exist by then.
struct ExportQuery : Query, ExportValues {
    explicit ExportQuery(ExportSchema& s) : Query(s.exported), ExportValues(*this, s) {}
};

// The same values held by a record instead of a query. The tests use it as the other side of a
// comparison and to show what a condition does outside a query.
struct Export : Record, ExportValues {
    explicit Export(ExportSchema& s) : Record(s.exported), ExportValues(*this, s) {}
};

class WhereOfValuesTest : public OdbcServerTest {
protected:
    void SetUp() override
    {
        // The base sets up first, because the table below is created through its database.
        OdbcServerTest::SetUp();
        // Covers the command obtained for creating the table, so that autoreleased objects go when
        // SetUp ends.
        com::AutoreleaseScope scope;
        // Every listed column allows null, which the row tests need for their null cases. The code
        // column holds a single character.
        createTable(*database->queryCommand(), isMariaDB(), "Export",
                    "[label] varchar(20) null, [status] integer null, [state] integer null, [avetmissState] integer "
                    "null, [system] integer null, [release] integer null, [code] varchar(1) null");
    }
    std::string conditions(ExportQuery& query)
    {
        // Numbering starts afresh on each call, so the text for one query does not depend on
        // queries made before it.
        std::uint16_t parameter = 0;
        return whereClause(database, query, parameter);
    }
    std::vector<std::string> labels(ExportQuery& query) { return selectedTexts(database, query, query.label); }

    // Built with the fixture, before SetUp, and outlives the queries and records that the test
    // bodies make from it.
    ExportSchema schema;
};

// Compares only the text. Choice lists write the item values into it, as in (1, 2), while code
// lists and single comparisons put a ? for each value. A comparison with a value of the same query
// names its column, and one with a value of another record becomes a parameter. An empty AVETMISS
// state turns into is null or is not null, but a null item still gives <> ?.
TEST_P(WhereOfValuesTest, EachOperationAddsItsConditionToTheQuery)
{
    const std::vector<Item*>& i = schema.items;
    Export other(schema);
    other.code.set("B");
    // Set through the storage, without going by an item. The 3 must not show up in the expected
    // text, which has a ? there.
    other.status.storage().set(3);
    using Add = std::function<void(ExportQuery&)>;
    // The lambdas capture the item list and the other record by reference, so both must live until
    // the loop below is done.
    struct Case {
        const char* what;
        Add add;
        const char* text;
    } cases[] = {
        {"item", [&](ExportQuery& q) { q.status.whereEquals(i[1]); }, "[Export].[status] = ?"},
        {"not item", [&](ExportQuery& q) { q.status.whereNotEquals(nullptr); }, "[Export].[status] <> ?"},
        {"same query", [&](ExportQuery& q) { q.status.whereNotEqualsValue(q.state); },
         "[Export].[status] <> [Export].[state]"},
        {"another record", [&](ExportQuery& q) { q.status.whereEqualsValue(other.status); }, "[Export].[status] = ?"},
        {"in 2", [&](ExportQuery& q) { q.status.whereIn2(i[0], i[1]); }, "[Export].[status] in (1, 2)"},
        {"in 3", [&](ExportQuery& q) { q.status.whereIn3(i[0], i[1], i[2]); }, "[Export].[status] in (1, 2, 3)"},
        {"in 4", [&](ExportQuery& q) { q.status.whereIn4(i[0], i[1], i[2], i[3]); },
         "[Export].[status] in (1, 2, 3, 4)"},
        {"in 5", [&](ExportQuery& q) { q.status.whereIn5(i[0], i[1], i[2], i[3], i[4]); },
         "[Export].[status] in (1, 2, 3, 4, 5)"},
        {"in 6", [&](ExportQuery& q) { q.status.whereIn6(i[0], i[1], i[2], i[3], i[4], i[5]); },
         "[Export].[status] in (1, 2, 3, 4, 5, 6)"},
        {"in 7", [&](ExportQuery& q) { q.status.whereIn7(i[6], i[5], i[4], i[3], i[2], i[1], i[0]); },
         "[Export].[status] in (7, 6, 5, 4, 3, 2, 1)"},
        {"in array", [&](ExportQuery& q) { q.status.whereInArray(i.data(), 3); }, "[Export].[status] in (1, 2, 3)"},
        {"not in 2", [&](ExportQuery& q) { q.status.whereNotIn2(i[1], i[4]); }, "[Export].[status] not in (2, 5)"},
        {"not in 3", [&](ExportQuery& q) { q.status.whereNotIn3(i[1], i[4], i[6]); },
         "[Export].[status] not in (2, 5, 7)"},
        {"not in 4", [&](ExportQuery& q) { q.status.whereNotIn4(i[0], i[1], i[2], i[3]); },
         "[Export].[status] not in (1, 2, 3, 4)"},
        {"not in 5", [&](ExportQuery& q) { q.status.whereNotIn5(i[0], i[1], i[2], i[3], i[4]); },
         "[Export].[status] not in (1, 2, 3, 4, 5)"},
        {"not in 6", [&](ExportQuery& q) { q.status.whereNotIn6(i[0], i[1], i[2], i[3], i[4], i[5]); },
         "[Export].[status] not in (1, 2, 3, 4, 5, 6)"},
        {"not in array", [&](ExportQuery& q) { q.status.whereNotInArray(i.data() + 1, 1); },
         "[Export].[status] not in (2)"},
        {"state", [](ExportQuery& q) { q.state.whereEquals(com::State(2)); }, "[Export].[state] = ?"},
        {"state item", [&](ExportQuery& q) { q.state.whereEqualsItem(i[0]); }, "[Export].[state] = ?"},
        {"no AVETMISS state", [](ExportQuery& q) { q.avetmissState.whereEquals(avetmiss::AvetmissState()); },
         "[Export].[avetmissState] is null"},
        {"not no AVETMISS state", [](ExportQuery& q) { q.avetmissState.whereNotEquals(avetmiss::AvetmissState()); },
         "[Export].[avetmissState] is not null"},
        {"AVETMISS state", [](ExportQuery& q) { q.avetmissState.whereNotEquals(avetmiss::AvetmissState(2)); },
         "[Export].[avetmissState] <> ?"},
        {"AVETMISS state item", [&](ExportQuery& q) { q.avetmissState.whereNotEqualsItem(i[0]); },
         "[Export].[avetmissState] <> ?"},
        {"system", [](ExportQuery& q) { q.system.whereEquals(avetmiss::AvetmissSystem(5)); }, "[Export].[system] = ?"},
        {"not release", [](ExportQuery& q) { q.release.whereNotEquals(avetmiss::AvetmissRelease(1)); },
         "[Export].[release] <> ?"},
        {"code", [](ExportQuery& q) { q.code.whereNotEquals("A"); }, "[Export].[code] <> ?"},
        {"code of another record", [&](ExportQuery& q) { q.code.whereEqualsValue(other.code); }, "[Export].[code] = ?"},
        {"codes 2", [](ExportQuery& q) { q.code.whereIn2("A", "B"); }, "[Export].[code] in (?, ?)"},
        {"codes 3", [](ExportQuery& q) { q.code.whereIn3("A", "B", "C"); }, "[Export].[code] in (?, ?, ?)"},
        {"codes 4", [](ExportQuery& q) { q.code.whereIn4("A", "B", "C", "D"); }, "[Export].[code] in (?, ?, ?, ?)"},
        {"not codes 2", [](ExportQuery& q) { q.code.whereNotIn2("A", "B"); }, "[Export].[code] not in (?, ?)"},
        {"not codes 3", [](ExportQuery& q) { q.code.whereNotIn3("A", "B", "C"); }, "[Export].[code] not in (?, ?, ?)"},
        {"not codes 4", [](ExportQuery& q) { q.code.whereNotIn4("A", "B", "C", "D"); },
         "[Export].[code] not in (?, ?, ?, ?)"},
    };
    for (const Case& each : cases) {
        // A new query for each case, since conditions left by an earlier one would show up in the
        // text.
        ExportQuery query(schema);
        // An exception fails only the case that raised it, with its name and trace, and the loop
        // goes on to the rest.
        try {
            each.add(query);
            EXPECT_EQ(std::string(" where ") + each.text, conditions(query)) << each.what;
        } catch (com::Exception& failure) {
            ADD_FAILURE() << each.what << ": " << failure.traceText().text();
        }
    }
}

// Runs the conditions against three rows. Nulls matter here: in SQL a comparison with null is not
// true, so row c, with a null system, is missing from system <> 5, and its null code keeps it out
// of the not in list too.
TEST_P(WhereOfValuesTest, ConditionsSelectTheirRows)
{
    run("insert into [Export] ([_ordinal], [label], [status], [state], [avetmissState], [system], [release], [code]) "
        "values (1, 'a', 1, 2, 2, 5, 1, 'A')");
    // The only row without an AVETMISS state, so is null selects b and is not null selects a and
    // c.
    run("insert into [Export] ([_ordinal], [label], [status], [state], [avetmissState], [system], [release], [code]) "
        "values (1, 'b', 2, 3, NULL, 6, 2, 'B')");
    // Status 7 is the last item. Null state, system, release and code show how conditions on those
    // columns pass over the row.
    run("insert into [Export] ([_ordinal], [label], [status], [state], [avetmissState], [system], [release], [code]) "
        "values (1, 'c', 7, NULL, 9, NULL, NULL, NULL)");
    const std::vector<Item*>& i = schema.items;
    Export other(schema);
    other.code.set("B");
    using Add = std::function<void(ExportQuery&)>;
    using Rows = std::vector<std::string>;
    // For example, whereInArray from i.data() + 1 with a count of 6 covers values 2 to 7, which
    // leaves out a (1) and selects b (2) and c (7). In the first case value 5 matches no row and
    // changes nothing.
    struct Case {
        const char* what;
        Add add;
        Rows rows;
    } cases[] = {
        {"in", [&](ExportQuery& q) { q.status.whereIn3(i[0], i[6], i[4]); }, {"a", "c"}},
        {"not in", [&](ExportQuery& q) { q.status.whereNotIn2(i[0], i[6]); }, {"b"}},
        {"in array", [&](ExportQuery& q) { q.status.whereInArray(i.data() + 1, 6); }, {"b", "c"}},
        {"state", [](ExportQuery& q) { q.state.whereEquals(com::State(3)); }, {"b"}},
        {"no AVETMISS state", [](ExportQuery& q) { q.avetmissState.whereEquals(avetmiss::AvetmissState()); }, {"b"}},
        {"some AVETMISS state",
         [](ExportQuery& q) { q.avetmissState.whereNotEquals(avetmiss::AvetmissState()); },
         {"a", "c"}},
        {"AVETMISS state", [](ExportQuery& q) { q.avetmissState.whereEquals(avetmiss::AvetmissState(9)); }, {"c"}},
        {"system", [](ExportQuery& q) { q.system.whereNotEquals(avetmiss::AvetmissSystem(5)); }, {"b"}},
        {"release", [](ExportQuery& q) { q.release.whereEquals(avetmiss::AvetmissRelease(1)); }, {"a"}},
        {"codes", [](ExportQuery& q) { q.code.whereIn2("B", "C"); }, {"b"}},
        {"not codes", [](ExportQuery& q) { q.code.whereNotIn3("B", "C", "D"); }, {"a"}},
        {"code of another record", [&](ExportQuery& q) { q.code.whereEqualsValue(other.code); }, {"b"}},
    };
    for (const Case& each : cases) {
        ExportQuery query(schema);
        each.add(query);
        // Vectors are compared element by element, so the labels must also come in the listed
        // order.
        EXPECT_EQ(each.rows, labels(query)) << each.what;
    }
}

TEST_P(WhereOfValuesTest, RefusalsComeBeforeAnythingIsAdded)
{
    const std::vector<Item*>& i = schema.items;
    // One query serves all the refusals, so a condition that slipped in during one would still be
    // there for the next.
    ExportQuery query(schema);
    // Each entry pairs a call with the text of the condition it breaks. The letter in that text
    // follows the argument's position: the quote in the second code is reported for b, the one in
    // the first for a. A null array and a count of 0 are refused as well.
    expectRefused(
        query,
        {
            {"a quote in a code", [&] { query.code.whereIn2("A", "O'B"); }, "!b.has('\\'')"},
            {"a quote in the first code", [&] { query.code.whereNotIn4("'", "B", "C", "D"); }, "!a.has('\\'')"},
            {"no array", [&] { query.status.whereInArray(nullptr, 2); }, "items"},
            {"no items", [&] { query.status.whereNotInArray(i.data(), 0); }, "count>0"},
        });
    // A value held by a plain record has no query to restrict: nothing happens.
    Export record(schema);
    // No expectation follows these calls; the test passes as long as none of them throws.
    record.code.whereIn2("A", "B");
    record.status.whereEquals(i[0]);
    record.avetmissState.whereEquals(avetmiss::AvetmissState());
}

// Parameterised tests have no instances of their own, so this line is what makes the tests above
// run, once for each server.
ODBC_ON_BOTH_SERVERS(WhereOfValuesTest);

}  // namespace where_of_values_test
