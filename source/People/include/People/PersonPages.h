// The pages of a person as such, whatever its roles: the list of people with its name search, the
// person view with the person's other roles, the person editor and the delete confirmation.
//
// The list's links follow the signed-in user's rights on the "user" entry; the view's Edit and
// Delete follow those on "student". A view opened with a page context (from the existing-person
// check) offers only the context's question. Every page is made autoreleased by its create
// function and owns its records, entries and grids as members; identities and contexts are
// retained. GUI thread only.
#pragma once

#include <cstdint>

#include "People/EditPersonBasePage.h"
#include "People/ViewPersonBasePage.h"
#include "entries/DeletePage.h"
#include "entries/EntryPage.h"
#include "entries/SimpleGridEntry.h"
#include "pickers/Pickers.h"
#include "recordclasses/alter/SearchAlter.h"

namespace fabrication {
class PageContext;
}
namespace framework {
class ModelOfChoiceItem;
}

// Adds or edits a person alone. Adding starts in search mode; a person chosen in the
// existing-person check becomes the person edited.
class EditPersonPage : public EditPersonBasePage {
public:
    fabrication::LinkRule saveRule() override;
    // An identity without a value adds a person, and holds the new person's after the save.
    static EditPersonPage* create(var::Identity* identity);
    static void open(fabrication::Entry& grid, var::Identity* identity);
    static void push(qv::Page* page, var::Identity* identity);

    void dealloc() override;
    void useExisting(ExistingPerson* answer) override;

    PersonAlter row;
    EditPersonBase entries;

private:
    explicit EditPersonPage(var::Identity* identity);
};

// Deletes a person with its name words; a person still referenced (by a role row or any other
// row) shows the in-use form and is kept.
//
// The delete asks the drop right its opener's link followed: the list's on "user", the view's on
// "student"; made without one (by name, where the opener is not known), both. Without it "Confirm
// Delete" is greyed and the delete refused (e::AccessDenied "Delete Person"), since the page may be
// drawn after the right went.
class DeletePersonPage : public fabrication::DeletePage {
public:
    // The entry whose drop right the delete asks; none asks the "user" and "student" rights both.
    static DeletePersonPage* create(var::Identity* identity, framework::ModelOfChoiceItem* rightsEntry = nullptr);
    static void open(fabrication::Entry& grid, var::Identity* identity);
    // The page steps back once the person is deleted.
    static void push(qv::Page* page, var::Identity* identity);

    fabrication::LinkRule deleteRule() override;
    void writeQuestion(fabrication::SectWriter& section, fabrication::FormWriter& form) override;

    PersonAlter row;

private:
    explicit DeletePersonPage(framework::ModelOfChoiceItem* rightsEntry);
    // The drop right the delete asks, 0 when allowed.

    framework::ModelOfChoiceItem* _rightsEntry;
};

class ViewPersonPage : public ViewPersonBasePage {
public:
    // The person's shown columns and its other roles.
    class PersonQuery : public fabrication::Query {
    public:
        PersonQuery();
        ~PersonQuery() override;
        PersonFields fields();

        fabrication::StringValue title;
        fabrication::NamesValue name;
        fabrication::ChoiceValue gender;
        fabrication::DateValue dob;
        fabrication::AddressValue residential;
        fabrication::AddressValue postal;
        fabrication::StringValue homePhone;
        fabrication::StringValue workPhone;
        fabrication::StringValue mobile;
        fabrication::StringValue email;
        fabrication::StringValue emailAlternative;
        AlsoContact alsoContact;
        AlsoStudent alsoStudent;
        AlsoTrainer alsoTrainer;
        AlsoUser alsoUser;
    };

    // The context may be null.
    static ViewPersonPage* create(var::Identity* identity, fabrication::PageContext* context);
    static void push(qv::Page* page, var::Identity* identity, fabrication::PageContext* context);
    static void open(fabrication::Entry& grid, var::Identity* identity, fabrication::PageContext* context);

    void writeBody(fabrication::SectWriter& section) override;
    void writeActionMenu(fabrication::MenuWriter& menu) override;

private:
    ViewPersonPage();
    void editClicked(qv::Link*);
    void deleteClicked(qv::Link*);
};

// The people, filtered by the words typed into the search entry.
class ManagePeoplePage : public fabrication::EntryPage {
public:
    class PersonGrid : public fabrication::SimpleGridEntry {
    public:
        class PersonListQuery : public fabrication::Query {
        public:
            PersonListQuery();
            ~PersonListQuery() override;
            fabrication::NamesValue name;
            fabrication::DateValue dob;
            fabrication::ChoiceValue gender;
            fabrication::Sort byName;

        private:
            fabrication::SortByNames _nameTerm;
        };

        explicit PersonGrid(ManagePeoplePage& page);
        // Each refused without its right on the "user" entry.
        void addRecord(var::Identity* identity) override;
        void deleteRecord(var::Identity* identity) override;
        void editRecord(var::Identity* identity) override;
        void viewRecord(var::Identity* identity) override;
        const fabrication::GridLinkRights& linkRights() override;

        PersonListQuery query;

    private:
        fabrication::GridLinkRights _rights;
    };

    // A search text is put into the search entry as typed.
    static ManagePeoplePage* create(const com::String& searchText);
    static void push(qv::Page* page);

    // Enter in the search entry: the one person it names opens, other text filters the grid.
    void advanceFrom(fabrication::Entry* entry) override;
    void writeBody(fabrication::SectWriter& writer) override;
    void writeActionMenu(fabrication::MenuWriter& writer) override;

    PersonEntry& searchEntry() { return _searchEntry; }
    PersonGrid& grid() { return _grid; }

private:
    ManagePeoplePage();
    void searchClicked(qv::Link*) { refresh(); }

    SearchAlter _search;
    PersonEntry _searchEntry;
    PersonGrid _grid;
};
