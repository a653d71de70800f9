/*
 * Works out the fees reported for one module enrolment from its invoice, statement of fees and
 * student contribution fee events. check() clears the totals and lets scanFeeEvents() add up the
 * events, oldest first; when there are none it turns to the state's fallback, then to an error for
 * fees that are overdue, or to zeros. The state classes choose which amounts feed which total, and
 * their finish() turns the tally into what is reported. A total carries a notSet flag, so that a
 * missing fee and a fee of $0.00 stay apart. Bad amounts are passed to the thread's addError and
 * the check goes on.
 */
#include "AvetmissExport/AvetmissExportInvoice.h"

#include <algorithm>
#include <climits>

#include "Application/Installation.h"
#include "Application/Policy.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "records/ChoiceValues.h"
#include "records/FixedPointValues.h"
#include "records/ReverseValue.h"
#include "values/comCalendar.h"
#include "values/comMoney.h"

namespace avetmissexportinvoice {

// Where the totals are reported: the national enrolment file's tuition and other fees, the RAPT
// enrolment file's course and resource fees.
constexpr AvetmissTarget TuitionFee{8, 21};
constexpr AvetmissTarget OtherFees{8, 39};
constexpr AvetmissTarget CourseFee{11, 18};
constexpr AvetmissTarget ResourceFee{11, 19};

// The fee lines of an event's module line, as the invoice and the statement of fees keep them.
class FeeLine : public fabrication::ReverseValue {
public:
    // Serves both the invoice and the statement table: the caller passes that table's columns,
    // module being the one that points back at the event's line. The money columns share one type,
    // so a swapped pair compiles and reports one fee as another; the order is tuition, RPL,
    // resource, other, credit transfer.
    FeeLine(fabrication::ValueContainer& line, framework::ModelOfTableRefer* module,
            framework::ModelOfTableChoice* typeColumn, framework::ModelOfTableMoney* tuition,
            framework::ModelOfTableMoney* rpl, framework::ModelOfTableMoney* resource,
            framework::ModelOfTableMoney* other, framework::ModelOfTableMoney* creditTransfer)
        : ReverseValue(line, module), type(*this, typeColumn), tuitionFee(*this, tuition), rplFee(*this, rpl),
          resourceFee(*this, resource), otherFee(*this, other), creditTransferFee(*this, creditTransfer)
    {}
    fabrication::ChoiceValue type;
    fabrication::MoneyValue tuitionFee;
    fabrication::MoneyValue rplFee;
    fabrication::MoneyValue resourceFee;
    fabrication::MoneyValue otherFee;
    fabrication::MoneyValue creditTransferFee;
};

// The rates of an event's invoice or statement of fees row.
class RatesOf : public fabrication::ReverseValue {
public:
    // The RPL rate comes before the tuition rate here, the other way round from the fees of
    // FeeLine, and the compiler cannot tell the two apart.
    RatesOf(fabrication::ValueContainer& event, framework::ModelOfTableRefer* eventColumn,
            framework::ModelOfTableMoney* rpl, framework::ModelOfTableMoney* tuition)
        : ReverseValue(event, eventColumn), rplFeeRate(*this, rpl), tuitionFeeRate(*this, tuition)
    {}
    fabrication::MoneyValue rplFeeRate;
    fabrication::MoneyValue tuitionFeeRate;
};

class InvoiceOf : public RatesOf {
public:
    explicit InvoiceOf(fabrication::ValueContainer& event)
        : RatesOf(event, schema::column::Invoice_event, schema::column::Invoice_rplFeeRate,
                  schema::column::Invoice_tuitionFeeRate),
          employerInvoiced(*this, schema::column::Invoice_employerInvoiced)
    {}
    fabrication::BooleanValue employerInvoiced;
};

// Goes from a module line to its event, and from the event back to the invoice or statement row
// that refers to it. The rates are kept on those rows, once for the event, while the fees are kept
// for each module line.
class EventOf : public fabrication::ReferValue {
public:
    explicit EventOf(fabrication::ValueContainer& line)
        : ReferValue(line, schema::column::ModuleEvent_event), date(*this, schema::column::Event_date),
          type(*this, schema::column::Event_type), invoice(*this),
          statement(*this, schema::column::StatementOfFees_event, schema::column::StatementOfFees_rplFeeRate,
                    schema::column::StatementOfFees_tuitionFeeRate)
    {}
    fabrication::DateValue date;
    fabrication::ChoiceValue type;
    InvoiceOf invoice;
    RatesOf statement;
};

// The module lines of fee events, oldest event first (then by line, so that events of one day
// are read in one order on every server).
class FeeEvents : public fabrication::Query {
public:
    FeeEvents()
        : Query(schema::table::ModuleEvent), moduleEnrolment(*this, schema::column::ModuleEvent_moduleEnrolment),
          event(*this), studentContributionFee(*this, schema::column::ModuleEvent_studentContributionFee),
          invoiceLine(*this, schema::column::InvoiceModule_module, schema::column::InvoiceModule_type,
                      schema::column::InvoiceModule_tuitionFee, schema::column::InvoiceModule_rplFee,
                      schema::column::InvoiceModule_resourceFee, schema::column::InvoiceModule_otherFee,
                      schema::column::InvoiceModule_creditTransferFee),
          statementLine(*this, schema::column::StatementOfFeesModule_module, schema::column::StatementOfFeesModule_type,
                        schema::column::StatementOfFeesModule_tuitionFee, schema::column::StatementOfFeesModule_rplFee,
                        schema::column::StatementOfFeesModule_resourceFee,
                        schema::column::StatementOfFeesModule_otherFee,
                        schema::column::StatementOfFeesModule_creditTransferFee),
          oldest(*this, fabrication::Sort::Identity), _byDate(oldest, event.date)
    {}
    fabrication::ReferValue moduleEnrolment;
    EventOf event;
    fabrication::MoneyValue studentContributionFee;
    FeeLine invoiceLine;
    FeeLine statementLine;
    fabrication::Sort oldest;

private:
    // Members are built in the order they are declared, and this one is built from oldest and
    // event.date, so it must stay below both.
    fabrication::SortBy _byDate;
};

// Reads events by enrolment without going through module lines, so that hasFeeEvent() can tell an
// enrolment with no fee events from one whose fee events leave this module out.
class EnrolmentEvents : public fabrication::Query {
public:
    EnrolmentEvents()
        : Query(schema::table::Event), date(*this, schema::column::Event_date),
          enrolment(*this, schema::column::Event_enrolment), type(*this, schema::column::Event_type)
    {}
    fabrication::DateValue date;
    fabrication::ReferValue enrolment;
    fabrication::ChoiceValue type;
};

// Shared by scanFeeEvents() and hasFeeEvent(), so that both agree on which events carry fees. Of
// the classes below, Queensland's counts student contribution fees; Victoria's and Western
// Australia's do not.
void requireFeeTypes(fabrication::ChoiceValue& type, bool countsContribution)
{
    if (countsContribution)
        type.whereIn3(CHOICE(EventType, invoice), CHOICE(EventType, statementOfFees),
                      CHOICE(EventType, studentContributionFee));
    else
        type.whereIn2(CHOICE(EventType, invoice), CHOICE(EventType, statementOfFees));
}

}  // namespace avetmissexportinvoice

