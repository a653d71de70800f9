// What the national export's files share: the reporting systems and releases they switch on, the
// text of a value as reported, and the program's own upper case.
#pragma once

#include <initializer_list>

#include "AvetmissExport/AvetmissExportThread.h"
#include "core/comString.h"
#include "definition/schemaHandles.h"
#include "records/ClassificationValue.h"
#include "records/ReferValue.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"
#include "records/Value.h"
#include "schema/ModelOfTableNumber.h"

namespace avetmissexport {

constexpr int NewSouthWales = 1;
constexpr int Victoria = 2;
constexpr int Queensland = 3;
constexpr int WesternAustralia = 5;
constexpr int Ncver = 9;
constexpr int Apl = 10;
constexpr int Csq = 11;
constexpr int Bert = 13;
constexpr int EReporting = 14;
constexpr int ReleaseSix = 1;
constexpr int ReleaseEight = 3;

// Whether the code is one of the codes (exact text).
inline bool isOneOf(const com::String& code, std::initializer_list<const char*> codes)
{
    for (const char* each : codes)
        if (code.equalsText(each))
            return true;
    return false;
}

// Australian country codes begin with "11".
inline bool isAustralianCountry(const com::String& code)
{
    return code.length() >= 2 && code.text()[0] == '1' && code.text()[1] == '1';
}

// A code's code, a text's text; empty for null.
inline com::String reportedText(const fabrication::Value& value)
{
    if (const auto* code = dynamic_cast<const fabrication::ClassificationValue*>(&value))
        return code->code();
    return value.isNull() ? com::String("") : value.displayText();
}

// A date's clock; no date for null.
inline com::Clock clockOf(const fabrication::DateValue& date)
{
    return date.storage().isNull() ? com::Clock() : date.storage().clock();
}

// Upper case in Windows-1252, the program's own, so that every server gives the same bytes.
inline com::String upperCase(const com::String& text)
{
    com::String upper("");
    if (!text.isEmpty())
        upper.setCapitals(text);
    return upper;
}

// A funding's type with what the report-to selection and the activities read of it.
class ExportFundingType : public fabrication::ReferValue {
public:
    ExportFundingType(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column)
        : ReferValue(container, column), bookingId(*this, schema::column::FundingType_bookingId),
          codeNational(*this, schema::column::FundingType_codeNational),
          courseSiteId(*this, schema::column::FundingType_courseSiteId),
          purchasingContract(*this, schema::column::FundingType_purchasingContract),
          reportToAvetmiss(*this, schema::column::FundingType_reportToAvetmiss)
    {}
    fabrication::StringValue bookingId;
    fabrication::ClassificationValue codeNational;
    fabrication::StringValue courseSiteId;
    fabrication::StringValue purchasingContract;
    fabrication::BooleanValue reportToAvetmiss;
};

// What the report-to selection reads of a row.
inline AvetmissExportThread::FundingFacts factsOf(int32_t reportTo, const ExportFundingType& type,
                                                  const com::String& commitmentId)
{
    AvetmissExportThread::FundingFacts facts;
    facts.reportTo = reportTo;
    facts.bookingId = reportedText(type.bookingId);
    facts.courseSiteId = reportedText(type.courseSiteId);
    facts.commitmentId = commitmentId;
    facts.purchasingContract = reportedText(type.purchasingContract);
    facts.nationalCode = type.codeNational.code();
    return facts;
}

}  // namespace avetmissexport
