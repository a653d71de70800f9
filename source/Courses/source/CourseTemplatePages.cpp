/*
 * Lets a user pick a course template, view one with its modules and units of study, or delete one,
 * and registers these pages by name. The picker filters its grid by course and report-to, writes
 * the chosen number into an identity object shared with the caller, and then moves to the next
 * step; in enrolment it can also pass itself over or answer without a click. The view loads the
 * template first, because the loan flag and the report-to's state decide which blocks and grids
 * follow. Its two grids nest module rows under folder or unit rows by a rule that reads the
 * current outer row.
 */
#include "Courses/CourseTemplatePages.h"

#include "Application/Application.h"
#include "Application/LinkRights.h"
#include "Application/PageFactories.h"
#include "Application/Policy.h"
#include "Courses/EditCourseTemplatePage.h"
#include "Courses/ListCoursesPage.h"
#include "Shared/AddEnrolmentDetail.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/GridWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "records/WhereRules.h"
#include "schema/Localize.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/ModelOfTableRefer.h"
#include "schema/ModelOfTableString.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvPage.h"
#include "values/AvetmissState.h"

namespace {

// Compared in ViewCourseTemplatePage::writeBody() with the report-to's stored state. A missing
// state becomes 0 there and so matches neither constant.
constexpr int VictoriaState = 2;
constexpr int QueenslandState = 3;

// A proposed start or end as the view shows it: nothing without a type, the date for a fixed date,
// else the count and the type ("3 Weeks").
void writeProposed(fabrication::GridWriter& writer, fabrication::ChoiceValue& type, fabrication::NumberValue& count,
                   fabrication::DateValue& date)
{
    // The type decides which stored value is shown, so a count or date left beside a null type
    // does not appear.
    if (type.isNull())
        return;
    if (type.is(CHOICE(ProposedType, date))) {
        writer.writeValue(date);
        return;
    }
    writer.writeValue(count);
    writer.writeText(com::String(" "));
    writer.writeValue(type);
}

}  // namespace

// Builds the link rights from the entry "courseTemplate". The picker's grid, both grids of the
// view and the view's menu use this function, so a change here reaches all of them.
fabrication::GridLinkRights courseTemplateLinkRights()
{
    fabrication::GridLinkRights links;
    fillEntryLinkRights(links, "courseTemplate");
    return links;
}

// ---- SelectCourseTemplatePage -------------------------------------------------------------------

SelectCourseTemplatePage::CourseTemplateGrid::TemplateQuery::TemplateQuery()
    : Query(schema::table::CourseTemplate), course(*this, schema::column::CourseTemplate_course),
      name(*this, schema::column::CourseTemplate_name), reportTo(*this, schema::column::CourseTemplate_reportTo),
      byName(*this, com::String("{CourseTemplate.name}"), com::Atom::intern("name")), _nameTerm(byName, name)
{}

SelectCourseTemplatePage::CourseTemplateGrid::TemplateQuery::~TemplateQuery() = default;

SelectCourseTemplatePage::CourseTemplateGrid::CourseTemplateGrid(SelectCourseTemplatePage& page)
    : SimpleGridEntry(page, com::String("{CourseTemplate}"), query, courseTemplateLinkRights(), 1, 0), _page(page)
{
    addColumn(query.name);
}

void SelectCourseTemplatePage::CourseTemplateGrid::addRecord(var::Identity* identity)
{
    // The new template starts in the picker's course, passed as a separate identity object so that
    // the edit page does not share the one this page filters by.
    EditCourseTemplatePage::startInCourse(*this, identity, var::Identity::create(_page.course()->identity()));
}

void SelectCourseTemplatePage::CourseTemplateGrid::deleteRecord(var::Identity* identity)
{
    // Null and 0 both mean that no stored row is meant, so the call does nothing. Editing and
    // viewing use the same test.
    if (identity != nullptr && identity->identity() != 0)
        DeleteCourseTemplatePage::startFromGrid(*this, identity);
}

