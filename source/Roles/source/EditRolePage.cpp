/*
 * Edits a role's name together with the list of roles it inherits. The grid works on the children
 * of _role.inherits and on their matching rows in _inherits, and the two collections must stay in
 * step. Deleting an inherited role only clears the present flag of its child record, so the row
 * stays listed, greyed, and can be un-deleted. A save runs between beforeSave, which creates an
 * AdministratorGuard on the transaction, and afterSave, which has it check the outcome.
 */
#include <algorithm>

#include "Application/AdministratorGuard.h"
#include "Roles/RolePages.h"
#include "Roles/SelectRolePage.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/GridWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "odbc/odbcException.h"
#include "toolkit/qvProcess.h"

namespace {

constexpr RowTable roles = {
    .table = "Role",
    .createEdit = [](var::Identity* identity) -> qv::Page* { return EditRolePage::create(identity); },
    .createDelete = [](var::Identity* identity) -> qv::Page* { return DeleteRolePage::create(identity); },
    .createView = [](var::Identity* identity) -> qv::Page* {
        // ViewRolePage takes a plain number, so a missing identity is passed on as 0.
        return ViewRolePage::create(identity != nullptr ? identity->identity() : 0);
    },
};

// The editor opened from a role's view takes the view's place, as it always has: the view steps
// back with it. From a grid it is a process of its own, as the family's are.
class RoleRows : public RowTableFamily {
public:
    using RowTableFamily::RowTableFamily;
    void startEdit(fabrication::EntryStart& starter, var::Identity* identity) const override
    {
        starter.startPage(EditRolePage::create(identity));
    }
};

const RoleRows roleRows(roles);

}  // namespace

// Returns the same object on every call, so the pages of all files share one family and its rules
// for rights.
const RowFamily& roleFamily() { return roleRows; }

// ---- The rows -----------------------------------------------------------------------------------

EditRolePage::Inherit::Inherit(EditRolePage& page, RoleAlter::Inherit& child) : EntryRecord(page, child), _child(child)
{}

// The flag lives on the child record and not on the row, so the grid and its menu cannot disagree
// about it.
bool EditRolePage::Inherit::present() const { return _child.record().isPresent(); }

// ---- The grid -----------------------------------------------------------------------------------

EditRolePage::InheritGrid::InheritGrid(EditRolePage& page)
    : GridEntry(page, com::String("{RoleInherit}"), 0), _page(page)
{}

std::vector<EditRolePage::Inherit*> EditRolePage::InheritGrid::rowsInOrder() const
{
    // The vector holds bare pointers to rows that _inherits owns, so use it at once and don't keep
    // it across a change to the collection.
    std::vector<Inherit*> rows;
    fabrication::EntryRecords_::Rows::Iterate walk(&_page._inherits);
    while (fabrication::EntryRecord_* row = walk.next())
        rows.push_back(static_cast<Inherit*>(row));
    // Byte by byte, as the names are stored, whatever the locale: "Zeta" before "admin".
    auto before = [](Inherit* a, Inherit* b) { return a->child().inherit.name.compare(b->child().inherit.name) < 0; };
    // A stable sort keeps rows of equal name in the order _inherits holds them, so they don't swap
    // places between two writes of the grid.
    std::stable_sort(rows.begin(), rows.end(), before);
    return rows;
}

// Finds a row by the identity of the role inherited, which is also the key writeGrid gives each
// row; the child record's own identity plays no part. Returns null when no row inherits that role.
EditRolePage::Inherit* EditRolePage::InheritGrid::rowOf(std::int32_t inherited) const
{
    fabrication::EntryRecords_::Rows::Iterate walk(&_page._inherits);
    while (fabrication::EntryRecord_* row = walk.next())
        if (static_cast<Inherit*>(row)->child().inherit.identity() == inherited)
            return static_cast<Inherit*>(row);
    return nullptr;
}

// Turns the selected keys back into rows and counts in `present` those not marked for deletion.
// Keys without a row are skipped, so the vector's size counts rows, not keys. With three rows
// selected and one of them marked, the size is 3 and `present` is 2.
std::vector<EditRolePage::Inherit*> EditRolePage::InheritGrid::selectedRows(int& present) const
{
    std::vector<Inherit*> rows;
    // Set before the early return, so a caller that gets no rows also gets a count of 0.
    present = 0;
    com::Retained<adt::Set<unsigned int>> keys;
    keys.adopt(new adt::Set<unsigned int>);
    if (!selection(keys))
        return rows;
    adt::Set<unsigned int>::Iterate walk(keys);
    unsigned int key = 0;
    while (walk.next(key))
        if (Inherit* row = rowOf(static_cast<std::int32_t>(key))) {
            rows.push_back(row);
            present += row->present() ? 1 : 0;
        }
    return rows;
}

void EditRolePage::InheritGrid::writeGrid(fabrication::GridWriter& writer)
{
    const std::vector<Inherit*> rows = rowsInOrder();
    // An empty list is written as one row of text without a header, and the return keeps the
    // header below from being added.
    if (rows.empty()) {
        writer.addRow();
        writer.writeTextCell(com::String("No {RoleInherit|s}."));
        return;
    }
    writer.addHeaderRow();
    writer.newCell();
    writer.writeText(com::String("{Role}"));
    for (Inherit* row : rows) {
        RoleAlter::Inherit& child = row->child();
        // The key is the inherited role's identity because selectedRows and rolesChosen's
        // selectSet both speak in those identities.
        writer.addRowForIdentityAndObject(child.inherit.identity(), row, 0);
        writer.writeValueCellMaybeGreyed(!row->present(), child.inherit.name);
    }
}

