// The funding types' pages: the list searching by report-to body and by name, with no headings;
// the picker of one report-to body's types that the funding rows, course templates, searches and
// the AVETMISS export open; the view, the editor and the delete. They are the reference family of
// `RowFamily.h` over the table `FundingType` (`fundingTypeFamily`), whose rights are the user's on
// the "fundingType" entry: every grid and view link is greyed by them and every action asks them
// again. A type's `FundingTypeRule` rows are neither shown nor edited here.
//
// The editor's form follows the state of the chosen report-to body and the national funding code
// (New South Wales and code "11": the course site and booking IDs; Western Australia: the intake
// number, acquitted and funding removed; code "13": the specific funding), and labels the
// purchasing contract by the state (`fundingPurchasingContractCaption`). A greyed entry keeps its
// value. With the `vetFeeHelp` policy off the student loan value is shown as text and saved as it
// was stored.
//
// Pages are made autoreleased by their create functions and own their records, entries and grids as
// members; identities and holders are retained. GUI thread only.
#pragma once

#include <cstdint>

#include "Shared/RowFamily.h"
#include "entries/ChoiceEntries.h"
#include "entries/ClassificationEntry.h"
#include "entries/TextEntries.h"
#include "pickers/Pickers.h"
#include "recordclasses/alter/FundingTypeAlter.h"
#include "recordclasses/alter/SearchAlter.h"
#include "records/Query.h"
#include "records/ScalarValues.h"
#include "toolkit/qvTick.h"

// The funding types as a family: the "fundingType" entry's rights and the pages below.
const RowFamily& fundingTypeFamily();

class ManageFundingTypesPage : public ManageRowsPage {
public:
    class FundingTypeGrid : public FamilyGrid {
    public:
        explicit FundingTypeGrid(ManageFundingTypesPage& page);

        class FundingTypes : public fabrication::Query {
        public:
            FundingTypes();
            ~FundingTypes() override;
            fabrication::ClassificationValue code;
            fabrication::ClassificationValue codeNational;
            fabrication::BooleanValue isAcquitted;
            fabrication::BooleanValue isApprenticeship;
            fabrication::BooleanValue isDisclosed;
            fabrication::BooleanValue vetFeeHelp;
            fabrication::StringValue name;
            ReportToRefer reportTo;
            fabrication::Sort byName;
            fabrication::SortBy byNameTerm;
            fabrication::SortBy byNameReportToTerm;
            fabrication::Sort byReportTo;
            fabrication::SortBy byReportToTerm;
            fabrication::SortBy byReportToNameTerm;
            fabrication::Sort byAcquitted;
            fabrication::SortBy byAcquittedTerm;
            fabrication::SortBy byAcquittedNameTerm;
            fabrication::SortBy byAcquittedReportToTerm;
        } query;

        // The standard links, then "Show {FundingType.code}", which shows the state code column.
        void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                        int selectionState) override;
        // Clear when the page opens, and never kept; its change shows or hides the column.
        qv::TickValue showCode;
        void codeTicked(qv::Tick*);

    private:
        ManageFundingTypesPage& _page;
    };

    // The report-to entry's choices are loaded at once.
    static ManageFundingTypesPage* create();
    static void start(fabrication::EntryStart& starter);

    FundingTypeEntry& picker() override { return _type; }
    FundingTypeGrid& grid() override { return _grid; }
    ReportToEntry& reportToEntry() { return _reportTo; }
    SearchAlter& search() { return _search; }
    // The report-to row first, then the funding type's; no heading over either or over the grid.
    void writeSearchRow(fabrication::FormWriter& form) override;
    void writeBody(fabrication::SectWriter& writer) override;
    // The chosen body's types; the report-to column only while none is chosen, the acquitted
    // column only while a Western Australian one is.
    void restrict(fabrication::Query& query) override;
    bool refreshesOn(fabrication::Entry* entry) override { return entry == &_reportTo; }
    // A body chosen lists its types at once.
    void entryChanged(fabrication::Entry* entry, bool empty, bool valid) override;

private:
    ManageFundingTypesPage();

    SearchAlter _search;
    ReportToEntry _reportTo;
    FundingTypeEntry _type;
    FundingTypeGrid _grid;
};

class SelectFundingTypePage : public PickRowPage {
public:
    class FundingTypeGrid : public FamilyPickerGrid {
    public:
        explicit FundingTypeGrid(SelectFundingTypePage& page);

        class FundingTypes : public fabrication::Query {
        public:
            FundingTypes();
            ~FundingTypes() override;
            fabrication::StringValue name;
            ReportToRefer reportTo;
            fabrication::BooleanValue reportToAvetmiss;
            fabrication::Sort byName;
            fabrication::SortBy byNameTerm;
        } query;

        // The select link worded from the page's title pattern, then the standard links.
        void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                        int selectionState) override;

