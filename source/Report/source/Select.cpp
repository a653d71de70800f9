/*
 * Shows the list of reports in three pages, to run them, to manage them and to choose one for a
 * caller, all built on one common page and grid. The search entry either narrows the grid's query
 * or, when it names a report, hands that report to the page's picked. The grid's highlighted row
 * decides which links are enabled and which report is run. Adding runs a process of import, report
 * and version pages that share one import object, after which reportAdded lets each list go its
 * own way. The pages are registered by name at the end.
 */
#include "Report/ReportPages.h"

#include "Application/LinkRights.h"
#include "Application/PageFactories.h"
#include "Report/Execute.h"
#include "Report/ExecutePage.h"
#include "Report/VersionPages.h"
#include "ReportRights.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/GridWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "schema/Localize.h"
#include "schema/ModelOfChoiceItem.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableRefer.h"
#include "schema/ModelOfTableString.h"
#include "toolkit/qvProcess.h"

namespace {

// Why a link of the page cannot be followed now, beside its right.
const char* const BuiltInKept = "A built-in report is kept by the catalogue: it cannot be changed or deleted.";

}  // namespace

namespace reports {

namespace {

// The keys a managed row carries beside its identity: built in or not.
class RowMarker : public com::Object {};

// Made at the first call and kept from then on, so there is one marker for all built-in rows and
// selectedBuiltIn can compare addresses.
com::Object* builtInMarker()
{
    static RowMarker* marker = new RowMarker;
    return marker;
}

com::Object* ordinaryMarker()
{
    static RowMarker* marker = new RowMarker;
    return marker;
}

}  // namespace

// ---- The common grid ----------------------------------------------------------------------------

ReportListPage::ReportGridBase::ReportQuery::ReportQuery()
    : Query(schema::table::Report), name(*this, schema::column::Report_name), type(*this, schema::column::Report_type),
      archived(*this, schema::table::Report), builtin(*this),
      byName(*this, com::String("{Report.name}"), com::Atom::intern("name")), _nameTerm(byName, name)
{}

ReportListPage::ReportGridBase::ReportGridBase(fabrication::EntryContainer& page)
    : SimpleGridEntry(page, com::String("{Report}"), query, fabrication::GridLinkRights::allLinks, 1, 0)
{}

// Asked anew at each call, and kept in a member because the caller gets a reference.
const fabrication::GridLinkRights& ReportListPage::ReportGridBase::linkRights()
{
    _rights = entryLinkRights(schema::item::Entry_report);
    return _rights;
}

// Gives 0 when no row is highlighted, the value that runRule and execute take as no report chosen.
std::int32_t ReportListPage::ReportGridBase::selected() const
{
    int identity = 0;
    return selectedIdentityNumber(identity) ? identity : 0;
}

// The marker travels with the row, so whether the highlighted report is built in can be told
// later, when the query no longer stands on that row.
bool ReportListPage::ReportGridBase::rowObject(com::Object*& out)
{
    out = query.builtin.isNull() ? ordinaryMarker() : builtInMarker();
    return true;
}

// Also false when nothing is highlighted; the Delete link therefore tests for a highlighted row
// separately.
bool ReportListPage::ReportGridBase::selectedBuiltIn() const
{
    com::Object* marker = nullptr;
    return selectedObject(marker) && marker == builtInMarker();
}

// With no row highlighted the rule gets report 0, so the link is written greyed with the request
// to highlight one.
void ReportListPage::ReportGridBase::writeExecuteLink(fabrication::MenuWriter& writer)
{
    writer.link(runRule(selected()), com::String("Execute {Report}"));
    writer.linkAction().bind(this, &ReportGridBase::executeClicked);
}

void ReportListPage::ReportGridBase::execute()
{
    // Tested again, because the greyed link does not by itself keep this action from being called.
    const std::int32_t chosen = selected();
    if (chosen == 0)
        return;
    ExecuteReportPage::openReport(*this, chosen);
}

void ReportListPage::ReportGridBase::addReport(int kind)
{
    // The report is named and typed from its template and saved only with its first version, so
    // that every report added here has a type and a version to run.
    ImportReport* import = ImportReport::create();
    import->kind = kind;
    // The report page and the version page share this identity. While it is 0 the version page
    // takes the report from the import, and writes the report's row in its own transaction if that
    // record is still new.
    var::Identity* identity = var::Identity::create(0);
    qv::Process* process = qv::Process::create(nullptr);
    process->appendStep(ImportReportPage::create(import));
    process->appendStep(EditReportPage::createForImport(identity, import));
    // The version gets an identity of its own that nobody reads afterwards: the completion is
    // given the import, whose record tells whether the report was saved.
    process->appendStep(EditReportVersionPage::createAdding(var::Identity::create(0), identity, import));
    process->setName(framework::localize(com::String("Add {Report}")));
    process->setCompletion(qv::Page::Completion(this, &ReportGridBase::addCompleted), import);
    startProcess(process);
}

void ReportListPage::ReportGridBase::addCompleted(qv::Page*, com::Object* answer, bool&)
{
    // A process that ended without saving leaves the import's record new, and then there is no
    // report to select or announce.
    auto* import = dynamic_cast<ImportReport*>(answer);
    if (import == nullptr || import->record().isNew())
        return;
    const std::int32_t identity = import->record().identity();
    // The new report is selected before reportAdded is called, since that call may leave this
    // page, as it does in both lists that override it here.
    select(identity, 0);
    reportAdded(identity);
}

// ---- The common page ----------------------------------------------------------------------------

ReportListPage::ReportListPage(const com::String& title) : EntryPage(title), _reportEntry(*this, _search.report)
{
    // Typed text that names no report is the grid's filter, not a mistake.
    _reportEntry.setFilter(true);
}

void ReportListPage::advanceFrom(fabrication::Entry* entry)
{
    if (entry != &_reportEntry) {
        EntryPage::advanceFrom(entry);
        return;
    }
    // Only a report actually chosen is picked. Text that names none gives 0, and the refresh
    // rebuilds the grid with that text as its filter.
    const std::int32_t chosen = _reportEntry.identityChosen();
    if (chosen == 0)
        refresh();
    else
        picked(chosen);
}

void ReportListPage::writeBody(fabrication::SectWriter& writer)
{
    if (headed())
        writer.heading(com::String("Search for"));
    {
        fabrication::FormWriter form(writer, false);
        form.writeEntry(_reportEntry);
    }
    if (headed())
        writer.heading(com::String("Select from"));
    ReportGridBase& shown = grid();
    // The grid keeps its query from one build to the next. Without the clearing, a search for
    // "Sales" followed by one for "Stock" would leave the first condition beside the second.
    shown.query.Where::clear();
    _reportEntry.fillRecord(shown.query);
    writer.writeGridEntry(shown);
}

void ReportListPage::writeActionMenu(fabrication::MenuWriter& writer)
{
    writer.link(fabrication::noRight(), com::String("Search"));
    writer.linkAction().bind(this, &ReportListPage::searchClicked);
}

// ---- ViewReportsPage ----------------------------------------------------------------------------

ViewReportsPage::ReportGrid::ReportGrid(ViewReportsPage& page) : ReportGridBase(page) { addColumn(query.name); }

void ViewReportsPage::ReportGrid::openRecord(var::Identity*)
{
    // Opening a row does not pass through the Execute link, so the link's rule is applied here as
    // well, before the report is run.
    runRule(selected()).refuse(com::String("Execute {Report}"));
    execute();
}

// The rights given are not used: this list offers running and sorting alone, and running has its
// own rule.
void ViewReportsPage::ReportGrid::writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights&, bool,
                                             int)
{
    writeExecuteLink(writer);
    writeSortMenu(writer);
}

