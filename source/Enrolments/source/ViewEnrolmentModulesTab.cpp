#include <initializer_list>

#include "Application/Application.h"
#include "Application/LinkRights.h"
#include "Application/PageFactories.h"
#include "Application/Permissions.h"
#include "Enrolments/EnrolModulePage.h"
#include "Enrolments/ViewEnrolmentPage.h"
#include "Enrolments/ViewEnrolmentTabs.h"
#include "Events/EditEventPage.h"
#include "Events/EventTemplateCache.h"
#include "ModuleEnrolmentRows.h"
#include "Modules/ModuleEnrolmentPages.h"
#include "TabValues.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/GridWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "schema/Localize.h"
#include "schema/ModelOfChoiceItem.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableField.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/ModelOfTableRefer.h"
#include "schema/ModelOfTableString.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvProcess.h"

namespace {

using TypeItem = framework::ModelOfChoiceItem;

using viewenrolment::isOneOf;

adt::Set<unsigned int>* newIdentitySet()
{
    auto* made = new adt::Set<unsigned int>;
    return com::autorelease(made);
}

}  // namespace

// ---- The tab ----------------------------------------------------------------------------------

ViewEnrolment_modules::ViewEnrolment_modules(ViewEnrolmentPage& owner, ViewEnrolmentCommon& state)
    : ViewEnrolmentCommonTab(owner, state, "{ModuleEnrolment|s}", false), modules(owner, state)
{}

ViewEnrolment_modules::EventGrid& ViewEnrolment_modules::eventGrid(int rowLimit)
{
    for (const std::unique_ptr<EventGrid>& each : _eventGrids)
        if (rowLimit == 0 || each->rowLimit() == rowLimit)
            return *each;
    _eventGrids.push_back(std::make_unique<EventGrid>(*page, *common, modules, rowLimit));
    return *_eventGrids.back();
}

void ViewEnrolment_modules::write(fabrication::SectWriter& section, fabrication::FormWriter&)
{
    const int limit = common->recentEvents;
    EventGrid& events = eventGrid(limit);
    if (limit != 0) {
        section.heading(com::String("Recent {Event|s}"));
        events.query.Where::clear();
        events.query.addReferEquals(events.query.enrolment, common->enrolment->identity());
        section.writeGridEntry(events);
        section.heading(com::String("{ModuleEnrolment|s}"));
    } else {
        // No rows, but the grid keeps its menu: the add links stay within reach.
        events.setGrid(section.beginParagraph(qv::Para::Justified, events.selectionMode()), false);
    }
    modules.folders.Where::clear();
    modules.folders.course.whereEquals(common->course);
    modules.items.Where::clear();
    modules.items.enrolment.whereEquals(common->enrolment->identity());
    section.writeGridEntry(modules);
}

// ---- The recent events ------------------------------------------------------------------------

ViewEnrolment_modules::EventGrid::EventGrid(ViewEnrolmentPage& page, ViewEnrolmentCommon& state, ModuleGrid& modules,
                                            int rowLimit)
    : ViewEnrolment_events::EventGrid(page, state, rowLimit), _modules(&modules)
{}

void ViewEnrolment_modules::EventGrid::customAction() { _common->showEventsTab(); }

bool ViewEnrolment_modules::EventGrid::writesRowLinks() { return _common->recentEvents != 0; }

bool ViewEnrolment_modules::EventGrid::offersTemplate(EventTemplateCache* cached, bool& enabled)
{
    TypeItem* type = cached->type.get();
    const bool ended = isOneOf(_common->status.get(),
                               {CHOICE(EnrolmentStatus, completedSuccessfully),
                                CHOICE(EnrolmentStatus, completedUnsuccessfully), CHOICE(EnrolmentStatus, cancelled)});
    if (ended &&
        isOneOf(type,
                {CHOICE(EventType, completeSuccessfully), CHOICE(EventType, completeUnsuccessfully),
                 CHOICE(EventType, cancelled)}))
        return false;
    if (!ended &&
        isOneOf(type,
                {CHOICE(EventType, certificate), CHOICE(EventType, statementOfAttainment),
                 CHOICE(EventType, statementOfParticipation)}))
        return false;
    if (type == CHOICE(EventType, contact) || cached->modules.get() != CHOICE(EventTemplateModules, selected))
        enabled = true;
    else
        enabled = _modules->selectedModuleEnrolments(newIdentitySet());
    return true;
}

