/*
 * Shows one unit of study with its modules, courses, enrolments and course templates, and lets a
 * user add modules to the unit or remove them. A single query loads the unit and counts its
 * related rows; the counts drive the tab links, and the chosen tab decides which grid is narrowed
 * to the unit and written. Clicking a tab stores its number and refreshes the page, so the body is
 * built again from fresh data. Adding modules is a two-step process: a selection page shares a set
 * with a step page, whose thread inserts the links in one transaction and hands back their
 * identities. Pages outside this one are opened by registered name, and this page registers itself
 * in the same way.
 */
#include "StudentLoans/ViewUnitOfStudyPage.h"

#include "Application/Application.h"
#include "Application/LinkRights.h"
#include "Application/PageFactories.h"
#include "Courses/CourseModulePages.h"
#include "Modules/SelectModulePage.h"
#include "StudentLoans/UnitOfStudyPages.h"
#include "StudentLoansSchema.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/LinkNumber.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcException.h"
#include "odbc/odbcTransaction.h"
#include "recordclasses/PersonWords.h"
#include "schema/Localize.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvPageController.h"
#include "toolkit/qvProcess.h"

// ---- The unit's query ---------------------------------------------------------------------------

ViewUnitOfStudyPage::CourseHolders::CourseHolders(fabrication::ValueContainer& units)
    : SubQuery(units, schema::column::CourseHasUnitOfStudy_unitOfStudy),
      course(*this, schema::column::CourseHasUnitOfStudy_course), courseArchived(course, schema::table::Course)
{}

// Ties enrolment rows to the unit through their unit column. The same column is read again as a
// value so that enrolmentCount has something to count, while status is there for the filter that
// UnitOfStudyQuery adds.
ViewUnitOfStudyPage::Enrolled::Enrolled(fabrication::ValueContainer& units)
    : SubQuery(units, schema::column::UnitOfStudyEnrolment_unitOfStudy),
      unitOfStudy(*this, schema::column::UnitOfStudyEnrolment_unitOfStudy),
      status(*this, schema::column::UnitOfStudyEnrolment_status)
{}

// Walks from the link row to the template and on to the template's course, because a template
// counts only while neither of the two is archived. Both archived values therefore have to be
// reachable from here.
ViewUnitOfStudyPage::TemplateHolders::TemplateHolders(fabrication::ValueContainer& units)
    : SubQuery(units, schema::column::CourseTemplateHasUnitOfStudy_unitOfStudy),
      courseTemplate(*this, schema::column::CourseTemplateHasUnitOfStudy_courseTemplate),
      templateArchived(courseTemplate, schema::table::CourseTemplate),
      course(courseTemplate, schema::column::CourseTemplate_course), courseArchived(course, schema::table::Course)
{}

// Loads the unit's own columns and three counts in one go. Each count is built over a subquery
// that has the unit as its container, and the conditions in the body narrow what is counted
// without hiding the unit itself: a unit with no courses still loads, with a count of 0.
ViewUnitOfStudyPage::UnitOfStudyQuery::UnitOfStudyQuery()
    : ArchivedQuery(schema::table::UnitOfStudy), eftsl(*this, schema::column::UnitOfStudy_eftsl),
      fieldOfEducation(*this, schema::column::UnitOfStudy_fieldOfEducation),
      identifier(*this, schema::column::UnitOfStudy_identifier), courses(*this), courseCount(courses, courses.course),
      enrolments(*this), enrolmentCount(enrolments, enrolments.unitOfStudy), templates(*this),
      templateCount(templates, templates.courseTemplate), name(*this, schema::column::UnitOfStudy_name),
      tuitionFee(*this, schema::column::UnitOfStudy_tuitionFee),
      tuitionFeeSubsidised(*this, schema::column::UnitOfStudy_tuitionFeeSubsidised)
{
    // A null archived value means the course is still current. With links to five courses of which
    // two are archived, courseCount is 3.
    courses.addNull(courses.courseArchived);
    // These three statuses must stay the same as those in the Enrolments branch of writeBody. If
    // they drifted apart, the tab could be offered for an empty grid or withheld from one that has
    // rows.
    enrolments.addChoiceIn3(enrolments.status, CHOICE(UnitOfStudyEnrolmentStatus, enrolled),
                            CHOICE(UnitOfStudyEnrolmentStatus, invoiced), CHOICE(UnitOfStudyEnrolmentStatus, charged));
    // Both conditions must hold, so a current template of an archived course is left out of
    // templateCount as well.
    templates.addNull(templates.templateArchived);
    templates.addNull(templates.courseArchived);
}

