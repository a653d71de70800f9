/*
 * Draws one report with its prompts and versions, and carries out the changes a user makes to the
 * report or to one of its versions. Drawing the view loads the report afresh and leaves its name,
 * type, built-in flag and current version in members, which the action menu, kind() and the
 * version grid then read. Adding, editing and deleting run through pages or processes of their
 * own, while making a version current writes the report straight from the grid. The editor works
 * on its own record or, in an adding process, on the import's record, which it fills but does not
 * save. Deleting first unties the report from its current version.
 */
#include "Report/ReportPages.h"

#include "Application/LinkRights.h"
#include "Report/Execute.h"
#include "Report/ExecutePage.h"
#include "Report/TemplatePages.h"
#include "Report/VersionPages.h"
#include "ReportRights.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/FabricationApplication.h"
#include "entries/FormWriter.h"
#include "entries/GridWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "odbc/odbcTransaction.h"
#include "schema/Localize.h"
#include "schema/ModelOfChoiceItem.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableField.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/ModelOfTableRefer.h"
#include "schema/ModelOfTableString.h"
#include "toolkit/qvProcess.h"

namespace {

// Why a link of the page cannot be followed now, beside its right.
const char* const BuiltIn = "A built-in report is kept by the catalogue: it cannot be changed or deleted.";
// Also given for a report whose type is none of the e-mail, RTF and SMS kinds, because kind()
// answers -1 there just as it does without a type.
const char* const Untyped = "The report names no kind of record to run for.";
// Shared by two links: it tells why the version cannot be made current again and why it cannot be
// deleted.
const char* const Current = "The version highlighted is the current one already.";

}  // namespace

