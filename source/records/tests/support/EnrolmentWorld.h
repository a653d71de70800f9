// Helpers of the enrolment and event records' tests: the rows an enrolment stands among (student,
// course, reporting body, modules, lookups), written once a test on the shared database of each
// server; a record, its present parts and its rows as one list of texts, to compare a record with
// its round trip; and the stored rows it holds, to see that removal takes them all.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "RecordClassesTestSupport.h"
#include "odbc/odbcTransaction.h"
#include "records/ChoiceValues.h"
#include "records/Record.h"
#include "records/RecordChildren.h"
#include "records/RecordExtend.h"
#include "records/ScalarValues.h"

namespace recordclassestest {

inline void day(fabrication::DateValue& value, int year, int month, int dayOfMonth)
{
    value.storage().setYear(year);
    value.storage().setMonth(month);
    value.storage().setDay(dayOfMonth);
}

inline void choose(fabrication::ChoiceValue& value, const char* item)
{
    EXPECT_TRUE(value.setByName(com::Atom::intern(item))) << item;
}

// Each stored value as shown (a reference by its identity, which a fresh record has before its
// members are read), under the path of tables down to it; an absent part by its path alone.
inline void snapshotInto(fabrication::Record& record, const std::string& path, std::vector<std::string>& out)
{
    fabrication::ValueContainer::Values::Iterate values(&record);
    while (fabrication::Value* value = values.next()) {
        std::string name = text(value->name()->text());
        if (value->isMemory() || name[0] == '_' || (value->model() && value->model()->isPart()))
            continue;
        auto* refer = dynamic_cast<fabrication::ReferValue*>(value);
        out.push_back(path + "." + name + "=" +
                      (refer ? "#" + std::to_string(refer->identity()) : text(value->displayText())));
    }
    fabrication::Record::Extensions::Iterate parts(&record);
    while (fabrication::RecordExtend_* part = parts.next()) {
        std::string inner = path + "/" + text(part->model()->name()->text());
        if (part->isPresent())
            snapshotInto(*part, inner, out);
        else
            out.push_back(inner + " absent");
    }
    fabrication::Record::Children::Iterate lists(&record);
    while (fabrication::RecordChildren_* list = lists.next()) {
        int at = 0;
        fabrication::RecordChildren_::Children::Iterate rows(list);
        while (fabrication::RecordChild_* row = rows.next())
            snapshotInto(row->record(),
                         path + "/" + text(row->record().model()->name()->text()) + "[" + std::to_string(at++) + "]",
                         out);
    }
}

inline std::vector<std::string> snapshot(fabrication::Record& record)
{
    std::vector<std::string> out;
    snapshotInto(record, text(record.model()->name()->text()), out);
    return out;
}

// The table and identity of the record's row and of each stored row of its parts and lists.
inline void storedRowsInto(fabrication::Record& record, std::vector<std::pair<std::string, int>>& out)
{
    if (!record.isNew())
        out.emplace_back(text(record.model()->name()->text()), record.identity());
    fabrication::Record::Extensions::Iterate parts(&record);
    while (fabrication::RecordExtend_* part = parts.next())
        storedRowsInto(*part, out);
    fabrication::Record::Children::Iterate lists(&record);
    while (fabrication::RecordChildren_* list = lists.next()) {
        fabrication::RecordChildren_::Children::Iterate rows(list);
        while (fabrication::RecordChild_* row = rows.next())
            storedRowsInto(row->record(), out);
    }
}

inline std::vector<std::pair<std::string, int>> storedRows(fabrication::Record& record)
{
    std::vector<std::pair<std::string, int>> out;
    storedRowsInto(record, out);
    return out;
}

// A test over the rows around one enrolment of its own.
class EnrolmentWorldTest : public SchemaServerTest {
protected:
    struct World {
        int person, student, reportTo, course, brand, deliveryLocation, deliveryMethod, enrolment, module;
        int moduleEnrolments[2], statementOfFees, otherFees[2], letterType, fundingType, task, preTask, hearAboutUs;
        std::string studentIdentifier, courseIdentifier;
    };

