/*
 * Builds the pages of the DeliveryMethod table: a list with archive and enrolment links, a picker,
 * a view, an editor and a delete page. One table of create functions becomes the row family that
 * these pages hand to their base classes and that other code reaches through deliveryMethodFamily.
 * The view and delete pages share one section writer, while the editor lays out its own form and
 * keeps the predominant and supplementary modes consistent as its entries change. Two switches,
 * raptInUse and studentLoansInUse, decide which sections appear and, in the editor, whether a
 * blank in a hidden field is accepted.
 */
#include "Lookups/DeliveryMethodPages.h"

#include "Application/Application.h"
#include "Application/LinkRights.h"
#include "Application/PageFactories.h"
#include "Application/Policy.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/GridWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "odbc/odbcTransaction.h"
#include "records/Record.h"
#include "schema/Localize.h"
#include "schema/ModelOfTableField.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/ModelOfTableString.h"
#include "toolkit/qvLink.h"
#include "values/AvetmissState.h"

namespace deliverymethodpages {

// None of the lambdas captures anything, which is what lets the table be a constexpr constant.
constexpr RowTable deliveryMethods = {
    .table = "DeliveryMethod",
    .createEdit = [](var::Identity* identity) -> qv::Page* { return EditDeliveryMethodPage::create(identity); },
    .createDelete = [](var::Identity* identity) -> qv::Page* { return DeleteDeliveryMethodPage::create(identity); },
    .createView = [](var::Identity* identity) -> qv::Page* { return ViewDeliveryMethodPage::create(identity); },
};

const RowTableFamily deliveryMethodRows(deliveryMethods);

// The state number of Western Australia, whose reporting system is RAPT.
constexpr int RaptState = 5;
// RAPT's "Not stated": a supplementary mode that is none.
const char* const NotStated = "@";

// Null becomes the empty text, so the follow methods of the editor can compare codes without a
// null check and read empty as nothing chosen.
com::String codeOf(const fabrication::ClassificationValue& value)
{
    return value.isNull() ? com::String("") : value.code();
}

// The entry's codes as its code list gives them, the code given left out.
void offerAllBut(fabrication::ClassificationEntry& entry, const com::String& code)
{
    // The refresh brings back what an earlier call removed. When the code changes from A to B, A
    // has to be on offer again before B is taken out; without this step the removals would add up.
    entry.refresh();
    // An empty code excludes nothing, and an entry that does not use options has none to take out.
    if (!code.isEmpty() && entry.usesOptions())
        entry.removeOption(code);
}

// A RAPT row is labelled with its column's name, not its title ("Predominant").
void writeNamed(fabrication::FormWriter& form, fabrication::Value& value)
{
    form.writeTextWithValue(value.model()->abbreviation(), value);
}

// The sections of a method as the delete and view pages show them; the row is a record or a
// query with the table's values.
template <class Row>
void writeSections(fabrication::FormWriter& form, Row& row)
{
    // Row is reached by member name alone, so a column added here has to be a member both of the
    // delete page's row and of DeliveryMethodQuery, under the same name.
    form.writeValueWithLabel(row.name);
    form.writeHeading(com::String("AVETMISS 8.0 (2018 onwards)"));
    form.writeValueWithLabel(row.internal);
    form.writeValueWithLabel(row.external);
    form.writeValueWithLabel(row.workplace);
    form.writeValueWithLabel(row.predominant);
    form.writeHeading(com::String("AVETMISS 7.0 (up to 2017)"));
    form.writeValueWithLabel(row.avetmiss7);
    // The switch decides, not the row: RAPT values that are stored stay out of sight while the
    // state is not reported to.
    if (raptInUse()) {
        form.writeHeading(com::String("{AvetmissSystem.RAPT} (2018 onwards)"));
        writeNamed(form, row.raptPredominant);
        writeNamed(form, row.raptSupplementary1);
        writeNamed(form, row.raptSupplementary2);
        form.writeHeading(com::String("{AvetmissSystem.RAPT} (up to 2017)"));
        writeNamed(form, row.rapt7);
    }
    if (studentLoansInUse()) {
        form.writeHeading(com::String("{Title.vetFeeHelp}"));
        form.writeValueWithLabel(row.help);
    }
    form.writeHeading(com::String("Printing"));
    form.writeValueWithLabel(row.key);
}

}  // namespace deliverymethodpages

using namespace deliverymethodpages;

const RowFamily& deliveryMethodFamily() { return deliveryMethodRows; }

