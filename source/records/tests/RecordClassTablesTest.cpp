// Each record class against its class table, through the data file the generator reads: the
// values in order with their kinds, the extension parts and the child lists in order, and the
// values of each part and of each list's rows. The family test holds the classes to the schema;
// this one holds them to what the tables settle beyond it (typed or plain references, parts,
// lists, the kinds of the special choices).

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ClassTables.h"
#include "RecordClassesTestSupport.h"
#include "RecordTableName.h"
#include "records/RecordChildren.h"
#include "records/RecordExtend.h"
#include "schema/ModelOfTableRefer.h"

namespace {

using namespace recordclassestest;
using fabrication::Value;
using fabrication::ValueContainer;

// A value as "column Kind", the parts of an address or names value left out.
std::vector<std::string> valuesOf(ValueContainer& container)
{
    std::vector<std::string> found;
    for (ValueContainer::Values::Iterate walk(&container); Value* value = walk.next();)
        if (!value->model() || !value->model()->isPart())
            found.push_back(text(value->name()->text()) + " " + typeid(*value).name());
    return found;
}

std::vector<std::string> expectedOf(const std::vector<TableMember>& members)
{
    std::vector<std::string> expected;
    for (const TableMember& member : members)
        expected.push_back(std::string(member.column) + " " + member.kind.name());
    return expected;
}

using recordtablename::tableOf;

class RecordClassTables : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(schemadefinitiontest::builtSchema()); }
    com::AutoreleaseScope scope;
};

TEST_F(RecordClassTables, EveryClassHoldsItsTablesValuesPartsAndListsInOrder)
{
    for (const ClassTable& each : classTables()) {
        SCOPED_TRACE(each.name);
        std::unique_ptr<fabrication::Record> record = each.make();
        EXPECT_EQ(expectedOf(each.values), valuesOf(*record));

        std::vector<std::string> parts;
        for (fabrication::Record::Extensions::Iterate walk(record.get());
             fabrication::RecordExtend_* part = walk.next();)
            parts.push_back(tableOf(*part) + "." + text(part->field()->name()->text()));
        std::vector<std::string> expectedParts;
        for (const TableCompanion& part : each.parts)
            expectedParts.push_back(std::string(part.table) + "." + part.link);
        ASSERT_EQ(expectedParts, parts);
        size_t at = 0;
        for (fabrication::Record::Extensions::Iterate walk(record.get());
             fabrication::RecordExtend_* part = walk.next();)
            EXPECT_EQ(expectedOf(each.parts[at++].values), valuesOf(*part)) << tableOf(*part);

        // A list's rows are made like its prototype, which binds the row's values in its own record.
        std::vector<std::string> lists;
        for (fabrication::Record::Children::Iterate walk(record.get());
             fabrication::RecordChildren_* list = walk.next();)
            lists.push_back(tableOf(list->helper().record()) + "." + text(list->referField()->name()->text()));
        std::vector<std::string> expectedLists;
        for (const TableCompanion& list : each.lists)
            expectedLists.push_back(std::string(list.table) + "." + list.link);
        ASSERT_EQ(expectedLists, lists);
        at = 0;
        for (fabrication::Record::Children::Iterate walk(record.get());
             fabrication::RecordChildren_* list = walk.next();) {
            const TableCompanion& expected = each.lists[at++];
            EXPECT_EQ(record.get(), list->owner());
            EXPECT_EQ(expected.affect, list->affect());
            EXPECT_EQ(0, list->Children::count());
            com::Retained<fabrication::RecordChild_> row;
            row.adopt(list->newChild());
            // The link column is the base's, not a member: the row's values begin with it.
            std::vector<std::string> values = valuesOf(row->record());
            ASSERT_FALSE(values.empty());
            EXPECT_EQ(expected.link + std::string(" ") + typeid(fabrication::ReferValueInChild).name(), values.front());
            values.erase(values.begin());
            EXPECT_EQ(expectedOf(expected.values), values) << expected.table;
            std::vector<std::string> prototype = valuesOf(list->helper().record());
            EXPECT_EQ(values, std::vector<std::string>(prototype.begin() + 1, prototype.end()));
        }
    }
}

// The cases the tables single out, where a slip in the generator would pass unnoticed elsewhere.
TEST_F(RecordClassTables, TheTablesSingledOutCasesHold)
{
    // The prepared report's record is only the owner of its answers.
    PrepareReportAlter prepare;
    EXPECT_EQ(nullptr, prepare.ValueContainer::Values::first());
    EXPECT_EQ(1, prepare.Record::Children::count());
    EXPECT_EQ(0, prepare.asks.count());
    EXPECT_EQ(&prepare, &prepare.asks.owner());
    EXPECT_EQ(&prepare, &static_cast<PrepareReportAlter::Ask&>(prepare.asks.helper()).owner());

    // The intakes of a group carry no archive time; an intake on its own does.
    IntakeGroupAlter group;
    std::vector<std::string> rowValues = valuesOf(group.courses.helper().record());
    EXPECT_NE("_archived", rowValues.back().substr(0, rowValues.back().find(' ')));
    IntakeAlter intake;
    EXPECT_TRUE(schema::table::Intake->archivedField());
    EXPECT_EQ("_archived", valuesOf(intake).back().substr(0, 9));

    // The part before the values; the special choices of the report-to and export kinds.
    ReportAlter report;
    EXPECT_LT(static_cast<void*>(&report.builtin), static_cast<void*>(&report.bulkOnly));
    EXPECT_EQ(&report, report.builtin.record());
    AvetmissAlter avetmiss;
    EXPECT_EQ(typeid(fabrication::AvetmissReleaseValue), typeid(avetmiss.release));
    EXPECT_EQ(typeid(fabrication::AvetmissSystemValue), typeid(avetmiss.system));

    // A school keeps two addresses, an agent three.
    SchoolAlter school;
    Value* found = nullptr;
    EXPECT_FALSE(school.findValue(found, schema::column::Agent_overseasAddress));
    std::vector<std::string> schoolValues = valuesOf(school);
    EXPECT_EQ(0, std::count_if(schoolValues.begin(), schoolValues.end(), [](const std::string& value) {
                  return value.rfind("overseas", 0) == 0;
              }));
}

}  // namespace
