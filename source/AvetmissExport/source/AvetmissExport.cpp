#include "AvetmissExport/AvetmissExport.h"

#include "AvetmissExportFiles.h"

#include "Application/Application.h"
#include "Avetmiss/AvetmissCollection.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "odbc/odbcDatabase.h"
#include "odbc/odbcTransaction.h"
#include "recordclasses/alter/AvetmissAlter.h"
#include "values/comCalendar.h"

namespace avetmissexportdetail {

const char* const ExportFolderName = "AVETMISS Export";

framework::ModelOfChoiceItem* periodItem(int number)
{
    switch (number) {
    case 1: return CHOICE(AvetmissSetupAsOf, quarter1);
    case 2: return CHOICE(AvetmissSetupAsOf, quarter2);
    case 3: return CHOICE(AvetmissSetupAsOf, quarter3);
    case 4: return CHOICE(AvetmissSetupAsOf, endOfYear);
    default: return CHOICE(AvetmissSetupAsOf, today);
    }
}

}  // namespace avetmissexportdetail

using namespace avetmissexportdetail;

AvetmissExportDetail::AvetmissExportDetail() = default;

void AvetmissExportDetail::dealloc()
{
    _avetmiss.clear();
    _collection.clear();
    com::Object::dealloc();
}

AvetmissExportDetail* AvetmissExportDetail::createWithYear(int32_t year)
{
    auto* detail = com::autorelease(new AvetmissExportDetail());
    detail->year = year;
    if (year <= 2013)
        detail->release.setIdentity(1);
    return detail;
}

AvetmissExportDetail* AvetmissExportDetail::createForYear(int32_t year) { return createWithYear(year); }

AvetmissExportDetail* AvetmissExportDetail::createForYearAndReportTo(int32_t year, int32_t reportTo)
{
    AvetmissExportDetail* detail = createWithYear(year);
    detail->reportTo = reportTo;
    return detail;
}

AvetmissExportDetail* AvetmissExportDetail::createForReportTo(int32_t reportTo)
{
    auto* detail = com::autorelease(new AvetmissExportDetail());
    detail->reportTo = reportTo;
    return detail;
}

AvetmissExportDetail* AvetmissExportDetail::createNational(int32_t year)
{
    const int32_t body = Application::singleton()->reportToBodies().identityByState(
        avetmiss::AvetmissState(avetmiss::AvetmissState::NCVER));
    AvetmissExportDetail* detail = createWithYear(year);
    detail->national = true;
    detail->reportTo = body;
    return detail;
}

AvetmissExportDetail* AvetmissExportDetail::createFromHistory(var::Identity* avetmiss)
{
    com::Object::assertValid(avetmiss, "avetmiss", __FILE__, __LINE__);
    AvetmissAlter row;
    row.load(avetmiss->identity());
    AvetmissExportDetail* detail = createWithYear(row.year.storage().value());
    detail->_avetmiss = avetmiss;
    detail->reportTo = row.reportTo.identityBuffer().value();
    detail->system = row.system.get();
    return detail;
}

void AvetmissExportDetail::setAvetmiss(int32_t identity) { _avetmiss = var::Identity::create(identity); }

void AvetmissExportDetail::setCollection(AvetmissCollection* collection) { _collection = collection; }

void AvetmissExportDetail::clearCollection() { _collection.clear(); }

framework::ModelOfChoiceItem* AvetmissExportDetail::asOfItem() const { return periodItem(asOf); }

void AvetmissExportDetail::setAsOf(const framework::ModelOfChoiceItem* item)
{
    for (int number = 0; number <= 4; ++number)
        if (item != nullptr && item == periodItem(number)) {
            asOf = number;
            return;
        }
}

void AvetmissExportDetail::saveDraft()
{
    if (_avetmiss)
        return;
    try {
        com::AutoreleaseScope scope;
        AvetmissAlter row;
        odbc::Transaction transaction(Application::singleton()->database()->alterCommand());
        row.reportTo.loadReferred(reportTo);
        row.system.set(system);
        row.release.set(release);
        row.year.storage().set(year);
        row.isDraft.storage().set(1);
        row.exported.storage().setNow();
        row.zip.setNull();
        row.zipSize.storage().set(0);
        row.save(transaction);
        transaction.commit();
        setAvetmiss(row.identity());
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Unable to save DRAFT AVETMISS history");
        throw;
    }
}

void avetmissExportFolder(file::Path& folder, file::Path& zipFile)
{
    Application::singleton()->documentsFolder(folder, com::String(ExportFolderName));
    zipFile.setFolderAndName(folder, com::String(avetmissfiles::ZipName));
}

void avetmissExportFolderText(com::String& text)
{
    Application::singleton()->describeDocumentsFolder(text, com::String(ExportFolderName));
}

bool beforeMarch2018()
{
    com::Calendar march;
    march.setYear(2018);
    march.setMonth(3);
    march.setDay(1);
    return com::todayDayNumber() < march.dayNumber();
}
