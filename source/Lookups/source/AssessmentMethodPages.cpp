#include "Lookups/AssessmentMethodPages.h"

#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/SectWriter.h"

namespace assessmentmethodpages {

constexpr RowTable assessmentMethods = {
    .table = "AssessmentMethod",
    .createEdit = [](var::Identity* identity) -> qv::Page* { return EditAssessmentMethodPage::create(identity); },
    .createDelete = [](var::Identity* identity) -> qv::Page* { return DeleteAssessmentMethodPage::create(identity); },
    .createView = [](var::Identity* identity) -> qv::Page* { return ViewAssessmentMethodPage::create(identity); },
};

const RowTableFamily assessmentMethodRows(assessmentMethods);

}  // namespace assessmentmethodpages

using namespace assessmentmethodpages;

const RowFamily& assessmentMethodFamily() { return assessmentMethodRows; }

// ---- The lists ----------------------------------------------------------------------------------

AssessmentMethodListQuery::AssessmentMethodListQuery()
    : Query(schema::table::AssessmentMethod), name(*this, schema::column::AssessmentMethod_name),
      byName(*this, com::String("{AssessmentMethod.name}"), com::Atom::intern("name")), byNameTerm(byName, name)
{}

AssessmentMethodListQuery::~AssessmentMethodListQuery() = default;

ManageAssessmentMethodsPage::AssessmentMethodGrid::AssessmentMethodGrid(ManageAssessmentMethodsPage& page)
    : FamilyGrid(page, assessmentMethodFamily(), query)
{
    addColumn(query.name);
}

ManageAssessmentMethodsPage::ManageAssessmentMethodsPage()
    : ManageRowsPage(assessmentMethodFamily()), _method(*this, _search.assessmentMethod), _grid(*this)
{
    // What is typed stays as typed: it is the grid's search.
    _method.setFilter(true);
}

ManageAssessmentMethodsPage* ManageAssessmentMethodsPage::create()
{
    return com::autorelease(new ManageAssessmentMethodsPage());
}

void ManageAssessmentMethodsPage::start(fabrication::EntryStart& starter) { starter.startPageInProcess(create()); }

void ManageAssessmentMethodsPage::writeBody(fabrication::SectWriter& writer) { writeSearch(writer); }

SelectAssessmentMethodPage::AssessmentMethodGrid::AssessmentMethodGrid(SelectAssessmentMethodPage& page)
    : PatternPickerGrid(page, assessmentMethodFamily(), query)
{
    addColumn(query.name);
}

SelectAssessmentMethodPage::SelectAssessmentMethodPage(var::Identity* holder, const com::String& pattern, bool ownTitle)
    : PatternPickRowPage(assessmentMethodFamily(), holder, pattern, ownTitle, com::String("{AssessmentMethod|s}")),
      _method(*this, search.assessmentMethod), _grid(*this)
{
    _method.setFilter(true);
}

SelectAssessmentMethodPage* SelectAssessmentMethodPage::create(var::Identity* holder, const com::String& typed,
                                                               const com::String& pattern, bool ownTitle)
{
    SelectAssessmentMethodPage* page = com::autorelease(new SelectAssessmentMethodPage(holder, pattern, ownTitle));
    page->openOn(holder, typed);
    return page;
}

// ---- The view -----------------------------------------------------------------------------------

ViewAssessmentMethodPage::AssessmentMethodQuery::AssessmentMethodQuery()
    : ArchivedQuery(schema::table::AssessmentMethod), key(*this, schema::column::AssessmentMethod_key),
      name(*this, schema::column::AssessmentMethod_name)
{}

ViewAssessmentMethodPage::AssessmentMethodQuery::~AssessmentMethodQuery() = default;

ViewAssessmentMethodPage::ViewAssessmentMethodPage(var::Identity* row) : ViewRowPage(assessmentMethodFamily(), row) {}

ViewAssessmentMethodPage* ViewAssessmentMethodPage::create(var::Identity* identity)
{
    return com::autorelease(new ViewAssessmentMethodPage(identity));
}

void ViewAssessmentMethodPage::start(fabrication::EntryStart& starter, var::Identity* identity)
{
    starter.startPageInProcess(create(identity));
}

void ViewAssessmentMethodPage::writeBody(fabrication::SectWriter& section)
{
    AssessmentMethodQuery query;
    query.load(shown()->identity());
    loadHeader(query);
    _detail = query.name.displayText();
    fabrication::FormWriter form(section, false);
    form.writeValueWithLabel(query.name);
    form.writeHeading(com::String("Printing"));
    form.writeValueWithLabel(query.key);
}

// ---- The editor and the delete page -------------------------------------------------------------

EditAssessmentMethodPage::EditAssessmentMethodPage(var::Identity* identity)
    : EditRowPage(assessmentMethodFamily(), row), nameEntry(*this, row.name), keyEntry(*this, row.key)
{
    // An empty printing text is a text, as the printed documents read it.
    keyEntry.setBlankIsNull(false);
    setIdentity(identity);
}

EditAssessmentMethodPage* EditAssessmentMethodPage::create(var::Identity* identity)
{
    return com::autorelease(new EditAssessmentMethodPage(orNewRow(identity)));
}

void EditAssessmentMethodPage::start(fabrication::EntryStart& starter, var::Identity* identity)
{
    starter.startPageInProcess(create(identity));
}

void EditAssessmentMethodPage::writeForm(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    form.writeEntry(nameEntry);
    form.writeHeading(com::String("Printing"));
    form.writeFieldOnlyText(com::String("Optionally used for printing, such as on Training Plans."));
    form.writeEntry(keyEntry);
}

DeleteAssessmentMethodPage::DeleteAssessmentMethodPage() : DeleteRowPage(assessmentMethodFamily(), row) {}

DeleteAssessmentMethodPage* DeleteAssessmentMethodPage::create(var::Identity* identity)
{
    DeleteAssessmentMethodPage* page = com::autorelease(new DeleteAssessmentMethodPage());
    page->setIdentity(orNewRow(identity));
    return page;
}

void DeleteAssessmentMethodPage::start(fabrication::EntryStart& starter, var::Identity* identity)
{
    starter.startPageInProcess(create(identity));
}

void DeleteAssessmentMethodPage::startFromPage(fabrication::EntryStart& starter, var::Identity* identity)
{
    starter.startPage(create(identity));
}

void DeleteAssessmentMethodPage::writeQuestion(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    form.writeValueWithLabel(row.name);
    form.writeHeading(com::String("Printing"));
    form.writeValueWithLabel(row.key);
}
