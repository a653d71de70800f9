// The contacts' pages: a contact is a person who speaks for one employer, a Contact row over a
// Person row shared with the person's other roles. There is no list of contacts: the employer's
// view lists them, and the picker lists the contacts of one employer only. The editor is a person
// editor, so a new contact first searches for a person already stored; the view is a person view.
//
// A contact always belongs to an employer: the first one added becomes the employer's primary
// contact, deleting the primary contact leaves the employer without one, and deleting a contact
// takes its person along in the same transaction when nothing else uses that person. The rights
// are the user's on the "employer" entry: every link is greyed by them and every action, save and
// delete asks them again (e::AccessDenied).
//
// Pages are made autoreleased by their create functions and own their records, entries and grids as
// members; identities, holders and contexts are retained. GUI thread only.
#pragma once

#include <cstdint>

#include "People/EditPersonBasePage.h"
#include "People/ViewPersonBasePage.h"
#include "Shared/RowFamily.h"
#include "entries/TextEntries.h"
#include "pickers/Pickers.h"
#include "recordclasses/alter/ContactAlter.h"

namespace fabrication {
class PageContext;
}

// The contacts as a family: the "employer" entry's rights and the pages below.
const RowFamily& contactFamily();

// An employer's reference to its primary contact, read or written on its own: the contact pages
// set and clear it, the employer's view chooses it.
class EmployerPrimary : public fabrication::Record {
public:
    EmployerPrimary();
    ~EmployerPrimary() override;
    ContactRefer primaryContact;
};

class EditContactPage : public EditPersonBasePage {
public:
    // An identity without a value adds a contact, and holds the new one's after the save; a
    // contact is added only for an employer (createWithEmployer).
    static EditContactPage* create(var::Identity* identity);
    static void open(qv::Page& page, var::Identity* identity);
    static void start(fabrication::EntryStart& starter, var::Identity* identity);
    static EditContactPage* createWithEmployer(var::Identity* identity, var::Identity* employer);
    static void startWithEmployer(fabrication::EntryStart& starter, var::Identity* identity, var::Identity* employer);

    ~EditContactPage() override;
    void dealloc() override;
    // Who saves it; a new contact also who added it and its employer (assertion without one).
    void afterLoad() override;
    void writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
    // The position may stay empty only while searching for an existing person.
    bool allowsNull(fabrication::Entry* entry) override;
    // A person already a contact of this employer: that contact is edited; another person: a new
    // contact of that person.
    void useExisting(ExistingPerson* answer) override;
    // The add right for a new contact, the edit right otherwise.
    fabrication::LinkRule saveRule() override;
    // A new contact of an employer without a primary contact becomes it.
    void afterSave(odbc::Transaction& transaction) override;

    ContactAlter row;
    EditPersonBase persons;
    fabrication::StringEntry positionEntry;
    fabrication::StringEntry phoneEntry;
    fabrication::StringEntry mobileEntry;
    fabrication::StringEntry emailEntry;
    fabrication::StringEntry facsimileEntry;

private:
    explicit EditContactPage(var::Identity* identity);

    com::Retained<var::Identity> _addWithEmployer;
};

class DeleteContactPage : public DeleteRowPage {
public:
    static DeleteContactPage* create(var::Identity* identity);
    static void start(fabrication::EntryStart& starter, var::Identity* identity);
    // The page the delete is pushed on steps back once the contact is gone.
    static void startFromPage(qv::Page& page, var::Identity* identity);

    // The person's name.
    void writeQuestion(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
    // The employer loses the contact as its primary contact; the person is known before the row
    // goes.
    void beforeDelete(odbc::Transaction& transaction) override;
    // The person, unless something else still uses it.
    void afterDeleteInTransaction(odbc::Transaction& transaction) override;

    ContactAlter row;

private:
    DeleteContactPage();

    std::int32_t _person = 0;
};

// The contacts of one employer: its primary contact as a link that chooses it, the contact picker,
// and the grid of the employer's contacts, whose add adds a contact of that employer.
class SelectContactPage : public PickRowPage {
public:
    class ContactGrid : public FamilyPickerGrid {
    public:
        ContactGrid(SelectContactPage& page, std::int32_t employer);
        void addRecord(var::Identity* identity) override;

        class Contacts : public fabrication::Query {
        public:
            Contacts();
            ~Contacts() override;
            fabrication::ReferValue employer;
            PersonRefer person;
            fabrication::StringValue position;
            fabrication::Sort byName;
            fabrication::SortByNames byNameTerm;
        } query;

    private:
        std::int32_t _employer;
    };

    // The holder is required (assertion "holder"); a text (not empty) is the picker's typed search.
    static SelectContactPage* create(var::Identity* holder, const com::String& typed, std::int32_t employer);

    ContactEntry& picker() override { return _contact; }
    ContactGrid& grid() override { return _grid; }
    std::int32_t employer() const { return _employer; }
    // The employer, then its primary contact, then the picker.
    void writeSearchRow(fabrication::FormWriter& form) override;
    void restrict(fabrication::Query& query) override;

private:
    SelectContactPage(var::Identity* holder, std::int32_t employer);
    void primaryClicked(qv::Link*);

    std::int32_t _employer;
    std::int32_t _primary = 0;
    ContactEntry _contact;
    ContactGrid _grid;
};

class ViewContactPage : public ViewPersonBasePage {
public:
    fabrication::Right pageRight() override;
    class ContactQuery : public DerivedByQuery {
    public:
        ContactQuery();
        ~ContactQuery() override;

        AlsoContact alsoContact;
        AlsoStudent alsoStudent;
        AlsoTrainer alsoTrainer;
        AlsoUser alsoUser;
        EmployerRefer employer;
        fabrication::StringValue email;
        fabrication::StringValue facsimile;
        fabrication::StringValue mobile;
        fabrication::StringValue phone;
    };

    // The context, when given (a page that opened the view to answer a question), leaves the
    // view without links.
    static ViewContactPage* create(var::Identity* identity, fabrication::PageContext* context);
    static void open(qv::Page& page, var::Identity* identity, fabrication::PageContext* context);
    static void start(fabrication::EntryStart& starter, var::Identity* identity, fabrication::PageContext* context);

    ~ViewContactPage() override;
    void writeBody(fabrication::SectWriter& section) override;
    void writeActionMenu(fabrication::MenuWriter& menu) override;
    void editClicked(qv::Link*);
    void deleteClicked(qv::Link*);

private:
    ViewContactPage();
};