void SelectCourseTemplatePage::CourseTemplateGrid::editRecord(var::Identity* identity)
{
    if (identity != nullptr && identity->identity() != 0)
        EditCourseTemplatePage::startFromGrid(*this, identity);
}

void SelectCourseTemplatePage::CourseTemplateGrid::selectRecord(var::Identity* identity)
{
    // Unlike the handlers above, a null here throws, since a selection without a row cannot be
    // answered. The number goes to choose(), which stores it and leaves the page.
    if (identity == nullptr)
        throw e::Assertion("identity", __FILE__, __LINE__);
    _page.choose(identity->identity());
}

void SelectCourseTemplatePage::CourseTemplateGrid::viewRecord(var::Identity* identity)
{
    if (identity != nullptr && identity->identity() != 0)
        ViewCourseTemplatePage::startFromGrid(*this, identity);
}

void SelectCourseTemplatePage::CourseTemplateGrid::writeLinks(fabrication::MenuWriter& writer,
                                                              const fabrication::GridLinkRights& rights, bool focused,
                                                              int selectionState)
{
    writeSelectLink(writer, focused, selectionState, false, _page.pattern());
    writeStandardLinks(writer, rights, focused, selectionState, false);
}

const fabrication::GridLinkRights& SelectCourseTemplatePage::CourseTemplateGrid::linkRights()
{
    // The rights are worked out afresh at each call and kept in a member because a reference is
    // returned. A caller holding that reference sees its content change at the next call.
    _rights = courseTemplateLinkRights();
    return _rights;
}

// _autoAdvance starts equal to enrolMode, so a plain picker waits for the user while an enrolment
// picker may answer by itself the first time its body is written.
SelectCourseTemplatePage::SelectCourseTemplatePage(var::Identity* course, var::Identity* answer,
                                                   const com::String& pattern, bool ownTitle, bool enrolMode)
    : EntryPage(com::String("Select {a CourseTemplate}")), _enrolMode(enrolMode), _autoAdvance(enrolMode),
      _ownTitle(ownTitle), _pattern(pattern), _course(course), _answer(answer), _grid(*this)
{}

SelectCourseTemplatePage::~SelectCourseTemplatePage() = default;

// The plain picker: no report-to filter, no skipping and no automatic answer. The result comes
// back through the answer object, which choose() changes in place, so the caller must pass the
// object it will read later.
SelectCourseTemplatePage* SelectCourseTemplatePage::create(var::Identity* course, var::Identity* answer,
                                                           const com::String& pattern, bool ownTitle)
{
    if (course == nullptr)
        throw e::Assertion("course", __FILE__, __LINE__);
    if (answer == nullptr)
        throw e::Assertion("answer", __FILE__, __LINE__);
    return com::autorelease(new SelectCourseTemplatePage(course, answer, pattern, ownTitle, false));
}

SelectCourseTemplatePage* SelectCourseTemplatePage::createForEnrolment(AddEnrolmentDetail* detail,
                                                                       const com::String& pattern, bool ownTitle)
{
    if (detail == nullptr)
        throw e::Assertion("detail", __FILE__, __LINE__);
    // The picker works on the identity objects that the detail hands out, so choose() writes
    // straight into the one returned by courseTemplate().
    auto* page = com::autorelease(
        new SelectCourseTemplatePage(detail->course(), detail->courseTemplate(), pattern, ownTitle, true));
    // These two are set here and not by create(), which is why the code that reads them has to
    // test for null first.
    page->_reportTo = detail->reportTo();
    page->_skip = detail->skipTemplate();
    return page;
}

void SelectCourseTemplatePage::dealloc()
{
    // Releases the objects shared with the caller or the enrolment detail before the base class
    // finishes.
    _course.clear();
    _reportTo.clear();
    _answer.clear();
    _skip.clear();
    EntryPage::dealloc();
}

// A missing flag counts as not skipped. The flag is read at each call, so a change made to it
// after the page was created still takes effect.
bool SelectCourseTemplatePage::skipped() const { return _skip && _skip->value(); }

// A skipped page steps forward as soon as its body is written, so going back to it would only send
// the user forward again.
bool SelectCourseTemplatePage::canBeRevisited() { return !skipped(); }

