// The history of an imported enrolment, as staff would have entered it: invoices, the student
// contribution fee, the training plan, the training, assessment, recognition and withdrawal
// events with the module enrolments they concern, the outcome and the parchment.
#include <memory>
#include <vector>

#include "Avetmiss/AvetmissRecord.h"
#include "Fees/ContributionFee.h"
#include "Import/ImportEnrolment.h"
#include "Import/ImportMaps.h"
#include "Import/ImportWhole.h"
#include "ImportDates.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "odbc/odbcTransaction.h"
#include "schema/ModelOfChoiceItem.h"

namespace {

// The earlier of a module enrolment's proposed start (its actual start without one), empty when
// it has neither.
com::Clock startOfModule(const ImportModuleEnrolment& module)
{
    // The proposed date wins whenever it is set, without comparing the two: proposed 10 March and
    // actual 3 March gives 10 March. The actual date is read only when the proposed one is null.
    const odbc::Date& start = module.proposedStartDate.isNull() ? module.actualStartDate : module.proposedStartDate;
    return start.isNull() ? com::Clock() : start.clock();
}

// The hours a withdrawal lists: none for one that did not start, -1 for no hours.
void setWithdrawnHours(fabrication::NumberValue& value, const ImportModuleEnrolment& module)
{
    if (module._status == CHOICE(ModuleEnrolmentStatus, didNotStart)) {
        value.setNull();
        return;
    }
    const int32_t hours = module.attendedHours.isNull() ? 0 : module.attendedHours.value();
    // Zero and null hours both end as -1, and 9999 ends as 0, so a stored 0 can only come from
    // 9999. Any other figure passes unchanged, such as 12 to 12.
    value.storage().set(hours == 0 ? -1 : hours == 9999 ? 0 : hours);
}

// Takes pointers so that the caller's own fields are written. Either list may be empty, as when
// only amounts need clearing.
void setZero(std::initializer_list<fabrication::NumberValue*> numbers,
             std::initializer_list<fabrication::MoneyValue*> amounts)
{
    for (fabrication::NumberValue* each : numbers)
        each->storage().set(0);
    for (fabrication::MoneyValue* each : amounts)
        each->storage().set(0);
}

// An invoice's shared settings; the fee totals and counts are the caller's.
void startInvoice(RawEvent& event, framework::ModelOfChoiceItem* method, bool svtsCompliance)
{
    RawEvent::Invoice& invoice = event.invoice;
    invoice.setPresent(true);
    // The tuition, resource and RPL rates are not touched here. The hourly invoice sets all three
    // itself, and the module fees invoice leaves them as a new event has them.
    setZero({&invoice.creditTransferFeeModules, &invoice.rplFeeHours, &invoice.rplFeeModules},
            {&invoice.installmentTotal, &invoice.otherFeeRounding, &invoice.otherFeeTotal, &invoice.resourceFeeRounding,
             &invoice.rplFeeRounding, &invoice.rplFeeTotal, &invoice.tuitionFeeRounding});
    // The credit transfer and compliance fees an import never charges, zero as the stored
    // invoice needs them.
    setZero({&invoice.creditTransferFeeHours, &invoice.svtsComplianceFeeHours, &invoice.svtsComplianceFeeModules},
            {&invoice.creditTransferFeeRate, &invoice.creditTransferFeeRounding, &invoice.creditTransferFeeTotal,
             &invoice.svtsComplianceFeeRate, &invoice.svtsComplianceFeeRounding, &invoice.svtsComplianceFeeTotal});
    // All five fee kinds share the one method, even those whose totals are zero, so an invoice
    // never mixes methods.
    invoice.creditTransferFeeMethod.setItem(method);
    invoice.reference.set(com::String(""));
    invoice.svtsComplianceFeeMethod.setItem(method);
    invoice.resourceFeeMethod.setItem(method);
    invoice.rplFeeMethod.setItem(method);
    invoice.tuitionFeeMethod.setItem(method);
    invoice.svtsCompliance.storage().setBoolean(svtsCompliance);
    invoice.employerInvoiced.storage().setBoolean(false);
}

// An invoice item of the hours and fees given.
void setInvoiceItem(RawEvent::Module& item, int32_t hours, int32_t resourceFee, int32_t tuitionFee)
{
    item.invoice.setPresent(true);
    // The hours are stored even when both fees are 0, and they should be the same hours the caller
    // adds to the total it passes to setInvoiceCounts.
    item.invoice.hours.storage().set(hours);
    item.invoice.otherFee.storage().set(0);
    item.invoice.rplFee.storage().set(0);
    item.invoice.creditTransferFee.storage().set(0);
    item.invoice.svtsComplianceFee.storage().set(0);
    item.invoice.resourceFee.storage().set(resourceFee);
    item.invoice.tuitionFee.storage().set(tuitionFee);
    item.invoice.type.setItem(CHOICE(FeeModuleType, normal));
}

// Resource, tuition and overall counts get the same figures, since each module listed counts
// towards all three whatever its fees. Two modules of 20 and 30 hours give 50 hours and 2 modules
// in each.
void setInvoiceCounts(RawEvent::Invoice& invoice, int32_t hours, int32_t modules)
{
    for (fabrication::NumberValue* each : {&invoice.resourceFeeHours, &invoice.totalHours, &invoice.tuitionFeeHours})
        each->storage().set(hours);
    for (fabrication::NumberValue* each :
         {&invoice.resourceFeeModules, &invoice.totalModules, &invoice.tuitionFeeModules})
        each->storage().set(modules);
}

}  // namespace