ViewReportsPage::ViewReportsPage() : ReportListPage(com::String("{Report|s}")), _grid(*this) {}

ViewReportsPage* ViewReportsPage::create() { return com::autorelease(new ViewReportsPage()); }

// A report named in the search entry is shown on its page, whereas opening its row in the grid
// runs it.
void ViewReportsPage::picked(std::int32_t identity)
{
    pushPage(ViewReportPage::create(var::Identity::create(identity)));
}

// ---- ManageReportsPage --------------------------------------------------------------------------

ManageReportsPage::ReportGrid::ReportGrid(ManageReportsPage& page) : ReportGridBase(page)
{
    // The name and built-in columns are custom ones so that writeCustomCell can grey them for an
    // archived report; the type is an ordinary column.
    addCustomColumn(nameColumn);
    addColumn(query.type);
    addCustomColumn(builtinColumn);
}

void ManageReportsPage::ReportGrid::writeCustomHeader(fabrication::GridWriter& writer, const CustomColumn& key)
{
    // Columns are told apart by the address of their key, so anything but nameColumn is taken as
    // the built-in column. writeCustomCell does the same.
    if (&key == &nameColumn)
        writer.writeValueTitle(query.name);
    else
        writer.writeText(com::String("Built in"));
}

void ManageReportsPage::ReportGrid::writeCustomCell(fabrication::GridWriter& writer, const CustomColumn& key)
{
    const bool archived = !query.archived.isNull();
    // An archived report is still listed, but greyed. The built-in cell of an ordinary report
    // stays empty.
    if (&key == &nameColumn)
        writer.writeValueMaybeGreyed(archived, query.name);
    else if (!query.builtin.isNull())
        writer.writeValueMaybeGreyed(archived, query.builtin.name);
}

