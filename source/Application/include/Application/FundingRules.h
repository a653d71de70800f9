// The rules that make a funding row of an enrolment or a pre-enrolment depend on the AVETMISS
// state (1 New South Wales ... 9, 0 for none) whose training authority the row's funding type
// reports to: which rows are asked for, what the apprenticeship fields are called, the formats of
// the apprenticeship contract and student identifier, the ranges of the tuition fee rate and of
// the unique supervised hours, and the state funding codes that count as Queensland guarantee
// funding. One set for the enrolment and pre-enrolment editors, the views, the fees, the AVETMISS
// export and the imports.
//
// Plain functions without state of their own over the values they are given, so that the export
// and import workers call them too. A funding type gives the state of its report-to body (0 when
// the reference or the body's state is null). Text compares are exact and case-sensitive. The
// entries' side of the checks (the Attention panel, the entries emptied or set) is
// `Application/FundingEntries.h`.
#pragma once

#include "core/comString.h"

class FundingTypeRefer;
namespace fabrication {
class AvetmissStateValue;
class DateValue;
}  // namespace fabrication

// The state of the funding type's report-to body; 0 for none.
int fundingTypeState(const FundingTypeRefer& type);

// ---- Captions -----------------------------------------------------------------------------------

// The caption of the apprenticeship contract and of the apprenticeship student identifier.
com::String fundingContractCaption(int state);
com::String fundingStudentIdCaption(int state);
// "Contracted Program of Study" in Western Australia, "Purchasing Contract" elsewhere.
com::String fundingPurchasingContractCaption(int state);
com::String fundingPurchasingContractCaption(const fabrication::AvetmissStateValue& state);

// ---- The rows a state asks for ------------------------------------------------------------------

// Whether the state keeps a student identifier of its own (every state but 1, 4 and 5, 0 included;
// there the identifier comes from the contract).
bool fundingHasStudentId(int state);
// New South Wales: the booking ID row (" pre-booked ATTP"), the commitment ID (" Smart and
// Skilled") with its "Fully claimed?" tick, and a booking ID where the type has a course site ID.
bool fundingHasPreBookedATTP(int state);
bool fundingHasSmartAndSkilled(int state);
bool fundingHasBookingId(int state, bool courseSiteIdNull);
// A New South Wales funding type with a course site ID: its rows carry a booking ID.
bool fundingHasCourseSite(int state, bool courseSiteIdNull);
// Victoria: the industry code, the tuition fee rate and the unique supervised hours (" (PUSH)").
bool fundingHasIndustryCode(int state);
bool fundingHasTuitionFeeRate(int state);
bool fundingHasPushHours(int state);

// ---- Funding codes ------------------------------------------------------------------------------

// National funding code "11" in New South Wales, and in Victoria.
bool fundingIsNewSouthWalesCode11(int state, const com::String& codeNational);
bool fundingIsVictorianCode11(int state, const com::String& codeNational);
bool fundingTypeIsVictorianCode11(const FundingTypeRefer& type);
// The type's body reports to Victoria; the second is false for no type at all.
bool fundingTypeIsVictorian(const FundingTypeRefer& type);
bool fundingTypeSetAndVictorian(const FundingTypeRefer& type);
// A Victorian skills guarantee code ("LSG", "PSG", "SSG") in Victoria.
bool fundingIsVictorianGuarantee(int state, const com::String& code);
bool fundingIsVictorianGuarantee(const FundingTypeRefer& type);

// Whether the state funding code is one of the 19 Queensland guarantee codes (Certificate III
// Guarantee and the like), under which a student reported to Queensland must state a concession
// type; no state test. The type's form tests its state funding code.
bool fundingCodeNeedsConcession(const com::String& code);
bool fundingCodeNeedsConcession(const FundingTypeRefer& type);
// A Queensland guarantee code in Queensland.
bool fundingIsQueenslandGuarantee(int state, const com::String& code);

// Whether the concession code is a real concession for the state: "N" is none in New South Wales
// and Queensland, "Z" in Victoria and Western Australia, and "@" (not stated) also in Queensland;
// every code counts in the other states.
bool concessionTypeIsConcession(int state, const com::String& code);

// ---- Checks -------------------------------------------------------------------------------------
// The states below are the funding type's.

// The contract's form for the state: an empty text is accepted (and in states 1, 4 and 5 empties
// the student identifier); a valid one in those states gives the student identifier, the digits
// before its suffix, which the stored rows and the AVETMISS files rely on. False with the message
// (the caption formatted in) for a malformed one.
bool fundingCheckContract(int state, const com::String& contract, com::String& studentId, com::String& message);
bool fundingCheckStudentId(int state, const com::String& studentId, com::String& message);

// The tuition fee rate in cents per hour: none, or 0 to 9999. A text that holds no amount is
// refused as one out of range is, and reported as "ERROR".
constexpr const char* FundingTuitionFeeRateRefused = "{Funding.tuitionFeeRate} must be between $0.00 and $99.99";
bool fundingCheckTuitionFeeRate(bool null, long long cents);
// As reported: "BLANK", the cents in four digits, or "ERROR".
com::String fundingWriteTuitionFeeRate(bool null, long long cents);

// Victoria's unique supervised hours, required for national funding code "11" from 2016 (a null
// date has year 0).
constexpr const char* FundingUniqueSupervisedHoursRefused =
    "{Funding.uniqueSupervisedHours} must be between 0 and 99999";
bool fundingNeedsUniqueSupervisedHours(int typeState, const com::String& codeNational, int enrolmentYear);
bool fundingNeedsUniqueSupervisedHours(const FundingTypeRefer& type, const fabrication::DateValue& enrolmentDate);
bool fundingCheckUniqueSupervisedHours(bool needed, bool null, long long hours);

// ---- The entries a type enables -----------------------------------------------------------------

// What a funding row may edit: the facts of the chosen type, the entries they enable.
struct FundingTypeFacts {
    int state = 0;
    bool apprenticeship = false;
    com::String code;
    com::String codeNational;
    bool hasCourseSiteId = false;
};
FundingTypeFacts fundingTypeFacts(const FundingTypeRefer& type);

struct FundingEntriesEnabled {
    bool apprenticeship = false;  // centre, contract and the two dates
    bool studentId = false;
    bool industryCode = false;
    bool bookingId = false;
    bool commitment = false;  // identifier and claimed
    bool tuitionFeeRate = false;
};
FundingEntriesEnabled fundingEnableEntries(const FundingTypeFacts& type);