namespace {

// A new event of the enrolment just saved.
void startEvent(RawEvent& event, const RawEnrolment& enrolment, framework::ModelOfChoiceItem* type,
                const com::Clock& date, const com::String& subject)
{
    // Only the identity links the event to its enrolment, so the enrolment must have received its
    // identity before any event is started.
    event.enrolment.setIdentity(enrolment.identity());
    event.type.setItem(type);
    importdates::setDate(event.date, date);
    whole(event.subject).set(subject);
}

// The item belongs to the event's own list and the reference is for filling in the rest. The
// contribution fee event keeps the addresses of earlier items while appending more, so it relies
// on the list not moving them.
RawEvent::Module& appendItem(RawEvent& event, const ImportModuleEnrolment& module, framework::ModelOfChoiceItem* type)
{
    RawEvent::Module* item = nullptr;
    if (!event.module.addNew(item) || item == nullptr)
        throw e::Assertion("record.modules.append(item)", __FILE__, __LINE__);
    // The module enrolment is linked by identity as well, so it too must be saved before its
    // events are built.
    item->moduleEnrolment.setIdentity(module._record.identity());
    item->type.setItem(type);
    return *item;
}

// Treats a null as zero, for hours and fees in sums and for a flag that the source left out.
int32_t valueOr0(const odbc::Integer& value) { return value.isNull() ? 0 : value.value(); }

}  // namespace

// The vector holds pointers, so the reference returned stays good when later events make the
// vector grow. It ends when addEvents clears the vector.
RawEvent& ImportEnrolment::newEvent()
{
    _events.push_back(std::make_unique<RawEvent>());
    return *_events.back();
}

