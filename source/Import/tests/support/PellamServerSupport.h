// The application's rows the e-learning import's server tests stand on: students with an
// enrolment each, modules and module enrolments with their dates as SQL literals.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "ViewServerSupport.h"
#include "schema/ModelOfChoiceItem.h"
#include "values/comClock.h"

namespace pellamtest {

using Columns = std::vector<std::pair<std::string, std::string>>;

inline com::Clock dayOf(const char* iso)
{
    com::Clock clock;
    clock.setIsoDate(iso);
    return clock;
}

inline std::string quotedText(const std::string& text) { return "'" + text + "'"; }

class PellamServerTest : public viewtest::ViewServerTest {
protected:
    static std::string item(const framework::ModelOfChoiceItem* choice) { return id(choice->identity()); }
    int module(const std::string& code)
    {
        return insert(schema::table::Module, {{"identifier", quotedText(code)}, {"name", quotedText("Unit " + code)}});
    }
    // A student with an enrolment of its own; the enrolment's identity.
    int enrolledStudent(int& student, const std::string& given = "Ann", const std::string& surname = "Lee")
    {
        const int n = ++_students;
        const int person =
            insert(schema::table::Person,
                   {{"surname", quotedText(surname)}, {"givenName", quotedText(given)}, {"middleNames", "''"}});
        student = insert(schema::table::Student,
                         {{"person", id(person)}, {"identifier", quotedText(std::to_string(10000 + n))}});
        if (_course == 0) {
            _course = insert(schema::table::Course, {{"identifier", "'C1'"}, {"name", "'Course'"}});
            _reportTo = insert(schema::table::ReportTo, {});
        }
        return insert(schema::table::Enrolment,
                      {{"student", id(student)},
                       {"course", id(_course)},
                       {"reportTo", id(_reportTo)},
                       {"status", item(schema::item::EnrolmentStatus_training)},
                       {"uuid", quotedText("e" + std::to_string(n))}});
    }
    // A module enrolment: dates as SQL literals ("null" for none).
    int moduleEnrolment(int enrolment, int ofModule, const framework::ModelOfChoiceItem* status,
                        const std::string& actualStart, const std::string& actualEnd, const std::string& proposedStart,
                        const std::string& proposedEnd, int mark = 0)
    {
        const int n = ++_moduleEnrolments;
        Columns columns = {{"enrolment", id(enrolment)},
                           {"module", id(ofModule)},
                           {"status", item(status)},
                           {"uuid", quotedText("m" + std::to_string(n))},
                           {"moduleDate", quotedText("2001-01-" + std::to_string(1 + n % 28))},
                           {"actualStartDate", actualStart},
                           {"actualEndDate", actualEnd},
                           {"proposedStartDate", proposedStart},
                           {"proposedEndDate", proposedEnd}};
        if (mark)
            columns.emplace_back("mark", id(mark));
        return insert(schema::table::ModuleEnrolment, columns);
    }

    int _students = 0;
    int _moduleEnrolments = 0;
    int _course = 0;
    int _reportTo = 0;
};

}  // namespace pellamtest
