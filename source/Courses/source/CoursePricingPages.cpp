/*
 * Edits, shows and deletes the pricings of a course. A pricing has four fees, each with a method,
 * a rate and a total, and an amount for each of the installation's other fee types. On the edit
 * page the method rules its fee: it decides which money field is enabled, which may stay empty and
 * which is wiped before storing. Other fee types get a row on the form whether or not an amount is
 * stored, and after storing only those with an amount count as present. The view page loads its
 * pricing again whenever it is written and leads to the other two pages.
 */
#include "Courses/CoursePricingPages.h"

#include <vector>

#include "Application/Application.h"
#include "Application/LinkRights.h"
#include "Application/TableRights.h"
#include "Courses/ListCoursesPage.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/Entry.h"
#include "entries/FormWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "records/Query.h"

namespace {

// The installation's other fee types, by name.
class OtherFeeTypes : public fabrication::Query {
public:
    OtherFeeTypes()
        : Query(schema::table::OtherFee), name(*this, schema::column::OtherFee_name), byName(*this),
          _nameTerm(byName, name)
    {}

    fabrication::StringValue name;
    fabrication::Sort byName;

private:
    // Built from both the sort and the name, so it has to be declared after them: members are
    // constructed in the order of declaration.
    fabrication::SortBy _nameTerm;
};

// Choices are compared by the address of their schema item. With no choice made the item is null,
// and the fee counts as using neither a rate nor a total.
bool isRateMethod(const fabrication::ChoiceValue& method)
{
    const auto* item = method.item();
    return item != nullptr && (item == CHOICE(FeeMethod, ratePerHour) || item == CHOICE(FeeMethod, ratePerModule));
}

// No method is in both this group and the rate group, so a fee uses at most one of its two money
// fields; manual uses neither.
bool isTotalMethod(const fabrication::ChoiceValue& method)
{
    const auto* item = method.item();
    return item != nullptr && (item == CHOICE(FeeMethod, totalPerHour) || item == CHOICE(FeeMethod, totalPerModule));
}

}  // namespace

// ---- EditCoursePricingPage --------------------------------------------------------------------

EditCoursePricingPage::OtherFee::OtherFee(EditCoursePricingPage& page, CoursePricingAlter::OtherFee& child)
    : EntryRecord(page, child), amount(*this, child.amount), _child(child)
{}

EditCoursePricingPage::Fee::Fee(EditCoursePricingPage& page, fabrication::ChoiceValue& methodValue,
                                fabrication::MoneyValue& rateValue, fabrication::MoneyValue& totalValue,
                                const char* label)
    : method(page, methodValue), rate(page, rateValue), total(page, totalValue), caption(label)
{}

bool EditCoursePricingPage::Fee::usesRate() const
{
    // The entry returns its value under a more general type. The cast holds because the
    // constructor binds method to a ChoiceValue.
    return isRateMethod(static_cast<const fabrication::ChoiceValue&>(method.value()));
}

bool EditCoursePricingPage::Fee::usesTotal() const
{
    return isTotalMethod(static_cast<const fabrication::ChoiceValue&>(method.value()));
}

// Each entry is bound to a value of _pricing, so the form works directly on the record being
// edited. The fee captions are borrowed from InvoiceModule, which keeps the wording the same as
// for invoice modules.
EditCoursePricingPage::EditCoursePricingPage()
    : EditPage(_pricing, com::String("{Add} {CoursePricing}")), _name(*this, _pricing.name),
      _tuition(*this, _pricing.tuitionFeeMethod, _pricing.tuitionFeeRate, _pricing.tuitionFeeTotal,
               "{InvoiceModule.tuitionFee}"),
      _creditTransfer(*this, _pricing.creditTransferFeeMethod, _pricing.creditTransferFeeRate,
                      _pricing.creditTransferFeeTotal, "{InvoiceModule.creditTransferFee}"),
      _rpl(*this, _pricing.rplFeeMethod, _pricing.rplFeeRate, _pricing.rplFeeTotal, "{InvoiceModule.rplFee}"),
      _resource(*this, _pricing.resourceFeeMethod, _pricing.resourceFeeRate, _pricing.resourceFeeTotal,
                "{InvoiceModule.resourceFee}"),
      _otherFees(*this, _pricing.otherFees)
{}

