/*
 * Draws the enrolment view's tabs that list module enrolments with one or two attributes, and
 * changes those attributes on the highlighted rows. A tab hands its grid to writeTab, which
 * restricts the rows and writes them. From there a "Set" link opens a list, the chosen entry calls
 * an apply method, and that stores the value through a small record holding only the attribute and
 * its flag. In the reference lists a value of 0 stands for the first entry, the enrolment's
 * default or none, while concession codes travel as objects. The enrolment, its defaults and its
 * state come from the shared common state, and the trainers tab only displays.
 */
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "Application/Application.h"
#include "Application/LinkRights.h"
#include "Application/PageFactories.h"
#include "Application/Permissions.h"
#include "Application/Policy.h"
#include "Enrolments/ViewEnrolmentPage.h"
#include "Enrolments/ViewEnrolmentTabs.h"
#include "ModuleEnrolmentRows.h"
#include "TabValues.h"
#include "core/comObject.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/GridWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "records/Query.h"
#include "records/Record.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"
#include "schema/Localize.h"
#include "schema/ModelOfClassification.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableField.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/ModelOfTableRefer.h"
#include "schema/ModelOfTableString.h"
#include "schema/PickList.h"
#include "toolkit/qvElect.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvProcess.h"
#include "toolkit/qvWrite.h"
#include "ui/winFont.h"

namespace {

// A module enrolment's reference attribute with its is-default flag, loaded and saved alone.
class AttributeRow : public fabrication::Record {
public:
    // Pass a null flag for an attribute that has no is-default column. The flag value is then not
    // created, so the record touches the reference alone.
    AttributeRow(framework::ModelOfTableRefer* column, framework::ModelOfTableBoolean* flag)
        : Record(schema::table::ModuleEnrolment), value(*this, column)
    {
        if (flag != nullptr)
            isDefault = std::make_unique<fabrication::BooleanValue>(*this, flag);
    }
    fabrication::ReferValue value;
    // Empty when the attribute has no flag column, so test it before use.
    std::unique_ptr<fabrication::BooleanValue> isDefault;
};

// The marker of a value that follows the enrolment's default, as the forms draw it.
void writeGridMarker(fabrication::GridWriter& writer)
{
    // Taken before the font changes, so that what it remembers is the cell's own font and not the
    // symbol font.
    qv::RememberFont font(writer.write());
    font.set(win::Font::windings(1000));
    writer.write()->character('\xAB');
}

}  // namespace

// ---- The family's grid ------------------------------------------------------------------------

ViewEnrolmentAttributeGrid::ViewEnrolmentAttributeGrid(ViewEnrolmentPage& page, ViewEnrolmentCommon& state)
    : ModuleEnrolmentsGrid(page, 0), _page(&page), _common(&state)
{}

// The links and the check before a change both use this right, so a link is not offered under one
// right and its change tested under another.
fabrication::Right ViewEnrolmentAttributeGrid::editRight()
{
    return entryRight(schema::item::Entry_moduleEnrolment, fabrication::Right::Edit);
}

// Stores plain pointers to the attribute, its value and its flag, so all of them must live as long
// as the grid. The grids here pass their own members, from the constructor body, when those
// members already exist. A null flag means the column has no default marker.
void ViewEnrolmentAttributeGrid::addAttribute(Attribute& attribute, fabrication::Value& value,
                                              fabrication::BooleanValue* isDefault)
{
    attribute.value = &value;
    attribute.isDefault = isDefault;
    addCustomColumn(attribute.key);
    _attributes.push_back(&attribute);
}

// Finds the column by the address of its key, not by content. Keys that belong to no attribute go
// on to the base grid, which draws its own custom columns.
void ViewEnrolmentAttributeGrid::writeCustomItemCell(fabrication::GridWriter& writer, const CustomColumn& key)
{
    for (Attribute* attribute : _attributes)
        if (&attribute->key == &key) {
            // A null flag value counts as not following the default.
            if (attribute->isDefault != nullptr && !attribute->isDefault->isNull() &&
                attribute->isDefault->storage().value() != 0)
                writeGridMarker(writer);
            // Tested apart from the marker: a row that follows an empty default shows the marker
            // with no text after it.
            if (!attribute->value->isNull())
                writer.writeValue(*attribute->value);
            return;
        }
    ModuleEnrolmentsGrid::writeCustomItemCell(writer, key);
}

