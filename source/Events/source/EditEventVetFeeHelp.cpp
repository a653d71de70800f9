/*
 * Four kinds of loan event for units of study: the invoice notice, the assistance notice, the link
 * between modules and units, and the mark. The invoice notice takes tuition and upfront amounts,
 * and works out loan, fee and debt for each unit and in total, first on the record of a new event
 * and then through its entries whenever one changes. The assistance notice computes nothing: it
 * shows a stored invoice notice and makes the event's units follow it. Amounts are whole cents,
 * summed in 64 bits and narrowed only after a range check. The openers at the end build a page,
 * attach the right delegate and start it.
 */
#include "Events/EditEventVetFeeHelp.h"

#include <limits>

#include "AttachDelegate.h"
#include "Events/EditEventPage.h"
#include "VetFeeHelpNotice.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/GridWriter.h"
#include "entries/SectWriter.h"
#include "odbc/odbcException.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableField.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/ModelOfTableRefer.h"
#include "schema/ModelOfTableString.h"
#include "toolkit/qvField.h"
#include "values/comMoney.h"

// ---- Loan arithmetic ----------------------------------------------------------------------------

namespace vetfeehelp {

namespace {

// Both ends are included: 2147483647 passes and 2147483648 does not. The test has to come before a
// cast to 32 bits, which would otherwise change the amount.
bool fitsInCents(std::int64_t amount)
{
    return amount >= std::numeric_limits<std::int32_t>::min() && amount <= std::numeric_limits<std::int32_t>::max();
}

}  // namespace

// Works out the loan, its fee and the debt. Tuition of 150000 cents with 50000 paid upfront at
// percent 0 gives a loan of 100000, a fee of 0 and a debt of 100000. The result is written at the
// very end, so when this returns false the caller's Loan is as it was. A loan below zero is
// accepted as long as it fits.
bool loanOf(std::int64_t tuitionFee, std::int64_t upfrontPayment, std::int32_t percent, Loan& out)
{
    const std::int64_t loan = tuitionFee - upfrontPayment;
    if (!fitsInCents(loan))
        return false;
    // The fee of a loan that fits is at most twice the loan for any percent a column holds, so
    // the 64-bit debt below cannot overflow; whether it fits in cents is asked all the same.
    std::int32_t fee = 0;
    try {
        // A rate that cannot be applied is reported like an amount that does not fit, so callers
        // have one kind of failure to deal with.
        fee = com::applyRate(static_cast<std::int32_t>(loan), percent);
    } catch (const e::Failure&) {
        return false;
    }
    const std::int64_t debt = loan + fee;
    if (!fitsInCents(debt))
        return false;
    out.loan = static_cast<std::int32_t>(loan);
    out.fee = fee;
    out.debt = static_cast<std::int32_t>(debt);
    return true;
}

// The three listed codes carry no loan fee; any other code gets 2000.
std::int32_t loanFeePercentFor(const com::String& nationalCode)
{
    for (const char* subsidised : {"11", "13", "15"})
        if (nationalCode == com::String(subsidised))
            return 0;
    return 2000;
}

// A percent below 1 reads "No", so 0 does; 2000 reads "Yes, " followed by the formatted percent.
com::String loanFeeText(std::int32_t percent)
{
    if (percent < 1)
        return com::String("No");
    return com::String::formatted("Yes, %s", com::formatPercent(percent));
}

}  // namespace vetfeehelp

namespace editeventvetfeehelp {

using vetfeehelp::Loan;

// The unit of study's fees and the national code of its enrolment's default funding.
class UnitFee : public fabrication::Query {
public:
    // Each reference is the container of the next, so loading one enrolment row reaches the fees
    // through the unit of study and the national code through enrolment, funding and funding type.
    // The members must be declared in this order, since each is built from one before it.
    UnitFee()
        : Query(schema::table::UnitOfStudyEnrolment),
          unitOfStudy(*this, schema::column::UnitOfStudyEnrolment_unitOfStudy),
          tuitionFee(unitOfStudy, schema::column::UnitOfStudy_tuitionFee),
          tuitionFeeSubsidised(unitOfStudy, schema::column::UnitOfStudy_tuitionFeeSubsidised),
          enrolment(*this, schema::column::UnitOfStudyEnrolment_enrolment),
          defaultFunding(enrolment, schema::column::Enrolment_defaultFunding),
          fundingType(defaultFunding, schema::column::Funding_type),
          codeNational(fundingType, schema::column::FundingType_codeNational)
    {}
    fabrication::ReferValue unitOfStudy;
    fabrication::MoneyValue tuitionFee;
    fabrication::MoneyValue tuitionFeeSubsidised;
    fabrication::ReferValue enrolment;
    fabrication::ReferValue defaultFunding;
    fabrication::ReferValue fundingType;
    fabrication::ClassificationValue codeNational;
};

// The row of the identity; false when there is none.
bool loadIfThere(fabrication::Query& query, std::int32_t identity)
{
    // An identity of 0 stands for an empty reference, so it is answered without a query. Of the
    // errors load can raise, only a missing record becomes false; the others go on to the caller.
    if (identity == 0)
        return false;
    try {
        query.load(identity);
    } catch (const e::RecordNotFound&) {
        return false;
    }
    return true;
}

com::String codeOf(const fabrication::ClassificationValue& code)
{
    return code.isNull() ? com::String("") : code.code();
}

// The unit's fee by its enrolment's funding: the full fee for code "20", the subsidised fee for
// "11"; none for any other code, for a missing row or an empty fee.
bool feeOf(std::int32_t unitOfStudyEnrolment, std::int32_t& fee)
{
    UnitFee unit;
    if (!loadIfThere(unit, unitOfStudyEnrolment))
        return false;
    const com::String code = codeOf(unit.codeNational);
    // Codes "13" and "15" have no loan fee percent but no fee here either, so a new notice leaves
    // the tuition, loan, fee and debt of such a unit unset.
    const fabrication::MoneyValue* chosen = code == com::String("20") ? &unit.tuitionFee
        : code == com::String("11")                                   ? &unit.tuitionFeeSubsidised
                                                                      : nullptr;
    // The caller's fee is written only on the way to true.
    if (chosen == nullptr || chosen->isNull())
        return false;
    fee = chosen->storage().value();
    return true;
}

// An amount entry takes a new value only when it changes, and a clear leaves an empty one alone.
void show(fabrication::MoneyEntry& entry, std::int32_t cents)
{
    // An empty entry is filled even when the amount is 0, because empty and zero mean different
    // things to recalculate: the first blanks a total, the second adds nothing to it.
    if (!entry.value().isNull() && entry.holdsNumber(cents))
        return;
    entry.setAmount(cents);
}

void clear(fabrication::MoneyEntry& entry)
{
    if (!entry.value().isNull())
        entry.clear();
}

// The three amounts belong to one calculation, so they are shown together or, for a null pointer,
// emptied together. No old debt stays beside a loan that could not be worked out.
void showLoan(fabrication::MoneyEntry& loan, fabrication::MoneyEntry& fee, fabrication::MoneyEntry& debt,
              const Loan* amounts)
{
    if (amounts == nullptr) {
        clear(loan);
        clear(fee);
        clear(debt);
        return;
    }
    show(loan, amounts->loan);
    show(fee, amounts->fee);
    show(debt, amounts->debt);
}

// The amount the entry holds when it is one, not negative.
bool amountOf(const fabrication::MoneyEntry& entry, std::int32_t& cents)
{
    // Empty and negative entries both give false. A negative amount may already have been put into
    // cents by then, so callers must go by the result before they use it.
    return entry.amountIfSet(cents) && cents >= 0;
}

void writeDisabledField(fabrication::GridWriter& writer, fabrication::EntryWithFocus& entry, bool disabled)
{
    writer.newCell();
    writer.writeField(entry);
    // Passing false leaves the entry as it is; it does not enable one that was disabled elsewhere.
    if (disabled)
        entry.setEnabled(false);
}

std::int32_t identityOf(const fabrication::ReferValue& refer) { return refer.isNull() ? 0 : refer.identity(); }

}  // namespace editeventvetfeehelp

