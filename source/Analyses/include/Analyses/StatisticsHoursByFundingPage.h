// Hours by funding: for a period and, optionally, one report-to body, a row for each funding type
// with a module enrolment overlapping the period (started by its last day, not ended before its
// first): the enrolments with such a module enrolment, and the hours assessed and withdrawn in
// the period, and those of the module enrolments it commenced and continued that are still open at
// its end. The server counts and sums, in the one grid query: the page reads a row a funding type. A comparison with an empty date is false, as SQL has it: with
// no thru date nothing is listed. GUI thread only.
#pragma once

#include "Shared/ListPage.h"
#include "entries/DateEntries.h"
#include "entries/ListGrid.h"
#include "pickers/Pickers.h"
#include "recordclasses/References.h"
#include "recordclasses/alter/SearchAlter.h"
#include "records/ChoiceValues.h"
#include "records/Query.h"
#include "records/ReferValue.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"
#include "records/SubQueryValue.h"

class StatisticsHoursByFundingPage : public ListPage {
public:
    static constexpr const char* FactoryName = "StatisticsHoursByFundingPage";

    class Types;

    // The module enrolments of the row's funding type, reached through their funding row, with
    // their actual start and end, their hours and their enrolment's date. Every figure is one
    // conditional aggregate over them, and all of them are one grouped pass over the module
    // enrolments joined to the funding types once: a sub-select a figure and a funding type read
    // a million rows sixty times six.
    class ModuleRows : public fabrication::SubQuery {
    public:
        explicit ModuleRows(Types& types);
        ~ModuleRows() override;

        fabrication::ReferValue funding;
        fabrication::ReferValue type;
        fabrication::DateValue start;
        fabrication::DateValue end;
        fabrication::ChoiceValue status;
        fabrication::NumberValue scheduled;
        fabrication::NumberValue attended;
        fabrication::ReferValue enrolment;
        fabrication::DateValue enrolmentDate;
    };

    // A sum of hours over the rows its conditions choose.
    struct Hours {
        Hours(ModuleRows& rows, fabrication::NumberValue& hours) : sum(rows, hours) { sum.joinGrouped(); }
        fabrication::NumberSumWhen sum;
    };

    // The enrolments, each once, with a module enrolment of the type overlapping the period and an
    // enrolment date.
    struct Enrolments {
        explicit Enrolments(ModuleRows& rows) : count(rows, rows.enrolment, true) { count.joinGrouped(); }
        fabrication::CountWhen count;
    };

    class Types : public fabrication::Query {
    public:
        Types();
        ~Types() override;

        fabrication::StringValue name;
        ReportToRefer reportTo;
        ModuleRows rows;
        Hours assessed;
        Hours commenced;
        Hours continued;
        Hours withdrawn;
        Enrolments enrolments;
        // The module enrolments of the type overlapping the period: the row is listed when there
        // is one.
        fabrication::CountWhen activity;
        fabrication::Sort byName;
        fabrication::Sort byReportTo;

    private:
        fabrication::SortBy _nameTerm;
        fabrication::SortBy _nameReportToTerm;
        fabrication::SortBy _reportToTerm;
        fabrication::SortBy _reportToNameTerm;
    };

    class Grid : public fabrication::ListGrid<Types> {
    public:
        Grid(StatisticsHoursByFundingPage& page, Types& query);
        void viewRecord(var::Identity* identity) override;
        void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                        int selectionState) override;
    };

    // Autoreleased; the period 1 July of last year to 30 June of this year.
    static StatisticsHoursByFundingPage* create();

    void advanceFrom(fabrication::Entry* after) override;
    bool allowsNull(fabrication::Entry* entry) override;
    void writeTo(fabrication::TableWriter& writer) override {}
    // The conditions of the query and of its sub-selects from the criteria as they stand.
    void applyCriteria(Types& types);

    SearchAlter search;
    Types query;
    ReportToEntry reportToEntry;
    fabrication::DateEntry datesFromEntry;
    fabrication::DateEntry datesThruEntry;
    Grid grid;

protected:
    void writeCriteria(fabrication::FormWriter& form) override;
    void writeList(fabrication::SectWriter& writer) override;

private:
    StatisticsHoursByFundingPage();
};
