// The funding codes that the Queensland and Victorian rules of the exports single out.
#pragma once

#include "core/comString.h"
#include "values/comState.h"

// The Queensland state funding codes of the listed programs (exact text).
bool queenslandListedCode(const com::String& code);
// A listed code of a Queensland funding.
bool fundingIsQueenslandListed(const com::State& state, const com::String& code);
// National funding code "11" of a Victorian funding.
bool fundingIsVictorianCode11(const com::State& state, const com::String& code);
