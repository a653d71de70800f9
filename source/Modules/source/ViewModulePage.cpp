/*
 * Shows one module in tabs, and holds the page that deletes it. writeBody loads the module
 * together with counts of its current uses, passes those counts on to the tab links, and then
 * writes the tab held in _view. Choosing a tab stores it and refreshes, except for module
 * enrolments, which open a search process instead. The grids are members that outlive one writing,
 * so their conditions are cleared and rebuilt whenever they are shown. Deleting pushes the delete
 * page for an answer, and its return closes this view as well.
 */
#include "Application/LinkRights.h"
#include "Application/PageFactories.h"
#include "Application/Policy.h"
#include "Modules/ModulePages.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/LinkNumber.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableField.h"
#include "schema/ModelOfTableNumber.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvProcess.h"

// ---- The module's query -------------------------------------------------------------------------

ViewModulePage::CourseHolders::CourseHolders(fabrication::ValueContainer& modules)
    : SubQuery(modules, schema::column::CourseFolderHasModule_module),
      course(*this, schema::column::CourseFolderHasModule_course), courseArchived(course, schema::table::Course)
{}

// Module is the column enrolmentCount counts, and status is there so that limitToCurrentUses can
// narrow the rows.
ViewModulePage::Enrolled::Enrolled(fabrication::ValueContainer& modules)
    : SubQuery(modules, schema::column::ModuleEnrolment_module), module(*this, schema::column::ModuleEnrolment_module),
      status(*this, schema::column::ModuleEnrolment_status)
{}

// Reaches from the link row to the template and on to the template's course, with an archive value
// for each, because either one being archived ends the use.
ViewModulePage::TemplateHolders::TemplateHolders(fabrication::ValueContainer& modules)
    : SubQuery(modules, schema::column::CourseTemplateHasModule_module),
      courseTemplate(*this, schema::column::CourseTemplateHasModule_courseTemplate),
      templateArchived(courseTemplate, schema::table::CourseTemplate),
      course(courseTemplate, schema::column::CourseTemplate_course), courseArchived(course, schema::table::Course)
{}

// The three counts run over the subqueries next to them. Conditions put on courses, enrolments or
// templates before the load therefore change what is counted, and writeBody relies on this.
ViewModulePage::ModuleQuery::ModuleQuery()
    : ArchivedQuery(schema::table::Module), basedOn(*this, schema::column::Module_basedOn),
      countAs(*this, schema::column::Module_countAs),
      defaultAssessmentMethod(*this, schema::column::Module_defaultAssessmentMethod),
      defaultDeliveryMethod(*this, schema::column::Module_defaultDeliveryMethod),
      fieldOfEducation(*this, schema::column::Module_fieldOfEducation),
      identifier(*this, schema::column::Module_identifier), courses(*this), courseCount(courses, courses.course),
      enrolments(*this), enrolmentCount(enrolments, enrolments.module), templates(*this),
      templateCount(templates, templates.courseTemplate), isVet(*this, schema::column::Module_isVet),
      name(*this, schema::column::Module_name), nominalHours(*this, schema::column::Module_nominalHours),
      package(*this, schema::column::Module_package), reportAs(*this, schema::column::Module_reportAs),
      scheduledHours(*this, schema::column::Module_scheduledHours), type(*this, schema::column::Module_type)
{}

// ---- The grids ----------------------------------------------------------------------------------

namespace {

// The grids of the view open other pages (the course and course template views, by name) and
// write only the view link and the sort menu.
void writeViewAndSort(fabrication::SimpleGridEntry& grid, fabrication::MenuWriter& writer,
                      const fabrication::GridLinkRights& rights, bool focused, int selectionState)
{
    grid.writeViewLink(writer, rights.view, focused, selectionState, false);
    grid.writeSortMenu(writer);
}

// Opens the view page of another kind of record, made by its factory name. A null identity or
// identity 0 stands for no record, and nothing is opened.
void openByName(fabrication::SimpleGridEntry& grid, const char* name, var::Identity* identity)
{
    if (identity == nullptr || identity->identity() == 0)
        return;
    PageArguments arguments;
    arguments.number = identity->identity();
    grid.startPageForIdentity(identity, PageFactories::makePage(name, arguments));
}

}  // namespace

