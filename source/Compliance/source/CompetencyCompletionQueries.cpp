/*
 * Finds the enrolments and module enrolments that count for a year and works out how each is
 * counted. The base queries hold the date and status rules and step over rows whose course or
 * module counts as nothing. On top of them, the calculating queries give each row the identity and
 * state it is counted under, while the student queries turn the same two rules into conditions, to
 * list the students behind a single count. The two forms must agree, or a list would not match its
 * number. Each query is selected first and then read with next until it returns false.
 */
#include "Compliance/CompetencyCompletionQueries.h"

#include "Compliance/CompetencyCompletion.h"
#include "definition/schemaHandles.h"
#include "schema/Localize.h"
#include "schema/ModelOfTableAddress.h"
#include "toolkit/qvOptionValue.h"
#include "values/comCalendar.h"

namespace {

// The comparisons of Where by index.
constexpr fabrication::Comparison CompetencyAtLeast = 2;
// Paired with the comparison above to form a half-open range: the first day of the year is in, the
// first day of the next year is out.
constexpr fabrication::Comparison CompetencyBefore = 3;

com::Clock firstOfJanuary(int year)
{
    com::Calendar calendar;
    calendar.setYear(year);
    calendar.setMonth(1);
    calendar.setDay(1);
    return com::Clock(calendar);
}

// Packs a date into one number whose order is the order of the dates: 15 July 2023 becomes 2023 x
// 10000 + 7 x 100 + 15 = 20230715.
int dayKeyOf(const odbc::Date& date) { return date.year() * 10000 + date.month() * 100 + date.day(); }

// The row's state by the source; with an unknown source the state stays as it was.
void readRowState(const framework::ModelOfChoiceItem* source, const CompetencyCompletionRowStates::Student& student,
                  const CompetencyCompletionRowStates::ReportTo& reportTo,
                  const CompetencyCompletionRowStates::DeliveryLocation& deliveryLocation, com::State& state)
{
    // The report-to state is held as a choice and has to be converted with copyTo, whereas the two
    // address states can be assigned directly.
    if (source == CHOICE(CompetencyCompletionState, studentResidentialAddress))
        state = student.person.state.get();
    else if (source == CHOICE(CompetencyCompletionState, enrolmentReportTo))
        reportTo.state.copyTo(state);
    else if (source == CHOICE(CompetencyCompletionState, deliveryLocationAddress))
        state = deliveryLocation.state.get();
}

// The row state of the source equal to the state; without a known source, the residential state
// equal to none, which no counted row has.
void addStateCondition(fabrication::Where& where, const framework::ModelOfChoiceItem* source,
                       fabrication::StateValue& residential, fabrication::ChoiceValue& reportTo,
                       fabrication::StateValue& location, const com::State& state)
{
    if (source == CHOICE(CompetencyCompletionState, studentResidentialAddress))
        where.addChoiceEqualsState(residential, state);
    else if (source == CHOICE(CompetencyCompletionState, enrolmentReportTo))
        where.addChoiceEqualsState(reportTo, state);
    else if (source == CHOICE(CompetencyCompletionState, deliveryLocationAddress))
        where.addChoiceEqualsState(location, state);
    else
        where.addChoiceEqualsState(residential, com::State());
}

// Counted under the identity: itself when counted as itself, or its base when counted as that.
void addCountedUnder(fabrication::Where& where, fabrication::ReferValue& row, fabrication::ReferValue& basedOn,
                     fabrication::ChoiceValue& countAs, std::int32_t identity, const framework::ModelOfChoiceItem* self,
                     const framework::ModelOfChoiceItem* base)
{
    where.open(false);
    where.open(true);
    where.addReferEquals(row, identity);
    where.addChoiceEquals(countAs, self);
    where.close();
    where.open(true);
    where.addReferEquals(basedOn, identity);
    where.addChoiceEquals(countAs, base);
    where.close();
    where.close();
}

// The items are added only while the option is empty, so repeated calls neither duplicate them nor
// disturb the selection. The result is 0 for names or 1 for the identifier, which the select
// methods test.
int chooseStudentSort(qv::OptionValue& option)
{
    if (option.itemCount() == 0) {
        option.addItem(0, framework::localize(com::String("{Person.name}")));
        option.addItem(1, framework::localize(com::String("{Student.identifier}")));
    }
    return option.selectedValue();
}

}  // namespace

