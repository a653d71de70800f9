/*
 * Exports one spreadsheet row per student, listing the chosen modules that student has passed, for
 * a given employer or student. The module choice is shared by the page and its grid: it is loaded
 * from a stored setting, edited as a copy by the grid's add and delete, then saved and shown
 * again. An export starts from the menu link or from filling in a search field, and both ways pass
 * the same checks. The students are found through a sub-select and their lines through a separate
 * query, and both take their conditions from one shared routine, so they agree on what counts as
 * passed.
 */
#include "Analyses/ExportStudentCardsPage.h"

#include <algorithm>

#include "Application/Application.h"
#include "Application/LinkRights.h"
#include "Application/PageFactories.h"
#include "People/StudentListPages.h"
#include "Shared/Documents.h"
#include "containers/adtSet.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "formats/Json.h"
#include "records/ChoiceValues.h"
#include "records/ReverseValue.h"
#include "records/SubQueryValue.h"
#include "schema/Localize.h"
#include "schema/ModelOfChoiceItem.h"
#include "spreadsheets/ExcelWriter.h"
#include "toolkit/qvProcess.h"
#include "values/comCalendar.h"
#include "values/varVariable.h"

namespace studentcards {

// A search field counts as filled only with a non-null, nonzero identity, so zero is treated like
// no choice.
bool chosen(const fabrication::ReferValue& value) { return !value.isNull() && value.identity() != 0; }

// The students of the export with their names and USI.
class Students : public fabrication::Query {
public:
    Students()
        : Query(schema::table::Student), identifier(*this, schema::column::Student_identifier),
          person(*this, schema::column::Student_person), usiRow(*this, schema::column::UniqueStudentIdentifier_student),
          usi(usiRow, schema::column::UniqueStudentIdentifier_usi),
          byName(*this, com::String("{Person.name}"), com::Atom::intern("name")),
          _names(byName, person.name.family, person.name.given, person.name.middle), _identifier(byName, identifier)
    {}
    fabrication::IdentifierValue identifier;
    PersonRefer person;
    fabrication::ReverseValue usiRow;
    fabrication::StringValue usi;
    // The sorts and their terms are built in declaration order. Each sort must stay declared after
    // the values it orders and before the terms that take it, here and in the queries below.
    fabrication::Sort byName;

private:
    fabrication::SortByNames _names;
    // The identifier breaks ties, so students with the same full name still come out in a fixed
    // order.
    fabrication::SortBy _identifier;
};

// A student's enrolments, latest completed first, then latest enrolled.
class Latest : public fabrication::Query {
public:
    Latest()
        : Query(schema::table::Enrolment), completionDate(*this, schema::column::Enrolment_completionDate),
          enrolmentDate(*this, schema::column::Enrolment_enrolmentDate),
          employer(*this, schema::column::Enrolment_employer), student(*this, schema::column::Enrolment_student),
          order(*this, com::String("latest"), com::Atom::intern("latest")), _completion(order, completionDate, true),
          _enrolled(order, enrolmentDate, true)
    {}
    fabrication::DateValue completionDate;
    fabrication::DateValue enrolmentDate;
    EmployerRefer employer;
    fabrication::ReferValue student;
    fabrication::Sort order;

private:
    fabrication::SortBy _completion;
    fabrication::SortBy _enrolled;
};

// The values of a successful assessment of one of the chosen modules, in a sub-select or a query.
struct Success {
    // Only the enrolment, module, mark and status are columns of the module enrolment itself. The
    // student is reached through the enrolment and the success flag through the mark.
    fabrication::ReferValue enrolment;
    fabrication::ReferValue student;
    ModuleRefer module;
    fabrication::ReferValue mark;
    fabrication::BooleanValue isSuccess;
    fabrication::ChoiceValue status;