// ---- Invoice notice -----------------------------------------------------------------------------

EditEventDelegate_vetFeeHelpIn::EditEventDelegate_vetFeeHelpIn(EditEventPage& page, Item* type)
    : EditEventDelegate(page, type), censusDateEntry(page, page.record.vetFeeHelpIn.censusDate),
      loanFeeAddedEntry(page, page.record.vetFeeHelpIn.loanFeeAdded),
      loanFeePercentEntry(page, page.record.vetFeeHelpIn.loanFeePercent),
      tuitionFeeTotalEntry(page, page.record.vetFeeHelpIn.tuitionFeeTotal),
      upfrontPaymentTotalEntry(page, page.record.vetFeeHelpIn.upfrontPaymentTotal),
      loanTotalEntry(page, page.record.vetFeeHelpIn.loanTotal),
      loanFeeTotalEntry(page, page.record.vetFeeHelpIn.loanFeeTotal),
      debtTotalEntry(page, page.record.vetFeeHelpIn.debtTotal), moduleRows(page, page.record.modules),
      unitOfStudyRows(page, page.record.unitsOfStudy), _grid(std::make_unique<UnitOfStudyGrid>(*this))
{
    loanFeeAddedEntry.setForceTick(true);
}

void EditEventDelegate_vetFeeHelpIn::create(EditEventPage& page, Item* type)
{
    events::attachNew<EditEventDelegate_vetFeeHelpIn>(page, type);
}

std::vector<EditEventDelegate_vetFeeHelpIn::UnitOfStudy*> EditEventDelegate_vetFeeHelpIn::unitRows() const
{
    return editeventmodules::rowsOf<UnitOfStudy>(unitOfStudyRows, "unitOfStudy!=0");
}

void EditEventDelegate_vetFeeHelpIn::fillNewFromEnrolment()
{
    page().fillUnitsOfStudyNextCensus(record().vetFeeHelpIn.censusDate);
}

// The credit transfer starts as false and not as empty, since its tick does not allow null.
void EditEventDelegate_vetFeeHelpIn::initUnitOfStudyRow(EventAlter::UnitOfStudy& unit)
{
    unit.vetFeeHelpIn.setPresent(true);
    unit.vetFeeHelpIn.creditTransfer.storage().setBoolean(false);
}

// Fills a new notice from the funding code of the enrolment and the fees of its units. It writes
// to the record's values directly, not through the entries. Two units at 100000 and 150000 cents
// give a tuition total of 250000. If the second has no fee, the first still gets its amounts, but
// of the totals only the upfront 0 is set. With no units the totals are all 0.
void EditEventDelegate_vetFeeHelpIn::initNew()
{
    EventAlter::VetFeeHelpIn& notice = record().vetFeeHelpIn;
    const std::int32_t percent =
        vetfeehelp::loanFeePercentFor(editeventvetfeehelp::codeOf(page().record.defaultFunding.type.codeNational));
    notice.loanFeePercent.storage().set(percent);
    // Held in 64 bits so that adding up fees of 32 bits each does not overflow; loanOf checks the
    // sum before it is narrowed.
    std::int64_t total = 0;
    bool everyFee = true;
    decltype(record().unitsOfStudy)::Iterate each(record().unitsOfStudy);
    while (EventAlter::UnitOfStudy* unit = each.next()) {
        EventAlter::UnitOfStudy::VetFeeHelpIn& amounts = unit->vetFeeHelpIn;
        // Set before the fee is looked up, so a unit without a known fee still has an upfront
        // payment. Typing its tuition fee is then enough for recalculate, which needs both.
        amounts.upfrontPayment.storage().set(0);
        std::int32_t fee = 0;
        vetfeehelp::Loan loan;
        // The loan is filled only when both calls succeed, and the order matters: loanOf needs the
        // fee that feeOf has found.
        if (!editeventvetfeehelp::feeOf(editeventvetfeehelp::identityOf(unit->unitOfStudyEnrolment), fee) ||
            !vetfeehelp::loanOf(fee, 0, percent, loan)) {
            everyFee = false;
            continue;
        }
        amounts.tuitionFee.storage().set(fee);
        amounts.loan.storage().set(loan.loan);
        amounts.loanFee.storage().set(loan.fee);
        amounts.debt.storage().set(loan.debt);
        total += fee;
    }
    notice.upfrontPaymentTotal.storage().set(0);
    vetfeehelp::Loan totals;
    // The total fee is worked out on the summed loan, not added up from the units, so rounding can
    // make it differ from the sum of their fees by some cents.
    if (everyFee && vetfeehelp::loanOf(total, 0, percent, totals)) {
        // With nothing paid upfront the loan equals the tuition total, and totals.loan is that sum
        // already checked and narrowed.
        notice.tuitionFeeTotal.storage().set(totals.loan);
        notice.loanTotal.storage().set(totals.loan);
        notice.loanFeeTotal.storage().set(totals.fee);
        notice.debtTotal.storage().set(totals.debt);
    }
}

