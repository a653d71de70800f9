#include "Compliance/CompetencyCompletionQueries.h"

#include "definition/schemaHandles.h"
#include "schema/ModelOfTableAddress.h"
#include "values/comCalendar.h"

namespace {

// The comparisons of Where by index.
constexpr fabrication::Comparison CompetencyAtLeast = 2;
constexpr fabrication::Comparison CompetencyBefore = 3;

com::Clock firstOfJanuary(int year)
{
    com::Calendar calendar;
    calendar.setYear(year);
    calendar.setMonth(1);
    calendar.setDay(1);
    return com::Clock(calendar);
}

int dayKeyOf(const odbc::Date& date) { return date.year() * 10000 + date.month() * 100 + date.day(); }

// The row's state by the source; with an unknown source the state stays as it was.
void readRowState(const framework::ModelOfChoiceItem* source, const CompetencyCompletionRowStates::Student& student,
                  const CompetencyCompletionRowStates::ReportTo& reportTo,
                  const CompetencyCompletionRowStates::DeliveryLocation& deliveryLocation, com::State& state)
{
    if (source == CHOICE(CompetencyCompletionState, studentResidentialAddress))
        state = student.person.state.get();
    else if (source == CHOICE(CompetencyCompletionState, enrolmentReportTo))
        reportTo.state.copyTo(state);
    else if (source == CHOICE(CompetencyCompletionState, deliveryLocationAddress))
        state = deliveryLocation.state.get();
}

}  // namespace

CompetencyCompletionYear::CompetencyCompletionYear(std::int16_t year)
    : start(firstOfJanuary(year)), end(firstOfJanuary(year + 1)), startKey(year * 10000 + 101),
      endKey((year + 1) * 10000 + 101)
{}

bool CompetencyCompletionYear::contains(const odbc::Date& date) const
{
    if (date.isNull())
        return false;
    const int key = dayKeyOf(date);
    return key >= startKey && key < endKey;
}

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

CompetencyCompletionQueryCourseBase::Modules::Modules(fabrication::ValueContainer& enrolment)
    : SubQuery(enrolment, schema::column::ModuleEnrolment_enrolment),
      actualStartDate(*this, schema::column::ModuleEnrolment_actualStartDate)
{}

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

void CompetencyCompletionQueryCourseBase::restrict()
{
    active.Where::clear();
    active.addChoiceIn3(active.status, CHOICE(ModuleEnrolmentStatus, training), CHOICE(ModuleEnrolmentStatus, assessed),
                        CHOICE(ModuleEnrolmentStatus, withdrawn));
    active.addDateCompare(active.actualStartDate, CompetencyBefore, _year.end);
    active.open(false);
    active.addDateCompare(active.actualEndDate, CompetencyAtLeast, _year.start);
    active.addNull(active.actualEndDate);
    active.close();
    Where::clear();
    addInQuery(active, active.enrolment);
}

void CompetencyCompletionQueryCourseBase::select(std::int32_t& count)
{
    restrict();
    count = Query::count();
    Query::select();
}

bool CompetencyCompletionQueryCourseBase::next()
{
    while (fetch()) {
        continued = successful = unsuccessful = false;
        const bool completedInYear = _year.contains(completionDate.storage());
        successful = completedInYear && status.is(CHOICE(EnrolmentStatus, completedSuccessfully));
        unsuccessful = completedInYear &&
            status.isOneOf(CHOICE(EnrolmentStatus, completedUnsuccessfully), CHOICE(EnrolmentStatus, cancelled));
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

void CompetencyCompletionQueryModuleBase::restrict()
{
    Where::clear();
    addChoiceIn2(status, CHOICE(ModuleEnrolmentStatus, assessed), CHOICE(ModuleEnrolmentStatus, withdrawn));
    addDateCompare(actualEndDate, CompetencyAtLeast, _year.start);
    addDateCompare(actualEndDate, CompetencyBefore, _year.end);
}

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

bool CompetencyCompletionQueryModuleCalculate::next()
{
    if (!CompetencyCompletionQueryModuleBase::next())
        return false;
    countedIdentity = module.countAs.is(CHOICE(ModuleCountAs, basedOn)) ? module.basedOn.identityBuffer().value()
                                                                        : module.identityBuffer().value();
    readRowState(_stateSource, enrolment.student, enrolment.reportTo, enrolment.deliveryLocation, state);
    return true;
}