    explicit Success(fabrication::ValueContainer& container)
        : enrolment(container, schema::column::ModuleEnrolment_enrolment),
          student(enrolment, schema::column::Enrolment_student),
          module(container, schema::column::ModuleEnrolment_module),
          mark(container, schema::column::ModuleEnrolment_mark), isSuccess(mark, schema::column::Mark_isSuccess),
          status(container, schema::column::ModuleEnrolment_status)
    {}
    // Requires a successful mark, the assessed status and one of the given modules. The modules
    // stand in one bracketed group of alternatives: 4 and 9 give success and assessed and (module
    // 4 or module 9). An empty list leaves the group without terms, so callers must refuse it
    // first.
    void restrict(fabrication::Where& where, const std::vector<std::int32_t>& modules)
    {
        where.addBooleanEquals(isSuccess, true);
        where.addChoiceEquals(status, CHOICE(ModuleEnrolmentStatus, assessed));
        where.open(false);
        for (std::int32_t each : modules)
            where.addReferEquals(module, each);
        where.close();
    }
};

// Used as an exists condition on the students query. On its own it is not tied to the student at
// hand; exportTo adds that link.
class Completed : public fabrication::SubQuery {
public:
    explicit Completed(Students& students) : SubQuery(students, schema::table::ModuleEnrolment), success(*this) {}
    Success success;
};

// One record for each passed module enrolment, by module identifier and then end date. A module
// passed twice gives two records next to each other, the earlier end date first.
class Lines : public fabrication::Query {
public:
    Lines()
        : Query(schema::table::ModuleEnrolment), actualEndDate(*this, schema::column::ModuleEnrolment_actualEndDate),
          success(*this), order(*this, com::String("lines"), com::Atom::intern("lines")),
          _code(order, success.module.identifier), _end(order, actualEndDate)
    {}
    fabrication::DateValue actualEndDate;
    Success success;
    fabrication::Sort order;

private:
    fabrication::SortBy _code;
    fabrication::SortBy _end;
};

}  // namespace studentcards

// ---- The module grid ----------------------------------------------------------------------------

ExportStudentCardsPage::Modules::Modules()
    : Query(schema::table::Module), identifier(*this, schema::column::Module_identifier),
      name(*this, schema::column::Module_name),
      byIdentifier(*this, com::String("{Module.identifier}"), com::Atom::intern("identifier")),
      byName(*this, com::String("{Module.name}"), com::Atom::intern("name")), _identifierTerm(byIdentifier, identifier),
      _nameTerm(byName, name), _nameIdentifierTerm(byName, identifier)
{}

ExportStudentCardsPage::Modules::~Modules() = default;

ExportStudentCardsPage::ModuleGrid::ModuleGrid(ExportStudentCardsPage& page)
    : SimpleGridEntry(page, com::String("{Module}"), query, entryLinkRights(CHOICE(Entry, module)), 1, 0), _page(page)
{
    addColumn(query.identifier);
    addColumn(query.name);
}

// Opens the module selection page in a process of its own, with the given set as the place for its
// answer. Without a set, or where that page is not registered, nothing happens.
void ExportStudentCardsPage::ModuleGrid::addRecordsTo(adt::Set<unsigned int>* identities)
{
    if (identities == nullptr || !PageFactories::has("SelectModulePage.intoSet"))
        return;
    PageArguments arguments;
    arguments.object = identities;
    arguments.text = "Add highlighted {Module} to {Student} Cards";
    qv::Process* process = qv::Process::create(nullptr);
    process->appendStep(PageFactories::makePage("SelectModulePage.intoSet", arguments));
    startProcessWithAnswer(identities, process);
}

// Merges the picked modules into the choice, keeping the present order and skipping those already
// there: a choice of 4, 9 with 9, 12 returned becomes 4, 9, 12.
void ExportStudentCardsPage::ModuleGrid::recordsReturned(adt::Set<unsigned int>* identities)
{
    if (identities == nullptr)
        return;
    // From the page's own list: chosen modules the grid does not show stay chosen.
    std::vector<std::int32_t> modules = _page.modules();
    adt::Set<unsigned int>::Iterate each(identities);
    // The loop needs no step expression, since next both fills in the module and ends the loop.
    for (unsigned int module = 0; each.next(module);)
        if (std::find(modules.begin(), modules.end(), static_cast<std::int32_t>(module)) == modules.end())
            modules.push_back(static_cast<std::int32_t>(module));
    // The choice is replaced before the refresh because writeBody builds the grid's query from it.
    _page.setModules(modules);
    _page.refresh();
}

