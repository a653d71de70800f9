/*
 * Lists courses in a grid that serves both a management page and two pickers. For the searchable
 * pages, each writing of the body clears the grid's query, fills it from the search and package
 * entries, and lets restrictQuery narrow it; the single-module picker writes its own body with
 * fixed rules instead. The grid's links start editor, import, delete and view pages, and identity
 * holders carry their results back to the grid. A plain list then opens the returned course, while
 * a picker takes it as the choice: it stores the course in the caller's answer first and only then
 * calls nextStep.
 */
#include "Courses/ListCoursesPage.h"

#include "Application/Application.h"
#include "Application/LinkRights.h"
#include "Application/PageFactories.h"
#include "Courses/DeleteCoursePage.h"
#include "Courses/EditCoursePage.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "odbc/odbcException.h"
#include "records/Where.h"
#include "schema/Localize.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableRefer.h"
#include "toolkit/qvPage.h"

namespace {

// The view page of a course (another module's, by name), started from the entry without waiting
// for it: a view that ends hands nothing back.
void openView(fabrication::EntryStart& from, std::int32_t course)
{
    // Zero stands for no course. recordReturned and viewRecord test only for a null holder and
    // rely on this line to ignore a holder that is still 0.
    if (course == 0)
        return;
    PageArguments arguments;
    arguments.number = course;
    arguments.caption = "View {Course}";
    from.startPage(PageFactories::makePage("ViewCoursePage", arguments));
}

// Whether some course is based on this one.
bool hasCoursesBasedOn(std::int32_t course)
{
    // A new query is made for each call, so the count reflects the courses stored at that moment.
    // choose() needs this to decide whether a second step has anything to offer.
    ListCoursesPage::BaseGrid::CourseQuery based;
    based.basedOn.whereEquals(course);
    return based.count(false) > 0;
}

// The course is among those that rows of another table refer to through the column, grouped by
// it, as many as the condition on their count says: the uncorrelated form of a count of the
// referring rows, which the server reads once for the whole list. Correlated, the count is read
// again for every course, and PostgreSQL, which keeps no index on a reference column, then scans
// the whole table each time (seconds over some thousand courses). Names are the schema's.
class CourseAmongGroups : public fabrication::WhereRule {
public:
    // Both pointers are kept as given. The having text is not copied, so it must outlive the rule,
    // as the string literals passed in writeBody do.
    CourseAmongGroups(framework::ModelOfTableRefer* column, const char* having) : _column(column), _having(having) {}
    void write(com::String& text, odbc::Command&, std::uint16_t&, fabrication::Where::Stack*& level) override
    {
        level->beginCondition(text);
        const char* table = com::Atom::text(_column->table()->name());
        const char* column = com::Atom::text(_column->name());
        // With table T, column C and the condition "count(*) <> 0" this gives: [alias].[_identity]
        // in (select [T].[C] from [T] group by [T].[C] having count(*) <> 0). The inner table has
        // no alias, so the condition can name it directly. The condition goes into the statement
        // as it stands, with no bound parameters, so it has to be SQL text fixed in the code.
        text.appendFormat("[%s].[_identity] in (select [%s].[%s] from [%s] group by [%s].[%s] having %s)",
                          com::Atom::text(parent()->whereAlias()), table, column, table, table, column, _having);
    }

private:
    framework::ModelOfTableRefer* _column;
    const char* _having;
};

}  // namespace

// ---- The grid of every course list --------------------------------------------------------------

ListCoursesPage::BaseGrid::CourseQuery::CourseQuery()
    : Query(schema::table::Course), identifier(*this, schema::column::Course_identifier),
      name(*this, schema::column::Course_name), package(*this, schema::column::Course_package),
      basedOn(*this, schema::column::Course_basedOn), recognition(*this, schema::column::Course_recognition),
      byIdentifier(*this, com::String("{Course.identifier}"), com::Atom::intern("identifier")),
      byName(*this, com::String("{Course.name}"), com::Atom::intern("name")), _identifierTerm(byIdentifier, identifier),
      _nameTerm(byName, name), _nameIdentifier(byName, identifier)
{}