// The link rows between course folders and modules, tied to the outer course. writeBody narrows
// them to the viewed module and uses them as an exists test.
ViewModulePage::CourseGrid::Holding::Holding(fabrication::ValueContainer& courses)
    : SubQuery(courses, schema::column::CourseFolderHasModule_course),
      module(*this, schema::column::CourseFolderHasModule_module)
{}

// Two sort orders are offered. The order by name has the identifier as its second term, so two
// courses both called "Welding", with identifiers C20 and C10, come out as C10, then C20.
ViewModulePage::CourseGrid::CourseQuery::CourseQuery()
    : Query(schema::table::Course), identifier(*this, schema::column::Course_identifier),
      name(*this, schema::column::Course_name), holding(*this),
      byIdentifier(*this, com::String("{Course.identifier}"), com::Atom::intern("identifier")),
      byName(*this, com::String("{Course.name}"), com::Atom::intern("name")), _identifierTerm(byIdentifier, identifier),
      _nameTerm(byName, name), _nameIdentifier(byName, identifier)
{}

// The rows are courses, so the links ask the rights on courses and not those on modules.
ViewModulePage::CourseGrid::CourseGrid(ViewModulePage& page)
    : SimpleGridEntry(page, com::String("{Course}"), query, entryLinkRights(CHOICE(Entry, course)), 1, 0)
{
    addColumn(query.identifier);
    addColumn(query.name);
}

void ViewModulePage::CourseGrid::viewRecord(var::Identity* identity) { openByName(*this, "ViewCoursePage", identity); }

void ViewModulePage::CourseGrid::writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights,
                                            bool focused, int selectionState)
{
    writeViewAndSort(*this, writer, rights, focused, selectionState);
}

// The template counterpart of Holding: link rows tied to the outer template, to be narrowed to one
// module.
ViewModulePage::TemplateGrid::Using::Using(fabrication::ValueContainer& templates)
    : SubQuery(templates, schema::column::CourseTemplateHasModule_courseTemplate),
      module(*this, schema::column::CourseTemplateHasModule_module)
{}

// Several templates can share a course, so both orders end with the template's name. Sorting by
// course name also puts the course identifier in between, which keeps the templates of two courses
// with the same name from mixing.
ViewModulePage::TemplateGrid::TemplateQuery::TemplateQuery()
    : Query(schema::table::CourseTemplate), course(*this, schema::column::CourseTemplate_course),
      courseArchived(course, schema::table::Course), name(*this, schema::column::CourseTemplate_name), using_(*this),
      byCourseIdentifier(*this, com::String("{Course.identifier}"), com::Atom::intern("identifier")),
      byCourseName(*this, com::String("{Course.name}"), com::Atom::intern("name")),
      _identifierTerm(byCourseIdentifier, course.identifier), _identifierName(byCourseIdentifier, name),
      _nameTerm(byCourseName, course.name), _nameIdentifier(byCourseName, course.identifier),
      _nameName(byCourseName, name)
{}

ViewModulePage::TemplateGrid::TemplateGrid(ViewModulePage& page)
    : SimpleGridEntry(page, com::String("{CourseTemplate}"), query, entryLinkRights(CHOICE(Entry, courseTemplate)), 1,
                      0)
{
    addColumn(query.course);
    addColumn(query.name);
}

void ViewModulePage::TemplateGrid::viewRecord(var::Identity* identity)
{
    openByName(*this, "ViewCourseTemplatePage", identity);
}

void ViewModulePage::TemplateGrid::writeLinks(fabrication::MenuWriter& writer,
                                              const fabrication::GridLinkRights& rights, bool focused,
                                              int selectionState)
{
    writeViewAndSort(*this, writer, rights, focused, selectionState);
}

