// The quality indicator report of the success page: the run's facts, the per-state totals and,
// for every state, a table of each course and each module counted there. A4 portrait, Verdana
// 11 pt; tables of 192 mm with single and double borders.
#include "CompetencyCompletionPageParts.h"
#include "Compliance/CompetencyCompletionSuccessPage.h"
#include "Compliance/CompetencyCompletionThread.h"
#include "Shared/Documents.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "formats/RtfPrinter.h"
#include "records/IdentifierValue.h"
#include "records/Query.h"
#include "records/StringValue.h"
#include "schema/ModelOfChoiceItem.h"
#include "schema/ModelOfTableField.h"
#include "values/comCalendar.h"
#include "values/comMoney.h"

namespace competencycompletionreport {

// Passed as the shading of header columns. The two values below are border styles, passed for
// column edges and for rows alike.
constexpr int Shaded = 1000;
constexpr int Single = 1;
constexpr int Double = 3;

// A null column becomes an empty string, so a row without a name or identifier still gets its
// cell.
com::String storedText(const odbc::CharT& chars) { return chars.isNull() ? com::String() : chars.toString(); }

void emptySmallParagraph(rtf::RtfPrinter& printer)
{
    printer.beginParagraphWithSize(16);
    printer.endParagraph();
}

// A new row's columns, framed above and on the left by a single line.
void resetFramedColumns(rtf::RtfPrinter& printer)
{
    printer.resetColumns();
    printer.setTopBorder(Single);
    printer.setLeftBorder(Single);
}

// Writes two header rows over the same width: 120 + 36 + 36 = 192 above, and 120 + 6 x 12 = 192
// below. Each 36 wide group heading therefore stands exactly over three count columns. A change to
// one row's widths needs the matching change in the other.
void writeCourseTableHeader(rtf::RtfPrinter& printer, const char* title)
{
    emptySmallParagraph(printer);
    resetFramedColumns(printer);
    printer.addColumn(120, Shaded, Single);
    printer.addColumn(36, Shaded, Double);
    printer.addColumn(36, Shaded, Single);
    printer.beginHeaderRow(Single, false);
    printer.writeRawText("\\b");
    printer.cell(com::String());
    printer.writeRawText("\\qc");
    printer.cell(com::String("Enrolments"));
    printer.cell(com::String("Completions"));
    printer.endRow();

    resetFramedColumns(printer);
    printer.addColumn(120, Shaded, Single);
    // The third count column ends in the double border, in line with the one after "Enrolments" in
    // the row above, and so parts the enrolment counts from the completion counts.
    for (int border : {Single, Single, Double, Single, Single, Single})
        printer.addColumn(12, Shaded, border);
    printer.beginHeaderRow(Double, false);
    printer.writeRawText("\\b");
    printer.cell(com::String(title));
    printer.writeRawText("\\qc");
    // The order must match the order in which writeCourseCounts fills its cells. "Cont." appears
    // twice: first the enrolments continued into the year, last those still continuing.
    for (const char* heading : {"Cont.", "New", "Total", "Succ.", "Other", "Cont."})
        printer.cell(com::String(heading));
    printer.endRow();
    // The columns stay in force for the rows that follow, so their shading is taken off here;
    // otherwise the body rows would be shaded like the header.
    printer.setColumnsShading(0);
}

void countCell(rtf::RtfPrinter& printer, std::int32_t count) { printer.cellFormat("%d", int(count)); }

// Completes a row that the caller has begun and whose first cell is already written: six
// right-aligned counts, then the end of the row. Calling it without that first cell would shift
// each count one column to the left.
void writeCourseCounts(rtf::RtfPrinter& printer, const CompetencyCompletionNumber& number)
{
    printer.writeRawText("\\qr");
    countCell(printer, number.continued);
    countCell(printer, number.fresh());
    countCell(printer, number.total);
    countCell(printer, number.successful);
    countCell(printer, number.unsuccessful);
    countCell(printer, number.continuing());
    printer.endRow();
}

// Leaves the row open after its label; the course or module counts written next fill the remaining
// cells and end it.
void beginTotalRow(rtf::RtfPrinter& printer)
{
    printer.beginRow(Single, false);
    printer.writeRawText("\\b");
    printer.writeRawString(com::String("\\qr "));
    printer.cell(com::String("Total: "));
}

void writeCourseTotalRow(rtf::RtfPrinter& printer, const CompetencyCompletionNumber& number)
{
    beginTotalRow(printer);
    writeCourseCounts(printer, number);
}

void writeModuleTableHeader(rtf::RtfPrinter& printer, const char* title)
{
    emptySmallParagraph(printer);
    resetFramedColumns(printer);
    // The widths again add up to 192 (128 + 23 + 23 + 18), so module and course tables are equally
    // wide although their columns differ.
    printer.addColumn(128, Shaded, Single);
    printer.addColumn(23, Shaded, Double);
    printer.addColumn(23, Shaded, Double);
    printer.addColumn(18, Shaded, Single);
    printer.beginHeaderRow(Double, false);
    printer.writeRawText("\\b");
    printer.cell(com::String(title));
    printer.writeRawText("\\qc");
    for (const char* heading : {"Enrolments", "Completions", "Rate"})
        printer.cell(com::String(heading));
    printer.endRow();
    printer.setColumnsShading(0);
}

// Like writeCourseCounts, finishes a row whose first cell is already there. The rate is the
// successful share of the total, so 3 successful out of 4 give 75 percent.
void writeModuleCounts(rtf::RtfPrinter& printer, const CompetencyCompletionNumber& number)
{
    printer.writeRawText("\\qr");
    countCell(printer, number.total);
    countCell(printer, number.successful);
    // With a total of zero there is no rate to work out and the cell stays blank. It is still
    // closed below, so the row keeps its full number of cells.
    if (number.total != 0)
        printer.writeString(com::String(com::formatPercent(com::percentOf(number.successful, number.total))));
    printer.endCell();
    printer.endRow();
}

void writeModuleTotalRow(rtf::RtfPrinter& printer, const CompetencyCompletionNumber& number)
{
    beginTotalRow(printer);
    writeModuleCounts(printer, number);
}

void writeSectionTitle(rtf::RtfPrinter& printer, int size, const char* text, const char* stateName = nullptr)
{
    printer.beginParagraphWithSize(size);
    // In RTF the blank after a control word ends it and is not printed; it keeps the title's first
    // letter from being read as part of the word.
    printer.writeRawText("\\qc\\b ");
    printer.writeCText(text);
    if (stateName != nullptr)
        printer.writeCText(stateName);
    printer.endParagraph();
}

// A row's first cell: the stored name, then the identifier in bold.
void writeNameCell(rtf::RtfPrinter& printer, CompetencyCompletionCodes& codes)
{
    printer.beginRow(Single, false);
    printer.writeData(storedText(codes.name.storage()));
    // The first blank is printed and separates name from identifier. The brace opens a group that
    // limits the bold type to the identifier, and the closing brace after it must stay paired with
    // this one.
    printer.writeRawString(com::String(" {\\b "));
    printer.writeData(storedText(codes.identifier.storage()));
    printer.writeRawString(com::String("}"));
    printer.endCell();
}

// The overall total has to exist once a run has completed, so a missing one is an assertion
// failure and not an empty row. Contrast stateTotal, whose null only means that a state is left
// out.
const CompetencyCompletionNumber& total(const CompetencyCompletionDetail& detail, bool modules)
{
    const CompetencyCompletionNumber* number = nullptr;
    if (modules ? !detail.moduleTotal(number) : !detail.courseTotal(number))
        throw e::Assertion(modules ? "_detail->moduleTotal(number)" : "_detail->courseTotal(number)", __FILE__,
                           __LINE__);
    return *number;
}

const CompetencyCompletionNumber* stateTotal(const CompetencyCompletionDetail& detail, bool modules,
                                             const com::State& state)
{
    return CompetencyCompletionSuccessPage::stateTotal(detail, modules, state);
}

// Writes one row per state that has a total, then the overall total. That last row comes from the
// detail and is not added up from the rows printed here. The modules flag must pick header, counts
// and totals alike, as the two tables have different columns.
void writeSummary(rtf::RtfPrinter& printer, const CompetencyCompletionDetail& detail, bool modules)
{
    if (modules)
        writeModuleTableHeader(printer, "State");
    else
        writeCourseTableHeader(printer, "State");
    com::State::Iterate states(com::State::Australian, com::State::ByName);
    for (com::State state; states.next(state);) {
        const CompetencyCompletionNumber* number = stateTotal(detail, modules, state);
        if (number == nullptr)
            continue;
        printer.beginRow(Single, false);
        printer.cell(com::String(state.name()));
        if (modules)
            writeModuleCounts(printer, *number);
        else
            writeCourseCounts(printer, *number);
    }
    if (modules)
        writeModuleTotalRow(printer, total(detail, true));
    else
        writeCourseTotalRow(printer, total(detail, false));
}

// One section per state with counts: every row of the table counted in that state, by name; a
// row the table no longer holds is missing, its counts still in the state's total.
void writeStateSections(rtf::RtfPrinter& printer, const CompetencyCompletionDetail& detail, bool modules)
{
    com::State::Iterate states(com::State::Australian, com::State::ByName);
    for (com::State state; states.next(state);) {
        const CompetencyCompletionNumber* stateNumber = stateTotal(detail, modules, state);
        if (stateNumber == nullptr)
            continue;
        if (modules) {
            writeSectionTitle(printer, 30, "Module Enrolments and Completions for ", state.name());
            writeModuleTableHeader(printer, "Module");
        } else {
            writeSectionTitle(printer, 28, "Course Enrolments and Completions for ", state.name());
            writeCourseTableHeader(printer, "Course");
        }
        // Opened anew for each state, so objects autoreleased while reading the table are let go
        // after each section and do not pile up over the whole report.
        com::AutoreleaseScope scope;
        // The table is read again from the start for each state, in name order. The counts come
        // from the detail, and the table only supplies names, identifiers and the sequence of
        // rows.
        CompetencyCompletionCodes codes(modules);
        codes.selectSorted(&codes.byName);
        while (codes.fetch()) {
            const CompetencyCompletionNumber* number = nullptr;
            const bool found = modules ? detail.moduleNumber(codes.identity(), state, number)
                                       : detail.courseNumber(codes.identity(), state, number);
            // Most rows may have nothing in this state; a row is printed only when a number is
            // found and its total is not zero.
            if (!found || number == nullptr || number->total == 0)
                continue;
            writeNameCell(printer, codes);
            if (modules)
                writeModuleCounts(printer, *number);
            else
                writeCourseCounts(printer, *number);
        }
        // The state's own total closes the table, the same figure that writeSummary printed for
        // this state.
        if (modules)
            writeModuleTotalRow(printer, *stateNumber);
        else
            writeCourseTotalRow(printer, *stateNumber);
        printer.endParagraph();
    }
}

}  // namespace competencycompletionreport

