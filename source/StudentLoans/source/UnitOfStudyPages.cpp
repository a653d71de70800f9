/*
 * Gives units of study their editor, delete page, managing list and picker, all drawing captions,
 * links and rights from one shared family object. The managing list opens a unit's view, while the
 * picker writes the choice into an object supplied by its caller and moves on to the next step.
 * That object is either a single identity or a set, and which of them is present decides how the
 * picker behaves throughout. registerPages makes the pages available by name, so it has to run
 * before anything opens them that way.
 */
#include "StudentLoans/UnitOfStudyPages.h"

#include "Application/PageFactories.h"
#include "Courses/UnitOfStudyOpeners.h"
#include "StudentLoansFamily.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "toolkit/qvProcess.h"

namespace unitofstudypages {

// Edit and delete pages are built directly, but the view is asked for by name, so this code does
// not depend on its class. The lambdas capture nothing, which lets them be stored in a constexpr
// table.
constexpr RowTable units = {
    .table = "UnitOfStudy",
    .createEdit = [](var::Identity* identity) -> qv::Page* { return EditUnitOfStudyPage::create(identity); },
    .createDelete = [](var::Identity* identity) -> qv::Page* { return DeleteUnitOfStudyPage::create(identity); },
    .createView = [](var::Identity* identity) -> qv::Page* {
        PageArguments arguments;
        // The view page gets a plain number, with 0 standing for a missing identity.
        arguments.number = identity != nullptr ? identity->identity() : 0;
        return PageFactories::makePage("ViewUnitOfStudyPage", arguments);
    },
};

// One object serves the whole program; pages and grids hold on to it by reference through
// unitOfStudyFamily, so it must outlive them.
const StudentLoansFamily unitRows(units, &schema::table::UnitOfStudy);

}  // namespace unitofstudypages

using namespace unitofstudypages;

const RowFamily& unitOfStudyFamily() { return unitRows; }

// ---- The editor -----------------------------------------------------------------------------------

EditUnitOfStudyPage::EditUnitOfStudyPage(var::Identity* identity)
    : EditRowPage(unitOfStudyFamily(), row), codeEntry(*this, row.identifier), nameEntry(*this, row.name),
      eftslEntry(*this, row.eftsl), fullFeeEntry(*this, row.tuitionFee),
      subsidisedFeeEntry(*this, row.tuitionFeeSubsidised), fieldOfEducationEntry(*this, row.fieldOfEducation)
{
    setIdentity(identity);
}

EditUnitOfStudyPage* EditUnitOfStudyPage::create(var::Identity* identity)
{
    // A null identity is replaced by a new one of 0, so setIdentity always has an object to work
    // with.
    return com::autorelease(new EditUnitOfStudyPage(identity != nullptr ? identity : var::Identity::create(0)));
}

void EditUnitOfStudyPage::push(qv::Page& page, var::Identity* identity) { page.pushPage(create(identity)); }

void EditUnitOfStudyPage::writeForm(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    form.writeEntry(codeEntry);
    form.writeEntry(nameEntry);
    form.writeEntry(eftslEntry);
    // Labelled "Full Fee" and "Subsidised", as the list's columns are.
    form.writeEntryShort(fullFeeEntry);
    form.writeEntryShort(subsidisedFeeEntry);
    form.writeEntry(fieldOfEducationEntry);
}

// ---- The delete page ----------------------------------------------------------------------------

namespace {

// A unit's enrolments of every status, counted for the in-use heading.
class UnitOfStudyEnrolmentsOf : public fabrication::Query {
public:
    // Only the unit column is declared because the query is filtered and counted, and its rows are
    // not shown.
    UnitOfStudyEnrolmentsOf()
        : Query(schema::table::UnitOfStudyEnrolment),
          unitOfStudy(*this, schema::column::UnitOfStudyEnrolment_unitOfStudy)
    {}
    fabrication::ReferValue unitOfStudy;
};

}  // namespace

DeleteUnitOfStudyPage::DeleteUnitOfStudyPage() : DeleteRowPage(unitOfStudyFamily(), row) {}

// The same identity object goes to the base class and into _kept, which writeInUse reads later to
// count the unit's enrolments.
DeleteUnitOfStudyPage* DeleteUnitOfStudyPage::create(var::Identity* identity)
{
    if (identity == nullptr)
        identity = var::Identity::create(0);
    DeleteUnitOfStudyPage* page = com::autorelease(new DeleteUnitOfStudyPage());
    page->setIdentity(identity);
    page->_kept = identity;
    return page;
}