// ---- The grids ----------------------------------------------------------------------------------

namespace {

// The rights on a unit's links to modules, which are a part of the unit: every one denied without
// the view right on units, View alone without both add and edit.
fabrication::GridLinkRights moduleLinkRights() { return entryGridRights(schema::item::Entry_unitOfStudy); }

// Serves the course, enrolment and template grids, whose rows belong to other pages and are merely
// opened from here. The module grid writes its own menu because it can also add and delete.
void writeUnitViewAndSort(fabrication::SimpleGridEntry& grid, fabrication::MenuWriter& writer,
                          const fabrication::GridLinkRights& rights, bool focused, int selectionState)
{
    grid.writeViewLink(writer, rights.view, focused, selectionState, false);
    grid.writeSortMenu(writer);
}

// Opens a row's page through its registered name, which spares this code a dependency on that
// page's class. For course 42 the arguments carry number 42, the factory registered as the given
// name builds the page, and the grid starts it for identity 42.
void openUnitRowByName(fabrication::SimpleGridEntry& grid, const char* name, std::int32_t identity)
{
    // Identity 0 stands for no record, so nothing is opened. Callers test for a null pointer
    // themselves before they read the number.
    if (identity == 0)
        return;
    PageArguments arguments;
    arguments.number = identity;
    grid.startPageForIdentity(var::Identity::create(identity), PageFactories::makePage(name, arguments));
}

}  // namespace

// Looks at the link table from the course's side, the reverse of CourseHolders. writeBody sets the
// unit on it and uses it as an existence test, so it adds no columns to the grid.
ViewUnitOfStudyPage::CourseGrid::Holding::Holding(fabrication::ValueContainer& courses)
    : SubQuery(courses, schema::column::CourseHasUnitOfStudy_course),
      unitOfStudy(*this, schema::column::CourseHasUnitOfStudy_unitOfStudy)
{}

// Offers two sort orders. Sorting by name falls back on the identifier, so two courses both named
// Biology keep a steady order between them.
ViewUnitOfStudyPage::CourseGrid::CourseQuery::CourseQuery()
    : Query(schema::table::Course), identifier(*this, schema::column::Course_identifier),
      name(*this, schema::column::Course_name), holding(*this),
      byIdentifier(*this, com::String("{Course.identifier}"), com::Atom::intern("identifier")),
      byName(*this, com::String("{Course.name}"), com::Atom::intern("name")), _identifierTerm(byIdentifier, identifier),
      _nameTerm(byName, name), _nameIdentifier(byName, identifier)
{}

ViewUnitOfStudyPage::CourseGrid::CourseGrid(ViewUnitOfStudyPage& page)
    : SimpleGridEntry(page, com::String("{Course}"), query, entryLinkRights(CHOICE(Entry, course)), 1, 0)
{
    // Columns are added in the body because query is a member: the base constructor has been given
    // a reference to it, but it is not built until the base has finished.
    addColumn(query.identifier);
    addColumn(query.name);
}

void ViewUnitOfStudyPage::CourseGrid::viewRecord(var::Identity* identity)
{
    if (identity != nullptr)
        openUnitRowByName(*this, "ViewCoursePage", identity->identity());
}

void ViewUnitOfStudyPage::CourseGrid::writeLinks(fabrication::MenuWriter& writer,
                                                 const fabrication::GridLinkRights& rights, bool focused,
                                                 int selectionState)
{
    writeUnitViewAndSort(*this, writer, rights, focused, selectionState);
}

// The rows are links, not modules: the table is UnitOfStudyHasModule and the module is reached
// through a reference. A row's identity is therefore the link's, which viewRecord, deleteRecord
// and rowObject each have to allow for.
ViewUnitOfStudyPage::ModuleGrid::ModuleQuery::ModuleQuery()
    : Query(schema::table::UnitOfStudyHasModule), module(*this, schema::column::UnitOfStudyHasModule_module),
      unitOfStudy(*this, schema::column::UnitOfStudyHasModule_unitOfStudy),
      byIdentifier(*this, com::String("{Module.identifier}"), com::Atom::intern("identifier")),
      byName(*this, com::String("{Module.name}"), com::Atom::intern("name")),
      _identifierTerm(byIdentifier, module.identifier), _nameTerm(byName, module.name),
      _nameIdentifier(byName, module.identifier)
{}

// The base is given all links here, and linkRights() supplies the rights that really apply to the
// user.
ViewUnitOfStudyPage::ModuleGrid::ModuleGrid(ViewUnitOfStudyPage& page)
    : SimpleGridEntry(page, com::String("{Module}"), query, fabrication::GridLinkRights::allLinks, 1, 0), _page(page)
{
    addColumn(query.module.identifier);
    addColumn(query.module.name);
}