namespace reports {

// ---- ViewReportPage -----------------------------------------------------------------------------

ViewReportPage::ReportQuery::BuiltinOf::BuiltinOf(fabrication::ValueContainer& report)
    : ReverseValue(report, schema::column::ReportBuiltin_report), name(*this, schema::column::ReportBuiltin_name)
{}

// Follows the report's reference to its version row, so that the version's own time can be shown
// in place of the reference.
ViewReportPage::ReportQuery::CurrentVersion::CurrentVersion(fabrication::ValueContainer& report,
                                                            framework::ModelOfTableRefer* column)
    : ReferValue(report, column), version(*this, schema::column::ReportVersion_version)
{}

ViewReportPage::ReportQuery::ReportQuery()
    : ArchivedQuery(schema::table::Report), builtin(*this), bulkOnly(*this, schema::column::Report_bulkOnly),
      current(*this, schema::column::Report_current), name(*this, schema::column::Report_name),
      type(*this, schema::column::Report_type)
{}

ViewReportPage::ReportQuery::~ReportQuery() = default;

ViewReportPage::AskQuery::AskQuery()
    : Query(schema::table::ReportAsk), name(*this, schema::column::ReportAsk_name),
      type(*this, schema::column::ReportAsk_type), report(*this, schema::column::ReportAsk_report),
      inOrder(*this, fabrication::Sort::Identity)
{}

ViewReportPage::AskQuery::~AskQuery() = default;

ViewReportPage::ViewReportPage(var::Identity* viewed)
    : ViewPage(com::String("{Report}")), _identity(viewed), _versions(*this)
{}

ViewReportPage::~ViewReportPage() = default;

ViewReportPage* ViewReportPage::create(var::Identity* viewed)
{
    // report() and the drawing use the identity without testing it, so a page without one must
    // never come into being.
    if (viewed == nullptr)
        throw e::Assertion("identity", __FILE__, __LINE__);
    return com::autorelease(new ViewReportPage(viewed));
}

void ViewReportPage::dealloc()
{
    _identity.clear();
    ViewPage::dealloc();
}

// Finds the kind by comparing the stored type with the item of each known kind. The type is set by
// writeBody, so the answer is -1 until the page has been drawn once, and afterwards it is as fresh
// as the last drawing.
int ViewReportPage::kind() const
{
    if (_type == nullptr)
        return -1;
    for (int each : {EmailKind, RtfKind, SmsKind})
        if (reportTypeItem(each) == _type)
            return each;
    return -1;
}

void ViewReportPage::writeBody(fabrication::SectWriter& writer)
{
    // Loaded anew at each drawing, so a refresh after a change shows what is stored now. What
    // other methods need is copied into members, as the query ends with this call.
    ReportQuery query;
    query.load(report());
    loadHeader(query);
    _name = query.name.displayText();
    // Reset first because the flag is only ever raised below: a report that has lost its
    // ReportBuiltin row would otherwise stay built in on a redrawn page.
    _builtIn = false;
    _type = query.type.isNull() ? nullptr : query.type.item();

    {
        fabrication::FormWriter form(writer, false);
        form.writeValueWithLabel(query.name);
        if (!query.builtin.isNull()) {
            _builtIn = true;
            form.writeFieldLabel(com::String("Built in"), true);
            form.writeValue(query.builtin.name);
        }
        form.writeValueWithLabel(query.type);
        form.writeValueWithLabel(query.bulkOnly);
        // Label and value are written apart: the label comes from the report's reference, the
        // value from the version it refers to.
        form.writeLabelOf(query.current);
        form.writeValue(query.current.version);

        // Prompts belong to a version, not to the report, so a report without a current version
        // has none to list.
        if (!query.current.isNull()) {
            AskQuery asks;
            asks.Where::clear();
            asks.addReferEquals(asks.report, query.current.identity());
            asks.select();
            // The heading waits for the first fetched row, so a version without prompts leaves no
            // empty heading behind.
            for (bool first = true; asks.fetch(); first = false) {
                if (first)
                    form.writeHeading(com::String("Prompts"));
                form.writeFieldLabel(com::String("Ask for"), true);
                form.writeValue(asks.name);
            }
            asks.close();
        }
    }

    writer.heading(com::String("{ReportVersion|s}"));
    // The grid must have these two before it is written, since its links and its "Current?" cells
    // are decided from them.
    _versions.currentVersion = query.current.identity();
    _versions.builtIn = _builtIn;
    // The query is a member of the grid and outlives a drawing; without the clearing, each refresh
    // would add its condition to the earlier ones.
    _versions.query.Where::clear();
    _versions.query.addReferEquals(_versions.query.report, report());
    writer.writeGridEntry(_versions);
}

void ViewReportPage::writeActionMenu(fabrication::MenuWriter& writer)
{
    writer.link(reportEntryRight(fabrication::Right::Edit), com::String("Edit {Report}"));
    writer.linkAction().bind(this, &ViewReportPage::editClicked);
    writer.link(reportEntryRight(fabrication::Right::Delete), com::String("Delete {Report}"));
    // This reflects the last drawing only. DeleteReportPage::beforeDelete tests again when the
    // delete runs.
    writer.setLinkEnabled({{!_builtIn, BuiltIn}});
    writer.linkAction().bind(this, &ViewReportPage::deleteClicked);
    writeArchivedToggle(writer, schema::item::Entry_report);
}

void ViewReportPage::editClicked(qv::Link*) { pushPage(EditReportPage::create(var::Identity::create(report()))); }

void ViewReportPage::deleteClicked(qv::Link*)
{
    // Unlike editing, a delete leaves this page no report to show, so it must not simply come back
    // to the front.
    pushPageThenPreviousStep(DeleteReportPage::create(var::Identity::create(report())));
}

// ---- The versions grid --------------------------------------------------------------------------

ViewReportPage::VersionGrid::VersionQuery::VersionQuery()
    : Query(schema::table::ReportVersion), comment(*this, schema::column::ReportVersion_comment),
      report(*this, schema::column::ReportVersion_report), version(*this, schema::column::ReportVersion_version),
      byVersion(*this, com::String("{ReportVersion.version}"), com::Atom::intern("version")),
      _versionTerm(byVersion, version, true)
{}

ViewReportPage::VersionGrid::VersionGrid(ViewReportPage& page)
    : SimpleGridEntry(page, com::String("{ReportVersion}"), query, fabrication::GridLinkRights::allLinks, 1, 0),
      _page(page)
{
    // This column has no value in the query; writeCustomCell decides its text by comparing each
    // row with the current version.
    addCustomColumn(currentColumn);
    addColumn(query.version);
    addColumn(query.comment);
}

const fabrication::GridLinkRights& ViewReportPage::VersionGrid::linkRights()
{
    // Every link follows the right to edit reports; a refusal names it.
    _rights = entryLinkRights(schema::item::Entry_report);
    // Versions count as parts of their report, so the separate add and delete rights are
    // overwritten. A user who may edit reports but not delete them can therefore still delete a
    // version.
    _rights.setAll(_rights.edit);
    return _rights;
}

// Turns "not exactly one row" into 0, which the callers read as nothing chosen.
std::int32_t ViewReportPage::VersionGrid::selected() const
{
    int identity = 0;
    return selectedIdentityNumber(identity) ? identity : 0;
}

void ViewReportPage::VersionGrid::writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights,
                                             bool focused, int selectionState)
{
    const fabrication::LinkRule edits = rights.edit;
    const std::int32_t chosen = selected();
    const bool one = chosen != 0;
    // A report without a type has no kind of template to add or to run.
    const bool typed = _page.kind() >= 0;
    // Being built in is the reason given first: a built-in report without a type shows BuiltIn,
    // not Untyped.
    writeAddLink(writer, rights.add, {!builtIn && typed, builtIn ? BuiltIn : Untyped});
    writeEditLink(writer, rights.edit, focused, selectionState, true);
    // Conditions and actions apply to the link written just before them, so these calls must stay
    // directly behind their link.
    writer.setLinkEnabled({{!builtIn, BuiltIn}, fabrication::aRowHighlighted(one)});
    // Running asks the report's own run permission and not the edit right that governs the other
    // links here.
    writer.link(runRule(_page.report()), com::String("Execute {ReportVersion}"));
    writer.setLinkEnabled({{typed, Untyped}, fabrication::aRowHighlighted(one)});
    writer.linkAction().bind(this, &VersionGrid::executeClicked);
    writer.link(edits, com::String("Edit Template"));
    writer.setLinkEnabled({{!builtIn, BuiltIn}, fabrication::aRowHighlighted(one)});
    writer.linkAction().bind(this, &VersionGrid::editTemplateClicked);
    writer.link(edits, com::String("Open Template"));
    // Open to built-in reports as well, since opening works on a copy and adds no version.
    writer.setLinkEnabled({fabrication::aRowHighlighted(one)});
    writer.linkAction().bind(this, &VersionGrid::openTemplateClicked);
    writer.link(edits, framework::localizeFormat("Make %s Current", "{ReportVersion}"));
    writer.setLinkEnabled({fabrication::aRowHighlighted(one), {chosen != currentVersion, Current}});
    writer.linkAction().bind(this, &VersionGrid::makeCurrentClicked);
    writeDeleteLink(writer, rights.remove, focused, selectionState);
    // The conditions match those in deleteRecord; change both together.
    writer.setLinkEnabled(
        {{!builtIn, BuiltIn}, fabrication::aRowHighlighted(one), {chosen != currentVersion, Current}});
    writeSortMenu(writer);
}