// Worked out at each call. The form, allowsNull and afterStore each ask for themselves, so they
// agree as long as the setting does not change while a page is open.
bool raptInUse() { return Application::singleton()->reportToBodies().reportTo(avetmiss::AvetmissState(RaptState)); }

// In these pages this policy governs one column, help.
bool studentLoansInUse() { return Policy::global().get(Policy::vetFeeHelp); }

// The query's sort order is byName, with the name column as its one term. The term is handed both,
// so they have to be constructed before it.
DeliveryMethodNames::DeliveryMethodNames()
    : Query(schema::table::DeliveryMethod), name(*this, schema::column::DeliveryMethod_name),
      byName(*this, com::String("{DeliveryMethod.name}"), com::Atom::intern("name")), byNameTerm(byName, name)
{}

DeliveryMethodNames::~DeliveryMethodNames() = default;

// ---- The list -----------------------------------------------------------------------------------

ManageDeliveryMethodsPage::DeliveryMethodGrid::Enrolments::Enrolments(fabrication::ValueContainer& methods)
    : SubQuery(methods, schema::column::Enrolment_defaultDeliveryMethod),
      enrolmentDate(*this, schema::column::Enrolment_enrolmentDate)
{}

// The count and both dates are taken over the enrolment date of one sub-query, which reaches the
// enrolments through their default delivery method. Enrolments that refer to a method in some
// other way are not in these figures.
ManageDeliveryMethodsPage::DeliveryMethodGrid::Methods::Methods()
    : archived(*this, schema::table::DeliveryMethod), enrolments(*this), count(enrolments, enrolments.enrolmentDate),
      latest(enrolments, enrolments.enrolmentDate), earliest(enrolments, enrolments.enrolmentDate)
{}

ManageDeliveryMethodsPage::DeliveryMethodGrid::Methods::~Methods() = default;

ManageDeliveryMethodsPage::DeliveryMethodGrid::DeliveryMethodGrid(ManageDeliveryMethodsPage& page)
    : FamilyGrid(page, deliveryMethodFamily(), query)
{
    // These are custom columns because each cell has to be greyed when its method is archived,
    // which writeCustomCell does. The name is among them for that reason, though it needs no other
    // special treatment.
    addCustomColumn(nameColumn);
    addCustomColumn(countColumn);
    addCustomColumn(fromColumn);
    addCustomColumn(thruColumn);
}

// Attaches to each row a Boolean that is true for an archived method. writeLinks reads it back for
// the selected row to choose the text of the archive link, so the type made here and the type cast
// to there have to stay the same.
bool ManageDeliveryMethodsPage::DeliveryMethodGrid::rowObject(com::Object*& out)
{
    out = var::Boolean::create(!query.archived.isNull());
    return true;
}

void ManageDeliveryMethodsPage::DeliveryMethodGrid::writeCustomHeader(fabrication::GridWriter& writer,
                                                                      const CustomColumn& key)
{
    // Columns are told apart by the address of their key. What matches none of the tests is headed
    // "Thru", so a further column needs its own test here and in writeCustomCell.
    if (&key == &nameColumn)
        writer.writeText(framework::localize(schema::column::DeliveryMethod_name->title()));
    else
        writer.writeText(com::String(&key == &countColumn ? "Count" : &key == &fromColumn ? "From" : "Thru"));
}

void ManageDeliveryMethodsPage::DeliveryMethodGrid::writeCustomCell(fabrication::GridWriter& writer,
                                                                    const CustomColumn& key)
{
    // The casts give the branches one common type, which the conditional operator needs. "From" is
    // the earliest enrolment date and "Thru" the latest.
    fabrication::Value& value = &key == &nameColumn ? static_cast<fabrication::Value&>(query.name)
        : &key == &countColumn                      ? static_cast<fabrication::Value&>(query.count)
        : &key == &fromColumn                       ? static_cast<fabrication::Value&>(query.earliest)
                                                    : static_cast<fabrication::Value&>(query.latest);
    writer.writeValueMaybeGreyed(!query.archived.isNull(), value);
}

