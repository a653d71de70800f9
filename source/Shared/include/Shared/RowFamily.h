// The family of pages that keeps one reference table: a list page (a search form over the table's
// grid), a picker page that answers into a caller's identity holder, a view page, an edit page and
// a delete page. A table gives its differences (its records, its form, its columns and criteria)
// and takes the rest from the bases here:
//
// - `RowFamily` says who the table is: its schema name, from which every caption is made ("{Agent}",
//   "{Agent|s}", "Select {a Agent}", "Edit {Agent}"...), the signed-in user's rights on it, and how
//   its add, edit, delete and view pages start. A table of its own pages describes them with a
//   constexpr `RowTable` (the name, the `Entry` item, the pages' create functions) read by
//   `RowTableFamily`; a simple lookup kind is described by its descriptor (`SimpleTypeFamily`).
// - `FamilyActions<Grid>` gives a grid the family's link rights and actions; `ManageRowsPage` and
//   `PickRowPage` write the search form, the heading and the grid the form restricts;
//   `ViewRowPage`, `EditRowPage` and `DeleteRowPage` the view's links and the checks of a save and a
//   delete.
//
// Every link is written with the user's right on the table that its action needs (rule), greyed
// while it is denied and refused when followed while it is ("Access denied to: Edit Agent", with the
// right the roles do not give, nothing written); the view and delete pages refuse their own build
// without their right, and the editor's save asks its own, so that a page reached past a link (a row
// named in the picker, a page left standing since the rights changed) asks it too.
//
// The pages keep their family by reference: a constant table's lives for the program, a kind's is a
// base of the page made before the family's bases. Pages retain the identity holders they are
// given. GUI thread only.
#pragma once

#include <cstdint>
#include <utility>

#include "Application/LinkRights.h"
#include "Application/PageFactories.h"
#include "Application/Permissions.h"
#include "Shared/SelectRowPage.h"
#include "ViewPage/ViewPage.h"
#include "core/comString.h"
#include "entries/DeletePage.h"
#include "entries/EditPage.h"
#include "entries/EntryPage.h"
#include "entries/ReferEntries.h"
#include "entries/SimpleGridEntry.h"
#include "values/varVariable.h"

namespace fabrication {
class EntryStart;
class FormWriter;
class MenuWriter;
class Query;
class SectWriter;
}  // namespace fabrication
namespace framework {
class ModelOfChoiceItem;
}
class SimpleType;

class RowFamily {
public:
    // The texts of the family, made from the table's schema name.
    enum Caption { Item, Plural, SelectTitle, EditTitle, DeleteTitle, EditLink, DeleteLink, NameSort };

    virtual ~RowFamily() = default;
    // The table's schema name ("Agent"), which the captions' braces name.
    virtual const char* table() const = 0;
    virtual com::String caption(Caption which) const;
    // The signed-in user's rights on the table, as they are now.
    virtual const PermissionEntry& rights() const = 0;
    // The same as a grid's link rights, each flag saying where it was read, so that a refusal at
    // a link names the right the roles do not give.
    virtual fabrication::GridLinkRights linkRights() const = 0;

    // The right of the table an action needs, where it was read (none for a flag the family fixed),
    // and the same as the rule of the action's link.
    fabrication::Right right(fabrication::GridLinkRights::Link link) const { return linkRights()[link].origin(); }
    fabrication::LinkRule rule(fabrication::GridLinkRights::Link link) const { return linkRights()[link]; }

    // The family's pages, each started through the starter in a process whose completion is the
    // starter's (a grid selects the identity that comes back). They check nothing: the links that
    // start them ask their rights, and the pages ask theirs.
    virtual void startAdd(fabrication::EntryStart& starter, var::Identity* identity) const = 0;
    virtual void startEdit(fabrication::EntryStart& starter, var::Identity* identity) const = 0;
    virtual void startDelete(fabrication::EntryStart& starter, var::Identity* identity) const = 0;
    // The delete page as a child of the starter's page, which steps back once the row is gone.
    virtual void startDeleteFromPage(fabrication::EntryStart& starter, var::Identity* identity) const = 0;
    virtual void startView(fabrication::EntryStart& starter, var::Identity* identity) const = 0;
};

// A table whose pages are classes of their own, as a constant: its schema name and its pages'
// create functions, each given the identity holder (a new empty one to add) and answering the page
// autoreleased. Its rights are those of the `Entry` item that guards the table's rows
// (Application/TableRights.h), which a writer in a user's name asks too.
struct RowTable {
    const char* table;
    qv::Page* (*createEdit)(var::Identity* identity);
    qv::Page* (*createDelete)(var::Identity* identity);
    qv::Page* (*createView)(var::Identity* identity);
};

