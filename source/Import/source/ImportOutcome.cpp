// The outcome of an imported enrolment: the statuses, dates, marks and hours of its module
// enrolments from their results, then the enrolment's own completion from those, the staged
// completion or cancellation and the options. Nothing here writes a row.
#include "Avetmiss/AvetmissRecord.h"
#include "Import/ImportEnrolment.h"
#include "Import/ImportMaps.h"
#include "Import/ImportOptions.h"
#include "Import/ImportWhole.h"
#include "ImportDates.h"
#include "core/comInteger.h"
#include "definition/schemaHandles.h"
#include "system/comUuid.h"

namespace {

// A staged date as a clock; NULL is the empty clock.
com::Clock outcomeClockOf(const odbc::Date& date) { return date.isNull() ? com::Clock() : date.clock(); }

// The later of the two; an empty one loses.
void takeLater(com::Clock& kept, const com::Clock& other)
{
    if (!other.isNull() && (kept.isNull() || other.isGreaterThan(kept)))
        kept = other;
}

// The first of January of the year, as a clock.
com::Clock outcomeFirstOfJanuary(int year)
{
    odbc::Date date;
    date.setYear(year);
    date.setMonth(1);
    date.setDay(1);
    return date.clock();
}

// A date the outcome put in place of one the source does not give, said where the module
// enrolment is written (Import/ImportStandIns.h): the field of the national files, the date and
// where it came from.
void putInPlace(ImportModuleEnrolment& module, const char* field, const com::Clock& date, const char* from,
                const com::String& source)
{
    if (date.isNull())
        return;
    module.standIns.emplace_back(AvetmissActivity::File, field, ImportStandIn::writtenDate(date),
                                 com::String::formatted("%s, %s", ImportStandIn::dateInWords(date).text(), from),
                                 source.isEmpty() ? com::String("none given by its source") : source);
}

int yearOfClock(const com::Clock& clock)
{
    odbc::Date date;
    date.setClock(clock);
    return date.year();
}

}  // namespace