// Both orders sort by the superseded module, the one shown in the first column, and not by the
// module being viewed, which is the same on every row the page lists.
ViewModulePage::SupersedeGrid::SupersedeQuery::SupersedeQuery()
    : Query(schema::table::ModuleSupersede), equivalent(*this, schema::column::ModuleSupersede_equivalent),
      module(*this, schema::column::ModuleSupersede_module),
      supersedes(*this, schema::column::ModuleSupersede_supersedes),
      byIdentifier(*this, com::String("{Module.identifier}"), com::Atom::intern("identifier")),
      byName(*this, com::String("{Module.name}"), com::Atom::intern("name")),
      _identifierTerm(byIdentifier, supersedes.identifier), _nameTerm(byName, supersedes.name),
      _nameIdentifier(byName, supersedes.identifier)
{}

ViewModulePage::SupersedeGrid::SupersedeGrid(ViewModulePage& page)
    : SimpleGridEntry(page, com::String("{ModuleSupersede}"), query, entryLinkRights(CHOICE(Entry, module)), 1, 0)
{
    addColumn(query.supersedes);
    addColumn(query.equivalent);
}

void ViewModulePage::SupersedeGrid::viewRecord(var::Identity* identity)
{
    // The target is this same page class, so it is created directly and needs no factory name.
    // Null and 0 are refused as in openByName.
    if (identity != nullptr && identity->identity() != 0)
        startPageForIdentity(identity, ViewModulePage::create(identity->identity()));
}

void ViewModulePage::SupersedeGrid::writeLinks(fabrication::MenuWriter& writer,
                                               const fabrication::GridLinkRights& rights, bool focused,
                                               int selectionState)
{
    writeViewAndSort(*this, writer, rights, focused, selectionState);
}

// Sorted by reportTo alone, the single order this grid offers.
ViewModulePage::VariationsGrid::VariationQuery::VariationQuery()
    : Query(schema::table::ModuleVariation), module(*this, schema::column::ModuleVariation_module),
      nominalHours(*this, schema::column::ModuleVariation_nominalHours),
      reportTo(*this, schema::column::ModuleVariation_reportTo),
      scheduledHours(*this, schema::column::ModuleVariation_scheduledHours),
      byReportTo(*this, com::String(), com::Atom::intern("reportTo")), _reportToTerm(byReportTo, reportTo)
{}

// Built with noLinks: the variations are there to be read, so this grid has no viewRecord or
// writeLinks of its own as the other three do.
ViewModulePage::VariationsGrid::VariationsGrid(ViewModulePage& page)
    : SimpleGridEntry(page, com::String("{ModuleVariation}"), query, fabrication::GridLinkRights::noLinks, 1, 0)
{
    addColumn(query.reportTo);
    addColumnAligned(query.nominalHours, 2);
    addColumnAligned(query.scheduledHours, 2);
}

// ---- The page -----------------------------------------------------------------------------------

bool ViewModulePage::registerKnows(const com::String& code)
{
    // A catalogue made without the register leaves it unbound: nothing is known then.
    if (code.isEmpty() || fabrication::TgaTrainingPackage::table() == nullptr)
        return false;
    // Units are looked up only when the accredited modules have no match; one hit in either is
    // enough.
    return _accreditedLookup->find(code) || _unitLookup->find(code);
}

ViewModulePage* ViewModulePage::create(std::int32_t identity) { return com::autorelease(new ViewModulePage(identity)); }

void ViewModulePage::open(fabrication::Entry& grid, var::Identity* identity)
{
    // A null identity opens the page with identity 0, so the null is settled here and the
    // constructor takes a plain number.
    grid.startPage(create(identity != nullptr ? identity->identity() : 0));
}

// The two register lookups are created once with the page and reused by registerKnows on each
// writing.
ViewModulePage::ViewModulePage(std::int32_t viewed)
    : ViewPage(com::String("{Module}")), courseGrid(*this), supersedeGrid(*this), templateGrid(*this),
      variationsGrid(*this), _module(var::Identity::create(viewed)),
      _accreditedLookup(fabrication::TgaAccreditedModule::create()), _unitLookup(fabrication::TgaUnit::create())
{}