namespace ccr = competencycompletionreport;

// Writes the document from top to bottom: heading, facts of the run, the two summaries, then the
// sections per state for courses and for modules. Each part goes straight to the printer, so the
// order of the calls is the order on paper.
void CompetencyCompletionSuccessPage::writeQualityIndicator(file::Path& path)
{
    com::AutoreleaseScope scope;
    const CompetencyCompletionDetail& detail = *_detail;
    com::Calendar today;
    today.setToday();
    // The portrait style is passed explicitly, and the column widths of the tables are chosen for
    // it. The year goes into the file name, for example "Competency Completion Quality Indicator
    // 2023.rtf".
    shared::LandscapeRtf document(
        com::String::formatted("Competency Completion Quality Indicator %d.rtf", int(detail.year())),
        rtf::RtfStyle::A4Portrait);
    rtf::RtfPrinter& printer = *document.printer;

    printer.beginParagraphWithSize(40);
    printer.writeRawText("\\qc\\b ");
    printer.writeCText("Competency Completion Quality Indicator");
    printer.endParagraph();

    printer.beginDefaultParagraph();
    printer.writeRawText("\\qc ");
    printer.writeRawText("{\\b ");
    printer.writeCText("RTO: ");
    printer.writeData(detail.organisationIdentifier());
    printer.writeRawText("} ");
    printer.writeData(detail.organisationName());
    printer.endParagraph();
    printer.writeFormat("Year: %d", int(detail.year()));
    printer.endParagraph();
    printer.writeRawText("{\\b ");
    printer.writeData(schema::column::Search_competencyCompletionState->title());
    printer.writeRawText("} ");
    // Without a source the title is printed with nothing after it.
    if (detail.stateSource() != nullptr)
        printer.writeData(detail.stateSource()->title());
    printer.endParagraph();
    // An empty text means there is nothing to say about rows left out, and then no paragraph is
    // written, so no gap appears.
    const com::String leftOut = leftOutText(detail);
    if (!leftOut.isEmpty()) {
        printer.writeData(leftOut);
        printer.endParagraph();
    }
    printer.writeFormat("Printed on %s", today.relativeDateText(false));
    printer.endParagraph();
    printer.endParagraph();

    com::String folder;
    competencyCompletionFolderText(folder);
    printer.writeCText("The Competency Completion Export files have been saved to a folder ");
    printer.writeData(folder);
    printer.writeCText(".");
    printer.endParagraph();
    printer.writeRawText("\\line ");
    printer.writeData(onlineSystemText());
    printer.endParagraph();
    printer.endParagraph();

    ccr::writeSectionTitle(printer, 28, "Course Enrolments and Completions per State");
    // The last argument chooses the counts: false for courses, true for modules. The note printed
    // after this table applies to the course columns only.
    ccr::writeSummary(printer, detail, false);
    printer.writeCText("NOTE: Only two of the above columns get reported to AQTF:");
    printer.endParagraph();
    printer.writeCText("1.  Enrolments = Total Enrolments (Continued + New)");
    printer.endParagraph();
    printer.writeCText("2.  Completions = Successful Completions");
    printer.endParagraph();
    printer.endParagraph();
    ccr::writeSectionTitle(printer, 28, "Module Enrolments and Completions per State");
    ccr::writeSummary(printer, detail, true);
    // Both sets of sections start on a new page, the courses here and the modules after the second
    // break.
    printer.writeRawLine("\\page");
    ccr::writeStateSections(printer, detail, false);
    printer.writeRawLine("\\page");
    ccr::writeStateSections(printer, detail, true);
    document.end(path);
}
