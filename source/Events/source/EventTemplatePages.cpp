#include "Events/EventTemplatePages.h"

#include <string>

#include "Application/Application.h"
#include "Application/LinkRights.h"
#include "Application/PageFactories.h"
#include "Events/EventTemplateCache.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/GridWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "odbc/odbcBuffer.h"
#include "odbc/odbcException.h"
#include "schema/Localize.h"
#include "schema/ModelOfChoiceItem.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableField.h"
#include "schema/ModelOfTableString.h"
#include "toolkit/qvGrid.h"
#include "toolkit/qvLink.h"
#include "values/comClock.h"
#include "values/varVariable.h"

const PermissionEntry& eventTemplateRights() { return entryPermission(CHOICE(Entry, eventTemplate)); }

namespace templatepages {

fabrication::GridLinkRights gridRights() { return entryLinkRights(CHOICE(Entry, eventTemplate)); }

// A blank before each word start of a key, the key's own first letter left as it is:
// "trainingPlanRevised" reads "training Plan Revised".
com::String spacedWords(const com::String& key)
{
    std::string spaced;
    for (int at = 0; at < key.length(); ++at) {
        const char c = key.characterAtIndex(at);
        if (at > 0 && c >= 'A' && c <= 'Z')
            spaced += ' ';
        spaced += c;
    }
    return com::String(spaced.c_str());
}

std::int32_t identityOf(var::Identity* identity) { return identity != nullptr ? identity->identity() : 0; }

}  // namespace templatepages

// ---- The list -----------------------------------------------------------------------------------

ManageEventTemplatesPage::EventTemplateGrid::TemplateQuery::TemplateQuery()
    : Query(schema::table::EventTemplate), builtin(*this, schema::column::EventTemplateBuiltin_eventTemplate),
      isEnabled(builtin, schema::column::EventTemplateBuiltin_isEnabled),
      builtinName(builtin, schema::column::EventTemplateBuiltin_name), name(*this, schema::column::EventTemplate_name),
      sequence(*this, schema::column::EventTemplate_sequence),
      bySequence(*this, com::String("{EventTemplate.sequence}"), com::Atom::intern("sequence")),
      bySequenceTerm(bySequence, sequence)
{}

ManageEventTemplatesPage::EventTemplateGrid::TemplateQuery::~TemplateQuery() = default;

ManageEventTemplatesPage::EventTemplateGrid::EventTemplateGrid(ManageEventTemplatesPage& page)
    : SimpleGridEntry(page, com::String("{EventTemplate}"), query, templatepages::gridRights(), 1, 0), _page(page)
{
    addCustomColumn(nameColumn);
    addCustomColumn(builtinColumn);
}

void ManageEventTemplatesPage::EventTemplateGrid::addRecord(var::Identity* identity)
{
    startPageForIdentity(identity, EditEventTemplatePage::create(identity));
}

void ManageEventTemplatesPage::EventTemplateGrid::recordReturned(var::Identity*) { _page.setFocusGrid(this, false); }

void ManageEventTemplatesPage::EventTemplateGrid::deleteRecord(var::Identity* identity)
{
    startPageInProcess(DeleteEventTemplatePage::create(identity));
}

void ManageEventTemplatesPage::EventTemplateGrid::editRecord(var::Identity* identity)
{
    startPageForIdentity(identity, EditEventTemplatePage::create(identity));
}

void ManageEventTemplatesPage::EventTemplateGrid::viewRecord(var::Identity* identity)
{
    startPageInProcess(ViewEventTemplatePage::create(identity));
}

bool ManageEventTemplatesPage::EventTemplateGrid::rowObject(com::Object*& out)
{
    out = var::Boolean::create(!query.builtin.isNull());
    return true;
}

bool ManageEventTemplatesPage::EventTemplateGrid::endSelected(bool first) const
{
    qv::Grid* shown = grid();
    if (shown == nullptr)
        return false;
    qv::Block* row = first ? shown->firstRow() : shown->lastRow();
    return row != nullptr && row->selected();
}