using namespace avetmissexportinvoice;
using Invoice = AvetmissExportBaseThread::Invoice;

// ---- Dates and the module enrolment query -----------------------------------------------------

AvetmissExportBaseThread::Dates::Dates(fabrication::DateValue& commencementDate_,
                                       fabrication::DateValue& enrolmentDate_,
                                       fabrication::DateValue& commencementOverride_,
                                       fabrication::DateValue& fundingCommencementOverride_)
    : commencementDate(commencementDate_), enrolmentDate(enrolmentDate_), commencementOverride(commencementOverride_),
      fundingCommencementOverride(fundingCommencementOverride_)
{}

AvetmissExportBaseThread::Dates::~Dates() = default;

void AvetmissExportBaseThread::Dates::commencement(com::Clock& clock) const
{
    // The result is still null when neither date is set; expected() then takes the fee as due now.
    clock = !commencementDate.storage().isNull() ? commencementDate.storage().clock() : enrolmentDate.storage().clock();
}

AvetmissExportBaseThread::ModuleEnrolmentQuery::EnrolmentRefer::EnrolmentRefer(fabrication::ValueContainer& container)
    : ReferValue(container, schema::column::ModuleEnrolment_enrolment),
      commencementDate(*this, schema::column::Enrolment_commencementDate),
      enrolmentDate(*this, schema::column::Enrolment_enrolmentDate),
      commencementOverride(*this, schema::column::Enrolment_commencementOverride)
{}

