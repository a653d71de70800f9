/*
 * Links units of study to a course, removes such links and lets the user pick among units. The
 * adding page starts a thread that inserts one link per unit in a single transaction, then moves
 * the process on and shows on its parent page which units another course already holds. The
 * selecting page writes the choice into a set or identity supplied by its caller, filled either
 * from its own grid or by the master list picker, before it moves on. Because these holders are
 * shared objects, a caller reads the outcome from what it passed in. The registration at the end
 * makes the pages reachable by name.
 */
#include "Courses/CourseUnitOfStudyPages.h"

#include <string>

#include "Application/Application.h"
#include "Application/LinkRights.h"
#include "Application/PageFactories.h"
#include "Courses/ListCoursesPage.h"
#include "Courses/UnitOfStudyOpeners.h"
#include "LinkPagesSupport.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/Entry.h"
#include "entries/FormWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "odbc/odbcTransaction.h"
#include "schema/Localize.h"
#include "toolkit/qvPageController.h"
#include "toolkit/qvProcess.h"

namespace {

// The link that holds a unit of study, with the unit's and the course's codes.
class HeldBy : public fabrication::Query {
public:
    HeldBy()
        : Query(schema::table::CourseHasUnitOfStudy), course(*this, schema::column::CourseHasUnitOfStudy_course),
          unitOfStudy(*this, schema::column::CourseHasUnitOfStudy_unitOfStudy)
    {}
    CourseRefer course;
    UnitOfStudyRefer unitOfStudy;
};

}  // namespace

// ---- AddCourseUnitsOfStudyThread --------------------------------------------------------------

AddCourseUnitsOfStudyThread::AddCourseUnitsOfStudyThread(qv::Page* page, adt::Set<unsigned int>* results,
                                                         var::Identity* course, adt::Set<unsigned int>* units)
    : qv::Thread(page), _course(course), _results(results), _units(units)
{}

// The three required objects are checked before construction, so addUnits can use them without
// testing. Only progress may be null. The thread comes back autoreleased, so whoever needs it
// later has to retain it, as the page does in _thread.
AddCourseUnitsOfStudyThread* AddCourseUnitsOfStudyThread::create(qv::Page* page, com::Progress* progress,
                                                                 adt::Set<unsigned int>* results, var::Identity* course,
                                                                 adt::Set<unsigned int>* units)
{
    if (results == nullptr)
        throw e::Assertion("results", __FILE__, __LINE__);
    if (course == nullptr)
        throw e::Assertion("course", __FILE__, __LINE__);
    if (units == nullptr)
        throw e::Assertion("units", __FILE__, __LINE__);
    auto* thread = com::autorelease(new AddCourseUnitsOfStudyThread(page, results, course, units));
    if (progress != nullptr)
        thread->setProgress(progress);
    return thread;
}

void AddCourseUnitsOfStudyThread::dealloc()
{
    _course.clear();
    _results.clear();
    _units.clear();
    qv::Thread::dealloc();
}

// Returns 0 whenever addUnits comes back; a failure leaves as an exception, not as another return
// value.
int32_t AddCourseUnitsOfStudyThread::run(com::Progress*)
{
    addUnits();
    return 0;
}