void ManageEventTemplatesPage::EventTemplateGrid::writeLinks(fabrication::MenuWriter& writer,
                                                             const fabrication::GridLinkRights& rights, bool focused,
                                                             int selectionState)
{
    writeAddLink(writer, rights.add);
    writeEditLink(writer, rights.edit, focused, selectionState, true);
    writer.link(rights.edit, com::String("Move Up"));
    writer.linkAction().bind(this, &EventTemplateGrid::moveUpClicked);
    writer.setLinkEnabled({fabrication::aRowHighlighted(focused, selectionState),
                           {!endSelected(true), "The first template is highlighted: it cannot move up."}});
    writer.link(rights.edit, com::String("Move Down"));
    writer.linkAction().bind(this, &EventTemplateGrid::moveDownClicked);
    writer.setLinkEnabled({fabrication::aRowHighlighted(focused, selectionState),
                           {!endSelected(false), "The last template is highlighted: it cannot move down."}});
    com::Object* object = nullptr;
    const bool builtin = grid() != nullptr && grid()->findSelectedParameterObject(object) &&
        dynamic_cast<var::Boolean*>(object) != nullptr && static_cast<var::Boolean*>(object)->value();
    writeDeleteLink(writer, rights.remove, focused, selectionState);
    writer.setLinkEnabled({fabrication::oneRowHighlighted(focused, selectionState),
                           {!builtin, "A built-in template is kept: it cannot be deleted."}});
    writeSortMenu(writer);
}

void ManageEventTemplatesPage::EventTemplateGrid::writeCustomHeader(fabrication::GridWriter& writer,
                                                                    const CustomColumn& key)
{
    if (&key == &nameColumn)
        writer.writeText(framework::localize(schema::column::EventTemplate_name->title()));
    else
        writer.writeText(com::String("Built in"));
}

bool ManageEventTemplatesPage::EventTemplateGrid::switchedOff() const
{
    return !query.builtin.isNull() && (query.isEnabled.storage().isNull() || query.isEnabled.storage().value() == 0);
}

void ManageEventTemplatesPage::EventTemplateGrid::writeCustomCell(fabrication::GridWriter& writer,
                                                                  const CustomColumn& key)
{
    const com::String text = &key == &nameColumn ? query.name.storage().toString()
        : query.builtin.isNull()                 ? com::String()
                                                 : templatepages::spacedWords(query.builtinName.storage().toString());
    if (text.isEmpty())
        return;
    if (switchedOff())
        writer.writeGreyedText(text);
    else
        writer.writeText(text);
}

void ManageEventTemplatesPage::EventTemplateGrid::move(bool up)
{
    int identity = 0;
    if (grid() == nullptr || !grid()->findSelectedIdentity(identity) || identity == 0)
        return;
    EventTemplateAlter moving;
    if (up)
        moving.sequence.moveUp(identity);
    else
        moving.sequence.moveDown(identity);
    _page.refresh();
}

// The moves are greyed by the edit right, asked again at the click.
void ManageEventTemplatesPage::EventTemplateGrid::moveUpClicked(qv::Link*)
{
    refuseDenied(fabrication::GridLinkRights::Edit, "Move Up");
    move(true);
}

void ManageEventTemplatesPage::EventTemplateGrid::moveDownClicked(qv::Link*)
{
    refuseDenied(fabrication::GridLinkRights::Edit, "Move Down");
    move(false);
}

ManageEventTemplatesPage::ManageEventTemplatesPage() : EntryPage(com::String("{EventTemplate|s}")), _grid(*this) {}

ManageEventTemplatesPage* ManageEventTemplatesPage::create()
{
    auto* page = new ManageEventTemplatesPage();
    page->autorelease();
    return page;
}

void ManageEventTemplatesPage::dealloc() { EntryPage::dealloc(); }

void ManageEventTemplatesPage::writeBody(fabrication::SectWriter& writer)
{
    EventTemplateCache::reset();
    _grid.query.clear();
    writer.writeGridEntry(_grid);
}

// ---- The view page ------------------------------------------------------------------------------

ViewEventTemplatePage::EventTemplateQuery::EventTemplateQuery()
    : Query(schema::table::EventTemplate), builtin(*this, schema::column::EventTemplateBuiltin_eventTemplate),
      mark(*this, schema::column::EventTemplate_mark), moduleType(*this, schema::column::EventTemplate_moduleType),
      modules(*this, schema::column::EventTemplate_modules), name(*this, schema::column::EventTemplate_name),
      proposedEndCount(*this, schema::column::EventTemplate_proposedEndCount),
      proposedEndDate(*this, schema::column::EventTemplate_proposedEndDate),
      proposedEndType(*this, schema::column::EventTemplate_proposedEndType),
      proposedStartCount(*this, schema::column::EventTemplate_proposedStartCount),
      proposedStartDate(*this, schema::column::EventTemplate_proposedStartDate),
      proposedStartType(*this, schema::column::EventTemplate_proposedStartType),
      subject(*this, schema::column::EventTemplate_subject), type(*this, schema::column::EventTemplate_type)
{}

