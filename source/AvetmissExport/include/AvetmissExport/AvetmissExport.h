// The export detail: the parameters and results of one AVETMISS export run, and the three small
// routines the export pages share (the export folder, the sentence that names it, the 2018 test).
//
// Ownership. A detail is counted and made autoreleased by its factories; the process that runs the
// export holds it as its answer, and the setup page and the export thread retain it while they
// run. It retains the history identity and the collection it holds, and lets them go when it goes.
//
// Threads. The detail is made and read on the GUI thread; between the start and the end of an
// export thread only that thread writes `avetmiss` and `collection`.
#pragma once

#include <cstdint>
#include <vector>

#include "core/comObject.h"
#include "core/comString.h"
#include "io/filePath.h"
#include "values/AvetmissSystem.h"
#include "values/varVariable.h"

class AvetmissCollection;

namespace framework {
class ModelOfChoiceItem;
}

class AvetmissExportDetail : public com::Object {
public:
    static constexpr int IncludeCount = 9;

    // New details with the defaults below, autoreleased. A year of 2013 or earlier gives Release
    // 6.1; later years keep Release 7.0 until the setup page decides.
    static AvetmissExportDetail* createForYear(int32_t year);
    static AvetmissExportDetail* createForYearAndReportTo(int32_t year, int32_t reportTo);
    static AvetmissExportDetail* createForReportTo(int32_t reportTo);
    // The national export of the year: the organisation's report-to body of NCVER (e::OutOfBounds
    // "Application::reportToIdentityByState" when it has none).
    static AvetmissExportDetail* createNational(int32_t year);
    // The detail of a history row: its report-to, system and year, the release rule on that year
    // (the row's own release is not read); the record layer's failure when the row has gone.
    static AvetmissExportDetail* createFromHistory(var::Identity* avetmiss);

    AvetmissExportDetail();
    void dealloc() override;

    var::Identity* avetmiss() const { return _avetmiss; }
    void setAvetmiss(int32_t identity);
    AvetmissCollection* collection() const { return _collection; }
    void setCollection(AvetmissCollection* collection);
    void clearCollection();

    // The AvetmissSetupAsOf item of `asOf` (today for a number outside 1 to 4), and the number of
    // an item (an item of another choice leaves `asOf` as it is).
    framework::ModelOfChoiceItem* asOfItem() const;
    void setAsOf(const framework::ModelOfChoiceItem* item);

    // Inserts the draft history row once; "Unable to save DRAFT AVETMISS history" is added to a
    // failure, and `avetmiss` then stays unset.
    void saveDraft();

    int32_t asOf = 0;
    bool includeNotStarted = false;
    int32_t extendProposedByMonths = 0;
    avetmiss::AvetmissRelease release{2};
    int32_t reportTo = 0;
    avetmiss::AvetmissSystem system{9};
    bool national = false;
    int32_t unmarkedDays = 0;
    int32_t year = 0;
    int32_t studentContributionFeeDelayDays = 0;
    bool studentContributionFeeError = true;
    bool kadastraError = true;
    int32_t tuitionFeeRateDelayDays = 0;
    bool tuitionFeeRateError = true;
    bool industryOfEmploymentError = true;
    com::String industryOfEmploymentDefault{""};
    bool invoiceError = true;
    bool invoiceMultipleError = true;
    bool occupationError = true;
    com::String occupationDefault{""};
    bool recognitionError = true;
    com::String recognitionDefault{""};
    // AvetmissSetupInclude items by the index of the report-to body in the application's list;
    // null means `nothing` (the choice list is bound after the detail's class is loaded).
    const framework::ModelOfChoiceItem* include[IncludeCount] = {};
    int32_t enrolmentDateOrPayment = 0;
    int32_t usiDays = 0;

private:
    static AvetmissExportDetail* createWithYear(int32_t year);

    com::Retained<var::Identity> _avetmiss;
    com::Retained<AvetmissCollection> _collection;
};

// The export folder ("AVETMISS Export" in the application's documents folder, made when missing)
// and the zip file in it ("AVETMISS Files.zip").
void avetmissExportFolder(file::Path& folder, file::Path& zipFile);
// "in your My Documents called 'Vanto Files/AVETMISS Export'", or the Desktop form.
void avetmissExportFolderText(com::String& text);
// Whether today is before 1 March 2018.
bool beforeMarch2018();

// The lines of each file of the collection's form as its last export wrote them, in writing order:
// "NAT00010 1, NAT00020 2, ..., NAT00130 0" ("RAPT Student 3, RAPT Enrolment 7" for RAPT), the text
// the history row keeps.
com::String avetmissLineCounts(const AvetmissCollection& collection);
// One file of such a text: its name, what its lines are ("clients", "training activities"; empty
// for a name of no known file) and their count.
struct AvetmissFileLines {
    com::String file;
    const char* holds = "";
    int32_t lines = 0;
};
std::vector<AvetmissFileLines> avetmissFileLines(const com::String& lineCounts);