const fabrication::GridLinkRights& ViewUnitOfStudyPage::ModuleGrid::linkRights()
{
    // The rights are worked out again on every call. They are kept in a member because the method
    // returns a reference, which would dangle if it referred to a local.
    _rights = moduleLinkRights();
    return _rights;
}

// Builds a process of two steps that share one set: the selection page gets it to hold the picked
// modules, and the step page links what is in it. The identities of the new links go into the
// caller's set. The order of the steps matters, since the second reads what the first has left.
void ViewUnitOfStudyPage::ModuleGrid::addRecordsTo(adt::Set<unsigned int>* identities)
{
    const com::String pattern("Add {} to {UnitOfStudy}");
    var::Identity* unit = var::Identity::create(_page.unit());
    qv::Process* process = qv::Process::create(nullptr);
    // With a course as context, modules are picked from that course and arrive grouped in
    // CourseModules sets. A null context or one with identity 0 leads to the plain module picker
    // and a flat set of identities.
    if (_page.context() != nullptr && _page.context()->identity() != 0) {
        com::Retained<adt::Set<CourseModules>> picked;
        // adopt takes over the reference that new created, so the set is not retained a second
        // time and is let go when picked leaves the block. The steps need their own hold on it by
        // then.
        picked.adopt(new adt::Set<CourseModules>);
        process->appendStep(SelectCourseModulesPage::create(_page.context(), picked, pattern, false));
        process->appendStep(AddUnitOfStudyModulesPage::createForCourseModules(identities, unit, picked));
    } else {
        com::Retained<adt::Set<unsigned int>> picked;
        picked.adopt(new adt::Set<unsigned int>);
        process->appendStep(SelectModulePage::createMany(picked, pattern, false));
        process->appendStep(AddUnitOfStudyModulesPage::create(identities, unit, picked));
    }
    process->setName(framework::localize(com::String("Add {Module|s} to {UnitOfStudy}")));
    startProcess(process);
}

// Removes the link between unit and module after a question; the module itself stays. The identity
// is that of the link row.
void ViewUnitOfStudyPage::ModuleGrid::deleteRecord(var::Identity* identity)
{
    if (identity != nullptr && identity->identity() != 0)
        DeleteUnitOfStudyModulePage::open(*this, identity);
}

void ViewUnitOfStudyPage::ModuleGrid::viewRecord(var::Identity* identity)
{
    if (identity == nullptr || identity->identity() == 0)
        return;
    com::AutoreleaseScope scope;
    // The grid knows just the link, so the link is read to learn which module it points to. If row
    // 15 links to module 230, it is 230 that goes to the module page; passing 15 would open an
    // unrelated module.
    UnitOfStudyHasModuleAlter link;
    link.load(identity->identity());
    openUnitRowByName(*this, "ViewModulePage", link.module.identity());
}

// Hands out the module's identity rather than the link's, so whoever takes the object gets
// something that names a module. It reads the query's current row and is meaningful just while the
// query stands on that row.
bool ViewUnitOfStudyPage::ModuleGrid::rowObject(com::Object*& out)
{
    out = var::Identity::create(query.module.identity());
    return true;
}

void ViewUnitOfStudyPage::ModuleGrid::writeLinks(fabrication::MenuWriter& writer,
                                                 const fabrication::GridLinkRights& rights, bool focused,
                                                 int selectionState)
{
    // Add does not depend on a row, so it takes neither focus nor selection state; view and delete
    // act on rows and take both.
    writePluralAddLink(writer, rights.add);
    writeViewLink(writer, rights.view, focused, selectionState, false);
    writeDeleteLink(writer, rights.remove, focused, selectionState);
    writeSortMenu(writer);
}

// Reaches the student's identifier and name and the course's identifier by following references
// from the enrolment, so the grid needs no further reads per row. Enrolments with the same census
// date are ordered by student identifier.
ViewUnitOfStudyPage::EnrolmentGrid::EnrolmentQuery::EnrolmentQuery()
    : Query(schema::table::UnitOfStudyEnrolment), enrolment(*this, schema::column::UnitOfStudyEnrolment_enrolment),
      student(enrolment, schema::column::Enrolment_student),
      studentIdentifier(student, schema::column::Student_identifier), person(student, schema::column::Student_person),
      names(person, schema::column::Person_name), course(enrolment, schema::column::Enrolment_course),
      courseIdentifier(course, schema::column::Course_identifier),
      censusDate(*this, schema::column::UnitOfStudyEnrolment_censusDate),
      status(*this, schema::column::UnitOfStudyEnrolment_status),
      mark(*this, schema::column::UnitOfStudyEnrolment_mark),
      unitOfStudy(*this, schema::column::UnitOfStudyEnrolment_unitOfStudy),
      byCensus(*this, com::String("{UnitOfStudyEnrolment.censusDate}"), com::Atom::intern("censusDate")),
      _censusTerm(byCensus, censusDate, true), _studentTerm(byCensus, studentIdentifier)
{}

