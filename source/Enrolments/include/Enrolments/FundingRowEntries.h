// What the entries of one funding row take from the funding type it names, shared by the
// enrolment editor's and the pre-enrolment editor's rows: the type's facts for the enabling rule,
// the row's checks shown in the page's Attention panel, and the tuition fee marker. The rules
// themselves are those of Enrolments/EnrolmentRules.h; the states are the funding type's
// report-to body's. GUI thread only.
#pragma once

#include "Enrolments/EnrolmentRules.h"
#include "recordclasses/References.h"
#include "records/FixedPointValues.h"
#include "records/StringValue.h"

namespace fabrication {
class Entry;
class EntryRecord_;
}  // namespace fabrication

// The AVETMISS state of the type's report-to body, 0 without a type or a state.
int fundingTypeState(const FundingTypeRefer& type);
FundingTypeFacts fundingTypeFacts(const FundingTypeRefer& type);

// The contract for the state: a refused one shows its message on the row's page and answers
// false; an accepted one in a state without a student identifier of its own sets the identifier
// from the contract (and rewrites its entry).
bool fundingAcceptContract(fabrication::EntryRecord_& row, int state, const fabrication::StringValue& contract,
                           fabrication::StringValue& studentId, fabrication::Entry& studentIdEntry);
bool fundingAcceptStudentId(fabrication::EntryRecord_& row, int state, const fabrication::StringValue& studentId);
bool fundingAcceptTuitionFeeRate(fabrication::EntryRecord_& row, const fabrication::MoneyValue& rate);
// "BLANK", the cents in four digits, or "ERROR".
com::String fundingTuitionFeeMarker(const fabrication::MoneyValue& rate);