void SelectCourseTemplatePage::title(com::String& out)
{
    // The page's own title is used when asked for, and also when the pattern is empty, since there
    // would be nothing to fill in.
    if (_ownTitle || _pattern.isEmpty()) {
        EntryPage::title(out);
        return;
    }
    fillTitle(out, _pattern, com::String("{CourseTemplate|s}"));
}

void SelectCourseTemplatePage::writeBody(fabrication::SectWriter& writer)
{
    if (skipped()) {
        // nextStep() may drop the last other reference to this page; the local one keeps the
        // object alive until the method returns.
        com::Retained<SelectCourseTemplatePage> keep = this;
        nextStep();
        return;
    }
    if (_enrolMode) {
        // Answers the picker: the enrolment's own pages ask their rights.
        writer.headingLink(fabrication::noRight(), com::String("Enrol with no {CourseTemplate}"));
        // lastLink() can give null, in which case there is nothing to bind.
        if (qv::Link* link = writer.lastLink())
            link->action().bind(this, &SelectCourseTemplatePage::noTemplateClicked);
    }
    CourseTemplateGrid::TemplateQuery& query = _grid.query;
    // The grid and its query live as long as the page, and the body can be written more than once.
    // Without this clear, the conditions of each earlier write would remain and pile up.
    query.Where::clear();
    query.course.whereEquals(_course->identity());
    // A template of no report-to suits every report-to.
    if (_reportTo && _reportTo->identity() != 0) {
        // The bracket holds the two report-to conditions apart from the course condition. With
        // course 12 and report-to 5, the rows kept are those of course 12 whose report-to is
        // either 5 or null. Each open needs its close, or later conditions would land inside the
        // bracket.
        query.Where::open(false);
        query.addReferEquals(query.reportTo, _reportTo->identity());
        query.addNull(query.reportTo);
        query.Where::close();
    }
    // The grid is written before the automatic answer is tried, because the code below asks it for
    // its row count and selected row.
    writer.writeGridEntry(_grid);
    if (!_autoAdvance)
        return;
    // Cleared before anything is chosen, so the page answers by itself once. A user who steps back
    // to it from a later page then finds the list instead of being sent forward again.
    _autoAdvance = false;
    bool none = false;
    bool one = false;
    // If the grid cannot tell its row count, the page stays and leaves the choice to the user.
    if (!_grid.rowCountState(none, one))
        return;
    // No rows answers 0, meaning no template; a single row answers its own number, so a lone
    // template 41 leads to choose(41). With two or more rows neither branch applies and the list
    // stays open.
    int only = 0;
    if (none && _enrolMode)
        choose(0);
    else if (one && _grid.selectedIdentityNumber(only))
        choose(only);
}

void SelectCourseTemplatePage::writeActionMenu(fabrication::MenuWriter& writer)
{
    writer.link(fabrication::noRight(), com::String("Cancel"));
    writer.linkAction().bind(this, &SelectCourseTemplatePage::cancelClicked);
}

// Stores the answer and then leaves the page. The order matters, because the next step may read
// the answer as soon as it starts. The local reference keeps the page alive through nextStep(). A
// value of 0 stands for no template.
void SelectCourseTemplatePage::choose(std::int32_t courseTemplate)
{
    _answer->setIdentity(courseTemplate);
    com::Retained<SelectCourseTemplatePage> keep = this;
    nextStep();
}

void SelectCourseTemplatePage::cancel()
{
    // Arms the automatic answer again in enrolment: a user who goes back, perhaps to change an
    // earlier step, and then returns gets a fresh count. In a plain picker this stays false.
    _autoAdvance = _enrolMode;
    previousStep();
}

// ---- ViewCourseTemplatePage: queries -------------------------------------------------------------

