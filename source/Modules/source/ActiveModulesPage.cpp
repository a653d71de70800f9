/*
 * Lists the modules that are not archived or that a course, enrolment or template still uses, on
 * screen and as a workbook. Both outputs draw from one column table, whose cells read the row
 * currently fetched in the grid's query, so a cell has meaning only while that query stands on a
 * row. Before either is written, prepare() sets the query's conditions and then collects the code
 * bases that the version cells look up. Archiving and unarchiving change one module per
 * transaction and then refresh the page.
 */
#include "Application/Application.h"
#include "Application/LinkRights.h"
#include "Modules/ListModulesPages.h"
#include "Shared/Documents.h"
#include "Shared/WorkbookTableWriter.h"
#include "definition/schemaHandles.h"
#include "entries/GridTableWriter.h"
#include "entries/GridWriter.h"
#include "entries/ListGrid.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "entries/WrittenDocument.h"
#include "odbc/odbcException.h"
#include "odbc/odbcTransaction.h"
#include "records/Record.h"
#include "schema/Localize.h"

namespace activemodules {

using fabrication::TableWriter;
using Column = fabrication::TableColumn<ActiveModulesPage>;

// "1 Course", "%d Courses", nothing for none.
com::String countText(std::int32_t count, const char* one, const char* several)
{
    // Zero and negative counts leave the cell blank. The pattern in several must take exactly one
    // int: a count of 3 with "%d Courses" gives "3 Courses".
    if (count <= 0)
        return com::String();
    if (count == 1)
        return com::String(one);
    return com::String::formatted(several, static_cast<int>(count));
}

// A code's last letter when it ends in one of A to Z, else 0.
char versionLetter(const std::string& code)
{
    // The empty test comes first because back() on an empty string is undefined. Only capitals
    // count: "XY12C" gives C, while "XY12c" and "XY12" give 0.
    if (code.empty() || code.back() < 'A' || code.back() > 'Z')
        return 0;
    return code.back();
}

ActiveModulesPage::ModuleQuery& modules(ActiveModulesPage& page) { return page.grid.query; }

void courses(ActiveModulesPage& page, TableWriter& out)
{
    out.text(countText(modules(page).courseCount.storage().value(), "1 Course", "%d Courses"));
}

void templates(ActiveModulesPage& page, TableWriter& out)
{
    out.text(countText(modules(page).templateCount.storage().value(), "1 Template", "%d Templates"));
}

// The code's last letter where another active code has the same base.
void version(ActiveModulesPage& page, TableWriter& out)
{
    const std::string code = modules(page).identifier.displayText().text();
    // With the base "XY12" collected, "XY12B" shows "B"; without it the cell is blank. Testing the
    // letter before taking the base also keeps size() - 1 from wrapping on an empty code.
    const char letter = versionLetter(code);
    const char text[2] = {letter, 0};
    const bool versioned = letter != 0 && page.versionedCodes().count(code.substr(0, code.size() - 1)) != 0;
    out.text(com::String(versioned ? text : ""));
}

// The grid's code and name are the module lists' shared columns; the workbook's are these two.
// Two headings are shorter in the workbook than in the grid.
constexpr Column Columns[] = {
    {.caption = "Code",
     .value = [](ActiveModulesPage& page) -> fabrication::Value& { return modules(page).identifier; },
     .format = {14},
     .shown = TableWriter::Workbook},
    {.caption = "Name",
     .value = [](ActiveModulesPage& page) -> fabrication::Value& { return modules(page).name; },
     .format = {60},
     .shown = TableWriter::Workbook},
    {.caption = "Archived?",
     .cell = [](ActiveModulesPage& page,
                TableWriter& out) { out.text(com::String(modules(page).archived.isNull() ? "" : "Archived")); },
     .format = {13}},
    {.caption = "In Course?", .cell = courses, .shown = TableWriter::Screen},
    {.caption = "Course?", .cell = courses, .format = {13}, .shown = TableWriter::Workbook},
    {.caption = "Enrolled?",
     .cell =
         [](ActiveModulesPage& page, TableWriter& out) {
             out.text(countText(modules(page).enrolmentCount.storage().value(), "1 Enrolment", "%d Enrolments"));
         },
     .format = {13}},
    {.caption = "Superseded?",
     .cell =
         [](ActiveModulesPage& page, TableWriter& out) {
             ActiveModulesPage::ModuleQuery& query = modules(page);
             out.text(
                 com::String(page.isSuperseded(query.identity(), query.identifier.displayText()) ? "Superseded" : ""));
         },
     .format = {13}},
    {.caption = "In Template?", .cell = templates, .shown = TableWriter::Screen},
    {.caption = "Template?", .cell = templates, .format = {13}, .shown = TableWriter::Workbook},
    {.caption = "Version?", .cell = version, .format = {13}},
};

// The column a drawn column of the grid shows: the table's screen columns in their order.
const Column& drawn(int index)
{
    // The index is decremented only for screen columns, because the mask test short-circuits.
    // Index 0 therefore passes over the workbook-only Code and Name. An index beyond the last
    // screen column falls back to the first table entry.
    for (const Column& column : Columns)
        if ((column.shown & TableWriter::Screen) != 0 && index-- == 0)
            return column;
    return Columns[0];
}

constexpr int screenColumns()
{
    int count = 0;
    for (const Column& column : Columns)
        count += (column.shown & TableWriter::Screen) != 0 ? 1 : 0;
    return count;
}
// The grid's columns and the table are matched by position alone, so adding or removing a screen
// column without changing DrawnColumns must stop the build.
static_assert(screenColumns() == ActiveModulesPage::ModuleGrid::DrawnColumns);

}  // namespace activemodules