void EditEventDelegate_vetFeeHelpIn::afterLoad()
{
    EventAlter::VetFeeHelpIn& notice = record().vetFeeHelpIn;
    notice.setPresent(true);
    // A notice stored without a percent would otherwise stop the first recalculation: it reads
    // as no loan fee.
    if (notice.loanFeePercent.isNull())
        notice.loanFeePercent.storage().set(0);
    // The tick follows from the percent at each load: any percent above 0 ticks it. The null case
    // has to be filled in first, because the value is read here.
    notice.loanFeeAdded.storage().setBoolean(notice.loanFeePercent.storage().value() > 0);
}

// afterLoad gives both of these a value, and recalculation builds on them, so the user may not
// empty them.
bool EditEventDelegate_vetFeeHelpIn::entryAllowsNull(fabrication::Entry* entry)
{
    if (entry == &loanFeeAddedEntry || entry == &loanFeePercentEntry)
        return false;
    return EditEventDelegate::entryAllowsNull(entry);
}

// Passes an edit on to recalculate. A change of the tick sets the percent first, as recalculate
// reads it back from that entry. For a unit the rows are searched for the entry that changed, and
// the search ends at the first match; entries that feed no calculation fall through without
// effect.
void EditEventDelegate_vetFeeHelpIn::entryChanged(fabrication::Entry* entry, bool, bool)
{
    if (entry == &loanFeeAddedEntry) {
        loanFeePercentEntry.setPercent(loanFeeAddedEntry.booleanValue() ? 2000 : 0);
        recalculate();
        return;
    }
    for (UnitOfStudy* row : unitRows()) {
        if (entry == &row->creditTransferEntry) {
            const bool ticked = row->creditTransfer();
            // A credited unit has nothing to pay, so its two amounts become 0 and are locked.
            // Removing the tick unlocks them but leaves the zeros, as the earlier amounts are not
            // kept.
            row->tuitionFeeEntry.setEnabled(!ticked);
            row->upfrontPaymentEntry.setEnabled(!ticked);
            if (ticked) {
                editeventvetfeehelp::show(row->tuitionFeeEntry, 0);
                editeventvetfeehelp::show(row->upfrontPaymentEntry, 0);
            }
            recalculate();
            return;
        }
        if (entry == &row->tuitionFeeEntry || entry == &row->upfrontPaymentEntry) {
            recalculate();
            return;
        }
    }
}

// Works out each unit and then the totals. A missing amount blanks only what depends on it. Take
// two units with tuition 100000 and empty, and upfront 0 and 0: the first unit shows its loan, the
// second shows none, the tuition total is emptied, the upfront total shows 0, and the loan, fee
// and debt totals are emptied.
void EditEventDelegate_vetFeeHelpIn::recalculate()
{
    std::int32_t percent = 0;
    // An empty percent is no loan fee (the tick unticked), never an internal error.
    if (!loanFeePercentEntry.percentIfSet(percent))
        percent = 0;
    std::int64_t tuitionSum = 0;
    std::int64_t upfrontSum = 0;
    bool tuitionValid = true;
    bool upfrontValid = true;
    for (UnitOfStudy* row : unitRows()) {
        // A unit that is not present adds nothing to the totals and cannot make them invalid; its
        // own amounts stay as they are.
        if (!row->present())
            continue;
        std::int32_t tuition = 0;
        std::int32_t upfront = 0;
        const bool tuitionHeld = editeventvetfeehelp::amountOf(row->tuitionFeeEntry, tuition);
        const bool upfrontHeld = editeventvetfeehelp::amountOf(row->upfrontPaymentEntry, upfront);
        // One missing amount makes its column invalid for good, whatever the later rows hold. The
        // two columns are judged apart, so a missing tuition fee leaves the upfront total
        // standing.
        tuitionValid = tuitionValid && tuitionHeld;
        upfrontValid = upfrontValid && upfrontHeld;
        if (tuitionHeld)
            tuitionSum += tuition;
        if (upfrontHeld)
            upfrontSum += upfront;
        vetfeehelp::Loan loan;
        const bool computed = tuitionHeld && upfrontHeld && vetfeehelp::loanOf(tuition, upfront, percent, loan);
        editeventvetfeehelp::showLoan(row->loanEntry, row->loanFeeEntry, row->debtEntry, computed ? &loan : nullptr);
    }
    // A sum past what a money column holds is as good as none.
    vetfeehelp::Loan bound;
    // Used here purely as a range check: with nothing paid and percent 0, the loan is the sum
    // itself. A sum of 2147483648 fails, which is what makes the narrowing casts below exact. The
    // amounts put into bound are not used.
    tuitionValid = tuitionValid && vetfeehelp::loanOf(tuitionSum, 0, 0, bound);
    upfrontValid = upfrontValid && vetfeehelp::loanOf(upfrontSum, 0, 0, bound);
    if (tuitionValid)
        editeventvetfeehelp::show(tuitionFeeTotalEntry, static_cast<std::int32_t>(tuitionSum));
    else
        editeventvetfeehelp::clear(tuitionFeeTotalEntry);
    if (upfrontValid)
        editeventvetfeehelp::show(upfrontPaymentTotalEntry, static_cast<std::int32_t>(upfrontSum));
    else
        editeventvetfeehelp::clear(upfrontPaymentTotalEntry);
    vetfeehelp::Loan totals;
    // As in initNew, the fee comes from the summed loan and can differ from the added unit fees by
    // rounding.
    const bool computed = tuitionValid && upfrontValid && vetfeehelp::loanOf(tuitionSum, upfrontSum, percent, totals);
    editeventvetfeehelp::showLoan(loanTotalEntry, loanFeeTotalEntry, debtTotalEntry, computed ? &totals : nullptr);
}

