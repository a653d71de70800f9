// The module enrolment rule: a module enrolment's dates, status, mark, hours, trainers and unit of
// study follow from the module rows of its enrolment's events. Each save or removal of a module row
// replays all rows of its module enrolment, oldest event first, from fixed starting values, so the
// result is what the remaining rows imply whichever row changed.
//
// Beside the target's own values one run keeps a small working state: how the proposed start and
// end are to be counted (a kind and a count, and the date each is counted from), whether the
// trainer came from an event-level assignment, whether the latest mark was final, and whether a
// cancellation or suspension without attended hours stopped the module, so that a later resumption
// or training can put it back where it was.

#include "AffectFrame.h"
#include "definition/schemaHandles.h"
#include "recordclasses/ModuleEnrolmentAffectQuery.h"
#include "recordclasses/alter/EventAlter.h"
#include "schema/ModelOfChoiceItem.h"

namespace {

using Affect = EventAlter::Module::ModuleEnrolmentAffect;
using Row = ModuleEnrolmentAffectQuery;

bool isKind(int kind, const framework::ModelOfChoiceItem* item) { return kind != 0 && kind == item->identity(); }

// The working state of one run.
struct Replay {
    Affect& target;
    odbc::Date startBase, endBase, lastTrainingDate;
    int startKind = 0, startCount = 0, endKind = 0, endCount = 0;
    bool trainerFromEvent = true, finalMark = false, stopped = false, startedBeforeStop = false;
    // The unit of study and the mark are kept as identities while the rows are replayed; their
    // display values are read once at the end, when the query no longer holds the command.
    std::int32_t unitOfStudyEnrolment = 0, mark = 0;

    explicit Replay(Affect& affect) : target(affect) {}

    void takeStart(Row& row)
    {
        // A row without a kind leaves the earlier plan's kind and count: a revised plan that leaves
        // the start alone keeps the offset the first plan gave.
        if (row.proposedStartType.isNull())
            return;
        startKind = row.proposedStartType.storage().value();
        if (isKind(startKind, CHOICE(ProposedType, date)))
            target.proposedStartDate.storage().assign(row.proposedStartDate.storage());
        else
            startCount = row.proposedStartCount.storage().value();
    }

    void takeEnd(Row& row, bool progress)
    {
        if (row.proposedEndType.isNull())
            return;
        endKind = row.proposedEndType.storage().value();
        if (isKind(endKind, CHOICE(ProposedType, date))) {
            target.proposedEndDate.storage().assign(row.proposedEndDate.storage());
            return;
        }
        if (progress || !target.actualStartDate.isNull())
            endBase.assign(row.event.date.storage());
        else
            endBase.setNull();
        endCount = row.proposedEndCount.storage().value();
    }

    void restartAfterStop()
    {
        if (startedBeforeStop)
            target.status.setItem(CHOICE(ModuleEnrolmentStatus, training));
        else {
            target.actualStartDate.setNull();
            target.status.setItem(CHOICE(ModuleEnrolmentStatus, proposed));
        }
        target.actualEndDate.setNull();
        startedBeforeStop = false;
    }

    void link(Row& row)
    {
        if (row.event.type.is(CHOICE(EventType, trainingPlan)) || row.event.type.is(CHOICE(EventType, vetFeeHelpLink)))
            unitOfStudyEnrolment = row.unitOfStudyEnrolment.identity();
    }

    void trainerOfEvent(Row& row)
    {
        if (target.trainer.isNull() && !row.event.trainer.isNull())
            target.trainer.set(row.event.trainer);
    }

    void assessorOfEvent(Row& row)
    {
        if (!row.event.trainer.isNull())
            target.assessor.set(row.event.trainer);
    }

    void plan(Row& row)
    {
        if (stopped && row.event.type.is(CHOICE(EventType, resumeEnrolment))) {
            restartAfterStop();
            stopped = false;
        }
        if (!row.event.proposedCommencementDate.isNull())
            startBase.assign(row.event.proposedCommencementDate.storage());
        if (!row.assignTrainer.isNull()) {
            target.trainer.set(row.assignTrainer);
            trainerFromEvent = false;
        } else if (!row.event.assignTrainer.isNull() && (target.trainer.isNull() || trainerFromEvent)) {
            target.trainer.set(row.event.assignTrainer);
            trainerFromEvent = true;
        }
        takeStart(row);
        takeEnd(row, false);
        link(row);
    }