ViewEventTemplatePage::EventTemplateQuery::~EventTemplateQuery() = default;

ViewEventTemplatePage::ViewEventTemplatePage(var::Identity* identity)
    : EntryPage(com::String("{EventTemplate}")), _identity(identity)
{}

ViewEventTemplatePage* ViewEventTemplatePage::create(var::Identity* identity)
{
    auto* page = new ViewEventTemplatePage(identity);
    page->autorelease();
    return page;
}

void ViewEventTemplatePage::dealloc()
{
    _identity.clear();
    EntryPage::dealloc();
}

void ViewEventTemplatePage::detail(com::String& out) { out = _name; }

void ViewEventTemplatePage::writeProposed(fabrication::FormWriter& form, fabrication::DateValue& date,
                                          fabrication::ChoiceValue& type, fabrication::NumberValue& count)
{
    form.writeLabelOf(date);
    if (type.is(CHOICE(ProposedType, date)))
        form.writeValue(date);
    else if (!type.isNull())
        form.writeText(com::String::formatted("%s %s", count.displayText().text(), type.itemTitle().text()));
}

void ViewEventTemplatePage::writeBody(fabrication::SectWriter& writer)
{
    _query.clear();
    _query.addIdentityEquals(templatepages::identityOf(_identity));
    _query.select();
    const bool found = _query.fetch();
    _query.close();
    if (!found)
        throw e::RecordNotFound();
    _name = _query.name.storage().toString();
    _builtin = !_query.builtin.isNull();
    fabrication::FormWriter form(writer, false);
    form.writeValueWithLabel(_query.name);
    form.writeValueWithLabel(_query.type);
    form.writeValueWithLabel(_query.subject);
    form.writeValueWithLabel(_query.modules);
    if (!_query.type.is(CHOICE(EventType, training)))
        return;
    form.writeValueWithLabel(_query.moduleType);
    if (_query.moduleType.is(CHOICE(ModuleEventType, assessed))) {
        form.writeReferValueWithLabel(_query.mark);
    } else if (_query.moduleType.is(CHOICE(ModuleEventType, scheduled))) {
        writeProposed(form, _query.proposedStartDate, _query.proposedStartType, _query.proposedStartCount);
        writeProposed(form, _query.proposedEndDate, _query.proposedEndType, _query.proposedEndCount);
    } else if (_query.moduleType.is(CHOICE(ModuleEventType, trained))) {
        writeProposed(form, _query.proposedEndDate, _query.proposedEndType, _query.proposedEndCount);
    }
}

void ViewEventTemplatePage::writeActionMenu(fabrication::MenuWriter& writer)
{
    const auto templates = [](fabrication::Right::Access access) {
        return entryRight(CHOICE(Entry, eventTemplate), access);
    };
    writer.link(templates(fabrication::Right::Edit), com::String("Edit {EventTemplate}"));
    writer.linkAction().bind(this, &ViewEventTemplatePage::editClicked);
    // The list offers no delete of a built-in template either: its built-in row stays behind.
    writer.link(fabrication::LinkRule(templates(fabrication::Right::Delete))
                    .greyedIf(_builtin, com::String("A built-in {EventTemplate} is never deleted.")),
                com::String("Delete {EventTemplate}"));
    writer.linkAction().bind(this, &ViewEventTemplatePage::deleteClicked);
}

void ViewEventTemplatePage::editClicked(qv::Link*) { startPageInProcess(EditEventTemplatePage::create(_identity)); }

void ViewEventTemplatePage::deleteClicked(qv::Link*)
{
    // A built-in template is never deleted: its link is always greyed.
    if (_builtin)
        return;
    startPage(DeleteEventTemplatePage::create(_identity));
}

// ---- The edit page ------------------------------------------------------------------------------

EditEventTemplatePage::EditEventTemplatePage()
    : EditPage(templateRecord, com::String("{Add} {EventTemplate}")), nameEntry(*this, templateRecord.name),
      isEnabledEntry(*this, templateRecord.builtin.isEnabled), typeEntry(*this, templateRecord.type),
      subjectEntry(*this, templateRecord.subject), modulesEntry(*this, templateRecord.modules),
      moduleTypeEntry(*this, templateRecord.moduleType), proposedEndTypeEntry(*this, templateRecord.proposedEndType),
      proposedEndCountEntry(*this, templateRecord.proposedEndCount),
      proposedEndDateEntry(*this, templateRecord.proposedEndDate),
      proposedStartTypeEntry(*this, templateRecord.proposedStartType),
      proposedStartCountEntry(*this, templateRecord.proposedStartCount),
      proposedStartDateEntry(*this, templateRecord.proposedStartDate),
      markEntry(*this, templateRecord.mark, templateRecord.mark.name)
{
    _markNote.writer().bind(this, &EditEventTemplatePage::writeMarkNote);
}

