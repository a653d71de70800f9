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
// They are a family of `Shared/RowFamily.h` over the table `Trainer` (`trainerFamily`), whose
// rights are the user's on the "trainer" entry: every link and grid follows them and each action
// asks them again when it runs (e::AccessDenied). The list, the picker and the delete are the
// family's pages; the list writes its search form and grid with no headings. The editor and the
// view are not: a trainer is edited by the person editor every role's editor derives and shown by
// the person view with the merge and the person's other roles, so they keep those bases and take
// the family's captions and refusals. The family's editor asks the rights again at a save; the
// person editor does not. The view's edit opens the editor on the view's own process.
//
// A view opened with a page context (from the existing-person check, or handed one by another
// person view) offers only the context's question. Pages are made autoreleased by their create
// functions and own their records, entries and grids as members; identities, holders and contexts
// are retained. GUI thread only.
#pragma once

#include <cstdint>

#include "People/EditPersonBasePage.h"
#include "People/ViewPersonBasePage.h"
#include "Shared/RowFamily.h"
#include "pickers/Pickers.h"
#include "recordclasses/alter/SearchAlter.h"
#include "recordclasses/alter/TrainerAlter.h"

namespace fabrication {
class PageContext;
}

// The trainers as a family: the "trainer" entry's rights and the pages below.
const RowFamily& trainerFamily();

class EditTrainerPage : public EditPersonBasePage {
public:
    fabrication::LinkRule saveRule() override;
    // An identity without a value adds a trainer, and holds the new trainer's after the save.
    static EditTrainerPage* create(var::Identity* identity);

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

class DeleteTrainerPage : public DeleteRowPage {
public:
    static DeleteTrainerPage* create(var::Identity* identity);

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
    fabrication::Right pageRight() override;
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

class ManageTrainersPage : public ManageRowsPage {
public:
    class TrainerGrid : public FamilyGrid {
    public:
        explicit TrainerGrid(ManageTrainersPage& page);
        TrainerListQuery query;
    };

    // A text is put into the picker as typed.
    static ManageTrainersPage* create(const com::String& typed);

    // The picker and the grid, with no headings.
    void writeBody(fabrication::SectWriter& writer) override { writeSearch(writer); }

    TrainerEntry& picker() override { return _picker; }
    TrainerGrid& grid() override { return _grid; }

private:
    ManageTrainersPage();

    SearchAlter _search;
    TrainerEntry _picker;
    TrainerGrid _grid;
};

// The page every trainer picker opens.
class SelectTrainerPage : public PickRowPage {
public:
    class TrainerGrid : public FamilyPickerGrid {
    public:
        explicit TrainerGrid(SelectTrainerPage& page);
        TrainerListQuery query;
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
