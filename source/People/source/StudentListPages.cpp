#include "People/StudentListPages.h"

#include <string>

#include "Application/Application.h"
#include "Application/LinkRights.h"
#include "People/DeleteStudentPage.h"
#include "People/EditStudentPage.h"
#include "People/StudentAddressBook.h"
#include "People/ViewStudentPage.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "io/comFileStream.h"
#include "io/filePath.h"
#include "schema/Localize.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableRefer.h"
#include "toolkit/qvLink.h"

namespace studentlists {

const PermissionEntry& studentRights() { return entryPermission(schema::item::Entry_student); }

// The pages the grids open, from links written by their rights.
void addStudent(fabrication::Entry& grid, var::Identity* identity) { EditStudentPage::openFromEntry(grid, identity); }

void editStudent(fabrication::Entry& grid, var::Identity* identity) { EditStudentPage::openFromGrid(grid, identity); }

void removeStudent(fabrication::Entry& grid, var::Identity* identity)
{
    DeleteStudentPage::openFromGrid(grid, identity);
}

void viewStudent(fabrication::Entry& grid, var::Identity* identity) { ViewStudentPage::open(grid, identity, nullptr); }

// Enter in the search field of the search or the list: the picked student's view on top of the
// page, else the grid anew with what is typed.
void enterInField(fabrication::EntryPage& page, StudentEntry& field)
{
    const std::int32_t chosen = field.identityChosen();
    if (chosen == 0) {
        page.refresh();
        return;
    }
    ViewStudentPage::push(&page, var::Identity::create(chosen), nullptr);
}

// The search field as a form row, the heading, and the grid's conditions made anew from the field.
void writeFieldAndRestrict(fabrication::SectWriter& writer, StudentEntry& field, fabrication::SimpleGridEntry& grid,
                           const char* heading)
{
    {
        fabrication::FormWriter form(writer, false);
        form.writeEntry(field);
    }
    writer.heading(com::String(heading));
    grid.query().Where::clear();
    field.fillRecord(grid.query());
}

com::String textOf(const fabrication::Value& value) { return value.isNull() ? com::String("") : value.displayText(); }

// The conditions added to a Where while it lives are removed at its end.
class RulesAdded : public com::DisableCopying {
public:
    explicit RulesAdded(fabrication::Where& where) : _where(where), _last(where.Rules::last()) {}
    ~RulesAdded() override
    {
        while (fabrication::WhereRule* rule = _where.Rules::last()) {
            if (rule == _last)
                break;
            _where.Rules::remove(rule);
        }
    }

private:
    fabrication::Where& _where;
    fabrication::WhereRule* _last;
};

// A book that failed half-way is not left to be opened later.
void discard(com::FileStream& stream, const file::Path& written)
{
    try {
        stream.close();
    } catch (com::Exception&) {
        // The failure being reported is the first one.
    }
    try {
        written.deleteFile();
    } catch (com::Exception&) {
        // What cannot go stays in the process's private temporary folder.
    }
}

}  // namespace studentlists

using namespace studentlists;

// ---- The query ------------------------------------------------------------------------------------

StudentListQuery::Person::Person(fabrication::ValueContainer& container)
    : PersonRefer(container, schema::column::Student_person), dob(this, schema::column::Person_dob),
      gender(this, schema::column::Person_gender)
{}

StudentListQuery::Person::~Person() = default;

StudentListQuery::StudentListQuery()
    : Query(schema::table::Student), identifier(*this, schema::column::Student_identifier), person(*this),
      byIdentifier(*this, com::String("{Student.identifier}"), com::Atom::intern("identifier")),
      byName(*this, com::String("{Person.name}"), com::Atom::intern("name")), _identifierTerm(byIdentifier, identifier),
      _nameTerm(byName, person.name.family, person.name.given, person.name.middle),
      _nameThenIdentifier(byName, identifier)
{}

StudentListQuery::~StudentListQuery() = default;

// ---- The search -----------------------------------------------------------------------------------

SearchStudentsPage::Grid::StudentQuery::StudentQuery()
    : email(&person, schema::column::Person_email), modified(&person, schema::table::Person)
{}

SearchStudentsPage::Grid::StudentQuery::~StudentQuery() = default;

SearchStudentsPage::Grid::Grid(SearchStudentsPage& page)
    : SimpleGridEntry(page, com::String("{Student}"), query, fabrication::GridLinkRights::allLinks, 1, 0)
{
    addColumn(query.identifier);
    addColumn(query.person.name);
    addColumn(query.person.dob);
    addColumn(query.person.gender);
    setShowRecordCount(true);
    // Archived students are found too unless the user asks otherwise.
    setArchivedTicked(true);
}