// Keeps the bounds twice: as clock values for the query conditions and as day keys for dates
// already fetched. For 2023 the keys are 20230101 and 20240101, the added 101 standing for 1
// January. The end is the first day no longer in the year.
CompetencyCompletionYear::CompetencyCompletionYear(std::int16_t year)
    : start(firstOfJanuary(year)), end(firstOfJanuary(year + 1)), startKey(year * 10000 + 101),
      endKey((year + 1) * 10000 + 101)
{}

// For 2023, 31 December gives 20231231 and is in, while 1 January 2024 gives 20240101 and is out.
// A null date lies in no year.
bool CompetencyCompletionYear::contains(const odbc::Date& date) const
{
    if (date.isNull())
        return false;
    const int key = dayKeyOf(date);
    return key >= startKey && key < endKey;
}

// A null date is not before the year either, so an enrolment without a start date is not taken as
// continued.
bool CompetencyCompletionYear::isBefore(const odbc::Date& date) const
{
    return !date.isNull() && dayKeyOf(date) < startKey;
}

// ---- The states of a row ------------------------------------------------------------------------

CompetencyCompletionRowStates::Student::Student(fabrication::ValueContainer& container,
                                                framework::ModelOfTableRefer* column)
    : ReferValue(container, column), person(*this)
{}

CompetencyCompletionRowStates::Student::Person::Person(fabrication::ValueContainer& student)
    : ReferValue(student, schema::column::Student_person),
      state(*this, schema::column::Person_residentialAddress->state())
{}

CompetencyCompletionRowStates::ReportTo::ReportTo(fabrication::ValueContainer& container,
                                                  framework::ModelOfTableRefer* column)
    : ReferValue(container, column), state(*this, schema::column::ReportTo_state)
{}

CompetencyCompletionRowStates::DeliveryLocation::DeliveryLocation(fabrication::ValueContainer& container,
                                                                  framework::ModelOfTableRefer* column)
    : ReferValue(container, column), state(*this, schema::column::DeliveryLocation_address->state())
{}

// ---- Courses ------------------------------------------------------------------------------------

CompetencyCompletionQueryCourseBase::Course::Course(fabrication::ValueContainer& enrolment)
    : ReferValue(enrolment, schema::column::Enrolment_course), basedOn(*this, schema::column::Course_basedOn),
      countAs(*this, schema::column::Course_countAs)
{}

// The module enrolments that belong to the enrolment at hand; they serve to find its earliest
// actual start.
CompetencyCompletionQueryCourseBase::Modules::Modules(fabrication::ValueContainer& enrolment)
    : SubQuery(enrolment, schema::column::ModuleEnrolment_enrolment),
      actualStartDate(*this, schema::column::ModuleEnrolment_actualStartDate)
{}

// A separate query over module enrolments, not tied to the current row. It is used as the inner
// query of restrict, which keeps the enrolments it refers to.
CompetencyCompletionQueryCourseBase::Active::Active()
    : Query(schema::table::ModuleEnrolment), actualEndDate(*this, schema::column::ModuleEnrolment_actualEndDate),
      actualStartDate(*this, schema::column::ModuleEnrolment_actualStartDate),
      enrolment(*this, schema::column::ModuleEnrolment_enrolment), status(*this, schema::column::ModuleEnrolment_status)
{}

CompetencyCompletionQueryCourseBase::CompetencyCompletionQueryCourseBase(std::int16_t year)
    : Query(schema::table::Enrolment), completionDate(*this, schema::column::Enrolment_completionDate), course(*this),
      modules(*this), earliestStart(modules, modules.actualStartDate), status(*this, schema::column::Enrolment_status),
      _year(year)
{}

CompetencyCompletionQueryCourseBase::~CompetencyCompletionQueryCourseBase() = default;