// ---- The grid -----------------------------------------------------------------------------------

ActiveModulesPage::ModuleQuery::ModuleQuery()
    : archived(*this, schema::table::Module), courses(*this), courseCount(courses, courses.course), enrolments(*this),
      enrolmentCount(enrolments, enrolments.module), templates(*this),
      templateCount(templates, templates.courseTemplate)
{}

ActiveModulesPage::ModuleGrid::ModuleGrid(ActiveModulesPage& page) : Grid(page, query, true), _page(page)
{
    // The drawn columns are added in array order, and the header and cell writers work out the
    // table column from an element's place in that array.
    addSharedColumns();
    for (CustomColumn& column : drawnColumns)
        addCustomColumn(column);
    // Archived modules still in use are the point of the list: the main condition picks them.
    setOfferArchived(false);
}

void ActiveModulesPage::ModuleGrid::writeLinks(fabrication::MenuWriter& writer,
                                               const fabrication::GridLinkRights& rights, bool focused,
                                               int selectionState)
{
    Grid::writeLinks(writer, rights, focused, selectionState);
    // Both links go by the edit right, since archiving changes a value of the module and does not
    // delete it.
    writeOtherRecordActionLink(writer, rights.edit, focused, selectionState, false, com::String("Archive {}"));
    writeRecordActionLink(writer, rights.edit, focused, selectionState, false, com::String("Unarchive {}"));
}

void ActiveModulesPage::ModuleGrid::writeCustomHeader(fabrication::GridWriter& writer, const CustomColumn& key)
{
    // The subtraction gives the column's index, which holds only while key refers to an element of
    // drawnColumns itself; a copy of the column would not do.
    writer.writeText(framework::localize(com::String(activemodules::drawn(&key - drawnColumns).caption)));
}

void ActiveModulesPage::ModuleGrid::writeCustomCell(fabrication::GridWriter& writer, const CustomColumn& key)
{
    fabrication::GridTableWriter cell(writer, true);
    activemodules::drawn(&key - drawnColumns).writeCell(_page, cell);
}

void ActiveModulesPage::ModuleGrid::archiveRecords(adt::Set<unsigned int>* identities)
{
    // A null set is ignored, so nothing is changed and the page is not refreshed.
    if (identities != nullptr)
        _page.setArchived(*identities, true);
}

void ActiveModulesPage::ModuleGrid::unarchiveRecords(adt::Set<unsigned int>* identities)
{
    if (identities != nullptr)
        _page.setArchived(*identities, false);
}

// ---- The page -----------------------------------------------------------------------------------

ActiveModulesPage* ActiveModulesPage::create()
{
    ActiveModulesPage* page = com::autorelease(new ActiveModulesPage());
    page->_units = fabrication::TgaUnit::create();
    return page;
}

ActiveModulesPage::ActiveModulesPage() : ListModulesPage(com::String(Title)), grid(*this) {}

void ActiveModulesPage::dealloc()
{
    _units.clear();
    ListModulesPage::dealloc();
}

void ActiveModulesPage::applyConditions()
{
    ModuleQuery& query = grid.query;
    // The sub-queries are narrowed before the existence tests below use them, so a use that this
    // limit excludes does not keep an archived module in the list.
    ViewModulePage::limitToCurrentUses(query.courses, query.enrolments, query.templates);
    // The conditions are rebuilt at each preparation; without the clearing they would pile up on
    // the same query. Within the group one match is enough: an archived module with one current
    // course is listed, one with no current use is not.
    query.Where::clear();
    query.Where::open(false);
    query.addNull(query.archived);
    query.addSubQueryExists(query.courses);
    query.addSubQueryExists(query.enrolments);
    query.addSubQueryExists(query.templates);
    query.Where::close();
}

void ActiveModulesPage::collectVersionedCodes()
{
    com::AutoreleaseScope scope;
    _versioned.clear();
    ModuleQuery& query = grid.query;
    std::string previous;
    // The codes alone: the counted sub-queries would be worked out for every module otherwise.
    query.selectValue(query.identifier);
    // Sorting brings codes with a shared base together, so comparing with the preceding base is
    // enough and no second pass is needed.
    query.selectSorted(&query.byIdentifier);
    // The grid and the workbook use this same query, so the selection is widened again after the
    // codes-only one; their cells need the counts too.
    query.selectAllValues();
    while (query.fetch()) {
        const std::string code = query.identifier.displayText().text();
        if (activemodules::versionLetter(code) == 0)
            continue;
        std::string base = code.substr(0, code.size() - 1);
        // For XY12A, XY12B, XY12C the base "XY12" is inserted at the second code and again,
        // without effect, at the third. A code without a final letter is skipped above and leaves
        // the previous base as it was.
        if (base == previous)
            _versioned.insert(base);
        previous = std::move(base);
    }
    query.close();
}

