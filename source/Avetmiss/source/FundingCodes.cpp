/*
 * Tests funding codes against a fixed list or value, alone or together with the state they belong
 * to.
 */
#include "Avetmiss/FundingCodes.h"

namespace fundingcodes {

const char* const QueenslandListed[] = {"AP3", "APH", "BW3", "CLG", "ENH", "ENJ", "ENT", "HLS", "HLT", "IP3",
                                        "IPH", "IT3", "ITH", "SJ3", "SQT", "ST3", "ST5", "VIS", "YD3"};

}  // namespace fundingcodes

bool queenslandListedCode(const com::String& code)
{
    for (const char* listed : fundingcodes::QueenslandListed)
        if (code.equalsText(listed))
            return true;
    return false;
}

bool fundingIsQueenslandListed(const com::State& state, const com::String& code)
{
    // Both must hold: "AP3" under Victoria gives false, though queenslandListedCode alone accepts
    // it.
    return state.value() == com::State::QLD && queenslandListedCode(code);
}

bool fundingIsVictorianCode11(const com::State& state, const com::String& code)
{
    return state.value() == com::State::VIC && code.equalsText("11");
}