// Releases the lookups and the identity before the base is called, which has to come last.
void ViewModulePage::dealloc()
{
    _accreditedLookup.clear();
    _unitLookup.clear();
    _module.clear();
    ViewPage::dealloc();
}

// Defines what counts as a current use: courses that are not archived, enrolments that are
// proposed or in training, and templates where neither the template nor its course is archived. A
// module with one enrolment in training and two assessed counts 1; once that one is assessed too,
// the count is 0. Earlier conditions are cleared first, so calling it again does not pile them up.
void ViewModulePage::limitToCurrentUses(CourseHolders& courses, Enrolled& enrolments, TemplateHolders& templates)
{
    courses.Where::clear();
    courses.addNull(courses.courseArchived);
    enrolments.Where::clear();
    enrolments.addChoiceIn2(enrolments.status, CHOICE(ModuleEnrolmentStatus, proposed),
                            CHOICE(ModuleEnrolmentStatus, training));
    templates.Where::clear();
    templates.addNull(templates.templateArchived);
    templates.addNull(templates.courseArchived);
}

void ViewModulePage::writeBody(fabrication::SectWriter& section)
{
    ModuleQuery query;
    // Has to come before load, because the counts are fetched by that load with whatever
    // conditions the subqueries hold then.
    limitToCurrentUses(query.courses, query.enrolments, query.templates);
    query.load(module());
    loadHeader(query);
    // Kept beyond this method for the enrolment search and the register link, which run on later
    // clicks. A module without an identifier leaves it empty.
    _code = query.identifier.isNull() ? com::String() : query.identifier.displayText();
    // Joins code and name with a space, so "ABC1" and "First Aid" give "ABC1 First Aid". The text
    // pointers have to last only until formatted returns, which temporaries in the same expression
    // do.
    _detail = com::String::formatted("%s %s", _code.text(), query.name.isNull() ? "" : query.name.displayText().text());

    fabrication::FormWriter form(section, false);
    form.writeValueWithLabel(query.identifier);
    // The register link is written in brackets after the identifier, and only for a code that
    // registerKnows finds.
    if (registerKnows(_code)) {
        form.writeText(com::String(" ("));
        form.writeTextLink(fabrication::noRight(), fabrication::TgaSite::displayName());
        if (auto* link = dynamic_cast<qv::Link*>(form.lastLink()))
            link->action().bind(this, &ViewModulePage::registerClicked);
        form.writeText(com::String(")"));
    }
    form.writeValueWithLabel(query.name);

    // One handler serves the four tabs; viewClicked tells them apart by the number each link
    // carries.
    form.optionAction().bind(this, &ViewModulePage::viewClicked);
    // The tabs show other parts of what the page shows.
    form.writeOptionLinks(fabrication::noRight(), _view, Detail, com::String("Detail"), true);
    // The last argument says whether there is anything to show. Detail passes true because it
    // needs no related rows; this tab and the next two pass whether their count is above zero.
    form.writeOptionLinks(fabrication::noRight(), _view, Courses, com::String("{Course|s}"),
                          query.courseCount.storage().value() > 0);
    form.writeOptionLinks(fabrication::noRight(), _view, ModuleEnrolments, com::String("{ModuleEnrolment|s}"),
                          query.enrolmentCount.storage().value() > 0);
    form.writeOptionLinks(fabrication::noRight(), _view, CourseTemplates, com::String("{CourseTemplate|s}"),
                          query.templateCount.storage().value() > 0);

    // ModuleEnrolments has no case because selectView never stores it in _view; Detail is handled
    // by the default.
    switch (_view) {
    case Courses:
        form.closeBlock();
        // Both the grid's query and its subquery keep the conditions of the last writing, so both
        // are cleared before new ones are added.
        courseGrid.query.Where::clear();
        courseGrid.query.holding.Where::clear();
        courseGrid.query.holding.addReferEquals(courseGrid.query.holding.module, module());
        // An exists test and not a join: a course that holds the module in two of its folders has
        // two link rows but is listed once.
        courseGrid.query.addSubQueryExists(courseGrid.query.holding);
        section.writeGridEntry(courseGrid);
        break;
    case CourseTemplates:
        form.closeBlock();
        templateGrid.query.Where::clear();
        // Templates of archived courses are left out here, in step with the condition
        // limitToCurrentUses puts on the tab's count.
        templateGrid.query.addNull(templateGrid.query.courseArchived);
        templateGrid.query.using_.Where::clear();
        templateGrid.query.using_.addReferEquals(templateGrid.query.using_.module, module());
        templateGrid.query.addSubQueryExists(templateGrid.query.using_);
        section.writeGridEntry(templateGrid);
        break;
    default: writeDetail(section, form, query); break;
    }
}

