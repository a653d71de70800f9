/*
 * Builds the settings an export run works from, saves them as a draft history row, and turns a
 * collection's line counts into text and back. The create functions that know a year go through
 * createWithYear, which also settles the release for early years. A draft leaves its row's
 * identity in the detail, and a detail that has one is not saved as a draft again.
 * avetmissLineCounts writes the text that avetmissFileLines parses, so the two must agree on the
 * separator and on file names without ".txt".
 */
#include "AvetmissExport/AvetmissExport.h"

#include <cstdlib>
#include <string>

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

// The one table between period numbers and choice items. setAsOf searches it for the way back, so
// a new period needs a case here and a wider range there.
framework::ModelOfChoiceItem* periodItem(int number)
{
    // A number outside 1 to 4 gives today, and 0 is the number setAsOf finds for it.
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
    // Years up to 2013 use release 1; from 2014 on the detail keeps the release it was constructed
    // with.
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

// No year is given, so the detail keeps the year and release of its constructor, and the rule for
// early years in createWithYear is not applied.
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

// Year, report-to and system come from the stored row, while the release follows from the year
// through createWithYear. Since the row's identity is kept, saveDraft does nothing for this
// detail, and a run loads that row when it begins.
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

// A null item, or one that is none of the five periods, leaves asOf as it was.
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
    // A second call would add a second history row for the same export.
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
        // The draft mark keeps this row from clearHistory of the export thread, which removes rows
        // of the same export that have a zip size of 0 and are no draft.
        row.isDraft.storage().set(1);
        row.exported.storage().setNow();
        row.zip.setNull();
        row.zipSize.storage().set(0);
        row.save(transaction);
        transaction.commit();
        // Set only after the commit: when the save fails the detail still has no row, and a later
        // call can try again.
        setAvetmiss(row.identity());
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Unable to save DRAFT AVETMISS history");
        throw;
    }
}

// Fills both paths; the zip file lies inside the export folder itself, beside the files it holds.
void avetmissExportFolder(file::Path& folder, file::Path& zipFile)
{
    Application::singleton()->documentsFolder(folder, com::String(ExportFolderName));
    zipFile.setFolderAndName(folder, com::String(avetmissfiles::ZipName));
}

void avetmissExportFolderText(com::String& text)
{
    Application::singleton()->describeDocumentsFolder(text, com::String(ExportFolderName));
}

// True up to and including 28 February 2018, and false from 1 March 2018 on.
bool beforeMarch2018()
{
    com::Calendar march;
    march.setYear(2018);
    march.setMonth(3);
    march.setDay(1);
    return com::todayDayNumber() < march.dayNumber();
}

namespace {

// What the lines of each file are, by file index.
const char* const FileHolds[AvetmissCollection::FileCount] = {"training organisation",
                                                              "delivery locations",
                                                              "programs",
                                                              "subjects",
                                                              "clients",
                                                              "client postal details",
                                                              "disabilities",
                                                              "prior educational achievements",
                                                              "training activities",
                                                              "programs completed",
                                                              "students",
                                                              "enrolments"};

}  // namespace

// Gives one text such as "A 1, B 20", in file order. System 12 lists files 10 and 11, any other
// system files 0 to 9.
com::String avetmissLineCounts(const AvetmissCollection& collection)
{
    const bool rapt = collection.system.identity() == 12;
    com::String text;
    for (int file = rapt ? 10 : 0; file < (rapt ? 12 : 10); ++file) {
        com::String name = collection.fileName(file);
        // The copy is needed because the name is shortened into itself. avetmissFileLines puts
        // ".txt" back before it compares.
        if (name.hasSuffix(".txt"))
            name.setLeft(com::String(name), name.length() - 4);
        if (!text.isEmpty())
            text.appendText(", ");
        text.appendFormat("%s %d", name.text(), collection.counts(file).written);
    }
    return text;
}

// Reads the text of avetmissLineCounts back into one entry for each file. An empty text gives no
// entries, and a part without a blank is passed over.
std::vector<AvetmissFileLines> avetmissFileLines(const com::String& lineCounts)
{
    std::vector<AvetmissFileLines> files;
    // The names of every file, in both forms of the two files that have an A form.
    AvetmissCollection* names[2] = {AvetmissCollection::create(), AvetmissCollection::create()};
    // The flag doubles as the index: names[0] gives the plain names and names[1] the A forms, so
    // counts stored under either form are recognised.
    for (const bool formA : {false, true}) {
        names[formA]->organisationFileA = formA;
        names[formA]->courseFileA = formA;
    }
    const std::string text = lineCounts.text();
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find(", ", at);
        if (end == std::string::npos)
            end = text.size();
        const std::string part = text.substr(at, end - at);
        // Steps over the two characters of the separator. After the last part this lies beyond the
        // end of the text, which ends the loop.
        at = end + 2;
        // The last blank parts name from count, so a name may hold blanks itself: "A B 12" gives
        // "A B" and 12.
        const size_t blank = part.rfind(' ');
        if (blank == std::string::npos)
            continue;
        AvetmissFileLines file;
        file.file = com::String(part.substr(0, blank).c_str());
        file.lines = int32_t(std::strtol(part.c_str() + blank + 1, nullptr, 10));
        const std::string named = std::string(file.file.text()) + ".txt";
        // A name that neither form knows is still returned with its count, only without a text of
        // what its lines hold.
        for (int index = 0; index < AvetmissCollection::FileCount; ++index)
            for (AvetmissCollection* form : names)
                if (form->fileName(index).equalsText(named.c_str()))
                    file.holds = FileHolds[index];
        files.push_back(file);
    }
    return files;
}