// Takes the module out of the choice only; the module record itself is untouched. An identity that
// is not in the list leaves the list as it was.
void ExportStudentCardsPage::ModuleGrid::deleteRecord(var::Identity* identity)
{
    if (identity == nullptr)
        return;
    std::vector<std::int32_t> modules = _page.modules();
    modules.erase(std::remove(modules.begin(), modules.end(), identity->identity()), modules.end());
    _page.setModules(modules);
    _page.refresh();
}

void ExportStudentCardsPage::ModuleGrid::viewRecord(var::Identity* identity)
{
    const std::int32_t module = identity != nullptr ? identity->identity() : 0;
    if (module == 0 || !PageFactories::has("ViewModulePage"))
        return;
    PageArguments arguments;
    arguments.number = module;
    startPageInProcess(PageFactories::makePage("ViewModulePage", arguments));
}

void ExportStudentCardsPage::ModuleGrid::writeLinks(fabrication::MenuWriter& writer,
                                                    const fabrication::GridLinkRights& rights, bool focused,
                                                    int selectionState)
{
    writePluralAddLink(writer, rights.add);
    writeViewLink(writer, rights.view, focused, selectionState, true);
    writeDeleteLink(writer, rights.remove, focused, selectionState);
    writeSortMenu(writer);
}

// ---- The page -----------------------------------------------------------------------------------

ExportStudentCardsPage* ExportStudentCardsPage::create() { return com::autorelease(new ExportStudentCardsPage()); }

ExportStudentCardsPage::ExportStudentCardsPage()
    : EntryPage(com::String("Export {Student} Cards")), employerEntry(*this, search.employer),
      studentEntry(*this, search.student), grid(*this)
{
    prepareEntries();
}

// Filling in the employer or the student starts the export at once, without a click on the menu
// link. An entry left empty, like any other entry, advances in the usual way.
void ExportStudentCardsPage::advanceFrom(fabrication::Entry* after)
{
    if ((after == &employerEntry && studentcards::chosen(search.employer)) ||
        (after == &studentEntry && studentcards::chosen(search.student))) {
        exportClicked();
        return;
    }
    EntryPage::advanceFrom(after);
}

// Starts from an empty list, so loading again does not append to the earlier choice. A missing
// setting or a missing array leaves no module chosen. Repeated numbers are kept once: a stored 4,
// 9, 4 loads as 4, 9.
void ExportStudentCardsPage::afterLoad()
{
    _modules.clear();
    json::JsonObject* stored = nullptr;
    if (!Application::singleton()->settingLoad(stored, com::String(SettingName)) || stored == nullptr)
        return;
    json::JsonArray* modules = nullptr;
    if (!stored->findArray(modules, "modules") || modules == nullptr)
        return;
    json::JsonArray::Iterate each(modules);
    for (json::Json* item = nullptr; each.next(item);) {
        std::int32_t module = 0;
        // What reads as no number is passed over.
        if (item != nullptr && item->getNumber(module) &&
            std::find(_modules.begin(), _modules.end(), module) == _modules.end())
            _modules.push_back(module);
    }
}

// Writes the whole list as an object with one array, the same shape afterLoad reads, such as
// {"modules": [4, 9]}. An empty choice is saved as an empty array.
void ExportStudentCardsPage::setModules(const std::vector<std::int32_t>& modules)
{
    com::Retained<json::JsonObject> setting = json::JsonObject::create();
    com::Retained<json::JsonArray> list = json::JsonArray::create();
    for (std::int32_t each : modules)
        list->appendNumber(each);
    setting->replace("modules", list.get());
    Application::singleton()->settingSave(com::String(SettingName), setting);
    // Assigned only after the save, so if saving throws, the page keeps its earlier choice.
    _modules = modules;
}

