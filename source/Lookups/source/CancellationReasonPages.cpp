#include "Lookups/CancellationReasonPages.h"

#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/SectWriter.h"
#include "schema/ModelOfTableNumber.h"

namespace cancellationreasonpages {

// The reasons follow the "mark" entry (Application/TableRights.h), as the management page's line to
// them does: without an item of their own they would be open to every user.
constexpr RowTable cancellationReasons = {
    .table = "CancellationReason",
    .createEdit = [](var::Identity* identity) -> qv::Page* { return EditCancellationReasonPage::create(identity); },
    .createDelete = [](var::Identity* identity) -> qv::Page* { return DeleteCancellationReasonPage::create(identity); },
    .createView = [](var::Identity* identity) -> qv::Page* { return ViewCancellationReasonPage::create(identity); },
};

const RowTableFamily cancellationReasonRows(cancellationReasons);

var::Identity* orNewReason(var::Identity* identity)
{
    return identity != nullptr ? identity : var::Identity::create(0);
}

}  // namespace cancellationreasonpages

using namespace cancellationreasonpages;

const RowFamily& cancellationReasonFamily() { return cancellationReasonRows; }

// ---- The list -----------------------------------------------------------------------------------

ManageCancellationReasonsPage::Grid::Reasons::Reasons()
    : Query(schema::table::CancellationReason), name(*this, schema::column::CancellationReason_name),
      formal(*this, schema::column::CancellationReason_formal),
      byName(*this, com::String("{CancellationReason.name}"), com::Atom::intern("name")), byNameTerm(byName, name)
{}

ManageCancellationReasonsPage::Grid::Reasons::~Reasons() = default;

ManageCancellationReasonsPage::Grid::Grid(ManageCancellationReasonsPage& page)
    : FamilyGrid(page, cancellationReasonFamily(), query)
{
    addColumn(query.name);
    addColumn(query.formal);
}

ManageCancellationReasonsPage::ManageCancellationReasonsPage()
    : ManageRowsPage(cancellationReasonFamily()), _reason(*this, _search.cancellationReason), _grid(*this)
{
    // What is typed stays as typed: it is the grid's search.
    _reason.setFilter(true);
}

ManageCancellationReasonsPage* ManageCancellationReasonsPage::create()
{
    return com::autorelease(new ManageCancellationReasonsPage());
}

void ManageCancellationReasonsPage::start(fabrication::EntryStart& starter) { starter.startPageInProcess(create()); }

// ---- The view -----------------------------------------------------------------------------------

ViewCancellationReasonPage::CancellationReasonQuery::CancellationReasonQuery()
    : ModifiedQuery(schema::table::CancellationReason), formal(*this, schema::column::CancellationReason_formal),
      name(*this, schema::column::CancellationReason_name)
{}

ViewCancellationReasonPage::CancellationReasonQuery::~CancellationReasonQuery() = default;

ViewCancellationReasonPage::ViewCancellationReasonPage(var::Identity* row)
    : ViewRowPage(cancellationReasonFamily(), row)
{}

ViewCancellationReasonPage* ViewCancellationReasonPage::create(var::Identity* identity)
{
    return com::autorelease(new ViewCancellationReasonPage(identity));
}

void ViewCancellationReasonPage::start(fabrication::EntryStart& starter, var::Identity* identity)
{
    starter.startPageInProcess(create(identity));
}

void ViewCancellationReasonPage::writeBody(fabrication::SectWriter& section)
{
    CancellationReasonQuery query;
    query.load(shown()->identity());
    loadHeader(query);
    _detail = query.name.displayText();
    fabrication::FormWriter form(section, false);
    form.writeValueWithLabel(query.name);
    form.writeValueWithLabel(query.formal);
}

// ---- The editor and the delete page -------------------------------------------------------------

EditCancellationReasonPage::EditCancellationReasonPage(var::Identity* identity)
    : EditRowPage(cancellationReasonFamily(), row), nameEntry(*this, row.name), formalEntry(*this, row.formal)
{
    setIdentity(identity);
}

EditCancellationReasonPage* EditCancellationReasonPage::create(var::Identity* identity)
{
    return com::autorelease(new EditCancellationReasonPage(orNewReason(identity)));
}

void EditCancellationReasonPage::start(fabrication::EntryStart& starter, var::Identity* identity)
{
    starter.startPageInProcess(create(identity));
}

void EditCancellationReasonPage::writeForm(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    form.writeEntry(nameEntry);
    form.writeEntryAutoLabel(formalEntry);
}

DeleteCancellationReasonPage::DeleteCancellationReasonPage() : DeleteRowPage(cancellationReasonFamily(), row) {}

DeleteCancellationReasonPage* DeleteCancellationReasonPage::create(var::Identity* identity)
{
    DeleteCancellationReasonPage* page = com::autorelease(new DeleteCancellationReasonPage());
    page->setIdentity(orNewReason(identity));
    return page;
}

void DeleteCancellationReasonPage::start(fabrication::EntryStart& starter, var::Identity* identity)
{
    starter.startPageInProcess(create(identity));
}

void DeleteCancellationReasonPage::startFromPage(fabrication::EntryStart& starter, var::Identity* identity)
{
    starter.startPage(create(identity));
}

void DeleteCancellationReasonPage::writeQuestion(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    form.writeValueWithLabel(row.name);
    form.writeValueWithLabel(row.formal);
}
