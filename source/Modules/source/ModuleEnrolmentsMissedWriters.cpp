/*
 * Writes the counts of missed enrolments in three forms: rows of the page's grid, an .xls workbook
 * and a landscape RTF print. The workbook and the print are built in the order begin, period,
 * filters, headings, rows, total, finish; the grid has no document to open or save and starts at
 * its headings. Each row puts its name first and then hands its counter to counterCells, which
 * lays out due, missed and missed share, for starts and then for assessments. The share is worked
 * out for each row from that row's own counts.
 */
#include "Application/Application.h"
#include "Modules/ModuleEnrolmentsMissedPage.h"
#include "core/comException.h"
#include "entries/GridWriter.h"
#include "schema/Localize.h"
#include "toolkit/qvPara.h"
#include "values/comMoney.h"

namespace missedwriters {

using Counter = ModuleEnrolmentsMissedPage::Counter;

// The missed share of a due count in hundredths of a percent; never asked for a due of 0, whose
// cell stays empty in every output.
std::int32_t share(std::int32_t missed, std::int32_t due) { return com::percentOf(missed, due); }

// Gives the workbook and the print one source for the state's title, so both name the filter
// alike.
com::String stateTitle(ReportToRefer& reportTo) { return com::String(reportTo.state.get().title()); }

}  // namespace missedwriters

// ---- The grid -----------------------------------------------------------------------------------

void ModuleEnrolmentsMissedPage_Writer_Grid::headings(const com::String& caption)
{
    // Two lines of headings cover seven columns: the caption and two titles spanning 3 cells each
    // (1 + 3 + 3), then an empty cell and the six texts of the loop (1 + 2 * 3). The spans have to
    // change together with the number of texts, or the titles no longer stand over their columns.
    _writer.addHeaderRow();
    _writer.newCell();
    _writer.writeText(framework::localize(caption));
    _writer.newCellSpanAligned(qv::Para::Centre, 3);
    _writer.writeText(com::String("Due to Start"));
    _writer.newCellSpanAligned(qv::Para::Centre, 3);
    _writer.writeText(com::String("Due for Assessment"));
    _writer.nextLine();
    _writer.newCell();
    for (int group = 0; group < 2; ++group)
        for (const char* text : {"Due", "Missed", "Missed %"})
            _writer.writeRightTextCell(com::String(text));
}

// Adds six cells to a row the caller has already begun and named. Each pair holds due before
// missed, while share takes missed first: 8 due and 2 missed give a share of 2500, that is 25 %.
void ModuleEnrolmentsMissedPage_Writer_Grid::counterCells(const missedwriters::Counter& counter)
{
    const std::int32_t cells[2][2] = {{counter.startDue, counter.startMissed},
                                      {counter.assessmentDue, counter.assessmentMissed}};
    for (const auto& pair : cells) {
        for (std::int32_t count : pair) {
            _writer.newRightCell();
            _writer.writeFormat("%i", count);
        }
        // The cell is opened even when nothing was due; without it the assessment figures would
        // move one column to the left.
        _writer.newRightCell();
        if (pair[0] != 0) {
            _writer.writeText(com::String(com::formatHundredths(missedwriters::share(pair[1], pair[0]))));
            _writer.writeText(com::String(" %"));
        }
    }
}

void ModuleEnrolmentsMissedPage_Writer_Grid::unassignedRow(const missedwriters::Counter& counter)
{
    // Identity 0 stands for no record, while the named rows pass the identity of their employer or
    // trainer.
    _writer.addRowForIdentity(0, 0);
    _writer.writeTextCell(com::String("Not assigned"));
    counterCells(counter);
}

void ModuleEnrolmentsMissedPage_Writer_Grid::employerRow(std::int32_t identity, fabrication::StringValue& name,
                                                         const missedwriters::Counter& counter)
{
    _writer.addRowForIdentity(identity, 0);
    _writer.writeTextCell(name.displayText());
    counterCells(counter);
}

void ModuleEnrolmentsMissedPage_Writer_Grid::trainerRow(std::int32_t identity, PersonRefer& person,
                                                        const missedwriters::Counter& counter)
{
    _writer.addRowForIdentity(identity, 0);
    // The grid shows the full name, whereas the workbook and the print put the surname first.
    _writer.writeTextCell(person.name.fullName());
    counterCells(counter);
}