    World makeWorld()
    {
        World w{};
        for (int* identity :
             {&w.person, &w.student, &w.reportTo, &w.course, &w.brand, &w.deliveryLocation, &w.deliveryMethod,
              &w.enrolment, &w.module, &w.moduleEnrolments[0], &w.moduleEnrolments[1], &w.statementOfFees,
              &w.otherFees[0], &w.otherFees[1], &w.letterType, &w.fundingType, &w.task, &w.preTask, &w.hearAboutUs})
            *identity = newIdentity();
        std::string tag = std::to_string(w.person);
        w.studentIdentifier = "S" + tag;
        w.courseIdentifier = "C" + tag;
        auto id = [](int identity) { return std::to_string(identity); };
        auto named = [&](const char* table, int identity) {
            insert(table, identity, {{"name", "'" + std::string(table) + " " + tag + "'"}});
        };
        insert("Person", w.person, {{"givenName", "'Ann'"}, {"surname", "'Smith" + tag + "'"}});
        insert("Student", w.student, {{"identifier", "'" + w.studentIdentifier + "'"}, {"person", id(w.person)}});
        insert("ReportTo", w.reportTo,
               {{"identifier", "'R" + tag + "'"}, {"state", "2"}, {"trainingOrganisation", id(w.reportTo)}});
        insert("Course", w.course, {{"identifier", "'" + w.courseIdentifier + "'"}, {"name", "'Course " + tag + "'"}});
        insert("DeliveryLocation", w.deliveryLocation, {{"identifier", "'L" + tag + "'"}, {"name", "'Campus'"}});
        for (auto [table, identity] : {std::pair{"Brand", w.brand},
                                       {"DeliveryMethod", w.deliveryMethod},
                                       {"OtherFee", w.otherFees[0]},
                                       {"OtherFee", w.otherFees[1]},
                                       {"LetterType", w.letterType},
                                       {"Task", w.task},
                                       {"PreTask", w.preTask},
                                       {"HearAboutUs", w.hearAboutUs}})
            named(table, identity);
        insert("FundingType", w.fundingType, {{"name", "'Funding " + tag + "'"}, {"reportTo", id(w.reportTo)}});
        insert("Enrolment", w.enrolment,
               {{"course", id(w.course)},
                {"student", id(w.student)},
                {"reportTo", id(w.reportTo)},
                {"brand", id(w.brand)},
                {"defaultDeliveryLocation", id(w.deliveryLocation)},
                {"defaultDeliveryMethod", id(w.deliveryMethod)},
                {"enrolmentDate", "'2024-01-15'"}});
        insert("Module", w.module, {{"identifier", "'M" + tag + "'"}, {"name", "'Module " + tag + "'"}});
        for (int moduleEnrolment : w.moduleEnrolments)
            insert("ModuleEnrolment", moduleEnrolment,
                   {{"enrolment", id(w.enrolment)}, {"module", id(w.module)}, {"folder", "null"}});
        // A statement of fees of another event of the enrolment, which instalments refer to.
        insert("Event", w.statementOfFees, {{"enrolment", id(w.enrolment)}, {"date", "'2024-01-20'"}});
        insert("StatementOfFees", w.statementOfFees, {{"event", id(w.statementOfFees)}});
        flush();
        return w;
    }

    // Numbering of an identifier column turned on with the format, from its first number.
    void numbering(const std::string& name, const std::string& format)
    {
        run("delete from [FrameworkIdentifier] where [name] = '" + name + "'");
        run("insert into [FrameworkIdentifier] ([_ordinal], [name], [format], [previous], [isEnabled]) values (1, '" +
            name + "', '" + format + "', 0, 1)");
    }

    std::string count(const std::string& table, const std::string& column, int identity)
    {
        return rows(clientSql("select count(*) from [" + table + "] where [" + column +
                              "] = " + std::to_string(identity)))
            .at(0)
            .at(0);
    }

    void save(fabrication::Record& record)
    {
        odbc::Transaction transaction(database->alterCommand());
        record.save(transaction);
        transaction.commit();
    }
};

}  // namespace recordclassestest