ListCoursesPage::BaseGrid::CourseQuery::~CourseQuery() = default;

ListCoursesPage::BaseGrid::BaseGrid(ListCoursesPage& page)
    : SimpleGridEntry(page, com::String("{Course}"), query, fabrication::GridLinkRights::allLinks, 1, 0), _page(page)
{
    addColumn(query.identifier);
    addColumn(query.name);
}

void fillCourseLinkRights(fabrication::GridLinkRights& links) { fillEntryLinkRights(links, "course"); }

void fillEntryLinkRights(fabrication::GridLinkRights& links, const char* entry) { links = entryLinkRights(entry); }

// The rights are worked out again on each call, so a change shows at the next writing. The
// reference returned is to the grid's own _rights, which the next call overwrites.
const fabrication::GridLinkRights& ListCoursesPage::BaseGrid::linkRights()
{
    fillCourseLinkRights(_rights);
    return _rights;
}

// Only forwards, so that CoursePickerGrid can override this method, put its select link first and
// still reuse writeCourseLinks for the rest.
void ListCoursesPage::BaseGrid::writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights,
                                           bool focused, int selectionState)
{
    writeCourseLinks(writer, rights, focused, selectionState);
}

// The order of calls matters: linkAction and setLinkEnabled refer to the link written just before
// them, so each binding has to follow its own link directly. All the ways of adding or importing a
// course share the add right.
void ListCoursesPage::BaseGrid::writeCourseLinks(fabrication::MenuWriter& writer,
                                                 const fabrication::GridLinkRights& rights, bool focused,
                                                 int selectionState)
{
    const fabrication::LinkRule add = rights.add;
    writeAddLink(writer, add);
    writer.link(add, com::String("Add {Course} {Course.basedOn}..."));
    writer.linkAction().bind(this, &BaseGrid::basedOnClicked);
    // Needs a highlighted row, because addBasedOn takes the selected course as the one to build
    // on.
    writer.setLinkEnabled({fabrication::aRowHighlighted(focused)});
    writer.link(add, com::String("Add {Course} from single {Module}"));
    writer.linkAction().bind(this, &BaseGrid::singleModuleClicked);
    // One row for each import: the link's text, the words that follow it on the same line (null
    // for none), and the handler. Another import needs only another row here and its handler.
    const struct {
        const char* text;
        const char* after;
        void (BaseGrid::*clicked)(qv::Link*);
    } imports[] = {
        {"Import Qualification", " from a Training Package", &BaseGrid::qualificationClicked},
        {"Import Skill Set", " from a Training Package", &BaseGrid::skillSetClicked},
        {"Import Accredited Course", nullptr, &BaseGrid::accreditedClicked},
    };
    for (const auto& each : imports) {
        writer.writeLink(add, false, true, com::String(each.text));
        writer.linkAction().bind(this, each.clicked);
        // A link the menu hides leaves no line to continue.
        if (each.after != nullptr && writer.started())
            writer.appendText(com::String(each.after));
    }
    writeViewLink(writer, rights.view, focused, selectionState, false);
    writeEditLink(writer, rights.edit, focused, selectionState, true);
    writeDeleteLink(writer, rights.remove, focused, selectionState);
    // The query carries two orders: byIdentifier, and byName with the identifier as its second
    // term, which settles the order of courses that share a name.
    writeSortMenu(writer);
}

void ListCoursesPage::BaseGrid::addRecord(var::Identity* identity) { EditCoursePage::openAdd(*this, identity); }

// Opens the view of a course that a page started from this grid has handed back. A holder still at
// 0 opens nothing, since openView ignores that number.
void ListCoursesPage::BaseGrid::recordReturned(var::Identity* identity)
{
    if (identity != nullptr)
        openView(*this, identity->identity());
}

void ListCoursesPage::BaseGrid::editRecord(var::Identity* identity) { EditCoursePage::open(*this, identity); }

void ListCoursesPage::BaseGrid::deleteRecord(var::Identity* identity) { DeleteCoursePage::open(*this, identity); }