void ManageDeliveryMethodsPage::DeliveryMethodGrid::writeLinks(fabrication::MenuWriter& writer,
                                                               const fabrication::GridLinkRights& rights, bool focused,
                                                               int selectionState)
{
    writeAddLink(writer, rights.add);
    writeViewLink(writer, rights.view, focused, selectionState, false);
    writeEditLink(writer, rights.edit, focused, selectionState, true);
    writeDeleteLink(writer, rights.remove, focused, selectionState);
    com::Object* object = nullptr;
    // True when exactly one row is selected and its object is the Boolean that rowObject made. The
    // static_cast on the next line relies on this test having passed.
    const bool known = selectionState == 1 && selectedObject(object) && dynamic_cast<var::Boolean*>(object) != nullptr;
    const bool archived = known && static_cast<var::Boolean*>(object)->value();
    // Without a known row the text falls to "Un-archive", but then the condition set below is not
    // met. With two rows selected, for example, selectionState is 2 and known is false.
    writer.link(rights.edit,
                com::String(known && !archived ? "Archive {DeliveryMethod}" : "Un-archive {DeliveryMethod}"));
    writer.linkAction().bind(this, &DeliveryMethodGrid::archiveClicked);
    writer.setLinkEnabled({fabrication::aRowHighlighted(known)});
    // Governed by the view right of the enrolment entry and not by the rights of this table, so it
    // can be refused to someone who may edit delivery methods.
    writer.link(entryRight(schema::item::Entry_enrolment, fabrication::Right::View),
                com::String("{Enrolment|s} using {DeliveryMethod}"));
    writer.linkAction().bind(this, &DeliveryMethodGrid::enrolmentsClicked);
    writer.setLinkEnabled({fabrication::oneRowHighlighted(true, selectionState)});
    writeSortMenu(writer);
}

// Flips the archived state of the selected method. The decision rests on the row as loaded inside
// the transaction and not on the flag the list was drawn with, so a list that is out of date still
// toggles what is stored.
void ManageDeliveryMethodsPage::DeliveryMethodGrid::toggleArchived()
{
    int selected = 0;
    // Number 0 stands for a row that is not stored, so there is nothing to load.
    if (!selectedIdentityNumber(selected) || selected == 0)
        return;
    com::AutoreleaseScope scope;
    fabrication::Record method(schema::table::DeliveryMethod);
    // Attached to the record before the load, so that the load fills it and the save writes it
    // back.
    fabrication::ArchivedValue archived(method, schema::table::DeliveryMethod);
    // A failure leaves the transaction uncommitted, so the row keeps what it held; the list is
    // not refreshed.
    odbc::Transaction transaction(Application::singleton()->alterCommand());
    method.loadInTransaction(transaction, selected);
    if (archived.isNull())
        archived.archive();
    else
        archived.setNull();
    method.save(transaction);
    transaction.commit();
    // The refresh comes after the commit so that the list reads the new state. If the grid has no
    // page, the change is stored all the same.
    if (qv::Page* host = page())
        host->refresh();
}

void ManageDeliveryMethodsPage::DeliveryMethodGrid::searchEnrolments()
{
    int selected = 0;
    if (!selectedIdentityNumber(selected) || selected == 0)
        return;
    PageArguments arguments;
    arguments.number = selected;
    arguments.caption = framework::localize(com::String("{Enrolment|s} using {DeliveryMethod}")).cString();
    // The page is made by its name through the factories, so this code needs no header of the
    // enrolment pages. The text has to match the name the factory knows; the compiler cannot check
    // it.
    startProcess(PageFactories::makeProcess("SearchEnrolmentsDeliveryMethodPage", arguments));
}

ManageDeliveryMethodsPage::ManageDeliveryMethodsPage()
    : EntryPage(deliveryMethodFamily().caption(RowFamily::Plural)), _grid(*this)
{}

ManageDeliveryMethodsPage* ManageDeliveryMethodsPage::create()
{
    // Handed back autoreleased, as by the other create functions here, so the caller does not own
    // the page.
    return com::autorelease(new ManageDeliveryMethodsPage());
}

void ManageDeliveryMethodsPage::open(qv::Page& page) { page.pushPage(create()); }

void ManageDeliveryMethodsPage::writeBody(fabrication::SectWriter& writer) { writer.writeGridEntry(_grid); }

void ManageDeliveryMethodsPage::writeActionMenu(fabrication::MenuWriter& writer)
{
    writer.link(fabrication::noRight(), com::String("Search"));
    writer.linkAction().bind(this, &ManageDeliveryMethodsPage::searchClicked);
}

// ---- The picker ---------------------------------------------------------------------------------

SelectDeliveryMethodPage::DeliveryMethodGrid::DeliveryMethodGrid(SelectDeliveryMethodPage& page)
    : FamilyPickerGrid(page, deliveryMethodFamily(), query), _page(page)
{
    addColumn(query.name);
}

