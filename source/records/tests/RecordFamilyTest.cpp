// The whole family, class by class: what each record class and typed reference binds, in what
// order, and what their statements name, against the schema the program builds.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "ClassCatalogue.h"
#include "EnrolmentWorld.h"
#include "OdbcServerFixture.h"
#include "RecordClassesTestSupport.h"
#include "records/RecordChildren.h"
#include "records/RecordExtend.h"
#include "records/SqlSelect.h"
#include "records/SystemValues.h"
#include "schema/ModelOfTableAlias.h"
#include "schema/ModelOfTableField.h"
#include "schema/ModelOfTableFormula.h"

namespace {

using namespace recordclassestest;
using fabrication::Value;
using fabrication::ValueContainer;

std::vector<std::string> inByteOrder(std::vector<std::string> names)
{
    std::sort(names.begin(), names.end());
    return names;
}

// The parts and child rows nested in a record, and theirs in turn: each over the table of its link,
// which refers to its owner's, binding every column of it but the derived ones and the link. A
// part's or row's row carries no archive time of its own: it goes with its owner's.
void expectNestedBindings(fabrication::Record& owner)
{
    fabrication::Record::Extensions::Iterate parts(&owner);
    while (fabrication::RecordExtend_* part = parts.next()) {
        SCOPED_TRACE("part " + text(part->model()->name()->text()));
        EXPECT_EQ(&owner, part->record());
        EXPECT_TRUE(part->isExtension());
        framework::ModelOfTableRefer* link = nullptr;
        ASSERT_TRUE(part->field()->asRefer(link));
        EXPECT_EQ(owner.model(), link->refer());
        EXPECT_EQ(boundColumns(part->model(), part->field()), members(*part));
        expectNestedBindings(*part);
    }
    fabrication::Record::Children::Iterate lists(&owner);
    while (fabrication::RecordChildren_* list = lists.next()) {
        fabrication::Record& row = list->helper().record();
        SCOPED_TRACE("row " + text(row.model()->name()->text()));
        EXPECT_EQ(&owner, list->owner());
        EXPECT_EQ(0, list->count());
        EXPECT_EQ(row.model(), list->referField()->table());
        EXPECT_EQ(owner.model(), list->referField()->refer());
        // The link is the row's first value, bound by the child itself.
        std::vector<std::string> expected = boundColumns(row.model(), list->referField());
        expected.insert(expected.begin(), text(list->referField()->name()->text()));
        // The one row that binds a subset: the columns through which it follows its enrolment.
        if (dynamic_cast<EnrolmentAlter::ModuleEnrolment*>(&list->helper()))
            expected = moduleEnrolmentDefaults;
        EXPECT_EQ(expected, members(row));
        // Only the module enrolments of an enrolment follow their owner after its save.
        EXPECT_EQ(dynamic_cast<EnrolmentAlter::ModuleEnrolment*>(&list->helper()) != nullptr, list->affect());
        expectNestedBindings(row);
    }
}

class RecordFamily : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(schemadefinitiontest::builtSchema()); }
    com::AutoreleaseScope scope;
};

TEST_F(RecordFamily, EveryClassBindsTheSchemasColumnsInByteOrderAndEndsArchivedTablesWithTheArchiveTime)
{
    for (const RecordClass& each : recordClasses) {
        SCOPED_TRACE(each.name);
        std::unique_ptr<fabrication::Record> record = each.make();
        framework::ModelOfTable* table = *each.table;
        ASSERT_EQ(table, record->model());
        std::vector<std::string> expected = boundColumns(table, nullptr);
        if (table->archivedField())
            expected.push_back("_archived");
        EXPECT_EQ(expected, members(*record));
        fabrication::Value* last = nullptr;
        for (ValueContainer::Values::Iterate walk(record.get()); Value* value = walk.next();)
            last = value;
        EXPECT_EQ(table->archivedField() != nullptr, dynamic_cast<fabrication::ArchivedValue*>(last) != nullptr);

        expectNestedBindings(*record);
    }
}