AvetmissExportBaseThread::ModuleEnrolmentQuery::FundingRefer::FundingRefer(fabrication::ValueContainer& container)
    : ReferValue(container, schema::column::ModuleEnrolment_funding),
      commencementOverride(*this, schema::column::Funding_commencementOverride)
{}

AvetmissExportBaseThread::ModuleEnrolmentQuery::ModuleEnrolmentQuery()
    : Query(schema::table::ModuleEnrolment), actualEndDate(*this, schema::column::ModuleEnrolment_actualEndDate),
      actualStartDate(*this, schema::column::ModuleEnrolment_actualStartDate), enrolment(*this), funding(*this),
      dates(enrolment.commencementDate, enrolment.enrolmentDate, enrolment.commencementOverride,
            funding.commencementOverride)
{}

// ---- The common check -------------------------------------------------------------------------

const Invoice::Limit Invoice::Common{9999900, "The %s (%s) (%s) must be between $0.00 and $99999.00",
                                     "The %s (%s) must be between $0.00 and $99999.00", 99999};
// The cents bound one amount in accumulate(), the last number bounds the rounded tally in
// wholeDollars(); both say the same sum, 999900 cents being $9999.00. The first text is given
// three strings (fee, kind, amount) and the second two (fee, amount), so each must keep that many
// placeholders.
const Invoice::Limit Invoice::Queensland{999900, "The %s (%s) (%s) must be between $0.00 and $9999.00",
                                         "The %s (%s) must be between $0.00 and $9999.00", 9999};
// A rate stays in cents and is not passed to wholeDollars(), so only the 9999 cents count as its
// limit; the last number is not used.
const Invoice::Limit Invoice::Rate{9999, "The %s (%s) (%s) must be between $0.00 and $99.99",
                                   "The %s (%s) must be between $0.00 and $99.99", 0};

// perYear limits the events read to the thread's year and lets the due date start afresh each
// year. countsContribution widens the event types and also picks the wording of the overdue error.
Invoice::Invoice(AvetmissExportBaseThread& thread, ModuleEnrolmentQuery& moduleEnrolments, bool countsContribution,
                 int32_t delayDays, bool perYear, bool errorEnabled)
    : _delayDays(delayDays), _multipleError(thread.detail()->invoiceMultipleError), _perYear(perYear),
      _moduleEnrolments(moduleEnrolments), _errorEnabled(errorEnabled), _countsContribution(countsContribution),
      _thread(thread)
{}

Invoice::~Invoice() = default;

void Invoice::addTotal(Total& total, AvetmissTarget target)
{
    if (_totalCount >= MaxTotals)
        throw e::Assertion("_totalCount<MaxTotals", __FILE__, __LINE__);
    // The total is a member of the derived class and is kept by address, so that reset() can set
    // it and targetOf() can find it. The last total added also decides feeTarget(), where errors
    // about the events as a whole are filed, so the order of the calls matters: Victoria and
    // Western Australia add their tuition total last.
    _totals[_totalCount] = &total;
    _targets[_totalCount] = target;
    ++_totalCount;
}

