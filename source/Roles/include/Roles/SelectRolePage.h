// The role selection page: one role, or several, picked from the list of roles with a search field
// over their names. The permission pages ask it for the role of a new rule, the role editor for
// the roles a role inherits, the user editor for a user's role.
//
// The page hands its choice back through an answer object of the caller's: a var::Identity for one
// role, a set of identities for several (whose contents the choice replaces). Choosing fills the
// answer and completes the page's step; "Cancel" steps back and leaves the answer as it was. A
// role added through the grid's add link counts as chosen.
//
// The grid's links follow the signed-in user's rights on the "role" entry, and its add, edit, view
// and delete actions ask them again when they run (e::AccessDenied): they are the role family's
// (`FamilyActions`), and the page searches as the family's pickers do (`RowSearch`). It is not a
// `PickRowPage`: that base answers one identity, and this page also answers a set of several.
// The page retains its answer; its search record, picker and grid are members. GUI thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "Shared/RowFamily.h"
#include "containers/adtSet.h"
#include "entries/EntryPage.h"
#include "entries/SimpleGridEntry.h"
#include "pickers/Pickers.h"
#include "recordclasses/Records.h"
#include "records/Query.h"
#include "records/StringValue.h"
#include "values/varVariable.h"

class SelectRolePage : public fabrication::EntryPage, public RowSearch {
public:
    class RoleGrid : public FamilyActions<fabrication::SimpleGridEntry> {
    public:
        // The roles by name, one column.
        class RoleQuery : public fabrication::Query {
        public:
            RoleQuery();
            ~RoleQuery() override;
            fabrication::StringValue name;
            fabrication::Sort byName;
            fabrication::SortBy byNameTerm;
        };

        // Several rows may be selected on a page for several roles.
        RoleGrid(SelectRolePage& page, bool several);

        // A role the grid's add link added is chosen.
        void recordReturned(var::Identity* identity) override;
        // Enter in the grid chooses the selected row.
        void openRecord(var::Identity* identity) override;
        // Assertions "identity" and "identities" without one.
        void selectRecord(var::Identity* identity) override;
        void selectRecords(adt::Set<unsigned int>* identities) override;
        // The select link from the page's template, then the standard links.
        void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                        int selectionState) override;

        RoleQuery query;

    private:
        SelectRolePage& _page;
    };

    // A page for one role. When the answer holds an identity that role's row is selected and the
    // grid takes the focus; otherwise the search text is put into the search field as typed.
    // The template has "{}" where the item name goes; keepTitle keeps "Select {a Role}".
    // Autoreleased; the answer is required (assertion "answer").
    static SelectRolePage* create(var::Identity* answer, const com::String& searchText,
                                  const com::String& titleTemplate, bool keepTitle);
    // A page for several roles; the chosen identities replace the set's contents (assertion
    // "answerSet").
    static SelectRolePage* createForMany(adt::Set<unsigned int>* answerSet, const com::String& titleTemplate,
                                         bool keepTitle);

    ~SelectRolePage() override;
    void dealloc() override;
    // Enter in the search field: a role named there is chosen at once, else the page searches.
    void advanceFrom(fabrication::Entry* entry) override;
    void writeBody(fabrication::SectWriter& writer) override;
    void writeActionMenu(fabrication::MenuWriter& writer) override;
    void title(com::String& out) override;

    // The answer becomes the chosen roles (a set of several on a page for one keeps its first)
    // and the page completes its step.
    void choose(const adt::Set<unsigned int>& identities);
    void cancel() { previousStep(); }

    bool several() const { return _answerSet != nullptr; }
    const com::String& titleTemplate() const { return _titleTemplate; }
    RoleEntry& searchEntry() { return _searchEntry; }
    RoleEntry& picker() override { return _searchEntry; }
    RoleGrid& grid() override { return _grid; }

private:
    SelectRolePage(var::Identity* answer, adt::Set<unsigned int>* answerSet, const com::String& titleTemplate,
                   bool keepTitle);
    void searchClicked(qv::Link*) { refresh(); }
    void cancelClicked(qv::Link*) { cancel(); }

    com::String _titleTemplate;
    bool _keepTitle;
    com::Retained<var::Identity> _answer;
    com::Retained<adt::Set<unsigned int>> _answerSet;
    SearchAlter _search;
    RoleEntry _searchEntry;
    RoleGrid _grid;
};
