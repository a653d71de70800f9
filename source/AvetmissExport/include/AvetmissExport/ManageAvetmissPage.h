// The export history pages: the runs of one reporting system as rows of the history table, with
// their error count, filtered by what the page asks for, each opened to its view or delete page,
// a draft continued, and a new export started. Six pages share one design; what differs between
// them (system, state, texts, search entries, columns, sort, actions) is a Kind of the table below.
//
// The national and state page (`State`, `National`) list one report-to body's exports of one year
// and of that body's own system; the state-bound pages (BERT, CSQ, eReporting, RAPT, APL) list
// every export of their system, and fail their body when the organisation has no report-to body
// for their state. BERT, CSQ and APL keep drafts: a selected draft is continued, not viewed.
//
// The page rebuilds the grid's rules from its search record on every write, so a page that
// becomes fore again after a started process (an export, a view, a delete) shows the rows as they
// are then. The view and delete pages and the funding-type picker are other pages' and open by
// name through PageFactories ("ViewAvetmissPage" and "DeleteAvetmissPage" with the row's
// identity as the number, "SelectFundingTypePage" with the report-to body).
//
// Ownership: the page owns its search record, queries, entries and grid (members); the factories
// answer autoreleased pages. GUI thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "entries/EntryPage.h"
#include "entries/NumberEntries.h"
#include "entries/SimpleGridEntry.h"
#include "pickers/Pickers.h"
#include "recordclasses/References.h"
#include "recordclasses/alter/SearchAlter.h"
#include "records/ChoiceValues.h"
#include "records/Query.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"
#include "records/SubQueryValue.h"
#include "records/TimeValue.h"

class AvetmissExportProcess;

namespace var {
class Identity;
}

class ManageAvetmissPage : public fabrication::EntryPage {
public:
    enum class Search { reportToAndYear, fundingType, fundingTypeAndStudent, none };
    enum class Column { none, year, reportTo, exported, isDraft, release };
    enum class Term { none, yearDescending, reportToAscending, exportedDescending, isDraftAscending };

    // What one page of the family is.
    struct Kind {
        const char* factoryName;
        int system;  // 0: the system of the report-to's state
        int state;  // 0: the report-to chosen on the page
        bool national;
        const char* title;
        const char* tableHeading;
        Search search;
        const char* itemName;
        Column columns[3];
        Term sort[3];
        bool searchLink;
        bool startAlwaysGreyed;
        // Rows keyed by their draft flag, "Continue {Avetmiss}" for a draft.
        bool drafts;
        // The body's failure when the state has no report-to body; none for the chosen one.
        const char* reportToFailure;
        // A new export for the report-to body (state-bound pages), a draft continued.
        AvetmissExportProcess* (*start)(std::int32_t reportTo);
        AvetmissExportProcess* (*continueDraft)(var::Identity* avetmiss);
    };
    static const Kind State, National, BERT, CSQ, EReporting, RAPT, APL;

    // The history rows with the count of their errors (warnings not counted).
    class History : public fabrication::Query {
    public:
        class Errors : public fabrication::SubQuery {
        public:
            explicit Errors(fabrication::ValueContainer& history);
            fabrication::BooleanValue isWarning;
            fabrication::ChoiceValue type;
        };
        History();
        Errors errors;
        fabrication::CountOf errorCount;
        fabrication::TimeValue exported;
        fabrication::BooleanValue isDraft;
        fabrication::StringValue lineCounts;
        fabrication::AvetmissReleaseValue release;
        ReportToRefer reportTo;
        fabrication::AvetmissSystemValue system;
        fabrication::NumberValue year;
        fabrication::NumberValue zipSize;
        // The one sort, titled "{Avetmiss.year}", its terms by the kind.
        fabrication::Sort byYear;

        // Adds the kind's terms to the sort.
        void orderBy(const Term (&terms)[3]);
        fabrication::Value* valueOf(Column column);

    private:
        std::vector<std::unique_ptr<fabrication::SortBy>> _terms;
    };

    // The funding types the exports claimed.
    class FundingClaims : public fabrication::Query {
    public:
        FundingClaims();
        fabrication::ReferValue avetmiss;
        fabrication::ReferValue type;
    };

