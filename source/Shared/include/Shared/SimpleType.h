// The descriptor of a simple lookup list: a table of names (event reference types, other fees,
// payment methods...) that the generic lookup pages serve, described by its table, its name
// field, the field of the criteria table `Search` that refers to it, and twelve captions made
// from the table's schema name. A kind derives SimpleType, answers the user's permission for its
// list and keeps one descriptor an application (com::ApplicationLocal), made on first use: it
// points into that application's schema.
//
// The generic pages (list, picker, view, edit, delete) are opened by name through the page
// factories, "<Page>.<Table>" ("ManageSimpleTypesPage.EventReferenceType"), with the identity
// holder as the arguments' object and a typed text as their text; the lookups module registers
// them for a kind (registerSimpleTypePages). GUI thread only.
#pragma once

#include <string>

#include "Application/Permissions.h"
#include "core/comObject.h"
#include "core/comString.h"
#include "entries/GridLinkRights.h"

namespace fabrication {
class EntryStart;
}
namespace framework {
class ModelOfChoiceItem;
class ModelOfTable;
class ModelOfTableRefer;
class ModelOfTableString;
}  // namespace framework
namespace qv {
class Page;
}
namespace var {
class Identity;
}

class SimpleType : public com::Object {
public:
    // The captions, in the order the constructor makes them.
    enum Caption {
        DeleteTitle,
        EditTitle,
        ManageHeading,
        ManageItem,
        ManageSort,
        ManageTitle,
        SelectItem,
        SelectSort,
        SelectTitle,
        DeleteLink,
        EditLink,
        ViewTitle,
        Captions
    };

    framework::ModelOfTable* table() const { return _table; }
    framework::ModelOfTableString* nameField() const { return _nameField; }
    framework::ModelOfTableRefer* searchField() const { return _searchField; }
    const com::String& caption(Caption which) const { return _captions[which]; }
    // The generic pages, each registered for every kind under "<page>.<Table>".
    static constexpr const char* ManageName = "ManageSimpleTypesPage";
    static constexpr const char* SelectName = "SelectSimpleTypePage";
    static constexpr const char* ViewName = "ViewSimpleTypePage";
    static constexpr const char* EditName = "EditSimpleTypePage";
    static constexpr const char* DeleteName = "DeleteSimpleTypePage";
    static constexpr const char* PageNames[] = {ManageName, SelectName, ViewName, EditName, DeleteName};

    // The name the generic page of this kind is registered under: "<page>.<Table>".
    std::string pageName(const char* page) const;

    // Where the signed-in user's rights on the list are kept: an item of the "Entry" choice, or
    // an event type's (events true), whose rights the list follows; what guards the kind's table
    // (Application/TableRights.h), which a writer in a user's name asks too.
    struct RightsOf {
        framework::ModelOfChoiceItem* item;
        bool events = false;
    };
    RightsOf rightsOf() const;
    // The signed-in user's rights on the list, as they are now.
    const PermissionEntry& permission();
    // The same as a grid's link rights, each flag saying where it was read, so that a refusal
    // names the right the roles do not give.
    fabrication::GridLinkRights linkRights();
    // The picker of a row of the list, autoreleased and not started: it answers into the holder;
    // a typed text (not null) becomes its search text while the holder holds no row.
    virtual qv::Page* createSelectPage(var::Identity* identity, const com::String* text);
    virtual void startAdd(fabrication::EntryStart& starter, var::Identity* identity);
    virtual void startDelete(fabrication::EntryStart& starter, var::Identity* identity);
    // The delete page as a child of the starter's page: once it completes, that page steps back.
    virtual void startDeleteFromPage(fabrication::EntryStart& starter, var::Identity* identity);
    virtual void startEdit(fabrication::EntryStart& starter, var::Identity* identity);
    virtual void startManage(fabrication::EntryStart& starter);
    virtual void startView(fabrication::EntryStart& starter, var::Identity* identity);

protected:
    SimpleType(framework::ModelOfTable* table, framework::ModelOfTableString* nameField,
               framework::ModelOfTableRefer* searchField);

private:
    qv::Page* makePage(const char* page, var::Identity* identity) const;

    framework::ModelOfTable* _table;
    framework::ModelOfTableString* _nameField;
    framework::ModelOfTableRefer* _searchField;
    com::String _captions[Captions];
};
