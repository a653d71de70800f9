/*
 * Editing and viewing of training events, with one reference number for each kind of outside
 * reference beside the module grids. When a record is loaded, the editor adds a row for each
 * reference type the event lacks, so that the form can offer a number field for it; after storing,
 * the rows left without a number are marked not present again. The view reads the stored
 * references with its own query and so lists just those. Both delegates are made by a static
 * create function that attaches them to their page.
 */
#include "Events/EditEventTraining.h"

#include <set>

#include "Application/LinkRights.h"
#include "Events/EditEventPage.h"
#include "Events/ViewEventPage.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "records/Query.h"
#include "values/varVariable.h"

namespace {

// The kinds of outside reference, by name.
class ReferenceTypes : public fabrication::Query {
public:
    // The sort term is built from byName and name, so those two must stay declared before it:
    // members are constructed in the order of their declaration.
    ReferenceTypes()
        : Query(schema::table::EventReferenceType), name(*this, schema::column::EventReferenceType_name),
          byName(*this, fabrication::Sort::Identity), byNameTerm(byName, name)
    {}
    fabrication::StringValue name;
    fabrication::Sort byName;
    fabrication::SortBy byNameTerm;
};

}  // namespace

EditEventDelegate_training::Reference::Reference(EditEventPage& page, EventAlter::Reference& record)
    : EntryRecord(page, record), numberEntry(*this, record.number), _child(record)
{}

EditEventDelegate_training::EditEventDelegate_training(EditEventPage& page, Item* type)
    : EditEventDelegate_train(page, type), referenceRows(page, page.record.references), scheduledGrid(*this),
      trainedGrid(*this), assessedGrid(*this), withdrawnGrid(*this)
{}

void EditEventDelegate_training::create(EditEventPage& page, Item* type)
{
    // This reference ends with the function, so the delegate lives on through what attach() sets
    // up.
    com::Retained<EditEventDelegate_training> delegate;
    delegate.adopt(new EditEventDelegate_training(page, type));
    delegate->attach();
}

// Collects the types the record already has, then adds a row for each other type, in name order.
// With types 1, 2 and 3 and a stored reference of type 2, rows are added for 1 and 3. The base
// class runs last and so finds the full list.
void EditEventDelegate_training::afterLoad()
{
    std::set<std::int32_t> held;
    fabrication::RecordChildren<EventAlter, EventAlter::Reference>::Iterate each(record().references);
    while (EventAlter::Reference* child = each.next())
        if (!child->type.isNull())
            held.insert(child->type.identity());
    ReferenceTypes types;
    types.selectSorted(&types.byName);
    while (types.fetch()) {
        // Two stored rows of one type count once in the set, and a row without a type counts for
        // none.
        if (held.count(types.identity()) != 0)
            continue;
        EventAlter::Reference* added = nullptr;
        record().references.addNew(added);
        added->type.set(types);
        added->record().setPresent(true);
    }
    types.close();
    EditEventDelegate_train::afterLoad();
}

void EditEventDelegate_training::afterPrepare()
{
    EditEventDelegate_train::afterPrepare();
    recomputeFromBaseDate();
}

// Presence is set both ways: a row added by afterLoad stays when a number was typed into it and
// goes when it was left blank. The null test comes first, so the text is asked of a held number
// only.
void EditEventDelegate_training::afterStore()
{
    // A reference without a number is not kept: a cleared number deletes its row.
    fabrication::RecordChildren<EventAlter, EventAlter::Reference>::Iterate each(record().references);
    while (EventAlter::Reference* child = each.next())
        child->record().setPresent(!child->number.isNull() && !child->number.displayText().isEmpty());
}

void EditEventDelegate_training::fillNewFromEnrolment() { page().fillSelectedModules(); }

void EditEventDelegate_training::writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form)
{
    writeDate(form);
    writeTrainer(form);
    writeSubjectAndComment(form);
    const std::vector<Reference*> references =
        editeventmodules::rowsOf<Reference>(referenceRows, "reference->as<Reference>(entry)");
    if (!references.empty()) {
        form.writeSubheading(com::String("References"));
        for (Reference* row : references) {
            form.writeFieldLabel(row->child().type.name.displayText(), true);
            form.writeField(row->numberEntry);
        }
    }
    form.closeBlock();
    // Counted over the modules of the whole event, not of one grid. With no modules the trained
    // grid alone is passed true; from the first module on, all four grids are passed false.
    const bool none = record().modules.count() == 0;
    scheduledGrid.writeSectionOrAddLink(section, false);
    trainedGrid.writeSectionOrAddLink(section, none);
    assessedGrid.writeSectionOrAddLink(section, false);
    withdrawnGrid.writeSectionOrAddLink(section, false);
}

// Grids are matched by the address of their type item, so the target must be the same object the
// grid holds. A target that belongs to none of the four grids changes nothing.
void EditEventDelegate_training::moveModules(Item* target, const std::vector<EditEventDelegate::Module*>& moved)
{
    for (ModuleGrid* grid :
         std::initializer_list<ModuleGrid*>{&scheduledGrid, &trainedGrid, &assessedGrid, &withdrawnGrid})
        if (grid->type() == target)
            grid->selectRows(moved);
}

void ViewEventDelegate_training::create(ViewEventPage& page, Item* type)
{
    com::Retained<ViewEventDelegate_training> delegate;
    delegate.adopt(new ViewEventDelegate_training(page, type));
    delegate->attach();
}

namespace {

// The references of one event, by type.
class ReferenceQuery : public fabrication::Query {
public:
    ReferenceQuery()
        : Query(schema::table::EventReference), event(*this, schema::column::EventReference_event),
          number(*this, schema::column::EventReference_number), type(*this, schema::column::EventReference_type),
          byType(*this, fabrication::Sort::Identity), byTypeTerm(byType, type)
    {}
    fabrication::ReferValue event;
    fabrication::StringValue number;
    EventReferenceTypeRefer type;
    fabrication::Sort byType;
    fabrication::SortBy byTypeTerm;
};

}  // namespace

void ViewEventDelegate_training::write(fabrication::SectWriter& section, fabrication::FormWriter& form)
{
    writeHeader(form);
    writeTrainer(form);
    writeFooter(form);
    ReferenceQuery references;
    // An event without an identity is looked up as 0, which keeps the condition in place instead
    // of reading the references of all events.
    references.event.whereEquals(eventIdentity() != nullptr ? eventIdentity()->identity() : 0);
    references.selectSorted(&references.byType);
    while (references.fetch())
        form.writeTextWithValue(references.type.name.displayText(), references.number);
    references.close();
    form.closeBlock();
    writeTrainingGrids(section);
}

void ViewEventDelegate_training::writeMenu(fabrication::MenuWriter& writer)
{
    // linkAction() goes with the link just written, so the two calls must stay together and in
    // this order.
    writer.link(page().typeRight(fabrication::Right::Edit), com::String("Convert to {EventType.contact}"));
    writer.linkAction().bind(this, &ViewEventDelegate_training::convertToContact);
}

// Detaching comes last because the page and the event identity are still needed to open the
// editor, and the extra reference keeps this object alive until the detach has returned.
void ViewEventDelegate_training::convertToContact(qv::Link*)
{
    // The view is made again for the contact event the editor leaves behind.
    com::Retained<ViewEventDelegate_training> self(this);
    EditEventPage::openAsContact(page(), eventIdentity());
    detach();
}