// Keeps enrolments with at least one module enrolment active in the year: started before the
// year's end, and either not ended or ended on or after its first day. For 2023, a start in
// November 2022 without an end date qualifies; an end on 31 December 2022 or a start on 1 January
// 2024 does not.
void CompetencyCompletionQueryCourseBase::restrict()
{
    // Both condition lists are emptied first, so selecting again does not add the same conditions
    // a second time.
    active.Where::clear();
    active.addChoiceIn3(active.status, CHOICE(ModuleEnrolmentStatus, training), CHOICE(ModuleEnrolmentStatus, assessed),
                        CHOICE(ModuleEnrolmentStatus, withdrawn));
    active.addDateCompare(active.actualStartDate, CompetencyBefore, _year.end);
    // Opens a group of alternatives: one of the two end date conditions is enough. Without the
    // null case, modules still under way would be lost.
    active.open(false);
    active.addDateCompare(active.actualEndDate, CompetencyAtLeast, _year.start);
    active.addNull(active.actualEndDate);
    active.close();
    Where::clear();
    // Tests for membership and does not join, so an enrolment with several active modules is still
    // one row and is counted once.
    addInQuery(active, active.enrolment);
}

// The count covers the rows the conditions let through. It can exceed the number of rows next
// returns, since courses that count as nothing are stepped over only while reading; take it as an
// upper bound.
void CompetencyCompletionQueryCourseBase::select(std::int32_t& count)
{
    restrict();
    count = Query::count();
    Query::select();
}

bool CompetencyCompletionQueryCourseBase::next()
{
    while (fetch()) {
        // Cleared for each fetched row, so nothing carries over from the row before, including one
        // that was stepped over.
        continued = successful = unsuccessful = false;
        // Only a completion date within the year makes the row successful or unsuccessful. An
        // enrolment completed in a later year has neither flag and is still running as far as this
        // year is concerned.
        const bool completedInYear = _year.contains(completionDate.storage());
        successful = completedInYear && status.is(CHOICE(EnrolmentStatus, completedSuccessfully));
        // A cancelled enrolment counts as an unsuccessful completion, provided its completion date
        // lies in the year.
        unsuccessful = completedInYear &&
            status.isOneOf(CHOICE(EnrolmentStatus, completedUnsuccessfully), CHOICE(EnrolmentStatus, cancelled));
        // Decided by the earliest module start and not by the enrolment date, and independently of
        // the completion: a row can be both continued and successful.
        continued = _year.isBefore(earliestStart.storage());
        if (!course.countAs.is(CHOICE(CourseCountAs, nothing)))
            return true;
    }
    return false;
}

CompetencyCompletionQueryCourseCalculate::CompetencyCompletionQueryCourseCalculate(
    std::int16_t year, const framework::ModelOfChoiceItem* stateSource)
    : CompetencyCompletionQueryCourseBase(year), student(*this, schema::column::Enrolment_student),
      reportTo(*this, schema::column::Enrolment_reportTo),
      deliveryLocation(*this, schema::column::Enrolment_defaultDeliveryLocation), _stateSource(stateSource)
{}

CompetencyCompletionQueryCourseCalculate::~CompetencyCompletionQueryCourseCalculate() = default;

bool CompetencyCompletionQueryCourseCalculate::next()
{
    if (!CompetencyCompletionQueryCourseBase::next())
        return false;
    // A course counted as its base is added to the base's count. If course 12 is based on course 5
    // and counts as that, the row goes to 5; otherwise it goes to 12. addCountedUnder expresses
    // the same rule as a condition.
    countedIdentity = course.countAs.is(CHOICE(CourseCountAs, basedOn)) ? course.basedOn.identityBuffer().value()
                                                                        : course.identityBuffer().value();
    readRowState(_stateSource, student, reportTo, deliveryLocation, state);
    return true;
}

// ---- Modules ------------------------------------------------------------------------------------

CompetencyCompletionQueryModuleBase::Module::Module(fabrication::ValueContainer& moduleEnrolment)
    : ReferValue(moduleEnrolment, schema::column::ModuleEnrolment_module),
      basedOn(*this, schema::column::Module_basedOn), countAs(*this, schema::column::Module_countAs)
{}

CompetencyCompletionQueryModuleBase::Mark::Mark(fabrication::ValueContainer& moduleEnrolment)
    : ReferValue(moduleEnrolment, schema::column::ModuleEnrolment_mark),
      isSuccess(*this, schema::column::Mark_isSuccess)
{}