// The title comes from the value's own column, so an attribute needs no separate header text.
void ViewEnrolmentAttributeGrid::writeCustomHeader(fabrication::GridWriter& writer, const CustomColumn& key)
{
    for (Attribute* attribute : _attributes)
        if (&attribute->key == &key) {
            writer.writeValueTitle(*attribute->value);
            return;
        }
    ModuleEnrolmentsGrid::writeCustomHeader(writer, key);
}

// Writes the legend, when there is one, then the grid. The conditions must be in place before the
// grid is written: folders are limited to the course and items to the enrolment.
void ViewEnrolmentAttributeGrid::writeTab(fabrication::SectWriter& section, fabrication::FormWriter& form,
                                          const com::String& legend)
{
    if (!legend.isEmpty()) {
        // A label would end in ":"; the legend stands in a cell of its own.
        form.newWideCell();
        form.writeDefaultMarker();
        form.writeText(legend);
    }
    // The grid belongs to the tab and may be written many times, so the conditions of the previous
    // write are dropped first.
    folders.Where::clear();
    folders.course.whereEquals(_common->course);
    items.Where::clear();
    items.enrolment.whereEquals(_common->enrolment->identity());
    section.writeGridEntry(*this);
}

// Leaves the action unbound. The caller has to bind linkAction straight afterwards, before another
// link is written, as the menus below do.
void ViewEnrolmentAttributeGrid::writeSetLink(fabrication::MenuWriter& writer, const char* text)
{
    writer.writeLink(editRight(), false, true, com::String(text));
    writer.setLinkEnabled({fabrication::aRowHighlighted(hasSelectedItem())});
}

// Reads a whole table as choices, sorted by name. The table must have a string field called
// "name"; a field that is missing or of another type raises an assertion. A row with a null name
// gives an empty text.
std::vector<ViewEnrolmentAttributeGrid::Choice> ViewEnrolmentAttributeGrid::namedRows(framework::ModelOfTable* table,
                                                                                      bool unarchivedOnly)
{
    com::AutoreleaseScope scope;
    fabrication::Query rows(table);
    framework::ModelOfTableField* field = nullptr;
    framework::ModelOfTableString* column = nullptr;
    if (!table->findFieldByName(field, com::Atom::intern("name")) || !field->asString(column))
        throw e::Assertion("name", __FILE__, __LINE__);
    fabrication::StringValue name(rows, column);
    fabrication::Sort byName(rows, com::String("{name}"), com::Atom::intern("name"));
    fabrication::SortBy term(byName, name);
    if (unarchivedOnly)
        rows.addNotArchived();
    std::vector<Choice> found;
    rows.selectSorted(&byName);
    while (rows.fetch()) {
        // Only text and value are filled in. The detail, object and mark keep their initial state,
        // so these entries are never shown as the default.
        Choice choice;
        choice.text = viewenrolment::textOf(name);
        choice.value = rows.identity();
        found.push_back(std::move(choice));
    }
    rows.close();
    return found;
}

// Shows the choices under the link, each calling apply with its value and object. An "Other..."
// entry leads to the picker page when the choices do not fit, or whenever pickerAlways is set. A
// null picker gives no such entry.
void ViewEnrolmentAttributeGrid::showList(qv::Link* link, std::vector<Choice> choices, const Apply& apply,
                                          const char* picker, bool pickerAlways)
{
    qv::Elect* elect = qv::Elect::create();
    const size_t room = qv::Elect::Capacity;
    const bool overflow = choices.size() > room;
    // When the choices overflow, the last place is kept for "Other...". With a capacity of 10, ten
    // choices are all listed, while eleven give nine choices and "Other...".
    for (size_t at = 0; at < choices.size() && at < (overflow ? room - 1 : room); ++at) {
        const Choice& choice = choices[at];
        elect->addItem(choice.text);
        if (!choice.detail.isEmpty())
            elect->setItemDetail(choice.detail);
        elect->setItemMarked(choice.marked);
        elect->setItemValue(choice.value);
        if (choice.object)
            elect->setItemObject(choice.object);
        elect->setItemClosure(apply);
    }
    // The picker answers long after this method has returned, so the action and the page name are
    // kept in members. The next list replaces them.
    _picked = apply;
    _picker = picker;
    if (picker != nullptr && (overflow || pickerAlways)) {
        elect->addItem(com::String("Other..."));
        elect->setItemClosure(Apply(this, &ViewEnrolmentAttributeGrid::otherChosen));
    }
    _page->showElect(elect, link);
}