void EditEventDelegate_vetFeeHelpIn::writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form)
{
    writeDate(form);
    form.writeEntry(censusDateEntry);
    form.writeEntry(loanFeeAddedEntry);
    form.writeEntry(loanFeePercentEntry);
    // The percent follows the tick.
    loanFeePercentEntry.setEnabled(false);
    writeSubjectAndComment(form);
    form.closeBlock();
    _grid->writeSection(section);
}

EditEventDelegate_vetFeeHelpIn::UnitOfStudy::UnitOfStudy(EditEventPage& page, EventAlter::UnitOfStudy& record)
    : EditEventDelegate::UnitOfStudy(page, record), creditTransferEntry(*this, record.vetFeeHelpIn.creditTransfer),
      tuitionFeeEntry(*this, record.vetFeeHelpIn.tuitionFee),
      upfrontPaymentEntry(*this, record.vetFeeHelpIn.upfrontPayment), loanEntry(*this, record.vetFeeHelpIn.loan),
      loanFeeEntry(*this, record.vetFeeHelpIn.loanFee), debtEntry(*this, record.vetFeeHelpIn.debt)
{
    creditTransferEntry.setForceTick(true);
}

// The calculation reads the tick as yes or no, and initUnitOfStudyRow gives new units a no to
// start from.
bool EditEventDelegate_vetFeeHelpIn::UnitOfStudy::allowsNull(fabrication::Entry* entry)
{
    if (entry == &creditTransferEntry)
        return false;
    return EditEventDelegate::UnitOfStudy::allowsNull(entry);
}

bool EditEventDelegate_vetFeeHelpIn::UnitOfStudy::creditTransfer() const { return creditTransferEntry.booleanValue(); }

void EditEventDelegate_vetFeeHelpIn::UnitOfStudy::writeCells(fabrication::GridWriter& writer, bool present)
{
    // An absent unit still fills its six cells, one for each entry of LoanHeaders, so the columns
    // stay in line. A new column means changing the headers, this count and the fields below.
    if (!present) {
        for (int cell = 0; cell < 6; ++cell)
            writer.newCell();
        return;
    }
    // The same lock that entryChanged sets on a tick is applied again here, so it holds when the
    // grid is written anew. Loan, fee and debt are disabled in every case because recalculate
    // fills them.
    const bool transferred = creditTransfer();
    editeventvetfeehelp::writeDisabledField(writer, creditTransferEntry, false);
    editeventvetfeehelp::writeDisabledField(writer, tuitionFeeEntry, transferred);
    editeventvetfeehelp::writeDisabledField(writer, upfrontPaymentEntry, transferred);
    editeventvetfeehelp::writeDisabledField(writer, loanEntry, true);
    editeventvetfeehelp::writeDisabledField(writer, loanFeeEntry, true);
    editeventvetfeehelp::writeDisabledField(writer, debtEntry, true);
}

EditEventDelegate_vetFeeHelpIn::UnitOfStudyGrid::UnitOfStudyGrid(EditEventDelegate_vetFeeHelpIn& delegate)
    : EditEventDelegate::UnitOfStudyGrid(delegate, delegate.unitOfStudyRows, delegate.moduleRows), _notice(delegate)
{}

namespace editeventvetfeehelp {

// The order is shared: writeCells of the invoice notice and the rows of writeLinkedNotice put
// credit transfer, tuition fee, upfront payment, loan, fee and debt in this sequence.
constexpr const char* LoanHeaders[] = {
    "{VetFeeHelpInUnitOfStudy.creditTransfer-}", "{VetFeeHelpInUnitOfStudy.tuitionFee}",
    "{VetFeeHelpInUnitOfStudy.upfrontPayment-}", "{VetFeeHelpInUnitOfStudy.loan}",
    "{VetFeeHelpInUnitOfStudy.loanFee}",         "{VetFeeHelpInUnitOfStudy.debt}",
};

void writeLoanHeaders(fabrication::GridWriter& writer)
{
    for (const char* header : LoanHeaders)
        writer.writeTextCell(com::String(header));
}

}  // namespace editeventvetfeehelp

void EditEventDelegate_vetFeeHelpIn::UnitOfStudyGrid::writeHeaders(fabrication::GridWriter& writer)
{
    editeventvetfeehelp::writeLoanHeaders(writer);
}

void EditEventDelegate_vetFeeHelpIn::UnitOfStudyGrid::writeUnitCells(fabrication::GridWriter& writer,
                                                                     EditEventDelegate::UnitOfStudy& row, bool present)
{
    row.writeCells(writer, present);
}

// The totals are shown in fields, but disabled, since recalculate supplies them. The label spans
// three columns so that the five amounts end up under the last five headers.
void EditEventDelegate_vetFeeHelpIn::UnitOfStudyGrid::writeFooter(fabrication::GridWriter& writer)
{
    writer.addRow();
    writer.newCellSpan(3, 1);
    writer.writeText(com::String("Total:"));
    for (fabrication::MoneyEntry* total :
         {&_notice.tuitionFeeTotalEntry, &_notice.upfrontPaymentTotalEntry, &_notice.loanTotalEntry,
          &_notice.loanFeeTotalEntry, &_notice.debtTotalEntry})
        editeventvetfeehelp::writeDisabledField(writer, *total, true);
}