void ExportStudentCardsPage::writeBody(fabrication::SectWriter& writer)
{
    writer.heading(com::String("Export this"));
    {
        // The inner block ends the form writer's life before the next heading is written.
        fabrication::FormWriter form(writer, false);
        form.writeEntry(employerEntry);
        form.writeEntry(studentEntry);
    }
    writer.heading(com::String("Include these {Module|s}"));
    // The grid's query lives as long as the page, so the conditions of the previous drawing have
    // to go before new ones are added.
    grid.query.Where::clear();
    if (_modules.empty()) {
        // With no condition the grid would list every module. Identity zero, which this page
        // treats as no record, keeps it empty.
        grid.query.Where::setIdentity(0);
    } else {
        grid.query.Where::open(false);
        for (std::int32_t each : _modules)
            grid.query.addIdentityEquals(each);
        grid.query.Where::close();
    }
    writer.writeGridEntry(grid);
}

// The link depends on the module choice alone. A missing employer or student is reported by
// exportClicked, after the click.
void ExportStudentCardsPage::writeActionMenu(fabrication::MenuWriter& writer)
{
    writer.link(fabrication::noRight(), com::String("Export"));
    writer.linkAction().bind(this, &ExportStudentCardsPage::exportClicked);
    writer.setLinkEnabled({{!_modules.empty(), "Choose the modules whose students get cards first."}});
}

// Supplies the selection page for the two search entries, passing along what has been typed so far
// and the entry's own answer to fill. Other entries are left to the base class.
qv::Page* ExportStudentCardsPage::pageFor(fabrication::Entry* entry, int action, int argument)
{
    if (entry == &employerEntry) {
        if (!PageFactories::has("SelectEmployerPage"))
            return nullptr;
        PageArguments arguments;
        arguments.object = employerEntry.selectionAnswer();
        // A null text is turned into an empty string here rather than handed to the std::string
        // constructor, which must not get a null pointer.
        arguments.text = employerEntry.text().isNull() ? std::string() : std::string(employerEntry.text().text());
        return PageFactories::makePage("SelectEmployerPage", arguments);
    }
    if (entry == &studentEntry) {
        const com::String typed = studentEntry.text();
        return SelectStudentPage::create(studentEntry.selectionAnswer(), &typed,
                                         com::String("Add {} to {Student} Cards"), false);
    }
    return EntryPage::pageFor(entry, action, argument);
}

// Both conditions are checked here and not only in the menu, because advanceFrom calls this
// directly and so bypasses the disabled link.
void ExportStudentCardsPage::exportClicked(qv::Link*)
{
    if (!studentcards::chosen(search.employer) && !studentcards::chosen(search.student)) {
        setFocusEntry(&employerEntry, false);
        showAttention(com::String("Must enter {a Employer} or {Student}"));
        return;
    }
    // No module chosen would be no module condition at all: nothing is exported.
    if (_modules.empty()) {
        showAttention(com::String("Include these {Module|s}"));
        return;
    }
    // The file is written by the callback, which sets the path that openWritten passes in.
    shared::openWritten(*this, [this](file::Path& written) { exportTo(written); });
}