AvetmissTarget Invoice::targetOf(const Total& total) const
{
    // Compares addresses, not amounts, since two totals may hold the same sum. A total that was
    // not added gets an empty target.
    for (int at = 0; at < _totalCount; ++at)
        if (_totals[at] == &total)
            return _targets[at];
    return AvetmissTarget{};
}

AvetmissTarget Invoice::feeTarget() const { return _totalCount > 0 ? _targets[_totalCount - 1] : AvetmissTarget{}; }

void Invoice::reset(bool set)
{
    // Both clear() and zero() drop this flag along with the amounts. They differ in what they
    // leave: clear() makes the totals not set, zero() makes them set with an amount of 0.
    _employerInvoiced = false;
    for (int at = 0; at < _totalCount; ++at)
        *_totals[at] = Total{0, !set};
}

void Invoice::clear() { reset(false); }

void Invoice::zero() { reset(true); }

void Invoice::check(bool creditTransfer)
{
    // Stored before anything else runs, because the scan, the fallback and Victoria's zero() and
    // finish() read it.
    _creditTransfer = creditTransfer;
    // accumulate() adds to a total that is already set, so the amounts of the module enrolment
    // checked before must go first.
    clear();
    if (scanFeeEvents()) {
        finish();
        return;
    }
    // Reached only when the scan saw no fee event for this module enrolment. A fallback leaves its
    // totals in their reported form, so finish() must not follow it.
    if (useFallback())
        return;
    if (_errorEnabled && !isExempt()) {
        // When the enrolment has fee events that leave this module out, the error goes to the
        // module enrolment and the due date runs from the module's actual start. Otherwise it goes
        // to the enrolment and runs from commencement.
        if (hasFeeEvent())
            reportExpectedForModule();
        else
            reportExpected();
        return;
    }
    // No fee is demanded, because the error is turned off or the module is exempt, so 0 is
    // reported rather than a missing fee.
    zero();
}