void DeleteUnitOfStudyPage::dealloc()
{
    // This class's own reference is let go first and the base class is called last, since it
    // finishes the page off.
    _kept.clear();
    DeleteRowPage::dealloc();
}

void DeleteUnitOfStudyPage::writeQuestion(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    form.writeValueWithLabel(row.identifier);
    form.writeValueWithLabel(row.name);
}

// Builds the heading shown when a constraint stops the delete. The count is taken afresh on each
// call and ignores status, so finished enrolments are included.
void DeleteUnitOfStudyPage::writeInUse(fabrication::SectWriter& section, fabrication::FormWriter& form,
                                       const com::String& constraint)
{
    UnitOfStudyEnrolmentsOf enrolled;
    // With no identity kept the filter compares with 0, the value that stands for no record.
    enrolled.unitOfStudy.whereEquals(_kept ? _kept->identity() : 0);
    writeInUseCounting(section, form, constraint, enrolled.count(false), "enrolment", "enrolments");
}

// ---- The lists ------------------------------------------------------------------------------------

UnitOfStudyListQuery::UnitOfStudyListQuery()
    : Query(schema::table::UnitOfStudy), identifier(*this, schema::column::UnitOfStudy_identifier),
      name(*this, schema::column::UnitOfStudy_name), eftsl(*this, schema::column::UnitOfStudy_eftsl),
      tuitionFee(*this, schema::column::UnitOfStudy_tuitionFee),
      tuitionFeeSubsidised(*this, schema::column::UnitOfStudy_tuitionFeeSubsidised),
      byIdentifier(*this, com::String("{UnitOfStudy.identifier}"), com::Atom::intern("identifier")),
      byName(*this, com::String("{UnitOfStudy.name}"), com::Atom::intern("name")),
      _identifierTerm(byIdentifier, identifier), _nameTerm(byName, name), _nameIdentifier(byName, identifier)
{}

UnitOfStudyListQuery::~UnitOfStudyListQuery() = default;

ManageUnitsOfStudyPage::UnitOfStudyGrid::UnitOfStudyGrid(ManageUnitsOfStudyPage& page)
    : FamilyActions(unitOfStudyFamily(), page, unitOfStudyFamily().caption(RowFamily::Item), query,
                    fabrication::GridLinkRights::allLinks, 1, 0)
{
    addColumn(query.identifier);
    addColumn(query.name);
    addColumnAligned(query.eftsl, 2);
    addShortColumnAligned(query.tuitionFee, 2);
    addShortColumnAligned(query.tuitionFeeSubsidised, 2);
}

// Once another page hands a unit back, its view is opened. An identity that is null or still 0
// means there is no unit to show, and the list just stays.
void ManageUnitsOfStudyPage::UnitOfStudyGrid::recordReturned(var::Identity* identity)
{
    if (identity != nullptr && identity->identity() != 0)
        family().startView(*this, identity);
}

ManageUnitsOfStudyPage::ManageUnitsOfStudyPage()
    : ManageRowsPage(unitOfStudyFamily()), _picker(*this, _search.unitOfStudy), _grid(*this)
{
    // What is typed stays as typed: it is the grid's search.
    _picker.setFilter(true);
}

// The page is handed out autoreleased, so whoever needs it beyond the current call has to retain
// it, as pushing it does.
ManageUnitsOfStudyPage* ManageUnitsOfStudyPage::create() { return com::autorelease(new ManageUnitsOfStudyPage()); }

void ManageUnitsOfStudyPage::push(qv::Page& page) { page.pushPage(create()); }

void ManageUnitsOfStudyPage::writeBody(fabrication::SectWriter& writer) { writeSearch(writer); }

// ---- The picker -----------------------------------------------------------------------------------

SelectUnitOfStudyPage::UnitOfStudyGrid::UnitOfStudyGrid(SelectUnitOfStudyPage& page, bool single)
    : FamilyActions(unitOfStudyFamily(), page, unitOfStudyFamily().caption(RowFamily::Item), query,
                    fabrication::GridLinkRights::allLinks, single ? 1 : 0, 0),
      _page(page)
{
    // The picker shows only code and name, enough to recognise a unit; the fees and load appear in
    // the managing list.
    addColumn(query.identifier);
    addColumn(query.name);
}