void ListCoursesPage::BaseGrid::viewRecord(var::Identity* identity)
{
    if (identity != nullptr)
        openView(*this, identity->identity());
}

// Starts the editor for a new course that builds on the selected one. Without a selection, or with
// 0 as the selected identity, nothing is started.
void ListCoursesPage::BaseGrid::addBasedOn()
{
    int source = 0;
    if (!selectedIdentityNumber(source) || source == 0)
        return;
    // Current while the editor starts: the course it adds comes back as a returned record.
    com::Retained<var::Identity> added = var::Identity::create(0);
    startPageForIdentity(added, EditCoursePage::createBasedOn(added, source));
}

// First half of a two-page path: the picker gets an empty holder for the module, and moduleChosen
// continues with the editor once the picker completes. The same holder is passed as the picker's
// argument and to startPageWithReturn.
void ListCoursesPage::BaseGrid::addFromSingleModule()
{
    com::Retained<var::Identity> module = var::Identity::create(0);
    PageArguments arguments;
    arguments.object = module;
    arguments.text = "Add {Course} from single {}";
    arguments.caption = "Add {Course} from single {Module}";
    startPageWithReturn(PageFactories::makePage("SelectModulePage", arguments),
                        qv::Page::Completion(this, &BaseGrid::moduleChosen), module);
}

void ListCoursesPage::BaseGrid::moduleChosen(qv::Page*, com::Object* answer, bool&)
{
    // The cast gives null both for a missing answer and for an object of another type, so these
    // cases end like a holder still at 0: no editor is started.
    auto* module = dynamic_cast<var::Identity*>(answer);
    if (module == nullptr || module->identity() == 0)
        return;
    // Two identities with different roles: the new one, at 0, is for the course to be added, and
    // the other names the module it is made from.
    EditCoursePage::addCourseFromModule(*this, var::Identity::create(0), module);
}

// Shared by the import links, which differ in the page name. The import page and
// startPageForIdentity get the same holder, so an identity the page stores there is the one the
// grid sees on return.
void ListCoursesPage::BaseGrid::importCourse(const char* pageName)
{
    com::Retained<var::Identity> imported = var::Identity::create(0);
    PageArguments arguments;
    arguments.object = imported;
    arguments.caption = pageName;
    startPageForIdentity(imported, PageFactories::makePage(pageName, arguments));
}

// ---- The list page ------------------------------------------------------------------------------

ListCoursesPage::ListCoursesPage(const com::String& title)
    : EntryPage(title), _searchCourse(*this, _search.course), _packageFilter(*this, _search.package)
{
    // What is typed stays as typed: it is the grid's search.
    _searchCourse.setFilter(true);
    _packageFilter.setFilter(true);
}

ListCoursesPage::~ListCoursesPage() = default;

void ListCoursesPage::dealloc() { EntryPage::dealloc(); }

// Supplies a page for the package filter alone, and only when a package picker is registered under
// that name; otherwise the base class decides. The filter's own answer object goes along, so the
// picker's choice reaches the filter, together with the text typed so far.
qv::Page* ListCoursesPage::pageFor(fabrication::Entry* entry, int action, int argument)
{
    if (entry != &_packageFilter || !PageFactories::has("SelectPackagePage"))
        return EntryPage::pageFor(entry, action, argument);
    PageArguments arguments;
    arguments.object = _packageFilter.selectionAnswer();
    arguments.text = _packageFilter.text().text();
    return PageFactories::makePage("SelectPackagePage", arguments);
}

// A changed package only narrows the list, so the page is refreshed. The search entry has two
// outcomes: if it settled on one course, say 512, that course is handed to courseChosen(512); if
// identityChosen() is 0, the text is just a search and the page is refreshed.
void ListCoursesPage::advanceFrom(fabrication::Entry* entry)
{
    if (entry == &_packageFilter) {
        refresh();
        return;
    }
    if (entry != &_searchCourse) {
        EntryPage::advanceFrom(entry);
        return;
    }
    const std::int32_t chosen = _searchCourse.identityChosen();
    if (chosen == 0)
        refresh();
    else
        courseChosen(chosen);
}

