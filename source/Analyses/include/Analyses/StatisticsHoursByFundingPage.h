// Hours by funding: for a period and, optionally, one report-to body, a row for each funding type
// with a module enrolment overlapping the period (started by its last day, not ended before its
// first): the enrolments with such a module enrolment, and the hours assessed and withdrawn in
// the period, and those of the module enrolments it commenced and continued that are still open at
// its end. Every figure is a correlated sub-select of the one grid query: the server counts, the
// page reads a row a funding type. A comparison with an empty date is false, as SQL has it: with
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
    // their actual start and end and one sum of hours.
    class Hours : public fabrication::SubQuery {
    public:
        Hours(Types& types, framework::ModelOfTableNumber* hours);
        ~Hours() override;

        fabrication::ReferValue funding;
        fabrication::ReferValue type;
        fabrication::DateValue start;
        fabrication::DateValue end;
        fabrication::ChoiceValue status;
        fabrication::NumberValue hours;
        fabrication::NumberSumOf sum;
    };

    // The enrolments with a module enrolment of the row's funding type overlapping the period.
    class Enrolments : public fabrication::SubQuery {
    public:
        // Of the enrolment the outer sub-select reads; of any enrolment under the grid query.
        class Overlapping : public fabrication::SubQuery {
        public:
            explicit Overlapping(Enrolments& enrolments);
            explicit Overlapping(Types& types);
            ~Overlapping() override;

            fabrication::ReferValue funding;
            fabrication::ReferValue type;
            fabrication::DateValue start;
            fabrication::DateValue end;
        };
        explicit Enrolments(Types& types);
        ~Enrolments() override;

        fabrication::DateValue enrolmentDate;
        Overlapping overlapping;
        fabrication::CountOf count;
    };

    class Types : public fabrication::Query {
    public:
        Types();
        ~Types() override;

        fabrication::StringValue name;
        ReportToRefer reportTo;
        Hours assessed;
        Hours commenced;
        Hours continued;
        Hours withdrawn;
        Enrolments enrolments;
        // Any module enrolment of the type overlapping the period: the row is listed.
        Enrolments::Overlapping activity;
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
