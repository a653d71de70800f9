// The enrolments behind one row of the count pages: every enrolment counted for a course in a
// state ("{Course} Enrolments and Completions by {Student}"), or every module enrolment counted
// for a module ("{Module} Enrolments and Completions by {Student}"), each row with its own counts
// and a bold "Total:" row. The rows are the student queries', so they are the enrolments the
// export counted; a row is keyed by its enrolment (a module enrolment's by the enrolment it
// belongs to), which Enter opens ("ViewEnrolmentPage" by name). "Sort by" orders the grid by the
// students' names or identifiers for as long as the page lives.
//
// "Print" writes the list as an RTF document into a numbered folder of the temporary folder
// ("Course Enrolments and Completions by Student.rtf" or "Module Enrolments and Completions by
// Student.rtf"), always in name order, and opens it; a report that cannot be written shows its
// failure on the page and opens nothing. A course or module the table no longer holds fails the
// page and the report with the record layer's "not found".
//
// The pages only read the detail, which they retain. GUI thread only.
#pragma once

#include <cstdint>

#include "Compliance/CompetencyCompletion.h"
#include "core/comObject.h"
#include "entries/EntryPage.h"
#include "entries/GridEntry.h"
#include "toolkit/qvOptionValue.h"
#include "values/comState.h"

namespace file {
class Path;
}
namespace qv {
class Link;
class OptionMenu;
}  // namespace qv

class CompetencyCompletionViewStudentsPage : public fabrication::EntryPage {
public:
    class StudentGrid : public fabrication::GridEntry {
    public:
        explicit StudentGrid(CompetencyCompletionViewStudentsPage& page);
        // Enter: the row's enrolment (or the only row's) opened; nothing when no one row is chosen.
        void activate() override;
        void writeGridMenu(fabrication::MenuWriter& writer, bool focused) override;
        void writeGrid(fabrication::GridWriter& writer) override;

        // Not optional: the names, added first, are chosen until the user chooses otherwise.
        qv::OptionValue sortOption{0};

    private:
        void sortChanged(qv::OptionMenu* menu);

        CompetencyCompletionViewStudentsPage& _page;
    };

    void dealloc() override;
    void writeBody(fabrication::SectWriter& writer) override;
    void writeActionMenu(fabrication::MenuWriter& writer) override;

    // "Print": the report written, then opened.
    virtual void printReport(qv::Link* link = nullptr);
    // The report into a new temporary file; `path` becomes its full path.
    void writeReport(file::Path& path);

    CompetencyCompletionDetail* detail() const { return _detail; }
    const com::State& state() const { return _state; }
    // The course's identity, or the module's.
    std::int32_t row() const { return _row; }
    bool modules() const { return _modules; }

    StudentGrid grid;

protected:
    // Asserts a valid detail ("detail").
    CompetencyCompletionViewStudentsPage(CompetencyCompletionDetail* detail, const com::State& state, std::int32_t row,
                                         bool modules);

private:
    com::Retained<CompetencyCompletionDetail> _detail;
    com::State _state;
    std::int32_t _row;
    bool _modules;
};

class CompetencyCompletionViewCourseStudentsPage : public CompetencyCompletionViewStudentsPage {
public:
    static constexpr const char* ReportFile = "Course Enrolments and Completions by Student.rtf";

    // Autoreleased.
    static CompetencyCompletionViewCourseStudentsPage* create(CompetencyCompletionDetail* detail,
                                                              const com::State& state, std::int32_t course);

private:
    CompetencyCompletionViewCourseStudentsPage(CompetencyCompletionDetail* detail, const com::State& state,
                                               std::int32_t course)
        : CompetencyCompletionViewStudentsPage(detail, state, course, false)
    {}
};

class CompetencyCompletionViewModuleStudentsPage : public CompetencyCompletionViewStudentsPage {
public:
    static constexpr const char* ReportFile = "Module Enrolments and Completions by Student.rtf";

    // Autoreleased.
    static CompetencyCompletionViewModuleStudentsPage* create(CompetencyCompletionDetail* detail,
                                                              const com::State& state, std::int32_t module);

private:
    CompetencyCompletionViewModuleStudentsPage(CompetencyCompletionDetail* detail, const com::State& state,
                                               std::int32_t module)
        : CompetencyCompletionViewStudentsPage(detail, state, module, true)
    {}
};