// Writes the remaining fields into the open form, then closes it and adds two grids to the
// section. Both grids are limited to the viewed module.
void ViewModulePage::writeDetail(fabrication::SectWriter& section, fabrication::FormWriter& form, ModuleQuery& query)
{
    form.writeHeading(com::String("Behaviour"));
    form.writeReferValueWithLabel(query.package);
    form.writeReferValueWithLabel(query.basedOn);
    form.writeValueWithLabel(query.reportAs);
    form.writeValueWithLabel(query.countAs);
    form.writeHeading(com::String("Classification"));
    form.writeValueWithLabel(query.type);
    form.writeValueWithLabel(query.nominalHours);
    form.writeValueWithLabel(query.scheduledHours);
    form.writeValueWithLabel(query.fieldOfEducation);
    form.writeValueWithLabel(query.isVet);
    // The training plan defaults appear only when the global policy for training plan methods is
    // on.
    if (Policy::global().get(Policy::trainingPlanMethod)) {
        form.writeHeading(com::String("{TrainingPlan}"));
        // Labelled by their short captions, "Delivery" and "Assessment", under the heading that
        // already says they are the training plan's defaults.
        form.writeShortLabelOfOnSide(0, query.defaultDeliveryMethod, true);
        form.writeReferValue(query.defaultDeliveryMethod);
        form.writeShortLabelOfOnSide(0, query.defaultAssessmentMethod, true);
        form.writeReferValue(query.defaultAssessmentMethod);
    }
    // The form must end here, since the headings and grids below are written to the section
    // itself.
    form.closeBlock();
    section.heading(com::String("Variations"));
    variationsGrid.query.Where::clear();
    // The clear above and this condition belong together: without the condition the grid would
    // list the variations of every module.
    variationsGrid.query.addReferEquals(variationsGrid.query.module, module());
    section.writeGridEntry(variationsGrid);
    section.heading(com::String("Superseded {Module|s}"));
    supersedeGrid.query.Where::clear();
    // Matching on the module column lists what this module supersedes. Matching on supersedes
    // would turn the list round and give the modules that replace it.
    supersedeGrid.query.addReferEquals(supersedeGrid.query.module, module());
    section.writeGridEntry(supersedeGrid);
}

void ViewModulePage::writeActionMenu(fabrication::MenuWriter& menu)
{
    // Fetched once so that edit and delete are judged by the same set of rights on modules.
    const fabrication::GridLinkRights rights = entryLinkRights(CHOICE(Entry, module));
    menu.link(rights.edit, com::String("Edit {Module}"));
    // Binds the link written just above; another link written in between would receive this action
    // instead.
    menu.linkAction().bind(this, &ViewModulePage::editClicked);
    menu.link(rights.remove, com::String("Delete {Module}"));
    menu.linkAction().bind(this, &ViewModulePage::deleteClicked);
    writeArchivedToggle(menu, CHOICE(Entry, module));
}

void ViewModulePage::viewClicked(qv::Link* link) { selectView(fabrication::linkNumber(link)); }

