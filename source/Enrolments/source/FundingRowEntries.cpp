#include "Enrolments/FundingRowEntries.h"

#include "entries/EntryRecord.h"

namespace {

com::String textOf(const fabrication::StringValue& value)
{
    return value.isNull() ? com::String("") : value.displayText();
}

com::String codeOf(const fabrication::ClassificationValue& value)
{
    return value.isNull() ? com::String("") : value.code();
}

}  // namespace

int fundingTypeState(const FundingTypeRefer& type)
{
    if (type.isNull())
        return 0;
    const odbc::Integer& stored = type.reportTo.state.storage();
    return stored.isNull() ? 0 : stored.value();
}

FundingTypeFacts fundingTypeFacts(const FundingTypeRefer& type)
{
    FundingTypeFacts facts;
    facts.state = fundingTypeState(type);
    if (type.isNull())
        return facts;
    facts.apprenticeship = !type.isApprenticeship.isNull() && type.isApprenticeship.storage().value() != 0;
    facts.code = codeOf(type.code);
    facts.codeNational = codeOf(type.codeNational);
    facts.hasBookingId = !textOf(type.bookingId).isEmpty();
    return facts;
}

bool fundingAcceptContract(fabrication::EntryRecord_& row, int state, const fabrication::StringValue& contract,
                           fabrication::StringValue& studentId, fabrication::Entry& studentIdEntry)
{
    com::String derived = textOf(studentId);
    com::String message;
    if (!fundingCheckContract(state, textOf(contract), derived, message)) {
        row.showAttention(message);
        return false;
    }
    if (!fundingHasStudentId(state) && derived != textOf(studentId)) {
        studentId.set(derived);
        studentIdEntry.refresh();
    }
    return true;
}

bool fundingAcceptStudentId(fabrication::EntryRecord_& row, int state, const fabrication::StringValue& studentId)
{
    com::String message;
    if (fundingCheckStudentId(state, textOf(studentId), message))
        return true;
    row.showAttention(message);
    return false;
}

bool fundingAcceptTuitionFeeRate(fabrication::EntryRecord_& row, const fabrication::MoneyValue& rate)
{
    if (fundingCheckTuitionFeeRate(rate.isNull(), rate.isNull() ? 0 : rate.storage().value()))
        return true;
    row.showAttention(com::String(FundingTuitionFeeRateRefused));
    return false;
}

com::String fundingTuitionFeeMarker(const fabrication::MoneyValue& rate)
{
    return fundingWriteTuitionFeeRate(rate.isNull(), rate.isNull() ? 0 : rate.storage().value());
}