ViewCourseTemplatePage::DatedSorts::DatedSorts(fabrication::Query& query, fabrication::Value& start,
                                               fabrication::Value& end, fabrication::Value& identifier,
                                               fabrication::Value& name)
    : byDates(query, com::String("Dates"), com::Atom::intern("date")),
      byIdentifier(query, com::String("{Module.identifier}"), com::Atom::intern("identifier")),
      byName(query, com::String("{Module.name}"), com::Atom::intern("name")), _datesStart(byDates, start),
      _datesEnd(byDates, end), _datesIdentifier(byDates, identifier), _identifierTerm(byIdentifier, identifier),
      _nameTerm(byName, name), _nameIdentifier(byName, identifier)
{}

ViewCourseTemplatePage::CourseTemplateQuery::CourseTemplateQuery()
    : ArchivedQuery(schema::table::CourseTemplate), assignTrainer(*this, schema::column::CourseTemplate_assignTrainer),
      attendance(*this, schema::column::CourseTemplate_attendance),
      behaviour(*this, schema::column::CourseTemplate_behaviour), course(*this, schema::column::CourseTemplate_course),
      deliveryLocation(*this, schema::column::CourseTemplate_deliveryLocation),
      deliveryMethod(*this, schema::column::CourseTemplate_deliveryMethod),
      employer(*this, schema::column::CourseTemplate_employer),
      enrolmentDate(*this, schema::column::CourseTemplate_enrolmentDate),
      funding(*this, schema::column::CourseTemplate_funding), intake(*this, schema::column::CourseTemplate_intake),
      mark(*this, schema::column::CourseTemplate_mark), name(*this, schema::column::CourseTemplate_name),
      proposedCommencementDate(*this, schema::column::CourseTemplate_proposedCommencementDate),
      proposedCompletionDate(*this, schema::column::CourseTemplate_proposedCompletionDate),
      reportTo(*this, schema::column::CourseTemplate_reportTo),
      uniqueSupervisedHours(*this, schema::column::CourseTemplate_uniqueSupervisedHours)
{}

ViewCourseTemplatePage::CourseTemplateQuery::~CourseTemplateQuery() = default;

// The dated sort takes start date, end date and identifier as its terms, so modules with the same
// dates still have a settled order; the sort by name likewise falls back to the identifier. The
// sorts refer to the values of this query and must therefore be built after them.
ViewCourseTemplatePage::ModuleGrid::ItemQuery::ItemQuery()
    : Query(schema::table::CourseTemplateHasModule),
      assignTrainer(*this, schema::column::CourseTemplateHasModule_assignTrainer),
      courseFolder(*this, schema::column::CourseTemplateHasModule_courseFolder),
      module(*this, schema::column::CourseTemplateHasModule_module),
      proposedEndCount(*this, schema::column::CourseTemplateHasModule_proposedEndCount),
      proposedEndDate(*this, schema::column::CourseTemplateHasModule_proposedEndDate),
      proposedEndType(*this, schema::column::CourseTemplateHasModule_proposedEndType),
      proposedStartCount(*this, schema::column::CourseTemplateHasModule_proposedStartCount),
      proposedStartDate(*this, schema::column::CourseTemplateHasModule_proposedStartDate),
      proposedStartType(*this, schema::column::CourseTemplateHasModule_proposedStartType),
      courseTemplate(*this, schema::column::CourseTemplateHasModule_courseTemplate),
      sorts(*this, proposedStartDate, proposedEndDate, module.identifier, module.name)
{}

ViewCourseTemplatePage::ModuleGrid::ItemQuery::~ItemQuery() = default;

// Each row links a template to one unit of study and carries the dates for that link, so the row's
// own identity differs from the identity of the unit.
ViewCourseTemplatePage::UnitOfStudyGrid::FolderQuery::FolderQuery()
    : Query(schema::table::CourseTemplateHasUnitOfStudy),
      censusDate(*this, schema::column::CourseTemplateHasUnitOfStudy_censusDate),
      proposedEndDate(*this, schema::column::CourseTemplateHasUnitOfStudy_proposedEndDate),
      proposedStartDate(*this, schema::column::CourseTemplateHasUnitOfStudy_proposedStartDate),
      courseTemplate(*this, schema::column::CourseTemplateHasUnitOfStudy_courseTemplate),
      unitOfStudy(*this, schema::column::CourseTemplateHasUnitOfStudy_unitOfStudy),
      sorts(*this, proposedStartDate, proposedEndDate, unitOfStudy.identifier, unitOfStudy.name)
{}