void SelectUnitOfStudyPage::UnitOfStudyGrid::writeLinks(fabrication::MenuWriter& writer,
                                                        const fabrication::GridLinkRights& rights, bool focused,
                                                        int selectionState)
{
    // The default applies to the link alone: _pattern itself stays empty, and title relies on that
    // to fall back on the standard title.
    const com::String pattern = _page.pattern().isEmpty() ? com::String("Select {}") : _page.pattern();
    writeSelectLink(writer, focused, selectionState, false, pattern);
    writeStandardLinks(writer, rights, focused, selectionState, false);
}

// Unlike the managing list, which opens the view, the picker takes a returned unit as the answer
// straight away, so a unit just added need not be looked up again.
void SelectUnitOfStudyPage::UnitOfStudyGrid::recordReturned(var::Identity* identity)
{
    if (identity != nullptr && identity->identity() != 0)
        selectRecord(identity);
}

// One highlighted unit ends up in choose by way of chooseOne, the same path as a unit found by
// typing.
void SelectUnitOfStudyPage::UnitOfStudyGrid::selectRecord(var::Identity* identity)
{
    if (identity == nullptr)
        throw e::Assertion("identity", __FILE__, __LINE__);
    _page.chooseOne(identity->identity());
}

// The set is passed by reference and may be the caller's own answer set, a case that choose checks
// for.
void SelectUnitOfStudyPage::UnitOfStudyGrid::selectRecords(adt::Set<unsigned int>* identities)
{
    if (identities == nullptr)
        throw e::Assertion("identities", __FILE__, __LINE__);
    _page.choose(*identities);
}

// Exactly one of answer and answers should be given. A null answers makes the grid pick a single
// row and makes choose write to _answer; otherwise the set receives the choice. The create
// functions keep this rule, so pages should be made through them.
SelectUnitOfStudyPage::SelectUnitOfStudyPage(var::Identity* answer, adt::Set<unsigned int>* answers,
                                             const com::String& pattern, bool fixedTitle)
    : EntryPage(unitOfStudyFamily().caption(RowFamily::SelectTitle)), _pattern(pattern), _fixedTitle(fixedTitle),
      _answer(answer), _answers(answers), _picker(*this, _search.unitOfStudy), _grid(*this, answers == nullptr)
{
    // What is typed stays as typed: it is the grid's search.
    _picker.setFilter(true);
}

SelectUnitOfStudyPage* SelectUnitOfStudyPage::createSingle(var::Identity* answer, const com::String& pattern,
                                                           bool fixedTitle)
{
    if (answer == nullptr)
        throw e::Assertion("answer", __FILE__, __LINE__);
    return com::autorelease(new SelectUnitOfStudyPage(answer, nullptr, pattern, fixedTitle));
}

// Goes through createSingle, so a null answer throws here as well. The typed text is put into the
// picker only when there is some, which leaves an untouched search otherwise.
SelectUnitOfStudyPage* SelectUnitOfStudyPage::createSingleWithSearch(var::Identity* answer, const com::String& typed,
                                                                     const com::String& pattern, bool fixedTitle)
{
    SelectUnitOfStudyPage* page = createSingle(answer, pattern, fixedTitle);
    if (!typed.isEmpty())
        page->_picker.setSearchText(typed);
    return page;
}

SelectUnitOfStudyPage* SelectUnitOfStudyPage::createMultiple(adt::Set<unsigned int>* answers,
                                                             const com::String& pattern, bool fixedTitle)
{
    if (answers == nullptr)
        throw e::Assertion("answers", __FILE__, __LINE__);
    return com::autorelease(new SelectUnitOfStudyPage(nullptr, answers, pattern, fixedTitle));
}

// The caller's set is given both to the page, which fills it, and to the process as its answer, so
// the grid gets back the very object it passed in. A null set throws in createMultiple before the
// process is started.
void SelectUnitOfStudyPage::startMultipleFromGrid(fabrication::SimpleGridEntry& grid, adt::Set<unsigned int>* answers,
                                                  const com::String& pattern, bool fixedTitle)
{
    qv::Process* process = qv::Process::create(nullptr);
    process->appendStep(createMultiple(answers, pattern, fixedTitle));
    grid.startProcessWithAnswer(answers, process);
}

void SelectUnitOfStudyPage::dealloc()
{
    _answer.clear();
    _answers.clear();
    EntryPage::dealloc();
}