// ---- Commonwealth assistance notice -------------------------------------------------------------

EditEventDelegate_vetFeeHelpCan::InEvent::InEvent()
    : Query(schema::table::VetFeeHelpIn), event(*this, schema::column::VetFeeHelpIn_event),
      eventDate(event, schema::column::Event_date), censusDate(*this, schema::column::VetFeeHelpIn_censusDate),
      loanFeePercent(*this, schema::column::VetFeeHelpIn_loanFeePercent),
      tuitionFeeTotal(*this, schema::column::VetFeeHelpIn_tuitionFeeTotal),
      upfrontPaymentTotal(*this, schema::column::VetFeeHelpIn_upfrontPaymentTotal),
      loanTotal(*this, schema::column::VetFeeHelpIn_loanTotal),
      loanFeeTotal(*this, schema::column::VetFeeHelpIn_loanFeeTotal),
      debtTotal(*this, schema::column::VetFeeHelpIn_debtTotal)
{}

EditEventDelegate_vetFeeHelpCan::InEvent::~InEvent() = default;

EditEventDelegate_vetFeeHelpCan::InUnitOfStudyQuery::UnitOfStudyEvent::UnitOfStudyEvent(
    fabrication::ValueContainer& container)
    : ReferValue(container, schema::column::VetFeeHelpInUnitOfStudy_unitOfStudy),
      event(*this, schema::column::UnitOfStudyEvent_event),
      unitOfStudyEnrolment(*this, schema::column::UnitOfStudyEvent_unitOfStudyEnrolment)
{}

EditEventDelegate_vetFeeHelpCan::InUnitOfStudyQuery::UnitOfStudyEvent::~UnitOfStudyEvent() = default;

// The rows come by the unit's identifier and, where that is the same, by the date of the unit
// enrolment. Both terms are built from byCode and from unitOfStudy, which therefore have to exist
// first.
EditEventDelegate_vetFeeHelpCan::InUnitOfStudyQuery::InUnitOfStudyQuery()
    : Query(schema::table::VetFeeHelpInUnitOfStudy), unitOfStudy(*this),
      creditTransfer(*this, schema::column::VetFeeHelpInUnitOfStudy_creditTransfer),
      tuitionFee(*this, schema::column::VetFeeHelpInUnitOfStudy_tuitionFee),
      upfrontPayment(*this, schema::column::VetFeeHelpInUnitOfStudy_upfrontPayment),
      loan(*this, schema::column::VetFeeHelpInUnitOfStudy_loan),
      loanFee(*this, schema::column::VetFeeHelpInUnitOfStudy_loanFee),
      debt(*this, schema::column::VetFeeHelpInUnitOfStudy_debt), byCode(*this),
      _codeTerm(byCode, unitOfStudy.unitOfStudyEnrolment.unitOfStudy.identifier),
      _dateTerm(byCode, unitOfStudy.unitOfStudyEnrolment.unitOfStudyDate)
{}

EditEventDelegate_vetFeeHelpCan::InUnitOfStudyQuery::~InUnitOfStudyQuery() = default;

// Selects by the event of the notice, reached through the unit's event row, and not by the
// identity of the notice row. Earlier conditions are cleared, so a query used again for another
// notice does not ask for both at once.
void EditEventDelegate_vetFeeHelpCan::InUnitOfStudyQuery::whereNotice(std::int32_t event)
{
    Where::clear();
    addReferEquals(unitOfStudy.event, event);
}

EditEventDelegate_vetFeeHelpCan::InUnitOfStudyGrid::InUnitOfStudyGrid(fabrication::EntryContainer& page)
    : GridEntry(page, com::String("{UnitOfStudy}"), 0)
{}

EditEventDelegate_vetFeeHelpCan::EditEventDelegate_vetFeeHelpCan(EditEventPage& page, Item* type)
    : EditEventDelegate(page, type), grid(page)
{}

void EditEventDelegate_vetFeeHelpCan::create(EditEventPage& page, Item* type)
{
    events::attachNew<EditEventDelegate_vetFeeHelpCan>(page, type);
}

// A new assistance notice has to be made this way, because initNew refuses to start without the
// invoice notice. It is stored on the attached delegate, so it must be there before initNew runs.
void EditEventDelegate_vetFeeHelpCan::createWithInvoiceNotice(EditEventPage& page, Item* type,
                                                              var::Identity* invoiceNotice)
{
    events::attachNew<EditEventDelegate_vetFeeHelpCan>(page, type)->addWithInvoiceNoticeEvent = invoiceNotice;
}

// The identity given is that of the invoice notice's event, while the record refers to the row of
// its notice table, so the row is looked up by event first.
void EditEventDelegate_vetFeeHelpCan::initNew()
{
    if (!addWithInvoiceNoticeEvent || addWithInvoiceNoticeEvent->identity() == 0)
        throw e::Assertion("_addWithInvoiceNoticeEvent", __FILE__, __LINE__);
    InEvent notice;
    notice.addReferEquals(notice.event, addWithInvoiceNoticeEvent->identity());
    notice.select();
    const bool found = notice.fetch();
    // Read before the query is closed. The query is also closed before the missing record is
    // reported, so neither outcome leaves it open.
    const std::int32_t row = found ? notice.identity() : 0;
    notice.close();
    // The invoice notice may have gone since the tab listed it: a missing record, not our fault.
    if (!found)
        throw e::RecordNotFound();
    record().vetFeeHelpCan.setPresent(true);
    record().vetFeeHelpCan.in.setIdentity(row);
}

void EditEventDelegate_vetFeeHelpCan::initExisting()
{
    // An assistance notice without its own part cannot be edited, so this counts as an internal
    // error and not as something the user can put right.
    if (!record().vetFeeHelpCan.isPresent())
        throw e::Assertion("_record.vetFeeHelpCan.exist()", __FILE__, __LINE__);
}

