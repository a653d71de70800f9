// The log of an e-learning import run and its workbook: one row an outcome, the entry's columns
// as the heading row names them.
#include "Import/ImportPellamLog.h"

#include "Import/ImportPellamJob.h"
#include "Import/ImportPellamRubric.h"
#include "core/comException.h"
#include "shell/FrameworkApplication.h"
#include "values/comCalendar.h"
#include "values/varVariable.h"

namespace {

// A text cell, or the column left empty for an empty text.
void writeTextOrSkip(excel::ExcelWriter& writer, const com::String& text)
{
    if (text.isEmpty())
        writer.skipCell();
    else
        writer.writeString(text);
}

// Reads the clock once and splits that reading into calendar fields, so the date and time parts
// used by save() belong to one instant and cannot straddle a change of second or day.
com::Calendar calendarOfNow()
{
    com::Clock now;
    now.setNow();
    com::Calendar calendar;
    calendar.setClock(now.value());
    return calendar;
}

}  // namespace

ImportPellamLog::ImportPellamLog() = default;

ImportPellamLog::~ImportPellamLog()
{
    _rubricRemarks.clear();
    dispose();
}

void ImportPellamLog::setReport(var::String* report) { _report = report; }

// Blanks the fields that describe one entry, so that nothing of the previous entry appears in the
// next row. It clears problem but leaves stop alone, so a stop raised by an earlier entry outlasts
// the reset.
void ImportPellamLog::reset()
{
    problem = false;
    actualEnd.clear();
    actualStart.clear();
    date.clear();
    proposedEnd.clear();
    proposedStart.clear();
    time.clear();
    extension = com::String();
    moduleString = com::String();
    studentString = com::String();
    trainerString = com::String();
    type = com::String();
    grade = NoGrade;
    itemId = 0;
    module = nullptr;
    rubric = nullptr;
    student = nullptr;
    trainer = nullptr;
    _rubricRemarks.clear();
}

// Writes the title, the time of the import and the heading row. writeRow fills its cells purely by
// position, so Columns must keep the same order: date, student, module, start, end, trainer, type,
// extension, grade, message.
void ImportPellamLog::writeHeader()
{
    com::AutoreleaseScope scope;
    writer.beginBook();
    writer.addSheet("Import Log");
    writer.nextTitleRow();
    writer.writeString("Import Log");
    writer.nextRow();
    writer.nextRow();
    writer.writeHeadingRight("Imported:");
    com::Clock now;
    now.setNow();
    writer.writeDateTime(now);
    writer.nextRow();
    writer.nextHeadingRow();
    for (const Column& column : Columns) {
        writer.writeHeading(column.heading);
        writer.setColumnWidth(column.width);
    }
}

bool ImportPellamLog::writeRow(const com::String& message)
{
    // Each column below either writes a cell or skips one; leaving a column out altogether would
    // shift the later values under the wrong headings.
    com::AutoreleaseScope scope;
    writer.nextRow();
    writer.writeClock(date);
    // A matched student is shown by name and identifier, as in "Ann Lee (10432)"; otherwise the
    // raw text that could not be matched is shown.
    if (student != nullptr) {
        writer.clearRuns();
        writer.addRun(student->name);
        writer.addRun(" (");
        writer.addRunAlternate(student->identifier);
        writer.addRun(")");
        writer.writeRuns();
    } else {
        writeTextOrSkip(writer, studentString);
    }
    if (module != nullptr)
        writer.writeString(com::String::formatted("%s (%s)", module->name.cString(), module->identifier.cString()));
    else
        writeTextOrSkip(writer, moduleString);
    // Proposed dates stand in grey where the actual ones are missing.
    if (actualStart.isNull())
        writer.writeClockGrey(proposedStart);
    else
        writer.writeClock(actualStart);
    if (actualEnd.isNull())
        writer.writeClockGrey(proposedEnd);
    else
        writer.writeClock(actualEnd);
    writeTextOrSkip(writer, trainer != nullptr ? trainer->name : trainerString);
    writeTextOrSkip(writer, type);
    writeTextOrSkip(writer, extension);
    switch (grade) {
    case Competent: writer.writeString("C"); break;
    case NotYetCompetent: writer.writeString("NYC"); break;
    case Pending: writer.writeString("Pending"); break;
    default: writer.skipCell();
    }
    writeTextOrSkip(writer, message);
    // The result is a constant false, which writeProblem passes on as its own result and
    // writeSuccess ignores.
    return false;
}

// Marks both the entry and the run before writing the row. A caller can return the result directly
// as its failure, and stop is what tells this failure from an entry left out on purpose.
bool ImportPellamLog::writeProblem(const com::String& message)
{
    stop = true;
    problem = true;
    return writeRow(message);
}

bool ImportPellamLog::writeSuccess(const com::String& message)
{
    writeRow(message);
    return true;
}

bool ImportPellamLog::writeException(const com::Exception& exception)
{
    stop = true;
    problem = true;
    // The first row still carries the entry's own columns, so the trace lines below it, one to a
    // row in the first column, can be tied to the entry that failed.
    writeRow("Exception");
    com::AutoreleaseScope scope;
    for (const e::Trace* line = exception.trace(); line != nullptr; line = line->next()) {
        writer.nextRow();
        writer.writeString(line->text());
    }
    return false;
}

void ImportPellamLog::save()
{
    com::AutoreleaseScope scope;
    const com::Calendar now = calendarOfNow();
    // 5 March 2024 at 09:07:02 gives "Import Log (2024-03-05 09-07-02).xls". The zero padding
    // makes names sort by time, and the dashes stand where colons are not allowed in a Windows
    // file name.
    const com::String name = com::String::formatted("Import Log (%04d-%02d-%02d %02d-%02d-%02d).xls", now.year,
                                                    now.month, now.day, now.hour, now.minute, now.second);
    framework::FrameworkApplication* application = framework::FrameworkApplication::singleton();
    if (application == nullptr)
        throw e::Assertion("FrameworkApplication::singleton()", __FILE__, __LINE__);
    file::Path path;
    application->temporaryFilePath(path, name);
    // The report is optional; without one the workbook is still saved, only its path is not passed
    // on.
    if (_report)
        _report->setText(path);
    writer.saveAs(path);
}

void ImportPellamLog::dispose()
{
    reset();
    _report.clear();
}
