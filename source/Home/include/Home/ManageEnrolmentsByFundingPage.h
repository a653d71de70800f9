// The page that lists enrolments by funding type: a form of criteria (report-to body, funding
// type, VET in Schools, course and an activity period) over a grid of the enrolments that match,
// each with the counts of its module enrolments funded by the chosen type and by other funding and
// of those completed successfully in the period. The list prints as an RTF document and exports as
// an Excel workbook, both written into the application's numbered temporary folders and opened with
// the desktop's program for the file.
//
// The criteria live in a search record that is never stored; every build of the page sets the
// rules of the grid's query and of its five counting sub-queries anew from them, so the counts
// always match the criteria shown. The grid, the print and the workbook are one column table; the
// grid's four view options are settings of the page kept under the grid's class name and stored as
// soon as they are ticked, and show or hide the grid's and the workbook's columns (the print has
// all of its own).
//
// The page owns its entries, grid, queries and search record (members); it is made autoreleased by
// create() and registered with the page factories under its class name. GUI thread only.
#pragma once

#include <cstdint>

#include "Shared/ListPage.h"
#include "entries/ChoiceEntries.h"
#include "entries/DateEntries.h"
#include "entries/ListGrid.h"
#include "entries/ReferEntries.h"
#include "entries/ReferOptionEntries.h"
#include "recordclasses/References.h"
#include "recordclasses/alter/SearchAlter.h"
#include "records/ChoiceValues.h"
#include "records/Query.h"
#include "records/ScalarValues.h"
#include "records/SubQueryValue.h"

class ManageEnrolmentsByFundingPage : public ListPage {
public:
    // The reference to a funding row that carries the row's type with the type's name.
    class FundingWithType : public fabrication::ReferValue {
    public:
        class TypeWithName : public fabrication::ReferValue {
        public:
            TypeWithName(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column);
            fabrication::StringValue name;
        };
        FundingWithType(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column);
        TypeWithName type;
    };

    // The reference to a mark with whether it is a success.
    class MarkWithSuccess : public fabrication::ReferValue {
    public:
        MarkWithSuccess(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column);
        fabrication::BooleanValue isSuccess;
    };

    // The module enrolments of the grid row's enrolment, with what their rules compare. The status
    // is what they count: a column no row leaves null.
    class Modules : public fabrication::SubQuery {
    public:
        explicit Modules(fabrication::ValueContainer& enrolments);
        fabrication::DateValue actualEndDate;
        FundingWithType funding;
        MarkWithSuccess mark;
        fabrication::ChoiceValue status;
    };

    // The enrolments listed, with the five counts of their module enrolments.
    class Enrolments : public fabrication::Query {
    public:
        Enrolments();
        fabrication::DateValue commencementDate;
        fabrication::DateValue completionDate;
        fabrication::DateValue enrolmentDate;
        fabrication::DateValue proposedCommencementDate;
        fabrication::DateValue proposedCompletionDate;
        CourseRefer course;
        FundingWithType defaultFunding;
        EmployerRefer employer;
        fabrication::ReferValue reportTo;
        fabrication::ChoiceValue status;
        fabrication::BooleanValue vetInSchools;
        StudentRefer student;
        Modules fundedModules;
        fabrication::CountOf fundedModulesCount;
        Modules fundedSuccesses;
        fabrication::CountOf fundedSuccessesCount;
        Modules otherModules;
        fabrication::CountOf otherModulesCount;
        Modules otherSuccesses;
        fabrication::CountOf otherSuccessesCount;
        Modules totalSuccesses;
        fabrication::CountOf totalSuccessesCount;
        // The sort orders, the first being the one the print and the export use.
        fabrication::Sort byIdentifier;
        fabrication::Sort byName;
        fabrication::Sort byCommencement;
        fabrication::Sort byCompletion;

