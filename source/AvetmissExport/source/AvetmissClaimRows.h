// The claims of an export: the enrolments an APL export, or the funding types a CSQ or BERT
// export, is limited to, one row of AvetmissEnrolment or AvetmissFunding each. They are read with
// nothing joined, so that a claim whose enrolment or funding type has gone is still read (and its
// copy refused) rather than passed over.
#pragma once

#include <cstdint>
#include <vector>

#include "records/Query.h"
#include "records/ReferValue.h"

namespace odbc {
class Command;
}  // namespace odbc

class AvetmissClaimRows : public fabrication::Query {
public:
    enum Kind { Enrolments, FundingTypes };

    explicit AvetmissClaimRows(Kind kind);
    ~AvetmissClaimRows() override;

    // The identities the export claims, in the order read. A caller that inserts claims after
    // them reads on its transaction's command, so that its inserts see the same rows.
    std::vector<std::int32_t> claimedBy(odbc::Command* command, std::int32_t avetmissIdentity);

private:
    fabrication::ReferValue avetmiss;
    // The enrolment or the funding type.
    fabrication::ReferValue claimed;
};
