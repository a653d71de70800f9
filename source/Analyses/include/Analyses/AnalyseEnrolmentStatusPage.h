// The enrolment status analysis: how many enrolments stand in each enrolment status, and how many
// module enrolments in each pair of their enrolment's status and their own, with a sub-total per
// enrolment status, a total per module enrolment status and a grand total. Two grouped counts
// over the whole database, made on the first writing of the grid and kept for the page's life.
// Enter on a detail row opens the enrolment search by those two statuses in a new page process.
// GUI thread only.
#pragma once

#include <cstdint>

#include "entries/EntryPage.h"
#include "entries/GridEntry.h"

namespace framework {
class ModelOfChoiceItem;
}

class AnalyseEnrolmentStatusPage : public fabrication::EntryPage {
public:
    static constexpr const char* FactoryName = "AnalyseEnrolmentStatusPage";
    // The search a detail row opens, asked for by name with the two statuses' item names.
    static constexpr const char* SearchPage = "SearchEnrolmentsByStatusPage";

    class AnalysisGrid : public fabrication::GridEntry {
    public:
        // The capacity of each status list: a 21st item of either choice is an internal fault.
        static constexpr int Capacity = 20;

        // One enrolment status: its enrolments, and its module enrolments by their status.
        struct Enrolment {
            std::int32_t moduleCounts[Capacity] = {};
            std::int32_t moduleTotal = 0;
            const framework::ModelOfChoiceItem* status = nullptr;
            std::int32_t enrolmentCount = 0;
        };

        explicit AnalysisGrid(AnalyseEnrolmentStatusPage& page);

        void writeGrid(fabrication::GridWriter& writer) override;
        // The selected detail row, or the only one when none is selected, opens its search.
        void activate() override;

        // The status lists from the schema in their own order, then both counts; a failure leaves the grid
        // unprepared, to count again from nothing.
        void prepare();
        bool prepared() const { return _prepared; }
        // The search page of a detail row's identity (enrolment status i × moduleCount + j),
        // started in a new page process.
        void openRow(int identity);

        int enrolmentCount() const { return _enrolmentCount; }
        int moduleCount() const { return _moduleCount; }
        const Enrolment& enrolment(int at) const { return _enrolment[at]; }
        std::int32_t moduleTotal(int at) const { return _moduleTotals[at]; }
        std::int32_t totalModules() const { return _totalModules; }
        std::int32_t totalEnrolments() const { return _totalEnrolments; }

    private:
        void count();
        int enrolmentIndex(const framework::ModelOfChoiceItem* item) const;
        int moduleIndex(const framework::ModelOfChoiceItem* item) const;
        // The identity of the selected row, else of the only selectable row; false for none.
        bool chosenRow(int& identity) const;

        bool _prepared = false;
        Enrolment _enrolment[Capacity];
        int _enrolmentCount = 0;
        const framework::ModelOfChoiceItem* _module[Capacity] = {};
        int _moduleCount = 0;
        std::int32_t _moduleTotals[Capacity] = {};
        std::int32_t _totalModules = 0;
        std::int32_t _totalEnrolments = 0;
    };

    // Autoreleased.
    static AnalyseEnrolmentStatusPage* create();

    void dealloc() override;
    void writeBody(fabrication::SectWriter& writer) override;

    AnalysisGrid grid;

private:
    AnalyseEnrolmentStatusPage();
};