    // The enrolments the exports claimed, with the enrolment's student and its default funding's
    // type.
    class EnrolmentClaims : public fabrication::Query {
    public:
        class Claimed : public fabrication::ReferValue {
        public:
            class DefaultFunding : public fabrication::ReferValue {
            public:
                DefaultFunding(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column);
                fabrication::ReferValue type;
            };
            Claimed(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column);
            DefaultFunding defaultFunding;
            fabrication::ReferValue student;
        };
        EnrolmentClaims();
        fabrication::ReferValue avetmiss;
        Claimed enrolment;
    };

    class AvetmissGrid : public fabrication::SimpleGridEntry {
    public:
        explicit AvetmissGrid(ManageAvetmissPage& page);

        void deleteRecord(var::Identity* identity) override;
        // A draft continues; any other row is viewed.
        void openRecord(var::Identity* identity) override;
        void viewRecord(var::Identity* identity) override;
        bool rowObject(com::Object*& out) override;
        void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                        int selectionState) override;
        void writeCustomCell(fabrication::GridWriter& writer, const CustomColumn& key) override;
        void writeCustomHeader(fabrication::GridWriter& writer, const CustomColumn& key) override;

        // "Continue {Avetmiss}": the selected row's draft; nothing without a selection.
        void continueClicked(qv::Link* link = nullptr);
        void continueExport(var::Identity* avetmiss);
        // Whether the selected row is a draft.
        bool draftSelected() const;

        CustomColumn errors;

    private:
        ManageAvetmissPage& _page;
    };

    static ManageAvetmissPage* createForState();
    // Fails "Application::reportToIdentityByState" when the organisation has no national body.
    static ManageAvetmissPage* createNational();
    // Any kind: the state and national kinds as their factories make them.
    static ManageAvetmissPage* create(const Kind& kind);
    // Pushes a new eReporting history from the page.
    static void pushEReporting(qv::Page* from);
    // Registers the six pages under their factory names; "ManageAvetmissPage" is the national
    // page for the number 9, else the state page.
    static void registerFactories();

    void writeBody(fabrication::SectWriter& writer) override;
    void writeActionMenu(fabrication::MenuWriter& writer) override;
    void entryChangedOwn(fabrication::Entry* entry, bool empty, bool valid) override;
    bool allowsNull(fabrication::Entry* entry) override;
    void advanceFrom(fabrication::Entry* after) override;
    qv::Page* pageFor(fabrication::Entry* entry, int action, int argument) override;
    void afterPrepare() override;

    // "Start Export".
    void startExport(qv::Link* link = nullptr);
    // The year of the report-to body's newest export of its system, else this year.
    void defaultYear();
    // The grid's rules from the search record.
    void setRules();
    // The system the grid lists: the page's own, or that of the report-to body's state.
    int system() const;

    const Kind& kind() const { return _kind; }
    AvetmissGrid& grid() { return *_grid; }
    ReportToEntry* reportToEntry() { return _reportToEntry.get(); }
    fabrication::NumberEntryAsYear* yearEntry() { return _yearEntry.get(); }
    FundingTypeEntry* fundingTypeEntry() { return _fundingTypeEntry.get(); }
    StudentEntry* studentEntry() { return _studentEntry.get(); }

    SearchAlter searchRecord;
    History history;
    FundingClaims fundingClaims;
    EnrolmentClaims enrolmentClaims;

private:
    explicit ManageAvetmissPage(const Kind& kind);
    bool reportToChosen() const { return searchRecord.reportTo.identity() != 0; }
    // The state-bound page's body for its state, found when none is set yet.
    void findReportTo();
    void searchClicked(qv::Link*) { refresh(); }

    const Kind& _kind;
    bool _yearDefaulted = false;
    std::unique_ptr<ReportToEntry> _reportToEntry;
    std::unique_ptr<fabrication::NumberEntryAsYear> _yearEntry;
    std::unique_ptr<FundingTypeEntry> _fundingTypeEntry;
    std::unique_ptr<StudentEntry> _studentEntry;
    std::unique_ptr<AvetmissGrid> _grid;
};
