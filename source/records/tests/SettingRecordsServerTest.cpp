// The records over memory and singleton tables, and the statements of the course and module
// records: what reaches the servers, and the texts that SQL Server and Firebird would receive.

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "OdbcServerFixture.h"
#include "RecordClassesTestSupport.h"
#include "RecordServerSupport.h"
#include "odbc/odbcTransaction.h"
#include "recordclasses/alter/CourseTemplateAlter.h"
#include "recordclasses/alter/ImportOptionsAlter.h"
#include "recordclasses/alter/ModuleAlter.h"
#include "recordclasses/alter/ModuleRefresherAlter.h"
#include "recordclasses/alter/PolicyAlter.h"
#include "recordclasses/alter/SearchAlter.h"
#include "recordclasses/alter/TrainingOrganisationAlter.h"
#include "records/RecordChildren.h"
#include "records/SqlSelect.h"

namespace {

using namespace recordclassestest;

// Kept at namespace scope because the hook is a plain function, which has no fixture or local
// variable to count in.
std::atomic<int> statements{0};
void countStatement(const char*) { ++statements; }

class SettingRecordsServer : public SchemaServerTest {
protected:
    // Lets the tests save a record without naming the database each time.
    void save(fabrication::Record& record) { saveReported(database, record); }
};

// Settings a page or thread holds: the servers never hear of them, and they keep their values.
TEST_P(SettingRecordsServer, MemoryRecordsSendNoStatementAndKeepTheirValues)
{
    com::AutoreleaseScope scope;
    PolicyAlter policy;
    SearchAlter search;
    ImportOptionsAlter options;
    // The values are set before the hook goes in and compared after it is gone. A save or load
    // that touched them would show in those comparisons.
    policy.invoiceDueDays.storage().set(30);
    policy.smsDomain.set("sms.example.com");
    policy.usiToEnrol.setItemNumber(2);
    search.year.storage().set(2024);
    search.course.storeIdentity(12);
    search.number.set("INV-7");
    options.cancelIfNoActivityForXMonths.storage().set(6);
    options.mergeEnrolments.storage().setBoolean(true);

    // The count outlives a test, so it is cleared for each server's run, right before the hook is
    // set.
    statements = 0;
    odbc::Command::setStatementHook(countStatement);
    // Each record is saved, loaded by identity and selected by its first value, three calls that
    // may not reach the server for a memory table. The select still has to answer true, as if the
    // row had been found.
    for (fabrication::Record* record : std::vector<fabrication::Record*>{&policy, &search, &options}) {
        save(*record);
        record->loadUsing(database->queryCommand(), 1);
        EXPECT_TRUE(record->selectByValue(database->queryCommand(), *record->ValueContainer::Values::first()));
    }
    // The hook is set on the class, not on one command, so it is taken out before anything else
    // runs and counts into it.
    odbc::Command::setStatementHook(nullptr);
    EXPECT_EQ(0, statements.load());

    EXPECT_EQ(30, policy.invoiceDueDays.storage().value());
    EXPECT_EQ("sms.example.com", text(policy.smsDomain.displayText()));
    EXPECT_EQ(2u, policy.usiToEnrol.itemNumber());
    EXPECT_EQ(2024, search.year.storage().value());
    EXPECT_EQ(12, search.course.identity());
    EXPECT_EQ("INV-7", text(search.number.displayText()));
    EXPECT_EQ(6, options.cancelIfNoActivityForXMonths.storage().value());
    EXPECT_EQ(1, options.mergeEnrolments.storage().value());
}

// The training organisation is one row: a second insert is refused by the key on its singleton
// column, and the one row is what a singleton load finds.
TEST_P(SettingRecordsServer, TheTrainingOrganisationHoldsItsOneRow)
{
    com::AutoreleaseScope scope;
    TrainingOrganisationAlter organisation;
    // The answer is not checked, because either will do: if the server already holds the row, the
    // save below must change that row instead of trying to insert a second one.
    organisation.selectSingleton(database->queryCommand());
    organisation.name.set("Example Training");
    organisation.identifier.set("90001");
    organisation.abn.set("51824753556");
    organisation.address.street1.set("1 Main Street");
    organisation.address.country.setAustralia();
    organisation.address.postcode.set("3000");
    organisation.address.state.setItemNumber(2);
    organisation.address.suburb.set("MELBOURNE");
    // Called after the values that matter here are set. The name and number read back below must
    // still be the ones given above.
    fillRequired(organisation);
    save(organisation);

    // Not selected first, unlike the one above, so saving it is an insert and meets the key.
    TrainingOrganisationAlter second;
    second.name.set("Second Training");
    second.address.assign(organisation.address);
    fillRequired(second);
    {
        // Never committed, and in a block of its own so that it has ended before the reads below.
        odbc::Transaction transaction(database->alterCommand());
        EXPECT_THROW(second.save(transaction), e::Duplicate);
    }
    // A refused insert must leave the record marked as new, or a later save would take it for a
    // stored row.
    EXPECT_TRUE(second.isNew());

    // A third record, so that the values compared come from the server and not from the one that
    // was filled in memory.
    TrainingOrganisationAlter read;
    ASSERT_TRUE(read.selectSingleton(database->queryCommand()));
    EXPECT_EQ(organisation.identity(), read.identity());
    EXPECT_EQ("Example Training", text(read.name.displayText()));
    EXPECT_EQ("51824753556", text(read.abn.displayText()));
    EXPECT_EQ("1", rows(clientSql("select count(*) from [TrainingOrganisation]")).at(0).at(0));
}

// Compares whole bracketed names, so a column is not found inside a longer one. It needs SQL in
// the schema's bracket form, before it is put into another product's quoting.
bool names(const std::string& sql, const char* name)
{
    std::vector<std::string> all = bracketed(sql);
    return std::find(all.begin(), all.end(), name) != all.end();
}

// Writes the insert without running it. The reset clears what the writing left on the command, so
// the same command can serve the next text.
std::string insertText(fabrication::Record& record, odbc::Command& command)
{
    com::String sql;
    std::uint16_t parameter = 0;
    record.writeInsert(sql, command, parameter, false);
    command.reset();
    return text(sql);
}

// The counterpart for a select: the record writes its columns first and then its table is named,
// in the same way as for a load, but nothing is run.
std::string selectText(fabrication::Record& record, odbc::Command& command)
{
    fabrication::SqlSelect select(false);
    std::uint16_t column = 0;
    record.writeSelectColumns(select, command, column);
    select.from(record.table());
    command.reset();
    return text(select.text());
}

// The refresh columns of a module are aliases of its refresher's, which stores them.
TEST_P(SettingRecordsServer, OnlyTheRefresherStatesTheRefreshColumns)
{
    com::AutoreleaseScope scope;
    odbc::Command* command = database->queryCommand();
    ModuleAlter module;
    ModuleRefresherAlter refresher;
    // Each column is looked for in the insert and the select of both records. A module that stated
    // it would write or read a column that its own table does not store.
    for (const char* column : {"refreshCount", "refreshType"}) {
        SCOPED_TRACE(column);
        EXPECT_FALSE(names(insertText(module, *command), column));
        EXPECT_FALSE(names(selectText(module, *command), column));
        EXPECT_TRUE(names(insertText(refresher, *command), column));
        EXPECT_TRUE(names(selectText(refresher, *command), column));
    }
}

// One record with rows as SQL Server and Firebird would receive its statements: the row's insert,
// the rows' insert with their link, and the load of the rows by their link.
TEST_P(SettingRecordsServer, ACourseTemplatesStatementsInTheOtherProducts)
{
    com::AutoreleaseScope scope;
    odbc::Command* command = database->queryCommand();
    CourseTemplateAlter plan;
    com::Retained<fabrication::RecordChild_> row;
    // Holds on to the new child while its record is used for the insert. The child is made by the
    // plan's own collection, which is how it comes to carry the link to the plan.
    row.adopt(plan.modules.newChild());
    std::string insert = insertText(plan, *command);
    std::string rowInsert = insertText(row->record(), *command);
    fabrication::SqlSelect select(false);
    std::uint16_t parameter = 0;
    // The value does not appear in the text: the condition checked below ends in a question mark,
    // and the 7 is passed as its parameter.
    odbc::Integer owner(7);
    plan.modules.writeLoad(select, *command, parameter, owner);
    // The three statements are written once, in the schema's form, and turned into each product's
    // in the loop. The text is taken before the command is reset.
    std::string load = text(select.text());
    command->reset();

    struct Product {
        std::int32_t kind;
        const char* open;
        const char* close;
    } products[] = {{odbc::SqlServer, "[", "]"}, {odbc::Firebird, "\"", "\""}};
    for (const Product& product : products) {
        SCOPED_TRACE(product.kind);
        // Quotes a name as the product does: CourseTemplate becomes [CourseTemplate] for SQL
        // Server and "CourseTemplate" for Firebird.
        auto q = [&](const char* name) { return std::string(product.open) + name + product.close; };
        auto dialect = [&](const std::string& sql) {
            int length = 0;
            const char* written = command->dialectText(product.kind, sql.c_str(), length);
            return length >= 0 ? std::string(written, size_t(length)) : std::string(written);
        };
        std::string planInsert = dialect(insert);
        // Found at position 0, so the statement has to begin with these words and not merely
        // contain them.
        EXPECT_EQ(0u, planInsert.find("insert into " + q("CourseTemplate") + " (")) << planInsert;
        EXPECT_NE(std::string::npos, planInsert.find(q("uniqueSupervisedHours"))) << planInsert;
        // The summary is a name that the plan's insert must leave out, while the supervised hours
        // are one that it must state.
        EXPECT_EQ(std::string::npos, planInsert.find(q("summary"))) << planInsert;
        std::string modules = dialect(rowInsert);
        EXPECT_EQ(0u, modules.find("insert into " + q("CourseTemplateHasModule") + " (")) << modules;
        // The row's insert must state the column that links it to its template, or the load by
        // that link would never find the row.
        EXPECT_NE(std::string::npos, modules.find(q("courseTemplate"))) << modules;
        EXPECT_NE(std::string::npos, modules.find(q("proposedStartType"))) << modules;
        std::string rows = dialect(load);
        EXPECT_NE(std::string::npos, rows.find(" from " + q("CourseTemplateHasModule"))) << rows;
        EXPECT_NE(std::string::npos, rows.find(q("CourseTemplateHasModule") + "." + q("courseTemplate") + " = ?"))
            << rows;
        // No quote of the other product may be left over: no double quote for SQL Server and no
        // opening bracket for Firebird.
        EXPECT_EQ(std::string::npos, rows.find(product.kind == odbc::SqlServer ? "\"" : "[")) << rows;
    }
}

ODBC_ON_BOTH_SERVERS(SettingRecordsServer);

}  // namespace