// Building the events uses up module dates and tuition fees, so a second call on the same
// enrolment would not rebuild the same history. The transaction is the caller's: nothing here
// commits it.
void ImportEnrolment::addEvents(odbc::Transaction& transaction)
{
    // Made first, then written together: an event and its items are a round trip for the
    // enrolment's events rather than for each of them.
    _events.clear();
    if (_needsTrainingPlan)
        addTrainingPlanEvent();
    if (_needsStudentContributionFee)
        addStudentContributionFeeEvent();
    // Runs before the module fees invoice because it clears each tuition fee it bills. A module
    // flagged for both kinds then counts with tuition 0 on the later invoice instead of being
    // charged twice.
    if (_needsHourlyTuitionInvoice)
        addHourlyTuitionInvoices();
    if (_needsModuleFeesInvoice)
        addModuleFeesInvoice();
    // Each event clears the dates it lists, so the walks read the dates as they are when reached,
    // and hand over a copy: the event clears the module enrolment's own date while it walks.
    {
        // The event method makes its own walk inside this one and takes every module with the same
        // date. With A and B on 3 March and C on 5 March, reaching A lists A and B together, B is
        // then passed over, and C gets a second event.
        Iterate each(this);
        while (ImportModuleEnrolment* module = each.next())
            if (!module->_rplDate.isNull())
                addRplEvent(com::Clock(module->_rplDate));
    }
    {
        Iterate each(this);
        while (ImportModuleEnrolment* module = each.next())
            if (!module->_trainingDate.isNull())
                addTrainingEvent(com::Clock(module->_trainingDate));
    }
    {
        // Assessments are grouped by date and trainer together, so the trainer of the module
        // reached is handed over with the date.
        Iterate each(this);
        while (ImportModuleEnrolment* module = each.next())
            if (!module->_assessmentDate.isNull())
                addAssessmentEvent(com::Clock(module->_assessmentDate), module->trainerIdentity);
    }
    {
        // Withdrawals dated the day of the cancellation are left alone here, because
        // addCancelledEvent lists them on the cancelled event itself.
        Iterate each(this);
        while (ImportModuleEnrolment* module = each.next())
            if (!module->_withdrawalDate.isNull() && !module->_withdrawalDate.equals(_cancelledDate))
                addWithdrawalEvent(com::Clock(module->_withdrawalDate), module->trainerIdentity);
    }
    // The three outcome events must come before the parchment checks below, since they may set
    // _certificateDate or _statementDate while they are built.
    if (!_completedSuccessfullyDate.isNull())
        addCompletedSuccessfullyEvent();
    if (!_completedUnsuccessfullyDate.isNull())
        addCompleteUnsuccessfullyEvent();
    if (!_cancelledDate.isNull())
        addCancelledEvent();
    if (!_certificateDate.isNull())
        addParchmentEvent(CHOICE(EventType, certificate), _certificateDate);
    // Several outcome events can set the statement date, and the last one built wins. However many
    // set it, one statement event is made.
    if (!_statementDate.isNull())
        addParchmentEvent(CHOICE(EventType, statementOfAttainment), _statementDate);
    // Borrowed pointers: _events still owns the records, so it must not be cleared until they are
    // written.
    std::vector<fabrication::Record*> together;
    // An event that cannot be inserted with others is saved at once, ahead of those held back. If
    // only the second of three is such an event, the order written is second, first, third.
    for (const std::unique_ptr<RawEvent>& event : _events)
        if (event->insertsWithCompanions(*transaction.command()))
            together.push_back(event.get());
        else
            event->save(transaction);
    if (!together.empty())
        fabrication::Record::saveNewTogether(transaction, together);
    _events.clear();
}

void ImportEnrolment::addTrainingPlanEvent()
{
    RawEvent& event = newEvent();
    startEvent(event, _record, CHOICE(EventType, trainingPlan), _startDate, com::String("Training Plan"));
    // A date the source lacks leaves the event's field as it was created, rather than being
    // replaced by the start date.
    if (!proposedCommencementDate.isNull())
        event.proposedCommencementDate.storage().assign(proposedCommencementDate);
    if (!proposedCompletionDate.isNull())
        event.proposedCompletionDate.storage().assign(proposedCompletionDate);
    // An identity of 0 means no trainer, here and in the other events.
    if (trainerIdentity != 0)
        event.assignTrainer.setIdentity(static_cast<int32_t>(trainerIdentity));
    // Every module enrolment is scheduled, including those marked foundAgain, which the fee events
    // leave out.
    Iterate each(this);
    while (ImportModuleEnrolment* module = each.next()) {
        RawEvent::Module& item = appendItem(event, *module, CHOICE(ModuleEventType, scheduled));
        // The start is given as a date rather than as a count, so the type says so and the count
        // is nulled. The end below follows the same pattern.
        item.proposedStartType.setItem(CHOICE(ProposedType, date));
        item.proposedStartCount.setNull();
        // The actual date stands in for a missing proposed one, the same preference as
        // startOfModule.
        item.proposedStartDate.storage().assign(module->proposedStartDate.isNull() ? module->actualStartDate
                                                                                   : module->proposedStartDate);
        item.proposedEndType.setItem(CHOICE(ProposedType, date));
        item.proposedEndCount.setNull();
        item.proposedEndDate.storage().assign(module->proposedEndDate.isNull() ? module->actualEndDate
                                                                               : module->proposedEndDate);
        // A module names its trainer only where that differs from the enrolment's. With 12 on the
        // enrolment and modules having 12, 0 and 15, only the last gets its own.
        if (module->trainerIdentity != 0 && module->trainerIdentity != trainerIdentity)
            item.assignTrainer.setIdentity(static_cast<int32_t>(module->trainerIdentity));
    }
}

