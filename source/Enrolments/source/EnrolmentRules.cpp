#include "Enrolments/EnrolmentRules.h"

#include <cstring>

namespace {

constexpr const char* ConcessionFundingCodes[] = {"AP3", "APH", "BW3", "CLG", "ENH", "ENJ", "ENT", "HLS", "HLT", "IP3",
                                                  "IPH", "IT3", "ITH", "SJ3", "SQT", "ST3", "ST5", "VIS", "YD3"};

}  // namespace

bool concessionTypeIsConcession(int state, const com::String& code)
{
    const char* text = code.isNull() ? "" : code.text();
    switch (state) {
    case 1: return std::strcmp(text, "N") != 0;
    case 3: return std::strcmp(text, "N") != 0 && std::strcmp(text, "@") != 0;
    case 2:
    case 5: return std::strcmp(text, "Z") != 0;
    default: return true;
    }
}

bool fundingCodeNeedsConcession(const com::String& code)
{
    if (code.isNull())
        return false;
    for (const char* each : ConcessionFundingCodes)
        if (std::strcmp(code.text(), each) == 0)
            return true;
    return false;
}