void ViewReportPage::VersionGrid::writeCustomHeader(fabrication::GridWriter& writer, const CustomColumn&)
{
    writer.writeText(com::String("Current?"));
}

void ViewReportPage::VersionGrid::writeCustomCell(fabrication::GridWriter& writer, const CustomColumn&)
{
    // The test for 0 keeps a row without an identity from matching a report without a current
    // version. With version 12 current, row 12 shows "Yes" and the other rows stay blank.
    if (rowIdentity() == currentVersion && currentVersion != 0) {
        writer.setPlainFont();
        writer.writeText(com::String("Yes"));
    }
}

void ViewReportPage::VersionGrid::addRecord(var::Identity* identity)
{
    // Repeats the conditions of the add link, because the method can be called without it. The
    // kind also has to be known before the import starts.
    const int kind = _page.kind();
    if (kind < 0 || builtIn)
        return;
    // One import object is handed to both steps: the first fills it from the chosen template, the
    // second builds the version from it. The steps must be appended in that order.
    ImportReport* import = ImportReport::create();
    import->kind = kind;
    qv::Process* process = qv::Process::create(nullptr);
    process->appendStep(ImportReportPage::create(import));
    process->appendStep(EditReportVersionPage::createAdding(identity, var::Identity::create(_page.report()), import));
    process->setName(framework::localize(com::String("Add {ReportVersion}")));
    startProcess(process);
}