CompetencyCompletionQueryModuleBase::CompetencyCompletionQueryModuleBase(std::int16_t year)
    : Query(schema::table::ModuleEnrolment), actualEndDate(*this, schema::column::ModuleEnrolment_actualEndDate),
      module(*this), mark(*this), status(*this, schema::column::ModuleEnrolment_status), _year(year)
{}

CompetencyCompletionQueryModuleBase::~CompetencyCompletionQueryModuleBase() = default;

// Stricter than the rule for courses: the module enrolment must have ended within the year and be
// assessed or withdrawn. One still in training, or without an end date, is not counted.
void CompetencyCompletionQueryModuleBase::restrict()
{
    Where::clear();
    addChoiceIn2(status, CHOICE(ModuleEnrolmentStatus, assessed), CHOICE(ModuleEnrolmentStatus, withdrawn));
    addDateCompare(actualEndDate, CompetencyAtLeast, _year.start);
    addDateCompare(actualEndDate, CompetencyBefore, _year.end);
}

// As with courses, the count is taken before modules that count as nothing are stepped over, so
// next may return fewer rows.
void CompetencyCompletionQueryModuleBase::select(std::int32_t& count)
{
    restrict();
    count = Query::count();
    Query::select();
}

bool CompetencyCompletionQueryModuleBase::next()
{
    while (fetch())
        if (!module.countAs.is(CHOICE(ModuleCountAs, nothing)))
            return true;
    return false;
}

// Withdrawal is tested first and decides alone: a withdrawn module enrolment is not successful
// even when its mark is a passing one.
bool CompetencyCompletionQueryModuleBase::isSuccessful() const
{
    if (status.is(CHOICE(ModuleEnrolmentStatus, withdrawn)))
        return false;
    return mark.isSuccess.storage().isTrue();
}

CompetencyCompletionQueryModuleCalculate::Enrolment::Enrolment(fabrication::ValueContainer& moduleEnrolment)
    : ReferValue(moduleEnrolment, schema::column::ModuleEnrolment_enrolment),
      student(*this, schema::column::Enrolment_student), reportTo(*this, schema::column::Enrolment_reportTo),
      deliveryLocation(*this, schema::column::Enrolment_defaultDeliveryLocation)
{}

CompetencyCompletionQueryModuleCalculate::CompetencyCompletionQueryModuleCalculate(
    std::int16_t year, const framework::ModelOfChoiceItem* stateSource)
    : CompetencyCompletionQueryModuleBase(year), enrolment(*this), _stateSource(stateSource)
{}

CompetencyCompletionQueryModuleCalculate::~CompetencyCompletionQueryModuleCalculate() = default;

// Same rule for the counted identity as for courses. The student and the possible sources of the
// state are not in the module enrolment itself and are reached through its enrolment.
bool CompetencyCompletionQueryModuleCalculate::next()
{
    if (!CompetencyCompletionQueryModuleBase::next())
        return false;
    countedIdentity = module.countAs.is(CHOICE(ModuleCountAs, basedOn)) ? module.basedOn.identityBuffer().value()
                                                                        : module.identityBuffer().value();
    readRowState(_stateSource, enrolment.student, enrolment.reportTo, enrolment.deliveryLocation, state);
    return true;
}

// ---- The students behind a count ----------------------------------------------------------------

CompetencyCompletionQueryCourseStudent::CompetencyCompletionQueryCourseStudent(
    std::int16_t year, const com::State& state, std::int32_t courseIdentity,
    const framework::ModelOfChoiceItem* stateSource)
    : CompetencyCompletionQueryCourseBase(year), enrolmentDate(*this, schema::column::Enrolment_enrolmentDate),
      reportTo(*this, schema::column::Enrolment_reportTo),
      deliveryLocation(*this, schema::column::Enrolment_defaultDeliveryLocation),
      student(*this, schema::column::Enrolment_student),
      residentialState(student.person, schema::column::Person_residentialAddress->state()), _state(state),
      _courseIdentity(courseIdentity), _stateSource(stateSource), _byNames(*this),
      _names(_byNames, student.person.name.family, student.person.name.given, student.person.name.middle),
      _namesDate(_byNames, enrolmentDate), _byIdentifier(*this), _identifier(_byIdentifier, student.identifier),
      _identifierDate(_byIdentifier, enrolmentDate)
{}