    private:
        SelectFundingTypePage& _page;
    };

    // The types of the report-to body (required: assertion "reportTo"), titled by the pattern
    // ("Select {}", "Select {} to Export"; empty for "Select {}"). Opened on the holder's type
    // that row is highlighted and focused; otherwise a typed text is the picker's search. Only
    // the types kept out of the AVETMISS files when `onlyUnreported`.
    static SelectFundingTypePage* create(var::Identity* holder, const com::String& typed, std::int32_t reportTo,
                                         const com::String& pattern, bool onlyUnreported);

    FundingTypeEntry& picker() override { return _type; }
    FundingTypeGrid& grid() override { return _grid; }
    const com::String& pattern() const { return _pattern; }
    bool onlyUnreported() const { return _onlyUnreported; }
    void title(com::String& out) override;
    // The body as a label and its text, then the funding type's row.
    void writeSearchRow(fabrication::FormWriter& form) override;
    void restrict(fabrication::Query& query) override;

private:
    SelectFundingTypePage(var::Identity* holder, const com::String& pattern, bool onlyUnreported);

    FundingTypeEntry _type;
    FundingTypeGrid _grid;
    com::String _pattern;
    bool _onlyUnreported;
};

class ViewFundingTypePage : public ViewRowPage {
public:
    class FundingTypeQuery : public ViewPage::ArchivedQuery {
    public:
        FundingTypeQuery();
        ~FundingTypeQuery() override;
        fabrication::ClassificationValue code;
        fabrication::ClassificationValue codeNational;
        fabrication::StringValue name;
        fabrication::BooleanValue isAcquitted;
        fabrication::BooleanValue isApprenticeship;
        fabrication::BooleanValue isDisclosed;
        fabrication::BooleanValue isFundingRemoved;
        fabrication::BooleanValue vetFeeHelp;
        fabrication::StringValue purchasingContract;
        fabrication::StringValue purchasingSchedule;
        ReportToRefer reportTo;
        fabrication::BooleanValue reportToAvetmiss;
        fabrication::StringValue courseSiteId;
        fabrication::StringValue bookingId;
        fabrication::StringValue intakeNumber;
        fabrication::StringValue specificFundingCode;
    };

    // A holder is made when none is given.
    static ViewFundingTypePage* create(var::Identity* identity);
    static void start(fabrication::EntryStart& starter, var::Identity* identity);
    static void startFromPage(fabrication::EntryStart& starter, var::Identity* identity);

    // The type's rows, then a "New South Wales" or a "Western Australia" block by the body's state.
    void writeBody(fabrication::SectWriter& section) override;

private:
    explicit ViewFundingTypePage(var::Identity* row);
};

class EditFundingTypePage : public EditRowPage {
public:
    // An identity without a value adds a type, and holds the new one's after the save.
    static EditFundingTypePage* create(var::Identity* identity);
    static void start(fabrication::EntryStart& starter, var::Identity* identity);
    static void startFromPage(fabrication::EntryStart& starter, var::Identity* identity);

    // A new type reports to AVETMISS; a stored custom code of national code "13" that the
    // specific funding list holds is chosen there.
    void afterLoad() override;
    void writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
    // The body, the national code and the specific funding switch the entries they govern.
    void entryChanged(fabrication::Entry* entry, bool empty, bool valid) override;
    // With the policy off, the stored student loan value goes back as it was.
    void afterStore() override;

    // The state of the chosen report-to body; 0 for none.
    int state() const;

    FundingTypeAlter row;
    ReportToEntry reportToEntry;
    fabrication::StringEntry nameEntry;
    fabrication::ClassificationEntry codeEntry;
    fabrication::ClassificationEntry codeNationalEntry;
    fabrication::ClassificationEntry specificFundingEntry;
    fabrication::StringEntry specificFundingCodeEntry;
    fabrication::BooleanEntry isApprenticeshipEntry;
    fabrication::BooleanEntry isDisclosedEntry;
    fabrication::BooleanEntry vetFeeHelpEntry;
    fabrication::StringEntry purchasingContractEntry;
    fabrication::StringEntry purchasingScheduleEntry;
    fabrication::StringEntry intakeNumberEntry;
    fabrication::BooleanEntry isAcquittedEntry;
    fabrication::BooleanEntry isFundingRemovedEntry;
    fabrication::StringEntry courseSiteIdEntry;
    fabrication::StringEntry bookingIdEntry;
    fabrication::BooleanEntry reportToAvetmissEntry;

private:
    explicit EditFundingTypePage(var::Identity* identity);
    // Enables the entries the body and the codes govern.
    void followCodes();
    void followSpecificFunding();

    // The student loan value as loaded: null, 0 or 1, kept while the policy hides its entry.
    bool _loadedVetFeeHelpNull = true;
    bool _loadedVetFeeHelp = false;
};

class DeleteFundingTypePage : public DeleteRowPage {
public:
    static DeleteFundingTypePage* create(var::Identity* identity);
    static void start(fabrication::EntryStart& starter, var::Identity* identity);
    // Through the starter's own way of starting a page, so that a view page steps back after the
    // delete.
    static void startFromPage(fabrication::EntryStart& starter, var::Identity* identity);

    // The body, the name, the two codes, the purchasing contract and schedule.
    void writeQuestion(fabrication::SectWriter& section, fabrication::FormWriter& form) override;

    FundingTypeAlter row;

private:
    DeleteFundingTypePage();
};

// The picker as callers ask for it by name: the holder as the object, the report-to body as the
// number, and the title pattern in the caption, or in the text when it holds "{}" (any other text
// is the typed search); a caption without "{}" is a finished title and "Select {}" stands in. No
// page without a body.
qv::Page* makeSelectFundingTypePage(const PageArguments& given, bool onlyUnreported);