ViewCourseTemplatePage::UnitOfStudyGrid::FolderQuery::~FolderQuery() = default;

// Reads the same table as the module grid's items, but through its link to the unit of study
// instead of the course folder, and without the proposed types and counts.
ViewCourseTemplatePage::UnitOfStudyGrid::ItemQuery::ItemQuery()
    : Query(schema::table::CourseTemplateHasModule), module(*this, schema::column::CourseTemplateHasModule_module),
      proposedEndDate(*this, schema::column::CourseTemplateHasModule_proposedEndDate),
      proposedStartDate(*this, schema::column::CourseTemplateHasModule_proposedStartDate),
      courseTemplate(*this, schema::column::CourseTemplateHasModule_courseTemplate),
      unitOfStudy(*this, schema::column::CourseTemplateHasModule_unitOfStudy),
      sorts(*this, proposedStartDate, proposedEndDate, module.identifier, module.name)
{}

ViewCourseTemplatePage::UnitOfStudyGrid::ItemQuery::~ItemQuery() = default;

// ---- ViewCourseTemplatePage: grids ---------------------------------------------------------------

ViewCourseTemplatePage::ModuleGrid::ModuleGrid(ViewCourseTemplatePage& page)
    : FolderGridEntry(page, com::String("{CourseFolder}"), com::String("{Module}"), folders, items,
                      courseTemplateLinkRights(), 0)
{
    // Identifier and trainer belong to modules alone, so they are item columns. The name column is
    // shared: the folder's name on folder rows, the module's name on module rows.
    addItemColumn(items.module.identifier);
    addColumn(folders.name, items.module.name);
    addCustomColumn(startColumn);
    addCustomColumn(endColumn);
    addItemColumn(items.assignTrainer);
}

// The outer rows come from the course and the inner ones from the template, which is why both
// numbers are needed. It must run before the grid is written, and it may run again because both
// queries are cleared first.
void ViewCourseTemplatePage::ModuleGrid::restrictTo(std::int32_t course, std::int32_t courseTemplate)
{
    folders.Where::clear();
    folders.course.whereEquals(course);
    // Each folder row's modules: the rule reads the identity of the folder row being written.
    items.Where::clear();
    items.courseTemplate.whereEquals(courseTemplate);
    // The rule is given the address of the buffer and not a number, so one items query serves
    // every folder: while folder 7 is being written it asks for modules whose courseFolder is 7.
    // The folders query must outlive the rule.
    items.addRule(new fabrication::WhereRefer(items.courseFolder, &folders.identityBuffer(), true));
}

void ViewCourseTemplatePage::ModuleGrid::writeCustomHeader(fabrication::GridWriter& writer, const CustomColumn& key)
{
    // Custom columns are told apart by address, so the key must be the grid's own member and not a
    // copy. With two columns, whatever is not the start is the end.
    writer.writeText(com::String(&key == &startColumn ? "Start Date" : "End Date"));
}

void ViewCourseTemplatePage::ModuleGrid::writeCustomItemCell(fabrication::GridWriter& writer, const CustomColumn& key)
{
    if (&key == &startColumn)
        writeProposed(writer, items.proposedStartType, items.proposedStartCount, items.proposedStartDate);
    else
        writeProposed(writer, items.proposedEndType, items.proposedEndCount, items.proposedEndDate);
}

ViewCourseTemplatePage::UnitOfStudyGrid::UnitOfStudyGrid(ViewCourseTemplatePage& page)
    : FolderGridEntry(page, com::String("{UnitOfStudy}"), com::String("{Module}"), folders, items,
                      courseTemplateLinkRights(), 0)
{
    addColumn(folders.unitOfStudy.identifier, items.module.identifier);
    addColumn(folders.unitOfStudy.name, items.module.name);
    addCustomColumn(startColumn);
    addCustomColumn(censusColumn);
    addCustomColumn(endColumn);
}

