// The funding rows that depend on the AVETMISS state (1 to 9, 0 for none) of an enrolment's
// report-to body: the captions of the apprenticeship fields and which fields a state keeps. Plain
// functions without state, shared by the enrolment and module enrolment pages.
#pragma once

#include "core/comString.h"

// The caption of the apprenticeship contract and of the apprenticeship student identifier.
com::String fundingContractCaption(int state);
com::String fundingStudentIdCaption(int state);
// Whether the state keeps a student identifier of its own (every state but 1, 4 and 5; there the
// identifier comes from the contract).
bool fundingHasStudentId(int state);
bool fundingHasPreBookedATTP(int state);
bool fundingHasPushHours(int state);
// A Victorian skills guarantee code ("LSG", "PSG", "SSG"; exact, case-sensitive) in Victoria.
bool fundingIsVictorianGuarantee(int state, const com::String& code);