ViewUnitOfStudyPage::EnrolmentGrid::EnrolmentGrid(ViewUnitOfStudyPage& page)
    : SimpleGridEntry(page, com::String("{UnitOfStudyEnrolment}"), query, fabrication::GridLinkRights::allLinks, 1, 0)
{
    addColumn(query.studentIdentifier);
    addColumn(query.names);
    addColumn(query.courseIdentifier);
    addColumn(query.censusDate);
    addColumn(query.status);
    addColumn(query.mark);
}

const fabrication::GridLinkRights& ViewUnitOfStudyPage::EnrolmentGrid::linkRights()
{
    // Rights come from the unit of study entry, not from one for enrolments: whoever may view
    // units gets the view link here. The result is stored for the same reason as in the module
    // grid, to outlive the call.
    _rights = entryLinkRights(schema::item::Entry_unitOfStudy);
    return _rights;
}

void ViewUnitOfStudyPage::EnrolmentGrid::viewRecord(var::Identity* identity)
{
    if (identity != nullptr)
        openUnitRowByName(*this, "ViewUnitOfStudyEnrolmentPage", identity->identity());
}

void ViewUnitOfStudyPage::EnrolmentGrid::writeLinks(fabrication::MenuWriter& writer,
                                                    const fabrication::GridLinkRights& rights, bool focused,
                                                    int selectionState)
{
    writeUnitViewAndSort(*this, writer, rights, focused, selectionState);
}

// Mirrors TemplateHolders from the template's side and serves as the existence test that ties a
// template to the unit.
ViewUnitOfStudyPage::TemplateGrid::Using::Using(fabrication::ValueContainer& templates)
    : SubQuery(templates, schema::column::CourseTemplateHasUnitOfStudy_courseTemplate),
      unitOfStudy(*this, schema::column::CourseTemplateHasUnitOfStudy_unitOfStudy)
{}

// Template names may repeat between courses, so the course leads in both orders. By course name,
// ties are broken first by course identifier and then by template name: two courses called Nursing
// keep their templates apart instead of mixing them.
ViewUnitOfStudyPage::TemplateGrid::TemplateQuery::TemplateQuery()
    : Query(schema::table::CourseTemplate), course(*this, schema::column::CourseTemplate_course),
      courseArchived(course, schema::table::Course), name(*this, schema::column::CourseTemplate_name), using_(*this),
      byCourseIdentifier(*this, com::String("{Course.identifier}"), com::Atom::intern("identifier")),
      byCourseName(*this, com::String("{Course.name}"), com::Atom::intern("name")),
      _identifierTerm(byCourseIdentifier, course.identifier), _identifierName(byCourseIdentifier, name),
      _nameTerm(byCourseName, course.name), _nameIdentifier(byCourseName, course.identifier),
      _nameName(byCourseName, name)
{}

ViewUnitOfStudyPage::TemplateGrid::TemplateGrid(ViewUnitOfStudyPage& page)
    : SimpleGridEntry(page, com::String("{CourseTemplate}"), query, entryLinkRights(CHOICE(Entry, courseTemplate)), 1,
                      0)
{
    addColumn(query.course);
    addColumn(query.name);
}

void ViewUnitOfStudyPage::TemplateGrid::viewRecord(var::Identity* identity)
{
    if (identity != nullptr)
        openUnitRowByName(*this, "ViewCourseTemplatePage", identity->identity());
}

void ViewUnitOfStudyPage::TemplateGrid::writeLinks(fabrication::MenuWriter& writer,
                                                   const fabrication::GridLinkRights& rights, bool focused,
                                                   int selectionState)
{
    writeUnitViewAndSort(*this, writer, rights, focused, selectionState);
}

// ---- The page -----------------------------------------------------------------------------------

ViewUnitOfStudyPage::ViewUnitOfStudyPage(var::Identity* shown, var::Identity* context)
    : ViewPage(com::String("{UnitOfStudy}")), courseGrid(*this), moduleGrid(*this), enrolmentGrid(*this),
      templateGrid(*this), _identity(shown), _context(context)
{}