void SelectDeliveryMethodPage::DeliveryMethodGrid::writeLinks(fabrication::MenuWriter& writer,
                                                              const fabrication::GridLinkRights& rights, bool focused,
                                                              int selectionState)
{
    writeSelectLink(writer, focused, selectionState, false, _page.pattern());
    writeStandardLinks(writer, rights, focused, selectionState, true);
}

SelectDeliveryMethodPage::SelectDeliveryMethodPage(var::Identity* holder, const com::String& pattern, bool ownTitle)
    : PickRowPage(deliveryMethodFamily(), holder), _pattern(pattern), _ownTitle(ownTitle),
      _method(*this, search.deliveryMethod), _grid(*this)
{
    // What is typed stays as typed: it is the grid's search.
    _method.setFilter(true);
}

SelectDeliveryMethodPage* SelectDeliveryMethodPage::create(var::Identity* holder, const com::String& typed,
                                                           const com::String& pattern, bool ownTitle)
{
    SelectDeliveryMethodPage* page = com::autorelease(new SelectDeliveryMethodPage(holder, pattern, ownTitle));
    // The typed text is passed on after construction, when the page's entry and grid exist to
    // receive it.
    page->openOn(holder, typed);
    return page;
}

void SelectDeliveryMethodPage::title(com::String& out)
{
    // An empty pattern is the page's own title too.
    if (_ownTitle || _pattern.isEmpty()) {
        PickRowPage::title(out);
        return;
    }
    // The caller's pattern is completed with the family's plural caption.
    fillTitle(out, _pattern, deliveryMethodFamily().caption(RowFamily::Plural));
}

// ---- The view -----------------------------------------------------------------------------------

ViewDeliveryMethodPage::DeliveryMethodQuery::DeliveryMethodQuery()
    : ArchivedQuery(schema::table::DeliveryMethod), avetmiss7(*this, schema::column::DeliveryMethod_avetmiss7),
      external(*this, schema::column::DeliveryMethod_external), help(*this, schema::column::DeliveryMethod_help),
      internal(*this, schema::column::DeliveryMethod_internal), key(*this, schema::column::DeliveryMethod_key),
      name(*this, schema::column::DeliveryMethod_name), predominant(*this, schema::column::DeliveryMethod_predominant),
      rapt7(*this, schema::column::DeliveryMethod_rapt7),
      raptPredominant(*this, schema::column::DeliveryMethod_raptPredominant),
      raptSupplementary1(*this, schema::column::DeliveryMethod_raptSupplementary1),
      raptSupplementary2(*this, schema::column::DeliveryMethod_raptSupplementary2),
      workplace(*this, schema::column::DeliveryMethod_workplace)
{}

ViewDeliveryMethodPage::DeliveryMethodQuery::~DeliveryMethodQuery() = default;

ViewDeliveryMethodPage::ViewDeliveryMethodPage(var::Identity* row) : ViewRowPage(deliveryMethodFamily(), row) {}

ViewDeliveryMethodPage* ViewDeliveryMethodPage::create(var::Identity* identity)
{
    return com::autorelease(new ViewDeliveryMethodPage(identity));
}

void ViewDeliveryMethodPage::start(fabrication::EntryStart& starter, var::Identity* identity)
{
    starter.startPageInProcess(create(identity));
}

void ViewDeliveryMethodPage::writeBody(fabrication::SectWriter& section)
{
    // A new query for each write, so that a refresh shows what is stored by then. It ends with
    // this call, so what the page needs later, such as _detail, has to be taken from it here.
    DeliveryMethodQuery query;
    query.load(shown()->identity());
    // Comes after the load because it takes its values from the loaded row.
    loadHeader(query);
    _detail = query.name.displayText();
    fabrication::FormWriter form(section, false);
    writeSections(form, query);
}

// ---- The editor ---------------------------------------------------------------------------------

