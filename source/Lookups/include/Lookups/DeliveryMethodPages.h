// The delivery methods' pages: a named combination of the statistical delivery codes an enrolment
// reports (the AVETMISS 8.0 predominant and additional modes, the AVETMISS 7.0 mode, the RAPT codes
// of a college that reports to Western Australia, the VET student loan mode of attendance) and a
// short text for printing. The list counts the enrolments that use each method and archives and
// restores methods; the picker, which the module editor opens, takes its caller's title pattern.
// They are the reference family of `RowFamily.h` over the table `DeliveryMethod`
// (`deliveryMethodFamily`), whose rights are the user's on the "fundingType" entry: every grid and
// view link is greyed by them and every action, the archive among them, asks them again.
//
// The RAPT section shows only while the college reports to Western Australia, the mode of
// attendance only while VET student loans are on; a save made without them stores an empty code
// where the hidden column holds none, and keeps a code it holds.
//
// Pages are made autoreleased by their create functions and own their records, entries and grids as
// members; identities and holders are retained. GUI thread only.
#pragma once

#include "Shared/RowFamily.h"
#include "entries/ChoiceEntries.h"
#include "entries/ClassificationEntry.h"
#include "entries/TextEntries.h"
#include "pickers/Pickers.h"
#include "recordclasses/alter/DeliveryMethodAlter.h"
#include "records/Query.h"
#include "records/ScalarValues.h"
#include "records/SubQueryValue.h"
#include "records/SystemValues.h"

// The delivery methods as a family: the "fundingType" entry's rights and the pages below.
const RowFamily& deliveryMethodFamily();

// Whether the college reports to Western Australia, whose RAPT codes a method then carries.
bool raptInUse();
// Whether VET student loans are on, so that a method carries a mode of attendance.
bool studentLoansInUse();

// The methods by name.
class DeliveryMethodNames : public fabrication::Query {
public:
    DeliveryMethodNames();
    ~DeliveryMethodNames() override;

    fabrication::StringValue name;
    fabrication::Sort byName;
    fabrication::SortBy byNameTerm;
};

class ManageDeliveryMethodsPage : public fabrication::EntryPage {
public:
    // Each method greyed when archived, with the number of enrolments that use it and their
    // earliest and latest enrolment dates; its links archive or restore the selected method and
    // open the enrolments that use it.
    class DeliveryMethodGrid : public FamilyGrid {
    public:
        explicit DeliveryMethodGrid(ManageDeliveryMethodsPage& page);

        // The enrolments of a method, by their enrolment date.
        class Enrolments : public fabrication::SubQuery {
        public:
            explicit Enrolments(fabrication::ValueContainer& methods);
            fabrication::DateValue enrolmentDate;
        };
        class Methods : public DeliveryMethodNames {
        public:
            Methods();
            ~Methods() override;
            fabrication::ArchivedValue archived;
            Enrolments enrolments;
            fabrication::CountOf count;
            fabrication::DateMaxOf latest;
            fabrication::DateMinOf earliest;
        } query;
        CustomColumn nameColumn;
        CustomColumn countColumn;
        CustomColumn fromColumn;
        CustomColumn thruColumn;

        // Whether the row is archived.
        bool rowObject(com::Object*& out) override;
        void writeCustomHeader(fabrication::GridWriter& writer, const CustomColumn& key) override;
        void writeCustomCell(fabrication::GridWriter& writer, const CustomColumn& key) override;
        // Add, View, Edit, Delete, the archive link, "{Enrolment|s} using {DeliveryMethod}", "Sort by".
        void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                        int selectionState) override;

        // The selected method archived when it is not, restored when it is, in one transaction;
        // refused (e::AccessDenied, nothing written) without the right to edit. Nothing without a
        // selection.
        void toggleArchived();
        // The enrolment search by delivery method for the selected method; refused without the
        // right to view enrolments.
        void searchEnrolments();

    private:
        void archiveClicked(qv::Link*) { toggleArchived(); }
        void enrolmentsClicked(qv::Link*) { searchEnrolments(); }
    };

    static ManageDeliveryMethodsPage* create();
    static void open(qv::Page& page);

    DeliveryMethodGrid& grid() { return _grid; }
    // The grid alone.
    void writeBody(fabrication::SectWriter& writer) override;
    // "Search".
    void writeActionMenu(fabrication::MenuWriter& writer) override;

private:
    ManageDeliveryMethodsPage();
    void searchClicked(qv::Link*) { refresh(); }

    DeliveryMethodGrid _grid;
};

class SelectDeliveryMethodPage : public PickRowPage {
public:
    class DeliveryMethodGrid : public FamilyPickerGrid {
    public:
        explicit DeliveryMethodGrid(SelectDeliveryMethodPage& page);
        // The select link in the page's pattern, then the family's links.
        void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                        int selectionState) override;

