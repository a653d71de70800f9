// The rows of the national export's tests written on the test's server: delivery locations,
// courses, modules and students with valid details unless a test changes them.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "NationalExportSupport.h"
#include "RecordServerSupport.h"
#include "definition/schemaHandles.h"
#include "recordclasses/alter/DeliveryLocationAlter.h"
#include "records/ClassificationValue.h"
#include "records/NamesValue.h"
#include "records/SuburbValue.h"

namespace nationaltest {

using Values = std::map<std::string, std::string>;

// Makes a SQL literal of a plain value: 6000 becomes '6000', while the text NULL goes through
// bare, so a test can empty a column. Nothing is escaped, so an apostrophe within the text must
// come already doubled.
inline std::string quoted(const std::string& text) { return text == "NULL" ? text : "'" + text + "'"; }

// Each writer starts from a map of valid defaults, lays the test's values over it by column name,
// inserts the row and returns an identity that other rows can refer to. Values for courses,
// modules and students are plain text, not SQL literals: insertRow adds the quotes. The rows must
// be written before collect starts the export that is to find them.
class RowsServer : public NationalServer {
protected:
    // A run whose collector does what the test gives it, after the organisation step.
    void collect(AvetmissExportDetail* made, std::function<void(TestNationalThread&)> body)
    {
        // The body runs on the export's thread in place of the module enrolment step. An empty
        // trace means that the run ended without an error, so a failing export also fails the test
        // here.
        EXPECT_EQ(runNational(made, [&](TestNationalThread& thread, com::Progress*) { body(thread); }), "");
    }
    int location(const std::string& identifier, const std::string& name, const std::string& line1,
                 const std::string& line2 = "")
    {
        // Written through the record class and not as plain SQL, so the address goes through the
        // record's own value types.
        DeliveryLocationAlter row;
        row.identifier.set(com::String(identifier.c_str()));
        row.name.set(com::String(name.c_str()));
        row.address.street1.set(com::String(line1.c_str()));
        row.address.street2.set(com::String(line2.c_str()));
        row.address.suburb.set(com::String("MELBOURNE"));
        row.address.postcode.set(com::String("3000"));
        row.address.state.set(com::State(2));
        row.address.country.setAustralia();
        save(row);
        // Read after the save, once the row has been committed. A failed save marks the test as
        // failed but returns only from save itself, so this line still runs.
        return row.identity();
    }
    int course(Values values)
    {
        // Identities of their own: the fixture's rows were given theirs, which no sequence knows.
        Values row = {{"_identity", std::to_string(2000 + ++rows_)},
                      {"identifier", "C" + std::to_string(rows_)},
                      {"name", "Certificate IV in Business"},
                      {"nominalHours", "600"},
                      {"recognition", "11"},
                      {"levelOfEducation", "514"},
                      {"fieldOfEducation", "0803"},
                      {"anzsco", "511111"},
                      {"isVet", "1"},
                      {"reportAs", item(CHOICE(CourseReportAs, self))}};
        // Assigning by key replaces a default or adds a column that has none, such as basedOn.
        for (const auto& [column, value] : values)
            row[column] = value;
        // The listed columns are written without quotes; basedOn is among them so that a test can
        // pass the identity of another course.
        return insertRow(schema::table::Course, row, {"_identity", "nominalHours", "isVet", "reportAs", "basedOn"});
    }
    int module(Values values)
    {
        // Shares the counter with course, and the list is evaluated from left to right, so
        // identity and identifier carry the same number: after a first course 2001 with C1, the
        // module is 2002 with U2.
        Values row = {{"_identity", std::to_string(2000 + ++rows_)},
                      {"identifier", "U" + std::to_string(rows_)},
                      {"name", "Coordinate business operations"},
                      {"nominalHours", "50"},
                      {"type", "C"},
                      {"fieldOfEducation", "080301"},
                      {"isVet", "1"},
                      {"reportAs", item(CHOICE(ModuleReportAs, self))}};
        for (const auto& [column, value] : values)
            row[column] = value;
        return insertRow(schema::table::Module, row, {"_identity", "nominalHours", "isVet", "reportAs", "basedOn"});
    }
    // Columns named in numbers go in bare and the rest through quoted. A new numeric column must
    // be added to its caller's list, or it is sent as text.
    int insertRow(framework::ModelOfTable* table, const Values& row, const std::vector<std::string>& numbers)
    {
        std::vector<std::pair<std::string, std::string>> values;
        for (const auto& [column, value] : row) {
            bool isNumber = false;
            for (const std::string& each : numbers)
                isNumber = isNumber || each == column;
            // For example, nominalHours stays 600 while fieldOfEducation becomes '0803', which
            // keeps its leading zero.
            values.emplace_back(column, isNumber ? value : quoted(value));
        }
        return insert(table, values);
    }
    // A student with valid details unless changed: person, student, USI and AVETMISS rows (a
    // column of "-" leaves the AVETMISS row out).
    int student(Values person, Values details = {}, const std::string& usi = "")
    {
        Values personRow = {{"_identity", std::to_string(1000 + ++rows_)},
                            {"surname", "Smith"},
                            {"givenName", "Ann"},
                            {"middleNames", ""},
                            {"title", "Ms"},
                            {"dob", "2000-01-02"},
                            {"gender", item(CHOICE(Gender, female))},
                            {"residentialAddress1", "12 Hay Street"},
                            {"residentialAddress2", ""},
                            {"residentialSuburb", "PERTH"},
                            {"residentialState", "5"},
                            {"residentialPostcode", "6000"},
                            {"residentialCountry", "1101"},
                            {"postalAddress1", "12 Hay Street"},
                            {"postalAddress2", ""},
                            {"postalSuburb", "PERTH"},
                            {"postalState", "5"},
                            {"postalPostcode", "6000"},
                            {"postalCountry", "1101"},
                            {"email", "ann@example.com"},
                            {"homePhone", "(08) 9123 4567"},
                            {"workPhone", "NULL"},
                            {"mobile", "0412 345 678"}};
        for (const auto& [column, value] : person)
            personRow[column] = value;
        const int personIdentity =
            insertRow(schema::table::Person, personRow, {"_identity", "gender", "residentialState", "postalState"});
        // The student takes the identity of its person, so person 1001 gives student 1001 with the
        // identifier T1001.
        const int identity = insert(schema::table::Student,
                                    {{"_identity", std::to_string(personIdentity)},
                                     {"identifier", quoted("T" + std::to_string(personIdentity))},
                                     {"person", std::to_string(personIdentity)}});
        // Without a USI no row is written at all, rather than one with an empty number.
        if (!usi.empty())
            insert(schema::table::UniqueStudentIdentifier,
                   {{"student", std::to_string(identity)}, {"usi", quoted(usi)}});
        // Only the presence of the key counts, not its value. Leaving here also keeps "-" from
        // reaching the insert as a column name, and other details given with it are ignored.
        if (details.count("-") != 0)
            return identity;
        Values detailsRow = {{"student", std::to_string(identity)},
                             {"highestSchoolLevel", "12"},
                             {"yearOfHighestSchoolLevel", "2017"},
                             {"indigenousStatus", "4"},
                             {"language", "1201"},
                             {"employmentStatus", "01"},
                             {"country", "1101"},
                             {"hasDisability", "N"},
                             {"hasPriorEducation", "N"},
                             {"atSchool", "N"},
                             {"proficiencyInEnglish", ""},
                             {"surveyContactStatus", "A"},
                             {"industryOfEmployment", "C"},
                             {"occupation", "1"},
                             {"queenslandStudentNumber", "Q123"},
                             {"waStudentNumber", "W123"}};
        for (const auto& [column, value] : details)
            detailsRow[column] = value;
        // Only the student's identity is a number here; codes such as employmentStatus 01 are
        // text.
        insertRow(schema::table::StudentAvetmiss, detailsRow, {"student"});
        return identity;
    }
    // Counts the rows made in one test; GoogleTest builds a new fixture for each test, so it
    // starts again at 0. Derived fixtures draw on it too.
    int rows_ = 0;
    int detailsOf(int studentIdentity)
    {
        // The student must have an AVETMISS row: std::stoi throws on an answer that does not begin
        // with a number.
        return std::stoi(
            single("select [_identity] from [StudentAvetmiss] where [student] = " + std::to_string(studentIdentity)));
    }
};

}  // namespace nationaltest