void ViewEnrolment_modules::EventGrid::templateChosen(int, com::Object* object)
{
    auto* chosen = dynamic_cast<EventTemplateCache*>(object);
    if (chosen == nullptr)
        throw e::Assertion("eventTemplate", __FILE__, __LINE__);
    adt::Set<unsigned int>* selected = nullptr;
    if (chosen->modules.get() == CHOICE(EventTemplateModules, selected)) {
        adt::Set<unsigned int>* gathered = newIdentitySet();
        if (_modules->selectedModuleEnrolments(gathered))
            selected = gathered;
        else if (chosen->type.get() != CHOICE(EventType, contact))
            return;
    }
    EditEventPage::openFromTemplate(*this, _common->enrolment, chosen, selected);
}

// ---- The module enrolments --------------------------------------------------------------------

ViewEnrolment_modules::ModuleGrid::ModuleGrid(ViewEnrolmentPage& page, ViewEnrolmentCommon& state)
    : ViewEnrolmentNestedLinkGrid(page, 0), _common(&state)
{}

bool ViewEnrolment_modules::ModuleGrid::selectedModuleEnrolments(adt::Set<unsigned int>* identities) const
{
    return selectedItems(identities);
}

void ViewEnrolment_modules::ModuleGrid::writeGridMenu(fabrication::MenuWriter& writer, bool focused)
{
    if (pageContext() != nullptr) {
        writeViewLink(writer, focused, false);
        writeSortMenus(writer);
        return;
    }
    writeAddItemLink(writer);
    writer.link(entryRight(schema::item::Entry_moduleEnrolment, fabrication::Right::Add),
                com::String("Add from {CourseTemplate}"));
    writer.linkAction().bind(this, &ModuleGrid::addFromTemplateClicked);
    // The template's events are of every type: the default event right.
    writer.link(eventRight(static_cast<framework::ModelOfChoiceItem*>(nullptr), fabrication::Right::Add),
                com::String("Apply {a CourseTemplate}"));
    writer.linkAction().bind(this, &ModuleGrid::applyTemplateClicked);
    writeViewLink(writer, focused, false);
    writeEditItemLink(writer, focused);
    writeDeleteItemLink(writer, focused);
    writeSortMenus(writer);
    writer.link(eventRight(CHOICE(EventType, internalTransfer), fabrication::Right::Add),
                com::String("Apply {ModuleEnrolment.internalTransfer}"));
    writer.linkAction().bind(this, &ModuleGrid::internalTransferClicked);
}

void ViewEnrolment_modules::ModuleGrid::startAdding(qv::Process* process, adt::Set<unsigned int>* added)
{
    process->setCompletion(qv::Page::Completion(this, &ModuleGrid::rowsAdded), added);
    startProcess(process);
}

void ViewEnrolment_modules::ModuleGrid::rowsAdded(qv::Page*, com::Object* answer, bool&)
{
    auto* added = dynamic_cast<adt::Set<unsigned int>*>(answer);
    if (added == nullptr || added->isEmpty())
        return;
    // Only the rows of this run: modules the enrolment held already stay unselected.
    selectSet(added, 1);
    itemsReturned(added);
}

void ViewEnrolment_modules::ModuleGrid::addItem(var::Identity*)
{
    adt::Set<unsigned int>* added = newIdentitySet();
    com::Retained<ChosenCourseModules> chosen;
    chosen.adopt(new ChosenCourseModules);
    const com::String name = framework::localize(com::String("Add {Module|s} to {Enrolment}"));
    PageArguments arguments;
    arguments.number = _common->course;
    arguments.object = chosen;
    arguments.text = "Add {} to {Enrolment}";
    arguments.caption = name.text();
    qv::Process* process = qv::Process::create(nullptr);
    process->appendStep(PageFactories::makePage("SelectCourseModulesPage", arguments));
    process->appendStep(EnrolModulePage::createForModules(added, _common->enrolment, chosen));
    process->setName(name);
    startAdding(process, added);
}