// Members in the order of their columns' names, each of the referred table.
TEST_F(RecordFamily, EveryReferenceHoldsMembersOfItsTableInTheirColumnsOrder)
{
    EXPECT_EQ(57u, std::size(referenceClasses));
    for (const ReferenceClass& each : referenceClasses) {
        SCOPED_TRACE(each.name);
        framework::ModelOfTableRefer* column = referenceColumnTo(*each.table);
        fabrication::Record owner(column->table());
        std::unique_ptr<fabrication::ReferValue> refer = each.make(owner, column);
        EXPECT_EQ(*each.table, refer->referTable());
        std::vector<std::string> names;
        for (ValueContainer::Values::Iterate walk(refer.get()); Value* value = walk.next();) {
            EXPECT_EQ(*each.table, value->model()->table()) << text(value->name()->text());
            if (!value->model()->isPart())
                names.push_back(text(value->name()->text()));
        }
        EXPECT_FALSE(names.empty());
        EXPECT_EQ(inByteOrder(names), names);
        // Its identity alone cannot be set while it holds members; storing one leaves them be.
        EXPECT_THROW(refer->setIdentity(5), e::Assertion);
        EXPECT_TRUE(refer->isNull());
        refer->storeIdentity(5);
        EXPECT_EQ(5, refer->identity());
    }
}

// The insert and select of each record name its stored columns in the order of its members, and
// none of a part's.
class RecordFamilyStatements : public SchemaServerTest {};

bool inOrderWithin(const std::vector<std::string>& some, const std::vector<std::string>& all)
{
    size_t at = 0;
    for (const std::string& name : some) {
        while (at < all.size() && all[at] != name)
            ++at;
        if (at++ == all.size())
            return false;
    }
    return true;
}

TEST_P(RecordFamilyStatements, InsertAndSelectFollowTheMembers)
{
    for (const RecordClass& each : recordClasses) {
        SCOPED_TRACE(each.name);
        framework::ModelOfTable* table = *each.table;
        if (table->isMemory())
            continue;
        com::AutoreleaseScope scope;
        std::unique_ptr<fabrication::Record> record = each.make();
        // The system columns are the record's own, written before and after the members.
        std::vector<std::string> order;
        for (ValueContainer::Values::Iterate walk(record.get()); Value* value = walk.next();)
            if (text(value->name()->text())[0] != '_')
                order.push_back(text(value->name()->text()));

        odbc::Command* command = database->queryCommand();
        com::String insert;
        std::uint16_t parameter = 0;
        record->writeInsert(insert, *command, parameter, false);
        std::string sql = text(insert);
        std::vector<std::string> inserted = bracketed(sql.substr(0, sql.find(" values ")));
        ASSERT_FALSE(inserted.empty());
        EXPECT_EQ(text(table->name()->text()), inserted.front());
        inserted.erase(inserted.begin());
        inserted.erase(
            std::remove_if(inserted.begin(), inserted.end(), [](const std::string& name) { return name[0] == '_'; }),
            inserted.end());
        // A code's key goes in right after its code, which writes it.
        framework::ModelOfTable::Fields::Iterate codes(table);
        while (framework::ModelOfTableField* code = codes.next()) {
            if (code->codeKey() == nullptr)
                continue;
            auto key = std::find(inserted.begin(), inserted.end(), text(code->codeKey()->name()->text()));
            ASSERT_NE(inserted.end(), key) << sql;
            ASSERT_NE(inserted.begin(), key) << sql;
            EXPECT_EQ(text(code->name()->text()), *(key - 1)) << sql;
            inserted.erase(key);
        }
        EXPECT_TRUE(inOrderWithin(inserted, order)) << sql;
        // Every stored column once; a memory or content column has none to write.
        framework::ModelOfTable::Fields::Iterate fields(table);
        while (framework::ModelOfTableField* field = fields.next()) {
            if (derived(field))
                continue;
            framework::ModelOfTableContent* content = nullptr;
            bool stored = !field->memory() && !field->asContent(content);
            std::string column = text(field->name()->text());
            EXPECT_EQ(stored, std::count(inserted.begin(), inserted.end(), column) == 1) << column << ": " << sql;
        }
        command->reset();

        fabrication::SqlSelect select(false);
        std::uint16_t column = 0;
        record->writeValueColumns(select, *command, column);
        // The record's own columns; a reference's joined columns come under the reference's alias.
        std::vector<std::string> selected;
        std::string own = "[" + text(table->name()->text()) + "].[", selectText = text(select.text());
        for (size_t at = selectText.find(own); at != std::string::npos; at = selectText.find(own, at + 1)) {
            std::string name =
                selectText.substr(at + own.size(), selectText.find(']', at + own.size()) - at - own.size());
            if (name[0] != '_')
                selected.push_back(name);
        }
        EXPECT_TRUE(inOrderWithin(selected, order)) << text(select.text());
        command->reset();
    }
}

ODBC_ON_BOTH_SERVERS(RecordFamilyStatements);

}  // namespace