// Nothing is added up here: the counter comes with its totals, and the shares are worked from
// those. Rows of 1 in 2 and 1 in 8, summed by the caller to 2 in 10, show 20 % and not the mean of
// 50 and 12.5.
void ModuleEnrolmentsMissedPage_Writer_Grid::totalRow(const missedwriters::Counter& counter)
{
    _writer.addHeaderRow();
    _writer.writeRightTextCell(com::String("Total:"));
    counterCells(counter);
}

// ---- The workbook -------------------------------------------------------------------------------

void ModuleEnrolmentsMissedPage_Writer_Excel::begin(const com::String& title)
{
    // This only settles the path; the book is saved to it in finish. The title serves as file
    // name, sheet name and title row at once, so it has to suit all three.
    Application::singleton()->temporaryFilePath(_path, com::String::formatted("%s.xls", title.cString()));
    _book.beginBook();
    _book.addSheet(title);
    _book.nextTitleRow();
    _book.writeString(title);
    _book.newRow();
}

void ModuleEnrolmentsMissedPage_Writer_Excel::period(const com::Clock& start, const com::Clock& end)
{
    // The first cell stays empty, so the label stands in the second column and the two dates in
    // the third and fourth. The filter rows and the print date keep the same layout.
    _book.newRow();
    _book.skipCell();
    _book.writeHeadingRight(com::String("Due last month:"));
    _book.writeClock(start);
    _book.writeClock(end);
}

void ModuleEnrolmentsMissedPage_Writer_Excel::filterRow(const char* label, const com::String& text)
{
    _book.newRow();
    _book.skipCell();
    _book.writeHeadingRight(com::String(label));
    _book.writeString(text);
}

void ModuleEnrolmentsMissedPage_Writer_Excel::employer(EmployerRefer& employer)
{
    filterRow("Employer:", employer.name.displayText());
}

void ModuleEnrolmentsMissedPage_Writer_Excel::reportTo(ReportToRefer& reportTo)
{
    filterRow("Report To:", missedwriters::stateTitle(reportTo));
}

void ModuleEnrolmentsMissedPage_Writer_Excel::trainer(TrainerRefer& trainer)
{
    filterRow("Trainer:", trainer.person.name.surnameFirst());
}

void ModuleEnrolmentsMissedPage_Writer_Excel::headings(const com::String& caption)
{
    // The print date closes the block of filter rows, and the row begun after it stays empty as a
    // gap before the table.
    _book.newRow();
    _book.skipCell();
    _book.writeHeadingRight(com::String("Printed on:"));
    com::Calendar today;
    today.setToday();
    _book.writeCalendar(today);
    _book.newRow();

    _book.nextHeadingRow();
    _book.writeHeading(framework::localize(caption));
    // Each title takes three cells, empty, title, empty, so it stands over the middle one: with
    // the caption in column 0, the titles land in columns 2 and 5.
    for (const char* group : {"Due to Start", "Due for Assessment"}) {
        _book.skipCell();
        _book.writeHeadingCentred(com::String(group));
        _book.skipCell();
    }
    // Columns count from 0: the names get the wider one, and 1 to 6 hold the figures.
    _book.setColumnWidthAt(0, 20);
    for (int column = 1; column <= 6; ++column)
        _book.setColumnWidthAt(column, 10);
    _book.nextHeadingRow();
    _book.skipCell();
    for (int group = 0; group < 2; ++group)
        for (const char* text : {"Due", "Missed", "Missed %"})
            _book.writeHeadingRight(com::String(text));
}

// Fills columns 1 to 6 of a row whose name is already in column 0. The counts go in as numbers and
// the share in hundredths of a percent, so 1 missed of 8 due passes 1250.
void ModuleEnrolmentsMissedPage_Writer_Excel::counterCells(const missedwriters::Counter& counter)
{
    const std::int32_t cells[2][2] = {{counter.startDue, counter.startMissed},
                                      {counter.assessmentDue, counter.assessmentMissed}};
    for (const auto& pair : cells) {
        _book.writeInteger(pair[0]);
        _book.writeInteger(pair[1]);
        // With nothing due the cell is skipped rather than left out, so that the assessment
        // figures still begin in column 4.
        if (pair[0] != 0)
            _book.writePercentTwoPlaces(missedwriters::share(pair[1], pair[0]));
        else
            _book.skipCell();
    }
}

void ModuleEnrolmentsMissedPage_Writer_Excel::unassignedRow(const missedwriters::Counter& counter)
{
    _book.newRow();
    _book.writeString(com::String("Not assigned"));
    counterCells(counter);
}

