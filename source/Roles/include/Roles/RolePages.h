// The pages of one role: the role editor with the grid of the roles it inherits, the role's view
// and its delete page. A role bundles permission rules; a user holds one role, and the rules of
// every role it inherits, directly or through others, apply too (the sign-in follows the
// inheritance and takes each role once, so a role inheriting itself or a cycle of roles is
// harmless and nothing here refuses one).
//
// They are a family of `Shared/RowFamily.h` over the table `Role` (`roleFamily`), whose rights are
// the user's on the "role" entry: the links follow them, and every action asks them again when it
// runs, so an action that reaches a page some other way (a short cut, Enter in a grid, a page
// pushed by a caller that writes no links) refuses with e::AccessDenied and writes nothing. The
// editor's save is guarded (AdministratorGuard): an inheritance row added or removed can take the
// edit right on users or roles from the last user who has it.
//
// Each page is a counted object made by its create function (autoreleased); its records and
// entries are members, its identity retained. GUI thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Shared/RowFamily.h"
#include "containers/adtSet.h"
#include "entries/EntryRecord.h"
#include "entries/GridEntry.h"
#include "entries/TextEntries.h"
#include "recordclasses/Records.h"
#include "records/StringValue.h"
#include "values/varVariable.h"

class AdministratorGuard;

namespace qv {
class Link;
}

// The roles as a family: the "role" entry's rights and the pages below.
const RowFamily& roleFamily();

// The family's editor: "Save Changes" greyed while the user may not add (or edit), and the save
// refused when the user may not now.
class EditRolePage : public EditRowPage {
public:
    // One row of the inheritance grid: the page and the child it stands for (which the role's
    // child list owns).
    class Inherit : public fabrication::EntryRecord<EditRolePage> {
    public:
        Inherit(EditRolePage& page, RoleAlter::Inherit& child);
        RoleAlter::Inherit& child() const { return _child; }
        // A row marked for deletion is deleted by the next save.
        bool present() const;

    private:
        RoleAlter::Inherit& _child;
    };

    // The roles the edited role inherits, a row each, keyed by the inherited role's identity;
    // several rows may be selected.
    class InheritGrid : public fabrication::GridEntry {
    public:
        explicit InheritGrid(EditRolePage& page);

        void writeGridMenu(fabrication::MenuWriter& writer, bool focused) override;
        void writeGrid(fabrication::GridWriter& writer) override;

        // The selected rows marked for deletion, or marked present again; the page is written
        // again with the same selection and focus.
        void deleteSelected();
        void undeleteSelected();
        // Starts the selection page for several roles; its answer comes to rolesChosen.
        void addRoles();
        // A row for each chosen role the edited role does not inherit yet (its name read at once);
        // then the selection is exactly the chosen roles' rows and the grid takes the focus.
        void rolesChosen(const adt::Set<unsigned int>& chosen);
        // The rows by the inherited role's name, byte by byte, a null name first.
        std::vector<Inherit*> rowsInOrder() const;
        // The selected rows; how many of them are present.
        std::vector<Inherit*> selectedRows(int& present) const;

    private:
        void addClicked(qv::Link*) { addRoles(); }
        void deleteClicked(qv::Link*) { deleteSelected(); }
        void undeleteClicked(qv::Link*) { undeleteSelected(); }
        void chosenReturned(qv::Page* page, com::Object* answer, bool& accepted);
        Inherit* rowOf(std::int32_t inherited) const;
        void marked(bool present);

        EditRolePage& _page;
    };

    using Inherits = fabrication::EntryRecords<EditRolePage, Inherit, RoleAlter, RoleAlter::Inherit>;

    // A new page over the role of the identity, or a new role when it holds none (or is null);
    // autoreleased.
    static EditRolePage* create(var::Identity* identity);

    ~EditRolePage() override;
    void dealloc() override;
    void writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
    // The guard opened, then asked again once the role and its rows are written.
    void beforeSave(odbc::Transaction& transaction) override;
    void afterSave(odbc::Transaction& transaction) override;

    RoleAlter& role() { return _role; }
    fabrication::StringEntry& nameEntry() { return _name; }
    Inherits& inherits() { return _inherits; }
    InheritGrid& grid() { return _grid; }

private:
    explicit EditRolePage(var::Identity* identity);

    RoleAlter _role;
    fabrication::StringEntry _name;
    Inherits _inherits;
    InheritGrid _grid;
    std::unique_ptr<AdministratorGuard> _guard;
};

class ViewRolePage : public ViewRowPage {
public:
    // The role's name beside the archived query of Role.
    class RoleQuery : public ViewPage::ArchivedQuery {
    public:
        RoleQuery();
        ~RoleQuery() override;
        fabrication::StringValue name;
    };

    // Autoreleased; the identity is copied.
    static ViewRolePage* create(std::int32_t identity);
    // Pushed as a child step of the page.
    static void open(qv::Page& page, var::Identity* identity);

    void writeBody(fabrication::SectWriter& section) override;

    // What the action links do: the editor, or the delete page after which the view steps back;
    // each refused with e::AccessDenied without its right.
    void editClicked(qv::Link*);
    void deleteClicked(qv::Link*);

    std::int32_t role() const { return shown()->identity(); }

private:
    explicit ViewRolePage(std::int32_t identity);
};

// The family's delete page: "Confirm Delete" greyed while the user may not delete, and the delete
// refused when the user may not now.
class DeleteRolePage : public DeleteRowPage {
public:
    // Autoreleased; the identity is retained.
    static DeleteRolePage* create(var::Identity* identity);

    ~DeleteRolePage() override;
    void writeQuestion(fabrication::SectWriter& section, fabrication::FormWriter& form) override;

    RoleAlter& role() { return _role; }

private:
    explicit DeleteRolePage(var::Identity* identity);

    RoleAlter _role;
};
