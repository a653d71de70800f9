// Helpers of the enrolment and event records' tests: the rows an enrolment stands among (student,
// course, reporting body, modules, lookups), written once a test on the shared database of each
// server; a record, its present parts and its rows as one list of texts, to compare a record with
// its round trip; and the stored rows it holds, to see that removal takes them all.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "RecordClassesTestSupport.h"
#include "odbc/odbcTransaction.h"
#include "records/ChoiceValues.h"
#include "records/FixedPointValues.h"
#include "records/Record.h"
#include "records/RecordChildren.h"
#include "records/RecordExtend.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"

namespace recordclassestest {

inline void day(fabrication::DateValue& value, int year, int month, int dayOfMonth)
{
    value.storage().setYear(year);
    value.storage().setMonth(month);
    value.storage().setDay(dayOfMonth);
}

// The columns of a module enrolment through which it follows its enrolment's defaults, after its
// link: all that the enrolment's own rows of it bind.
inline const std::vector<std::string> moduleEnrolmentDefaults = {"enrolment",
                                                                 "assessmentMethod",
                                                                 "assessmentMethodIsDefault",
                                                                 "concessionType",
                                                                 "concessionTypeIsDefault",
                                                                 "deliveryLocation",
                                                                 "deliveryLocationIsDefault",
                                                                 "deliveryMethod",
                                                                 "deliveryMethodIsDefault",
                                                                 "funding",
                                                                 "fundingIsDefault"};

// A new row of the list, made by its factory as a page would, joined to the list.
template <class Owner, class Child>
Child& addRow(fabrication::RecordChildren<Owner, Child>& list)
{
    com::Retained<fabrication::RecordChild_> made;
    made.adopt(list.newChild());
    list.add(made);
    return static_cast<Child&>(*made);
}

inline void choose(fabrication::ChoiceValue& value, const char* item)
{
    EXPECT_TRUE(value.setByName(com::Atom::intern(item))) << item;
}

// Every value of the record that its column will not take null but is null gets one of its kind,
// as a page's defaults would give it: zero, the first item of a choice, a dash.
inline void completeRequired(fabrication::Record& record)
{
    fabrication::ValueContainer::Values::Iterate values(&record);
    while (fabrication::Value* value = values.next()) {
        if (!value->isNull() || value->isMemory() || !value->model() || value->model()->nullable())
            continue;
        if (auto* number = dynamic_cast<fabrication::NumberValue*>(value))
            number->storage().set(0);
        else if (auto* money = dynamic_cast<fabrication::MoneyValue*>(value))
            money->storage().set(0);
        else if (auto* flag = dynamic_cast<fabrication::BooleanValue*>(value))
            flag->storage().set(0);
        else if (auto* choice = dynamic_cast<fabrication::ChoiceValue*>(value))
            choice->setItemNumber(1);
        else if (auto* string = dynamic_cast<fabrication::StringValue*>(value))
            string->set("-");
    }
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
        // A list's rows come in no order of their own: compared as a set.
        std::vector<std::vector<std::string>> each;
        fabrication::RecordChildren_::Children::Iterate rows(list);
        while (fabrication::RecordChild_* row = rows.next()) {
            each.emplace_back();
            snapshotInto(row->record(), path + "/" + text(row->record().model()->name()->text()), each.back());
        }
        std::sort(each.begin(), each.end());
        for (const std::vector<std::string>& lines : each) {
            out.push_back("row");
            out.insert(out.end(), lines.begin(), lines.end());
        }
    }
}

inline std::vector<std::string> snapshot(fabrication::Record& record)
{
    std::vector<std::string> out;
    snapshotInto(record, text(record.model()->name()->text()), out);
    return out;
}

