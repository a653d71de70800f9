// The page that ends a competency completion export: the organisation, year and state source of
// the run, where its three files were saved (with a link that opens that folder, made again when
// it is missing), the rows left out as their state is not Australian, and two grids of totals per
// Australian state in the order of the states' names: course enrolments and completions, module
// enrolments and completions. A state without enrolments has no row; each grid ends with a bold
// "Total:" row. A state's row (Enter, or the grid's link) opens the per-course or per-module
// counts of that state by name: "CompetencyCompletionViewCoursesPage" and
// "CompetencyCompletionViewModulesPage", with the state's code as the number and the detail as
// the object.
//
// "Print" writes the quality indicator report ("Competency Completion Quality Indicator %d.rtf")
// into a numbered folder of the temporary folder and opens it; a report that cannot be written
// shows its failure on the page and opens nothing.
//
// The page only reads the detail, which it retains. GUI thread only.
#pragma once

#include "Compliance/CompetencyCompletion.h"
#include "core/comObject.h"
#include "entries/EntryPage.h"
#include "entries/GridEntry.h"

namespace file {
class Path;
}
namespace rtf {
class RtfPrinter;
}

class CompetencyCompletionSuccessPage : public fabrication::EntryPage {
public:
    static constexpr const char* ViewCoursesPage = "CompetencyCompletionViewCoursesPage";
    static constexpr const char* ViewModulesPage = "CompetencyCompletionViewModulesPage";

    // The per-state totals of one kind; rows keyed by the state's code.
    class StatesGrid : public fabrication::GridEntry {
    public:
        StatesGrid(CompetencyCompletionSuccessPage& page, const char* itemName, bool modules);
        void activate() override { view(); }
        void writeGridMenu(fabrication::MenuWriter& writer, bool focused) override;
        void writeGrid(fabrication::GridWriter& writer) override;
        // The selected state's page, or the only state's; nothing when no one row is chosen.
        void view(qv::Link* link = nullptr);

    private:
        CompetencyCompletionSuccessPage& _page;
        bool _modules;
    };

    // Autoreleased; the detail is required ("detail").
    static CompetencyCompletionSuccessPage* create(CompetencyCompletionDetail* detail);
    void dealloc() override;
    void writeBody(fabrication::SectWriter& writer) override;
    void writeActionMenu(fabrication::MenuWriter& writer) override;

    // "Print": the report written, then opened.
    virtual void printReport(qv::Link* link = nullptr);
    // The report into a new temporary file; `path` becomes its full path.
    void writeQualityIndicator(file::Path& path);

    // The state's course or module total when it counted any enrolment, else null.
    static const CompetencyCompletionNumber* stateTotal(const CompetencyCompletionDetail& detail, bool modules,
                                                        const com::State& state);
    // The sentence on the rows left out, empty when none were.
    static com::String leftOutText(const CompetencyCompletionDetail& detail);
    // The sentence on the online system that takes the files in, with its address when the
    // installation names one.
    static com::String onlineSystemText();

    CompetencyCompletionDetail* detail() const { return _detail; }
    StatesGrid courseGrid;
    StatesGrid moduleGrid;

private:
    explicit CompetencyCompletionSuccessPage(CompetencyCompletionDetail* detail);
    void openFolder(qv::Link* link);

    com::Retained<CompetencyCompletionDetail> _detail;
};