// Commits only after the last unit, so an exception midway skips the commit for the whole batch.
// _results receives the identities of the new link rows, not those of the units. Given units 4, 7
// and 9, with 7 already linked to this course, it ends up with two link identities and no message
// is made.
void AddCourseUnitsOfStudyThread::addUnits()
{
    com::AutoreleaseScope scope;
    // Both outputs are emptied first, so a second run does not mix its outcome with that of the
    // first.
    _results->removeAll();
    _elsewhere.clear();
    // Messages gather in a local list and reach _elsewhere only after the commit, so a failed run
    // leaves that member empty.
    std::vector<std::string> elsewhere;
    try {
        odbc::Command* command = Application::singleton()->alterCommand();
        CourseHasUnitOfStudyAlter link;
        odbc::Transaction transaction(command);
        adt::Set<unsigned int>::Iterate each(_units.get());
        for (unsigned int unit = 0; each.next(unit);) {
            // Asked before each unit, not once at the start, so a long batch can be interrupted
            // between inserts. A thread without a controller skips the question.
            if (controller() != nullptr)
                checkStillWanted();
            // One alter object serves all the units; the reset keeps the values and identity of
            // the previous link out of the next one.
            link.reset();
            link.course.storeIdentity(_course->identity());
            link.unitOfStudy.storeIdentity(static_cast<std::int32_t>(unit));
            // True means the row went in and link now has its identity. False means a link for the
            // unit was already there, which is handled below and does not end the batch.
            if (courselinks::insertUnlessDuplicate(*command, [&] { link.save(transaction); })) {
                _results->insert(static_cast<unsigned int>(link.identity()));
                continue;
            }
            // Linked already: silently when to this course, else the user is told which holds it.
            HeldBy held;
            // Matched by unit alone, without the course, because the question is which course
            // holds the existing link.
            held.unitOfStudy.whereEquals(static_cast<std::int32_t>(unit));
            // Read within the same transaction, so links inserted earlier in this run, not yet
            // committed, are seen as well.
            held.selectInTransaction(transaction);
            // The fetch comes first because the course can only be read from a fetched row; when
            // no row is found, the unit is passed over without a message.
            if (held.fetch() && held.course.identity() != _course->identity())
                elsewhere.push_back(
                    framework::localize(com::String::formatted("%s is already in another {Course}: %s",
                                                               held.unitOfStudy.identifier.displayText().text(),
                                                               held.course.identifier.displayText().text()))
                        .text());
            held.close();
        }
        transaction.commit();
    } catch (com::Exception& failure) {
        // The caller shares this set, so the identities of links that were never committed must
        // not stay in it.
        _results->removeAll();
        failure.beginContext();
        failure.add("Could not add common Unit of Studies");
        // The bare throw passes on the same exception object, with its own type and the context
        // just added.
        throw;
    }
    _elsewhere = std::move(elsewhere);
}

// ---- AddCourseUnitsOfStudyPage ----------------------------------------------------------------

AddCourseUnitsOfStudyPage::AddCourseUnitsOfStudyPage(adt::Set<unsigned int>* results, var::Identity* course,
                                                     adt::Set<unsigned int>* units)
    : qv::Page(framework::localize(com::String("Add {UnitOfStudy|s} to {Course}"))), _course(course), _results(results),
      _units(units)
{}

AddCourseUnitsOfStudyPage* AddCourseUnitsOfStudyPage::create(adt::Set<unsigned int>* results, var::Identity* course,
                                                             adt::Set<unsigned int>* units)
{
    return com::autorelease(new AddCourseUnitsOfStudyPage(results, course, units));
}

// Releases the page's own references first and leaves the base class's part to the end.
void AddCourseUnitsOfStudyPage::dealloc()
{
    _course.clear();
    _results.clear();
    _units.clear();
    _progress.clear();
    _thread.clear();
    qv::Page::dealloc();
}

// _progress joins document and thread: the document is made with it here, and makeThread hands the
// same member to the thread.
qv::Document* AddCourseUnitsOfStudyPage::makeDocument(qv::Glyph*& focus)
{
    return courselinks::documentWithProgress(*this, focus, _progress);
}

qv::Menu* AddCourseUnitsOfStudyPage::makeActionMenu()
{
    return courselinks::cancelMenu(this, &AddCourseUnitsOfStudyPage::cancelClicked);
}

// Arms the page again once its step has been undone. Without this, makeThread would return null
// when the process reaches the page a second time, and no units would be added.
void AddCourseUnitsOfStudyPage::stepUndone()
{
    qv::Page::stepUndone();
    _pending = true;
}

qv::Thread* AddCourseUnitsOfStudyPage::makeThread()
{
    // Once each time the process comes forward to this step, not again when an error page closes.
    if (!_pending)
        return nullptr;
    // Cleared before the thread is made, so further calls return null until stepUndone sets the
    // flag again.
    _pending = false;
    // Kept in a member because threadDidFinish reads the list of units held elsewhere from it.
    _thread = AddCourseUnitsOfStudyThread::create(this, _progress, _results, _course, _units);
    return _thread.get();
}