void ViewEnrolment_modules::ModuleGrid::addFromTemplateClicked(qv::Link*)
{
    adt::Set<unsigned int>* added = newIdentitySet();
    com::Retained<var::Identity> chosen = var::Identity::create(0);
    qv::Process* process =
        viewenrolment::courseTemplatePicker(_common->course, chosen, "Add from {} ", "Add from {CourseTemplate}");
    process->appendStep(EnrolModulePage::createForTemplate(added, _common->enrolment, chosen));
    startAdding(process, added);
}

void ViewEnrolment_modules::ModuleGrid::applyTemplateClicked(qv::Link*)
{
    com::Retained<var::Identity> chosen = var::Identity::create(0);
    qv::Process* process = viewenrolment::courseTemplatePicker(_common->course, chosen, "Apply {} to {Enrolment}",
                                                               "Apply {a CourseTemplate}");
    process->setCompletion(qv::Page::Completion(this, &ModuleGrid::templateToApply), chosen);
    startProcess(process);
}

void ViewEnrolment_modules::ModuleGrid::templateToApply(qv::Page*, com::Object* answer, bool&)
{
    // The event pages are made once the template is known: the sequence's first page reads it.
    auto* chosen = dynamic_cast<var::Identity*>(answer);
    if (chosen == nullptr || chosen->identity() == 0)
        return;
    _common->courseTemplate = var::Identity::create(chosen->identity());
    _common->startCourseTemplate();
}

void ViewEnrolment_modules::ModuleGrid::internalTransferClicked(qv::Link*)
{
    adt::Set<unsigned int>* selected = newIdentitySet();
    unsigned int only = 0;
    if (!selectedItems(selected) || !selected->single(only))
        return;
    com::Retained<var::Identity> identity = var::Identity::create(static_cast<std::int32_t>(only));
    PageArguments arguments;
    arguments.number = identity->identity();
    arguments.caption = framework::localize(com::String("Apply {ModuleEnrolment.internalTransfer}")).text();
    startPageForItem(identity, PageFactories::makePage("SelectInternalTransferPage", arguments));
}

void ViewEnrolment_modules::ModuleGrid::deleteItem(var::Identity* identity)
{
    if (identity != nullptr && identity->identity() != 0)
        DeleteModuleEnrolmentPage::open(*this, identity);
}

void ViewEnrolment_modules::ModuleGrid::deleteItems(adt::Set<unsigned int>* identities)
{
    if (identities != nullptr && !identities->isEmpty())
        DeleteMultipleModuleEnrolmentsPage::open(*this, _common->enrolment, identities);
}

void ViewEnrolment_modules::ModuleGrid::editItem(var::Identity* identity)
{
    if (identity != nullptr && identity->identity() != 0)
        EditModuleEnrolmentPage::open(*this, identity);
}

void ViewEnrolmentNestedLinkGrid::writeNestedMark(fabrication::GridWriter& writer)
{
    // Views the nested module enrolment, as the grid's view link does.
    writer.writeTextLink(linkRights().view, com::String("Nested"));
    if (qv::Link* link = writer.lastLink()) {
        link->setParameterObject(var::Identity::create(itemRowIdentity()));
        link->action().bind(this, &ViewEnrolmentNestedLinkGrid::nestedClicked);
    }
}

void ViewEnrolmentNestedLinkGrid::nestedClicked(qv::Link* link)
{
    auto* nested = dynamic_cast<var::Identity*>(link != nullptr ? link->parameterObject() : nullptr);
    if (nested == nullptr || nested->identity() == 0)
        return;
    startPageInProcess(makeViewPage(nested));
}
