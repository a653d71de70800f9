// The state rules of an enrolment's concession type that the enrolment editor and the funding
// rows share: which codes are a real concession in a state, and which Queensland funding codes
// need one. Plain functions without state.
#pragma once

#include "Application/FundingRules.h"
#include "core/comString.h"

// Whether the concession code is a real concession for the AVETMISS state (1 to 9, 0 for none):
// "N" is none in New South Wales and Queensland, "Z" in Victoria and Western Australia, and "@"
// (not stated) also in Queensland; every code counts in the other states.
bool concessionTypeIsConcession(int state, const com::String& code);

// Whether the state funding code is one of the Queensland codes (Certificate III Guarantee and
// the like) under which a student must state a concession type; exact, case-sensitive.
bool fundingCodeNeedsConcession(const com::String& code);

// ---- Funding rows by state ------------------------------------------------------------------
// The states below are AVETMISS states: the enrolment's report-to body's for captions and the
// fields shown, the funding type's report-to body's for the checks.

// The captions and the fields by state are the funding rules of Application/FundingRules.h.

// The contract's form for the state: an empty text is accepted (and in states 1, 4 and 5 empties
// the student identifier); a valid one in those states gives the student identifier, the digits
// before its suffix. False with the message (the caption formatted in) for a malformed one.
bool fundingCheckContract(int state, const com::String& contract, com::String& studentId, com::String& message);
bool fundingCheckStudentId(int state, const com::String& studentId, com::String& message);

// The tuition fee rate in cents per hour: null, or 0 to 9999.
constexpr const char* FundingTuitionFeeRateRefused = "{Funding.tuitionFeeRate} must be between $0.00 and $99.99";
bool fundingCheckTuitionFeeRate(bool null, long long cents);
// As reported: "BLANK", the cents in four digits, or "ERROR".
com::String fundingWriteTuitionFeeRate(bool null, long long cents);

// Victoria's unique supervised hours, required for national funding code "11" from 2016.
constexpr const char* FundingUniqueSupervisedHoursRefused =
    "{Funding.uniqueSupervisedHours} must be between 0 and 99999";
bool fundingNeedsUniqueSupervisedHours(int typeState, const com::String& codeNational, int enrolmentYear);
bool fundingCheckUniqueSupervisedHours(bool needed, bool null, long long hours);

// What a funding type's row may edit: the facts of the chosen type, the entries they enable.
struct FundingTypeFacts {
    int state = 0;
    bool apprenticeship = false;
    com::String code;
    com::String codeNational;
    bool hasBookingId = false;
};
struct FundingEntriesEnabled {
    bool apprenticeship = false;  // centre, contract and the two dates
    bool studentId = false;
    bool industryCode = false;
    bool bookingId = false;
    bool commitment = false;  // identifier and claimed
    bool tuitionFeeRate = false;
};
FundingEntriesEnabled fundingEnableEntries(const FundingTypeFacts& type);
