// The log of a run of the customer e-learning import: the entry of the item being imported (its
// day, student, module, trainer, type, extension text, grade, the module enrolment's dates and the
// rubric's outcome) and the workbook "Import Log (...).xls" with one row for every outcome:
// success, problem or exception. A problem or an exception sets the run's stop flag, which no
// reset clears; the thread ends the run at the next job's end.
//
// The student, module, trainer and rubric are the core's items, kept by its maps for the whole
// run (not retained); the rubric remarks and the report holder are retained. Used only on the
// import thread; the page reads the holder's path after the thread has ended.
#pragma once

#include <cstdint>

#include "containers/adtMap.h"
#include "core/comObject.h"
#include "core/comString.h"
#include "spreadsheets/ExcelWriter.h"
#include "values/comClock.h"

namespace com {
class Exception;
}
namespace var {
class String;
}

class ImportPellamItem;
class ImportPellamRubric;
class ImportPellamRubricCriteria;
class ImportPellamRubricRemark;

class ImportPellamLog : public com::DisableCopying {
public:
    using Remarks = adt::Map<ImportPellamRubricCriteria, ImportPellamRubricRemark>;

    // The headings of the rows, with their widths in characters.
    struct Column {
        const char* heading;
        int width;
    };
    static constexpr Column Columns[] = {{"Date", 10}, {"Student", 20}, {"Module", 40}, {"Start", 10},
                                         {"End", 10},  {"Trainer", 20}, {"Type", 20},   {"Ext?", 5},
                                         {"Grade", 7}, {"Message", 40}};
    // The grades of an entry.
    enum Grade { Competent = 0, NotYetCompetent = 1, Pending = 2, NoGrade = 3 };

    ImportPellamLog();
    ~ImportPellamLog();

    // Retains the holder that receives the saved workbook's path.
    void setReport(var::String* report);
    var::String* report() const { return _report.get(); }

    // Clears the entry (and problem), keeping stop.
    void reset();
    void writeHeader();
    bool writeRow(const com::String& message);
    bool writeProblem(const com::String& message);
    bool writeSuccess(const com::String& message);
    bool writeException(const com::Exception& exception);
    // Saves the workbook into the first numbered temporary folder where its name is free; the
    // holder names the path before the file is written.
    void save();
    void dispose();

    Remarks* rubricRemarks() const { return _rubricRemarks.get(); }
    void setRubricRemarks(Remarks* remarks) { _rubricRemarks = remarks; }

    com::Clock actualEnd;
    com::Clock actualStart;
    com::Clock date;
    com::String extension;
    int grade = NoGrade;
    std::int32_t itemId = 0;
    ImportPellamItem* module = nullptr;
    com::String moduleString;
    com::Clock proposedEnd;
    com::Clock proposedStart;
    ImportPellamRubric* rubric = nullptr;
    ImportPellamItem* student = nullptr;
    com::String studentString;
    com::Clock time;
    ImportPellamItem* trainer = nullptr;
    com::String trainerString;
    com::String type;
    bool stop = false;
    bool problem = false;
    excel::ExcelWriter writer;

private:
    com::Retained<Remarks> _rubricRemarks;
    com::Retained<var::String> _report;
};