// Builds the whole workbook, saves it under a temporary path and reports that path. Throws when no
// module is chosen or when a student has too many lines.
void ExportStudentCardsPage::exportTo(file::Path& written)
{
    using namespace studentcards;
    if (_modules.empty())
        throw e::Failure(framework::localize(com::String("Include these {Module|s}")));
    com::AutoreleaseScope scope;
    Students students;
    // Any enrolment with the employer is enough, not just the latest. A student who completed with
    // employer 7 in 2019 and with employer 8 in 2021 is found when searching for 7, yet the
    // Employer column shows 8.
    if (chosen(search.employer))
        students.addExistsFieldEquals(schema::column::Enrolment_student, schema::column::Enrolment_employer,
                                      search.employer.identity());
    if (chosen(search.student))
        students.Where::setIdentity(search.student.identity());
    // The sub-select must be tied to the student of the outer row. Without that link, one success
    // by anybody would let every student through. Students without a passed chosen module get no
    // row.
    Completed completed(students);
    completed.addReferInQuery(completed.success.student, students);
    completed.success.restrict(completed, _modules);
    students.addSubQueryExists(completed);

    excel::ExcelWriter book;
    book.beginBook();
    book.addSheet(com::String("Student Cards"));
    book.nextHeadingRow();
    // These five headings must keep the order in which the row cells are written further down.
    const struct {
        const char* text;
        int width;
    } headings[] = {{"Employer", 30}, {"Identifier", 10}, {"Surname", 15}, {"Given Names", 15}, {"USI", 10}};
    for (const auto& each : headings) {
        book.writeString(com::String(each.text));
        book.setColumnWidth(each.width);
    }
    // The headings carry numbers, not module names, because the triples are filled by position:
    // triple 1 holds the student's first line, whichever module that is. Two chosen modules give 5
    // + 2 * 3 = 11 headings.
    for (std::size_t k = 1; k <= _modules.size(); ++k) {
        book.writeFormat("Module Code %d", static_cast<int>(k));
        book.setColumnWidth(10);
        book.writeFormat("Module Name %d", static_cast<int>(k));
        book.setColumnWidth(20);
        book.writeFormat("End Date %d", static_cast<int>(k));
        book.setColumnWidth(10);
    }
    students.selectSorted(&students.byName);
    // Closes the query however the function is left, including by the exception thrown inside the
    // loop.
    fabrication::QueryClosing closing(students);
    while (students.fetch()) {
        // A scope for each student releases that row's temporary objects, so they do not pile up
        // over a long export.
        com::AutoreleaseScope row;
        book.newRow();
        {
            // A new query for each student, limited to one record, so the sort order alone decides
            // which employer is shown.
            Latest latest;
            latest.addReferEquals(latest.student, students.identity());
            latest.selectSorted(&latest.order, 1);
            fabrication::QueryClosing latestClosing(latest);
            // A student without an enrolment gets a skipped cell and one without an employer gets
            // an empty text. Either way the identifier lands in the second column.
            if (latest.fetch())
                book.writeString(latest.employer.isNull() ? com::String() : latest.employer.name.displayText());
            else
                book.skipCell();
        }
        book.writeString(students.identifier.displayText());
        book.writeString(students.person.name.family.displayText());
        book.writeString(students.person.name.givenNames());
        book.writeString(students.usi.displayText());
        Lines lines;
        lines.addReferEquals(lines.success.student, students.identity());
        // These are the same conditions as in the sub-select, so a student who was picked there
        // has lines to show here.
        lines.success.restrict(lines, _modules);
        lines.selectSorted(&lines.order);
        fabrication::QueryClosing linesClosing(lines);
        // Counts lines, not distinct modules, so a module passed twice uses two triples. With 83
        // lines a row takes 5 + 83 * 3 = 254 cells; one more would need 257, beyond the 256
        // columns of an .xls sheet.
        int count = 0;
        while (lines.fetch()) {
            // A row holds so many triples: more are refused before anything is saved.
            if (++count > MostLines)
                throw e::Failure(com::String::formatted(
                    "%s: %s %s has more",
                    framework::localize(com::String("Student Cards hold at most 83 {Module} lines a {Student}"))
                        .cString(),
                    students.identifier.displayText().cString(), students.person.name.surnameFirst().cString()));
            book.writeString(lines.success.module.identifier.displayText());
            book.writeString(lines.success.module.name.displayText());
            // The cell is skipped rather than left out, so that the next module code stays under
            // its own heading.
            if (lines.actualEndDate.isNull()) {
                book.skipCell();
            } else {
                com::Calendar end;
                end.setClock(lines.actualEndDate.storage().clock());
                book.writeCalendar(end);
            }
        }
    }
    file::Path path;
    Application::singleton()->temporaryFilePath(path, com::String("Student Cards.xls"));
    book.saveAs(path);
    // Set last, so the caller gets a path only for a book that has been saved.
    written = path;
}