    void training(Row& row)
    {
        if (stopped)
            restartAfterStop();
        if (row.type.is(CHOICE(ModuleEventType, scheduled))) {
            takeStart(row);
            takeEnd(row, false);
            stopped = false;
            return;
        }
        const odbc::Date& date = row.event.date.storage();
        lastTrainingDate.assign(date);
        if (target.actualStartDate.isNull())
            target.actualStartDate.storage().assign(date);
        trainerOfEvent(row);
        if (row.type.is(CHOICE(ModuleEventType, assessed))) {
            if (!row.mark.isNull())
                mark = row.mark.identity();
            if (row.mark.type.is(CHOICE(MarkType, finalAssessment))) {
                target.actualEndDate.storage().assign(date);
                target.status.setItem(CHOICE(ModuleEnrolmentStatus, assessed));
                finalMark = true;
            } else {
                finalMark = row.mark.type.is(CHOICE(MarkType, rplAssessmentUnderway));
                target.status.setItem(CHOICE(ModuleEnrolmentStatus, training));
                takeEnd(row, true);
            }
            assessorOfEvent(row);
        } else if (row.type.is(CHOICE(ModuleEventType, withdrawn))) {
            mark = 0;
            target.actualEndDate.storage().assign(date);
            if (!row.attendedHours.isNull()) {
                target.status.setItem(CHOICE(ModuleEnrolmentStatus, withdrawn));
                target.attendedHours.storage().assign(row.attendedHours.storage());
            } else
                target.status.setItem(CHOICE(ModuleEnrolmentStatus, didNotStart));
            finalMark = false;
            assessorOfEvent(row);
        } else if (row.type.is(CHOICE(ModuleEventType, trained))) {
            if (finalMark)
                mark = 0;
            target.status.setItem(CHOICE(ModuleEnrolmentStatus, training));
            finalMark = false;
            takeEnd(row, true);
        }
        stopped = false;
    }

    void stop(Row& row)
    {
        mark = 0;
        if (!row.attendedHours.isNull()) {
            target.status.setItem(CHOICE(ModuleEnrolmentStatus, withdrawn));
            target.attendedHours.storage().assign(row.attendedHours.storage());
        } else {
            if (!target.actualStartDate.isNull())
                startedBeforeStop = true;
            target.status.setItem(CHOICE(ModuleEnrolmentStatus, didNotStart));
            stopped = true;
        }
        const odbc::Date& date = row.event.date.storage();
        if (target.actualStartDate.isNull())
            target.actualStartDate.storage().assign(date);
        target.actualEndDate.storage().assign(date);
        trainerOfEvent(row);
        finalMark = false;
        assessorOfEvent(row);
    }

    void step(Row& row)
    {
        if (startBase.isNull())
            startBase.assign(row.event.date.storage());
        const fabrication::ChoiceValue& type = row.event.type;
        if (type.is(CHOICE(EventType, trainingPlan)) || type.is(CHOICE(EventType, trainingPlanRevised)) ||
            type.is(CHOICE(EventType, resumeEnrolment)))
            plan(row);
        else if (type.is(CHOICE(EventType, training)))
            training(row);
        else if (type.is(CHOICE(EventType, cancelled)) || type.is(CHOICE(EventType, suspendEnrolment)))
            stop(row);
        else if (type.is(CHOICE(EventType, vetFeeHelpLink)))
            link(row);
        else
            recordclasses::unhandledEventType(__LINE__);
    }

    // A count of days, weeks or months from its base; a date kind leaves what the rows gave.
    static void counted(odbc::Date& date, int kind, const odbc::Date& base, int count, bool last)
    {
        if (isKind(kind, CHOICE(ProposedType, days)))
            last ? date.setLastOfDays(base, count) : date.setDaysAfter(base, count);
        else if (isKind(kind, CHOICE(ProposedType, weeks)))
            last ? date.setLastOfWeeks(base, count) : date.setWeeksAfter(base, count);
        else if (isKind(kind, CHOICE(ProposedType, months)))
            last ? date.setLastOfMonths(base, count) : date.setMonthsAfter(base, count);
    }