void ViewEnrolmentAttributeGrid::otherChosen(int, com::Object*)
{
    if (_picker == nullptr)
        return;
    // The same identity goes to the picker as its argument and to the completion as its object. It
    // starts at 0, so an answer left untouched reads as nothing chosen.
    com::Retained<var::Identity> answer = var::Identity::create(0);
    PageArguments arguments;
    arguments.number = _common->enrolment->identity();
    arguments.object = answer;
    qv::Process* process = qv::Process::create(nullptr);
    process->appendStep(PageFactories::makePage(_picker, arguments));
    process->setCompletion(qv::Page::Completion(this, &ViewEnrolmentAttributeGrid::pickerAnswered), answer);
    startProcess(process);
}

// Passes a picked identity to the action remembered by showList, just as if it had been in the
// list. Here 0 means no choice and leaves the rows alone; it does not mean the default, as it does
// for a list entry.
void ViewEnrolmentAttributeGrid::pickerAnswered(qv::Page*, com::Object* answer, bool&)
{
    auto* picked = dynamic_cast<var::Identity*>(answer);
    if (picked != nullptr && picked->identity() != 0)
        _picked.call(picked->identity(), nullptr);
}

namespace {

// The change of a reference attribute: a value of 0 stores the fallback (null for 0) with the
// flag set, any other value that value with the flag clear.
auto referenceChange(int value, std::int32_t fallback)
{
    // Captures by value because the lambda is returned and used after the parameters are gone.
    return [value, fallback](AttributeRow& row) {
        // With a fallback of 7, a value of 12 stores 12 and clears the flag, and a value of 0
        // stores 7 and sets it. With both 0 the reference becomes null.
        const std::int32_t stored = value != 0 ? value : fallback;
        if (stored != 0)
            row.value.storeIdentity(stored);
        else
            row.value.setNull();
        // Written for either choice, so that picking a specific value also ends an earlier link to
        // the default. Choosing the very value that happens to be the default still clears the
        // flag.
        if (row.isDefault)
            row.isDefault->storage().setBoolean(value == 0);
    };
}

}  // namespace

// Makes the same change as applyReference, but on the set of rows the caller names instead of the
// rows highlighted in the grid.
void ViewEnrolmentAttributeGrid::writeReference(adt::Set<unsigned int>* rows, framework::ModelOfTableRefer* column,
                                                framework::ModelOfTableBoolean* flag, int value, std::int32_t fallback)
{
    viewenrolment::applyToRows<AttributeRow>(rows, referenceChange(value, fallback), column, flag);
}

void ViewEnrolmentAttributeGrid::applyReference(framework::ModelOfTableRefer* column,
                                                framework::ModelOfTableBoolean* flag, int value, std::int32_t fallback)
{
    // Chosen in the list the link showed, after its right may have gone.
    refuseRight(editRight(), "Edit {ModuleEnrolment}");
    // The column and flag are passed on for the constructor of AttributeRow, so one record type
    // serves all the reference attributes.
    viewenrolment::applyToHighlighted<AttributeRow>(*this, referenceChange(value, fallback), column, flag);
}

// ---- Delivery and assessment methods ------------------------------------------------------------

ViewEnrolment_deliveryMethods::ModuleGrid::ModuleGrid(ViewEnrolmentPage& page, ViewEnrolmentCommon& state)
    : ViewEnrolmentAttributeGrid(page, state),
      assessmentMethod(items, schema::column::ModuleEnrolment_assessmentMethod),
      assessmentMethodIsDefault(items, schema::column::ModuleEnrolment_assessmentMethodIsDefault),
      deliveryMethod(items, schema::column::ModuleEnrolment_deliveryMethod),
      deliveryMethodIsDefault(items, schema::column::ModuleEnrolment_deliveryMethodIsDefault),
      withAssessment(Policy::global().get(Policy::trainingPlanMethod))
{
    // The order of these calls is the order in which the columns are added. The assessment values
    // are bound whatever the policy says; only their column and menu link depend on it.
    addAttribute(deliveryColumn, deliveryMethod, &deliveryMethodIsDefault);
    if (withAssessment)
        addAttribute(assessmentColumn, assessmentMethod, &assessmentMethodIsDefault);
}