void ImportEnrolment::addStudentContributionFeeEvent()
{
    RawEvent& event = newEvent();
    startEvent(event, _record, CHOICE(EventType, studentContributionFee), _startDate,
               com::String("Student Contribution Fee"));
    // The two vectors run in parallel: the item at a given index has its hours at the same index,
    // and the fees come back in that order. A module skipped must be skipped in both.
    std::vector<RawEvent::Module*> items;
    fees::Quantities hours;
    {
        Iterate each(this);
        while (ImportModuleEnrolment* module = each.next()) {
            if (!module->hasStudentContributionFee || module->foundAgain)
                continue;
            items.push_back(&appendItem(event, *module, CHOICE(ModuleEventType, referenced)));
            // Missing hours go in as an empty quantity, not as 0, which leaves contributionByTotal
            // to tell the two apart.
            hours.emplace_back(module->scheduledHours.isNull() ? fees::Quantity()
                                                               : fees::Quantity(module->scheduledHours.value()));
        }
    }
    // Widened before the multiplication: a fee of 30,000,000 scaled by 100 is 3,000,000,000,
    // beyond what 32 bits hold. This is the enrolment's own tuition fee, not a module's.
    const int64_t total = int64_t(valueOr0(tuitionFee)) * 100;
    const fees::Contribution spread = fees::contributionByTotal(fees::Method::TotalPerModule, hours, total);
    int64_t sum = 0;
    for (size_t row = 0; row < items.size(); ++row) {
        // A row without a fee keeps its field unset and adds nothing to the sum.
        if (!spread.setsFees || row >= spread.fees.size() || !spread.fees[row])
            continue;
        items[row]->studentContributionFee.storage().set(static_cast<int32_t>(*spread.fees[row]));
        sum += *spread.fees[row];
    }
    event.studentContributionFeeMethod.setItem(CHOICE(StudentContributionFeeMethod, totalPerModule));
    if (spread.setsRate && spread.rate)
        event.studentContributionFeeRate.storage().set(static_cast<int32_t>(*spread.rate));
    // The total is the sum of the fees put on the items, not the amount that was to be spread.
    // Fees of 3334 and 3333 with a third row empty store 6667, so the event agrees with its items.
    event.studentContributionFeeTotal.storage().set(static_cast<int32_t>(sum));
}

