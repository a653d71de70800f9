// The picker of one enrolment's own fundings, for the fundings tab once its list of them is full:
// the search entry suggests, and the grid lists, only that enrolment's Funding rows, by the
// funding type's name and the apprenticeship contract. The chosen funding's identity goes into
// the caller's holder and the step moves on; "Cancel" steps back leaving the holder alone. No
// funding of another enrolment can be chosen here. GUI thread only.
#pragma once

#include <cstdint>

#include "Shared/SelectRowPage.h"
#include "pickers/Pickers.h"
#include "recordclasses/References.h"
#include "records/Query.h"
#include "records/Record.h"
#include "records/ReferValue.h"
#include "records/ScalarValues.h"

class SelectFundingPage : public SelectRowPage {
public:
    // By name: the enrolment as the number, the holder (a var::Identity) as the object.
    static constexpr const char* FactoryName = "SelectFundingPage";

    class Fundings : public fabrication::Query {
    public:
        Fundings();
        ~Fundings() override;

        fabrication::StringValue apprenticeshipContract;
        fabrication::ReferValue enrolment;
        FundingTypeRefer type;
        fabrication::Sort byType;

    private:
        fabrication::SortBy _typeTerm;
        fabrication::SortBy _contractTerm;
    };

    class FundingGrid : public RowGrid {
    public:
        explicit FundingGrid(SelectFundingPage& page);
        // The select link alone: the fundings are kept on the enrolment's editor.
        void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                        int selectionState) override;

        Fundings query;
    };

    // Autoreleased; the holder and the enrolment are required (assertions "holder", "enrolment").
    static SelectFundingPage* create(var::Identity* holder, std::int32_t enrolment);
    ~SelectFundingPage() override;

    FundingEntry& picker() override { return _picker; }
    FundingGrid& grid() override { return _grid; }
    // The enrolment's fundings alone.
    void restrictRows(fabrication::Query& rows) override;

    std::int32_t enrolment() const { return _enrolment; }

private:
    SelectFundingPage(var::Identity* holder, std::int32_t enrolment);

    std::int32_t _enrolment;
    // What the search entry edits: the funding of a module enrolment of the enrolment, a row that
    // is never saved; the reference is restricted to the fundings of that row's enrolment.
    fabrication::Record _chosen;
    fabrication::ReferValue _chosenEnrolment;
    FundingRefer _funding;
    FundingEntry _picker;
    FundingGrid _grid;
};

void registerSelectFundingPage();
