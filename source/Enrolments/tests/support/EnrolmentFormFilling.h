// What a new enrolment's form requires beside the values of the report-to body's state, filled in
// as a user would, for the tests and the benchmarks that save new enrolments through the editor.
#pragma once

#include <string>
#include <vector>

#include "Enrolments/EditEnrolmentPage.h"
#include "values/comCalendar.h"

namespace enrolmenttest {

// A code of the classification that the value's state knows, from the candidates.
inline std::string knownCode(fabrication::ClassificationValue& value, std::vector<const char*> candidates)
{
    for (const char* candidate : candidates)
        if (value.isKnownCode(com::String(candidate)))
            return candidate;
    return "";
}
// What a new enrolment's form requires beside the state's values, each entry shown again.
inline void fillRequired(EditEnrolmentPage& edit, bool deliveryMethod = true)
{
    if (!edit.record.defaultConcessionType.isKnown()) {
        edit.record.defaultConcessionType.set(
            com::String(knownCode(edit.record.defaultConcessionType, {"N", "Z", "@", "01", "1", "Y"}).c_str()));
        edit.concessionTypeEntry.refresh();
    }
    if (edit.record.enrolmentDate.isNull()) {
        com::Calendar day;
        day.year = 2025;
        day.month = 2;
        day.day = 3;
        edit.record.enrolmentDate.storage().setSystemTime(day);
        edit.enrolmentDateEntry.refresh();
    }
    edit.record.studyReason.set(com::String("@@"));
    edit.studyReasonEntry.refresh();
    edit.record.brand.loadReferred(1);
    edit.brandEntry.refresh();
    edit.record.defaultDeliveryLocation.loadReferred(1);
    edit.deliveryLocationEntry.refresh();
    if (deliveryMethod) {
        edit.record.defaultDeliveryMethod.loadReferred(1);
        edit.deliveryMethodEntry.refresh();
    }
    if (edit.record.tuitionFee.isNull()) {
        edit.record.tuitionFee.storage().set(0);
        edit.tuitionFeeEntry.refresh();
    }
    if (edit.fundingDefault() != nullptr && edit.fundingDefault()->type.isNull()) {
        edit.fundingDefault()->type.loadReferred(1);
        edit.defaultFundingRow()->typeEntry.refresh();
    }
}

}  // namespace enrolmenttest