// A trace means the run failed: the base class deals with it and the process stays on this step.
// Otherwise the process moves on, and any messages go to the parent page, since this one is being
// left.
void AddCourseUnitsOfStudyPage::threadDidFinish(e::Trace* trace)
{
    if (trace != nullptr) {
        qv::Page::threadDidFinish(trace);
        return;
    }
    // The parent is looked up and retained before nextStep, while this page still has its place in
    // the process.
    com::Retained<qv::Page> caller;
    qv::Page* parent = nullptr;
    if (parentPage(parent))
        caller = parent;
    com::Retained<e::Trace> lines;
    if (_thread)
        for (const std::string& line : _thread->elsewhere())
            e::Trace::append(lines, com::String(line.c_str()));
    // Keeps this page alive through nextStep, which may let go of the last other reference to it.
    com::Retained<AddCourseUnitsOfStudyPage> keep = this;
    nextStep();
    // lines stays null when no unit was held by another course, so an ordinary run shows nothing.
    if (caller && lines)
        caller->showAttentionLines(lines);
}

// ---- DeleteCourseUnitOfStudyPage --------------------------------------------------------------

DeleteCourseUnitOfStudyPage::DeleteCourseUnitOfStudyPage()
    : DeletePage(_link, com::String("Delete {UnitOfStudy} from {Course}?"))
{}

DeleteCourseUnitOfStudyPage::~DeleteCourseUnitOfStudyPage() = default;

// The identity is that of the link row behind _link, neither the unit's nor the course's.
DeleteCourseUnitOfStudyPage* DeleteCourseUnitOfStudyPage::create(var::Identity* identity)
{
    DeleteCourseUnitOfStudyPage* page = com::autorelease(new DeleteCourseUnitOfStudyPage());
    page->setIdentity(identity);
    return page;
}

void DeleteCourseUnitOfStudyPage::open(fabrication::Entry& grid, var::Identity* identity)
{
    grid.startPage(create(identity));
}

void DeleteCourseUnitOfStudyPage::pushThenBack(qv::Page& page, var::Identity* identity)
{
    page.pushPageThenPreviousStep(create(identity));
}

// Shows both ends of the link, so the user can see which unit is to leave which course.
void DeleteCourseUnitOfStudyPage::writeQuestion(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    form.writeReferValueWithLabel(_link.course);
    form.writeReferValueWithLabel(_link.unitOfStudy);
}

// The right is asked for through the link's "course" entry; the unit plays no part in the
// decision.
fabrication::LinkRule DeleteCourseUnitOfStudyPage::deleteRule()
{
    return entryRight("course", fabrication::Right::Delete);
}

// ---- SelectCourseUnitsOfStudyPage -------------------------------------------------------------

SelectCourseUnitsOfStudyPage::UnitOfStudyGrid::Linked::Linked(fabrication::ValueContainer& units)
    : ReverseValue(units, schema::column::CourseHasUnitOfStudy_unitOfStudy),
      course(*this, schema::column::CourseHasUnitOfStudy_course)
{}

// linked reaches the link rows from the unit's side, which lets writeBody filter units by course.
// The sort by name has the identifier as its second term, so units of the same name come in
// identifier order.
SelectCourseUnitsOfStudyPage::UnitOfStudyGrid::UnitQuery::UnitQuery()
    : Query(schema::table::UnitOfStudy), identifier(*this, schema::column::UnitOfStudy_identifier), linked(*this),
      name(*this, schema::column::UnitOfStudy_name),
      byIdentifier(*this, com::String("{UnitOfStudy.identifier}"), com::Atom::intern("identifier")),
      byName(*this, com::String("{UnitOfStudy.name}"), com::Atom::intern("name")),
      _identifierTerm(byIdentifier, identifier), _nameTerm(byName, name), _nameIdentifier(byName, identifier)
{}

SelectCourseUnitsOfStudyPage::UnitOfStudyGrid::UnitQuery::~UnitQuery() = default;

SelectCourseUnitsOfStudyPage::UnitOfStudyGrid::UnitOfStudyGrid(SelectCourseUnitsOfStudyPage& page, bool single)
    : SimpleGridEntry(page, com::String("{UnitOfStudy}"), query, fabrication::GridLinkRights::allLinks, single ? 1 : 0,
                      0),
      _page(page)
{
    addColumn(query.identifier);
    addColumn(query.name);
}

// Wraps the one identity in a set, so that choose handles single and multiple selection by the
// same route. A null identity is ignored.
void SelectCourseUnitsOfStudyPage::UnitOfStudyGrid::selectRecord(var::Identity* identity)
{
    if (identity == nullptr)
        return;
    com::Retained<adt::Set<unsigned int>> one;
    one.adopt(new adt::Set<unsigned int>);
    one->insert(static_cast<unsigned int>(identity->identity()));
    _page.choose(one);
}