// The identity is left unnamed because a workbook row has no use for it; only the grid attaches it
// to its rows.
void ModuleEnrolmentsMissedPage_Writer_Excel::employerRow(std::int32_t, fabrication::StringValue& name,
                                                          const missedwriters::Counter& counter)
{
    _book.newRow();
    _book.writeString(name.displayText());
    counterCells(counter);
}

void ModuleEnrolmentsMissedPage_Writer_Excel::trainerRow(std::int32_t, PersonRefer& person,
                                                         const missedwriters::Counter& counter)
{
    _book.newRow();
    _book.writeString(person.name.surnameFirst());
    counterCells(counter);
}

void ModuleEnrolmentsMissedPage_Writer_Excel::totalRow(const missedwriters::Counter& counter)
{
    _book.newRow();
    _book.writeHeadingRight(com::String("Total:"));
    counterCells(counter);
}

void ModuleEnrolmentsMissedPage_Writer_Excel::finish()
{
    // The path is handed on only after the save, so a save that throws leaves _written as it was.
    _book.saveAs(_path);
    _written = _path;
}

// ---- The print ----------------------------------------------------------------------------------

ModuleEnrolmentsMissedPage_Writer_Print::~ModuleEnrolmentsMissedPage_Writer_Print() = default;

// Creates the file straight away and leaves a centred paragraph open, which period fills and ends.
// When no stream can be made it throws before there is a printer, so no other method may be called
// after that failure.
void ModuleEnrolmentsMissedPage_Writer_Print::begin(const com::String& title)
{
    const com::String name = com::String::formatted("%s.rtf", title.cString());
    file::Path path;
    _stream = Application::singleton()->createTemporaryFile(path, name);
    if (!_stream) {
        e::Failure failure{com::String("Cannot make a temporary file")};
        failure.add(" - File: %s", name.cString());
        throw failure;
    }
    // Unlike the workbook, the print reports its path as soon as the file exists, before there is
    // any content in it.
    _written = path;
    rtf::RtfStyle style;
    style.page = rtf::RtfStyle::A4Landscape;
    _printer = rtf::RtfPrinter::create(_stream, style);
    _printer->beginDocument();
    _printer->beginParagraphWithSize(40);
    // In RTF \qc centres and \b turns on bold. The closing space is needed: a title starting with
    // a letter would otherwise run into the \b and change the control word.
    _printer->writeRawText("\\qc\\b ");
    _printer->writeData(title);
    _printer->endParagraph();
    _printer->beginDefaultParagraph();
    _printer->writeRawText("\\qc ");
}

void ModuleEnrolmentsMissedPage_Writer_Print::period(const com::Clock& start, const com::Clock& end)
{
    // The braces form an RTF group, which confines the bold to the label.
    _printer->writeRawText("{\\b Due last month:} ");
    _printer->writeData(com::String(start.dateText()));
    _printer->writeData(com::String(" .. "));
    _printer->writeData(com::String(end.dateText()));
    _printer->endParagraph();
}

void ModuleEnrolmentsMissedPage_Writer_Print::filterLine(const char* label, const com::String& text)
{
    // The label is written raw inside the group, so it must hold no backslash or brace of its own;
    // the text, which comes from records, goes through writeData instead.
    _printer->writeRawFormatDirect("{\\b %s} ", label);
    _printer->writeData(text);
    _printer->endParagraph();
}

void ModuleEnrolmentsMissedPage_Writer_Print::employer(EmployerRefer& employer)
{
    filterLine("Employer:", employer.name.displayText());
}

void ModuleEnrolmentsMissedPage_Writer_Print::reportTo(ReportToRefer& reportTo)
{
    filterLine("Report To:", missedwriters::stateTitle(reportTo));
}

void ModuleEnrolmentsMissedPage_Writer_Print::trainer(TrainerRefer& trainer)
{
    filterLine("Trainer:", trainer.person.name.surnameFirst());
}