// Here both outer and inner rows come from the template, so its number alone is enough. As in the
// module grid, clearing first keeps repeated calls from adding up rules.
void ViewCourseTemplatePage::UnitOfStudyGrid::restrictTo(std::int32_t courseTemplate)
{
    folders.Where::clear();
    folders.courseTemplate.whereEquals(courseTemplate);
    // Each unit row's modules: those of the template whose unit is the unit row's.
    items.Where::clear();
    items.courseTemplate.whereEquals(courseTemplate);
    // The match is on the unit's identity and not on the folder row's own. If row 30 links the
    // template to unit 9, the modules wanted are those whose unitOfStudy is 9; comparing with 30
    // would find the wrong ones.
    items.addRule(new fabrication::WhereRefer(items.unitOfStudy, &folders.unitOfStudy.identityBuffer(), true));
}

void ViewCourseTemplatePage::UnitOfStudyGrid::writeCustomHeader(fabrication::GridWriter& writer,
                                                                const CustomColumn& key)
{
    // The final branch covers the end column, so a fourth custom column would get the end date's
    // heading unless a test is added for it.
    writer.writeText(com::String(&key == &startColumn        ? "{CourseTemplateHasUnitOfStudy.proposedStartDate-}"
                                     : &key == &censusColumn ? "{CourseTemplateHasUnitOfStudy.censusDate-}"
                                                             : "{CourseTemplateHasUnitOfStudy.proposedEndDate-}"));
}

void ViewCourseTemplatePage::UnitOfStudyGrid::writeCustomFolderCell(fabrication::GridWriter& writer,
                                                                    const CustomColumn& key)
{
    if (&key == &startColumn) {
        writer.writeValue(folders.proposedStartDate);
        writer.writeText(com::String(" "));
    } else if (&key == &censusColumn) {
        writer.writeValue(folders.censusDate);
    } else {
        writer.writeValue(folders.proposedEndDate);
    }
}

void ViewCourseTemplatePage::UnitOfStudyGrid::writeCustomItemCell(fabrication::GridWriter& writer,
                                                                  const CustomColumn& key)
{
    // Module rows have no census date in their query, so the census cell falls through both tests
    // and stays blank.
    if (&key == &startColumn)
        writer.writeValue(items.proposedStartDate);
    else if (&key == &endColumn)
        writer.writeValue(items.proposedEndDate);
}

// ---- ViewCourseTemplatePage ----------------------------------------------------------------------

ViewCourseTemplatePage::ViewCourseTemplatePage(var::Identity* courseTemplate)
    : ViewPage(com::String("{CourseTemplate}")), _identity(courseTemplate), _moduleGrid(*this), _unitOfStudyGrid(*this)
{}

ViewCourseTemplatePage::~ViewCourseTemplatePage() = default;

ViewCourseTemplatePage* ViewCourseTemplatePage::create(var::Identity* courseTemplate)
{
    // Refused early, because writeBody(), the menu and the click handlers all read the identity
    // without testing it.
    if (courseTemplate == nullptr)
        throw e::Assertion("identity", __FILE__, __LINE__);
    return com::autorelease(new ViewCourseTemplatePage(courseTemplate));
}

void ViewCourseTemplatePage::open(qv::Page& page, var::Identity* courseTemplate)
{
    page.pushPage(create(courseTemplate));
}

void ViewCourseTemplatePage::startFromGrid(fabrication::Entry& grid, var::Identity* courseTemplate)
{
    grid.startPage(create(courseTemplate));
}

void ViewCourseTemplatePage::dealloc()
{
    _identity.clear();
    ViewPage::dealloc();
}