void SelectCourseUnitsOfStudyPage::UnitOfStudyGrid::selectRecords(adt::Set<unsigned int>* identities)
{
    _page.choose(identities);
}

void SelectCourseUnitsOfStudyPage::UnitOfStudyGrid::writeLinks(fabrication::MenuWriter& writer,
                                                               const fabrication::GridLinkRights&, bool focused,
                                                               int selectionState)
{
    writeSelectLink(writer, focused, selectionState, false, _page.pattern());
    writeSortMenu(writer);
}

// A non-null identity puts the page in single mode, for the grid as well as for choose. Exactly
// one of _result and _results is set: create passes null for the identity and createSingle null
// for the set. masterList relies on this when it tests _results alone.
SelectCourseUnitsOfStudyPage::SelectCourseUnitsOfStudyPage(var::Identity* course, var::Identity* identity,
                                                           adt::Set<unsigned int>* results, const com::String& pattern,
                                                           bool fixedTitle)
    : EntryPage(com::String("Select {UnitOfStudy|s}")), _pattern(pattern), _fixedTitle(fixedTitle), _course(course),
      _grid(*this, identity != nullptr), _result(identity), _results(results), _single(identity != nullptr)
{}

SelectCourseUnitsOfStudyPage::~SelectCourseUnitsOfStudyPage() = default;

SelectCourseUnitsOfStudyPage* SelectCourseUnitsOfStudyPage::create(var::Identity* course,
                                                                   adt::Set<unsigned int>* results,
                                                                   const com::String& pattern, bool fixedTitle)
{
    if (course == nullptr)
        throw e::Assertion("course", __FILE__, __LINE__);
    if (results == nullptr)
        throw e::Assertion("results", __FILE__, __LINE__);
    return com::autorelease(new SelectCourseUnitsOfStudyPage(course, nullptr, results, pattern, fixedTitle));
}

// The caller's identity is changed only once a record has been chosen, so leaving the page without
// a choice keeps its old value.
SelectCourseUnitsOfStudyPage* SelectCourseUnitsOfStudyPage::createSingle(var::Identity* course, var::Identity* identity,
                                                                         const com::String& pattern, bool fixedTitle)
{
    if (course == nullptr)
        throw e::Assertion("course", __FILE__, __LINE__);
    if (identity == nullptr)
        throw e::Assertion("identity", __FILE__, __LINE__);
    return com::autorelease(new SelectCourseUnitsOfStudyPage(course, identity, nullptr, pattern, fixedTitle));
}

void SelectCourseUnitsOfStudyPage::dealloc()
{
    _course.clear();
    _result.clear();
    _results.clear();
    EntryPage::dealloc();
}

// The pattern is used only when it is not empty and the title is not fixed; otherwise the base
// class's title stands.
void SelectCourseUnitsOfStudyPage::title(com::String& out)
{
    if (_fixedTitle || _pattern.isEmpty()) {
        EntryPage::title(out);
        return;
    }
    fillTitle(out, _pattern, com::String("{UnitOfStudy|s}"));
}

void SelectCourseUnitsOfStudyPage::writeBody(fabrication::SectWriter& writer)
{
    courselinks::writeCourse(writer, _course->identity());
    writer.heading(com::String("Select from Common {UnitOfStudy|s}"));
    // The query lives as long as the page, and the body may be written more than once. Clearing
    // first keeps the conditions from piling up.
    _grid.query.Where::clear();
    // The condition sits on the link's course, not on the unit, so the grid lists the units
    // already linked to this course. Others are reached through the master list.
    _grid.query.linked.course.whereEquals(_course->identity());
    writer.writeGridEntry(_grid);
}

void SelectCourseUnitsOfStudyPage::writeActionMenu(fabrication::MenuWriter& writer)
{
    writer.link(fabrication::noRight(), com::String("Select {UnitOfStudy|s} from Master list"));
    // linkAction belongs to the link written last, so each bind has to follow its own link call
    // directly.
    writer.linkAction().bind(this, &SelectCourseUnitsOfStudyPage::masterListClicked);
    writer.link(fabrication::noRight(), com::String("Cancel"));
    writer.linkAction().bind(this, &SelectCourseUnitsOfStudyPage::cancelClicked);
}