// Returns whether a fee event was seen, not whether an amount was added. An event whose amounts
// are blank or out of range still gives true, so check() does not cover it with a fallback.
bool Invoice::scanFeeEvents()
{
    com::AutoreleaseScope scope;
    const framework::ModelOfChoiceItem* moduleEnrolmentType = CHOICE(AvetmissErrorType, moduleEnrolment);
    FeeEvents events;
    events.moduleEnrolment.whereEquals(moduleEnrolment());
    requireFeeTypes(events.event.type, _countsContribution);
    if (_perYear) {
        events.event.date.whereCompare(2, _thread._yearStart);
        events.event.date.whereCompare(3, _thread._nextYearStart);
    }
    int invoices = 0, contributions = 0, statements = 0;
    bool seen = false;
    // The line's amounts by its type; the rates are the event's.
    auto addLine = [&](const FeeLine& line, const fabrication::MoneyValue& tuitionRate,
                       const fabrication::MoneyValue& rplRate, const char* kind, const char* ctError) {
        // The line's type picks both the fee and the rate: a normal line takes the tuition pair,
        // an RPL line the RPL pair. A credit transfer line adds its own fee alone and no rate.
        if (line.type.is(CHOICE(FeeModuleType, normal))) {
            addOtherFee(line.otherFee, kind);
            addResourceFee(line.resourceFee, kind);
            addTuitionFee(line.tuitionFee, kind);
            addFeeRate(tuitionRate, kind);
        } else if (line.type.is(CHOICE(FeeModuleType, rpl))) {
            addOtherFee(line.otherFee, kind);
            addResourceFee(line.resourceFee, kind);
            addRplFee(line.rplFee, kind);
            addFeeRate(rplRate, kind);
        } else if (line.type.is(CHOICE(FeeModuleType, creditTransfer))) {
            // The mismatch is only reported; the fee below is added all the same.
            if (!_creditTransfer)
                _thread.addError(moduleEnrolmentType, moduleEnrolment(), feeTarget(), "%s", ctError);
            addCreditTransferFee(line.creditTransferFee, kind);
        }
    };
    // The sort is needed for the result, not for looks: the loop decides what an event replaces by
    // what came before it.
    events.selectUsing(_thread._command, &events.oldest, nullptr, 0, 0);
    while (events.fetch()) {
        seen = true;
        const fabrication::ChoiceValue& type = events.event.type;
        if (type.is(CHOICE(EventType, invoice))) {
            // An invoice takes the place of a statement before it: a statement of $100.00 and then
            // an invoice of $120.00 give $120.00, not $220.00. The totals are zeroed before the
            // employer flag is set below, because zero() resets that flag too.
            if (statements > 0)
                zero();
            ++invoices;
            if (events.event.invoice.employerInvoiced.storage().isTrue())
                _employerInvoiced = true;
            addLine(events.invoiceLine, events.event.invoice.tuitionFeeRate, events.event.invoice.rplFeeRate, "Invoice",
                    "Invoice is CT for a non-CT enrolment");
            statements = 0;
        } else if (type.is(CHOICE(EventType, statementOfFees))) {
            ++statements;
            // Before any invoice only the first statement counts: a later statement restates the
            // fees of the same enrolment (a reissue after a change) rather than adding to them, so
            // adding them up would report the fees twice. Once an invoice or a contribution is
            // seen, statements no longer count at all.
            if (invoices == 0 && contributions == 0 && statements == 1)
                addLine(events.statementLine, events.event.statement.tuitionFeeRate, events.event.statement.rplFeeRate,
                        "Statement of Fees", "Statement of Fees is CT for a non-CT enrolment");
        } else if (type.is(CHOICE(EventType, studentContributionFee))) {
            // A contribution takes the place of an earlier statement in the same way.
            if (statements > 0)
                zero();
            ++contributions;
            addStudentContributionFee(events.studentContributionFee, "Student Contribution Fee");
            statements = 0;
        } else {
            // requireFeeTypes() lets only the types handled above through, so this is reached only
            // if its list and this chain come to differ.
            events.close();
            throw e::Assertion("query_event_type.is(EventType_studentContributionFee)", __FILE__, __LINE__);
        }
    }
    if (contributions > 0 && invoices > 0)
        _thread.addError(moduleEnrolmentType, moduleEnrolment(), feeTarget(),
                         "Mixed Invoice and Student Contribution Fee events");
    // The errors do not change the tally: two invoices with a fee of $50.00 each give $100.00
    // whether or not this setting adds an error.
    if (invoices > 1 && _multipleError)
        _thread.addError(moduleEnrolmentType, moduleEnrolment(), feeTarget(),
                         "Multiple Invoice events found (turn off error to tally instead)");
    if (contributions > 1 && _multipleError)
        _thread.addError(moduleEnrolmentType, moduleEnrolment(), feeTarget(),
                         "Multiple Student Contribution Fee events found (turn off error to tally instead)");
    return seen;
}

bool Invoice::hasFeeEvent()
{
    com::AutoreleaseScope scope;
    EnrolmentEvents events;
    events.enrolment.whereEquals(enrolment());
    requireFeeTypes(events.type, _countsContribution);
    // These year limits must match those in scanFeeEvents(). If they did not, an event of another
    // year would move the error from the enrolment to the module enrolment.
    if (_perYear) {
        events.date.whereCompare(2, _thread._yearStart);
        events.date.whereCompare(3, _thread._nextYearStart);
    }
    return events.countOn(_thread._command) > 0;
}