void ViewCourseTemplatePage::writeBody(fabrication::SectWriter& section)
{
    CourseTemplateQuery query;
    // Everything below depends on this load: header, _detail, form values, the loan and state
    // tests, and the course number given to the module grid.
    query.load(_identity->identity());
    loadHeader(query);
    _detail = query.name.displayText();

    const Policy& policy = Policy::global();
    fabrication::FormWriter form(section, false);
    form.writeReferValueWithLabel(query.course);
    form.writeValueWithLabel(query.name);
    form.writeReferValueWithLabel(query.reportTo);
    // The intake and employer lines appear only when the policy has them turned on; the values are
    // loaded with the template either way.
    if (policy.intakesEnabled())
        form.writeReferValueWithLabel(query.intake);
    if (policy.get(Policy::employer))
        form.writeReferValueWithLabel(query.employer);
    form.writeReferValueWithLabel(query.deliveryLocation);
    form.writeReferValueWithLabel(query.deliveryMethod);
    // Label and value are written separately so that the funding's name alone is shown, not the
    // reference form used for the lines around it.
    form.writeLabelOf(query.funding);
    form.writeValue(query.funding.name);
    form.writeValueWithLabel(query.behaviour);
    form.writeReferValueWithLabel(query.assignTrainer);
    form.writeValueWithLabel(query.enrolmentDate);
    form.writeValueWithLabel(query.proposedCommencementDate);
    form.writeValueWithLabel(query.proposedCompletionDate);
    form.writeReferValueWithLabel(query.mark);
    // The stored integer is read so that null can be told from a number. Null and 0 both mean no
    // loan; any other value turns on the loan block here and the unit grid further down.
    const odbc::Integer& loanFlag = query.course.vetFeeHelp.storage();
    const bool loan = !loanFlag.isNull() && loanFlag.value() != 0;
    if (loan) {
        form.writeHeading(com::String("{Title.vetFeeHelp}"));
        form.writeValueWithLabel(query.attendance);
    }
    const odbc::Integer& stored = query.reportTo.state.storage();
    // Both the report-to itself and its state may be missing. Either case gives 0, for which no
    // state block is written.
    const int state = query.reportTo.isNull() || stored.isNull() ? 0 : stored.value();
    // Attendance is written at most once. With state 3 and a loan it has already appeared in the
    // loan block, so the second branch is closed; with state 3 and no loan it appears under the
    // state's title. State 2 shows its hours whether or not there is a loan.
    if (state == VictoriaState) {
        form.writeSubheading(com::String(avetmiss::AvetmissState(state).title()));
        form.writeValueWithLabel(query.uniqueSupervisedHours);
        form.writeText(com::String(" (PUSH)"));
    } else if (state == QueenslandState && !loan) {
        form.writeSubheading(com::String(avetmiss::AvetmissState(state).title()));
        form.writeValueWithLabel(query.attendance);
    }
    // The form's block is closed before headings and grids are written to the same section, so
    // that they do not end up inside it.
    form.closeBlock();

    // Set on each write, so it follows the loan flag of the template as just loaded.
    _wroteUnits = loan;
    if (loan) {
        section.heading(com::String("{UnitOfStudy|s}"));
        // The grids are members that keep their conditions between writes, so each is restricted
        // again just before it is written.
        _unitOfStudyGrid.restrictTo(_identity->identity());
        section.writeGridEntry(_unitOfStudyGrid);
    }
    section.heading(com::String("{Module|s}"));
    // The folders are those of the template's course, taken from the loaded query, while the
    // modules are those of the template itself.
    _moduleGrid.restrictTo(query.course.identity(), _identity->identity());
    section.writeGridEntry(_moduleGrid);
}

void ViewCourseTemplatePage::writeActionMenu(fabrication::MenuWriter& menu)
{
    // The menu asks for the same rights as the grids, so a link offered here agrees with the one
    // in a row.
    const fabrication::GridLinkRights rights = courseTemplateLinkRights();
    menu.link(rights.edit, com::String("Edit {CourseTemplate}"));
    menu.linkAction().bind(this, &ViewCourseTemplatePage::editClicked);
    menu.link(rights.remove, com::String("Delete {CourseTemplate}"));
    menu.linkAction().bind(this, &ViewCourseTemplatePage::deleteClicked);
    writeArchivedToggle(menu, schema::item::Entry_courseTemplate);
    writePrintMenu(menu, "CourseTemplate", _identity->identity());
}