void ManageReportsPage::ReportGrid::writeLinks(fabrication::MenuWriter& writer,
                                               const fabrication::GridLinkRights& rights, bool focused,
                                               int selectionState)
{
    writeAddLink(writer, rights.add);
    // Email and SMS get an add link of their own, each carrying its type item, which
    // addRecordOfKind turns back into a kind number.
    for (int kind : {EmailKind, SmsKind}) {
        framework::ModelOfChoiceItem* item = reportTypeItem(kind);
        writeAddOfKindLink(writer, rights.add, item->title(), item);
    }
    writeViewLink(writer, rights.view, focused, selectionState, false);
    writeEditLink(writer, rights.edit, focused, selectionState, false);
    writeExecuteLink(writer);
    writeDeleteLink(writer, rights.remove, focused, selectionState);
    // Has to follow writeDeleteLink directly, as it concerns the link written last. Delete needs a
    // highlighted row that is not built in, and each condition brings the reason to show.
    writer.setLinkEnabled({fabrication::aRowHighlighted(selected() != 0), {!selectedBuiltIn(), BuiltInKept}});
    writeSortMenu(writer);
}

void ManageReportsPage::ReportGrid::addRecordOfKind(var::Identity*, com::Object* kind)
{
    // Items are compared by address, and an item that matches none of the three kinds adds
    // nothing.
    for (int each : {EmailKind, RtfKind, SmsKind})
        if (reportTypeItem(each) == kind) {
            addReport(each);
            return;
        }
}

// The user is taken to the page of the new report, while the list keeps it selected.
void ManageReportsPage::ReportGrid::reportAdded(std::int32_t identity)
{
    startPage(ViewReportPage::create(var::Identity::create(identity)));
}

void ManageReportsPage::ReportGrid::viewRecord(var::Identity* identity)
{
    if (identity != nullptr)
        startPage(ViewReportPage::create(identity));
}

void ManageReportsPage::ReportGrid::editRecord(var::Identity* identity)
{
    if (identity != nullptr)
        startPageForIdentity(identity, EditReportPage::create(identity));
}

void ManageReportsPage::ReportGrid::deleteRecord(var::Identity* identity)
{
    if (identity != nullptr)
        startPage(DeleteReportPage::create(identity));
}

ManageReportsPage::ManageReportsPage() : ReportListPage(com::String("{Report|s}")), _grid(*this) {}

ManageReportsPage* ManageReportsPage::create() { return com::autorelease(new ManageReportsPage()); }

void ManageReportsPage::picked(std::int32_t identity)
{
    pushPage(ViewReportPage::create(var::Identity::create(identity)));
}

// ---- SelectReportPage ---------------------------------------------------------------------------

SelectReportPage::ReportGrid::ReportGrid(SelectReportPage& page) : ReportGridBase(page), _page(page)
{
    addColumn(query.name);
}

void SelectReportPage::ReportGrid::writeLinks(fabrication::MenuWriter& writer,
                                              const fabrication::GridLinkRights& rights, bool focused,
                                              int selectionState)
{
    // An empty pattern falls back to "Select {}", so the link has a text in either case.
    writeSelectLink(writer, focused, selectionState, false,
                    _page.pattern().isEmpty() ? com::String("Select {}") : _page.pattern());
    writeAddLink(writer, rights.add);
    writeViewLink(writer, rights.view, focused, selectionState, false);
    writeEditLink(writer, rights.edit, focused, selectionState, false);
    // As on the management list: the catalogue keeps a built-in report, so it is not deleted.
    writeDeleteLink(writer, rights.remove, focused, selectionState);
    writer.setLinkEnabled({fabrication::aRowHighlighted(selected() != 0), {!selectedBuiltIn(), BuiltInKept}});
    writeSortMenu(writer);
}

// A report added from this list counts as the choice at once, without a further click on Select.
void SelectReportPage::ReportGrid::reportAdded(std::int32_t identity) { _page.choose(identity); }

void SelectReportPage::ReportGrid::recordReturned(var::Identity* identity)
{
    // A null or zero identity means that no report came back, and the list stays as it is. Any
    // other is chosen as though its row had been selected.
    if (identity != nullptr && identity->identity() != 0)
        selectRecord(identity);
}