void ViewModulePage::selectView(int view)
{
    if (view == ModuleEnrolments) {
        // The search is a page of its own; this page stays on the view it shows.
        PageArguments arguments;
        // The search is given the module's code as text, not its identity, so it works from the
        // code stored at the last writing.
        arguments.text = _code.text();
        arguments.caption = "Search {ModuleEnrolment|s}";
        startProcess(PageFactories::makeProcess("SearchModuleEnrolmentsPage.openForModule", arguments));
        return;
    }
    // Ignores numbers outside the tabs. The test depends on Detail being the lowest and
    // CourseTemplates the highest view, so a view added beyond either end would be refused until
    // this line is changed.
    if (view < Detail || view > CourseTemplates)
        return;
    _view = view;
    refresh();
}

void ViewModulePage::openRegister()
{
    // Nothing is opened for a module without an identifier, or before the body has been written
    // and _code filled.
    if (!_code.isEmpty())
        fabrication::openTgaTrainingDetails(_code);
}

void ViewModulePage::editModule()
{
    PageArguments arguments;
    // The identity travels as an object here, while openByName fills in the number; the argument
    // used has to match what the named page reads.
    arguments.object = var::Identity::create(module());
    arguments.caption = "Edit {Module}";
    startPage(PageFactories::makePage("EditModulePage", arguments));
}

void ViewModulePage::deleteModule()
{
    // Pushed on top of this page, so the view is still there when the delete page returns and
    // deleteReturned can step back from it.
    pushPageForAnswer(DeleteModulePage::create(var::Identity::create(module())),
                      qv::Page::Completion(this, &ViewModulePage::deleteReturned), nullptr);
}

void ViewModulePage::deleteReturned(qv::Page*, com::Object*, bool&)
{
    // The module is gone: there is nothing left to view.
    previousStep();
}

// ---- The delete page ----------------------------------------------------------------------------

namespace {

// The module enrolments of one module, counted for the in-use heading.
class ModuleEnrolmentsOf : public fabrication::Query {
public:
    // Binds just the module column, the one needed for the condition; the rows are counted and
    // their other values are not read.
    ModuleEnrolmentsOf() : Query(schema::table::ModuleEnrolment), module(*this, schema::column::ModuleEnrolment_module)
    {}
    fabrication::ReferValue module;
};

}  // namespace

DeleteModulePage::DeleteModulePage() : DeletePage(record, com::String("Delete {Module}?")) {}

DeleteModulePage* DeleteModulePage::create(var::Identity* identity)
{
    DeleteModulePage* page = com::autorelease(new DeleteModulePage());
    // The base receives the identity for its own work, and the page keeps it in _kept as well so
    // that writeInUse can count the enrolments of the same module.
    page->setIdentity(identity);
    page->_kept = identity;
    return page;
}

// Drops the kept identity before the base finishes the page off.
void DeleteModulePage::dealloc()
{
    _kept.clear();
    DeletePage::dealloc();
}

// Shows identifier and name, so that the user can see which module the question is about.
void DeleteModulePage::writeQuestion(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    form.writeValueWithLabel(record.identifier);
    form.writeValueWithLabel(record.name);
}

void DeleteModulePage::writeInUse(fabrication::SectWriter& section, fabrication::FormWriter& form,
                                  const com::String& constraint)
{
    ModuleEnrolmentsOf enrolled;
    // The condition is set before count runs below. Without a kept identity the count is made for
    // identity 0 rather than for all enrolments.
    enrolled.module.whereEquals(_kept ? _kept->identity() : 0);
    // Another reference (a module that supersedes this one, a course folder...) may hold it.
    writeInUseCounting(section, form, constraint, enrolled.count(false), "module enrolment", "module enrolments");
}

fabrication::Right ViewModulePage::pageRight() { return entryRight(CHOICE(Entry, module), fabrication::Right::View); }

// Deleting asks the delete right on modules, separately from the view right that opens the page
// above.
fabrication::LinkRule DeleteModulePage::deleteRule() { return entryRight("module", fabrication::Right::Delete); }
