#include "Application/Application.h"
#include "Application/LinkRights.h"
#include "Modules/ListModulesPages.h"
#include "Shared/Documents.h"
#include "definition/schemaHandles.h"
#include "entries/GridWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "entries/WrittenDocument.h"
#include "odbc/odbcException.h"
#include "odbc/odbcTransaction.h"
#include "records/Record.h"
#include "schema/Localize.h"
#include "spreadsheets/ExcelWriter.h"
#include "spreadsheets/excelSheet.h"
#include "values/comCalendar.h"

namespace {

// "1 Course", "%d Courses", nothing for none.
com::String countText(std::int32_t count, const char* one, const char* several)
{
    if (count <= 0)
        return com::String();
    if (count == 1)
        return com::String(one);
    return com::String::formatted(several, static_cast<int>(count));
}

// A code's last letter when it ends in one of A to Z, else 0.
char versionLetter(const std::string& code)
{
    if (code.empty() || code.back() < 'A' || code.back() > 'Z')
        return 0;
    return code.back();
}

}  // namespace

// ---- The grid -----------------------------------------------------------------------------------

ActiveModulesPage::ModuleQuery::ModuleQuery()
    : archived(*this, schema::table::Module), courses(*this), courseCount(courses, courses.course), enrolments(*this),
      enrolmentCount(enrolments, enrolments.module), templates(*this),
      templateCount(templates, templates.courseTemplate)
{}

ActiveModulesPage::ModuleGrid::ModuleGrid(ActiveModulesPage& page) : Grid(page, query, true), _page(page)
{
    addSharedColumns();
    for (CustomColumn* column :
         {&archivedColumn, &courseColumn, &enrolledColumn, &supersededColumn, &templateColumn, &versionColumn})
        addCustomColumn(*column);
    // Archived modules still in use are the point of the list: the main condition picks them.
    setOfferArchived(false);
}

void ActiveModulesPage::ModuleGrid::writeLinks(fabrication::MenuWriter& writer,
                                               const fabrication::GridLinkRights& rights, bool focused,
                                               int selectionState)
{
    Grid::writeLinks(writer, rights, focused, selectionState);
    writeOtherRecordActionLink(writer, rights.edit != 0, focused, selectionState, false, com::String("Archive {}"));
    writeRecordActionLink(writer, rights.edit != 0, focused, selectionState, false, com::String("Unarchive {}"));
}

void ActiveModulesPage::ModuleGrid::writeCustomHeader(fabrication::GridWriter& writer, const CustomColumn& key)
{
    const char* header = &key == &archivedColumn ? "Archived?"
        : &key == &courseColumn                  ? "In Course?"
        : &key == &enrolledColumn                ? "Enrolled?"
        : &key == &supersededColumn              ? "Superseded?"
        : &key == &templateColumn                ? "In Template?"
                                                 : "Version?";
    writer.writeText(com::String(header));
}

void ActiveModulesPage::ModuleGrid::writeCustomCell(fabrication::GridWriter& writer, const CustomColumn& key)
{
    writer.writeText(_page.cellText(key));
}