// Stores the choice in the caller's object and moves on. The page stays where it is when nothing
// was chosen or, in single mode, when the set does not hold exactly one identity: {12} is stored
// as 12, while {12, 15} leaves _result as it was.
void SelectCourseUnitsOfStudyPage::choose(adt::Set<unsigned int>* identities)
{
    // Holds the page until the end of the method, as nextStep may release it.
    com::Retained<SelectCourseUnitsOfStudyPage> keep = this;
    if (_single) {
        if (!_result)
            throw e::Assertion("_page._result", __FILE__, __LINE__);
        unsigned int only = 0;
        if (identities == nullptr || !identities->single(only))
            return;
        _result->setIdentity(static_cast<std::int32_t>(only));
    } else {
        if (!_results)
            throw e::Assertion("_page._results", __FILE__, __LINE__);
        // The new choice replaces the earlier one. identities must therefore be a different set
        // from _results, or it would be emptied before it is read.
        _results->removeAll();
        if (identities != nullptr) {
            adt::Set<unsigned int>::Iterate each(identities);
            for (unsigned int identity = 0; each.next(identity);)
                _results->insert(identity);
        }
        if (_results->isEmpty())
            return;
    }
    nextStep();
}

// The picker is given the very object this page answers into, so its choice needs no copying
// afterwards.
void SelectCourseUnitsOfStudyPage::masterList()
{
    qv::Page* picker = _results ? unitsofstudy::selectIntoSet(_results, _pattern, false)
                                : unitsofstudy::selectIntoIdentity(_result, _pattern, false);
    pushPageForAnswer(picker, qv::Page::Completion(this, &SelectCourseUnitsOfStudyPage::masterListReturned), nullptr);
}

// The arguments are not looked at: the answer already lies in the shared holder, and what remains
// is to move on.
void SelectCourseUnitsOfStudyPage::masterListReturned(qv::Page*, com::Object*, bool&)
{
    com::Retained<SelectCourseUnitsOfStudyPage> keep = this;
    nextStep();
}

// ---- Names --------------------------------------------------------------------------------------

void registerCourseUnitOfStudyPages()
{
    // The course as the number, the units to link as the object; the links inserted are the
    // page's results.
    PageFactories::addPage(AddCourseUnitsOfStudyPage::FactoryName, [](const PageArguments& given) {
        // The cast gives null for a missing object as well as for one of another kind. The page
        // then runs with an empty set and adds nothing.
        com::Retained<adt::Set<unsigned int>> units = dynamic_cast<adt::Set<unsigned int>*>(given.object);
        if (!units)
            units.adopt(new adt::Set<unsigned int>);
        com::Retained<adt::Set<unsigned int>> results;
        results.adopt(new adt::Set<unsigned int>);
        return AddCourseUnitsOfStudyPage::create(results, var::Identity::create(given.number), units);
    });
    // The number here is the identity of the link row, not the course as in the other
    // registrations.
    PageFactories::addPage(DeleteCourseUnitOfStudyPage::FactoryName, [](const PageArguments& given) {
        return DeleteCourseUnitOfStudyPage::create(var::Identity::create(given.number));
    });
    // The course as the number, the answer as the object, the title pattern as the text.
    PageFactories::addPage("SelectCourseUnitsOfStudyPage", [](const PageArguments& given) {
        // A set given by the caller is used directly, so the choice reaches it. Otherwise a new
        // set satisfies the null check in create.
        com::Retained<adt::Set<unsigned int>> results = dynamic_cast<adt::Set<unsigned int>*>(given.object);
        if (!results)
            results.adopt(new adt::Set<unsigned int>);
        return SelectCourseUnitsOfStudyPage::create(var::Identity::create(given.number), results,
                                                    com::String(given.text.c_str()), false);
    });
    PageFactories::addPage("SelectCourseUnitsOfStudyPage.createSingle", [](const PageArguments& given) {
        com::Retained<var::Identity> answer = dynamic_cast<var::Identity*>(given.object);
        if (!answer)
            answer = var::Identity::create(0);
        return SelectCourseUnitsOfStudyPage::createSingle(var::Identity::create(given.number), answer,
                                                          com::String(given.text.c_str()), false);
    });
}