void ViewReportPage::VersionGrid::editRecord(var::Identity* identity)
{
    if (identity != nullptr && !builtIn)
        startPageForIdentity(identity, EditReportVersionPage::create(identity));
}

void ViewReportPage::VersionGrid::deleteRecord(var::Identity* identity)
{
    // The current version runs the report: it is never deleted, nor any of a built-in report.
    if (identity == nullptr || builtIn || identity->identity() == currentVersion)
        return;
    startPageForIdentity(identity, DeleteReportVersionPage::create(identity));
}

// A double click or Enter passes no link, so the right is asked here, and before the page is
// started.
void ViewReportPage::VersionGrid::openRecord(var::Identity* identity)
{
    // As "Open Template", which a row opens.
    refuseDenied(fabrication::GridLinkRights::Edit, "Open Template");
    if (identity != nullptr && identity->identity() != 0)
        startPage(OpenReportTemplatePage::create(identity->identity()));
}

void ViewReportPage::VersionGrid::execute()
{
    const std::int32_t chosen = selected();
    if (chosen == 0 || _page.kind() < 0)
        return;
    // Runs the highlighted version, which need not be the current one.
    ExecuteReportPage::openVersion(*this, chosen);
}

void ViewReportPage::VersionGrid::editTemplate()
{
    const std::int32_t chosen = selected();
    if (chosen == 0 || builtIn)
        return;
    // The same holder goes to the page, which may fill it, and to the closure, which hands it to
    // templateEdited as the answer. It starts at 0, meaning that no version was added.
    com::Retained<var::Identity> result = var::Identity::create(0);
    startPageWithClosure(qv::Page::Completion(this, &VersionGrid::templateEdited), result,
                         EditReportTemplatePage::create(chosen, result));
}

void ViewReportPage::VersionGrid::templateEdited(qv::Page*, com::Object* answer, bool&)
{
    auto* identity = dynamic_cast<var::Identity*>(answer);
    // A holder still at 0 means the page was left without saving, and the selection stays as it
    // was. If it holds 57, row 57 becomes the selected one.
    if (identity != nullptr && identity->identity() != 0)
        select(identity->identity(), 0);
}

void ViewReportPage::VersionGrid::openTemplate()
{
    if (const std::int32_t chosen = selected(); chosen != 0)
        startPage(OpenReportTemplatePage::create(chosen));
}

void ViewReportPage::VersionGrid::makeCurrent()
{
    const std::int32_t chosen = selected();
    // Choosing the version that is current already would only rewrite the same reference, so no
    // transaction is opened for it.
    if (chosen == 0 || chosen == currentVersion)
        return;
    {
        com::AutoreleaseScope scope;
        odbc::Transaction transaction(fabrication::FabricationApplication::instance()->alterCommand());
        ReportAlter report;
        // The report is read inside the transaction and not taken from the page, whose values may
        // be older than the stored row. Only the reference to the current version is altered
        // before saving.
        report.loadInTransaction(transaction, _page.report());
        report.current.storeIdentity(chosen);
        report.save(transaction);
        transaction.commit();
    }
    // Comes after the block, when the change is committed and the transaction has ended. The
    // redrawing then hands the grid its new currentVersion, so "Yes" moves, say, from row 12 to
    // row 15.
    _page.refresh();
}

// ---- EditReportPage -----------------------------------------------------------------------------

EditReportPage::EditReportPage(ImportReport* import)
    : EditPage(import != nullptr ? import->record() : _own, com::String("{Add} {Report}")),
      _edited(import != nullptr ? import->record() : _own), _import(import), _nameEntry(*this, _edited.name),
      _bulkOnlyEntry(*this, _edited.bulkOnly)
{}

EditReportPage::~EditReportPage() = default;

// Without an import the page edits the record it holds itself. A missing identity is treated as 0,
// which adds a report.
EditReportPage* EditReportPage::create(var::Identity* identity)
{
    EditReportPage* page = com::autorelease(new EditReportPage(nullptr));
    page->setIdentity(identity != nullptr ? identity : var::Identity::create(0));
    return page;
}