// Makes one invoice for each distinct rate, since an invoice holds a single tuition rate. Modules
// at 800, 950 and 800 give a first pass that bills both at 800 and notes another rate, then a
// second pass that bills the one at 950.
void ImportEnrolment::addHourlyTuitionInvoices()
{
    bool anotherRate = true;
    while (anotherRate) {
        anotherRate = false;
        RawEvent& event = newEvent();
        // The start date is provisional and is set again once the pass has seen its modules.
        startEvent(event, _record, CHOICE(EventType, invoice), _startDate, com::String("Invoice"));
        startInvoice(event, CHOICE(FeeMethod, ratePerHour), true);
        RawEvent::Invoice& invoice = event.invoice;
        setZero({}, {&invoice.resourceFeeRate, &invoice.resourceFeeTotal});
        bool rateFound = false;
        int32_t rate = 0;
        int32_t hoursTotal = 0;
        int32_t modules = 0;
        int64_t feeTotal = 0;
        com::Clock earliest;
        Iterate each(this);
        while (ImportModuleEnrolment* module = each.next()) {
            if (!module->hasHourlyTuition || module->tuitionFee.isNull() || module->foundAgain)
                continue;
            // The first module still unbilled decides the rate of this pass.
            if (!rateFound) {
                rateFound = true;
                rate = module->tuitionFee.value();
            } else if (module->tuitionFee.value() != rate) {
                // Left with its fee in place, the module is picked up by a later pass.
                anotherRate = true;
                continue;
            }
            const int32_t hours = valueOr0(module->scheduledHours);
            // Worked out in 64 bits so that the product cannot overflow: a rate of 800 for 40
            // hours is 32000. Null hours count as 0 and give an item without a fee.
            const int64_t fee = int64_t(rate) * hours;
            setInvoiceItem(appendItem(event, *module, CHOICE(ModuleEventType, referenced)), hours, 0,
                           static_cast<int32_t>(fee));
            hoursTotal += hours;
            ++modules;
            feeTotal += fee;
            // A module without any start date has no say in the invoice's date.
            const com::Clock start = startOfModule(*module);
            if (!start.isNull() && (earliest.isNull() || start.isLessThan(earliest)))
                earliest = start;
            // Marks the module as billed. Without this the next pass would find the same rate
            // first again and the loop would never end.
            module->tuitionFee.setNull();
        }
        // Can only fail on the first pass, as a later one runs only when a module with another
        // rate was seen. _needsHourlyTuitionInvoice must therefore be set only when some module
        // qualifies.
        if (!rateFound)
            throw e::Assertion("tuitionFeeRateFound", __FILE__, __LINE__);
        // Dated by the earliest start among the modules billed at this rate, so invoices for
        // different rates can have different dates.
        importdates::setDate(event.date, earliest.isNull() ? _startDate : earliest);
        // Tuition is the only charge on this invoice, so both totals are the same figure.
        invoice.total.storage().set(static_cast<int32_t>(feeTotal));
        invoice.tuitionFeeTotal.storage().set(static_cast<int32_t>(feeTotal));
        setInvoiceCounts(invoice, hoursTotal, modules);
        // The RPL rate follows the tuition rate although the RPL hours and total stay zero.
        invoice.rplFeeRate.storage().set(rate);
        invoice.tuitionFeeRate.storage().set(rate);
    }
}

// Puts all modules with their own fees on one invoice dated the enrolment's start, whatever their
// own starts. The amounts are taken as given, hence the manual method and no rates.
void ImportEnrolment::addModuleFeesInvoice()
{
    RawEvent& event = newEvent();
    startEvent(event, _record, CHOICE(EventType, invoice), _startDate, com::String("Invoice"));
    startInvoice(event, CHOICE(FeeMethod, manual), false);
    int64_t resourceTotal = 0;
    int64_t tuitionTotal = 0;
    int32_t hoursTotal = 0;
    int32_t modules = 0;
    Iterate each(this);
    while (ImportModuleEnrolment* module = each.next()) {
        // With no module qualifying the invoice would still be made, with no items and zero
        // totals, so the caller's flag decides whether there is one.
        if (!module->hasOwnFees || module->foundAgain)
            continue;
        const int32_t hours = valueOr0(module->scheduledHours);
        const int32_t resource = valueOr0(module->resourceFee);
        const int32_t tuition = valueOr0(module->tuitionFee);
        setInvoiceItem(appendItem(event, *module, CHOICE(ModuleEventType, referenced)), hours, resource, tuition);
        module->tuitionFee.setNull();
        resourceTotal += resource;
        tuitionTotal += tuition;
        hoursTotal += hours;
        ++modules;
    }
    RawEvent::Invoice& invoice = event.invoice;
    // Resource fees of 50 and 0 with tuition of 400 and 300 give 50, 700 and an overall 750. The
    // sums are kept in 64 bits and narrowed only when stored.
    invoice.total.storage().set(static_cast<int32_t>(resourceTotal + tuitionTotal));
    invoice.resourceFeeTotal.storage().set(static_cast<int32_t>(resourceTotal));
    invoice.tuitionFeeTotal.storage().set(static_cast<int32_t>(tuitionTotal));
    setInvoiceCounts(invoice, hoursTotal, modules);
}

// Groups by date alone: the trainer is neither compared nor recorded, unlike for assessments.
void ImportEnrolment::addRplEvent(const com::Clock& date)
{
    RawEvent& event = newEvent();
    startEvent(event, _record, CHOICE(EventType, training), date, com::String("RPL Underway"));
    Iterate each(this);
    while (ImportModuleEnrolment* module = each.next()) {
        if (!module->_rplDate.equals(date))
            continue;
        RawEvent::Module& item = appendItem(event, *module, CHOICE(ModuleEventType, assessed));
        // Each item gets the one RPL mark, not the module's own mark, which its assessment event
        // uses.
        item.mark.setIdentity(static_cast<int32_t>(rplMarkIdentity));
        // Clearing the date is what stops the walk in addEvents from making another event for this
        // module.
        module->_rplDate.clear();
    }
}

