// The unit-of-study enrolment's rule: its proposed dates and census date from the training
// plans' unit-of-study rows, its status from the Commonwealth assistance and invoice notices, and
// its mark and actual end from the assessments.
#include "AffectFrame.h"
#include "definition/schemaHandles.h"
#include "recordclasses/AffectQueries.h"
#include "recordclasses/alter/EventAlter.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/ModelOfTableRefer.h"

using recordclasses::AffectTriggers;

UnitOfStudyEnrolmentAffectQuery::UnitOfStudyEnrolmentAffectQuery()
    : Query(schema::table::UnitOfStudyEvent), censusDate(*this, schema::column::UnitOfStudyEvent_censusDate),
      event(*this, schema::column::UnitOfStudyEvent_event), date(event, schema::column::Event_date),
      type(event, schema::column::Event_type), mark(*this, schema::column::UnitOfStudyEvent_mark),
      proposedEndDate(*this, schema::column::UnitOfStudyEvent_proposedEndDate),
      proposedStartDate(*this, schema::column::UnitOfStudyEvent_proposedStartDate),
      unitOfStudyEnrolment(*this, schema::column::UnitOfStudyEvent_unitOfStudyEnrolment),
      byDate(*this, fabrication::Sort::Identity), _date(byDate, date)
{}

UnitOfStudyEnrolmentAffectQuery::~UnitOfStudyEnrolmentAffectQuery() = default;

bool EventAlter::UnitOfStudy::UnitOfStudyEnrolmentAffect::recompute(odbc::Transaction& transaction)
{
    const AffectTriggers triggers{CHOICE(EventType, trainingPlan), CHOICE(EventType, trainingPlanRevised),
                                  CHOICE(EventType, vetFeeHelpCan), CHOICE(EventType, vetFeeHelpIn),
                                  CHOICE(EventType, vetFeeHelpMark)};
    // The row's own event decides whether the rule runs.
    if (!recordclasses::affectRuns(triggers, owner().owner().type, *this))
        return false;
    UnitOfStudyEnrolmentAffectQuery query;
    loadTarget(transaction);
    actualEndDate.setNull();
    censusDate.setNull();
    mark.setNull();
    proposedEndDate.setNull();
    proposedStartDate.setNull();
    unitOfStudyDate.setNull();
    status.setItem(CHOICE(UnitOfStudyEnrolmentStatus, enrolled));
    recordclasses::selectTargetEvents(*this, query, query.unitOfStudyEnrolment, query.type, triggers, transaction);
    while (query.fetch()) {
        if (query.type.isOneOf(CHOICE(EventType, trainingPlan), CHOICE(EventType, trainingPlanRevised))) {
            // A plan's date that is empty leaves what an earlier plan gave.
            if (!query.proposedStartDate.isNull())
                proposedStartDate.storage().assign(query.proposedStartDate.storage());
            if (!query.censusDate.isNull())
                censusDate.storage().assign(query.censusDate.storage());
            if (!query.proposedEndDate.isNull())
                proposedEndDate.storage().assign(query.proposedEndDate.storage());
        } else if (query.type.is(CHOICE(EventType, vetFeeHelpCan)))
            status.setItem(CHOICE(UnitOfStudyEnrolmentStatus, charged));
        else if (query.type.is(CHOICE(EventType, vetFeeHelpIn)))
            status.setItem(CHOICE(UnitOfStudyEnrolmentStatus, invoiced));
        else if (query.type.is(CHOICE(EventType, vetFeeHelpMark))) {
            // An assessment without a mark takes back an earlier one.
            mark.storage().assign(query.mark.storage());
            actualEndDate.storage().assign(query.date.storage());
        } else
            recordclasses::unhandledEventType(__LINE__);
    }
    if (mark.isNull())
        actualEndDate.setNull();
    else if (mark.is(CHOICE(UnitOfStudyMark, withdrawn)) && actualEndDate.compare(censusDate) < 0)
        status.setItem(CHOICE(UnitOfStudyEnrolmentStatus, didNotStart));
    else
        status.setItem(CHOICE(UnitOfStudyEnrolmentStatus, assessed));
    // Without a census date a unit can be neither charged, invoiced nor assessed.
    if (censusDate.isNull()) {
        mark.setNull();
        actualEndDate.setNull();
        status.setItem(CHOICE(UnitOfStudyEnrolmentStatus, enrolled));
    }
    if (proposedStartDate.isNull())
        unitOfStudyDate.setMinimum();
    else
        unitOfStudyDate.storage().assign(proposedStartDate.storage());
    return true;
}