void ListCoursesPage::writeSearchForm(fabrication::SectWriter& writer)
{
    fabrication::FormWriter form(writer, false);
    form.writeEntry(_searchCourse);
    form.writeEntry(_packageFilter);
}

void ListCoursesPage::writeListHeading(fabrication::SectWriter& writer) { writer.heading(com::String("{Course|s}")); }

void ListCoursesPage::courseChosen(std::int32_t course) { openView(*this, course); }

// The title call is qualified on purpose. The pickers override title() to call this method, so an
// unqualified call would come straight back here and never end.
void ListCoursesPage::pickerTitle(com::String& out, const com::String& pattern, bool fixed)
{
    // Without a pattern the title is the fixed one too.
    if (fixed || pattern.isEmpty())
        ListCoursesPage::title(out);
    else
        fillTitle(out, pattern, com::String("{Course}"));
}

void ListCoursesPage::writeBody(fabrication::SectWriter& writer)
{
    writer.heading(com::String("Search for"));
    writeSearchForm(writer);
    writeListHeading(writer);
    BaseGrid& grid = courseGrid();
    BaseGrid::CourseQuery& query = grid.query;
    // The query belongs to the grid and lives on between writings. Without clearing it, each
    // refresh would add its conditions to those of the last one, and the list could only shrink.
    query.Where::clear();
    _packageFilter.fillReferValue(query, query.package);
    _searchCourse.fillRecord(query);
    // Comes after the clearing, which would otherwise remove these conditions, and adds to the
    // user's filters: a picker's limits hold whatever is typed in the search.
    restrictQuery(query);
    writer.writeGridEntry(grid);
}

void ListCoursesPage::writeActionMenu(fabrication::MenuWriter& writer)
{
    writer.link(fabrication::noRight(), com::String("Search"));
    writer.linkAction().bind(this, &ListCoursesPage::searchClicked);
}

// ---- The management list ------------------------------------------------------------------------

ManageCoursesPage::ManageCoursesPage() : ListCoursesPage(com::String("{Course|s}")), _grid(*this) {}

ManageCoursesPage* ManageCoursesPage::create() { return com::autorelease(new ManageCoursesPage()); }

void ManageCoursesPage::push(qv::Page& page) { page.pushPage(create()); }

// ---- The picker ---------------------------------------------------------------------------------

template <class Picker>
void CoursePickerGrid<Picker>::recordReturned(var::Identity* identity)
{
    // A course added or imported from within the picker counts as the choice, so it need not be
    // selected afterwards. This replaces the base grid's behaviour of opening the view.
    if (identity != nullptr && identity->identity() != 0)
        _picker.choose(identity->identity());
}

// A null identity is a broken call and throws. An identity of 0 is passed on, and both pickers'
// choose() ignore it.
template <class Picker>
void CoursePickerGrid<Picker>::selectRecord(var::Identity* identity)
{
    if (identity == nullptr)
        throw e::Assertion("identity", __FILE__, __LINE__);
    _picker.choose(identity->identity());
}

template <class Picker>
void CoursePickerGrid<Picker>::writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights,
                                          bool focused, int selectionState)
{
    writeSelectLink(writer, focused, selectionState, false, _picker.titlePattern());
    writeCourseLinks(writer, rights, focused, selectionState);
}

// The member bodies are defined in this source file, so they are instantiated here for both
// pickers. A further picker type needs its own line, or its grid fails to link.
template class CoursePickerGrid<SelectCoursePage>;
template class CoursePickerGrid<SelectSingleCoursePage>;

SelectCoursePage::SelectCoursePage(var::Identity* answer, int mode, const com::String& titlePattern, bool fixedTitle)
    : ListCoursesPage(com::String("Select {a Course}")), _mode(mode), _answer(answer), _titlePattern(titlePattern),
      _fixedTitle(fixedTitle), _grid(*this)
{
    // choose() writes into the answer without testing it, so a null one is refused when the page
    // is made.
    if (answer == nullptr)
        throw e::Assertion("answer", __FILE__, __LINE__);
}

