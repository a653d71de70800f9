// The employers' pages: the list searching by name and group, with the export of the listed
// employers' contact details; the picker that every employer entry of the program opens; the view
// with the employer's contacts and its primary contact; the editor and the delete, which keep the
// employer's delivery location; and the employer group's view, which lists the group's employers.
// They are the reference family of `RowFamily.h` over the table `Employer` (`employerFamily`),
// whose rights are the user's on the "employer" entry: every grid and view link is greyed by them
// and every action asks them again.
//
// An employer may be a delivery location: a DeliveryLocation row linked to it through its
// DeliveryLocationIsEmployer row, which takes the employer's name and street address on every save
// of the employer and goes with it when it is deleted. The editor makes one for a new employer
// when "{DeliveryLocation}?" is ticked, or links the delivery location it was opened for.
//
// The group criterion and entry follow the `employerGroup` policy; the view and delete pages show
// a group that is set whatever the policy.
//
// Pages are made autoreleased by their create functions and own their records, entries and grids as
// members; identities, holders and contexts are retained. GUI thread only.
#pragma once

#include <cstdint>

#include "Lookups/SimpleTypePages.h"
#include "Shared/MailingAsAbove.h"
#include "Shared/RowFamily.h"
#include "entries/AddressEntry.h"
#include "entries/ChoiceEntries.h"
#include "entries/TextEntries.h"
#include "io/filePath.h"
#include "pickers/Pickers.h"
#include "recordclasses/alter/DeliveryLocationAlter.h"
#include "recordclasses/alter/EmployerAlter.h"
#include "recordclasses/alter/SearchAlter.h"
#include "records/ReverseValue.h"

namespace fabrication {
class PageContext;
}

// The employers as a family: the "employer" entry's rights and the pages below.
const RowFamily& employerFamily();

// Employers with their group, by name.
class EmployerListQuery : public fabrication::Query {
public:
    EmployerListQuery();
    ~EmployerListQuery() override;

    EmployerGroupRefer group;
    fabrication::StringValue name;
    fabrication::Sort byName;
    fabrication::SortBy byNameTerm;
};

// The group criterion of both employer searches: its row while the `employerGroup` policy shows
// groups, the rule of the group chosen and the employer group picker. The page owns it.
class EmployerGroupCriterion {
public:
    EmployerGroupCriterion(fabrication::EntryContainer& page, EmployerGroupRefer& searched);

    EmployerGroupEntry& entry() { return _entry; }
    void write(fabrication::FormWriter& form);
    // The employers of the group chosen, through the list's own reference to their group.
    void restrict(EmployerGroupRefer& listed);
    // The employer group picker for the criterion's entry; null for any other.
    qv::Page* pageFor(fabrication::Entry* entry);

private:
    EmployerGroupRefer& _searched;
    EmployerGroupEntry _entry;
};

class ManageEmployersPage : public ManageRowsPage {
public:
    class EmployerGrid : public FamilyGrid {
    public:
        explicit EmployerGrid(ManageEmployersPage& page);

        // The list's rows, with what the contact export writes beside its columns.
        class Employers : public EmployerListQuery {
        public:
            Employers();
            ~Employers() override;
            ContactRefer primaryContact;
            fabrication::StringValue email;
            fabrication::StringValue phone;
            fabrication::AddressValue mailingAddress;
            fabrication::StringValue contactEmail;
            fabrication::StringValue contactMobile;
            fabrication::StringValue contactPhone;
            fabrication::StringValue contactTitle;
        } query;
    };

    static ManageEmployersPage* create();
    static void open(qv::Page& page);

    EmployerEntry& picker() override { return _employer; }
    EmployerGrid& grid() override { return _grid; }
    EmployerGroupEntry& groupPicker() { return _group.entry(); }
    // The group row when the policy shows groups, and its rule.
    void writeCriteria(fabrication::FormWriter& form) override;
    void restrict(fabrication::Query& query) override;
    bool refreshesOn(fabrication::Entry* entry) override { return entry == &_group.entry(); }
    qv::Page* pageFor(fabrication::Entry* entry, int action, int argument) override;
    // "Search", then "Export Contact Details to Excel".
    void writeActionMenu(fabrication::MenuWriter& writer) override;