void ModuleEnrolmentsMissedPage_Writer_Print::headings(const com::String& caption)
{
    com::Calendar today;
    today.setToday();
    _printer->writeFormat("Printed on %s", today.relativeDateText(false));
    _printer->endParagraph();
    // An empty default paragraph parts the centred lines from the table.
    _printer->beginDefaultParagraph();
    _printer->endParagraph();

    // The first heading row has its own three columns of 147, 65 and 65 mm, so the columns have to
    // be reset and defined again for the row below it.
    _printer->resetColumns();
    _printer->setTopBorder(1);
    _printer->setLeftBorder(1);
    _printer->addColumn(147, 1000, 3);
    _printer->addColumn(65, 1000, 3);
    _printer->addColumn(65, 1000, 1);
    _printer->beginHeaderRow(1, false);
    // The space ends the control word, whatever the caption begins with.
    _printer->writeRawText("\\b ");
    _printer->dataCell(framework::localize(caption));
    _printer->writeRawText("\\qc ");
    _printer->dataCell(com::String("Due to Start"));
    _printer->dataCell(com::String("Due for Assessment"));
    _printer->endRow();

    _printer->resetColumns();
    _printer->setTopBorder(1);
    _printer->setLeftBorder(1);
    // Each group's 20 + 20 + 25 mm equals the 65 mm of its title above, so the edges meet. All
    // seven add up to 277 mm, within the 297 mm width of landscape A4. The border value 3 sets off
    // the names and the first group, and 1 is used elsewhere.
    const struct {
        int millimetres;
        int rightBorder;
    } columns[] = {{147, 3}, {20, 1}, {20, 1}, {25, 3}, {20, 1}, {20, 1}, {25, 1}};
    for (const auto& column : columns)
        _printer->addColumn(column.millimetres, 1000, column.rightBorder);
    _printer->beginHeaderRow(3, false);
    _printer->writeRawText("\\b ");
    _printer->dataCell(com::String(""));
    // The control word is put together in three steps: \ri for the right indent, its number from
    // writeMillimetres, and the space that ends it. The figures are thus right aligned, 2 mm clear
    // of the cell's edge.
    _printer->writeRawText("\\qr\\ri");
    _printer->writeMillimetres(2);
    _printer->writeRawText(" ");
    for (int group = 0; group < 2; ++group)
        for (const char* text : {"Due", "Missed", "Missed %"})
            _printer->dataCell(com::String(text));
    _printer->endRow();
    // These seven columns stay in force for the rows that follow, now with shading 0, so headings
    // has to run before any row.
    _printer->setColumnsShading(0);
}

// Sets the alignment after the name cell, so that the name is not affected, and also ends the row,
// which the other two writers' counterCells do not do. A caller therefore only begins the row and
// writes its first cell.
void ModuleEnrolmentsMissedPage_Writer_Print::counterCells(const missedwriters::Counter& counter)
{
    _printer->writeRawText("\\qr\\ri");
    _printer->writeMillimetres(2);
    _printer->writeRawText(" ");
    const std::int32_t cells[2][2] = {{counter.startDue, counter.startMissed},
                                      {counter.assessmentDue, counter.assessmentMissed}};
    for (const auto& pair : cells) {
        _printer->cellFormat("%i", pair[0]);
        _printer->cellFormat("%i", pair[1]);
        // With nothing due an empty cell is still written, as the row has to fill all seven
        // columns.
        _printer->dataCell(pair[0] != 0 ? com::String(com::formatPercent(missedwriters::share(pair[1], pair[0])))
                                        : com::String(""));
    }
    _printer->endRow();
}

void ModuleEnrolmentsMissedPage_Writer_Print::namedRow(const com::String& name, const missedwriters::Counter& counter)
{
    _printer->beginRow(1, false);
    _printer->dataCell(name);
    counterCells(counter);
}

void ModuleEnrolmentsMissedPage_Writer_Print::unassignedRow(const missedwriters::Counter& counter)
{
    namedRow(com::String("Not assigned"), counter);
}

void ModuleEnrolmentsMissedPage_Writer_Print::employerRow(std::int32_t, fabrication::StringValue& name,
                                                          const missedwriters::Counter& counter)
{
    namedRow(name.displayText(), counter);
}

void ModuleEnrolmentsMissedPage_Writer_Print::trainerRow(std::int32_t, PersonRefer& person,
                                                         const missedwriters::Counter& counter)
{
    namedRow(person.name.surnameFirst(), counter);
}

void ModuleEnrolmentsMissedPage_Writer_Print::totalRow(const missedwriters::Counter& counter)
{
    // The row is not built by namedRow because the bold and the right alignment must come between
    // the start of the row and its first cell.
    _printer->beginRow(1, false);
    _printer->writeRawText("\\b\\qr ");
    _printer->dataCell(com::String("Total:"));
    counterCells(counter);
}

void ModuleEnrolmentsMissedPage_Writer_Print::finish()
{
    // The document has to be ended while the stream is still open, since the printer writes to it.
    _printer->endDocument();
    _stream->close();
}