void ActiveModulesPage::ModuleGrid::archiveRecords(adt::Set<unsigned int>* identities)
{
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

ActiveModulesPage::ActiveModulesPage() : ListModulesPage(com::String("Active {Module|s}")), grid(*this) {}

void ActiveModulesPage::dealloc()
{
    _units.clear();
    ListModulesPage::dealloc();
}

void ActiveModulesPage::applyConditions()
{
    ModuleQuery& query = grid.query;
    ViewModulePage::limitToCurrentUses(query.courses, query.enrolments, query.templates);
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
    query.selectSorted(&query.byIdentifier);
    query.selectAllValues();
    while (query.fetch()) {
        const std::string code = query.identifier.displayText().text();
        if (versionLetter(code) == 0)
            continue;
        std::string base = code.substr(0, code.size() - 1);
        if (base == previous)
            _versioned.insert(base);
        previous = std::move(base);
    }
    query.close();
}

void ActiveModulesPage::prepare()
{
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
    writer.link(false, com::String("Search"));
    writer.linkAction().bind(this, &ActiveModulesPage::searchClicked);
    writer.link(false, com::String("Export to Excel"));
    writer.linkAction().bind(this, &ActiveModulesPage::exportClicked);
}

bool ActiveModulesPage::isSuperseded(std::int32_t identity, const com::String& code)
{
    auto found = _states.find(identity);
    if (found == _states.end()) {
        ++_lookups;
        int state = NotInRegister;
        if (_units && !code.isEmpty() && _units->find(code))
            state = _units->superseded ? SupersededUnit : CurrentUnit;
        found = _states.emplace(identity, state).first;
    }
    return found->second == SupersededUnit;
}

com::String ActiveModulesPage::cellText(const fabrication::SimpleGridEntry::CustomColumn& key)
{
    ModuleQuery& query = grid.query;
    if (&key == &grid.archivedColumn)
        return com::String(query.archived.isNull() ? "" : "Archived");
    if (&key == &grid.courseColumn)
        return countText(query.courseCount.storage().value(), "1 Course", "%d Courses");
    if (&key == &grid.enrolledColumn)
        return countText(query.enrolmentCount.storage().value(), "1 Enrolment", "%d Enrolments");
    if (&key == &grid.templateColumn)
        return countText(query.templateCount.storage().value(), "1 Template", "%d Templates");
    const com::String code = query.identifier.displayText();
    if (&key == &grid.supersededColumn)
        return com::String(isSuperseded(query.identity(), code) ? "Superseded" : "");
    const std::string text = code.text();
    const char letter = versionLetter(text);
    if (letter == 0 || _versioned.count(text.substr(0, text.size() - 1)) == 0)
        return com::String();
    const char version[2] = {letter, 0};
    return com::String(version);
}

void ActiveModulesPage::setArchived(adt::Set<unsigned int>& identities, bool archive)
{
    // The links are greyed without the right; a right withdrawn since changes nothing.
    if (entryLinkRights(CHOICE(Entry, module)).edit != 0)
        throw e::AccessDenied(framework::localize(com::String(archive ? "Archive {Module}" : "Unarchive {Module}")));
    adt::Set<unsigned int>::Iterate walk(&identities);
    unsigned int each = 0;
    while (walk.next(each)) {
        com::AutoreleaseScope scope;
        fabrication::Record module(schema::table::Module);
        fabrication::ArchivedValue archived(module, schema::table::Module);
        fabrication::IdentifierValue identifier(module, schema::column::Module_identifier);
        try {
            odbc::Transaction transaction(Application::singleton()->alterCommand());
            module.loadInTransaction(transaction, static_cast<std::int32_t>(each));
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
            if (identifier.isNull())
                failure.add(archive ? "Could not archive the module #%u" : "Could not unarchive the module #%u", each);
            else
                failure.add(archive ? "Could not archive the module %s" : "Could not unarchive the module %s",
                            identifier.displayText().cString());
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
    const com::String title = framework::localize(com::String("Active {Module|s}"));
    Application::singleton()->temporaryFilePath(written, com::String::formatted("%s.xls", title.cString()));

    excel::ExcelWriter writer;
    writer.beginBook();
    writer.addSheet(excel::Sheet::fittingName(writer.book(), title));
    writer.nextTitleRow();
    writer.writeString(title);
    writer.newRow();
    writer.newRow();
    writer.writeHeadingRight(com::String("Printed on:"));
    com::Calendar today;
    today.setToday();
    writer.writeCalendar(today);
    writer.newRow();
    writer.nextHeadingRow();
    const struct {
        const char* text;
        int width;
    } headings[] = {{"Code", 14},      {"Name", 60},        {"Archived?", 13}, {"Course?", 13},
                    {"Enrolled?", 13}, {"Superseded?", 13}, {"Template?", 13}, {"Version?", 13}};
    for (const auto& each : headings) {
        writer.writeHeading(com::String(each.text));
        writer.setColumnWidth(each.width);
    }

    prepare();
    const std::int32_t headingRow = writer.rowIndex();
    ModuleQuery& query = grid.query;
    query.selectSortedOrFirst(grid.currentSort());
    while (query.fetch()) {
        com::AutoreleaseScope row;
        if (writer.sheetIsFull()) {
            query.close();
            throw excel::ExcelWriter::sheetFullFailure("list", headingRow);
        }
        writer.newRow();
        writer.writeString(query.identifier.displayText());
        writer.writeString(query.name.displayText());
        for (const fabrication::SimpleGridEntry::CustomColumn* column :
             {&grid.archivedColumn, &grid.courseColumn, &grid.enrolledColumn, &grid.supersededColumn,
              &grid.templateColumn, &grid.versionColumn}) {
            const com::String text = cellText(*column);
            if (text.isEmpty())
                writer.skipCell();
            else
                writer.writeString(text);
        }
    }
    query.close();
    writer.saveAs(written);
}