namespace {

constexpr const char* MarksPage = "ManageMarksPage";

}  // namespace

bool EditEventTemplatePage::offersNoMark()
{
    qv::OptionValue& options = markEntry.options();
    qv::OptionItem* item = nullptr;
    for (int at = 0; options.itemAt(at, item); ++at)
        if (item->value() != 0)
            return false;
    return true;
}

// A list with nothing but "No Assessment" does not even open: the form says why and where marks
// are made, so an assessed template is not left looking broken.
void EditEventTemplatePage::writeMarkNote(fabrication::Marker*, fabrication::MarkerWriter& writer)
{
    _saysNoMarks = templateRecord.moduleType.is(CHOICE(ModuleEventType, assessed)) && offersNoMark();
    if (!_saysNoMarks)
        return;
    readAgainWhenShown(&_markNote, [this] { markEntry.prepare(false); });
    writer.breakLine();
    writer.text(com::String("No {Mark|s} have been set up yet: add them in "));
    writer.link(fabrication::LinkRule(entryRight("mark", fabrication::Right::View))
                    .greyedIf(!PageFactories::has(MarksPage), com::String("This page is not available yet.")),
                com::String("Manage {Mark|s}"));
    writer.lastLink()->action().bind(this, &EditEventTemplatePage::manageMarksClicked);
    writer.text(com::String(" first."));
}

void EditEventTemplatePage::manageMarksClicked(qv::Link*) { pushPage(PageFactories::makePage(MarksPage)); }

EditEventTemplatePage* EditEventTemplatePage::create(var::Identity* identity)
{
    auto* page = new EditEventTemplatePage();
    page->autorelease();
    page->setIdentity(identity != nullptr ? identity : var::Identity::create(0));
    return page;
}

void EditEventTemplatePage::dealloc() { EditPage::dealloc(); }

bool EditEventTemplatePage::referencingType() const
{
    return templateRecord.type.isOneOf(
        CHOICE(EventType, certificate), CHOICE(EventType, comment), CHOICE(EventType, contact),
        CHOICE(EventType, invoice), CHOICE(EventType, statementOfAttainment), CHOICE(EventType, statementOfAttendance),
        CHOICE(EventType, statementOfParticipation), CHOICE(EventType, statementOfResults),
        CHOICE(EventType, studentContributionFee));
}

bool EditEventTemplatePage::takesModules() const
{
    return templateRecord.type.isOneOf(CHOICE(EventType, training), CHOICE(EventType, trainingPlan),
                                       CHOICE(EventType, trainingPlanRevised)) ||
        referencingType();
}

bool EditEventTemplatePage::endTypeAllowed() const
{
    const fabrication::ChoiceValue& moduleType = templateRecord.moduleType;
    if (moduleType.isOneOf(CHOICE(ModuleEventType, scheduled), CHOICE(ModuleEventType, trained)))
        return true;
    return moduleType.is(CHOICE(ModuleEventType, assessed)) && !templateRecord.mark.isNull() &&
        !templateRecord.mark.type.is(CHOICE(MarkType, finalAssessment));
}

odbc::Date EditEventTemplatePage::todayDate() const
{
    odbc::Date date;
    if (_today.year != 0) {
        date.setSystemTime(_today);
    } else {
        com::Clock now;
        now.setToday();
        date.setClock(now);
    }
    return date;
}

void EditEventTemplatePage::startPreview()
{
    std::int32_t count = 0;
    if (!proposedStartCountEntry.numberIfSet(count))
        return;
    const fabrication::ChoiceValue& type = templateRecord.proposedStartType;
    if (type.is(CHOICE(ProposedType, weeks)))
        proposedStartDateEntry.setPlusWeeks(todayDate(), count);
    else if (type.is(CHOICE(ProposedType, months)))
        proposedStartDateEntry.setPlusMonths(todayDate(), count);
    else
        proposedStartDateEntry.setPlusDays(todayDate(), count);
}