// The date must be a copy and not a module's own field: clearing that field would change the date
// being compared and the remaining modules of that day would be missed.
void ImportEnrolment::addTrainingEvent(const com::Clock& date)
{
    RawEvent& event = newEvent();
    startEvent(event, _record, CHOICE(EventType, training), date, com::String("Training"));
    Iterate each(this);
    while (ImportModuleEnrolment* module = each.next()) {
        if (!module->_trainingDate.equals(date))
            continue;
        appendItem(event, *module, CHOICE(ModuleEventType, trained));
        module->_trainingDate.clear();
    }
}

// Modules assessed on one day by trainers 7, 7 and 9 give two events. Those with no trainer form a
// group of their own, whose event leaves its trainer unset.
void ImportEnrolment::addAssessmentEvent(const com::Clock& date, uint32_t trainer)
{
    RawEvent& event = newEvent();
    startEvent(event, _record, CHOICE(EventType, training), date, com::String("Assessment"));
    if (trainer != 0)
        event.trainer.setIdentity(static_cast<int32_t>(trainer));
    Iterate each(this);
    while (ImportModuleEnrolment* module = each.next()) {
        // A module of the same day but another trainer keeps its date, so the walk in addEvents
        // still reaches it.
        if (!module->_assessmentDate.equals(date) || module->trainerIdentity != trainer)
            continue;
        RawEvent::Module& item = appendItem(event, *module, CHOICE(ModuleEventType, assessed));
        item.mark.setIdentity(static_cast<int32_t>(module->markIdentity));
        module->_assessmentDate.clear();
        if (module->_trainingDate.equals(date))
            module->_trainingDate.clear();
    }
}

// Groups by date and trainer in the way assessments are, with the hours attended listed on each
// item.
void ImportEnrolment::addWithdrawalEvent(const com::Clock& date, uint32_t trainer)
{
    RawEvent& event = newEvent();
    startEvent(event, _record, CHOICE(EventType, training), date, com::String("Withdrawal"));
    if (trainer != 0)
        event.trainer.setIdentity(static_cast<int32_t>(trainer));
    Iterate each(this);
    while (ImportModuleEnrolment* module = each.next()) {
        if (!module->_withdrawalDate.equals(date) || module->trainerIdentity != trainer)
            continue;
        setWithdrawnHours(appendItem(event, *module, CHOICE(ModuleEventType, withdrawn)).attendedHours, *module);
        module->_withdrawalDate.clear();
    }
}

// Besides its own event, this decides whether a parchment event follows, by setting the date that
// addEvents tests afterwards.
void ImportEnrolment::addCompletedSuccessfullyEvent()
{
    RawEvent& event = newEvent();
    startEvent(event, _record, CHOICE(EventType, completeSuccessfully), _completedSuccessfullyDate,
               com::String("Completed Successfully"));
    if (completionType != nullptr)
        event.completionType.setItem(completionType);
    com::Clock parchment;
    bool parchmentOnCompletion = false;
    if (!parchmentIssuedDate.isNull()) {
        parchment = parchmentIssuedDate.clock();
    } else if (valueOr0(isParchmentIssued) != 0) {
        parchment = _completedSuccessfullyDate;
        parchmentOnCompletion = true;
    }
    // The completion event is already in _events, so returning here drops only the parchment. The
    // check also guards the uses of _course below.
    if (parchment.isNull() || !_course)
        return;
    // An award issued on a day the source does not give is dated its completion, which the
    // award's date then stands in for where the source gives the flag without it.
    if (parchmentOnCompletion && !parchmentSource.isEmpty() && (_course->award == 1 || _course->award == 2))
        standIns.emplace_back(AvetmissQualification::File, "Parchment Issued", ImportStandIn::writtenDate(parchment),
                              com::String::formatted("%s, the day its program was completed",
                                                     ImportStandIn::dateInWords(parchment).text()),
                              parchmentSource);
    // Award 1 leads to a statement and 2 to a certificate; any other value sets neither date, so
    // no parchment event comes from it.
    if (_course->award == 1)
        _statementDate = parchment;
    else if (_course->award == 2)
        _certificateDate = parchment;
}

