// The counts of one Australian state of a competency completion export, one row a course
// ("CompetencyCompletionViewCoursesPage") or a module ("CompetencyCompletionViewModulesPage"),
// opened from a state row of the success page. The two are one page told apart by their kind: the
// form above the grid (the organisation, the year, the state source and the state; the module page
// names the state before the source), the grid of the table's rows counted in the state, by
// identifier or by name as "Sort by" says for as long as the page lives, and a bold "Total:" row
// of the state's total. A row the table no longer holds, or one with nothing counted in the state
// (a course counted under the one it is based on), has no row, while its counts stay in the
// total.
//
// "View" opens the students behind the chosen row (or the only one) in a new page process; on
// the module page it is greyed for a user who may not view modules. Enter in the grid does not
// open them. The pages only read the detail, which they retain. GUI thread only.
#pragma once

#include "Compliance/CompetencyCompletion.h"
#include "core/comObject.h"
#include "entries/EntryPage.h"
#include "entries/GridEntry.h"
#include "toolkit/qvOptionValue.h"
#include "values/comState.h"

namespace qv {
class Link;
class OptionMenu;
}  // namespace qv

class CompetencyCompletionViewCountsPage : public fabrication::EntryPage {
public:
    // The table's rows with their counts in the page's state.
    class CountGrid : public fabrication::GridEntry {
    public:
        CountGrid(CompetencyCompletionViewCountsPage& page, const char* itemName);
        void writeGridMenu(fabrication::MenuWriter& writer, bool focused) override;
        void writeGrid(fabrication::GridWriter& writer) override;
        // The students of the selected row, or of the only one; nothing when no one row is chosen.
        virtual void viewStudents(qv::Link* link = nullptr);

        // Not optional: the first item, the identifier, is chosen until the user chooses another.
        qv::OptionValue sortOption{0};

    private:
        void sortChanged(qv::OptionMenu* menu);

        CompetencyCompletionViewCountsPage& _page;
    };

    void dealloc() override;
    void writeBody(fabrication::SectWriter& writer) override;

    CompetencyCompletionDetail* detail() const { return _detail; }
    const com::State& state() const { return _state; }
    bool modules() const { return _modules; }

    CountGrid grid;

protected:
    // Asserts a valid detail ("detail").
    CompetencyCompletionViewCountsPage(CompetencyCompletionDetail* detail, const com::State& state, bool modules);

private:
    com::Retained<CompetencyCompletionDetail> _detail;
    com::State _state;
    bool _modules;
};

class CompetencyCompletionViewCoursesPage : public CompetencyCompletionViewCountsPage {
public:
    // Autoreleased.
    static CompetencyCompletionViewCoursesPage* create(CompetencyCompletionDetail* detail, const com::State& state);

private:
    CompetencyCompletionViewCoursesPage(CompetencyCompletionDetail* detail, const com::State& state)
        : CompetencyCompletionViewCountsPage(detail, state, false)
    {}
};

class CompetencyCompletionViewModulesPage : public CompetencyCompletionViewCountsPage {
public:
    // Autoreleased.
    static CompetencyCompletionViewModulesPage* create(CompetencyCompletionDetail* detail, const com::State& state);

private:
    CompetencyCompletionViewModulesPage(CompetencyCompletionDetail* detail, const com::State& state)
        : CompetencyCompletionViewCountsPage(detail, state, true)
    {}
};