void EditRolePage::InheritGrid::writeGridMenu(fabrication::MenuWriter& writer, bool focused)
{
    int present = 0;
    const int selected = static_cast<int>(selectedRows(present).size());
    writer.link(fabrication::noRight(), com::String("Add {RoleInherit|s}"));
    writer.linkAction().bind(this, &InheritGrid::addClicked);
    // Delete is also written when nothing is selected, so the menu then still has the link. With
    // three rows selected and one marked, both links appear: Delete in the plural for the 2
    // present, Un-delete in the singular for 3 - 2 = 1.
    if (selected == 0 || present > 0) {
        writer.linkFormat(fabrication::noRight(), "Delete {RoleInherit%s}", present >= 2 ? "|s" : "");
        writer.linkAction().bind(this, &InheritGrid::deleteClicked);
        writer.setLinkEnabled({fabrication::aRowHighlighted(focused, present)});
    }
    if (present < selected) {
        writer.linkFormat(fabrication::noRight(), "Un-delete {RoleInherit%s}", selected - present >= 2 ? "|s" : "");
        writer.linkAction().bind(this, &InheritGrid::undeleteClicked);
        writer.setLinkEnabled({fabrication::aRowHighlighted(focused)});
    }
}

void EditRolePage::InheritGrid::marked(bool present)
{
    // Needed only to call selectedRows: rows that already have the wanted flag are simply set to
    // it again.
    int already = 0;
    for (Inherit* row : selectedRows(already))
        row->child().record().setPresent(present);
    // The rows are written again from their flags; the selection and the focus stay.
    _page.setFocusGrid(this, false);
    _page.refresh();
    refreshMenu();
}

void EditRolePage::InheritGrid::deleteSelected() { marked(false); }

void EditRolePage::InheritGrid::undeleteSelected() { marked(true); }

void EditRolePage::InheritGrid::addRoles()
{
    // The same set goes to the picker and to startPageWithReturn as the answer, and comes back to
    // chosenReturned as a plain object.
    com::Retained<adt::Set<unsigned int>> chosen;
    chosen.adopt(new adt::Set<unsigned int>);
    SelectRolePage* page = SelectRolePage::createForMany(chosen, com::String("Add {} to {Role}"), false);
    startPageWithReturn(page, qv::Page::Completion(this, &InheritGrid::chosenReturned), chosen);
}

void EditRolePage::InheritGrid::chosenReturned(qv::Page*, com::Object* answer, bool&)
{
    // A null answer, or one of another type, fails the cast and leaves the inherited roles as they
    // were.
    if (auto* chosen = dynamic_cast<adt::Set<unsigned int>*>(answer))
        rolesChosen(*chosen);
}

void EditRolePage::InheritGrid::rolesChosen(const adt::Set<unsigned int>& chosen)
{
    // Gathers each chosen role, newly added or already listed, so that all of them are selected at
    // the end.
    com::Retained<adt::Set<unsigned int>> rows;
    rows.adopt(new adt::Set<unsigned int>);
    adt::Set<unsigned int>::Iterate walk(&chosen);
    unsigned int identity = 0;
    while (walk.next(identity)) {
        const auto inherited = static_cast<std::int32_t>(identity);
        RoleAlter::Inherit* existing = nullptr;
        fabrication::RecordChildren<RoleAlter, RoleAlter::Inherit>::Iterate children(_page._role.inherits);
        while (RoleAlter::Inherit* child = children.next())
            if (child->inherit.identity() == inherited)
                existing = child;
        if (existing != nullptr) {
            // A listed role keeps its row as it is, marked for deletion or not.
            fabrication::EntryRecord_* row = nullptr;
            if (!_page._inherits.findRecord(row, existing))
                throw e::Assertion("_page._inherits.find(entry, value)", __FILE__, __LINE__);
        } else {
            RoleAlter::Inherit* child = nullptr;
            _page._role.inherits.addNew(child);
            child->record().setPresent(true);
            // The child gets its flag and its role before _inherits makes a row for it, so the row
            // never stands for an empty child.
            child->inherit.loadReferred(inherited);
            _page._inherits.add(*child);
        }
        rows->insert(identity);
    }
    selectSet(rows, 0);
    _page.setFocusGrid(this, false);
    _page.refresh();
}

// ---- The page -----------------------------------------------------------------------------------

EditRolePage* EditRolePage::create(var::Identity* identity) { return com::autorelease(new EditRolePage(identity)); }

// The name entry and the row collection are bound to members of _role, so they edit that one
// record directly.
EditRolePage::EditRolePage(var::Identity* identity)
    : EditRowPage(roleFamily(), _role), _name(*this, _role.name), _inherits(*this, _role.inherits), _grid(*this)
{
    setIdentity(orNewRow(identity));
}

EditRolePage::~EditRolePage() = default;

void EditRolePage::dealloc()
{
    // A save that did not get as far as afterSave leaves the guard here; it is dropped before the
    // base class takes the page down.
    _guard.reset();
    EditRowPage::dealloc();
}

void EditRolePage::writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form)
{
    form.writeEntry(_name);
    form.closeBlock();
    section.subheading(com::String("{RoleInherit|s}"));
    section.writeGridEntry(_grid);
}

void EditRolePage::beforeSave(odbc::Transaction& transaction)
{
    // Created before the role is written, so that the guard covers the whole change.
    _guard = std::make_unique<AdministratorGuard>(transaction);
}

void EditRolePage::afterSave(odbc::Transaction&)
{
    // The guard's lock lasts as long as the transaction; the guard itself is done once it has
    // asked.
    std::unique_ptr<AdministratorGuard> guard = std::move(_guard);
    // By now the member is empty, so the guard is gone whichever way check() ends.
    if (guard)
        guard->check();
}