CompetencyCompletionQueryCourseStudent::~CompetencyCompletionQueryCourseStudent() = default;

// Has to be called before select to take effect, since select reads the stored choice when it
// picks the order.
void CompetencyCompletionQueryCourseStudent::chooseSort(qv::OptionValue& option) { _sort = chooseStudentSort(option); }

void CompetencyCompletionQueryCourseStudent::select()
{
    // Comes first because it empties the conditions; the state and course conditions below would
    // be lost if they were added before it.
    restrict();
    addStateCondition(*this, _stateSource, residentialState, reportTo.state, deliveryLocation.state, _state);
    addCountedUnder(*this, course, course.basedOn, course.countAs, _courseIdentity, CHOICE(CourseCountAs, self),
                    CHOICE(CourseCountAs, basedOn));
    // Zero sorts by family, given and middle name, another value by student identifier. In both
    // orders the enrolment date decides between several enrolments of the same student.
    selectSorted(_sort == 0 ? &_byNames : &_byIdentifier);
}

// Gives the current row in number and adds it to running as well. After three rows number holds
// just the third, while running holds all three on top of what the caller passed in, so the caller
// must start it empty.
bool CompetencyCompletionQueryCourseStudent::next(CompetencyCompletionNumber& number,
                                                  CompetencyCompletionNumber& running)
{
    if (!CompetencyCompletionQueryCourseBase::next())
        return false;
    number.clear();
    number.add(continued, successful, unsuccessful);
    running.add(continued, successful, unsuccessful);
    return true;
}

// Gathers under one enrolment the three values a state can be taken from; select passes them on,
// and the source decides which one is compared.
CompetencyCompletionQueryModuleStudent::Enrolment::Enrolment(fabrication::ValueContainer& moduleEnrolment)
    : ReferValue(moduleEnrolment, schema::column::ModuleEnrolment_enrolment),
      student(*this, schema::column::Enrolment_student),
      residentialState(student.person, schema::column::Person_residentialAddress->state()),
      reportTo(*this, schema::column::Enrolment_reportTo),
      deliveryLocation(*this, schema::column::Enrolment_defaultDeliveryLocation)
{}

CompetencyCompletionQueryModuleStudent::CompetencyCompletionQueryModuleStudent(
    std::int16_t year, const com::State& state, std::int32_t moduleIdentity,
    const framework::ModelOfChoiceItem* stateSource)
    : CompetencyCompletionQueryModuleBase(year), enrolment(*this), _state(state), _moduleIdentity(moduleIdentity),
      _stateSource(stateSource), _byNames(*this),
      _names(_byNames, enrolment.student.person.name.family, enrolment.student.person.name.given,
             enrolment.student.person.name.middle),
      _byIdentifier(*this), _identifier(_byIdentifier, enrolment.student.identifier)
{}

CompetencyCompletionQueryModuleStudent::~CompetencyCompletionQueryModuleStudent() = default;

void CompetencyCompletionQueryModuleStudent::chooseSort(qv::OptionValue& option) { _sort = chooseStudentSort(option); }

// Narrows the year's module enrolments to one state and one counted module. As for courses,
// restrict must run first because it clears the conditions, and the sort choice is read last.
void CompetencyCompletionQueryModuleStudent::select()
{
    restrict();
    addStateCondition(*this, _stateSource, enrolment.residentialState, enrolment.reportTo.state,
                      enrolment.deliveryLocation.state, _state);
    addCountedUnder(*this, module, module.basedOn, module.countAs, _moduleIdentity, CHOICE(ModuleCountAs, self),
                    CHOICE(ModuleCountAs, basedOn));
    selectSorted(_sort == 0 ? &_byNames : &_byIdentifier);
}

bool CompetencyCompletionQueryModuleStudent::next(CompetencyCompletionNumber& number,
                                                  CompetencyCompletionNumber& running)
{
    if (!CompetencyCompletionQueryModuleBase::next())
        return false;
    // Worked out once, so that the row's number and the running total are sure to get the same
    // result.
    const bool success = isSuccessful();
    number.clear();
    number.addModule(success);
    // The running total is not cleared here, unlike number, and so builds up from row to row. A
    // module has just the one flag, success or not, as rows reaching this point have all ended
    // within the year.
    running.addModule(success);
    return true;
}