// A null identity is replaced by identity 0, so the page has an identity object to read from. The
// context may stay null, which ModuleGrid::addRecordsTo tests for.
ViewUnitOfStudyPage* ViewUnitOfStudyPage::create(var::Identity* identity, var::Identity* context)
{
    return com::autorelease(
        new ViewUnitOfStudyPage(identity != nullptr ? identity : var::Identity::create(0), context));
}

// Opens the page without a course context, so adding modules from it uses the plain module picker.
void ViewUnitOfStudyPage::open(qv::Page& page, var::Identity* identity) { page.pushPage(create(identity, nullptr)); }

void ViewUnitOfStudyPage::startFromGrid(fabrication::SimpleGridEntry& grid, var::Identity* identity)
{
    grid.startPageForIdentity(identity, create(identity, nullptr));
}

// Keeps the course the user came from, which makes the module grid offer that course's modules
// when adding.
void ViewUnitOfStudyPage::startFromGridInContext(fabrication::SimpleGridEntry& grid, var::Identity* identity,
                                                 var::Identity* context)
{
    grid.startPageForIdentity(identity, create(identity, context));
}

void ViewUnitOfStudyPage::dealloc()
{
    _identity.clear();
    _context.clear();
    ViewPage::dealloc();
}

// Runs again on every refresh. The query is local and loaded anew, while the grids and _view
// belong to the page and carry over from the last time; that is why each branch resets its grid's
// conditions before setting them.
void ViewUnitOfStudyPage::writeBody(fabrication::SectWriter& section)
{
    UnitOfStudyQuery query;
    query.load(unit());
    loadHeader(query);
    // A null identifier gives an empty text rather than whatever a null value would display.
    _code = query.identifier.isNull() ? com::String() : query.identifier.displayText();
    // The text pointers are used within this one statement, as a temporary returned by
    // displayText() lives just until the statement ends. Storing its text() in a variable first
    // could leave it pointing at freed memory.
    _detail = com::String::formatted("%s %s", _code.text(), query.name.isNull() ? "" : query.name.displayText().text());

    fabrication::FormWriter form(section, false);
    form.writeValueWithLabel(query.identifier);
    form.writeValueWithLabel(query.name);

    // One action serves all the tab links. It is bound before they are written, and a click comes
    // back through viewClicked with the number of the view.
    form.optionAction().bind(this, &ViewUnitOfStudyPage::viewClicked);
    // The tabs show other parts of what the page shows.
    form.writeOptionLinks(fabrication::noRight(), _view, Detail, com::String("Detail"), true);
    // The last argument comes from the count loaded above: 0 gives false, 3 gives true. Detail
    // passes true outright, since the unit's own fields can be shown for any unit.
    form.writeOptionLinks(fabrication::noRight(), _view, Courses, com::String("{Course|s}"),
                          query.courseCount.storage().value() > 0);
    form.writeOptionLinks(fabrication::noRight(), _view, Enrolments, com::String("{UnitOfStudyEnrolment|s}"),
                          query.enrolmentCount.storage().value() > 0);
    form.writeOptionLinks(fabrication::noRight(), _view, CourseTemplates, com::String("{CourseTemplate|s}"),
                          query.templateCount.storage().value() > 0);

    switch (_view) {
    case Courses: {
        // The form's block is closed before a grid is written to the section, so the grid stands
        // after the form and not inside it. The default branch closes it later because it still
        // has fields to write.
        form.closeBlock();
        CourseGrid::CourseQuery& courses = courseGrid.query;
        // Without this, each refresh would add another copy of the condition to those of the
        // previous one. The subquery holds conditions of its own and is cleared separately.
        courses.Where::clear();
        courses.holding.Where::clear();
        courses.holding.addReferEquals(courses.holding.unitOfStudy, unit());
        // An existence test keeps one row per course, whereas a join would repeat a course for
        // every matching link.
        courses.addSubQueryExists(courses.holding);
        section.writeGridEntry(courseGrid);
        break;
    }
    case Enrolments: {
        form.closeBlock();
        EnrolmentGrid::EnrolmentQuery& enrolled = enrolmentGrid.query;
        enrolled.Where::clear();
        enrolled.addReferEquals(enrolled.unitOfStudy, unit());
        // The same three statuses as in enrolmentCount, so the number behind the tab and the rows
        // below it agree.
        enrolled.addChoiceIn3(enrolled.status, CHOICE(UnitOfStudyEnrolmentStatus, enrolled),
                              CHOICE(UnitOfStudyEnrolmentStatus, invoiced),
                              CHOICE(UnitOfStudyEnrolmentStatus, charged));
        section.writeGridEntry(enrolmentGrid);
        break;
    }
    case CourseTemplates: {
        form.closeBlock();
        TemplateGrid::TemplateQuery& templates = templateGrid.query;
        templates.Where::clear();
        // This condition sits on the template query itself, next to the existence test on the
        // unit, so templates of archived courses are left out.
        templates.addNull(templates.courseArchived);
        templates.using_.Where::clear();
        templates.using_.addReferEquals(templates.using_.unitOfStudy, unit());
        templates.addSubQueryExists(templates.using_);
        section.writeGridEntry(templateGrid);
        break;
    }
    // Detail lands here, as would any value without a case of its own. It writes the remaining
    // fields and then the modules, which are treated as part of the unit and so have no tab.
    default:
        form.writeValueWithLabel(query.eftsl);
        form.writeShortValueWithLabel(query.tuitionFee);
        form.writeShortValueWithLabel(query.tuitionFeeSubsidised);
        form.writeValueWithLabel(query.fieldOfEducation);
        form.closeBlock();
        moduleGrid.query.Where::clear();
        moduleGrid.query.addReferEquals(moduleGrid.query.unitOfStudy, unit());
        section.writeGridEntry(moduleGrid);
        break;
    }
}