void Invoice::expected(com::Clock due, const framework::ModelOfChoiceItem* type, int32_t identity)
{
    // The delay runs from the given date, and the due day itself already counts as overdue. With a
    // delay of 30 days, a start on 10 March is due on 9 April, and the error is added from 9 April
    // on.
    if (!due.isNull())
        due.addDays(_delayDays);
    // For a yearly fee, a due date before this year is counted again from the start of the year.
    // With a delay of 30 days and a year that starts on 1 January, a start in March of last year
    // becomes due on 31 January. A start on 20 December was due on 19 January, which is already in
    // this year, and stays.
    if (_perYear && !due.isNull() && due.days() < _thread._yearStart.days()) {
        due = _thread._yearStart;
        due.addDays(_delayDays);
    }
    // A due date that is not set is due now.
    if (due.isNull() || _thread._today.days() >= due.days()) {
        _thread.addError(type, identity, feeTarget(), "%s expected by %s",
                         _countsContribution ? "Student Contribution Fee" : "Invoice / Statement of Fees",
                         due.relativeDateText(true));
        // The totals stay not set as check() cleared them, so an overdue fee is not reported as
        // $0.00.
        return;
    }
    // The fee is not due yet, so 0 stands for it until then.
    zero();
}

void Invoice::reportExpected()
{
    com::Clock due;
    _moduleEnrolments.dates.commencement(due);
    expected(due, CHOICE(AvetmissErrorType, enrolment), enrolment());
}

void Invoice::reportExpectedForModule()
{
    expected(_moduleEnrolments.actualStartDate.storage().clock(), CHOICE(AvetmissErrorType, moduleEnrolment),
             moduleEnrolment());
}

void Invoice::accumulate(Total& total, const fabrication::MoneyValue& amount, const char* fee, const char* kind,
                         const Limit& limit, bool nullAsZero)
{
    const AvetmissTarget target = targetOf(total);
    const framework::ModelOfChoiceItem* type = CHOICE(AvetmissErrorType, moduleEnrolment);
    // A blank that is not allowed leaves the total as it was, so a total that gets nothing but
    // blanks ends not set.
    if (amount.storage().isNull() && !nullAsZero) {
        _thread.addError(type, moduleEnrolment(), target, "The %s (%s) must not be blank", fee, kind);
        return;
    }
    // The total counts as set before the range check below, so an amount out of range leaves 0
    // rather than a missing fee. With the Queensland limit, a single amount of 1000000 cents
    // ($10000.00) adds an error and the total stays at 0.
    if (total.notSet)
        total = Total{0, false};
    const int32_t cents = amount.storage().value();
    if (cents < 0 || cents > limit.cents) {
        _thread.addError(type, moduleEnrolment(), target, limit.range, fee, kind, com::formatMoney(cents));
        return;
    }
    total.amount += cents;
}

void Invoice::wholeDollars(Total& total, const char* fee, const Limit& limit)
{
    // Raised to the next whole dollar, in 64 bits: a tally of several invoices may pass 2^31 cents
    // less 99.
    const int64_t dollars = (int64_t(total.amount) + 99) / 100;
    // Capped so that the amount times 100, needed for the message below, still fits in 32 bits.
    const int32_t reported = dollars > INT32_MAX / 100 ? INT32_MAX / 100 : int32_t(dollars);
    // Each amount has passed its own limit by now, but their sum may not: two tuition fees of
    // $60000.00 pass one by one and fail here as $120000.00. The sum is stored even so.
    if (dollars > limit.wholeDollars)
        _thread.addError(CHOICE(AvetmissErrorType, moduleEnrolment), moduleEnrolment(), targetOf(total), limit.dollars,
                         fee, com::formatMoney(reported * 100));
    // From here the total holds dollars, not cents: 12345 cents become 124. A second call, or an
    // accumulate() after this, would mix the two units, so this belongs at the very end of a
    // check.
    total.amount = reported;
}

// ---- Queensland -------------------------------------------------------------------------------

AvetmissExportBaseThread::InvoiceQld::InvoiceQld(AvetmissExportBaseThread& thread,
                                                 ModuleEnrolmentQuery& moduleEnrolments)
    : Invoice(thread, moduleEnrolments, true, thread.detail()->studentContributionFeeDelayDays, false,
              thread.detail()->studentContributionFeeError)
{
    addTotal(_studentContributionFee, TuitionFee);
}