    // The employers the last search listed, every page of them by name, with their primary
    // contacts, as the workbook "Employers.xls"; its path.
    void writeContacts(file::Path& written);

private:
    ManageEmployersPage();
    void exportClicked(qv::Link*);

    SearchAlter _search;
    EmployerEntry _employer;
    EmployerGroupCriterion _group;
    EmployerGrid _grid;
};

class SelectEmployerPage : public PickRowPage {
public:
    class EmployerGrid : public FamilyPickerGrid {
    public:
        explicit EmployerGrid(SelectEmployerPage& page);
        EmployerListQuery query;
    };

    // The holder is required (assertion "holder") and its employer is not preselected; a text (not
    // empty) is the picker's typed search.
    static SelectEmployerPage* create(var::Identity* holder, const com::String& typed);

    EmployerEntry& picker() override { return _employer; }
    EmployerGrid& grid() override { return _grid; }
    EmployerGroupEntry& groupPicker() { return _group.entry(); }
    void writeCriteria(fabrication::FormWriter& form) override;
    void restrict(fabrication::Query& query) override;
    bool refreshesOn(fabrication::Entry* entry) override { return entry == &_group.entry(); }
    qv::Page* pageFor(fabrication::Entry* entry, int action, int argument) override;

private:
    explicit SelectEmployerPage(var::Identity* holder);

    EmployerEntry _employer;
    EmployerGroupCriterion _group;
    EmployerGrid _grid;
};

class ViewEmployerPage : public ViewRowPage {
public:
    class EmployerQuery : public ViewPage::ArchivedQuery {
    public:
        EmployerQuery();
        ~EmployerQuery() override;
        fabrication::AddressValue address;
        // The employer's delivery location, through its link row.
        fabrication::ReverseValue link;
        DeliveryLocationRefer location;
        fabrication::StringValue email;
        fabrication::StringValue facsimile;
        EmployerGroupRefer group;
        fabrication::AddressValue mailingAddress;
        fabrication::StringValue name;
        fabrication::StringValue phone;
        ContactRefer primaryContact;
    };

    // The employer's contacts, its primary contact marked " *"; "Set as Primary Contact" makes the
    // selected one the primary contact.
    class ContactGrid : public FamilyActions<fabrication::SimpleGridEntry> {
    public:
        explicit ContactGrid(ViewEmployerPage& page);
        // A contact of this employer.
        void addRecord(var::Identity* identity) override;
        void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                        int selectionState) override;
        void writeCustomHeader(fabrication::GridWriter& writer, const CustomColumn& key) override;
        void writeCustomCell(fabrication::GridWriter& writer, const CustomColumn& key) override;
        // Refused without the right to edit employers (e::AccessDenied), nothing written.
        void setAsPrimary(std::int32_t contact);

        class Contacts : public fabrication::Query {
        public:
            Contacts();
            ~Contacts() override;
            fabrication::StringValue email;
            fabrication::ReferValue employer;
            fabrication::StringValue mobile;
            PersonRefer person;
            fabrication::StringValue phone;
            fabrication::Sort byName;
            fabrication::SortByNames byNameTerm;
        } query;

    private:
        void setAsPrimaryClicked(qv::Link*);

        ViewEmployerPage& _page;
        CustomColumn _name;
    };

    // A holder is made when none is given; the context, when given, is the page's.
    static ViewEmployerPage* create(var::Identity* identity, fabrication::PageContext* context = nullptr);
    static void open(qv::Page& page, var::Identity* identity);
    static void start(fabrication::EntryStart& starter, var::Identity* identity);

    ContactGrid& grid() { return _grid; }
    std::int32_t primaryContact() const { return _primary; }
    void writeBody(fabrication::SectWriter& section) override;
    // The family's links, the archived tick, then the employer's reports.
    void writeActionMenu(fabrication::MenuWriter& menu) override;

private:
    explicit ViewEmployerPage(var::Identity* row);
    void groupClicked(qv::Link*);
    void primaryClicked(qv::Link*);

    std::int32_t _group = 0;
    std::int32_t _primary = 0;
    ContactGrid _grid;
};