void ViewUnitOfStudyPage::writeActionMenu(fabrication::MenuWriter& menu)
{
    // Rules and captions both come from the unit's row family, so the edit and delete links here
    // follow the same definitions as other users of that family.
    const RowFamily& family = unitOfStudyFamily();
    menu.link(family.rule(fabrication::GridLinkRights::Edit), family.caption(RowFamily::EditLink));
    // linkAction() refers to the link just written, so each bind has to follow its own link
    // directly. Moving both binds to the end would leave the edit link without its action.
    menu.linkAction().bind(this, &ViewUnitOfStudyPage::editClicked);
    menu.link(family.rule(fabrication::GridLinkRights::Delete), family.caption(RowFamily::DeleteLink));
    menu.linkAction().bind(this, &ViewUnitOfStudyPage::deleteClicked);
    writeArchivedToggle(menu, schema::item::Entry_unitOfStudy);
}

void ViewUnitOfStudyPage::viewClicked(qv::Link* link) { selectView(fabrication::linkNumber(link)); }

void ViewUnitOfStudyPage::selectView(int view)
{
    // Relies on Detail being the lowest and CourseTemplates the highest view number. A new view
    // has to lie between them or this test must change, otherwise its link does nothing. A number
    // out of range leaves the current view alone and causes no refresh.
    if (view < Detail || view > CourseTemplates)
        return;
    // Set before the refresh, because writeBody reads it to choose the branch.
    _view = view;
    refresh();
}

void ViewUnitOfStudyPage::editUnit() { EditUnitOfStudyPage::push(*this, var::Identity::create(unit())); }

void ViewUnitOfStudyPage::deleteUnit()
{
    unitOfStudyFamily().startDeleteFromPage(*this, var::Identity::create(unit()));
}

// ---- Adding modules -----------------------------------------------------------------------------

namespace {

// A link row written by identities alone: the module and unit need not be read first.
class UnitModuleLink : public fabrication::Record {
public:
    UnitModuleLink()
        : Record(schema::table::UnitOfStudyHasModule), module(*this, schema::column::UnitOfStudyHasModule_module),
          unitOfStudy(*this, schema::column::UnitOfStudyHasModule_unitOfStudy)
    {}
    fabrication::ReferValue module;
    fabrication::ReferValue unitOfStudy;
};

void executeUnitSavepoint(odbc::Command& command, const com::String& sql)
{
    // Empty SQL means the database kind needs no statement at this point, so the call does
    // nothing.
    if (sql.isEmpty())
        return;
    command.execute(sql);
    // Readies the command for its next statement; the savepoint statements and the transaction's
    // inserts share this one command.
    command.reset();
}

}  // namespace

// The two factories fill exactly one of modules and courseModules and pass null for the other.
// addModules relies on that when it chooses which to walk.
AddUnitOfStudyModulesThread::AddUnitOfStudyModulesThread(qv::Page* page, adt::Set<unsigned int>* results,
                                                         var::Identity* unit, adt::Set<unsigned int>* modules,
                                                         adt::Set<CourseModules>* courseModules)
    : qv::Thread(page), _results(results), _unit(unit), _modules(modules), _courseModules(courseModules)
{}