    void finish(odbc::Transaction& transaction)
    {
        if (target.status.is(CHOICE(ModuleEnrolmentStatus, training))) {
            target.actualEndDate.setNull();
            target.attendedHours.setNull();
        }
        counted(target.proposedStartDate.storage(), startKind, startBase, startCount, false);
        const odbc::Date& base = !endBase.isNull() ? endBase
            : !target.actualStartDate.isNull()     ? target.actualStartDate.storage()
                                                   : target.proposedStartDate.storage();
        counted(target.proposedEndDate.storage(), endKind, base, endCount, true);
        // A module still in progress is never proposed to end before its latest training.
        if (target.actualEndDate.isNull() && !lastTrainingDate.isNull() && !target.proposedEndDate.isNull() &&
            lastTrainingDate.dayNumber() > target.proposedEndDate.storage().dayNumber())
            target.proposedEndDate.storage().assign(lastTrainingDate);
        if (!target.actualStartDate.isNull())
            target.moduleDate.storage().assign(target.actualStartDate.storage());
        else if (!target.proposedStartDate.isNull())
            target.moduleDate.storage().assign(target.proposedStartDate.storage());
        else
            target.moduleDate.setMinimum();
        // The mark is read on the transaction's command, so that a mark this transaction wrote
        // (an import writes the mark and then the assessed row) is seen; a mark row that is gone
        // leaves the module enrolment without one rather than pointing at nothing.
        referred(transaction, target.mark, mark);
        referred(transaction, target.unitOfStudyEnrolment, unitOfStudyEnrolment);
    }

    static void referred(odbc::Transaction& transaction, fabrication::ReferValue& value, std::int32_t identity)
    {
        if (identity == 0 || !value.selectReferred(transaction.command(), identity))
            value.setNull();
    }
};

// The derived columns as stored, to tell whether a replay changed any of them.
struct Stored {
    odbc::Date actualEndDate, actualStartDate, moduleDate, proposedEndDate, proposedStartDate;
    std::int32_t assessor, mark, trainer, unitOfStudyEnrolment, status, hours;
    bool hoursNull;

    explicit Stored(const Affect& a)
        : actualEndDate(a.actualEndDate.storage()), actualStartDate(a.actualStartDate.storage()),
          moduleDate(a.moduleDate.storage()), proposedEndDate(a.proposedEndDate.storage()),
          proposedStartDate(a.proposedStartDate.storage()), assessor(a.assessor.identity()), mark(a.mark.identity()),
          trainer(a.trainer.identity()), unitOfStudyEnrolment(a.unitOfStudyEnrolment.identity()),
          status(a.status.storage().value()), hours(a.attendedHours.storage().value()),
          hoursNull(a.attendedHours.isNull())
    {}

    bool operator==(const Stored& o) const
    {
        return actualEndDate.equals(o.actualEndDate) && actualStartDate.equals(o.actualStartDate) &&
            moduleDate.equals(o.moduleDate) && proposedEndDate.equals(o.proposedEndDate) &&
            proposedStartDate.equals(o.proposedStartDate) && assessor == o.assessor && mark == o.mark &&
            trainer == o.trainer && unitOfStudyEnrolment == o.unitOfStudyEnrolment && status == o.status &&
            hours == o.hours && hoursNull == o.hoursNull;
    }
};

}  // namespace

bool EventAlter::Module::ModuleEnrolmentAffect::recompute(odbc::Transaction& transaction)
{
    const recordclasses::AffectTriggers triggers{
        CHOICE(EventType, training),      CHOICE(EventType, trainingPlan),    CHOICE(EventType, trainingPlanRevised),
        CHOICE(EventType, cancelled),     CHOICE(EventType, resumeEnrolment), CHOICE(EventType, suspendEnrolment),
        CHOICE(EventType, vetFeeHelpLink)};
    // The type of the event the module row belongs to decides whether the rule runs.
    if (!recordclasses::affectRuns(triggers, owner().owner().type, *this))
        return false;
    ModuleEnrolmentAffectQuery rows;
    loadTarget(transaction);
    const Stored before(*this);
    actualEndDate.setNull();
    actualStartDate.setNull();
    assessor.setNull();
    attendedHours.setNull();
    mark.setNull();
    moduleDate.setNull();
    proposedEndDate.setNull();
    proposedStartDate.setNull();
    status.setItem(CHOICE(ModuleEnrolmentStatus, proposed));
    trainer.setNull();
    unitOfStudyEnrolment.setNull();
    Replay replay(*this);
    recordclasses::selectTargetEvents(*this, rows, rows.moduleEnrolment, rows.event.type, triggers, transaction);
    while (rows.fetch())
        replay.step(rows);
    replay.finish(transaction);
    // Most saves of a module row (a training day among many) leave its module enrolment as it was:
    // no update then, which spares a statement for each module of every such event.
    return !(Stored(*this) == before);
}