void SelectReportPage::ReportGrid::selectRecord(var::Identity* identity)
{
    // Selecting needs an identity, so a null is an error here, while the view, edit and delete
    // actions simply ignore one.
    if (identity == nullptr)
        throw e::Assertion("identity", __FILE__, __LINE__);
    _page.choose(identity->identity());
}

void SelectReportPage::ReportGrid::viewRecord(var::Identity* identity)
{
    if (identity != nullptr)
        startPage(ViewReportPage::create(identity));
}

void SelectReportPage::ReportGrid::editRecord(var::Identity* identity)
{
    if (identity != nullptr)
        startPage(EditReportPage::create(identity));
}

void SelectReportPage::ReportGrid::deleteRecord(var::Identity* identity)
{
    if (identity != nullptr)
        startPage(DeleteReportPage::create(identity));
}

SelectReportPage::SelectReportPage(var::Identity* result, const com::String& pattern, bool keepTitle)
    : ReportListPage(com::String("Select {a Report}")), _pattern(pattern), _keepTitle(keepTitle), _result(result),
      _grid(*this)
{}

SelectReportPage::~SelectReportPage() = default;

SelectReportPage* SelectReportPage::create(var::Identity* result, fabrication::ReferEntry* from,
                                           const com::String& pattern, bool keepTitle)
{
    // choose writes its answer into the result without testing it, so a null is stopped before the
    // page exists.
    if (result == nullptr)
        throw e::Assertion("result", __FILE__, __LINE__);
    SelectReportPage* page = com::autorelease(new SelectReportPage(result, pattern, keepTitle));
    // Text already typed in the entry the user came from is carried over, and the first build then
    // filters the list by it.
    if (from != nullptr)
        page->_reportEntry.setSearchText(from->text());
    return page;
}

void SelectReportPage::dealloc()
{
    _result.clear();
    ReportListPage::dealloc();
}

void SelectReportPage::title(com::String& out)
{
    // The constructor's title "Select {a Report}" is kept on request; otherwise the title is made
    // from the same pattern as the Select link.
    if (_keepTitle) {
        EntryPage::title(out);
        return;
    }
    fillTitle(out, _pattern, com::String("{Report}"));
}

void SelectReportPage::writeActionMenu(fabrication::MenuWriter& writer)
{
    ReportListPage::writeActionMenu(writer);
    writer.link(fabrication::noRight(), com::String("Cancel"));
    writer.linkAction().bind(this, &SelectReportPage::cancelClicked);
}

void SelectReportPage::choose(std::int32_t identity)
{
    // Zero is no choice: the result keeps its value and the page stays open.
    if (identity == 0)
        return;
    // The answer is stored before the step ends, so that it is there for whoever goes on from
    // here.
    _result->setIdentity(identity);
    // nextStep may let go of this page while the call still comes from the page's own grid, so a
    // reference is held until it returns.
    com::Retained<SelectReportPage> keep = this;
    nextStep();
}

// ---- Registration -------------------------------------------------------------------------------

void registerReportListPages()
{
    // Each page is made on request from generic arguments. The two plain lists ignore them; the
    // others read an object, a text or a number from them.
    PageFactories::addPage("ViewReportsPage",
                           [](const PageArguments&) -> qv::Page* { return ViewReportsPage::create(); });
    PageFactories::addPage("ManageReportsPage",
                           [](const PageArguments&) -> qv::Page* { return ManageReportsPage::create(); });
    PageFactories::addPage("SelectReportPage", [](const PageArguments& given) -> qv::Page* {
        // An object that is missing or of another type gives null here, and a new identity takes
        // its place, since create refuses a null. The text is the pattern, and any number but 0
        // keeps the fixed title.
        com::Retained<var::Identity> result = dynamic_cast<var::Identity*>(given.object);
        if (!result)
            result = var::Identity::create(0);
        return SelectReportPage::create(result, nullptr, com::String(given.text.c_str()), given.number != 0);
    });
    PageFactories::addPage("ViewReportPage", [](const PageArguments& given) -> qv::Page* {
        return ViewReportPage::create(var::Identity::create(given.number));
    });
    PageFactories::addPage("EditReportPage", [](const PageArguments& given) -> qv::Page* {
        // An identity object is preferred to the number, so a caller that passes one shares it
        // with the page; otherwise the number names the report.
        auto* identity = dynamic_cast<var::Identity*>(given.object);
        return EditReportPage::create(identity != nullptr ? identity : var::Identity::create(given.number));
    });
    PageFactories::addPage("DeleteReportPage", [](const PageArguments& given) -> qv::Page* {
        return DeleteReportPage::create(var::Identity::create(given.number));
    });
}

}  // namespace reports
