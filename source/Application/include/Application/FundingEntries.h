// The funding rules of `Application/FundingRules.h` on the entries of one funding row, for the
// funding rows of the enrolment and the pre-enrolment editors: a check refuses through the entry
// it checks (its page's "Attention" panel) and answers false, which the row's `accepts` returns;
// the contract check may set the student identifier entry; the marker beside the tuition fee rate
// says what will be reported; a funding type enables or greys the row's entries.
//
// The functions keep nothing: the entries are the row's, their values the row's record. GUI
// thread only.
#pragma once

class FundingTypeRefer;
namespace fabrication {
class DateValue;
class EntryWithFocus;
class MarkerWriter;
class MoneyEntry;
class NumberEntry;
class StringEntry;
}  // namespace fabrication

// The contract's form for the type's state; in states 1, 4 and 5 the student identifier entry
// then shows the identifier the contract gives (empty for an empty contract).
bool fundingCheckContract(const FundingTypeRefer& type, fabrication::StringEntry& contract,
                          fabrication::StringEntry& studentId);
bool fundingCheckStudentId(const FundingTypeRefer& type, fabrication::StringEntry& studentId);
// An empty entry, or an amount from $0.00 to $99.99; a text that holds no amount is refused too.
bool fundingCheckTuitionFeeRate(fabrication::MoneyEntry& rate);
// Hours from 0 to 99999 where the type and the enrolment date need them.
bool fundingCheckUniqueSupervisedHours(const FundingTypeRefer& type, const fabrication::DateValue& enrolmentDate,
                                       fabrication::NumberEntry& hours);

// "BLANK", the cents in four digits, or "ERROR" (out of range, or a text that holds no amount).
void fundingWriteTuitionFeeRate(fabrication::MarkerWriter& writer, fabrication::MoneyEntry& rate);

// The entries of one funding row that a type enables; `commitmentClaimed` may be absent.
struct FundingRowEntries {
    fabrication::EntryWithFocus& apprenticeshipCentre;
    fabrication::EntryWithFocus& contract;
    fabrication::EntryWithFocus& studentId;
    fabrication::EntryWithFocus& commencementDate;
    fabrication::EntryWithFocus& completionDate;
    fabrication::EntryWithFocus& industryCode;
    fabrication::EntryWithFocus& bookingId;
    fabrication::EntryWithFocus& commitmentId;
    fabrication::EntryWithFocus* commitmentClaimed;
    fabrication::EntryWithFocus& tuitionFeeRate;
};
void fundingEnableEntries(const FundingTypeRefer& type, const FundingRowEntries& entries);
