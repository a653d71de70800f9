// The queries that decide what the competency completion export counts for year Y. The course
// family runs over enrolments: an enrolment counts when one of its module enrolments in training,
// assessed or withdrawn started before the end of Y and had not ended before its start. The module
// family runs over module enrolments assessed or withdrawn whose actual end lies in Y. Each family's
// base holds the year and the rules that turn a row into flags; its Calculate class adds the
// identity to count under and the row's state by the chosen state source. A row whose state is not
// Australian comes back like any other: the calculation decides what to do with it.
#pragma once

#include <cstdint>

#include "recordclasses/References.h"
#include "records/ChoiceValues.h"
#include "records/IdentifierValue.h"
#include "records/Query.h"
#include "records/ReferValue.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"
#include "records/SubQueryValue.h"
#include "schema/ModelOfTableField.h"
#include "schema/ModelOfTableNumber.h"
#include "values/comClock.h"
#include "values/comState.h"

class CompetencyCompletionNumber;

namespace framework {
class ModelOfChoiceItem;
}
namespace qv {
class OptionValue;
}

// The first day of the year and of the next, as the queries bound dates: start <= date < end.
struct CompetencyCompletionYear {
    explicit CompetencyCompletionYear(std::int16_t year);
    // A date read from a row (null is never in the year).
    bool contains(const odbc::Date& date) const;
    bool isBefore(const odbc::Date& date) const;

    com::Clock start;
    com::Clock end;
    int startKey = 0;
    int endKey = 0;
};

// The state a row counts for, read by each of the three sources.
class CompetencyCompletionRowStates {
public:
    // The student's residential address: student -> person -> address state.
    class Student : public fabrication::ReferValue {
    public:
        Student(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column);
        class Person : public fabrication::ReferValue {
        public:
            explicit Person(fabrication::ValueContainer& student);
            fabrication::StateValue state;
        };
        Person person;
    };
    class ReportTo : public fabrication::ReferValue {
    public:
        ReportTo(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column);
        fabrication::AvetmissStateValue state;
    };
    class DeliveryLocation : public fabrication::ReferValue {
    public:
        DeliveryLocation(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column);
        fabrication::StateValue state;
    };
};

class CompetencyCompletionQueryCourseBase : public fabrication::Query {
public:
    explicit CompetencyCompletionQueryCourseBase(std::int16_t year);
    ~CompetencyCompletionQueryCourseBase() override;

    // The year's bounds and its conditions on this query and on the module enrolments' query.
    void restrict();
    // restrict, the number of rows into `count`, then the selection (no order).
    void select(std::int32_t& count);
    // The next row whose course is counted, with its flags; false at the end.
    bool next();

    bool continued = false;
    bool successful = false;
    bool unsuccessful = false;

    // The enrolment's course with what decides under which course it counts.
    class Course : public fabrication::ReferValue {
    public:
        explicit Course(fabrication::ValueContainer& enrolment);
        fabrication::ReferValue basedOn;
        fabrication::ChoiceValue countAs;
    };
    // The enrolment's module enrolments, for the earliest start.
    class Modules : public fabrication::SubQuery {
    public:
        explicit Modules(fabrication::ValueContainer& enrolment);
        fabrication::DateValue actualStartDate;
    };
    // The module enrolments active in the year, whose enrolments are the ones counted.
    class Active : public fabrication::Query {
    public:
        Active();
        fabrication::DateValue actualEndDate;
        fabrication::DateValue actualStartDate;
        fabrication::ReferValue enrolment;
        fabrication::ChoiceValue status;
    };

    fabrication::DateValue completionDate;
    Course course;
    Modules modules;
    fabrication::DateMinOf earliestStart;
    fabrication::ChoiceValue status;
    Active active;

protected:
    CompetencyCompletionYear _year;
};

class CompetencyCompletionQueryCourseCalculate : public CompetencyCompletionQueryCourseBase {
public:
    // The source is an item of the choice CompetencyCompletionState.
    CompetencyCompletionQueryCourseCalculate(std::int16_t year, const framework::ModelOfChoiceItem* stateSource);
    ~CompetencyCompletionQueryCourseCalculate() override;

    bool next();

    // The course the row counts under, and the row's state (0 when the source gives none).
    std::int32_t countedIdentity = 0;
    com::State state;

    CompetencyCompletionRowStates::Student student;
    CompetencyCompletionRowStates::ReportTo reportTo;
    CompetencyCompletionRowStates::DeliveryLocation deliveryLocation;

private:
    const framework::ModelOfChoiceItem* _stateSource;
};

class CompetencyCompletionQueryModuleBase : public fabrication::Query {
public:
    explicit CompetencyCompletionQueryModuleBase(std::int16_t year);
    ~CompetencyCompletionQueryModuleBase() override;

