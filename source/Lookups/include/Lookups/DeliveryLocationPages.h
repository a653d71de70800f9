// The delivery locations' pages: the list with the employer actions, the picker that every
// delivery location entry of the program opens, the view, the editor and the delete. They are the
// reference family of `RowFamily.h` over the table `DeliveryLocation`
// (`deliveryLocationFamily`), whose rights are the user's on the "deliveryLocation" entry; the
// employer actions follow the "employer" entry as well.
//
// A delivery location is plain or an employer's (its DeliveryLocationIsEmployer row present).
// "Save as {Employer}" makes a new employer of a plain one (the employer editor links the two);
// "Separate from {Employer}" saves a linked one without its link row, which edits the delivery
// location, so it needs the edit right on both entries. A linked one keeps its employer's name and
// street address: its editor shows them, not entries for them, and takes them anew from the
// database before it saves.
//
// Pages are made autoreleased by their create functions and own their records, entries and grids as
// members; identities are retained. GUI thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "Shared/RowFamily.h"
#include "entries/AddressEntry.h"
#include "entries/TextEntries.h"
#include "pickers/Pickers.h"
#include "recordclasses/alter/DeliveryLocationAlter.h"
#include "recordclasses/alter/SearchAlter.h"
#include "records/NamesValue.h"
#include "records/ReverseValue.h"

// The delivery locations as a family: the "deliveryLocation" entry's rights and the pages below.
const RowFamily& deliveryLocationFamily();

// Delivery locations by identifier and name; the list's with their link rows.
class DeliveryLocationListQuery : public fabrication::Query {
public:
    // The list sorts by name then identifier, the picker by name only.
    explicit DeliveryLocationListQuery(bool nameThenIdentifier);
    ~DeliveryLocationListQuery() override;

    fabrication::IdentifierValue identifier;
    fabrication::StringValue name;
    fabrication::Sort byName;
    fabrication::SortBy byNameTerm;
    fabrication::Sort byIdentifier;
    fabrication::SortBy byIdentifierTerm;

private:
    std::unique_ptr<fabrication::SortBy> _byNameIdentifierTerm;
};

class ManageDeliveryLocationsPage : public ManageRowsPage {
public:
    class DeliveryLocationGrid : public FamilyGrid {
    public:
        explicit DeliveryLocationGrid(ManageDeliveryLocationsPage& page);

        class Locations : public DeliveryLocationListQuery {
        public:
            Locations();
            ~Locations() override;
            fabrication::ReverseValue link;
            EmployerRefer employer;
        } query;

        // A new identity of the row's employer, holding none for a plain row.
        bool rowObject(com::Object*& out) override;
        void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                        int selectionState) override;
        void writeCustomHeader(fabrication::GridWriter& writer, const CustomColumn& key) override;
        void writeCustomCell(fabrication::GridWriter& writer, const CustomColumn& key) override;

        // Each acts on the one row selected (nothing otherwise), refused first (e::AccessDenied)
        // by the rights its link is greyed by.
        virtual void saveAsEmployer();
        virtual void separateFromEmployer();
        virtual void editEmployer();

        // The employer of the one row selected; 0 for none, a plain row or several.
        std::int32_t selectedEmployer() const;

    private:
        void saveAsEmployerClicked(qv::Link*) { saveAsEmployer(); }
        void separateClicked(qv::Link*) { separateFromEmployer(); }
        void editEmployerClicked(qv::Link*) { editEmployer(); }

        CustomColumn _isEmployer;
    };

    static ManageDeliveryLocationsPage* create();
    static void open(qv::Page& page);

    DeliveryLocationEntry& picker() override { return _location; }
    DeliveryLocationGrid& grid() override { return _grid; }
    // The form and the grid, no headings.
    void writeBody(fabrication::SectWriter& writer) override;

private:
    ManageDeliveryLocationsPage();

    SearchAlter _search;
    DeliveryLocationEntry _location;
    DeliveryLocationGrid _grid;
};

class SelectDeliveryLocationPage : public PickRowPage {
public:
    class DeliveryLocationGrid : public FamilyPickerGrid {
    public:
        explicit DeliveryLocationGrid(SelectDeliveryLocationPage& page);
        DeliveryLocationListQuery query;
    };