class EditEmployerPage : public EditRowPage {
public:
    // An identity without a value adds an employer, and holds the new one's after the save.
    static EditEmployerPage* create(var::Identity* identity);
    static void start(fabrication::EntryStart& starter, var::Identity* identity);
    static void open(qv::Page& page, var::Identity* identity);
    // A new employer made from the delivery location (its name and street address) and linked to it.
    static EditEmployerPage* createForDeliveryLocation(var::Identity* identity, var::Identity* location);
    static void openForDeliveryLocation(qv::Page& page, var::Identity* identity, var::Identity* location);
    static void startForDeliveryLocation(fabrication::EntryStart& starter, var::Identity* identity,
                                         var::Identity* location);
    // A new employer takes the group the context holds; an existing one keeps its own.
    static EditEmployerPage* createWithContext(var::Identity* identity, var::Identity* group);
    static void startWithContext(fabrication::EntryStart& starter, var::Identity* identity, var::Identity* group);

    void dealloc() override;
    // The tick, the delivery location and the group context, then "As Above?".
    void afterLoad() override;
    void advanceFrom(fabrication::Entry* entry) override;
    void entryChanged(fabrication::Entry* entry, bool empty, bool valid) override;
    void writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
    // The delivery location's entries may stay empty exactly while it is not wanted.
    bool allowsNull(fabrication::Entry* entry) override;
    qv::Page* pageFor(fabrication::Entry* entry, int action, int argument) override;
    // The delivery location saved with the employer's name and street address in the same
    // transaction: a new one linked when asked for, a linked one always.
    void afterSave(odbc::Transaction& transaction) override;

    // Made from a delivery location given to the page.
    bool fromLocation() const;
    // The delivery location is saved with the employer: given, linked already, or ticked.
    bool locationWanted() const;

    EmployerAlter row;
    DeliveryLocationAlter location;
    fabrication::StringEntry nameEntry;
    EmployerGroupEntry groupEntry;
    fabrication::AddressEntry addressEntry;
    fabrication::BooleanEntry mailingAsAboveEntry;
    fabrication::AddressEntry mailingEntry;
    fabrication::StringEntry phoneEntry;
    fabrication::StringEntry facsimileEntry;
    fabrication::StringEntry emailEntry;
    fabrication::BooleanEntry locationEntry;
    fabrication::IdentifierEntry identifierEntry;
    fabrication::StringEntry locationNameEntry;

private:
    explicit EditEmployerPage(var::Identity* identity);
    // The delivery location's name entry shows the employer's name, or nothing.
    void showLocationName(bool shown);

    MailingAsAbove _asAbove;
    com::Retained<var::Identity> _fromLocation;
    com::Retained<var::Identity> _context;
};

class DeleteEmployerPage : public DeleteRowPage {
public:
    static DeleteEmployerPage* create(var::Identity* identity);
    static void start(fabrication::EntryStart& starter, var::Identity* identity);
    // The page the delete is pushed on steps back once the employer is gone.
    static void startFromPage(qv::Page& page, var::Identity* identity);

    // The employer's delivery location, or a blank record.
    void afterLoad() override;
    // The name, the group, then the delivery location deleted with the employer.
    void writeQuestion(fabrication::SectWriter& section, fabrication::FormWriter& form) override;

    EmployerAlter row;
    DeliveryLocationAlter location;

private:
    DeleteEmployerPage();

    fabrication::RecordDependant _locations;
};

// An employer group's view: its name, then "{Employer|s}" and the grid of its employers, whose
// add presets the group on the new employer.
class ViewEmployerGroupPage : public ViewSimpleTypePage {
public:
    class EmployerGrid : public FamilyGrid {
    public:
        explicit EmployerGrid(ViewEmployerGroupPage& page);
        void addRecord(var::Identity* identity) override;
        EmployerListQuery query;

    private:
        ViewEmployerGroupPage& _page;
    };

    // A holder is made when none is given.
    static ViewEmployerGroupPage* create(var::Identity* identity);

    EmployerGrid& grid() { return _grid; }
    void writeBody(fabrication::SectWriter& section) override;

private:
    explicit ViewEmployerGroupPage(var::Identity* row);

    EmployerGrid _grid;
};