void ImportEnrolment::prepareModule(ImportModuleEnrolment& module)
{
    RawModuleEnrolment& record = module._record;
    if (!record.uuid.storage().hasText()) {
        com::String text = module.uuid;
        if (text.isEmpty()) {
            com::UUID generated;
            generated.generate();
            text = generated.asString();
            if (!module.uuidSource.isEmpty())
                module.standIns.emplace_back(
                    AvetmissActivity::File, "Enrolment Identifier", text,
                    com::String::formatted("%s, an identifier made for it, as its source gives none", text.text()),
                    module.uuidSource);
        }
        whole(record.uuid).set(text);
    }
    module._status = record.isNew() ? CHOICE(ModuleEnrolmentStatus, proposed) : record.status.item();
    record.proposedStartDate.storage().assign(module.proposedStartDate);
    record.proposedEndDate.storage().assign(module.proposedEndDate);
    com::Clock start = outcomeClockOf(module.actualStartDate);
    com::Clock end = outcomeClockOf(module.actualEndDate);
    // The source's own dates: a date the rules below take from elsewhere stands in for it.
    const bool startGiven = !start.isNull();
    const bool endGiven = !end.isNull();
    if (!start.isNull() && !end.isNull() && start.isGreaterThan(end))
        start = end;
    findOrAddFunding(module);
    // A module enrolment merged into the one an earlier import wrote is on that import's fee events
    // already: another would bill it twice.
    if (module.hasHourlyTuition && !module.foundAgain) {
        if (module.tuitionFee.isNull() && !tuitionFee.isNull())
            module.tuitionFee.set(tuitionFee.value());
        if (!module.tuitionFee.isNull())
            _needsHourlyTuitionInvoice = true;
    }
    if (module.hasOwnFees && !module.tuitionFee.isNull() && !module.foundAgain)
        _needsModuleFeesInvoice = true;

    // A unit an earlier import found did not start, which the source still gives no result, is as
    // that import left it: its start then was the outcome's day, and the source's start before it
    // is no training begun since.
    const bool stillNotStarted =
        !record.isNew() && module.kind == 0 && module._status == CHOICE(ModuleEnrolmentStatus, didNotStart);
    if (module.kind == 1) {
        if (module._status == CHOICE(ModuleEnrolmentStatus, proposed)) {
            if (end.isNull())
                end = _endDate;
            importdates::setDate(record.actualStartDate, end);
            importdates::setDate(record.actualEndDate, end);
            module._status = CHOICE(ModuleEnrolmentStatus, didNotStart);
            module._withdrawalDate = end;
            // A unit that did not start starts and ends on one day: without an end of its own,
            // both are its enrolment's last.
            if (!endGiven) {
                putInPlace(module, "Start Date", end, "the last date of its enrolment",
                           startGiven ? module.endSource : module.startSource);
                putInPlace(module, "End Date", end, "the last date of its enrolment", module.endSource);
            }
        }
    } else if (!stillNotStarted && module.kind != 5 && !(module.kind == 0 && start.isNull())) {
        const char* startFrom = nullptr;
        if (start.isNull()) {
            start = outcomeClockOf(module.proposedStartDate);
            startFrom = "its proposed start date";
        }
        if (start.isNull()) {
            start = _startDate;
            // The enrolment's start is the earliest date its activities give, which may be this
            // one's own end: said as what it is.
            startFrom = endGiven && start.equals(end) ? "its own end date, the earliest date of its enrolment"
                                                      : "the first start date of its enrolment";
        }
        if (_status == CHOICE(EnrolmentStatus, enrolled))
            _status = CHOICE(EnrolmentStatus, training);
        if (_commencementDate.isNull() || start.isLessThan(_commencementDate)) {
            _commencementDate = start;
            _commencementPutIn = startFrom != nullptr;
        }
        if (module._status == CHOICE(ModuleEnrolmentStatus, proposed))
            module._status = CHOICE(ModuleEnrolmentStatus, training);
        if (record.actualStartDate.isNull() || start.isLessThan(record.actualStartDate.storage().clock())) {
            importdates::setDate(record.actualStartDate, start);
            if (startFrom != nullptr)
                putInPlace(module, "Start Date", start, startFrom, module.startSource);
            if (end.isNull() && module.deliveryMode.toString().equals(com::String("90"))) {
                record.mark.setIdentity(static_cast<int32_t>(rplMarkIdentity));
                module._rplDate = start;
            } else {
                module._trainingDate = start;
            }
        }
        const bool endsLater = record.actualEndDate.isNull() ||
            (!end.isNull() && end.isGreaterThan(record.actualEndDate.storage().clock()));
        if (module.kind == 2 && endsLater) {
            if (end.isNull())
                end = _endDate;
            module._status = CHOICE(ModuleEnrolmentStatus, withdrawn);
            importdates::setDate(record.actualEndDate, end);
            if (!endGiven)
                putInPlace(module, "End Date", end, "the last date of its enrolment", module.endSource);
            const int32_t hours = module.attendedHours.isNull() ? 0 : module.attendedHours.value();
            if (hours != 0) {
                record.attendedHours.storage().set(hours == 9999 ? 0 : hours);
            } else if (_options->didNotStartIfWithdrawnHoursIsZero) {
                module._status = CHOICE(ModuleEnrolmentStatus, didNotStart);
                record.attendedHours.setNull();
                // As a unit the outcome finds did not start: its withdrawal alone names it.
                module._trainingDate.clear();
            } else {
                record.attendedHours.storage().set(0);
                if (module.attendedHours.isNull())
                    module.standIns.emplace_back(
                        AvetmissActivity::File, "Attended Hours", ImportStandIn::writtenNumber(0, 4),
                        com::String("0, as a withdrawal without hours attended"),
                        module.attendedSource.isEmpty() ? com::String("none given by its source")
                                                        : module.attendedSource);
            }
            module._withdrawalDate = end;
        } else if (module.kind == 3) {
            if (module._trainingDate.equals(start)) {
                record.mark.setIdentity(static_cast<int32_t>(module.markIdentity));
                module._assessmentDate = start;
            }
        } else if (module.kind == 4 && endsLater) {
            if (end.isNull())
                end = _endDate;
            module._status = CHOICE(ModuleEnrolmentStatus, assessed);
            importdates::setDate(record.actualEndDate, end);
            if (!endGiven)
                putInPlace(module, "End Date", end, "the last date of its enrolment", module.endSource);
            record.mark.setIdentity(static_cast<int32_t>(module.markIdentity));
            module._assessmentDate = end;
            if (module._trainingDate.equals(module._assessmentDate))
                module._trainingDate.clear();
        }
    }
    // A recognition still awaited keeps its mark: the recognition event lists it with that mark.
    if (module._status != CHOICE(ModuleEnrolmentStatus, assessed) && module._rplDate.isNull())
        record.mark.setIdentity(0);
    if (module._status != CHOICE(ModuleEnrolmentStatus, withdrawn))
        record.attendedHours.setNull();
    if (!record.actualEndDate.isNull())
        takeLater(_lastActivityDate, record.actualEndDate.storage().clock());
    else if (!record.actualStartDate.isNull())
        takeLater(_lastActivityDate, record.actualStartDate.storage().clock());
    // A module enrolment merged into the one an earlier import wrote is in that enrolment's plan
    // already: a second plan would list it twice.
    if (record.isNew() &&
        (!record.proposedStartDate.isNull() || !record.proposedEndDate.isNull() || record.actualEndDate.isNull() ||
         module._assessmentDate.isNull()))
        _needsTrainingPlan = true;
}