SelectCoursePage* SelectCoursePage::create(var::Identity* answer, const com::String& searchText,
                                           const com::String& titlePattern, bool fixedTitle)
{
    SelectCoursePage* page = com::autorelease(new SelectCoursePage(answer, Plain, titlePattern, fixedTitle));
    // Set before the page is written, so the first list is already narrowed by this text.
    if (!searchText.isEmpty())
        page->_searchCourse.setSearchText(searchText);
    return page;
}

// First of two linked steps. It offers only courses based on no other, and choose() leaves in
// stepHolder the chosen course, or 0 if nothing is based on it. The second step has to be given
// the same holder.
SelectCoursePage* SelectCoursePage::createQualificationStep(var::Identity* answer, const com::String& titlePattern,
                                                            var::Identity* stepHolder)
{
    if (stepHolder == nullptr)
        throw e::Assertion("stepHolder", __FILE__, __LINE__);
    SelectCoursePage* page = com::autorelease(new SelectCoursePage(answer, QualificationStep, titlePattern, false));
    page->_stepHolder = stepHolder;
    return page;
}

// Second step. It reads stepHolder when the page is shown, not here, so it can be created before
// the first step is answered. If both steps share one answer, a skipped second step leaves the
// first step's choice in place.
SelectCoursePage* SelectCoursePage::createWithinQualificationStep(var::Identity* answer,
                                                                  const com::String& titlePattern,
                                                                  var::Identity* stepHolder)
{
    if (stepHolder == nullptr)
        throw e::Assertion("stepHolder", __FILE__, __LINE__);
    SelectCoursePage* page =
        com::autorelease(new SelectCoursePage(answer, WithinQualificationStep, titlePattern, false));
    page->_stepHolder = stepHolder;
    return page;
}

SelectCoursePage* SelectCoursePage::createWithRecognitionFilter(var::Identity* answer, const com::String& titlePattern,
                                                                bool recognitionFilter)
{
    SelectCoursePage* page = com::autorelease(new SelectCoursePage(answer, Plain, titlePattern, false));
    page->_recognitionFilter = recognitionFilter;
    return page;
}

void SelectCoursePage::dealloc()
{
    _answer.clear();
    _stepHolder.clear();
    ListCoursesPage::dealloc();
}

// True only for the second step, when its holder is empty or at 0. In the other modes the holder
// is not looked at.
bool SelectCoursePage::skipsItself() const
{
    return _mode == WithinQualificationStep && (!_stepHolder || _stepHolder->identity() == 0);
}

qv::Document* SelectCoursePage::makeDocument(qv::Glyph*& focus)
{
    // A qualification with nothing based on it leaves nothing to choose within it.
    if (skipsItself()) {
        // nextStep() may drop the last reference to this page, so a local one keeps it alive until
        // the method has returned.
        com::Retained<SelectCoursePage> keep = this;
        nextStep();
        return nullptr;
    }
    return ListCoursesPage::makeDocument(focus);
}

void SelectCoursePage::title(com::String& out) { pickerTitle(out, _titlePattern, _fixedTitle); }

void SelectCoursePage::writeSearchForm(fabrication::SectWriter& writer)
{
    fabrication::FormWriter form(writer, false);
    // The within-qualification step says within which.
    if (_mode == WithinQualificationStep && !skipsItself()) {
        EditCoursePage::SupersedeRefer qualification;
        // The holder is known to be present and not 0 here, because skipsItself() has just
        // returned false.
        qualification.load(_stepHolder->identity());
        form.writeFieldLabel(com::String("Part of"), true);
        form.writeFormat("%s %s", qualification.identifier.displayText().text(),
                         qualification.name.displayText().text());
    }
    form.writeEntry(_searchCourse);
    form.writeEntry(_packageFilter);
}

void SelectCoursePage::writeListHeading(fabrication::SectWriter& writer) { writer.heading(com::String("Select from")); }