EditDeliveryMethodPage::EditDeliveryMethodPage(var::Identity* identity)
    : EditRowPage(deliveryMethodFamily(), row), nameEntry(*this, row.name), predominantEntry(*this, row.predominant),
      internalEntry(*this, row.internal), externalEntry(*this, row.external), workplaceEntry(*this, row.workplace),
      avetmiss7Entry(*this, row.avetmiss7), raptPredominantEntry(*this, row.raptPredominant),
      raptSupplementary1Entry(*this, row.raptSupplementary1), raptSupplementary2Entry(*this, row.raptSupplementary2),
      rapt7Entry(*this, row.rapt7), helpEntry(*this, row.help), keyEntry(*this, row.key)
{
    // The predominant RAPT mode is one of the list's ordinary codes; the other code entries offer
    // the special ones too.
    raptPredominantEntry.setWithSpecial(false);
    // Shown as ticks and not as a choice between two texts, which suits the form's request to
    // select additional modes.
    for (fabrication::BooleanEntry* tick : {&internalEntry, &externalEntry, &workplaceEntry})
        tick->setForceTick(true);
    // A blank key is kept as an empty text and not turned into null, so leaving it out is no
    // missing value.
    keyEntry.setBlankIsNull(false);
    // Comes last, when the entries are bound to the row and set up.
    setIdentity(identity);
}

EditDeliveryMethodPage* EditDeliveryMethodPage::create(var::Identity* identity)
{
    return com::autorelease(new EditDeliveryMethodPage(orNewRow(identity)));
}

void EditDeliveryMethodPage::start(fabrication::EntryStart& starter, var::Identity* identity)
{
    starter.startPageInProcess(create(identity));
}

void EditDeliveryMethodPage::open(qv::Page& page, var::Identity* identity) { page.pushPage(create(identity)); }

void EditDeliveryMethodPage::writeForm(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    form.writeEntry(nameEntry);
    form.writeHeading(com::String("AVETMISS 8.0 (2018 onwards)"));
    form.writeWideText(com::String("Select the predominant mode of delivery."));
    form.writeEntry(predominantEntry);
    form.writeWideText(com::String("Optionally, select additional delivery modes."));
    form.writeEntryAutoLabel(internalEntry);
    form.writeEntryAutoLabel(externalEntry);
    form.writeEntryAutoLabel(workplaceEntry);
    form.writeHeading(com::String("AVETMISS 7.0 (up to 2017)"));
    form.writeWideText(com::String("Select the predominant mode of delivery."));
    form.writeEntry(avetmiss7Entry);
    // Entries that are not written here still belong to the row. allowsNull then accepts them
    // blank, and afterStore replaces their nulls.
    if (raptInUse()) {
        form.writeHeading(com::String("{AvetmissSystem.RAPT} (2018 onwards)"));
        form.writeWideText(com::String(
            "Select the predominant mode of delivery and optionally up to two supplementary modes of delivery."));
        form.writeEntryShort(raptPredominantEntry);
        form.writeEntryShort(raptSupplementary1Entry);
        form.writeEntryShort(raptSupplementary2Entry);
        form.writeHeading(com::String("{AvetmissSystem.RAPT} (up to 2017)"));
        form.writeEntryShort(rapt7Entry);
    }
    if (studentLoansInUse()) {
        form.writeHeading(com::String("{Title.vetFeeHelp}"));
        form.writeEntry(helpEntry);
    }
    form.writeHeading(com::String("Printing"));
    form.writeWideText(com::String("Optionally used for printing, such as on Training Plans."));
    // An empty text is kept as one: nothing need be typed.
    form.writeEntryAs(keyEntry, true);

    // False, because showing the form must not change the row: the ticks are enabled or disabled,
    // but none is set.
    followPredominant(false);
    // The modes are filled in order: no first supplementary mode without a predominant one, and no
    // second without a real first. A first mode of "@" leaves the second disabled.
    raptSupplementary1Entry.setEnabled(!raptPredominantEntry.text().isEmpty());
    const com::String first = raptSupplementary1Entry.text();
    raptSupplementary2Entry.setEnabled(!first.isEmpty() && first != NotStated);
}

// Disables the tick that repeats the predominant mode and enables the others. With tickOwn and a
// predominant mode of "E", external is ticked and disabled, while internal and workplace are
// enabled with their values untouched. A tick set for an earlier predominant mode therefore stays
// set and can be cleared by hand. A code outside the three letters leaves all three ticks enabled.
void EditDeliveryMethodPage::followPredominant(bool tickOwn)
{
    const struct {
        const char* letter;
        fabrication::BooleanEntry& tick;
    } modes[] = {{"I", internalEntry}, {"E", externalEntry}, {"W", workplaceEntry}};
    for (const auto& mode : modes) {
        const bool own = predominantEntry.textEquals(com::String(mode.letter));
        // Quietly, since this branch runs from within entryChanged.
        if (own && tickOwn)
            mode.tick.setValueQuietly(true);
        mode.tick.setEnabled(!own);
    }
}

