// The trainer pages: the list of trainers and the picker behind every trainer entry of the
// program, the editor of a trainer with its person, the view with the person's other roles, and
// the delete, which takes the person with the trainer when nothing else refers to it.
//
// A trainer is a Trainer row over a Person row. The editor shares the person editor (search mode,
// the existing-person check, "As Above?") and adds only the trainer's phone, mobile and e-mail; the
// person is saved before the trainer row, in the same transaction. The delete removes the person
// in a second transaction after the trainer's has committed: a person still referenced (a student,
// a contact, a user) stays without a word, any other failure there is shown and the trainer stays
// deleted.
//
// Every link and grid follows the signed-in user's rights on the "trainer" entry, and each action
// asks them again when it runs (e::AccessDenied). A view opened with a page context (from the
// existing-person check, or handed one by another person view) offers only the context's question.
// Pages are made autoreleased by their create functions and own their records, entries and grids as
// members; identities, holders and contexts are retained. GUI thread only.
#pragma once

#include <cstdint>

#include "People/EditPersonBasePage.h"
#include "People/ViewPersonBasePage.h"
#include "Shared/SelectRowPage.h"
#include "entries/DeletePage.h"
#include "entries/EntryPage.h"
#include "entries/GridLinkRights.h"
#include "entries/SimpleGridEntry.h"
#include "pickers/Pickers.h"
#include "recordclasses/alter/SearchAlter.h"
#include "recordclasses/alter/TrainerAlter.h"

namespace fabrication {
class PageContext;
}

class EditTrainerPage : public EditPersonBasePage {
public:
    // An identity without a value adds a trainer, and holds the new trainer's after the save.
    static EditTrainerPage* create(var::Identity* identity);
    static void open(fabrication::Entry& grid, var::Identity* identity);
    static void push(qv::Page* page, var::Identity* identity);

    void dealloc() override;
    void afterLoad() override;
    void writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
    // A person who is a trainer already: that trainer is edited; another person: a new trainer
    // of that person; none: a new person.
    void useExisting(ExistingPerson* answer) override;

    TrainerAlter row;
    EditPersonBase persons;
    fabrication::StringEntry phoneEntry;
    fabrication::StringEntry mobileEntry;
    fabrication::StringEntry emailEntry;

private:
    explicit EditTrainerPage(var::Identity* identity);
};

class DeleteTrainerPage : public fabrication::DeletePage {
public:
    static DeleteTrainerPage* create(var::Identity* identity);
    static void open(fabrication::Entry& grid, var::Identity* identity);
    // The page steps back once the trainer is deleted.
    static void push(qv::Page* page, var::Identity* identity);

    void writeQuestion(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
    // The trainer's person, known before the row goes.
    void beforeDelete(odbc::Transaction& transaction) override;
    // The person, unless other rows still refer to it.
    void afterDelete(odbc::Command* command) override;

    TrainerAlter row;

private:
    DeleteTrainerPage();

    std::int32_t _person = 0;
};

class ViewTrainerPage : public ViewPersonBasePage {
public:
    // The trainer with its person, the facts of the row and who made them, the person's other
    // roles and the trainer's own columns.
    class TrainerQuery : public DerivedByQuery {
    public:
        TrainerQuery();
        ~TrainerQuery() override;

        AlsoContact alsoContact;
        AlsoStudent alsoStudent;
        AlsoUser alsoUser;
        fabrication::StringValue email;
        fabrication::StringValue mobile;
        fabrication::StringValue phone;
    };

    // The identity of the Trainer row; the context may be null.
    static ViewTrainerPage* create(var::Identity* identity, fabrication::PageContext* context);
    static void push(qv::Page* page, var::Identity* identity, fabrication::PageContext* context);
    static void open(fabrication::Entry& grid, var::Identity* identity, fabrication::PageContext* context);

    void writeBody(fabrication::SectWriter& section) override;
    void writeActionMenu(fabrication::MenuWriter& menu) override;

private:
    ViewTrainerPage();
    void editClicked(qv::Link*);
    void deleteClicked(qv::Link*);
};

// The trainers by name, with the person's date of birth and gender.
class TrainerListQuery : public fabrication::Query {
public:
    // The trainer's person with the columns the list shows.
    class Person : public PersonRefer {
    public:
        explicit Person(fabrication::ValueContainer& container);
        ~Person() override;
        fabrication::DateValue dob;
        fabrication::ChoiceValue gender;
    };

    TrainerListQuery();
    ~TrainerListQuery() override;

    Person person;
    fabrication::Sort byName;

private:
    fabrication::SortByNames _nameTerm;
};

class ManageTrainersPage : public fabrication::EntryPage {
public:
    class TrainerGrid : public fabrication::SimpleGridEntry {
    public:
        explicit TrainerGrid(ManageTrainersPage& page);
        void addRecord(var::Identity* identity) override;
        void deleteRecord(var::Identity* identity) override;
        void editRecord(var::Identity* identity) override;
        void viewRecord(var::Identity* identity) override;
        const fabrication::GridLinkRights& linkRights() override;

        TrainerListQuery query;

    private:
        fabrication::GridLinkRights _rights;
    };

    // A text is put into the picker as typed.
    static ManageTrainersPage* create(const com::String& typed);
    static void push(qv::Page* page);

    // Enter in the picker: the trainer chosen there opens, typed text filters the grid.
    void advanceFrom(fabrication::Entry* entry) override;
    void writeBody(fabrication::SectWriter& writer) override;
    void writeActionMenu(fabrication::MenuWriter& writer) override;

    TrainerEntry& picker() { return _picker; }
    TrainerGrid& grid() { return _grid; }

private:
    ManageTrainersPage();
    void searchClicked(qv::Link*) { refresh(); }

    SearchAlter _search;
    TrainerEntry _picker;
    TrainerGrid _grid;
};

// The page every trainer picker opens.
class SelectTrainerPage : public SelectRowPage {
public:
    class TrainerGrid : public RowGrid {
    public:
        explicit TrainerGrid(SelectTrainerPage& page);
        void addRecord(var::Identity* identity) override;
        void deleteRecord(var::Identity* identity) override;
        void editRecord(var::Identity* identity) override;
        void viewRecord(var::Identity* identity) override;
        const fabrication::GridLinkRights& linkRights() override;

        TrainerListQuery query;

    private:
        fabrication::GridLinkRights _rights;
    };

    // The holder is required (assertion "holder"); a text is put into the picker as typed.
    static SelectTrainerPage* create(var::Identity* holder, const com::String& typed);

    TrainerEntry& picker() override { return _picker; }
    TrainerGrid& grid() override { return _grid; }

private:
    explicit SelectTrainerPage(var::Identity* holder);

    TrainerEntry _picker;
    TrainerGrid _grid;
};
