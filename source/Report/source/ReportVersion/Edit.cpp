#include "Report/VersionPages.h"

#include "Application/LinkRights.h"
#include "ReportRights.h"
#include "core/comException.h"
#include "entries/FormWriter.h"
#include "entries/SectWriter.h"
#include "odbc/odbcTransaction.h"
#include "query/ModelOfQuery.h"
#include "query/ModelOfVariable.h"
#include "recordclasses/alter/ReportAlter.h"
#include "report/ReportStatement.h"
#include "schema/ModelOfChoiceItem.h"

namespace reports {

// ---- EditReportVersionPage ----------------------------------------------------------------------

EditReportVersionPage::EditReportVersionPage()
    : EditPage(_version, com::String("{Add} {ReportVersion}")), _comment(*this, _version.comment)
{}

EditReportVersionPage::~EditReportVersionPage() = default;

EditReportVersionPage* EditReportVersionPage::create(var::Identity* identity)
{
    EditReportVersionPage* page = com::autorelease(new EditReportVersionPage());
    page->setIdentity(identity);
    return page;
}

EditReportVersionPage* EditReportVersionPage::createAdding(var::Identity* identity, var::Identity* addToReport,
                                                           ImportReport* import)
{
    EditReportVersionPage* page = create(identity);
    page->setAdding(addToReport, import);
    return page;
}

void EditReportVersionPage::setAdding(var::Identity* addToReport, ImportReport* import)
{
    if (addToReport == nullptr)
        throw e::Assertion("addToReport", __FILE__, __LINE__);
    if (import == nullptr)
        throw e::Assertion("import", __FILE__, __LINE__);
    _addToReport = addToReport;
    _import = import;
}

void EditReportVersionPage::dealloc()
{
    _import.clear();
    _addToReport.clear();
    EditPage::dealloc();
}

// As the versions' links: adding one asks the right to add reports, changing one to edit them.
fabrication::LinkRule EditReportVersionPage::saveRule()
{
    return reportEntryRight(isAdding() ? fabrication::Right::Add : fabrication::Right::Edit);
}

void EditReportVersionPage::afterLoad()
{
    if (!isAdding())
        return;
    if (_addToReport) {
        if (_addToReport->identity() != 0)
            _version.report.loadReferred(_addToReport->identity());
        else if (_import)
            _version.report.set(_import->record());
    }
    _version.version.storage().setNow();
    _version.version.storage().setFraction(0);
}

void EditReportVersionPage::setPrompts(ReportVersionAlter& version, framework::ReportBase* report)
{
    version.asks.clear();
    framework::ReportBase::IterateAsk walk(report);
    framework::ReportAsk* question = nullptr;
    while (walk.next(question)) {
        ReportVersionAlter::Ask* prompt = nullptr;
        version.asks.addNew(prompt);
        framework::ModelOfVariable* variable = question->variable();
        com::String text;
        text.setAtomiChain(variable->naturalName());
        prompt->name.set(text);
        text.setAtom(variable->type().name());
        prompt->type.set(text);
        framework::ModelOfQuery* query = question->query();
        if (query != nullptr && query->typeItem() != nullptr)
            text.setAtom(query->typeItem()->name());
        else
            text = com::String::empty();
        // Stored empty, not null: the column takes no null.
        prompt->typed.set(text);
    }
}

void EditReportVersionPage::afterStore()
{
    if (!isAdding() || !_import)
        return;
    com::MemoryStream* compressed = _import->compressed();
    if (compressed == nullptr || _import->report() == nullptr)
        throw e::Assertion("_import->compressed()", __FILE__, __LINE__);
    _version.rtfSize.storage().set(_import->size);
    // A save tried again after a failure reads the stream from its start once more.
    compressed->seekFromBeginning(0);
    _version.rtfGz.set(compressed);
    setPrompts(_version, _import->report());
}

void EditReportVersionPage::beforeSave(odbc::Transaction& transaction)
{
    if (!isAdding() || !_import || (_addToReport && _addToReport->identity() != 0))
        return;
    // Decided by the report's own row rather than by the reference: a save that rolled back
    // leaves the reference naming the report it had written, which is gone, while the report's
    // record is new again and is written once more.
    ReportAlter& report = _import->record();
    if (report.isNew())
        report.save(transaction);
    _version.report.set(report);
}

void EditReportVersionPage::afterSave(odbc::Transaction& transaction)
{
    if (!isAdding() || !_import)
        return;
    ReportAlter report;
    report.loadInTransaction(transaction, _version.report.identity());
    report.current.storeIdentity(_version.identity());
    report.save(transaction);
}

void EditReportVersionPage::writeForm(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    // A report added with this version has no row yet to refer to: its name is the import's.
    if (_version.report.isNull() && _import) {
        form.writeFieldLabel(com::String("{ReportVersion.report}"), false);
        form.writeText(_import->record().name.displayText());
    } else {
        form.writeReferValueWithLabel(_version.report);
    }
    form.writeValueWithLabel(_version.version);
    form.writeEntry(_comment);
}

// ---- DeleteReportVersionPage --------------------------------------------------------------------

DeleteReportVersionPage::DeleteReportVersionPage() : DeletePage(_version, com::String("Delete {ReportVersion}?")) {}

DeleteReportVersionPage::~DeleteReportVersionPage() = default;

DeleteReportVersionPage* DeleteReportVersionPage::create(var::Identity* identity)
{
    DeleteReportVersionPage* page = com::autorelease(new DeleteReportVersionPage());
    page->setIdentity(identity);
    return page;
}

// A report's versions are a part of it: deleting one edits the report.
fabrication::LinkRule DeleteReportVersionPage::deleteRule() { return reportEntryRight(fabrication::Right::Edit); }

void DeleteReportVersionPage::writeQuestion(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    form.writeReferValueWithLabel(_version.report);
    form.writeValueWithLabel(_version.version);
    form.writeValueWithLabel(_version.comment);
}

}  // namespace reports
