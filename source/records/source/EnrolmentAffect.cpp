// The enrolment's rule: its status, commencement and completion, latest activity, trainer,
// proposed dates, suspension and archive box replayed from its events.
#include "AffectFrame.h"
#include "definition/schemaHandles.h"
#include "recordclasses/AffectQueries.h"
#include "recordclasses/alter/EventAlter.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/ModelOfTableRefer.h"

using recordclasses::AffectTriggers;

// Sorts by the event's date and asks for the identity as well, because the replay below reads the
// events as a history: what a later event sets replaces what an earlier one left.
EnrolmentAffectQuery::EnrolmentAffectQuery()
    : Query(schema::table::Event), archiveBox(*this, schema::column::Event_archiveBox),
      assignTrainer(*this, schema::column::Event_assignTrainer),
      cancellationReason(*this, schema::column::Event_cancellationReason),
      completionType(*this, schema::column::Event_completionType), date(*this, schema::column::Event_date),
      enrolment(*this, schema::column::Event_enrolment),
      proposedCommencementDate(*this, schema::column::Event_proposedCommencementDate),
      proposedCompletionDate(*this, schema::column::Event_proposedCompletionDate),
      trainer(*this, schema::column::Event_trainer), type(*this, schema::column::Event_type),
      byDate(*this, fabrication::Sort::Identity), _date(byDate, date)
{}

EnrolmentAffectQuery::~EnrolmentAffectQuery() = default;

