/*
 * Provides the pages that list, view, edit and delete the rows of the Mark table. The markRows
 * family holds the functions that create the edit, delete and view pages, and the page
 * constructors get it through markFamily(). The type of a mark steers most of the logic here: it
 * decides which fields the view shows, and which fields of the editor are enabled or filled in. In
 * the editor, entryChanged() applies these rules again whenever the type or the outcome changes.
 */
#include "Lookups/MarkPages.h"

#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/SectWriter.h"

namespace markpages {

// The lambdas capture nothing, so they convert to plain function pointers and the table can be
// constexpr. Their return type is spelled out because each create() returns its own page class,
// while the table deals in qv::Page.
constexpr RowTable marks = {
    .table = "Mark",
    .createEdit = [](var::Identity* identity) -> qv::Page* { return EditMarkPage::create(identity); },
    .createDelete = [](var::Identity* identity) -> qv::Page* { return DeleteMarkPage::create(identity); },
    .createView = [](var::Identity* identity) -> qv::Page* { return ViewMarkPage::create(identity); },
};

const RowTableFamily markRows(marks);

}  // namespace markpages

using namespace markpages;

const RowFamily& markFamily() { return markRows; }

// ---- The list -----------------------------------------------------------------------------------

ManageMarksPage::MarkGrid::Marks::Marks()
    : Query(schema::table::Mark), code(*this, schema::column::Mark_code),
      isSuccess(*this, schema::column::Mark_isSuccess), name(*this, schema::column::Mark_name),
      type(*this, schema::column::Mark_type), byName(*this, com::String("{Mark.name}"), com::Atom::intern("name")),
      byNameTerm(byName, name)
{}

ManageMarksPage::MarkGrid::Marks::~Marks() = default;

// The columns are added in reading order: name first, then code, type and success.
ManageMarksPage::MarkGrid::MarkGrid(ManageMarksPage& page) : FamilyGrid(page, markFamily(), query)
{
    addColumn(query.name);
    addColumn(query.code);
    addColumn(query.type);
    addColumn(query.isSuccess);
}

ManageMarksPage::ManageMarksPage() : ManageRowsPage(markFamily()), _mark(*this, _search.mark), _grid(*this)
{
    // What is typed stays as typed: it is the grid's search.
    _mark.setFilter(true);
}

ManageMarksPage* ManageMarksPage::create() { return com::autorelease(new ManageMarksPage()); }

void ManageMarksPage::start(fabrication::EntryStart& starter) { starter.startPageInProcess(create()); }

void ManageMarksPage::writeBody(fabrication::SectWriter& writer) { writeSearch(writer); }

// ---- The view -----------------------------------------------------------------------------------

ViewMarkPage::MarkQuery::MarkQuery()
    : ArchivedQuery(schema::table::Mark), code(*this, schema::column::Mark_code),
      isSuccess(*this, schema::column::Mark_isSuccess), name(*this, schema::column::Mark_name),
      outcome(*this, schema::column::Mark_outcome), type(*this, schema::column::Mark_type)
{}

ViewMarkPage::MarkQuery::~MarkQuery() = default;

ViewMarkPage::ViewMarkPage(var::Identity* row) : ViewRowPage(markFamily(), row) {}

ViewMarkPage* ViewMarkPage::create(var::Identity* identity) { return com::autorelease(new ViewMarkPage(identity)); }

void ViewMarkPage::start(fabrication::EntryStart& starter, var::Identity* identity)
{
    starter.startPageInProcess(create(identity));
}

// The query must be loaded before anything is read from it: the header, the page's detail text and
// the type tests below all use the loaded row.
void ViewMarkPage::writeBody(fabrication::SectWriter& section)
{
    MarkQuery query;
    query.load(shown()->identity());
    loadHeader(query);
    _detail = query.name.displayText();
    fabrication::FormWriter form(section, false);
    form.writeValueWithLabel(query.name);
    form.writeValueWithLabel(query.code);
    form.writeValueWithLabel(query.type);
    // A mark for RPL assessment still underway has its outcome left out, matching the editor,
    // which fixes the outcome for that type.
    if (!query.type.is(CHOICE(MarkType, rplAssessmentUnderway)))
        form.writeValueWithLabel(query.outcome);
    // Success has a meaning only for a final assessment. Such a mark shows all five values, one
    // underway shows name, code and type, and other types show those three and the outcome.
    if (query.type.is(CHOICE(MarkType, finalAssessment)))
        form.writeValueWithLabel(query.isSuccess);
}