void ViewEnrolment_deliveryMethods::ModuleGrid::writeGridMenu(fabrication::MenuWriter& writer, bool focused)
{
    writeViewLink(writer, focused, false);
    writeSetLink(writer, "Set {DeliveryMethod} as");
    writer.linkAction().bind(this, &ModuleGrid::showDeliveryMethods);
    // Follows the setting read when the grid was constructed, so the menu and the columns stay in
    // step for the life of the grid.
    if (withAssessment) {
        writeSetLink(writer, "Set {AssessmentMethod} as");
        writer.linkAction().bind(this, &ModuleGrid::showAssessmentMethods);
    }
    writeSortMenus(writer);
}

void ViewEnrolment_deliveryMethods::ModuleGrid::showDeliveryMethods(qv::Link* link)
{
    // The default leads the list, marked and with the value 0, which applyReference turns into the
    // default's identity with the flag set.
    std::vector<Choice> choices{Choice{_common->defaultDeliveryMethodName, com::String(), 0, nullptr, true}};
    for (Choice& each : namedRows(schema::table::DeliveryMethod, true))
        choices.push_back(std::move(each));
    showList(link, std::move(choices), Apply(this, &ModuleGrid::applyDeliveryMethod), "SelectDeliveryMethodPage");
}

// Takes the default from the common state at the moment of choosing, not from when the list was
// shown.
void ViewEnrolment_deliveryMethods::ModuleGrid::applyDeliveryMethod(int value, com::Object*)
{
    applyReference(schema::column::ModuleEnrolment_deliveryMethod,
                   schema::column::ModuleEnrolment_deliveryMethodIsDefault, value, _common->defaultDeliveryMethod);
}

void ViewEnrolment_deliveryMethods::ModuleGrid::showAssessmentMethods(qv::Link* link)
{
    std::vector<Choice> choices{Choice{_common->defaultAssessmentMethodName, com::String(), 0, nullptr, true}};
    // As with delivery methods, archived rows are left out of the choices.
    for (Choice& each : namedRows(schema::table::AssessmentMethod, true))
        choices.push_back(std::move(each));
    showList(link, std::move(choices), Apply(this, &ModuleGrid::applyAssessmentMethod), "SelectAssessmentMethodPage");
}

void ViewEnrolment_deliveryMethods::ModuleGrid::applyAssessmentMethod(int value, com::Object*)
{
    applyReference(schema::column::ModuleEnrolment_assessmentMethod,
                   schema::column::ModuleEnrolment_assessmentMethodIsDefault, value, _common->defaultAssessmentMethod);
}

// Asks the policy directly for the title, because the base class is constructed before the grid
// and its withAssessment cannot be read yet.
ViewEnrolment_deliveryMethods::ViewEnrolment_deliveryMethods(ViewEnrolmentPage& owner, ViewEnrolmentCommon& state)
    : ViewEnrolmentCommonTab(owner, state,
                             Policy::global().get(Policy::trainingPlanMethod)
                                 ? "{DeliveryMethod|s} and {AssessmentMethod|s}"
                                 : "{DeliveryMethod|s}",
                             true),
      grid(owner, state)
{}

void ViewEnrolment_deliveryMethods::write(fabrication::SectWriter& section, fabrication::FormWriter& form)
{
    grid.writeTab(section, form,
                  com::String(grid.withAssessment ? " Indicates the {DeliveryMethod} or {AssessmentMethod}"
                                                  : " Indicates the {DeliveryMethod}"));
}

// ---- Delivery locations -----------------------------------------------------------------------------

ViewEnrolment_deliveryLocations::ModuleGrid::ModuleGrid(ViewEnrolmentPage& page, ViewEnrolmentCommon& state)
    : ViewEnrolmentAttributeGrid(page, state),
      deliveryLocation(items, schema::column::ModuleEnrolment_deliveryLocation),
      deliveryLocationIsDefault(items, schema::column::ModuleEnrolment_deliveryLocationIsDefault)
{
    addAttribute(column, deliveryLocation, &deliveryLocationIsDefault);
}