// Works the values out from nothing at each call instead of adjusting the stored ones, so a
// changed or removed event leaves no trace of what it once set. False means the rule did not run
// and the target was not even loaded; true means its fields hold the replayed values.
bool EventAlter::EnrolmentAffect::recompute(odbc::Transaction& transaction)
{
    // This list and the branches of the loop belong together: a type added here without a branch
    // of its own ends in unhandledEventType, and one left out is never selected.
    const AffectTriggers triggers{CHOICE(EventType, archiveBox),
                                  CHOICE(EventType, cancelled),
                                  CHOICE(EventType, completeSuccessfully),
                                  CHOICE(EventType, completeUnsuccessfully),
                                  CHOICE(EventType, resumeEnrolment),
                                  CHOICE(EventType, suspendEnrolment),
                                  CHOICE(EventType, training),
                                  CHOICE(EventType, trainingPlan),
                                  CHOICE(EventType, trainingPlanRevised)};
    if (!recordclasses::affectRuns(triggers, owner().type, *this))
        return false;
    EnrolmentAffectQuery query;
    // Loading comes before the clearing, as it would otherwise put the stored values back, and
    // before the select, which looks the events up by the target's identity.
    loadTarget(transaction);
    archiveBox.setNull();
    cancellationReason.setNull();
    completionType.setNull();
    commencementDate.setNull();
    completionDate.setNull();
    proposedCommencementDate.setNull();
    proposedCompletionDate.setNull();
    proposedResumeDate.setNull();
    recentDate.setNull();
    suspendedDate.setNull();
    trainer.setNull();
    // The state of an enrolment with no events: when the last one is removed the loop does not
    // run, and it is enrolled again with the fields above empty.
    status.setItem(CHOICE(EnrolmentStatus, enrolled));
    recordclasses::selectTargetEvents(*this, query, query.enrolment, query.type, triggers, transaction);
    while (query.fetch()) {
        const odbc::Date& date = query.date.storage();
        if (query.type.is(CHOICE(EventType, archiveBox))) {
            // The latest box wins, an empty one too: the enrolment was taken out of its box.
            archiveBox.set(query.archiveBox);
            // Skips the steps below, so putting an enrolment in a box counts neither as recent
            // activity nor as naming a trainer.
            continue;
        }
        if (query.type.isOneOf(CHOICE(EventType, trainingPlan), CHOICE(EventType, trainingPlanRevised))) {
            // A plan only proposes: each of its values that is set replaces the earlier plans'.
            if (!query.assignTrainer.isNull())
                trainer.set(query.assignTrainer);
            if (!query.proposedCommencementDate.isNull())
                proposedCommencementDate.storage().assign(query.proposedCommencementDate.storage());
            if (!query.proposedCompletionDate.isNull())
                proposedCompletionDate.storage().assign(query.proposedCompletionDate.storage());
            // Leaves before the recent date and the status are touched: a plan is no activity and
            // starts nothing.
            continue;
        }
        // The oldest event that names a trainer gives one; a plan's or resumption's assigned
        // trainer replaces it whenever it comes.
        if (trainer.isNull() && !query.trainer.isNull())
            trainer.set(query.trainer);
        if (recentDate.isNull() || recentDate.isBefore(query.date))
            recentDate.storage().assign(date);
        if (query.type.is(CHOICE(EventType, training))) {
            // Only the first training sets the commencement. With training on 3 March and 10 March
            // it stays 3 March, while the recent date moves on to 10 March.
            if (commencementDate.isNull())
                commencementDate.storage().assign(date);
            // Training recorded on the day the enrolment ended does not reopen it; later
            // training does.
            bool ended =
                status.isOneOf(CHOICE(EnrolmentStatus, completedSuccessfully),
                               CHOICE(EnrolmentStatus, completedUnsuccessfully), CHOICE(EnrolmentStatus, cancelled));
            // Completed on 10 May, training dated 10 May keeps the completed status; training
            // dated 12 May sets it to training, and the completion is then cleared after the loop.
            if (!(ended && completionDate.storage().equals(date)))
                status.setItem(CHOICE(EnrolmentStatus, training));
        } else if (query.type.is(CHOICE(EventType, cancelled))) {
            // No commencement so far means nothing was begun, so the cancellation's day serves as
            // both start and end.
            if (commencementDate.isNull()) {
                commencementDate.storage().assign(date);
                completionDate.storage().assign(date);
                status.setItem(CHOICE(EnrolmentStatus, didNotStart));
            } else {
                completionDate.storage().assign(date);
                status.setItem(CHOICE(EnrolmentStatus, cancelled));
            }
            completionType.storage().assign(query.completionType.storage());
            cancellationReason.set(query.cancellationReason);
        } else if (query.type.isOneOf(CHOICE(EventType, completeSuccessfully),
                                      CHOICE(EventType, completeUnsuccessfully))) {
            // A completion with no training before it starts and ends the enrolment on the same
            // day.
            if (commencementDate.isNull())
                commencementDate.storage().assign(date);
            completionDate.storage().assign(date);
            completionType.storage().assign(query.completionType.storage());
            status.setItem(query.type.is(CHOICE(EventType, completeSuccessfully))
                               ? CHOICE(EnrolmentStatus, completedSuccessfully)
                               : CHOICE(EnrolmentStatus, completedUnsuccessfully));
        } else if (query.type.is(CHOICE(EventType, suspendEnrolment))) {
            suspendedDate.storage().assign(date);
            // A suspension carries its expected end in the event's proposed completion date, so
            // that value goes here and the enrolment's own proposed completion stays as it was.
            proposedResumeDate.storage().assign(query.proposedCompletionDate.storage());
            status.setItem(CHOICE(EnrolmentStatus, suspended));
        } else if (query.type.is(CHOICE(EventType, resumeEnrolment))) {
            if (!query.assignTrainer.isNull())
                trainer.set(query.assignTrainer);
            if (!query.proposedCompletionDate.isNull())
                proposedCompletionDate.storage().assign(query.proposedCompletionDate.storage());
            // A resumption returns to the state the commencement implies, as the status before the
            // suspension is not kept.
            status.setItem(commencementDate.isNull() ? CHOICE(EnrolmentStatus, enrolled)
                                                     : CHOICE(EnrolmentStatus, training));
        } else
            recordclasses::unhandledEventType(__LINE__);
    }
    if (status.isOneOf(CHOICE(EnrolmentStatus, enrolled), CHOICE(EnrolmentStatus, training))) {
        // A completion that later training or a resumption undid has left its date and type
        // behind; they go only now, when the final status is known.
        completionDate.setNull();
        completionType.setNull();
    }
    // Cancelled on 1 June and trained on 5 June ends as training, so the reason set on the way is
    // dropped.
    if (!status.isOneOf(CHOICE(EnrolmentStatus, cancelled), CHOICE(EnrolmentStatus, didNotStart)))
        cancellationReason.setNull();
    // The suspension's dates describe a suspension still in force; any later event that changed
    // the status makes them stale.
    if (!status.is(CHOICE(EnrolmentStatus, suspended))) {
        suspendedDate.setNull();
        proposedResumeDate.setNull();
    }
    return true;
}