// Null sets or a null unit are refused here with an assertion, before a thread exists, rather than
// failing in the middle of a run. Progress is optional.
AddUnitOfStudyModulesThread* AddUnitOfStudyModulesThread::create(qv::Page* page, com::Progress* progress,
                                                                 adt::Set<unsigned int>* results, var::Identity* unit,
                                                                 adt::Set<unsigned int>* modules)
{
    if (results == nullptr || unit == nullptr || modules == nullptr)
        throw e::Assertion("results && unit && modules", __FILE__, __LINE__);
    auto* thread = com::autorelease(new AddUnitOfStudyModulesThread(page, results, unit, modules, nullptr));
    if (progress != nullptr)
        thread->setProgress(progress);
    return thread;
}

AddUnitOfStudyModulesThread* AddUnitOfStudyModulesThread::createForCourseModules(qv::Page* page,
                                                                                 com::Progress* progress,
                                                                                 adt::Set<unsigned int>* results,
                                                                                 var::Identity* unit,
                                                                                 adt::Set<CourseModules>* courseModules)
{
    if (results == nullptr || unit == nullptr || courseModules == nullptr)
        throw e::Assertion("results && unit && courseModules", __FILE__, __LINE__);
    auto* thread = com::autorelease(new AddUnitOfStudyModulesThread(page, results, unit, nullptr, courseModules));
    if (progress != nullptr)
        thread->setProgress(progress);
    return thread;
}

void AddUnitOfStudyModulesThread::dealloc()
{
    _results.clear();
    _unit.clear();
    _modules.clear();
    _courseModules.clear();
    qv::Thread::dealloc();
}

// The progress argument is not used. A finished run returns 0, and a failed one leaves through the
// exception that addModules rethrows.
int32_t AddUnitOfStudyModulesThread::run(com::Progress*)
{
    addModules();
    return 0;
}

// Links all picked modules to the unit in one transaction. A module that is linked already is
// skipped, while other failures undo the whole run. Given modules 3, 5 and 8 with 5 linked before,
// the result holds two identities, those of the new links for 3 and 8.
void AddUnitOfStudyModulesThread::addModules()
{
    com::AutoreleaseScope scope;
    // Starts from an empty set, so results of an earlier run with the same set do not mix with
    // this one's.
    _results->removeAll();
    try {
        odbc::Command* command = Application::singleton()->alterCommand();
        // The database kind selects the wording of the savepoint statements, which may be empty.
        const std::int32_t kind = command->dbmsKind();
        // Declared before the transaction, which calls it back when it rolls back.
        UnitModuleLink row;
        odbc::Transaction transaction(command);
        auto link = [&](unsigned int module) {
            // Asked before each insert, so a run that is no longer wanted can end between modules.
            // Without a controller there is nobody to ask.
            if (controller() != nullptr)
                checkStillWanted();
            // One record serves every insert. Resetting it drops the identity and values of the
            // previous link, so that the next save writes a new row.
            row.reset();
            row.unitOfStudy.setIdentity(_unit->identity());
            row.module.setIdentity(static_cast<std::int32_t>(module));
            // A failed insert spoils a PostgreSQL transaction: a module linked already is undone
            // to its savepoint, and the run goes on.
            executeUnitSavepoint(*command, PersonWords::savepoint(kind));
            try {
                row.save(transaction);
            } catch (e::Duplicate&) {
                // Undoes the failed insert alone; links made earlier in the run stay in the
                // transaction. The return leaves the skipped module out of the results.
                executeUnitSavepoint(*command, PersonWords::rollbackToSavepoint(kind));
                return;
            }
            // Gives up the savepoint once the insert has succeeded, so they do not pile up over a
            // long list. The new row stays part of the transaction and still depends on the
            // commit.
            executeUnitSavepoint(*command, PersonWords::releaseSavepoint(kind));
            // After the save the record carries the identity of the link, not of the module. That
            // matches the rows of the module grid, which are links too.
            _results->insert(static_cast<unsigned int>(row.identity()));
        };
        if (_courseModules) {
            adt::Set<CourseModules>::Iterate folders(_courseModules.get());
            // Each folder is itself a set of module identities, hence the inner loop. A module
            // that occurs in two folders is linked by the first, and the second attempt is skipped
            // as a duplicate.
            for (CourseModules* folder = nullptr; folders.next(folder);) {
                adt::Set<unsigned int>::Iterate each(folder);
                for (unsigned int module = 0; each.next(module);)
                    link(module);
            }
        } else {
            adt::Set<unsigned int>::Iterate each(_modules.get());
            for (unsigned int module = 0; each.next(module);)
                link(module);
        }
        // Nothing is final before this point. An exception on the way skips the commit, and the
        // transaction's end takes back the links made so far.
        transaction.commit();
    } catch (com::Exception& failure) {
        // Nothing of the run remains, so nothing of it is handed back.
        _results->removeAll();
        // Adds what was being attempted to the failure and passes on the same exception object, so
        // callers can still catch it by its own type.
        failure.beginContext();
        failure.add("Could not add common Unit of Studies");
        throw;
    }
}