    // The holder is required (assertion "holder") and its row is not preselected; a text (not
    // empty) is the picker's typed search.
    static SelectDeliveryLocationPage* create(var::Identity* holder, const com::String& typed);

    DeliveryLocationEntry& picker() override { return _location; }
    DeliveryLocationGrid& grid() override { return _grid; }

private:
    explicit SelectDeliveryLocationPage(var::Identity* holder);

    DeliveryLocationEntry _location;
    DeliveryLocationGrid _grid;
};

class ViewDeliveryLocationPage : public ViewRowPage {
public:
    class DeliveryLocationQuery : public ViewPage::ArchivedQuery {
    public:
        DeliveryLocationQuery();
        ~DeliveryLocationQuery() override;
        fabrication::AddressValue address;
        fabrication::ReverseValue link;
        EmployerRefer employer;
        fabrication::IdentifierValue identifier;
        fabrication::StringValue name;
    };

    // A holder is made when none is given.
    static ViewDeliveryLocationPage* create(var::Identity* identity);
    static void open(qv::Page& page, var::Identity* identity);
    static void start(fabrication::EntryStart& starter, var::Identity* identity);

    // The employer of the delivery location as last shown; 0 for a plain one.
    std::int32_t employer() const { return _employer; }
    void writeBody(fabrication::SectWriter& section) override;
    // "Save as {Employer}", "Edit {DeliveryLocation}", "Edit {Employer}", "Separate from
    // {Employer}", "Delete {DeliveryLocation}", the archived tick.
    void writeActionMenu(fabrication::MenuWriter& menu) override;

    // Each refused first (e::AccessDenied) by the rights its link is greyed by.
    void saveAsEmployer();
    void editEmployer();
    void separateFromEmployer();

private:
    explicit ViewDeliveryLocationPage(var::Identity* row);
    void saveAsEmployerClicked(qv::Link*) { saveAsEmployer(); }
    void editClicked(qv::Link*);
    void editEmployerClicked(qv::Link*) { editEmployer(); }
    void separateClicked(qv::Link*) { separateFromEmployer(); }
    void deleteClicked(qv::Link*);

    std::int32_t _employer = 0;
};

class EditDeliveryLocationPage : public EditRowPage {
public:
    // An identity without a value adds a delivery location, and holds the new one's after the save.
    static EditDeliveryLocationPage* create(var::Identity* identity);
    static void start(fabrication::EntryStart& starter, var::Identity* identity);
    static void open(qv::Page& page, var::Identity* identity);
    // The delivery location saved without its link to its employer.
    static EditDeliveryLocationPage* createSeparating(var::Identity* identity);
    static void startSeparating(fabrication::EntryStart& starter, var::Identity* identity);
    static void openSeparating(qv::Page& page, var::Identity* identity);

    // Separating: the link made absent.
    void afterLoad() override;
    void writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
    // A linked one takes its employer's current name and street address.
    void afterStore() override;
    // Separating also needs the right to edit employers.
    fabrication::LinkRule saveRule() override;

    bool separating() const { return _separating; }
    bool linked() const { return row.isEmployer.isPresent(); }

    DeliveryLocationAlter row;
    // The linked employer's street address, read with its name through the link.
    fabrication::AddressValue employerAddress;
    fabrication::IdentifierEntry identifierEntry;
    fabrication::StringEntry nameEntry;
    fabrication::AddressEntry addressEntry;

private:
    EditDeliveryLocationPage(var::Identity* identity, bool separating);

    bool _separating;
};

class DeleteDeliveryLocationPage : public DeleteRowPage {
public:
    static DeleteDeliveryLocationPage* create(var::Identity* identity);
    static void start(fabrication::EntryStart& starter, var::Identity* identity);
    // The page the delete is pushed on steps back once the delivery location is gone.
    static void startFromPage(qv::Page& page, var::Identity* identity);

    // The name.
    void writeQuestion(fabrication::SectWriter& section, fabrication::FormWriter& form) override;

    DeliveryLocationAlter row;

private:
    DeleteDeliveryLocationPage();
};