void ViewEnrolment_deliveryLocations::ModuleGrid::writeGridMenu(fabrication::MenuWriter& writer, bool focused)
{
    writeViewLink(writer, focused, false);
    writeSetLink(writer, "Set {ModuleEnrolment.deliveryLocation} as");
    writer.linkAction().bind(this, &ModuleGrid::showLocations);
    writeSortMenus(writer);
}

// One choice does not overflow the list by itself, so the last argument is needed to make
// "Other..." appear.
void ViewEnrolment_deliveryLocations::ModuleGrid::showLocations(qv::Link* link)
{
    std::vector<Choice> choices{
        Choice{_common->defaultDeliveryLocationName, _common->defaultDeliveryLocationIdentifier, 0, nullptr, true}};
    // The default, then "Other...": every location through the picker.
    showList(link, std::move(choices), Apply(this, &ModuleGrid::applyLocation), "SelectDeliveryLocationPage", true);
}

void ViewEnrolment_deliveryLocations::ModuleGrid::applyLocation(int value, com::Object*)
{
    applyReference(schema::column::ModuleEnrolment_deliveryLocation,
                   schema::column::ModuleEnrolment_deliveryLocationIsDefault, value, _common->defaultDeliveryLocation);
}

ViewEnrolment_deliveryLocations::ViewEnrolment_deliveryLocations(ViewEnrolmentPage& owner, ViewEnrolmentCommon& state)
    : ViewEnrolmentCommonTab(owner, state, "{ModuleEnrolment.deliveryLocation|s}", true), grid(owner, state)
{}

void ViewEnrolment_deliveryLocations::write(fabrication::SectWriter& section, fabrication::FormWriter& form)
{
    grid.writeTab(section, form, com::String(" Indicates the {Enrolment.defaultDeliveryLocation}"));
}

// ---- Fundings -----------------------------------------------------------------------------------

ViewEnrolment_fundings::ModuleGrid::ModuleGrid(ViewEnrolmentPage& page, ViewEnrolmentCommon& state)
    : ViewEnrolmentAttributeGrid(page, state), funding(items, schema::column::ModuleEnrolment_funding),
      fundingIsDefault(items, schema::column::ModuleEnrolment_fundingIsDefault)
{
    addAttribute(column, funding, &fundingIsDefault);
}

// Lets the base write the marker and the funding, then adds the contract, if there is one, in the
// same cell: a contract of "A12" adds " # A12". The null test comes first because the contract is
// reached through the funding.
void ViewEnrolment_fundings::ModuleGrid::writeCustomItemCell(fabrication::GridWriter& writer, const CustomColumn& key)
{
    ViewEnrolmentAttributeGrid::writeCustomItemCell(writer, key);
    if (&key == &column.key && !funding.isNull() && !viewenrolment::textOf(funding.apprenticeshipContract).isEmpty())
        writer.writeText(com::String::formatted(" # %s", viewenrolment::textOf(funding.apprenticeshipContract).text()));
}

void ViewEnrolment_fundings::ModuleGrid::writeGridMenu(fabrication::MenuWriter& writer, bool focused)
{
    writeViewLink(writer, focused, false);
    writeSetLink(writer, "Set {Funding} as");
    writer.linkAction().bind(this, &ModuleGrid::showFundings);
    writeSortMenus(writer);
}

namespace {

// A funding's type name, with " # " and the contract for an apprenticeship.
com::String fundingText(const com::String& type, bool apprenticeship, const com::String& contract)
{
    if (!apprenticeship)
        return type;
    return com::String::formatted("%s # %s", type.text(), contract.text());
}

}  // namespace