AddUnitOfStudyModulesPage::AddUnitOfStudyModulesPage(adt::Set<unsigned int>* results, var::Identity* unit,
                                                     adt::Set<unsigned int>* modules,
                                                     adt::Set<CourseModules>* courseModules)
    : ThreadStepPage(framework::localize(com::String("Add {Module|s} to {UnitOfStudy}"))), _results(results),
      _unit(unit), _modules(modules), _courseModules(courseModules)
{}

// Stores what it is given without testing it; null arguments come to light in newThread, where the
// thread's factory asserts.
AddUnitOfStudyModulesPage* AddUnitOfStudyModulesPage::create(adt::Set<unsigned int>* results, var::Identity* unit,
                                                             adt::Set<unsigned int>* modules)
{
    return com::autorelease(new AddUnitOfStudyModulesPage(results, unit, modules, nullptr));
}

AddUnitOfStudyModulesPage* AddUnitOfStudyModulesPage::createForCourseModules(adt::Set<unsigned int>* results,
                                                                             var::Identity* unit,
                                                                             adt::Set<CourseModules>* courseModules)
{
    return com::autorelease(new AddUnitOfStudyModulesPage(results, unit, nullptr, courseModules));
}

void AddUnitOfStudyModulesPage::dealloc()
{
    _results.clear();
    _unit.clear();
    _modules.clear();
    _courseModules.clear();
    ThreadStepPage::dealloc();
}

qv::Thread* AddUnitOfStudyModulesPage::newThread(com::Progress* progress)
{
    // Whichever set was given decides the thread's factory. Testing the grouped set first matches
    // the order in addModules.
    if (_courseModules)
        return AddUnitOfStudyModulesThread::createForCourseModules(this, progress, _results, _unit, _courseModules);
    return AddUnitOfStudyModulesThread::create(this, progress, _results, _unit, _modules);
}

// ---- Removing a module --------------------------------------------------------------------------

DeleteUnitOfStudyModulePage::DeleteUnitOfStudyModulePage()
    : DeletePage(row, com::String("Delete {Module} from {UnitOfStudy}?"))
{}

DeleteUnitOfStudyModulePage* DeleteUnitOfStudyModulePage::create(var::Identity* identity)
{
    DeleteUnitOfStudyModulePage* page = com::autorelease(new DeleteUnitOfStudyModulePage());
    page->setIdentity(identity);
    return page;
}

// Starts from the grid, so the question belongs to the grid the row was picked in.
void DeleteUnitOfStudyModulePage::open(fabrication::Entry& grid, var::Identity* identity)
{
    grid.startPage(create(identity));
}

// Uses the same rights as the module grid's delete link, so the link and the page it opens cannot
// disagree about who may remove a module.
fabrication::LinkRule DeleteUnitOfStudyModulePage::deleteRule() { return moduleLinkRights().remove; }

// Names both ends of the link, as the row has no name of its own by which the user could recognise
// it.
void DeleteUnitOfStudyModulePage::writeQuestion(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    form.writeReferValueWithLabel(row.unitOfStudy);
    form.writeReferValueWithLabel(row.module);
}

// ---- By name --------------------------------------------------------------------------------------

void unitofstudypages::registerViewPages()
{
    // Registration makes the page available to code that knows just its name, and so has to run
    // before anyone asks for that name. The number in the arguments becomes the unit's identity.
    PageFactories::addPage(ViewUnitOfStudyPage::FactoryName, [](const PageArguments& given) {
        return ViewUnitOfStudyPage::create(var::Identity::create(given.number), nullptr);
    });
    PageFactories::addPage("ViewUnitOfStudyPage.openWithContext", [](const PageArguments& given) {
        // The cast gives null when the object is missing or is not an identity. The page then
        // opens without a context, just as under its plain name.
        auto* course = dynamic_cast<var::Identity*>(given.object);
        return ViewUnitOfStudyPage::create(var::Identity::create(given.number), course);
    });
}

fabrication::Right ViewUnitOfStudyPage::pageRight()
{
    // Opening the page asks for the view right on units; the edit and delete links in the menu
    // apply rules of their own.
    return entryRight(schema::item::Entry_unitOfStudy, fabrication::Right::View);
}