namespace editeventvetfeehelp {

// Writes the five amounts in the order of the last five headers. Where no loan fee applies, its
// cell reads "No" and not an amount of zero.
void writeAmountCells(fabrication::GridWriter& writer, fabrication::MoneyValue& tuitionFee,
                      fabrication::MoneyValue& upfrontPayment, fabrication::MoneyValue& loan,
                      fabrication::MoneyValue& loanFee, fabrication::MoneyValue& debt, bool noFee)
{
    writer.writeValueCell(tuitionFee);
    writer.writeValueCell(upfrontPayment);
    writer.writeValueCell(loan);
    if (noFee)
        writer.writeTextCell(com::String("No"));
    else
        writer.writeValueCell(loanFee);
    writer.writeValueCell(debt);
}

// The label covers identifier, name and credit transfer, and five amounts follow: 3 + 5 makes the
// eight columns of the header row, which are two for the unit and six for the loan. An empty
// percent counts as no loan fee, as it does in the rows above.
void writeTotalsRow(fabrication::GridWriter& writer, EditEventDelegate_vetFeeHelpCan::InEvent& notice)
{
    writer.addRow();
    writer.newCellSpan(3, 1);
    writer.writeText(com::String("Total:"));
    writeAmountCells(writer, notice.tuitionFeeTotal, notice.upfrontPaymentTotal, notice.loanTotal, notice.loanFeeTotal,
                     notice.debtTotal, notice.loanFeePercent.isNull() || notice.loanFeePercent.storage().value() < 1);
}

// Shows a stored invoice notice with its units and totals, all as plain values. It writes nothing
// when there is no link or the notice is gone. The callback is called once for each unit, while
// the query stands on its row, so the caller can use the unit's values without a query of its own.
void writeLinkedNotice(fabrication::SectWriter& section, fabrication::FormWriter& form,
                       EditEventDelegate_vetFeeHelpCan::InEvent& notice, std::int32_t in, fabrication::GridEntry& grid,
                       const std::function<void(EditEventDelegate_vetFeeHelpCan::InUnitOfStudyQuery&)>& unit)
{
    if (!loadIfThere(notice, in))
        return;
    form.writeHeading(com::String("Linked to {VetFeeHelpIn}"));
    form.writeValueWithLabel(notice.eventDate);
    form.writeValueWithLabel(notice.censusDate);
    // An empty percent is taken as 0, and this one number decides both the text above the grid and
    // the "No" in the fee cells.
    const std::int32_t percent = notice.loanFeePercent.isNull() ? 0 : notice.loanFeePercent.storage().value();
    form.writeFieldLabel(com::String("{VetFeeHelpInUnitOfStudy.loanFee}"), true);
    form.writeText(vetfeehelp::loanFeeText(percent));
    form.closeBlock();
    section.subheading(com::String("{UnitOfStudy|s}"));
    fabrication::GridWriter writer(grid);
    section.openGridWriter(writer);
    writer.addHeaderRow();
    writer.writeTextCell(com::String("{UnitOfStudy.identifier}"));
    writer.writeTextCell(com::String("{UnitOfStudy.name}"));
    writeLoanHeaders(writer);
    EditEventDelegate_vetFeeHelpCan::InUnitOfStudyQuery units;
    // The units hang on the notice's event, so the event's identity is passed here and not the
    // notice identity this function was given.
    units.whereNotice(identityOf(notice.event));
    units.selectSorted(&units.byCode);
    const bool noFee = percent < 1;
    while (units.fetch()) {
        unit(units);
        writer.addRowForIdentity(units.identity(), 0);
        writer.writeValueCell(units.unitOfStudy.unitOfStudyEnrolment.unitOfStudy.identifier);
        writer.writeValueCell(units.unitOfStudy.unitOfStudyEnrolment.unitOfStudy.name);
        writer.writeValueCell(units.creditTransfer);
        writeAmountCells(writer, units.tuitionFee, units.upfrontPayment, units.loan, units.loanFee, units.debt, noFee);
    }
    units.close();
    writeTotalsRow(writer, notice);
}

}  // namespace editeventvetfeehelp

// Besides drawing, this makes the event's units match the linked notice. They are all marked not
// present, and those the notice names are then marked present or added. With units A and B on the
// event and B and C on the notice, A ends absent, B present and C new. Writing the form again
// gives the same result, as C is then found. Without a notice to show, they all stay absent.
void EditEventDelegate_vetFeeHelpCan::writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form)
{
    writeDate(form);
    writeSubjectAndComment(form);
    EventAlter& event = record();
    {
        // The braces end this walk before the callback below starts its own over the same list and
        // may add to it.
        decltype(event.unitsOfStudy)::Iterate each(event.unitsOfStudy);
        while (EventAlter::UnitOfStudy* unit = each.next())
            unit->record().setPresent(false);
    }
    editeventvetfeehelp::writeLinkedNotice(
        section, form, inEvent, editeventvetfeehelp::identityOf(event.vetFeeHelpCan.in), grid,
        [&event](EditEventDelegate_vetFeeHelpCan::InUnitOfStudyQuery& units) {
            // Units are matched by their enrolment, not by the unit of study, so two enrolments in
            // the same unit remain two rows.
            const std::int32_t enrolled = editeventvetfeehelp::identityOf(units.unitOfStudy.unitOfStudyEnrolment);
            decltype(event.unitsOfStudy)::Iterate each(event.unitsOfStudy);
            while (EventAlter::UnitOfStudy* unit = each.next())
                if (editeventvetfeehelp::identityOf(unit->unitOfStudyEnrolment) == enrolled) {
                    unit->record().setPresent(true);
                    return;
                }
            EventAlter::UnitOfStudy* made = nullptr;
            event.unitsOfStudy.addNew(made);
            made->record().setPresent(true);
            // The enrolment is what the next search compares, so setting it here keeps a later
            // call from adding the unit twice.
            made->unitOfStudyEnrolment.set(units.unitOfStudy.unitOfStudyEnrolment);
        });
}

