#include "Application/FundingRules.h"

#include <cstring>

com::String fundingContractCaption(int state)
{
    constexpr const char* captions[] = {"Training Contract ID", "DELTA Registration", "Registration Number",
                                        "COT Number",           "TRS Number",         "Registration Number"};
    return com::String(state >= 1 && state <= 6 ? captions[state - 1] : "Apprenticeship Contract");
}

com::String fundingStudentIdCaption(int state)
{
    constexpr const char* captions[] = {"DELTA Student", "Student Number", "COT Student", "Apprenticeship Student",
                                        "Trainee Identifier"};
    return com::String(state >= 2 && state <= 6 ? captions[state - 2] : "Apprenticeship Student");
}

bool fundingHasStudentId(int state) { return state != 1 && state != 4 && state != 5; }

bool fundingHasPreBookedATTP(int state) { return state == 1; }

bool fundingHasPushHours(int state) { return state == 2; }

bool fundingIsVictorianGuarantee(int state, const com::String& code)
{
    if (state != 2 || code.isNull())
        return false;
    for (const char* each : {"LSG", "PSG", "SSG"})
        if (std::strcmp(code.text(), each) == 0)
            return true;
    return false;
}