void EditEventTemplatePage::endPreview()
{
    std::int32_t count = 0;
    if (!proposedEndCountEntry.numberIfSet(count) || templateRecord.proposedEndType.isNull() ||
        templateRecord.proposedEndType.is(CHOICE(ProposedType, date)))
        return;
    // A training plan's end follows its own start; every other template's counts from today.
    odbc::Date from =
        templateRecord.type.is(CHOICE(EventType, trainingPlan)) ? templateRecord.proposedStartDate.date() : todayDate();
    const fabrication::ChoiceValue& type = templateRecord.proposedEndType;
    if (type.is(CHOICE(ProposedType, weeks)))
        proposedEndDateEntry.setPeriodEndWeeks(from, count);
    else if (type.is(CHOICE(ProposedType, months)))
        proposedEndDateEntry.setPeriodEndMonths(from, count);
    else
        proposedEndDateEntry.setPeriodEndDays(from, count);
}

void EditEventTemplatePage::writeForm(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    form.writeEntry(nameEntry);
    if (templateRecord.builtin.isPresent()) {
        _builtin = true;
        form.writeFieldLabel(com::String("Built in"), true);
        form.writeText(templatepages::spacedWords(templateRecord.builtin.name.storage().toString()));
        form.writeEntryAutoLabel(isEnabledEntry);
    }
    if (_builtin)
        form.writeValueWithLabel(templateRecord.type);
    else
        form.writeEntry(typeEntry);
    form.writeEntry(subjectEntry);
    form.writeEntry(modulesEntry);
    if (_builtin)
        form.writeValueWithLabel(templateRecord.moduleType);
    else
        form.writeEntry(moduleTypeEntry);
    form.writeEntry(markEntry);
    form.writeMarker(_markNote);
    form.writeLabelOf(templateRecord.proposedStartDate);
    form.makeDocument(proposedStartTypeEntry);
    form.writeText(com::String(" "));
    form.makeDocument(proposedStartCountEntry);
    form.writeText(com::String(" "));
    form.makeDocument(proposedStartDateEntry);
    form.writeLabelOf(templateRecord.proposedEndDate);
    form.makeDocument(proposedEndTypeEntry);
    form.writeText(com::String(" "));
    form.makeDocument(proposedEndCountEntry);
    form.writeText(com::String(" "));
    form.makeDocument(proposedEndDateEntry);
    for (fabrication::Entry* each :
         {static_cast<fabrication::Entry*>(&typeEntry), static_cast<fabrication::Entry*>(&moduleTypeEntry),
          static_cast<fabrication::Entry*>(&markEntry), static_cast<fabrication::Entry*>(&proposedStartTypeEntry),
          static_cast<fabrication::Entry*>(&proposedEndTypeEntry)})
        entryChangedOwn(each, false, false);
}

void EditEventTemplatePage::entryChangedOwn(fabrication::Entry* entry, bool, bool valid)
{
    if (entry == &typeEntry) {
        if (_builtin) {
            modulesEntry.setEnabled(false);
            moduleTypeEntry.setEnabled(false);
            return;
        }
        modulesEntry.setEnabled(takesModules());
        moduleTypeEntry.setEnabled(templateRecord.type.is(CHOICE(EventType, training)));
        // Whether the two may stay empty follows the type: "---" is offered only while it may be
        // kept, so that a box the save would refuse never shows it chosen.
        for (fabrication::ChoiceEntry* each : {&modulesEntry, &moduleTypeEntry}) {
            each->prepare(false);
            if (!allowsNull(each))
                each->removeNone();
        }
        if (templateRecord.type.is(CHOICE(EventType, training))) {
        } else if (referencingType()) {
            moduleTypeEntry.setChoice(CHOICE(ModuleEventType, referenced));
        } else if (templateRecord.type.isOneOf(CHOICE(EventType, trainingPlan),
                                               CHOICE(EventType, trainingPlanRevised))) {
            moduleTypeEntry.setChoice(CHOICE(ModuleEventType, scheduled));
        } else {
            modulesEntry.clear();
            moduleTypeEntry.clear();
        }
        return;
    }
    if (entry == &moduleTypeEntry || entry == &markEntry) {
        // The option list carries the marks' names alone; their type decides the proposed end.
        if (entry == &markEntry && !templateRecord.mark.isNull())
            templateRecord.mark.reloadReferred();
        const bool assessed = templateRecord.moduleType.is(CHOICE(ModuleEventType, assessed));
        markEntry.setEnabled(assessed);
        if (entry == &moduleTypeEntry) {
            if ((assessed && offersNoMark()) != _saysNoMarks)
                _markNote.rewrite(this);
            if (!assessed)
                markEntry.clear();
            const bool scheduled = templateRecord.moduleType.is(CHOICE(ModuleEventType, scheduled));
            proposedStartTypeEntry.setEnabled(scheduled);
            if (!scheduled)
                proposedStartTypeEntry.clear();
        }
        proposedEndTypeEntry.setEnabled(endTypeAllowed());
        if (!endTypeAllowed())
            proposedEndTypeEntry.clear();
        return;
    }
    if (entry == &proposedStartTypeEntry) {
        const fabrication::ChoiceValue& type = templateRecord.proposedStartType;
        const bool byCount = !type.isNull() && !type.is(CHOICE(ProposedType, date));
        proposedStartCountEntry.setEnabled(byCount);
        proposedStartDateEntry.setEnabled(type.is(CHOICE(ProposedType, date)));
        std::int32_t count = 0;
        if (byCount && proposedStartCountEntry.numberIfSet(count)) {
            startPreview();
            endPreview();
        }
        return;
    }
    if (entry == &proposedStartCountEntry) {
        std::int32_t count = 0;
        if (proposedStartCountEntry.numberIfSet(count)) {
            startPreview();
            endPreview();
        }
        return;
    }
    if (entry == &proposedStartDateEntry) {
        if (valid)
            endPreview();
        return;
    }
    if (entry == &proposedEndTypeEntry) {
        const fabrication::ChoiceValue& type = templateRecord.proposedEndType;
        const bool byCount = !type.isNull() && !type.is(CHOICE(ProposedType, date));
        proposedEndCountEntry.setEnabled(byCount);
        proposedEndDateEntry.setEnabled(type.is(CHOICE(ProposedType, date)));
        if (byCount)
            endPreview();
        return;
    }
    if (entry == &proposedEndCountEntry)
        endPreview();
}

