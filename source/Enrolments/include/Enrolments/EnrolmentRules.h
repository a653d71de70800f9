// The state rules of an enrolment's concession type that the enrolment editor and the funding
// rows share: which codes are a real concession in a state, and which Queensland funding codes
// need one. Plain functions without state.
#pragma once

#include "core/comString.h"

// Whether the concession code is a real concession for the AVETMISS state (1 to 9, 0 for none):
// "N" is none in New South Wales and Queensland, "Z" in Victoria and Western Australia, and "@"
// (not stated) also in Queensland; every code counts in the other states.
bool concessionTypeIsConcession(int state, const com::String& code);

// Whether the state funding code is one of the Queensland codes (Certificate III Guarantee and
// the like) under which a student must state a concession type; exact, case-sensitive.
bool fundingCodeNeedsConcession(const com::String& code);