void SelectCoursePage::restrictQuery(BaseGrid::CourseQuery& query)
{
    if (_recognitionFilter)
        query.addClassificationEquals(query.recognition, com::String("14"));
    if (_mode == QualificationStep) {
        query.basedOn.whereNull();
    } else if (_mode == WithinQualificationStep) {
        // An empty holder is read as 0, as in skipsItself(), so this never dereferences a missing
        // one.
        const std::int32_t qualification = _stepHolder ? _stepHolder->identity() : 0;
        // The bracket keeps two alternatives together, so that they combine with the other
        // conditions as one. For qualification 40 the list offers course 40 itself and the courses
        // whose basedOn is 40.
        query.Where::open(false);
        query.addIdentityEquals(qualification);
        query.addReferEquals(query.basedOn, qualification);
        query.Where::close();
    }
}

void SelectCoursePage::writeActionMenu(fabrication::MenuWriter& writer)
{
    ListCoursesPage::writeActionMenu(writer);
    writer.link(fabrication::noRight(), com::String("Cancel"));
    writer.linkAction().bind(this, &SelectCoursePage::cancelClicked);
}

void SelectCoursePage::choose(std::int32_t course)
{
    if (course == 0)
        return;
    _answer->setIdentity(course);
    // The holder has to be set before nextStep(), since the second step reads it to decide whether
    // to show itself. If course 40 has three courses based on it, the holder becomes 40 and they
    // are offered; with none it becomes 0 and that step passes over itself.
    if (_mode == QualificationStep)
        _stepHolder->setIdentity(hasCoursesBasedOn(course) ? course : 0);
    nextStep();
}

// ---- The single-module picker -------------------------------------------------------------------

SelectSingleCoursePage::SelectSingleCoursePage(var::Identity* answer, var::Identity* askingCourse,
                                               const com::String& titlePattern, bool fixedTitle)
    : ListCoursesPage(com::String("Select {a Course}")), _answer(answer), _askingCourse(askingCourse),
      _titlePattern(titlePattern), _fixedTitle(fixedTitle), _grid(*this)
{}

SelectSingleCoursePage* SelectSingleCoursePage::create(var::Identity* answer, var::Identity* askingCourse,
                                                       const com::String& titlePattern, bool fixedTitle)
{
    // Both holders are used later without a test, askingCourse in writeBody and answer in
    // choose(), so null is refused before the page exists.
    if (askingCourse == nullptr)
        throw e::Assertion("not_", __FILE__, __LINE__);
    if (answer == nullptr)
        throw e::Assertion("answer", __FILE__, __LINE__);
    return com::autorelease(new SelectSingleCoursePage(answer, askingCourse, titlePattern, fixedTitle));
}

void SelectSingleCoursePage::dealloc()
{
    _answer.clear();
    _askingCourse.clear();
    ListCoursesPage::dealloc();
}

void SelectSingleCoursePage::title(com::String& out) { pickerTitle(out, _titlePattern, _fixedTitle); }

// Replaces the shared body entirely: no search form is written, and neither the search entries nor
// restrictQuery affect this list. The query is still cleared first, as the same grid is written
// again on a refresh.
void SelectSingleCoursePage::writeBody(fabrication::SectWriter& writer)
{
    writer.heading(com::String("Select from"));
    BaseGrid::CourseQuery& query = _grid.query;
    query.Where::clear();
    // One module in the course's folders, and a template at least.
    query.addRule(new CourseAmongGroups(schema::column::CourseFolderHasModule_course,
                                        "count([CourseFolderHasModule].[module]) = 1"));
    // Every group has at least one row, so the condition holds for each group; it is being listed
    // at all that shows the course has a template.
    query.addRule(new CourseAmongGroups(schema::column::CourseTemplate_course, "count(*) <> 0"));
    // Its templates are what the asking course would clone: the course itself offers nothing new.
    query.addIdentityNotEquals(_askingCourse->identity());
    writer.writeGridEntry(_grid);
}

void SelectSingleCoursePage::writeActionMenu(fabrication::MenuWriter& writer)
{
    writer.link(fabrication::noRight(), com::String("Cancel"));
    writer.linkAction().bind(this, &SelectSingleCoursePage::cancelClicked);
}

void SelectSingleCoursePage::choose(std::int32_t course)
{
    if (course == 0)
        return;
    _answer->setIdentity(course);
    nextStep();
}