class RowTableFamily : public RowFamily {
public:
    explicit constexpr RowTableFamily(const RowTable& described) : _described(described) {}

    const char* table() const override { return _described.table; }
    const PermissionEntry& rights() const override;
    fabrication::GridLinkRights linkRights() const override;
    void startAdd(fabrication::EntryStart& starter, var::Identity* identity) const override;
    void startEdit(fabrication::EntryStart& starter, var::Identity* identity) const override;
    void startDelete(fabrication::EntryStart& starter, var::Identity* identity) const override;
    void startDeleteFromPage(fabrication::EntryStart& starter, var::Identity* identity) const override;
    void startView(fabrication::EntryStart& starter, var::Identity* identity) const override;

private:
    const RowTable& _described;
};

// A simple lookup kind as a family: the kind's captions, permission and page operations.
class SimpleTypeFamily : public RowFamily {
public:
    explicit SimpleTypeFamily(SimpleType& kind) : _kind(kind) {}

    SimpleType& kind() const { return _kind; }
    const char* table() const override;
    com::String caption(Caption which) const override;
    const PermissionEntry& rights() const override;
    fabrication::GridLinkRights linkRights() const override;
    void startAdd(fabrication::EntryStart& starter, var::Identity* identity) const override;
    void startEdit(fabrication::EntryStart& starter, var::Identity* identity) const override;
    void startDelete(fabrication::EntryStart& starter, var::Identity* identity) const override;
    void startDeleteFromPage(fabrication::EntryStart& starter, var::Identity* identity) const override;
    void startView(fabrication::EntryStart& starter, var::Identity* identity) const override;

private:
    SimpleType& _kind;
};

// A grid of the family's rows: its links greyed by the user's rights, each action refused again
// when it runs and otherwise starting the family's page with the grid as starter. The grid's own
// class (`AgentGrid`) names its settings, so each table derives a class of its own.
template <class Grid>
class FamilyActions : public Grid {
public:
    template <class... Arguments>
    explicit FamilyActions(const RowFamily& family, Arguments&&... arguments)
        : Grid(std::forward<Arguments>(arguments)...), _family(family)
    {}

    const RowFamily& family() const { return _family; }
    void addRecord(var::Identity* identity) override { _family.startAdd(*this, identity); }
    void editRecord(var::Identity* identity) override { _family.startEdit(*this, identity); }
    void deleteRecord(var::Identity* identity) override { _family.startDelete(*this, identity); }
    void viewRecord(var::Identity* identity) override { _family.startView(*this, identity); }
    const fabrication::GridLinkRights& linkRights() override;

private:
    const RowFamily& _family;
    fabrication::GridLinkRights _rights;
};

// A list grid: one row highlighted at a time, pages of 100 rows.
class FamilyGrid : public FamilyActions<fabrication::SimpleGridEntry> {
public:
    FamilyGrid(fabrication::EntryContainer& page, const RowFamily& family, fabrication::Query& query);
};

// A picker's grid: the select link first, a row chosen by the link, Enter, a double click or its
// return from the add page.
class FamilyPickerGrid : public FamilyActions<SelectRowPage::RowGrid> {
public:
    FamilyPickerGrid(SelectRowPage& page, const RowFamily& family, fabrication::Query& query);
};

// What the list and the picker of a table search with: the row picker (in filter mode, so that
// typed text filters by name) and the criteria a table adds beside it.
class RowSearch {
public:
    virtual ~RowSearch() = default;
    virtual fabrication::ReferEntry& picker() = 0;
    virtual fabrication::SimpleGridEntry& grid() = 0;
    // The form's first row; the base writes the picker with its label.
    virtual void writeSearchRow(fabrication::FormWriter& form);
    // The rows after it, and the rules they add to the grid's query.
    virtual void writeCriteria(fabrication::FormWriter& form) {}
    virtual void restrict(fabrication::Query& query) {}
    // A criterion whose acceptance lists anew.
    virtual bool refreshesOn(fabrication::Entry* entry) { return false; }

protected:
    // "Search for", the form, the heading, then the grid with its rules rebuilt from the form.
    void writeSearch(fabrication::SectWriter& writer, const com::String& heading);
    // The form and the grid alone, for a list with no headings.
    void writeSearch(fabrication::SectWriter& writer);

private:
    void writeSearchUnder(fabrication::SectWriter& writer, const com::String* heading);
};