        DeliveryMethodNames query;

    private:
        SelectDeliveryMethodPage& _page;
    };

    // The holder is required (assertion "holder"). Opened on the holder's method, that method is
    // selected and the grid focused; otherwise a text (not empty) is the picker's typed search. The
    // pattern titles the page and its select link ("{}" the item); with the own title the page is
    // "Select {a DeliveryMethod}" whatever the pattern.
    static SelectDeliveryMethodPage* create(var::Identity* holder, const com::String& typed, const com::String& pattern,
                                            bool ownTitle);

    DeliveryMethodEntry& picker() override { return _method; }
    DeliveryMethodGrid& grid() override { return _grid; }
    const com::String& pattern() const { return _pattern; }
    void title(com::String& out) override;

private:
    SelectDeliveryMethodPage(var::Identity* holder, const com::String& pattern, bool ownTitle);

    com::String _pattern;
    bool _ownTitle;
    DeliveryMethodEntry _method;
    DeliveryMethodGrid _grid;
};

class ViewDeliveryMethodPage : public ViewRowPage {
public:
    class DeliveryMethodQuery : public ViewPage::ArchivedQuery {
    public:
        DeliveryMethodQuery();
        ~DeliveryMethodQuery() override;
        fabrication::ClassificationValue avetmiss7;
        fabrication::BooleanValue external;
        fabrication::ClassificationValue help;
        fabrication::BooleanValue internal;
        fabrication::StringValue key;
        fabrication::StringValue name;
        fabrication::ClassificationValue predominant;
        fabrication::ClassificationValue rapt7;
        fabrication::ClassificationValue raptPredominant;
        fabrication::ClassificationValue raptSupplementary1;
        fabrication::ClassificationValue raptSupplementary2;
        fabrication::BooleanValue workplace;
    };

    // A holder is made when none is given.
    static ViewDeliveryMethodPage* create(var::Identity* identity);
    static void start(fabrication::EntryStart& starter, var::Identity* identity);

    // The method's sections.
    void writeBody(fabrication::SectWriter& section) override;

private:
    explicit ViewDeliveryMethodPage(var::Identity* row);
};

class EditDeliveryMethodPage : public EditRowPage {
public:
    // An identity without a value adds a method, and holds the new one's after the save.
    static EditDeliveryMethodPage* create(var::Identity* identity);
    static void start(fabrication::EntryStart& starter, var::Identity* identity);
    static void open(qv::Page& page, var::Identity* identity);

    void writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
    // The predominant mode ticks and greys its additional mode; the RAPT modes never repeat a code
    // and the second supplementary mode opens once the first is a mode.
    void entryChanged(fabrication::Entry* entry, bool empty, bool valid) override;
    // The hidden sections' entries may stay empty.
    bool allowsNull(fabrication::Entry* entry) override;
    // The hidden sections' columns left null take an empty code.
    void afterStore() override;

    DeliveryMethodAlter row;
    fabrication::StringEntry nameEntry;
    fabrication::ClassificationEntry predominantEntry;
    fabrication::BooleanEntry internalEntry;
    fabrication::BooleanEntry externalEntry;
    fabrication::BooleanEntry workplaceEntry;
    fabrication::ClassificationEntry avetmiss7Entry;
    fabrication::ClassificationEntry raptPredominantEntry;
    fabrication::ClassificationEntry raptSupplementary1Entry;
    fabrication::ClassificationEntry raptSupplementary2Entry;
    fabrication::ClassificationEntry rapt7Entry;
    fabrication::ClassificationEntry helpEntry;
    fabrication::StringEntry keyEntry;

private:
    explicit EditDeliveryMethodPage(var::Identity* identity);
    // The additional-mode ticks after the predominant mode: its own letter's greyed (and ticked,
    // when asked), the others enabled with their ticks as they are.
    void followPredominant(bool tickOwn);
    void followRaptPredominant();
    void followFirstSupplementary();
    bool isRaptEntry(const fabrication::Entry* entry) const;
};

class DeleteDeliveryMethodPage : public DeleteRowPage {
public:
    static DeleteDeliveryMethodPage* create(var::Identity* identity);
    static void start(fabrication::EntryStart& starter, var::Identity* identity);
    // Through the starter's own way of starting a page, so that a view page steps back after the
    // delete.
    static void startFromPage(fabrication::EntryStart& starter, var::Identity* identity);

    // The method's sections.
    void writeQuestion(fabrication::SectWriter& section, fabrication::FormWriter& form) override;

    DeliveryMethodAlter row;

private:
    DeleteDeliveryMethodPage();
};
