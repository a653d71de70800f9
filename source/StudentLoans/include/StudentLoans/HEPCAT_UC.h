// The HEPCAT unit-of-study completion file VCU: one record of 99 characters for each unit of study
// of a completion submission that was not a credit transfer, sorted by student, course and unit
// codes. write() replaces every earlier VCU file of the provider with the submission's file of its
// period (the year of its date, half 1 for January to June), moved into the "VET Student Loans"
// folder whole; a failure leaves the earlier file as it was. A key longer than its field is an
// error, and the submission is refused naming every one.
#pragma once

#include <cstdint>
#include <string>

#include "StudentLoans/HEPCAT.h"

class HEPCAT_UC : public HEPCAT {
public:
    HEPCAT_UC();
    HEPCAT_UC(const std::string& folder, const com::String& providerCode);
    ~HEPCAT_UC() override;

    // The whole VCU file of the submission (a VetFeeHelpUc identity).
    void write(std::int32_t submission);

    const File& vcu() const { return _vcu; }

private:
    Submission _submission;
    File _vcu;
};