// Brings the row's supplementary values in line first and the entries' options after that, because
// the refresh inside offerAllBut then works on the settled values.
void EditDeliveryMethodPage::followRaptPredominant()
{
    const com::String predominant = codeOf(row.raptPredominant);
    // The first supplementary mode gives way to the predominant one and takes the second's place.
    if (!predominant.isEmpty() && codeOf(row.raptSupplementary1) == predominant) {
        // The second mode is copied before it is overwritten. With predominant X, first X and
        // second Y, the first ends as Y and the second as "@". If the second was "@" already, both
        // end as "@".
        row.raptSupplementary1.setCodeOf(row.raptSupplementary2);
        row.raptSupplementary2.set(com::String(NotStated));
    }
    offerAllBut(raptSupplementary1Entry, predominant);
    raptSupplementary1Entry.setEnabled(true);
    // The first mode may just have moved, so what depends on it is worked out again.
    followFirstSupplementary();
}

void EditDeliveryMethodPage::followFirstSupplementary()
{
    const com::String first = codeOf(row.raptSupplementary1);
    // No first supplementary mode, no second.
    const bool none = first.isEmpty() || first == NotStated;
    if (none)
        row.raptSupplementary2.set(com::String(NotStated));
    // This call refreshes the list, so it has to come before the first mode is removed. A second
    // offerAllBut for that code would bring the predominant one back; the direct removal leaves
    // both out.
    offerAllBut(raptSupplementary2Entry, codeOf(row.raptPredominant));
    if (!none && raptSupplementary2Entry.usesOptions())
        raptSupplementary2Entry.removeOption(first);
    raptSupplementary2Entry.setEnabled(!none);
}

void EditDeliveryMethodPage::entryChanged(fabrication::Entry* entry, bool empty, bool valid)
{
    // The base class goes first. The two RAPT followers read the row and not the entries, so they
    // count on the changed value having reached it by then.
    EditRowPage::entryChanged(entry, empty, valid);
    if (entry == &predominantEntry)
        followPredominant(true);
    else if (entry == &raptPredominantEntry)
        followRaptPredominant();
    else if (entry == &raptSupplementary1Entry)
        followFirstSupplementary();
}

bool EditDeliveryMethodPage::isRaptEntry(const fabrication::Entry* entry) const
{
    return entry == &raptPredominantEntry || entry == &raptSupplementary1Entry || entry == &raptSupplementary2Entry ||
        entry == &rapt7Entry;
}

// A hidden entry cannot be filled in, so a blank in it must not hold up the save. The other
// entries, and these while they are shown, follow the base class.
bool EditDeliveryMethodPage::allowsNull(fabrication::Entry* entry)
{
    if ((isRaptEntry(entry) && !raptInUse()) || (entry == &helpEntry && !studentLoansInUse()))
        return true;
    return EditRowPage::allowsNull(entry);
}

// Completes what allowsNull let through: a null in a hidden column becomes an empty value. Nulls
// alone are replaced, so a method edited while RAPT is not in use keeps the RAPT modes stored
// earlier.
void EditDeliveryMethodPage::afterStore()
{
    EditRowPage::afterStore();
    if (!raptInUse())
        for (fabrication::ClassificationValue* hidden :
             {&row.raptPredominant, &row.raptSupplementary1, &row.raptSupplementary2, &row.rapt7})
            if (hidden->isNull())
                hidden->setEmpty();
    if (!studentLoansInUse() && row.help.isNull())
        row.help.setEmpty();
}

// ---- The delete page ----------------------------------------------------------------------------

DeleteDeliveryMethodPage::DeleteDeliveryMethodPage() : DeleteRowPage(deliveryMethodFamily(), row) {}

DeleteDeliveryMethodPage* DeleteDeliveryMethodPage::create(var::Identity* identity)
{
    DeleteDeliveryMethodPage* page = com::autorelease(new DeleteDeliveryMethodPage());
    page->setIdentity(orNewRow(identity));
    return page;
}

void DeleteDeliveryMethodPage::start(fabrication::EntryStart& starter, var::Identity* identity)
{
    starter.startPageInProcess(create(identity));
}

void DeleteDeliveryMethodPage::startFromPage(fabrication::EntryStart& starter, var::Identity* identity)
{
    starter.startPage(create(identity));
}

void DeleteDeliveryMethodPage::writeQuestion(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    // The same sections as the view page, filled from the page's record in place of a query.
    writeSections(form, row);
}
