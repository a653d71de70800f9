// What the record classes' server tests share: a save in a transaction of its own whose failure
// the test reports with its whole trace, and the values of a record that its row may not leave
// null and that a test has not set, filled so that a test sets only what it looks at. A reference takes a row the maker gives of the table it
// refers to; without a maker, references are left alone.
#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "odbc/odbcCommand.h"
#include "odbc/odbcDatabase.h"
#include "odbc/odbcTransaction.h"
#include "records/ChoiceValues.h"
#include "records/ClassificationValue.h"
#include "records/FixedPointValues.h"
#include "records/LongValues.h"
#include "records/Record.h"
#include "records/RecordChildren.h"
#include "records/RecordExtend.h"
#include "records/ReferValue.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"
#include "records/TimeValue.h"
#include "schema/ModelOfTableField.h"

namespace recordclassestest {

// Saves and commits; a failure is reported with its trace before it goes on to the caller.
inline void saveReported(odbc::Database* database, fabrication::Record& record)
{
    odbc::Transaction transaction(database->alterCommand());
    try {
        record.save(transaction);
        transaction.commit();
    } catch (com::Exception& failure) {
        ADD_FAILURE() << failure.traceText().text();
        throw;
    }
}

using RowMaker = std::function<int(framework::ModelOfTable* table)>;

inline void fillRequired(fabrication::ValueContainer& container, const RowMaker& maker = nullptr)
{
    using namespace fabrication;
    for (ValueContainer::Values::Iterate walk(&container); Value* value = walk.next();) {
        if (!value->model() || value->model()->nullable() || value->model()->memory() || !value->isNull() ||
            dynamic_cast<ReferValueInChild*>(value))
            continue;
        if (auto* refer = dynamic_cast<ReferValue*>(value)) {
            if (maker)
                refer->storeIdentity(maker(refer->referTable()));
        } else if (auto* code = dynamic_cast<ClassificationValue*>(value))
            code->set("1");
        else if (auto* choice = dynamic_cast<ChoiceValue*>(value))
            choice->setItemNumber(1);
        else if (auto* string = dynamic_cast<StringValue*>(value))
            string->set("x");
        else if (auto* flag = dynamic_cast<BooleanValue*>(value))
            flag->storage().set(0);
        else if (auto* number = dynamic_cast<NumberValue*>(value))
            number->storage().set(0);
        else if (auto* money = dynamic_cast<MoneyValue*>(value))
            money->storage().set(0);
        else if (auto* date = dynamic_cast<DateValue*>(value))
            date->storage().setToday();
        else if (auto* time = dynamic_cast<TimeValue*>(value))
            time->storage().setNow();
        else if (auto* memo = dynamic_cast<MemoValue*>(value))
            memo->storage().set("");
    }
}

// The record, its extension parts and the rows of its lists.
inline void fillRequired(fabrication::Record& record, const RowMaker& maker = nullptr)
{
    fillRequired(static_cast<fabrication::ValueContainer&>(record), maker);
    for (fabrication::Record::Extensions::Iterate parts(&record); fabrication::RecordExtend_* part = parts.next();)
        if (part->isPresent())
            fillRequired(*part, maker);
    for (fabrication::Record::Children::Iterate lists(&record); fabrication::RecordChildren_* list = lists.next();)
        for (fabrication::RecordChildren_::Children::Iterate rows(list); fabrication::RecordChild_* row = rows.next();)
            fillRequired(static_cast<fabrication::ValueContainer&>(row->record()), maker);
}

// The statements the commands run while one lives, in order; a test may also act on each as it
// is run (onEach), on the thread that runs it.
class Statements {
public:
    Statements()
    {
        std::lock_guard<std::mutex> guard(lock());
        heard().clear();
        onEach() = nullptr;
        odbc::Command::setStatementHook(&hear);
    }
    ~Statements()
    {
        odbc::Command::setStatementHook(nullptr);
        onEach() = nullptr;
    }
    // The statements that hold the text, in order.
    std::vector<std::string> holding(const std::string& text) const
    {
        std::lock_guard<std::mutex> guard(lock());
        std::vector<std::string> found;
        for (const std::string& sql : heard())
            if (sql.find(text) != std::string::npos)
                found.push_back(sql);
        return found;
    }
    static std::function<void(const std::string&)>& onEach()
    {
        static std::function<void(const std::string&)> each;
        return each;
    }

private:
    static std::vector<std::string>& heard()
    {
        static std::vector<std::string> statements;
        return statements;
    }
    static std::mutex& lock()
    {
        static std::mutex mutex;
        return mutex;
    }
    static void hear(const char* sql)
    {
        {
            std::lock_guard<std::mutex> guard(lock());
            heard().push_back(sql);
        }
        if (onEach())
            onEach()(sql);
    }
};

}  // namespace recordclassestest