void ImportEnrolment::deriveCompletionFromModules()
{
    Iterate each(this);
    while (ImportModuleEnrolment* module = each.next()) {
        if (module->kind == 0 || module->kind == 3)
            return;
        if (module->kind == 4 && module->isPassed)
            continue;
        completionKind.set(1);
        return;
    }
    completionKind.set(2);
    // Without any activity there is no year to state; the completion then keeps its own dates.
    if (_lastActivityDate.isNull())
        yearCompleted.setNull();
    else {
        com::String year;
        year.format("%04d", yearOfClock(_lastActivityDate));
        yearCompleted.setString(year);
    }
    isParchmentIssued.set(0);
}

void ImportEnrolment::decideOutcome()
{
    {
        Iterate each(this);
        while (ImportModuleEnrolment* module = each.next())
            prepareModule(*module);
    }
    if (trainerIdentity == 0) {
        com::Clock latest;
        Iterate each(this);
        while (ImportModuleEnrolment* module = each.next()) {
            if (module->trainerIdentity == 0 || module->actualEndDate.isNull())
                continue;
            const com::Clock end = module->actualEndDate.clock();
            if (latest.isNull() || end.isGreaterThan(latest)) {
                latest = end;
                trainerIdentity = module->trainerIdentity;
            }
        }
    }
    const auto kindIsOpen = [this] { return completionKind.isNull() || completionKind.value() == 0; };
    if (kindIsOpen() && _derivesCompletionFromModules)
        deriveCompletionFromModules();
    if (kindIsOpen() && !completionDate.isNull()) {
        completionKind.set(2);
        takeLater(_lastActivityDate, completionDate.clock());
    }
    // A cancellation stated with its day ends the enrolment that day, as a stated completion does.
    if (kindIsOpen() && !cancellationDate.isNull()) {
        completionKind.set(1);
        _lastActivityDate = cancellationDate.clock();
    }
    if (kindIsOpen() && _options->monthsWithoutActivity > 0 && !_endDate.isNull()) {
        com::Clock today;
        today.setToday();
        if (today.days() - _endDate.days() > _options->monthsWithoutActivity * 30) {
            completionKind.set(1);
            takeLater(_lastActivityDate, _endDate);
        }
    }
    const int32_t kind = completionKind.isNull() ? 0 : completionKind.value();
    if (kind == 1)
        decideEnded();
    else if (kind == 2)
        decideCompleted();
    else if (kind == 0 && _options->cancelIfNoLongerTraining)
        decideNoLongerTraining();
    if (!_cancelledDate.isNull())
        applyDidNotStart(_cancelledDate, _options->didNotStartProposedInCancelled,
                         _options->didNotStartStartedInCancelled);
    if (!_completedSuccessfullyDate.isNull())
        applyDidNotStart(_completedSuccessfullyDate, _options->didNotStartProposedInCompletedSuccessfully,
                         _options->didNotStartStartedInCompletedSuccessfully);
    if (!_completedUnsuccessfullyDate.isNull())
        applyDidNotStart(_completedUnsuccessfullyDate, _options->didNotStartProposedInCompletedUnsuccessfully,
                         _options->didNotStartStartedInCompletedUnsuccessfully);
}