// ---- Link ---------------------------------------------------------------------------------------

EditEventDelegate_vetFeeHelpLink::UnitOfStudyGrid::UnitOfStudyGrid(EditEventDelegate_vetFeeHelpLink& delegate)
    : EditEventDelegate::UnitOfStudyGrid(delegate, delegate.unitOfStudyRows, delegate.moduleRows)
{}

EditEventDelegate_vetFeeHelpLink::EditEventDelegate_vetFeeHelpLink(EditEventPage& page, Item* type)
    : EditEventDelegate_referenced(page, type), unitOfStudyRows(page, page.record.unitsOfStudy), unitGrid(*this)
{}

void EditEventDelegate_vetFeeHelpLink::create(EditEventPage& page, Item* type)
{
    events::attachNew<EditEventDelegate_vetFeeHelpLink>(page, type);
}

// Puts a module under a unit, both in the record and between the two rows on the page. A row is
// looked up for each and made when there is none yet, so this also works for records that were
// only just added.
void EditEventDelegate_vetFeeHelpLink::pairModuleWithUnitOfStudy(EventAlter::Module& module,
                                                                 EventAlter::UnitOfStudy& unit)
{
    fabrication::EntryRecord_* found = nullptr;
    EditEventDelegate::Module* row = moduleRows.findRecord(found, &module)
        ? dynamic_cast<EditEventDelegate::Module*>(found)
        : moduleRows.add(module);
    // The variable is used again here; the first result has already been turned into row, so
    // nothing is lost.
    EditEventDelegate::UnitOfStudy* unitRow = unitOfStudyRows.findRecord(found, &unit)
        ? dynamic_cast<EditEventDelegate::UnitOfStudy*>(found)
        : unitOfStudyRows.add(unit);
    module.unitOfStudyEnrolment.assign(unit.unitOfStudyEnrolment);
    if (row != nullptr)
        row->setUnitOfStudy(unitRow);
}

// The records store the pairing only as an enrolment identity, so the links between rows are
// rebuilt from it once the rows exist. A module without a match gets nullptr, which also removes a
// link it had.
void EditEventDelegate_vetFeeHelpLink::afterPrepare()
{
    const std::vector<EditEventDelegate::UnitOfStudy*> units =
        editeventmodules::rowsOf<EditEventDelegate::UnitOfStudy>(unitOfStudyRows, "unitOfStudy!=0");
    for (EditEventDelegate::Module* row :
         editeventmodules::rowsOf<EditEventDelegate::Module>(moduleRows, "module!=0")) {
        const std::int32_t enrolled = editeventvetfeehelp::identityOf(row->child().unitOfStudyEnrolment);
        EditEventDelegate::UnitOfStudy* match = nullptr;
        // The test for 0 keeps a module without a unit from being paired with a unit row that has
        // no enrolment either. The loop runs to its end, so the last match would win.
        for (EditEventDelegate::UnitOfStudy* unit : units)
            if (enrolled != 0 && editeventvetfeehelp::identityOf(unit->child().unitOfStudyEnrolment) == enrolled)
                match = unit;
        row->setUnitOfStudy(match);
    }
}

void EditEventDelegate_vetFeeHelpLink::writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form)
{
    writeDate(form);
    writeSubjectAndComment(form);
    form.closeBlock();
    unitGrid.writeSection(section);
    writeModuleGrid(section);
}

// ---- Mark ---------------------------------------------------------------------------------------

EditEventDelegate_vetFeeHelpMark::UnitOfStudy::UnitOfStudy(EditEventPage& page, EventAlter::UnitOfStudy& record)
    : EditEventDelegate::UnitOfStudy(page, record), markEntry(*this, record.mark)
{}

// The first two cells stay empty under the two date headers: for the unit itself there is just a
// mark, while the module rows below fill the dates. An absent unit gets the same three cells
// without the field.
void EditEventDelegate_vetFeeHelpMark::UnitOfStudy::writeCells(fabrication::GridWriter& writer, bool present)
{
    writer.newCell();
    writer.newCell();
    writer.newCell();
    if (present)
        writer.writeField(markEntry);
}

// The modules are sorted by actual end date, then proposed end date, then module code, then module
// date; each later term decides only between rows the earlier ones leave equal.
EditEventDelegate_vetFeeHelpMark::UnitModules::UnitModules()
    : Query(schema::table::ModuleEnrolment),
      unitOfStudyEnrolment(*this, schema::column::ModuleEnrolment_unitOfStudyEnrolment),
      module(*this, schema::column::ModuleEnrolment_module),
      moduleDate(*this, schema::column::ModuleEnrolment_moduleDate),
      actualStartDate(*this, schema::column::ModuleEnrolment_actualStartDate),
      actualEndDate(*this, schema::column::ModuleEnrolment_actualEndDate),
      proposedStartDate(*this, schema::column::ModuleEnrolment_proposedStartDate),
      proposedEndDate(*this, schema::column::ModuleEnrolment_proposedEndDate),
      mark(*this, schema::column::ModuleEnrolment_mark), status(*this, schema::column::ModuleEnrolment_status),
      byEnd(*this), _actualEnd(byEnd, actualEndDate), _proposedEnd(byEnd, proposedEndDate),
      _code(byEnd, module.identifier), _date(byEnd, moduleDate)
{}

EditEventDelegate_vetFeeHelpMark::UnitModules::~UnitModules() = default;

EditEventDelegate_vetFeeHelpMark::UnitOfStudyGrid::UnitOfStudyGrid(EditEventDelegate_vetFeeHelpMark& delegate)
    : EditEventDelegate::UnitOfStudyGrid(delegate, delegate.unitOfStudyRows, delegate.moduleRows)
{}