// ---- The editor and the delete page -------------------------------------------------------------

EditMarkPage::EditMarkPage(var::Identity* identity)
    : EditRowPage(markFamily(), row), nameEntry(*this, row.name), codeEntry(*this, row.code),
      typeEntry(*this, row.type), outcomeEntry(*this, row.outcome), successEntry(*this, row.isSuccess)
{
    // Comes last, when all the entries are already bound to the row's values.
    setIdentity(identity);
}

EditMarkPage* EditMarkPage::create(var::Identity* identity)
{
    return com::autorelease(new EditMarkPage(orNewRow(identity)));
}

void EditMarkPage::start(fabrication::EntryStart& starter, var::Identity* identity)
{
    starter.startPageInProcess(create(identity));
}

void EditMarkPage::writeForm(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    form.writeEntry(nameEntry);
    form.writeEntry(codeEntry);
    form.writeEntry(typeEntry);
    form.writeEntry(outcomeEntry);
    form.writeEntryAutoLabel(successEntry);
    // Brings the fields in line with the type as soon as the form is written, without waiting for
    // a change. It can alter values too: a mark underway gets outcome 52 here.
    applyTypeRules();
}

// The base class handles the change first. The rules then read the type from row.type and not from
// typeEntry, so they depend on the row already holding the new type.
void EditMarkPage::entryChanged(fabrication::Entry* entry, bool empty, bool valid)
{
    EditRowPage::entryChanged(entry, empty, valid);
    if (entry == &typeEntry)
        applyTypeRules();
    else if (entry == &outcomeEntry)
        applyOutcomeRule();
}

// Runs when the outcome changes, not when the type does. For a final assessment, choosing 51 sets
// the tick and choosing 52 clears it, while a code in neither list leaves it alone.
void EditMarkPage::applyOutcomeRule()
{
    if (!row.type.is(CHOICE(MarkType, finalAssessment)))
        return;
    // The national outcome says whether the unit was attained: competency achieved, RPL granted and
    // credit transfer are; not achieved, withdrawn and RPL not granted are not. A mark that says
    // otherwise is still ticked by hand; the other outcomes leave the tick as it is.
    const com::String code = outcomeEntry.text();
    if (code == "20" || code == "51" || code == "60")
        successEntry.setValue(true);
    else if (code == "30" || code == "40" || code == "52")
        successEntry.setValue(false);
}

// Changing a final assessment to RPL underway sets the outcome to 52 and locks it, then clears the
// tick and locks that too. Changing back unlocks both, but the outcome stays at 52 until the user
// picks another.
void EditMarkPage::applyTypeRules()
{
    const bool final = row.type.is(CHOICE(MarkType, finalAssessment));
    const bool underway = row.type.is(CHOICE(MarkType, rplAssessmentUnderway));
    if (underway)
        outcomeEntry.setCode(com::String("52"));
    outcomeEntry.setEnabled(!underway);
    // The tick is cleared before it is locked, or a mark of another type could keep a success that
    // the user can no longer remove. An entry already clear is not set again.
    if (!final && successEntry.booleanValue())
        successEntry.setValue(false);
    successEntry.setEnabled(final);
}

DeleteMarkPage::DeleteMarkPage() : DeleteRowPage(markFamily(), row) {}

DeleteMarkPage* DeleteMarkPage::create(var::Identity* identity)
{
    DeleteMarkPage* page = com::autorelease(new DeleteMarkPage());
    // Unlike the editor, whose constructor takes the identity, this page gets its row after
    // construction.
    page->setIdentity(orNewRow(identity));
    return page;
}

void DeleteMarkPage::start(fabrication::EntryStart& starter, var::Identity* identity)
{
    starter.startPageInProcess(create(identity));
}

// Differs from start() only in calling startPage() instead of startPageInProcess().
void DeleteMarkPage::startFromPage(fabrication::EntryStart& starter, var::Identity* identity)
{
    starter.startPage(create(identity));
}

// Shows the outcome for each type, whereas the view leaves it out for an RPL assessment underway.
void DeleteMarkPage::writeQuestion(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    form.writeValueWithLabel(row.name);
    form.writeValueWithLabel(row.outcome);
    form.writeValueWithLabel(row.code);
    form.writeValueWithLabel(row.type);
}