void ImportEnrolment::decideEnded()
{
    if (!_record.completionDate.isNull() &&
        !(!_lastActivityDate.isNull() && _lastActivityDate.isGreaterThan(_record.completionDate.storage().clock())))
        return;
    bool endedOnLastDate = false;
    bool noneStarted = true;
    {
        Iterate each(this);
        while (ImportModuleEnrolment* module = each.next()) {
            if ((module->kind == 1 || module->kind == 2) && !module->actualEndDate.isNull() &&
                module->actualEndDate.clock().equals(_lastActivityDate))
                endedOnLastDate = true;
            if (!(module->kind == 1 || (module->kind == 0 && module->actualStartDate.isNull())))
                noneStarted = false;
        }
    }
    if (_lastActivityDate.isNull())
        _lastActivityDate = _startDate;
    importdates::setDate(_record.completionDate, _lastActivityDate);
    if (noneStarted) {
        _status = CHOICE(EnrolmentStatus, didNotStart);
        _cancelledDate = _lastActivityDate;
    } else if (endedOnLastDate || !_options->unsuccessfulIfNoWithdrawn) {
        _status = CHOICE(EnrolmentStatus, cancelled);
        _cancelledDate = _lastActivityDate;
    } else {
        _status = CHOICE(EnrolmentStatus, completedUnsuccessfully);
        _completedUnsuccessfullyDate = _lastActivityDate;
    }
}

void ImportEnrolment::decideCompleted()
{
    // A completion stated with its day (AVETMISS 8.0) is that day, whether or not the source stated
    // the kind beside it, and whatever day the activities end: it is the date the source holds. A
    // year completed gives the last activity's day, but no earlier than its first day and no later
    // than its last, so that the year stays the source's.
    if (!completionDate.isNull()) {
        _lastActivityDate = completionDate.clock();
    } else if (!yearCompleted.isNull()) {
        const int year = com::integerOf(yearCompleted.toString().cString());
        takeLater(_lastActivityDate, outcomeFirstOfJanuary(year));
        if (yearOfClock(_lastActivityDate) > year) {
            _lastActivityDate = outcomeFirstOfJanuary(year + 1);
            _lastActivityDate.addDays(-1);
        }
    }
    if (_record.completionDate.isNull() ||
        (!_lastActivityDate.isNull() && _lastActivityDate.isGreaterThan(_record.completionDate.storage().clock()))) {
        _status = CHOICE(EnrolmentStatus, completedSuccessfully);
        importdates::setDate(_record.completionDate, _lastActivityDate);
        _completedSuccessfullyDate = _lastActivityDate;
    }
}

void ImportEnrolment::decideNoLongerTraining()
{
    com::Clock kept;
    Iterate each(this);
    while (ImportModuleEnrolment* module = each.next()) {
        if (module->actualEndDate.isNull())
            return;
        if (module->kind == 0 || module->kind == 3 || module->kind == 5)
            return;
        if (module->kind == 1 || module->kind == 2)
            takeLater(kept, module->actualEndDate.clock());
    }
    if (kept.isNull())
        return;
    _status = CHOICE(EnrolmentStatus, cancelled);
    importdates::setDate(_record.completionDate, kept);
    _cancelledDate = kept;
}

void ImportEnrolment::applyDidNotStart(const com::Clock& date, bool proposed, bool started)
{
    if (!proposed)
        return;
    Iterate each(this);
    while (ImportModuleEnrolment* module = each.next()) {
        if (module->kind != 0 || (!module->actualStartDate.isNull() && !started))
            continue;
        module->_status = CHOICE(ModuleEnrolmentStatus, didNotStart);
        importdates::setDate(module->_record.actualStartDate, date);
        importdates::setDate(module->_record.actualEndDate, date);
        module->_record.attendedHours.setNull();
        module->_withdrawalDate = date;
        // Not started, it was trained or recognised on no day: the outcome's event alone names it.
        module->_trainingDate.clear();
        if (!module->_rplDate.isNull()) {
            module->_rplDate.clear();
            module->_record.mark.setIdentity(0);
        }
    }
}