void AvetmissExportBaseThread::InvoiceQld::addStudentContributionFee(const fabrication::MoneyValue& amount,
                                                                     const char* kind)
{
    accumulate(_studentContributionFee, amount, "Student Contribution Fee", kind, Queensland);
}

void AvetmissExportBaseThread::InvoiceQld::addTuitionFee(const fabrication::MoneyValue& amount, const char* kind)
{
    // An invoice's or statement's tuition fee goes into the same total as a contribution event's
    // fee, and under the same name in messages, since a single figure is reported for both.
    accumulate(_studentContributionFee, amount, "Student Contribution Fee", kind, Queensland);
}

void AvetmissExportBaseThread::InvoiceQld::finish()
{
    // A total that no amount reached stays not set; rounding it would report a fee of 0 that
    // nobody entered.
    if (!_studentContributionFee.notSet)
        wholeDollars(_studentContributionFee, "Student Contribution Fee", Queensland);
}

// ---- Victoria ---------------------------------------------------------------------------------

AvetmissExportBaseThread::InvoiceVic::InvoiceVic(AvetmissExportBaseThread& thread,
                                                 ModuleEnrolmentQuery& moduleEnrolments,
                                                 const fabrication::MoneyValue& enrolmentRate)
    : Invoice(thread, moduleEnrolments, false, thread.detail()->tuitionFeeRateDelayDays,
              thread.policy().get(Policy::tuitionFeeRateEachYear), thread.detail()->tuitionFeeRateError),
      _enrolmentRate(enrolmentRate)
{
    addTotal(_otherFee, OtherFees);
    addTotal(_tuitionFeeRate, TuitionFee);
}

// The rate kept on the enrolment stands in for missing events, and is used only if it is filled
// in; a rate of $0.00 counts as filled in. Other fees are then reported as 0.
bool AvetmissExportBaseThread::InvoiceVic::useFallback()
{
    if (_enrolmentRate.storage().isNull())
        return false;
    _otherFee = Total{0, false};
    _tuitionFeeRate = Total{_enrolmentRate.storage().value(), false};
    // The range is checked before the credit transfer case below, so a bad rate is reported for a
    // credit transfer too, although its rate is then dropped.
    if (_tuitionFeeRate.amount > Rate.cents || _tuitionFeeRate.amount < 0) {
        _thread.addError(CHOICE(AvetmissErrorType, enrolment), enrolment(), TuitionFee,
                         "The Tuition Fee Rate (%s) must be between $0.00 and $99.99",
                         com::formatMoney(_tuitionFeeRate.amount));
        _tuitionFeeRate.amount = 0;
    }
    if (_creditTransfer)
        _tuitionFeeRate = Total{};
    return true;
}

void AvetmissExportBaseThread::InvoiceVic::zero()
{
    Invoice::zero();
    // As a credit transfer's invoice gives it: none, where a rate of 0 would say the unit was
    // taught free of charge.
    if (_creditTransfer)
        _tuitionFeeRate = Total{};
}

void AvetmissExportBaseThread::InvoiceVic::addCreditTransferFee(const fabrication::MoneyValue& amount, const char* kind)
{
    // Credit transfer, other and resource fees share this one total, and each keeps its own name
    // in messages. The final true lets a blank through, so an empty fee column is not an error
    // here as an empty rate is.
    accumulate(_otherFee, amount, "Credit Transfer Fee", kind, Common, true);
}

void AvetmissExportBaseThread::InvoiceVic::addOtherFee(const fabrication::MoneyValue& amount, const char* kind)
{
    accumulate(_otherFee, amount, "Other Fee", kind, Common, true);
}

void AvetmissExportBaseThread::InvoiceVic::addResourceFee(const fabrication::MoneyValue& amount, const char* kind)
{
    accumulate(_otherFee, amount, "Resource Fee", kind, Common, true);
}

void AvetmissExportBaseThread::InvoiceVic::addFeeRate(const fabrication::MoneyValue& amount, const char* kind)
{
    accumulate(_tuitionFeeRate, amount, "Tuition Fee Rate", kind, Rate);
}