EditCoursePricingPage::~EditCoursePricingPage() = default;

EditCoursePricingPage* EditCoursePricingPage::create(var::Identity* identity)
{
    EditCoursePricingPage* page = com::autorelease(new EditCoursePricingPage());
    page->setIdentity(identity);
    return page;
}

void EditCoursePricingPage::push(qv::Page& page, var::Identity* identity) { page.pushPage(create(identity)); }

void EditCoursePricingPage::open(fabrication::EntryStart& start, var::Identity* identity)
{
    start.startPage(create(identity));
}

// The course matters only for a new pricing, where afterLoad requires it; when editing, it is not
// read.
EditCoursePricingPage* EditCoursePricingPage::createIntoCourse(var::Identity* identity, var::Identity* course)
{
    EditCoursePricingPage* page = create(identity);
    page->_addIntoCourse = course;
    return page;
}

void EditCoursePricingPage::openIntoCourse(fabrication::EntryStart& start, var::Identity* identity,
                                           var::Identity* course)
{
    start.startPage(createIntoCourse(identity, course));
}

void EditCoursePricingPage::dealloc()
{
    _addIntoCourse.clear();
    EditPage::dealloc();
}

// Completes the record for the form: a new pricing gets its course, and each other fee type gets a
// row in order of name. If types 3 and 5 exist and only 3 has a stored child, 3 reuses that child
// and 5 gets a new one.
void EditCoursePricingPage::afterLoad()
{
    if (isAdding()) {
        // A new pricing takes its course from here and nowhere else on this page, so adding
        // without one stops at once.
        if (!_addIntoCourse)
            throw e::Assertion("_addIntoCourse", __FILE__, __LINE__);
        _pricing.course.loadReferred(_addIntoCourse->identity());
    }
    // The rows refer to children of the record, so those from an earlier load must go before new
    // ones are added.
    _otherFees.reset();
    OtherFeeTypes types;
    types.selectSorted(&types.byName);
    // The query is read to its end first, so the records loaded in the loop below do not cut into
    // an open fetch.
    std::vector<std::int32_t> typesByName;
    while (types.fetch())
        typesByName.push_back(types.identity());
    for (std::int32_t type : typesByName) {
        CoursePricingAlter::OtherFee* found = nullptr;
        fabrication::RecordChildren<CoursePricingAlter, CoursePricingAlter::OtherFee>::Iterate children(
            _pricing.otherFees);
        while (CoursePricingAlter::OtherFee* child = children.next())
            if (child->type.identity() == type)
                found = child;
        if (found == nullptr) {
            if (!_pricing.otherFees.addNew(found))
                throw e::Assertion("_pricing.otherFees.addNew(child)", __FILE__, __LINE__);
            // Marked absent so that a type left without an amount does not become a stored row.
            // afterStore decides again from what was entered.
            found->record().setPresent(false);
            found->type.loadReferred(type);
        }
        _otherFees.add(*found);
    }
}

// Credit transfer loses the hourly methods and the module total, so its total field stays
// disabled. The choice is then worked out from the rate: a stored 25 shows ratePerModule and so
// does a stored 0, while null shows manual.
void EditCoursePricingPage::afterPrepare()
{
    fabrication::ChoiceEntry& method = _creditTransfer.method;
    method.removeItem(CHOICE(FeeMethod, ratePerHour));
    method.removeItem(CHOICE(FeeMethod, totalPerHour));
    method.removeItem(CHOICE(FeeMethod, totalPerModule));
    // The method is not stored: a stored rate is what says the fee goes by module.
    method.setChoice(_pricing.creditTransferFeeRate.isNull() ? CHOICE(FeeMethod, manual)
                                                             : CHOICE(FeeMethod, ratePerModule));
}