void EditEventDelegate_vetFeeHelpMark::UnitOfStudyGrid::writeHeaders(fabrication::GridWriter& writer)
{
    writer.writeTextCell(com::String("{UnitOfStudyEvent.proposedStartDate-}"));
    writer.writeTextCell(com::String("{UnitOfStudyEvent.proposedEndDate-}"));
    writer.writeTextCell(com::String("{UnitOfStudyEvent.mark}"));
}

// Writes the unit's own cells and then adds a greyed row for each module enrolled under it, as
// background for choosing the mark. The module rows are plain values and cannot be edited here.
void EditEventDelegate_vetFeeHelpMark::UnitOfStudyGrid::writeUnitCells(fabrication::GridWriter& writer,
                                                                       EditEventDelegate::UnitOfStudy& row,
                                                                       bool present)
{
    row.writeCells(writer, present);
    UnitModules modules;
    modules.unitOfStudyEnrolment.whereEquals(editeventvetfeehelp::identityOf(row.child().unitOfStudyEnrolment));
    modules.selectSorted(&modules.byEnd);
    while (modules.fetch()) {
        writer.addRow();
        writer.newIndentedCell(20);
        writer.writeGreyedValue(modules.module.identifier);
        writer.newIndentedCell(20);
        writer.writeGreyedValue(modules.module.name);
        writer.newCell();
        // Start and end each choose for themselves. A module that has begun but not ended shows
        // its actual start beside its proposed end.
        writer.writeGreyedValue(modules.actualStartDate.isNull() ? modules.proposedStartDate : modules.actualStartDate);
        writer.newCell();
        writer.writeGreyedValue(modules.actualEndDate.isNull() ? modules.proposedEndDate : modules.actualEndDate);
        writer.newCell();
        // A module without a mark shows its status in the same column, so the cell still tells how
        // the module stands.
        if (modules.mark.isNull())
            writer.writeGreyedValue(modules.status);
        else
            writer.writeGreyedValue(modules.mark);
    }
    modules.close();
}

EditEventDelegate_vetFeeHelpMark::GivenDate::GivenDate()
    : Query(schema::table::Event), date(*this, schema::column::Event_date)
{}

EditEventDelegate_vetFeeHelpMark::GivenDate::~GivenDate() = default;

EditEventDelegate_vetFeeHelpMark::EditEventDelegate_vetFeeHelpMark(EditEventPage& page, Item* type)
    : EditEventDelegate(page, type), moduleRows(page, page.record.modules),
      unitOfStudyRows(page, page.record.unitsOfStudy), unitGrid(*this)
{}

void EditEventDelegate_vetFeeHelpMark::create(EditEventPage& page, Item* type)
{
    events::attachNew<EditEventDelegate_vetFeeHelpMark>(page, type);
}

// Leaves the given date empty, and that is how fillNewFromEnrolment knows to use the set.
void EditEventDelegate_vetFeeHelpMark::createForSet(EditEventPage& page, Item* type, adt::SetOfInt* set)
{
    events::attachNew<EditEventDelegate_vetFeeHelpMark>(page, type)->givenSet = set;
}

void EditEventDelegate_vetFeeHelpMark::createForDate(EditEventPage& page, Item* type,
                                                     const fabrication::DateValue& date)
{
    events::attachNew<EditEventDelegate_vetFeeHelpMark>(page, type)->given.date.assign(date);
}

// A given date decides over a set. The set is used only when the date is empty, which is the case
// for a delegate made by createForSet.
void EditEventDelegate_vetFeeHelpMark::fillNewFromEnrolment()
{
    if (given.date.isNull())
        page().fillUnitsOfStudyOfSet(givenSet.get());
    else
        page().fillUnitsOfStudyEndedOn(given.date);
}

void EditEventDelegate_vetFeeHelpMark::writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form)
{
    writeDate(form);
    writeSubjectAndComment(form);
    form.closeBlock();
    unitGrid.writeSection(section);
}

// ---- Openers ------------------------------------------------------------------------------------

EditEventPage* EditEventPage::createVetFeeHelpCan(var::Identity* enrolment, var::Identity* invoiceNotice)
{
    // The page has to come first because the delegate is built on it; the delegate is then
    // attached before the caller can start the page.
    EditEventPage* page = createWithDelegate(nullptr, enrolment);
    EditEventDelegate_vetFeeHelpCan::createWithInvoiceNotice(*page, CHOICE(EventType, vetFeeHelpCan), invoiceNotice);
    return page;
}

void EditEventPage::openVetFeeHelpCan(fabrication::EntryStart& opener, var::Identity* enrolment,
                                      var::Identity* invoiceNotice)
{
    startFromOpener(opener, createVetFeeHelpCan(enrolment, invoiceNotice));
}

// Chooses between the two ways to pick units. A null pointer and an empty date both lead to the
// set; the pointer is tested first, so the date is read only when there is one.
EditEventPage* EditEventPage::createVetFeeHelpMark(var::Identity* enrolment, adt::SetOfInt* set,
                                                   const fabrication::DateValue* date)
{
    EditEventPage* page = createWithDelegate(nullptr, enrolment);
    if (date != nullptr && !date->isNull())
        EditEventDelegate_vetFeeHelpMark::createForDate(*page, CHOICE(EventType, vetFeeHelpMark), *date);
    else
        EditEventDelegate_vetFeeHelpMark::createForSet(*page, CHOICE(EventType, vetFeeHelpMark), set);
    return page;
}

void EditEventPage::openVetFeeHelpMark(fabrication::EntryStart& opener, var::Identity* enrolment, adt::SetOfInt* set)
{
    // Passes no date, so the set decides which units are filled in.
    startFromOpener(opener, createVetFeeHelpMark(enrolment, set, nullptr));
}

void EditEventPage::openVetFeeHelpMarkFor(fabrication::EntryStart& opener, var::Identity* enrolment,
                                          const fabrication::DateValue& date)
{
    // Passes the date and no set. Should the date be empty, the page falls back to the set branch
    // with a null set.
    startFromOpener(opener, createVetFeeHelpMark(enrolment, nullptr, &date));
}