void AvetmissExportBaseThread::InvoiceVic::finish()
{
    // A credit transfer reports no rate, whatever its events added to one, but does report other
    // fees, as 0 when there were none.
    if (_creditTransfer) {
        _tuitionFeeRate = Total{};
        if (_otherFee.notSet)
            _otherFee = Total{0, false};
        wholeDollars(_otherFee, "Other Fee", Common);
        return;
    }
    // Each rate was checked as it was added, but the rates of several events add up: $60.00 and
    // $50.00 make 11000 cents, above the 9999 allowed. The rate stays in cents, while the other
    // fee below is rounded up to dollars.
    if (!_tuitionFeeRate.notSet && _tuitionFeeRate.amount > Rate.cents)
        _thread.addError(CHOICE(AvetmissErrorType, moduleEnrolment), moduleEnrolment(), TuitionFee, Rate.dollars,
                         "Tuition Fee Rate", com::formatMoney(_tuitionFeeRate.amount));
    if (!_otherFee.notSet)
        wholeDollars(_otherFee, "Other Fee", Common);
}

// ---- Western Australia ------------------------------------------------------------------------

AvetmissExportBaseThread::InvoiceWA::InvoiceWA(AvetmissExportBaseThread& thread, ModuleEnrolmentQuery& moduleEnrolments)
    : Invoice(thread, moduleEnrolments, false, 0, false, thread.detail()->invoiceError)
{
    addTotal(_resourceFee, ResourceFee);
    addTotal(_tuitionFee, CourseFee);
}

bool AvetmissExportBaseThread::InvoiceWA::useFallback()
{
    if (!Installation::tuitionFeeFromHours())
        return false;
    // Sets the resource fee to 0 and marks it as set; the tuition fee is then replaced by the one
    // worked out from the hours.
    zero();
    // 196 cents an hour, reported in whole dollars like a fee found in events.
    _tuitionFee = Total{int32_t(std::min<int64_t>(int64_t(_hours) * HourlyCents, INT32_MAX)), false};
    // The product is taken in 64 bits and capped before it gets here. For 33 hours it is 6468
    // cents, reported as 65 dollars.
    wholeDollars(_tuitionFee, "Tuition Fee", Common);
    return true;
}

void AvetmissExportBaseThread::InvoiceWA::addResourceFee(const fabrication::MoneyValue& amount, const char* kind)
{
    accumulate(_resourceFee, amount, "Resource Fee", kind, Common);
}

void AvetmissExportBaseThread::InvoiceWA::addRplFee(const fabrication::MoneyValue& amount, const char* kind)
{
    // RPL and tuition fees share one total, as both are reported as the course fee; only the name
    // in messages differs.
    accumulate(_tuitionFee, amount, "RPL Fee", kind, Common);
}

void AvetmissExportBaseThread::InvoiceWA::addTuitionFee(const fabrication::MoneyValue& amount, const char* kind)
{
    accumulate(_tuitionFee, amount, "Tuition Fee", kind, Common);
}

bool AvetmissExportBaseThread::InvoiceWA::isExempt()
{
    const odbc::Date& start = _moduleEnrolments.actualStartDate.storage();
    // Exempts a module with no actual start or one that started in 2014 or before: a start on 31
    // December 2014 is exempt, one on 1 January 2015 is not. This only keeps check() from asking
    // for missing fees; events that do exist are still added up.
    return start.isNull() || start.year() <= 2014;
}

void AvetmissExportBaseThread::InvoiceWA::finish()
{
    // The two totals are rounded up apart from each other: $10.20 and $5.30 are reported as 11 and
    // 6, though together they are $15.50.
    if (!_resourceFee.notSet)
        wholeDollars(_resourceFee, "Resource Fee", Common);
    if (!_tuitionFee.notSet)
        wholeDollars(_tuitionFee, "Tuition Fee", Common);
}