    void restrict();
    void select(std::int32_t& count);
    // The next row whose module is counted; false at the end.
    bool next();
    // Never when withdrawn; otherwise the mark's success (none without a mark).
    bool isSuccessful() const;

    class Module : public fabrication::ReferValue {
    public:
        explicit Module(fabrication::ValueContainer& moduleEnrolment);
        fabrication::ReferValue basedOn;
        fabrication::ChoiceValue countAs;
    };
    class Mark : public fabrication::ReferValue {
    public:
        explicit Mark(fabrication::ValueContainer& moduleEnrolment);
        fabrication::BooleanValue isSuccess;
    };

    fabrication::DateValue actualEndDate;
    Module module;
    Mark mark;
    fabrication::ChoiceValue status;

protected:
    CompetencyCompletionYear _year;
};

class CompetencyCompletionQueryModuleCalculate : public CompetencyCompletionQueryModuleBase {
public:
    CompetencyCompletionQueryModuleCalculate(std::int16_t year, const framework::ModelOfChoiceItem* stateSource);
    ~CompetencyCompletionQueryModuleCalculate() override;

    bool next();

    std::int32_t countedIdentity = 0;
    com::State state;

    // The module enrolment's enrolment with the three states.
    class Enrolment : public fabrication::ReferValue {
    public:
        explicit Enrolment(fabrication::ValueContainer& moduleEnrolment);
        CompetencyCompletionRowStates::Student student;
        CompetencyCompletionRowStates::ReportTo reportTo;
        CompetencyCompletionRowStates::DeliveryLocation deliveryLocation;
    };
    Enrolment enrolment;

private:
    const framework::ModelOfChoiceItem* _stateSource;
};

// The students behind one course's counts in one state: exactly the rows the calculation counted
// under that course identity for that state.
class CompetencyCompletionQueryCourseStudent : public CompetencyCompletionQueryCourseBase {
public:
    CompetencyCompletionQueryCourseStudent(std::int16_t year, const com::State& state, std::int32_t courseIdentity,
                                           const framework::ModelOfChoiceItem* stateSource);
    ~CompetencyCompletionQueryCourseStudent() override;

    // The sort items "{Person.name}" (0) and "{Student.identifier}" (1) when the option has none
    // yet; its selected value becomes the sort.
    void chooseSort(qv::OptionValue& option);
    // By names then enrolment date, or by student identifier then enrolment date.
    void select();
    // The row's own counts into `number`, also added to `running`.
    bool next(CompetencyCompletionNumber& number, CompetencyCompletionNumber& running);

    fabrication::DateValue enrolmentDate;
    CompetencyCompletionRowStates::ReportTo reportTo;
    CompetencyCompletionRowStates::DeliveryLocation deliveryLocation;
    StudentRefer student;
    fabrication::StateValue residentialState;

private:
    com::State _state;
    std::int32_t _courseIdentity;
    const framework::ModelOfChoiceItem* _stateSource;
    int _sort = 0;
    fabrication::Sort _byNames;
    fabrication::SortByNames _names;
    fabrication::SortBy _namesDate;
    fabrication::Sort _byIdentifier;
    fabrication::SortBy _identifier;
    fabrication::SortBy _identifierDate;
};

// The students behind one module's counts in one state.
class CompetencyCompletionQueryModuleStudent : public CompetencyCompletionQueryModuleBase {
public:
    CompetencyCompletionQueryModuleStudent(std::int16_t year, const com::State& state, std::int32_t moduleIdentity,
                                           const framework::ModelOfChoiceItem* stateSource);
    ~CompetencyCompletionQueryModuleStudent() override;

    void chooseSort(qv::OptionValue& option);
    // By names, or by student identifier.
    void select();
    bool next(CompetencyCompletionNumber& number, CompetencyCompletionNumber& running);

    // The module enrolment's enrolment with its student and the three states.
    class Enrolment : public fabrication::ReferValue {
    public:
        explicit Enrolment(fabrication::ValueContainer& moduleEnrolment);
        StudentRefer student;
        fabrication::StateValue residentialState;
        CompetencyCompletionRowStates::ReportTo reportTo;
        CompetencyCompletionRowStates::DeliveryLocation deliveryLocation;
    };
    Enrolment enrolment;

private:
    com::State _state;
    std::int32_t _moduleIdentity;
    const framework::ModelOfChoiceItem* _stateSource;
    int _sort = 0;
    fabrication::Sort _byNames;
    fabrication::SortByNames _names;
    fabrication::Sort _byIdentifier;
    fabrication::SortBy _identifier;
};
