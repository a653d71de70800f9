/*
 * Links the entries of a funding form to the funding rules: the functions turn what an entry holds
 * into plain values such as a state, a text or cents, and let the overload of the same name that
 * takes those values decide. The answer goes back to the form as an attention message, a rewritten
 * student identifier, written marker text or enabled flags. Nothing is kept between calls, so the
 * state is worked out from the type each time.
 */
#include "Application/FundingEntries.h"

#include <cstdint>

#include "Application/FundingRules.h"
#include "entries/Marker.h"
#include "entries/NumberEntries.h"
#include "entries/TextEntries.h"
#include "recordclasses/References.h"
#include "records/FixedPointValues.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"

namespace fundingentries {

fabrication::StringValue& valueOf(fabrication::StringEntry& entry)
{
    return static_cast<fabrication::StringValue&>(entry.value());
}

com::String textOf(const fabrication::StringValue& value)
{
    // Null becomes the empty text, which the contract and student checks accept as not filled in.
    return value.isNull() ? com::String("") : value.displayText();
}

// The rate's amount: false for an empty entry; `held` false for a text that holds no amount. The
// value follows the text as it is typed, null for a text that does not read as an amount.
bool amountOf(fabrication::MoneyEntry& rate, std::int32_t& cents, bool& held)
{
    const auto& value = static_cast<const fabrication::MoneyValue&>(rate.value());
    held = !value.isNull();
    // Without an amount cents is 0, which is also a valid rate, so callers have to look at held
    // before they use it.
    cents = held ? value.storage().value() : 0;
    return held || !rate.buffer().isEmpty();
}

}  // namespace fundingentries

using namespace fundingentries;

bool fundingCheckContract(const FundingTypeRefer& type, fabrication::StringEntry& contract,
                          fabrication::StringEntry& studentId)
{
    const int state = fundingTypeState(type);
    fabrication::StringValue& student = valueOf(studentId);
    // Starts as the text now in the entry; the rule replaces it only in states that derive it from
    // the contract, so comparing the two later shows a change.
    com::String given = textOf(student);
    com::String message;
    if (!fundingCheckContract(state, textOf(valueOf(contract)), given, message))
        return contract.showAttention(message);
    // With state 1, contract "12345/1" puts "12345" in the student entry, and an emptied contract
    // empties it too. An equal text is neither set nor refreshed again.
    if (!fundingHasStudentId(state) && given != textOf(student)) {
        student.set(given);
        studentId.refresh();
    }
    return true;
}

bool fundingCheckStudentId(const FundingTypeRefer& type, fabrication::StringEntry& studentId)
{
    com::String message;
    if (!fundingCheckStudentId(fundingTypeState(type), textOf(valueOf(studentId)), message))
        return studentId.showAttention(message);
    return true;
}

bool fundingCheckTuitionFeeRate(fabrication::MoneyEntry& rate)
{
    std::int32_t cents = 0;
    bool held = false;
    // A blank entry passes. A text that holds no amount is refused before the range is tested,
    // because its cents of 0 would pass.
    if (amountOf(rate, cents, held) && (!held || !fundingCheckTuitionFeeRate(false, cents)))
        return rate.showAttention(com::String(FundingTuitionFeeRateRefused));
    return true;
}

bool fundingCheckUniqueSupervisedHours(const FundingTypeRefer& type, const fabrication::DateValue& enrolmentDate,
                                       fabrication::NumberEntry& hours)
{
    const auto& value = static_cast<const fabrication::NumberValue&>(hours.value());
    // The 0 handed over for a null value is never judged: the rule accepts null before it looks at
    // the hours.
    if (!fundingCheckUniqueSupervisedHours(fundingNeedsUniqueSupervisedHours(type, enrolmentDate), value.isNull(),
                                           value.isNull() ? 0 : value.storage().value()))
        return hours.showAttention(com::String(FundingUniqueSupervisedHoursRefused));
    return true;
}

void fundingWriteTuitionFeeRate(fabrication::MarkerWriter& writer, fabrication::MoneyEntry& rate)
{
    std::int32_t cents = 0;
    bool held = false;
    // A blank entry writes BLANK; unreadable text and amounts out of range both write ERROR; 550
    // cents write "0550".
    if (!amountOf(rate, cents, held))
        writer.text(fundingWriteTuitionFeeRate(true, 0));
    else
        writer.text(held ? fundingWriteTuitionFeeRate(false, cents) : com::String("ERROR"));
}

void fundingEnableEntries(const FundingTypeRefer& type, const FundingRowEntries& entries)
{
    const FundingEntriesEnabled enabled = fundingEnableEntries(fundingTypeFacts(type));
    for (fabrication::EntryWithFocus* each :
         {&entries.apprenticeshipCentre, &entries.contract, &entries.commencementDate, &entries.completionDate})
        each->setEnabled(enabled.apprenticeship);
    entries.studentId.setEnabled(enabled.studentId);
    entries.industryCode.setEnabled(enabled.industryCode);
    entries.bookingId.setEnabled(enabled.bookingId);
    entries.commitmentId.setEnabled(enabled.commitment);
    // This entry is optional in a row; the others are references and so must exist.
    if (entries.commitmentClaimed != nullptr)
        entries.commitmentClaimed->setEnabled(enabled.commitment);
    entries.tuitionFeeRate.setEnabled(enabled.tuitionFeeRate);
}