void EditCoursePricingPage::writeForm(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    form.writeEntry(_name);
    for (Fee* fee : {&_tuition, &_creditTransfer, &_rpl, &_resource}) {
        form.writeFieldLabel(com::String(fee->caption), true);
        form.writeField(fee->method);
        form.writeText(com::String(" "));
        form.writeField(fee->rate);
        form.writeText(com::String(" "));
        form.writeField(fee->total);
        // Sets the fields to match the method when the form is written; later changes go through
        // entryChangedOwn.
        enable(*fee);
    }
    fabrication::EntryRecords_::Rows::Iterate rows(&_otherFees);
    while (fabrication::EntryRecord_* each = rows.next()) {
        // The cast holds because afterLoad adds rows only for children of the pricing's other
        // fees.
        auto* row = static_cast<OtherFee*>(each);
        form.writeSubheading(row->child().type.name.displayText());
        // Labelled as optional: an empty amount stores no row.
        form.writeEntryAs(row->amount, true);
    }
}

// Finds the fee an entry belongs to by comparing addresses. The name and the other fee amounts
// belong to none and give null, which callers must expect.
EditCoursePricingPage::Fee* EditCoursePricingPage::feeOf(const fabrication::Entry* entry)
{
    for (Fee* fee : {&_tuition, &_creditTransfer, &_rpl, &_resource})
        if (entry == &fee->method || entry == &fee->rate || entry == &fee->total)
            return fee;
    return nullptr;
}

void EditCoursePricingPage::enable(Fee& fee)
{
    fee.rate.setEnabled(fee.usesRate());
    fee.total.setEnabled(fee.usesTotal());
}

// Only a new method changes what is enabled; typing a rate or total does not. Amounts no longer in
// use are left for beforeStore to clear.
void EditCoursePricingPage::entryChangedOwn(fabrication::Entry* entry, bool, bool)
{
    Fee* fee = feeOf(entry);
    if (fee != nullptr && entry == &fee->method)
        enable(*fee);
}

// A money field is required exactly when its method uses it. With ratePerHour the rate must be
// filled and the total may be empty; with manual both may be empty. Everything else, the method
// included, follows the base rule.
bool EditCoursePricingPage::allowsNull(fabrication::Entry* entry)
{
    if (Fee* fee = feeOf(entry)) {
        if (entry == &fee->rate)
            return !fee->usesRate();
        if (entry == &fee->total)
            return !fee->usesTotal();
    }
    return EditPage::allowsNull(entry);
}

// A new pricing needs the Add right on the course entry and an existing one the Edit right.
fabrication::LinkRule EditCoursePricingPage::saveRule()
{
    return entryRight("course", isAdding() ? fabrication::Right::Add : fabrication::Right::Edit);
}

// Clears amounts the chosen method does not use. After a switch from totalPerModule to
// ratePerHour, an old total of 300 would otherwise be stored beside the new rate. For credit
// transfer a leftover rate would do more: afterPrepare would read it as ratePerModule the next
// time, undoing a switch to manual.
void EditCoursePricingPage::beforeStore()
{
    for (Fee* fee : {&_tuition, &_creditTransfer, &_rpl, &_resource}) {
        if (!fee->usesRate())
            fee->rate.clear();
        if (!fee->usesTotal())
            fee->total.clear();
    }
}

// Runs once the entries have been stored, so the amounts are the user's. A null amount marks its
// child absent, while an entered 0 is not null and keeps its row.
void EditCoursePricingPage::afterStore()
{
    fabrication::RecordChildren<CoursePricingAlter, CoursePricingAlter::OtherFee>::Iterate children(_pricing.otherFees);
    while (CoursePricingAlter::OtherFee* child = children.next())
        child->record().setPresent(!child->amount.isNull());
}

// ---- ViewCoursePricingPage --------------------------------------------------------------------

ViewCoursePricingPage::CoursePricingQuery::CoursePricingQuery()
    : ArchivedQuery(schema::table::CoursePricing), name(*this, schema::column::CoursePricing_name)
{}