const fabrication::GridLinkRights& SearchStudentsPage::Grid::linkRights()
{
    _rights = entryLinkRights(schema::item::Entry_student);
    return _rights;
}

void SearchStudentsPage::Grid::viewRecord(var::Identity* identity) { viewStudent(*this, identity); }

void SearchStudentsPage::Grid::writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights,
                                          bool focused, int selectionState)
{
    writeViewLink(writer, rights.view, focused, selectionState, false);
    writeSortMenu(writer);
    writer.tick(com::String("Only Active?"), onlyActive);
    writer.tickAction().bind(this, &Grid::onlyActiveChanged);
}

void SearchStudentsPage::Grid::restrictToActive()
{
    if (onlyActive.isTicked())
        query.addExistsChoiceIn2(schema::column::Enrolment_student, schema::column::Enrolment_status,
                                 schema::item::EnrolmentStatus_enrolled, schema::item::EnrolmentStatus_training);
}

SearchStudentsPage::SearchStudentsPage()
    : EntryPage(com::String("Search {Student|s}")), _grid(*this), _studentEntry(*this, _search.student)
{
    // What is typed stays as typed: it is the grid's search.
    _studentEntry.setFilter(true);
}

SearchStudentsPage* SearchStudentsPage::create() { return createWithText(nullptr); }

SearchStudentsPage* SearchStudentsPage::createWithText(const com::String* typed)
{
    SearchStudentsPage* page = com::autorelease(new SearchStudentsPage());
    if (typed != nullptr && !typed->isEmpty())
        page->_studentEntry.setSearchText(*typed);
    return page;
}

void SearchStudentsPage::push(qv::Page* page) { pushWithText(page, nullptr); }

void SearchStudentsPage::pushWithText(qv::Page* page, const com::String* typed)
{
    if (page == nullptr)
        throw e::Assertion("page", __FILE__, __LINE__);
    page->pushPage(createWithText(typed));
}

void SearchStudentsPage::advanceFrom(fabrication::Entry* entry)
{
    if (entry == &_studentEntry)
        enterInField(*this, _studentEntry);
    else
        EntryPage::advanceFrom(entry);
}

void SearchStudentsPage::writeBody(fabrication::SectWriter& writer)
{
    writer.heading(com::String("Search for"));
    writeFieldAndRestrict(writer, _studentEntry, _grid, "{Student|s}");
    _grid.restrictToActive();
    writer.writeGridEntry(_grid);
}

void SearchStudentsPage::writeActionMenu(fabrication::MenuWriter& writer)
{
    writer.link(fabrication::noRight(), com::String("Search"));
    writer.linkAction().bind(this, &SearchStudentsPage::searchClicked);
    writer.link(entryRight(schema::item::Entry_student, fabrication::Right::View),
                com::String("Export as Address Book (vCard)"));
    writer.linkAction().bind(this, &SearchStudentsPage::exportClicked);
}

void SearchStudentsPage::exportClicked(qv::Link*)
{
    file::Path written;
    writeAddressBook(written);
    written.openDocument();
}

void SearchStudentsPage::writeCards(Grid::StudentQuery& rows, com::Stream& out)
{
    rows.selectSorted(rows.firstSort());
    std::string card;
    while (rows.fetch()) {
        card.clear();
        StudentAddressBook::appendCard(card,
                                       {textOf(rows.person.name.family), rows.person.name.givenNames(),
                                        textOf(rows.email), &rows.modified.storage()});
        out.writeAll(card.data(), std::int32_t(card.size()));
    }
}

void SearchStudentsPage::writeAddressBook(file::Path& written)
{
    com::AutoreleaseScope scope;
    com::String title;
    EntryPage::title(title);
    const com::String name = StudentAddressBook::fileName(framework::localize(title));
    written = file::Path();
    Grid::StudentQuery& rows = _grid.query;
    com::Retained<com::FileStream> stream;
    try {
        stream = Application::singleton()->createTemporaryFile(written, name);
        if (!stream) {
            e::Failure failure{com::String("Cannot make a temporary file")};
            failure.add(" - File: %s", name.text());
            throw failure;
        }
        // The grid adds the archived condition only while it selects: the book does the same.
        RulesAdded archived(rows);
        if (!_grid.archivedTick().isTicked())
            rows.addNotArchived();
        writeCards(rows, *stream);
        stream->close();
    } catch (com::Exception& failure) {
        rows.close();
        if (stream)
            discard(*stream, written);
        failure.beginContext();
        failure.add("Could not export the address book");
        failure.add(" - File: %s", written.text());
        throw;
    }
}

// ---- The picker -----------------------------------------------------------------------------------