void ActiveModulesPage::prepare()
{
    // The order matters: the codes are collected through the query, so its conditions must already
    // be in place for only listed modules to count.
    applyConditions();
    collectVersionedCodes();
}

void ActiveModulesPage::writeBody(fabrication::SectWriter& writer)
{
    prepare();
    writer.writeGridEntry(grid);
}

void ActiveModulesPage::writeActionMenu(fabrication::MenuWriter& writer)
{
    writer.link(fabrication::noRight(), com::String("Search"));
    writer.linkAction().bind(this, &ActiveModulesPage::searchClicked);
    writer.link(fabrication::noRight(), com::String("Export to Excel"));
    writer.linkAction().bind(this, &ActiveModulesPage::exportClicked);
}

bool ActiveModulesPage::isSuperseded(std::int32_t identity, const com::String& code)
{
    // The answer is kept by identity, including the answer that the register lacks the code, so
    // redrawing a row costs no second lookup. An empty code is never looked up.
    auto found = _states.find(identity);
    if (found == _states.end()) {
        ++_lookups;
        int state = NotInRegister;
        // The superseded flag belongs to the unit that find() has just loaded, so it is read only
        // after a successful find.
        if (_units && !code.isEmpty() && _units->find(code))
            state = _units->superseded ? SupersededUnit : CurrentUnit;
        found = _states.emplace(identity, state).first;
    }
    return found->second == SupersededUnit;
}

void ActiveModulesPage::setArchived(adt::Set<unsigned int>& identities, bool archive)
{
    adt::Set<unsigned int>::Iterate walk(&identities);
    unsigned int each = 0;
    while (walk.next(each)) {
        // Each module has its own transaction, so when one fails, those before it stay changed and
        // those after it are not attempted.
        com::AutoreleaseScope scope;
        fabrication::Record module(schema::table::Module);
        fabrication::ArchivedValue archived(module, schema::table::Module);
        // The identifier is declared outside the try block so that the handler can still name the
        // module.
        fabrication::IdentifierValue identifier(module, schema::column::Module_identifier);
        try {
            odbc::Transaction transaction(Application::singleton()->alterCommand());
            module.loadInTransaction(transaction, static_cast<std::int32_t>(each));
            // True when the module is already in the wanted state: archiving one whose archived
            // value is not null compares false with true and skips it, leaving the transaction
            // uncommitted.
            if (archived.isNull() != archive)
                continue;
            if (archive)
                archived.archive();
            else
                archived.setNull();
            module.save(transaction);
            transaction.commit();
        } catch (com::Exception& failure) {
            failure.beginContext();
            // A null identifier, as when the load failed, leaves only the number to report, such
            // as "Could not archive the module #42". The transaction has already been destroyed by
            // unwinding when this runs.
            if (identifier.isNull())
                failure.add(archive ? "Could not archive the module #%u" : "Could not unarchive the module #%u", each);
            else
                failure.add(archive ? "Could not archive the module %s" : "Could not unarchive the module %s",
                            identifier.displayText().cString());
            // The refresh before rethrowing lets the page show the modules changed before the
            // failure.
            refresh();
            throw;
        }
    }
    refresh();
}

void ActiveModulesPage::exportToExcel()
{
    shared::openWritten(*this, [this](file::Path& written) { writeWorkbook(written); });
}

void ActiveModulesPage::writeWorkbook(file::Path& written)
{
    com::AutoreleaseScope scope;
    // Its one label, today's, stands in the first column, a row under the title.
    WorkbookTableWriter writer(written, {.spaceUnderTitle = true, .labelsFirst = true});
    writeTo(writer);
}

void ActiveModulesPage::writeTo(fabrication::TableWriter& writer)
{
    const std::span<const activemodules::Column> columns(activemodules::Columns);
    writer.begin(framework::localize(com::String(Title)));
    fabrication::writeHeadings(writer, columns);
    // Prepared again here, so the export does not depend on the body having been written; it also
    // must come before the select below.
    prepare();
    ModuleQuery& query = grid.query;
    query.selectSortedOrFirst(grid.currentSort());
    {
        // Closes the shared query even when writing a cell throws, and before the writer is ended.
        fabrication::QueryClosing closing(query);
        while (query.fetch()) {
            // Releases each row's temporary objects before the next is fetched, so a long list
            // does not accumulate them.
            com::AutoreleaseScope row;
            writer.row(query.identity());
            fabrication::writeCells(writer, *this, columns);
        }
    }
    writer.end();
}