void ImportEnrolment::addCompleteUnsuccessfullyEvent()
{
    RawEvent& event = newEvent();
    startEvent(event, _record, CHOICE(EventType, completeUnsuccessfully), _completedUnsuccessfullyDate,
               com::String("Complete Unsuccessfully"));
    // The withdrawal type is stored in the event's completion type, the field a successful
    // completion uses for its own type.
    if (withdrawalType != nullptr)
        event.completionType.setItem(withdrawalType);
    if (!outcomeComment.isNull())
        event.comment.storage().set(outcomeComment.toString().cString());
    // Leads to a statement whatever the course's award, and only from a date the source gives: the
    // issued flag is not consulted here.
    if (!parchmentIssuedDate.isNull())
        _statementDate = parchmentIssuedDate.clock();
}

// Records the cancellation and the withdrawals of that same day in one event, whichever trainers
// they had.
void ImportEnrolment::addCancelledEvent()
{
    RawEvent& event = newEvent();
    startEvent(event, _record, CHOICE(EventType, cancelled), _cancelledDate, com::String("Cancelled"));
    // An enrolment that did not start is cancelled too, but withdrew from nothing.
    if (withdrawalType != nullptr && _status == CHOICE(EnrolmentStatus, cancelled))
        event.completionType.setItem(withdrawalType);
    bool trainerTaken = false;
    Iterate each(this);
    while (ImportModuleEnrolment* module = each.next()) {
        if (!module->_withdrawalDate.equals(_cancelledDate))
            continue;
        setWithdrawnHours(appendItem(event, *module, CHOICE(ModuleEventType, withdrawn)).attendedHours, *module);
        module->_withdrawalDate.clear();
        // Only the first module listed can supply the trainer, even if it has none. Trainers 0 and
        // then 8 leave the event without one.
        if (!trainerTaken) {
            trainerTaken = true;
            if (module->trainerIdentity != 0)
                event.trainer.setIdentity(static_cast<int32_t>(module->trainerIdentity));
        }
    }
    if (!outcomeComment.isNull())
        event.comment.storage().set(outcomeComment.toString().cString());
    // Replaces a statement date set by an earlier outcome event, as this is the last of them to be
    // built.
    if (!parchmentIssuedDate.isNull())
        _statementDate = parchmentIssuedDate.clock();
}

// Serves both parchment kinds, with the type's title as the subject. The number goes to the part
// of the event that matches the type, and without a number neither part is marked present.
void ImportEnrolment::addParchmentEvent(framework::ModelOfChoiceItem* type, const com::Clock& date)
{
    RawEvent& event = newEvent();
    startEvent(event, _record, type, date, type->title());
    if (!parchmentNumber.isNull()) {
        if (type == CHOICE(EventType, certificate)) {
            event.certificate.setPresent(true);
            whole(event.certificate.number).set(parchmentNumber.toString());
        } else if (type == CHOICE(EventType, statementOfAttainment)) {
            event.statement.setPresent(true);
            event.statement.isInterim.storage().setBoolean(false);
            whole(event.statement.number).set(parchmentNumber.toString());
        }
    }
    // Only passed modules are listed, and only as references, so no mark, hours or date of theirs
    // is changed.
    Iterate each(this);
    while (ImportModuleEnrolment* module = each.next())
        if (module->isPassed)
            appendItem(event, *module, CHOICE(ModuleEventType, referenced));
}

// Stands apart from addEvents: the event is a local one, never enters _events, and is saved and
// committed in a transaction of its own. If the save throws, the commit is not reached.
void ImportEnrolment::addComment(odbc::Command* command, const com::Clock& date, const com::String& subject)
{
    odbc::Transaction transaction(command);
    RawEvent event;
    startEvent(event, _record, CHOICE(EventType, comment), date, subject);
    event.save(transaction);
    transaction.commit();
}