// Offers the default, then the fundings of this enrolment alone. An apprenticeship is listed with
// its contract, which tells apart two fundings of the same type.
void ViewEnrolment_fundings::ModuleGrid::showFundings(qv::Link* link)
{
    std::vector<Choice> choices{
        Choice{fundingText(_common->defaultFundingTypeName, _common->defaultFundingIsApprenticeship,
                           _common->defaultFundingContract),
               com::String(), 0, nullptr, true}};
    {
        com::AutoreleaseScope scope;
        ViewEnrolmentPage::SummaryWriter::FundingQuery own;
        // Adds a further term to the sort the query already has, so fundings of one type come in
        // contract order. It must exist before selectSorted, and being declared after the query it
        // is destroyed before it.
        fabrication::SortBy byContract(own.byType, own.apprenticeshipContract);
        own.enrolment.whereEquals(_common->enrolment->identity());
        own.selectSorted(&own.byType);
        while (own.fetch()) {
            const bool apprenticeship =
                !own.type.isApprenticeship.isNull() && own.type.isApprenticeship.storage().value() != 0;
            choices.push_back(Choice{fundingText(viewenrolment::textOf(own.type.name), apprenticeship,
                                                 viewenrolment::textOf(own.apprenticeshipContract)),
                                     com::String(), own.identity(), nullptr, false});
        }
        own.close();
    }
    showList(link, std::move(choices), Apply(this, &ModuleGrid::applyFunding), "SelectFundingPage");
}

// Checks the choice before storing it, as it may come from the picker and not only from the list.
// A funding that is not the enrolment's is dropped without any change.
void ViewEnrolment_fundings::ModuleGrid::applyFunding(int value, com::Object*)
{
    // The value 0 needs no lookup, because it stands for the enrolment's default funding.
    if (value != 0) {
        // The funding must be the enrolment's own, whoever named it.
        com::AutoreleaseScope scope;
        ViewEnrolmentPage::SummaryWriter::FundingQuery own;
        own.enrolment.whereEquals(_common->enrolment->identity());
        // Both conditions apply together: a row comes back only if that funding exists and belongs
        // to this enrolment.
        own.Where::setIdentity(value);
        own.select();
        const bool found = own.fetch();
        own.close();
        if (!found)
            return;
    }
    applyReference(schema::column::ModuleEnrolment_funding, schema::column::ModuleEnrolment_fundingIsDefault, value,
                   _common->defaultFunding);
}

ViewEnrolment_fundings::ViewEnrolment_fundings(ViewEnrolmentPage& owner, ViewEnrolmentCommon& state)
    : ViewEnrolmentCommonTab(owner, state, "{Funding|s}", true), grid(owner, state)
{}

void ViewEnrolment_fundings::write(fabrication::SectWriter& section, fabrication::FormWriter& form)
{
    grid.writeTab(section, form, com::String(" Indicates the {Enrolment.defaultFunding}"));
}

// ---- Subcontractors ---------------------------------------------------------------------------------

ViewEnrolment_subcontractors::ModuleGrid::ModuleGrid(ViewEnrolmentPage& page, ViewEnrolmentCommon& state)
    : ViewEnrolmentAttributeGrid(page, state), subcontractor(items, schema::column::ModuleEnrolment_subcontractor)
{
    // Added as an ordinary item column, not as an attribute, so the base grid draws it and no
    // default marker is involved.
    addItemColumn(subcontractor);
}

void ViewEnrolment_subcontractors::ModuleGrid::writeGridMenu(fabrication::MenuWriter& writer, bool focused)
{
    writeViewLink(writer, focused, false);
    writeSetLink(writer, "Set {ModuleEnrolment.subcontractor} as");
    writer.linkAction().bind(this, &ModuleGrid::showSubcontractors);
    writeSortMenus(writer);
}

void ViewEnrolment_subcontractors::ModuleGrid::showSubcontractors(qv::Link* link)
{
    // Here 0 means none. The entry is not marked, since a subcontractor has no default to follow.
    std::vector<Choice> choices{Choice{com::String("No subcontractor"), com::String(), 0, nullptr, false}};
    // Passing false keeps archived subcontractors in the list, unlike the delivery and assessment
    // methods.
    for (Choice& each : namedRows(schema::table::Subcontractor, false))
        choices.push_back(std::move(each));
    showList(link, std::move(choices), Apply(this, &ModuleGrid::applySubcontractor), "SelectSubcontractorPage");
}

void ViewEnrolment_subcontractors::ModuleGrid::applySubcontractor(int value, com::Object*)
{
    // Without a flag column and with a fallback of 0, choosing "No subcontractor" simply sets the
    // reference to null.
    applyReference(schema::column::ModuleEnrolment_subcontractor, nullptr, value, 0);
}