// Two records hold the same, told line by line where they differ.
inline void expectSame(fabrication::Record& expected, fabrication::Record& actual)
{
    std::vector<std::string> want = snapshot(expected), got = snapshot(actual);
    for (size_t at = 0; at < std::max(want.size(), got.size()); ++at)
        EXPECT_EQ(at < want.size() ? want[at] : "(none)", at < got.size() ? got[at] : "(none)");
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
        int moduleEnrolments[2], statementsOfFees[3], otherFees[2], letterType, fundingTypes[2], task, preTask;
        int hearAboutUs, courseFolder, funding;
        std::string studentIdentifier, courseIdentifier;
    };

    World makeWorld()
    {
        World w{};
        for (int* identity : {&w.person,
                              &w.student,
                              &w.reportTo,
                              &w.course,
                              &w.brand,
                              &w.deliveryLocation,
                              &w.deliveryMethod,
                              &w.enrolment,
                              &w.module,
                              &w.moduleEnrolments[0],
                              &w.moduleEnrolments[1],
                              &w.statementsOfFees[0],
                              &w.statementsOfFees[1],
                              &w.statementsOfFees[2],
                              &w.otherFees[0],
                              &w.otherFees[1],
                              &w.letterType,
                              &w.fundingTypes[0],
                              &w.fundingTypes[1],
                              &w.task,
                              &w.preTask,
                              &w.hearAboutUs,
                              &w.courseFolder,
                              &w.funding})
            *identity = newIdentity();
        std::string tag = std::to_string(w.person);
        w.studentIdentifier = "S" + tag;
        w.courseIdentifier = "C" + tag;
        auto id = [](int identity) { return std::to_string(identity); };
        auto named = [&](const char* table, int identity) {
            insert(table, identity, {{"name", "'" + std::string(table) + " " + id(identity) + "'"}});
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
        for (int type : w.fundingTypes)
            insert("FundingType", type, {{"name", "'Funding " + id(type) + "'"}, {"reportTo", id(w.reportTo)}});
        insertEnrolment(w, w.enrolment, "'2024-01-15'", "'e-" + tag + "'");
        insert("Module", w.module, {{"identifier", "'M" + tag + "'"}, {"name", "'Module " + tag + "'"}});
        insert("CourseFolder", w.courseFolder, {{"course", id(w.course)}, {"name", "'Core " + tag + "'"}});
        insert("Funding", w.funding, {{"enrolment", id(w.enrolment)}, {"type", id(w.fundingTypes[0])}});
        for (int at : {0, 1})
            insert("ModuleEnrolment", w.moduleEnrolments[at],
                   {{"enrolment", id(w.enrolment)},
                    {"moduleDate", "'2024-03-0" + id(at + 1) + "'"},
                    {"uuid", "'m-" + id(w.moduleEnrolments[at]) + "'"},
                    {"module", id(w.module)},
                    {"folder", id(w.courseFolder)},
                    {"deliveryLocation", id(w.deliveryLocation)},
                    {"deliveryMethod", id(w.deliveryMethod)},
                    {"funding", id(w.funding)}});
        // Statements of fees of other events of the enrolment, which instalments refer to.
        for (int statement : w.statementsOfFees) {
            insert("Event", statement, {{"enrolment", id(w.enrolment)}, {"date", "'2024-01-20'"}});
            insert("StatementOfFees", statement, {{"event", id(statement)}});
        }
        flush();
        return w;
    }

    // An enrolment of the world's student in its course, on the day given (an SQL literal), pending.
    void insertEnrolment(const World& w, int identity, const std::string& day, const std::string& uuid)
    {
        auto id = [](int each) { return std::to_string(each); };
        insert("Enrolment", identity,
               {{"course", id(w.course)},
                {"student", id(w.student)},
                {"reportTo", id(w.reportTo)},
                {"brand", id(w.brand)},
                {"defaultDeliveryLocation", id(w.deliveryLocation)},
                {"defaultDeliveryMethod", id(w.deliveryMethod)},
                {"enrolmentDate", day},
                {"uuid", uuid}});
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

    // Runs the body, a failure of the system's own reported with its trace.
    template <class Body>
    void traced(Body body)
    {
        try {
            body();
        } catch (com::Exception& failure) {
            FAIL() << failure.traceText().text();
        }
    }

    void save(fabrication::Record& record)
    {
        odbc::Transaction transaction(database->alterCommand());
        record.save(transaction);
        transaction.commit();
    }
};

}  // namespace recordclassestest