SelectStudentPage::StudentGrid::StudentGrid(SelectStudentPage& page)
    : RowGrid(page, com::String("{Student}"), query), _page(page)
{
    // The picker finds people by name first.
    query.byName.moveToFront();
    addColumn(query.identifier);
    addColumn(query.person.name);
}

const fabrication::GridLinkRights& SelectStudentPage::StudentGrid::linkRights()
{
    _rights = entryLinkRights(schema::item::Entry_student);
    return _rights;
}

void SelectStudentPage::StudentGrid::addRecord(var::Identity* identity) { addStudent(*this, identity); }

void SelectStudentPage::StudentGrid::editRecord(var::Identity* identity) { editStudent(*this, identity); }

void SelectStudentPage::StudentGrid::deleteRecord(var::Identity* identity) { removeStudent(*this, identity); }

void SelectStudentPage::StudentGrid::viewRecord(var::Identity* identity) { viewStudent(*this, identity); }

void SelectStudentPage::StudentGrid::writeLinks(fabrication::MenuWriter& writer,
                                                const fabrication::GridLinkRights& rights, bool focused,
                                                int selectionState)
{
    writeSelectLink(writer, focused, selectionState, false, _page.linkPattern());
    writeStandardLinks(writer, rights, focused, selectionState, false);
}

SelectStudentPage::SelectStudentPage(var::Identity* holder, const com::String& pattern, bool useOwnTitle)
    : SelectRowPage(com::String("Select {a Student}"), holder), _linkPattern(pattern), _useOwnTitle(useOwnTitle),
      _studentEntry(*this, search.student), _grid(*this)
{
    // What is typed stays as typed: it is the grid's search.
    _studentEntry.setFilter(true);
}

SelectStudentPage* SelectStudentPage::create(var::Identity* holder, const com::String* typed,
                                             const com::String& pattern, bool useOwnTitle)
{
    SelectStudentPage* page = com::autorelease(new SelectStudentPage(holder, pattern, useOwnTitle));
    if (typed != nullptr && !typed->isEmpty())
        page->_studentEntry.setSearchText(*typed);
    return page;
}

void SelectStudentPage::title(com::String& out)
{
    // An empty pattern would ask this title again: it is the page's own.
    if (_useOwnTitle || _linkPattern.isEmpty())
        SelectRowPage::title(out);
    else
        fillTitle(out, _linkPattern, com::String("{Student|s}"));
}

// ---- The list -------------------------------------------------------------------------------------

ManageStudentsPage::StudentGrid::StudentGrid(ManageStudentsPage& page)
    : SimpleGridEntry(page, com::String("{Student}"), query, fabrication::GridLinkRights::allLinks, 1, 0)
{
    addColumn(query.identifier);
    addColumn(query.person.name);
    addColumn(query.person.dob);
    addColumn(query.person.gender);
}

const fabrication::GridLinkRights& ManageStudentsPage::StudentGrid::linkRights()
{
    _rights = entryLinkRights(schema::item::Entry_student);
    return _rights;
}

void ManageStudentsPage::StudentGrid::addRecord(var::Identity* identity) { addStudent(*this, identity); }

void ManageStudentsPage::StudentGrid::editRecord(var::Identity* identity) { editStudent(*this, identity); }

void ManageStudentsPage::StudentGrid::deleteRecord(var::Identity* identity) { removeStudent(*this, identity); }

void ManageStudentsPage::StudentGrid::viewRecord(var::Identity* identity) { viewStudent(*this, identity); }

ManageStudentsPage::ManageStudentsPage()
    : EntryPage(com::String("{Student|s}")), _studentEntry(*this, _search.student), _grid(*this)
{
    // What is typed stays as typed: it is the grid's search.
    _studentEntry.setFilter(true);
}

ManageStudentsPage* ManageStudentsPage::create(const com::String* typed)
{
    ManageStudentsPage* page = com::autorelease(new ManageStudentsPage());
    if (typed != nullptr && !typed->isEmpty())
        page->_studentEntry.setSearchText(*typed);
    return page;
}

void ManageStudentsPage::push(qv::Page* page)
{
    if (page == nullptr)
        throw e::Assertion("page", __FILE__, __LINE__);
    page->pushPage(create(nullptr));
}

void ManageStudentsPage::advanceFrom(fabrication::Entry* entry)
{
    if (entry == &_studentEntry)
        enterInField(*this, _studentEntry);
    else
        EntryPage::advanceFrom(entry);
}

void ManageStudentsPage::writeBody(fabrication::SectWriter& writer)
{
    SelectRowPage::writeRestricted(writer, _studentEntry, _grid, nullptr);
}

void ManageStudentsPage::writeActionMenu(fabrication::MenuWriter& writer)
{
    writer.link(fabrication::noRight(), com::String("Search"));
    writer.linkAction().bind(this, &ManageStudentsPage::searchClicked);
}