ViewEnrolment_subcontractors::ViewEnrolment_subcontractors(ViewEnrolmentPage& owner, ViewEnrolmentCommon& state)
    : ViewEnrolmentCommonTab(owner, state, "{ModuleEnrolment.subcontractor|s}", true), grid(owner, state)
{}

void ViewEnrolment_subcontractors::write(fabrication::SectWriter& section, fabrication::FormWriter& form)
{
    grid.writeTab(section, form, com::String());
}

// ---- Trainers ---------------------------------------------------------------------------------------

ViewEnrolment_trainers::ModuleGrid::ModuleGrid(ViewEnrolmentPage& page, ViewEnrolmentCommon& state)
    : ViewEnrolmentAttributeGrid(page, state), trainer(items, schema::column::ModuleEnrolment_trainer)
{
    // The null flag means that no marker is drawn for trainers.
    addAttribute(column, trainer, nullptr);
}

// Offers viewing and sorting only; the trainer is not changed from this tab.
void ViewEnrolment_trainers::ModuleGrid::writeGridMenu(fabrication::MenuWriter& writer, bool focused)
{
    writeViewLink(writer, focused, false);
    writeSortMenus(writer);
}

ViewEnrolment_trainers::ViewEnrolment_trainers(ViewEnrolmentPage& owner, ViewEnrolmentCommon& state)
    : ViewEnrolmentCommonTab(owner, state, "{Trainer|s}", true), grid(owner, state)
{}

void ViewEnrolment_trainers::write(fabrication::SectWriter& section, fabrication::FormWriter& form)
{
    // An empty legend makes writeTab leave out the marker line, which would explain a marker this
    // grid never draws.
    grid.writeTab(section, form, com::String());
}

// ---- Concession types -------------------------------------------------------------------------

namespace {

// A module enrolment's concession code with its is-default flag, loaded and saved alone.
class ConcessionRow : public fabrication::Record {
public:
    // A concession is a classification code and not a reference, so it cannot use AttributeRow.
    // Here the flag column is always present.
    ConcessionRow()
        : Record(schema::table::ModuleEnrolment), code(*this, schema::column::ModuleEnrolment_concessionType),
          isDefault(*this, schema::column::ModuleEnrolment_concessionTypeIsDefault)
    {}
    fabrication::ClassificationValue code;
    fabrication::BooleanValue isDefault;
};

}  // namespace

ViewEnrolment_concessionTypes::ModuleGrid::ModuleGrid(ViewEnrolmentPage& page, ViewEnrolmentCommon& state)
    : ViewEnrolmentAttributeGrid(page, state), concessionType(items, schema::column::ModuleEnrolment_concessionType),
      concessionTypeIsDefault(items, schema::column::ModuleEnrolment_concessionTypeIsDefault)
{
    addAttribute(column, concessionType, &concessionTypeIsDefault);
}

// Replaces the base's drawing for this column, because the title depends on the enrolment's
// reporting state. Other columns keep the base behaviour.
void ViewEnrolment_concessionTypes::ModuleGrid::writeCustomItemCell(fabrication::GridWriter& writer,
                                                                    const CustomColumn& key)
{
    if (&key != &column.key) {
        ViewEnrolmentAttributeGrid::writeCustomItemCell(writer, key);
        return;
    }
    // Comes before the null test, so that a row following an empty default still shows its marker.
    if (viewenrolment::isYes(concessionTypeIsDefault))
        writeGridMarker(writer);
    if (concessionType.isNull())
        return;
    // The title in the enrolment's state; the code itself when the state has none for it.
    const com::String code = concessionType.code();
    com::String title;
    if (!concessionType.classification()->findTitle(code, title, _common->reportToState.toState()))
        title = code;
    writer.writeText(title);
}

void ViewEnrolment_concessionTypes::ModuleGrid::writeGridMenu(fabrication::MenuWriter& writer, bool focused)
{
    writeViewLink(writer, focused, false);
    writeSetLink(writer, "Set {ModuleEnrolment.concessionType} as");
    writer.linkAction().bind(this, &ModuleGrid::showCodes);
    writeSortMenus(writer);
}

