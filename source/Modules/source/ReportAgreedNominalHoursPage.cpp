/*
 * Builds a workbook of the modules whose own nominal hours differ from those agreed for the unit
 * with the same code. The page starts a thread once it has a progress, and the thread writes the
 * table to a temporary result path and opens it. Rows come from one pass over the module table in
 * code order, with a lookup of the unit for each code, and modules without a difference leave no
 * trace. When the thread ends, the page first lets the shared report code deal with the outcome
 * and otherwise finishes as an ordinary progress page.
 */
#include "Modules/ReportAgreedNominalHoursPage.h"

#include "Application/Application.h"
#include "Shared/WorkbookTableWriter.h"
#include "definition/schemaHandles.h"
#include "entries/Tga.h"
#include "entries/WrittenDocument.h"
#include "odbc/odbcCommand.h"
#include "records/IdentifierValue.h"
#include "records/Query.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"
#include "system/comProgress.h"

namespace {

constexpr const char* Title = "Nationally agreed nominal hours";

// Every module, archived ones too, by code.
class HoursQuery : public fabrication::Query {
public:
    // The sort term is built from the sort and the identifier, so both must stay declared above
    // it: C++ initialises members in declaration order, whatever this list says.
    HoursQuery()
        : Query(schema::table::Module), nominalHours(*this, schema::column::Module_nominalHours),
          identifier(*this, schema::column::Module_identifier), name(*this, schema::column::Module_name),
          byIdentifier(*this), _identifierTerm(byIdentifier, identifier)
    {}
    fabrication::NumberValue nominalHours;
    fabrication::IdentifierValue identifier;
    fabrication::StringValue name;
    fabrication::Sort byIdentifier;

private:
    fabrication::SortBy _identifierTerm;
};

// The modules whose hours (none counting as 0) differ from the agreed hours of their unit; a
// code that is no unit, or a unit without agreed hours, is never listed.
void writeRows(fabrication::TableWriter& writer, com::Progress* progress)
{
    // The same command serves the count and then the select, so the count has to be finished
    // before the rows are opened.
    odbc::Command* reading = Application::singleton()->queryCommand();
    HoursQuery query;
    const std::int32_t total = query.countOn(reading);
    com::Progress* modules = progress->nextStepOfItems(com::String("Unit of Competency"), total);
    // One unit object is reused for the whole pass, and find() loads the next unit into it; its
    // fields describe the current module only after a find() that succeeded.
    com::Retained<fabrication::TgaUnit> units = fabrication::TgaUnit::create();
    query.selectUsing(reading, &query.byIdentifier, nullptr, 0, 0);
    fabrication::QueryClosing closing(query);
    while (query.fetch()) {
        com::AutoreleaseScope row;
        const com::String code = query.identifier.displayText();
        // Progress moves before the tests below, so skipped modules count as well and the steps
        // add up to the total.
        modules->nextItemNamed(code);
        // The order matters: the unit's fields are read only once find() has succeeded, otherwise
        // they could belong to an earlier code.
        if (code.isEmpty() || !units->find(code) || !units->hasNominalHours)
            continue;
        const std::int32_t hours = query.nominalHours.storage().value();
        // With 40 hours here and 50 agreed, the module is listed as 40 and 50; with 50 and 50 it
        // is left out.
        if (hours == units->nominalHours)
            continue;
        // The cells follow in the order of the captions set in writeWorkbook: code, name, own
        // hours, agreed hours.
        writer.row(query.identity());
        writer.text(code);
        writer.value(query.name);
        writer.count(hours);
        writer.count(units->nominalHours);
    }
}

}  // namespace

ReportAgreedNominalHoursThread* ReportAgreedNominalHoursThread::create(qv::Page* page, com::Progress* progress)
{
    auto* thread = com::autorelease(new ReportAgreedNominalHoursThread(page));
    thread->setProgress(progress);
    return thread;
}

int32_t ReportAgreedNominalHoursThread::run(com::Progress* progress)
{
    progress->setCaption(com::String("Units of Competecny"));
    openWritten(writeWorkbook(progress));
    return 0;
}

// The captions must be set before the rows and end() called after them; the path is handed to the
// writer at the start and returned when the table is complete.
file::Path ReportAgreedNominalHoursThread::writeWorkbook(com::Progress* progress)
{
    com::AutoreleaseScope scope;
    file::Path written;
    WorkbookTableWriter writer(written, {.sheet = "Unit of Competency", .dated = nullptr, .lines = true});
    writer.begin(com::String(Title));
    writer.line(com::String(),
                com::String("Units of Competency with nominal hours differing from the nationally agreed."));
    writer.line(com::String(),
                com::String("NOTE: Do not blindly follow these agreed hours, for example: you may "
                            "intentionally have different hours if you have a funding contract."));
    // "Vanto" is the system's own hours, "NCVER" the register's.
    const WorkbookTableWriter::Caption captions[] = {
        {"Code", 15}, {"Unit of Competency", 50}, {"Vanto", 10}, {"NCVER", 10}};
    writer.captions(captions);
    writeRows(writer, progress);
    writer.end();
    return written;
}

ReportAgreedNominalHoursPage* ReportAgreedNominalHoursPage::create()
{
    return com::autorelease(new ReportAgreedNominalHoursPage());
}

void ReportAgreedNominalHoursPage::open(fabrication::Entry& start) { start.startPageInProcess(create()); }

ReportAgreedNominalHoursPage::ReportAgreedNominalHoursPage() : ProgressPage(com::String(Title)) {}

qv::Thread* ReportAgreedNominalHoursPage::makeThread()
{
    // One run a page: a cancelled run is not started again by the next build.
    if (_thread || !progress())
        return nullptr;
    // The page keeps the thread, which is created autoreleased, so that threadDidFinish can still
    // ask it about its result.
    _thread = ReportAgreedNominalHoursThread::create(this, progress());
    return _thread.get();
}

void ReportAgreedNominalHoursPage::threadDidFinish(e::Trace* trace)
{
    // A true answer means the outcome has been shown, so the ordinary finish is skipped.
    if (!WorkbookReportThread::showNotOpened(*this, _thread, trace, true))
        ProgressPage::threadDidFinish(trace);
}

void ReportAgreedNominalHoursPage::dealloc()
{
    _thread.clear();
    ProgressPage::dealloc();
}