void ViewCourseTemplatePage::editClicked(qv::Link*)
{
    // A new identity object with the same number goes to the edit page, which leaves this view's
    // own identity untouched. The delete page gets its own in the same way.
    EditCourseTemplatePage::open(*this, var::Identity::create(_identity->identity()));
}

void ViewCourseTemplatePage::deleteClicked(qv::Link*)
{
    DeleteCourseTemplatePage::open(*this, var::Identity::create(_identity->identity()));
}

// ---- DeleteCourseTemplatePage --------------------------------------------------------------------

DeleteCourseTemplatePage::DeleteCourseTemplatePage() : DeletePage(_template, com::String("Delete {CourseTemplate}?")) {}

DeleteCourseTemplatePage::~DeleteCourseTemplatePage() = default;

DeleteCourseTemplatePage* DeleteCourseTemplatePage::create(var::Identity* identity)
{
    DeleteCourseTemplatePage* page = com::autorelease(new DeleteCourseTemplatePage());
    page->setIdentity(identity);
    return page;
}

void DeleteCourseTemplatePage::open(qv::Page& page, var::Identity* identity) { page.pushPage(create(identity)); }

void DeleteCourseTemplatePage::startFromGrid(fabrication::Entry& grid, var::Identity* identity)
{
    grid.startPage(create(identity));
}

void DeleteCourseTemplatePage::dealloc() { DeletePage::dealloc(); }

void DeleteCourseTemplatePage::writeQuestion(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    form.writeReferValueWithLabel(_template.course);
    form.writeValueWithLabel(_template.name);
}

fabrication::LinkRule DeleteCourseTemplatePage::deleteRule()
{
    // Uses the same entry as courseTemplateLinkRights(), so the deletion and the links leading to
    // it depend on one right.
    return entryRight("courseTemplate", fabrication::Right::Delete);
}

// ---- By name -------------------------------------------------------------------------------------

namespace {

// An identity object, if given, wins over the number. A null object or one of another type fails
// the cast and falls back to the number, so the result is an identity object even when the number
// is 0.
var::Identity* templateOf(const PageArguments& given)
{
    if (auto* identity = dynamic_cast<var::Identity*>(given.object))
        return identity;
    return var::Identity::create(given.number);
}

}  // namespace

// Adds the factories under which these pages can be made by name from general arguments. It has to
// run before such a name is asked for. The meaning of object, number and text differs from page to
// page, so callers must follow the lambda concerned.
void registerCourseTemplateViewPages()
{
    PageFactories::addPage("SelectCourseTemplatePage", [](const PageArguments& given) -> qv::Page* {
        // Here the number is the course and the object is the answer to fill. Without an answer
        // object a new one holding 0 is made, which satisfies create(), but the caller then has no
        // hold on the object that receives the choice.
        auto* answer = dynamic_cast<var::Identity*>(given.object);
        return SelectCourseTemplatePage::create(var::Identity::create(given.number),
                                                answer != nullptr ? answer : var::Identity::create(0),
                                                com::String(given.text.c_str()), false);
    });
    PageFactories::addPage("SelectCourseTemplatePage.createForEnrolment", [](const PageArguments& given) -> qv::Page* {
        // For enrolment the number is a flag and not an identity: any value but 0 asks for the
        // page's own title. An object that is not an AddEnrolmentDetail becomes null, and
        // createForEnrolment() then throws.
        return SelectCourseTemplatePage::createForEnrolment(dynamic_cast<AddEnrolmentDetail*>(given.object),
                                                            com::String(given.text.c_str()), given.number != 0);
    });
    PageFactories::addPage(ViewCourseTemplatePage::FactoryName, [](const PageArguments& given) -> qv::Page* {
        return ViewCourseTemplatePage::create(templateOf(given));
    });
    PageFactories::addPage(DeleteCourseTemplatePage::FactoryName, [](const PageArguments& given) -> qv::Page* {
        return DeleteCourseTemplatePage::create(templateOf(given));
    });
}

fabrication::Right ViewCourseTemplatePage::pageRight()
{
    // Viewing is judged by the "courseTemplate" entry, the same one that governs the page's edit
    // and delete links.
    return entryRight("courseTemplate", fabrication::Right::View);
}