// Builds the whole list once, default first, and leaves showFrom to present it in parts. The list
// stays in a member because "More..." needs it after this method has returned.
void ViewEnrolment_concessionTypes::ModuleGrid::showCodes(qv::Link* link)
{
    _codes.clear();
    _codes.push_back(Choice{_common->defaultConcessionTypeTitle, _common->defaultConcessionTypeCode, 0, nullptr, true});
    framework::ModelOfClassification* classification = concessionType.classification();
    const com::State state = _common->reportToState.toState();
    // A state-specific classification without a state offers the default alone.
    if (!classification->hasState() || _common->reportToState.isValid()) {
        framework::OptionList options;
        classification->fillOptions(options, false, com::String(), state, true);
        for (int i = 0; i < options.count(); ++i) {
            const framework::OptionList::Item& option = options.at(i);
            // An option without a code is passed over: choosing it would store null with the flag
            // clear, which is neither a code nor the default.
            if (option.code.isEmpty())
                continue;
            com::Retained<com::Object> code;
            // The action carries a number and an object but no string, so each code travels in an
            // object of its own. Adopting it takes over the reference that new created.
            code.adopt(new Code(option.code));
            _codes.push_back(Choice{option.text, option.code, 0, code, false});
        }
    }
    // Kept so that later parts of the list can open under the same link.
    _link = link;
    showFrom(0, nullptr);
}

// Shows the codes from a given index on. It has the signature of a list action so that "More..."
// can call it with the next index as its value.
void ViewEnrolment_concessionTypes::ModuleGrid::showFrom(int from, com::Object*)
{
    qv::Elect* elect = qv::Elect::create();
    const size_t room = qv::Elect::Capacity;
    // The sizes are unsigned, so an index beyond the end is caught here; a plain subtraction would
    // wrap round to a huge count.
    const size_t remaining = _codes.size() > size_t(from) ? _codes.size() - size_t(from) : 0;
    // One place is given up for "More..." only when the rest does not fit. With a capacity of 10
    // and 25 entries, the lists show entries 0 to 8, 9 to 17 and 18 to 24, and "More..." carries 9
    // and then 18.
    const size_t shown = remaining > room ? room - 1 : remaining;
    for (size_t at = size_t(from); at < size_t(from) + shown; ++at) {
        const Choice& choice = _codes[at];
        elect->addItem(choice.text);
        elect->setItemDetail(choice.detail);
        elect->setItemMarked(choice.marked);
        // The default has no object, and applyCode recognises it by that.
        if (choice.object)
            elect->setItemObject(choice.object);
        elect->setItemClosure(Apply(this, &ModuleGrid::applyCode));
    }
    if (shown < remaining) {
        elect->addItem(com::String("More..."));
        elect->setItemValue(from + static_cast<int>(shown));
        elect->setItemClosure(Apply(this, &ModuleGrid::showFrom));
    }
    _page->showElect(elect, _link.get());
}

// Tells the choices apart by the object, not the number: null is the default, a Code is that code,
// and an object of another type changes nothing.
void ViewEnrolment_concessionTypes::ModuleGrid::applyCode(int, com::Object* object)
{
    com::String code;
    bool isDefault = false;
    if (object == nullptr) {
        code = _common->defaultConcessionTypeCode;
        isDefault = true;
    } else if (auto* chosen = dynamic_cast<Code*>(object)) {
        code = chosen->code;
    } else {
        return;
    }
    // Chosen in the list the link showed, after its right may have gone.
    refuseRight(editRight(), "Edit {ModuleEnrolment}");
    viewenrolment::applyToHighlighted<ConcessionRow>(*this, [&code, isDefault](ConcessionRow& row) {
        // The enrolment's default may itself be empty, and is then stored as null with the flag
        // set.
        if (code.isEmpty())
            row.code.setNull();
        else
            row.code.set(code);
        // Written in both cases, so choosing a code by hand ends an earlier link to the default.
        row.isDefault.storage().setBoolean(isDefault);
    });
}

ViewEnrolment_concessionTypes::ViewEnrolment_concessionTypes(ViewEnrolmentPage& owner, ViewEnrolmentCommon& state)
    : ViewEnrolmentCommonTab(owner, state, "{ModuleEnrolment.concessionType|s}", true), grid(owner, state)
{}

void ViewEnrolment_concessionTypes::write(fabrication::SectWriter& section, fabrication::FormWriter& form)
{
    grid.writeTab(section, form, com::String(" Indicates the {Enrolment.defaultConcessionType}"));
}