// The list page: "Search for", the form, "{T|s}", the grid; "Search" lists anew, and a row named in
// the picker opens its view.
class ManageRowsPage : public fabrication::EntryPage, public RowSearch {
public:
    const RowFamily& rowFamily() const { return _family; }
    void advanceFrom(fabrication::Entry* entry) override;
    void writeBody(fabrication::SectWriter& writer) override;
    void writeActionMenu(fabrication::MenuWriter& writer) override;

protected:
    explicit ManageRowsPage(const RowFamily& family);

private:
    void searchClicked(qv::Link*) { refresh(); }

    const RowFamily& _family;
};

// The picker page: "Search for", the form, "Select from", the grid; "Search" and "Cancel".
class PickRowPage : public SelectRowPage, public RowSearch {
public:
    const RowFamily& rowFamily() const { return _family; }
    void advanceFrom(fabrication::Entry* entry) override;
    void writeBody(fabrication::SectWriter& writer) override;

    // Opened on the holder's row: that row selected, listed even when archived, and the grid
    // focused; otherwise a typed text (not empty) becomes the picker's search text.
    void openOn(var::Identity* holder, const com::String& typed);

protected:
    // The holder is required (assertion "holder").
    PickRowPage(const RowFamily& family, var::Identity* holder);

private:
    const RowFamily& _family;
};

// A picker titled by its opener's pattern ("Select {}", "Select {} for Analysis"): the pattern's
// "{}" takes the item name given (a plural or a singular caption), and the grid's select link
// follows the pattern; with the own title, or no pattern, the title is the family's "Select {a T}".
class PatternPickRowPage : public PickRowPage {
public:
    const com::String& pattern() const { return _pattern; }
    void title(com::String& out) override;

protected:
    PatternPickRowPage(const RowFamily& family, var::Identity* holder, const com::String& pattern, bool ownTitle,
                       const com::String& titleName);

private:
    com::String _pattern;
    bool _ownTitle;
    com::String _titleName;
};

// The grid of such a picker: the select link written from the page's pattern, then the standard
// links with View and Edit tight.
class PatternPickerGrid : public FamilyPickerGrid {
public:
    PatternPickerGrid(PatternPickRowPage& page, const RowFamily& family, fabrication::Query& query);
    void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                    int selectionState) override;

private:
    PatternPickRowPage& _page;
};

// The view page: the row's title, "Edit {T}" and "Delete {T}" written by the rights, and the
// "Archived?" tick for an archivable table, following the edit right; built by the view right. The
// subclass writes the body and sets the detail text.
class ViewRowPage : public ViewPage {
public:
    const RowFamily& rowFamily() const { return _family; }
    void dealloc() override;
    com::Object* pageIdentity() override { return _identity; }
    var::Identity* shown() const { return _identity; }
    void detail(com::String& out) override { out = _detail; }
    void writeActionMenu(fabrication::MenuWriter& menu) override;
    fabrication::GridLinkRights archiveLinkRights() const override;
    fabrication::Right pageRight() override { return _family.right(fabrication::GridLinkRights::View); }

protected:
    // A holder is made when none is given.
    ViewRowPage(const RowFamily& family, var::Identity* row);
    com::String _detail;

private:
    void editClicked(qv::Link*);
    void deleteClicked(qv::Link*);

    const RowFamily& _family;
    com::Retained<var::Identity> _identity;
};

// The edit page: "Save Changes" written by the right to add, or edit, and a save refused (before
// anything is checked or written) when the user may not now. The menu only asks: a page drawn after
// the right went stays drawn.
class EditRowPage : public fabrication::EditPage {
public:
    fabrication::LinkRule saveRule() override;

protected:
    EditRowPage(const RowFamily& family, fabrication::Record& record);

private:
    const RowFamily& _family;
};

// The delete page: "Confirm Delete" written by the right to delete, refused (before anything is
// written) when the user may not now; the page refuses its build without the right.
class DeleteRowPage : public fabrication::DeletePage {
public:
    fabrication::LinkRule deleteRule() override;

protected:
    DeleteRowPage(const RowFamily& family, fabrication::Record& record);

private:
    const RowFamily& _family;
};

// The identity holder of a family page opened by name: the object the caller gave, else a new one
// of the number.
var::Identity* rowHolder(const PageArguments& given);

// The identity an editor or a delete page is made with, else a new one of no row (an editor's add).
var::Identity* orNewRow(var::Identity* identity);

// The holder of a picker opened by name: the object the caller gave, else a new empty one (the
// number means nothing to a picker).
var::Identity* pickerHolder(const PageArguments& given);

template <class Grid>
const fabrication::GridLinkRights& FamilyActions<Grid>::linkRights()
{
    _rights = _family.linkRights();
    return _rights;
}