    private:
        fabrication::SortBy _identifierTerm, _identifierCommencement;
        fabrication::SortByNames _nameTerm;
        fabrication::SortBy _nameIdentifier, _nameCommencement;
        fabrication::SortByCoalesce3 _commencementTerm;
        fabrication::SortByNames _commencementName;
        fabrication::SortBy _commencementIdentifier;
        fabrication::SortBy _completionTerm;
        fabrication::SortByNames _completionName;
        fabrication::SortBy _completionIdentifier;
    };

    class EnrolmentGrid : public fabrication::ListGrid<Enrolments> {
    public:
        // The grid's settings, by name as stored.
        static constexpr const char* ExportVetInSchools = "exportVetInSchools";
        static constexpr const char* ShowEmployer = "showEmployer";
        static constexpr const char* ShowOtherFunding = "showOtherFunding";
        static constexpr const char* ShowTotal = "showTotal";
        // What shows a column, its option: a tick, the funding type (a column of none always shows).
        enum Shows : unsigned {
            WithEmployer = 1,
            WithOtherFunding = 2,
            // The workbook's other counts: the tick, with a funding type to be other than.
            WithOtherOfType = 4,
            WithTotal = 8,
            WithVetInSchools = 16,
            WithoutFundingType = 32
        };

        EnrolmentGrid(ManageEnrolmentsByFundingPage& page, Enrolments& query);

        // Reads the four settings, sets the ticks and the columns they show.
        void loadSettings();
        // The columns of the three showing ticks as the ticks are now.
        void applyVisibility();
        // The options the ticks and the funding type show as they are now.
        unsigned options() const;

        void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                        int selectionState) override;
        void addRecord(var::Identity* identity) override;
        void viewRecord(var::Identity* identity) override;
        bool rowObject(com::Object*& out) override;

        // Opens the student of the current row.
        void viewStudent(qv::Link* link);

        qv::TickValue showEmployer;
        qv::TickValue showOtherFunding;
        qv::TickValue showTotal;
        qv::TickValue exportVetInSchools;

    private:
        void tickChanged(qv::Tick* tick);

        ManageEnrolmentsByFundingPage& _page;
    };

    static constexpr const char* FactoryName = "ManageEnrolmentsByFundingPage";
    static constexpr const char* AwaitingSearch = "Click Search or enter a {FundingType}";
    static constexpr const char* DocumentName = "Enrolments by Funding";

    // A new page, autoreleased, its report-to list filled.
    static ManageEnrolmentsByFundingPage* create();
    // The page factories make this page under FactoryName.
    static void registerFactory();

    ManageEnrolmentsByFundingPage();

    void advanceFrom(fabrication::Entry* after) override;
    void load() override;
    qv::Page* pageFor(fabrication::Entry* entry, int action, int argument) override;
    bool allowsNull(fabrication::Entry* entry) override;

    // The title, the criteria set, the enrolments by student identifier whatever the grid shows,
    // and how many there are.
    void writeTo(fabrication::TableWriter& writer) override;

    // Sets the rules of the query and its sub-queries from the criteria.
    void setRules();
    // Until the first "Search", the grid waits for a report-to body and a funding type.
    bool awaitingSearch() const { return _awaitingSearch; }

    // The criteria, never stored, and their entries in the order of the form.
    SearchAlter searchRecord;
    Enrolments enrolments;
    fabrication::ReferEntryWithChoice reportToEntry;
    fabrication::ReferEntryWithName fundingTypeEntry;
    fabrication::BooleanEntry vetInSchoolsEntry;
    fabrication::ReferEntryWithIdentifierAndName courseEntry;
    fabrication::DateEntry datesFromEntry;
    fabrication::DateEntry datesThruEntry;
    EnrolmentGrid grid;

protected:
    void writeCriteria(fabrication::FormWriter& form) override;
    // Until the first search, the text that asks for one in place of the grid.
    void writeList(fabrication::SectWriter& writer) override;
    // A search shows the grid for good.
    void searched() override { _awaitingSearch = false; }

private:
    bool courseChosen() const { return searchRecord.course.identity() != 0; }
    bool fundingTypeChosen() const { return searchRecord.fundingType.identity() != 0; }

    bool _awaitingSearch = true;
};