bool EditEventTemplatePage::allowsNull(fabrication::Entry* entry)
{
    if (entry == &modulesEntry)
        return _builtin || !takesModules();
    if (entry == &moduleTypeEntry)
        return _builtin || !templateRecord.type.is(CHOICE(EventType, training));
    return EditPage::allowsNull(entry);
}

bool EditEventTemplatePage::accepts(fabrication::Entry* entry)
{
    if (entry == &moduleTypeEntry && templateRecord.type.is(CHOICE(EventType, training)) &&
        templateRecord.moduleType.is(CHOICE(ModuleEventType, referenced)))
        return showAttention(framework::localize(com::String(
            "{EventTemplate.moduleType} cannot be {ModuleEventType.referenced} when {EventTemplate.type} is "
            "{EventType.training}")));
    return EditPage::accepts(entry);
}

fabrication::LinkRule EditEventTemplatePage::saveRule()
{
    return entryRight(CHOICE(Entry, eventTemplate), isAdding() ? fabrication::Right::Add : fabrication::Right::Edit);
}

void EditEventTemplatePage::afterStore()
{
    auto settle = [](fabrication::ChoiceValue& type, fabrication::NumberValue& count, fabrication::DateValue& date) {
        if (type.isNull()) {
            count.setNull();
            date.setNull();
        } else if (type.is(CHOICE(ProposedType, date))) {
            count.setNull();
        } else {
            date.setNull();
        }
    };
    settle(templateRecord.proposedStartType, templateRecord.proposedStartCount, templateRecord.proposedStartDate);
    settle(templateRecord.proposedEndType, templateRecord.proposedEndCount, templateRecord.proposedEndDate);
}

// ---- The delete page ----------------------------------------------------------------------------

DeleteEventTemplatePage::DeleteEventTemplatePage() : DeletePage(templateRecord, com::String("Delete {EventTemplate}?"))
{
    templateRecord.builtin.setDeleteWithParent(false);
}

DeleteEventTemplatePage* DeleteEventTemplatePage::create(var::Identity* identity)
{
    auto* page = new DeleteEventTemplatePage();
    page->autorelease();
    page->setIdentity(identity);
    return page;
}

void DeleteEventTemplatePage::dealloc() { DeletePage::dealloc(); }

fabrication::LinkRule DeleteEventTemplatePage::deleteRule()
{
    return entryRight(CHOICE(Entry, eventTemplate), fabrication::Right::Delete);
}

void DeleteEventTemplatePage::writeQuestion(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    form.writeValueWithLabel(templateRecord.name);
}

fabrication::Right ViewEventTemplatePage::pageRight()
{
    return entryRight(schema::item::Entry_eventTemplate, fabrication::Right::View);
}