// The page works directly on the import's record, so what the user types is there for the next
// step without copying. The import is retained because the page's entries refer into that record.
EditReportPage* EditReportPage::createForImport(var::Identity* identity, ImportReport* import)
{
    if (import == nullptr)
        throw e::Assertion("import", __FILE__, __LINE__);
    EditReportPage* page = com::autorelease(new EditReportPage(import));
    page->setIdentity(identity != nullptr ? identity : var::Identity::create(0));
    // Nothing is saved here: the next step saves the report with its first version.
    page->setSearchMode(true);
    return page;
}

void EditReportPage::dealloc()
{
    _import.clear();
    EditPage::dealloc();
}

void EditReportPage::afterLoad()
{
    // Only a new report from an import takes values from the template; a stored report keeps its
    // own.
    if (!isAdding() || !_import)
        return;
    // An import that has no analysed template yet leaves the name alone.
    if (framework::ReportBase* analysed = _import->report())
        _edited.name.set(analysed->name());
    _edited.type.setItem(reportTypeItem(_import->kind));
    // Gives a new report a definite "no" in place of null. A choice already present in the
    // import's record is kept, whereas the name is taken from the template again each time this
    // runs.
    if (_edited.bulkOnly.isNull())
        _edited.bulkOnly.storage().set(0);
}

// The right depends on what the save would do: identity 0 asks the right to add reports, a stored
// report the right to edit them.
fabrication::LinkRule EditReportPage::saveRule()
{
    return entryRight(schema::item::Entry_report, isAdding() ? fabrication::Right::Add : fabrication::Right::Edit);
}

void EditReportPage::writeForm(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    form.writeEntry(_nameEntry);
    if (_edited.builtin.isPresent()) {
        form.writeFieldLabel(com::String("Built in"), true);
        form.writeValue(_edited.builtin.name);
    }
    // Shown as a plain value and not as an entry: the kind of the report's templates follows from
    // its type, so it cannot be changed here.
    form.writeValueWithLabel(_edited.type);
    form.writeEntry(_bulkOnlyEntry);
}

// With an import, allow is left as the caller set it.
void EditReportPage::mayRevokeFore(bool& allow, qv::PageToBecomeFore* target)
{
    if (!_import)
        EditPage::mayRevokeFore(allow, target);
}

// In an adding process this moves on to the step that saves the report and reports the matter as
// handled. An ordinary edit gets false and nothing happens here.
bool EditReportPage::foundExisting()
{
    if (!_import)
        return false;
    nextStep();
    return true;
}

// ---- DeleteReportPage ---------------------------------------------------------------------------

DeleteReportPage::DeleteReportPage()
    : DeletePage(_report, com::String("Delete {Report}?")), _versions(_report, _version, _version.report)
{}

DeleteReportPage::~DeleteReportPage() = default;

DeleteReportPage* DeleteReportPage::create(var::Identity* identity)
{
    DeleteReportPage* page = com::autorelease(new DeleteReportPage());
    page->setIdentity(identity != nullptr ? identity : var::Identity::create(0));
    return page;
}

void DeleteReportPage::dealloc() { DeletePage::dealloc(); }

void DeleteReportPage::writeQuestion(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    form.writeValueWithLabel(_report.name);
}

fabrication::LinkRule DeleteReportPage::deleteRule() { return reportEntryRight(fabrication::Right::Delete); }

// Runs within the delete's transaction, before the rows go. The built-in test comes first, so a
// refusal leaves the report untouched.
void DeleteReportPage::beforeDelete(odbc::Transaction& transaction)
{
    // The catalogue keeps a built-in report and its versions current: deleting them from a picker
    // would only lose them until the next download.
    if (_report.builtin.isPresent())
        throw e::Failure(framework::localizeFormat("{Report} %s is built in and cannot be deleted",
                                                   _report.name.displayText().text()));
    // Report and version refer to each other: the report names its current version, and each
    // version names its report. Clearing this side first lets the versions be deleted while the
    // report row still stands.
    _report.current.setNull();
    // The cleared reference has to be written now, as the stored row is what would hold the
    // version back. It shares the transaction, so a delete that fails later also restores the
    // current version.
    _report.save(transaction);
}

// Seeing the report takes the view right alone; the links on the page are ruled separately by the
// edit, delete and run rights.
fabrication::Right ViewReportPage::pageRight()
{
    return entryRight(schema::item::Entry_report, fabrication::Right::View);
}

}  // namespace reports