ViewCoursePricingPage::CoursePricingQuery::~CoursePricingQuery() = default;

ViewCoursePricingPage::ViewCoursePricingPage(var::Identity* row)
    : ViewPage(com::String("{CoursePricing}")), _identity(row)
{}

ViewCoursePricingPage::~ViewCoursePricingPage() = default;

// The identity is read when the body is written and when a link is clicked, so a null one is
// refused before the page exists.
ViewCoursePricingPage* ViewCoursePricingPage::create(var::Identity* identity)
{
    if (identity == nullptr)
        throw e::Assertion("identity", __FILE__, __LINE__);
    return com::autorelease(new ViewCoursePricingPage(identity));
}

void ViewCoursePricingPage::open(fabrication::EntryStart& start, var::Identity* identity)
{
    start.startPage(create(identity));
}

void ViewCoursePricingPage::dealloc()
{
    _identity.clear();
    ViewPage::dealloc();
}

// Loads the pricing on each writing, so changes made on the edit page show on return. The load has
// to come before the header and the detail text, which are taken from the query, and the query
// ends with this method.
void ViewCoursePricingPage::writeBody(fabrication::SectWriter& section)
{
    CoursePricingQuery query;
    query.load(_identity->identity());
    loadHeader(query);
    _detail = query.name.displayText();
    fabrication::FormWriter form(section, false);
    form.writeValueWithLabel(query.name);
}

// Edit and delete carry the rights their target pages ask for, so the links follow the same rule
// as the actions behind them.
void ViewCoursePricingPage::writeActionMenu(fabrication::MenuWriter& menu)
{
    menu.link(entryRight("course", fabrication::Right::Edit), com::String("Edit {CoursePricing}"));
    menu.linkAction().bind(this, &ViewCoursePricingPage::editClicked);
    menu.link(entryRight("course", fabrication::Right::Delete), com::String("Delete {CoursePricing}"));
    menu.linkAction().bind(this, &ViewCoursePricingPage::deleteClicked);
    writeArchivedToggle(menu, schema::item::Entry_course);
}

void ViewCoursePricingPage::editClicked(qv::Link*)
{
    // Passes a new identity object with the same number, so the two pages do not share one.
    EditCoursePricingPage::push(*this, var::Identity::create(_identity->identity()));
}

// Uses the form that goes back a step afterwards, since the pricing this page shows will then be
// gone.
void ViewCoursePricingPage::deleteClicked(qv::Link*)
{
    DeleteCoursePricingPage::pushThenBack(*this, var::Identity::create(_identity->identity()));
}

// ---- DeleteCoursePricingPage ------------------------------------------------------------------

DeleteCoursePricingPage::DeleteCoursePricingPage() : DeletePage(_pricing, com::String("Delete {CoursePricing}?")) {}

DeleteCoursePricingPage::~DeleteCoursePricingPage() = default;

DeleteCoursePricingPage* DeleteCoursePricingPage::create(var::Identity* identity)
{
    DeleteCoursePricingPage* page = com::autorelease(new DeleteCoursePricingPage());
    page->setIdentity(identity);
    return page;
}

void DeleteCoursePricingPage::open(fabrication::EntryStart& start, var::Identity* identity)
{
    start.startPage(create(identity));
}

void DeleteCoursePricingPage::pushThenBack(qv::Page& page, var::Identity* identity)
{
    page.pushPageThenPreviousStep(create(identity));
}

void DeleteCoursePricingPage::writeQuestion(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    form.writeValueWithLabel(_pricing.name);
}

fabrication::LinkRule DeleteCoursePricingPage::deleteRule() { return entryRight("course", fabrication::Right::Delete); }

// Looks up the entry that the CoursePricing table falls under, where the links and the other pages
// name the course entry directly.
fabrication::Right ViewCoursePricingPage::pageRight()
{
    return entryRight(tablerights::entryOf("CoursePricing"), fabrication::Right::View);
}