// The caller's pattern shapes the title unless the title is fixed or the pattern is empty; in both
// of those cases the caption given to the constructor is used.
void SelectUnitOfStudyPage::title(com::String& out)
{
    if (_fixedTitle || _pattern.isEmpty()) {
        EntryPage::title(out);
        return;
    }
    fillTitle(out, _pattern, com::String("{UnitOfStudy|s}"));
}

void SelectUnitOfStudyPage::advanceFrom(fabrication::Entry* entry)
{
    if (entry != &_picker) {
        EntryPage::advanceFrom(entry);
        return;
    }
    // A number other than 0 means that the text has settled on one unit, which is then chosen
    // without a click in the grid. With 0 the page is redrawn, and the text narrows the grid
    // instead.
    const std::int32_t chosen = _picker.identityChosen();
    if (chosen == 0)
        refresh();
    else
        chooseOne(chosen);
}

void SelectUnitOfStudyPage::writeBody(fabrication::SectWriter& writer)
{
    writeSearch(writer, com::String("Select from"));
}

void SelectUnitOfStudyPage::writeActionMenu(fabrication::MenuWriter& writer)
{
    writer.link(fabrication::noRight(), com::String("Search"));
    writer.linkAction().bind(this, &SelectUnitOfStudyPage::searchClicked);
    writer.link(fabrication::noRight(), com::String("Cancel"));
    writer.linkAction().bind(this, &SelectUnitOfStudyPage::cancelClicked);
}

// Wraps the number in a set so that single and multiple pages share choose. The set lives only for
// this call, which is enough because choose copies what it needs.
void SelectUnitOfStudyPage::chooseOne(std::int32_t identity)
{
    com::Retained<adt::Set<unsigned int>> one;
    one.adopt(new adt::Set<unsigned int>);
    one->insert(static_cast<unsigned int>(identity));
    choose(*one);
}

// Writes the choice into the caller's object and then moves on. In multiple mode it replaces the
// earlier answer: a set of 3 and 7 with 12 chosen ends as 12 alone.
void SelectUnitOfStudyPage::choose(const adt::Set<unsigned int>& identities)
{
    unsigned int first = 0;
    // An empty choice leaves both the answer and the page as they are, so the user can still pick
    // or cancel.
    if (!identities.first(first))
        return;
    if (_answers) {
        // The set may be the answer itself (the caller's own set handed back).
        if (&identities != _answers.get()) {
            // Were both the same set, emptying it here would lose the choice before it could be
            // copied.
            _answers->removeAll();
            _answers->insertAll(&identities);
        }
    } else {
        // Single mode keeps just the first identity, so anything else in the set is dropped.
        _answer->setIdentity(static_cast<std::int32_t>(first));
    }
    // This comes last because the next step may read the answer at once.
    nextStep();
}

// ---- By name --------------------------------------------------------------------------------------

void unitofstudypages::registerPages()
{
    PageFactories::addPage(ManageUnitsOfStudyPage::FactoryName,
                           [](const PageArguments&) { return ManageUnitsOfStudyPage::create(); });
    PageFactories::addPage(EditUnitOfStudyPage::FactoryName, [](const PageArguments& given) {
        // The opener's own identity, when it gives one, learns a new unit's.
        auto* identity = dynamic_cast<var::Identity*>(given.object);
        return EditUnitOfStudyPage::create(identity != nullptr ? identity : var::Identity::create(given.number));
    });
    // Deleting needs only the number, so a fresh identity is made and the opener's object is not
    // looked at.
    PageFactories::addPage(DeleteUnitOfStudyPage::FactoryName, [](const PageArguments& given) {
        return DeleteUnitOfStudyPage::create(var::Identity::create(given.number));
    });
    PageFactories::addPage(SelectUnitOfStudyPage::FactoryName, [](const PageArguments& given) -> qv::Page* {
        auto* asked = dynamic_cast<SelectUnitOfStudyRequest*>(given.object);
        // The picker cannot work without somewhere to put its answer, so opening it by name
        // requires a request object.
        if (asked == nullptr)
            throw e::Assertion("request", __FILE__, __LINE__);
        // A set in the request asks for several units, and searchText is then not used. Without a
        // set the request must carry an answer, or createSingle throws.
        if (asked->answers)
            return SelectUnitOfStudyPage::createMultiple(asked->answers, asked->pattern, asked->fixedTitle);
        return SelectUnitOfStudyPage::createSingleWithSearch(asked->answer, asked->searchText, asked->pattern,
                                                             asked->fixedTitle);
    });
}
