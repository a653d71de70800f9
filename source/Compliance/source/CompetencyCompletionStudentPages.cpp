/*
 * Lists the students behind one course's or module's counts for a state, on a page and as a
 * printed RTF report. Both outputs get a StudentRows from rowsOf, which hides the query in use,
 * and follow the same order: choose the sort, select, call next until it returns false, close. The
 * totals gathered by next on the way make the last line. Rows are keyed by enrolment, so
 * activating one opens that enrolment, once the right to view it has been checked.
 */
#include "Compliance/CompetencyCompletionStudentPages.h"

#include <memory>

#include "Application/LinkRights.h"
#include "Application/PageFactories.h"
#include "CompetencyCompletionPageParts.h"
#include "Compliance/CompetencyCompletionQueries.h"
#include "Shared/Documents.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/GridWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "formats/RtfPrinter.h"
#include "schema/ModelOfChoiceItem.h"
#include "schema/ModelOfTableField.h"
#include "toolkit/qvGrid.h"
#include "values/comCalendar.h"
#include "values/comMoney.h"

namespace competencycompletionstudentpages {

// Shading for header columns; writeHeader sets it back to 0 before student rows follow.
constexpr int Shaded = 1000;
constexpr int Single = 1;
constexpr int Double = 3;

// The two student queries behind one face: the course query's rows are enrolments, the module
// query's module enrolments, each keyed by the enrolment it belongs to.
class StudentRows {
public:
    virtual ~StudentRows() = default;
    // Has to come before select, which runs the query in the order chosen here.
    virtual void chooseSort(qv::OptionValue& option) = 0;
    virtual void select() = 0;
    // Moves to the next row and puts its counts in number; false means there are no more. The
    // caller passes the same running object each time, newly made before the first call, and reads
    // it as the total after the last.
    virtual bool next(CompetencyCompletionNumber& number, CompetencyCompletionNumber& running) = 0;
    virtual std::int32_t enrolment() = 0;
    // Refers to a member of the query, so its values belong to the current row and must be read
    // before next is called again.
    virtual StudentRefer& student() = 0;
    virtual void close() = 0;
};

class CourseRows final : public StudentRows {
public:
    // The query takes the year as 16 bits, hence the cast. The state source comes from the detail,
    // so the students are picked by the same source that the page names in its form.
    CourseRows(const CompetencyCompletionDetail& detail, const com::State& state, std::int32_t course)
        : _query(std::int16_t(detail.year()), state, course, detail.stateSource())
    {}
    void chooseSort(qv::OptionValue& option) override { _query.chooseSort(option); }
    void select() override { _query.select(); }
    bool next(CompetencyCompletionNumber& number, CompetencyCompletionNumber& running) override
    {
        return _query.next(number, running);
    }
    // The course query's records are enrolments, so their own identity is the key.
    std::int32_t enrolment() override { return _query.identity(); }
    StudentRefer& student() override { return _query.student; }
    void close() override { _query.close(); }

private:
    CompetencyCompletionQueryCourseStudent _query;
};

class ModuleRows final : public StudentRows {
public:
    ModuleRows(const CompetencyCompletionDetail& detail, const com::State& state, std::int32_t module)
        : _query(std::int16_t(detail.year()), state, module, detail.stateSource())
    {}
    void chooseSort(qv::OptionValue& option) override { _query.chooseSort(option); }
    void select() override { _query.select(); }
    bool next(CompetencyCompletionNumber& number, CompetencyCompletionNumber& running) override
    {
        return _query.next(number, running);
    }
    // The query's own identity would be that of the module enrolment. The grid needs the enrolment
    // above it, because that is what activate opens.
    std::int32_t enrolment() override { return _query.enrolment.identity(); }
    StudentRefer& student() override { return _query.enrolment.student; }
    void close() override { _query.close(); }

private:
    CompetencyCompletionQueryModuleStudent _query;
};

// Every call makes a new query owned by the caller, so the grid and the report never share a
// position or a sort order.
std::unique_ptr<StudentRows> rowsOf(const CompetencyCompletionViewStudentsPage& page)
{
    if (page.modules())
        return std::make_unique<ModuleRows>(*page.detail(), page.state(), page.row());
    return std::make_unique<CourseRows>(*page.detail(), page.state(), page.row());
}

const char* title(bool modules)
{
    return modules ? "{Module} Enrolments and Completions by {Student}"
                   : "{Course} Enrolments and Completions by {Student}";
}

// ---- The report ---------------------------------------------------------------------------------

void countCell(rtf::RtfPrinter& printer, std::int32_t count) { printer.cellFormat("%d", int(count)); }

void rateCell(rtf::RtfPrinter& printer, const CompetencyCompletionNumber& number)
{
    // Guards the division: percentOf is not asked about a total of 0. With 3 successful out of 4
    // the cell shows 75 per cent. The rate is the last column, so leaving it out moves no other
    // cell.
    if (number.total != 0)
        printer.cell(com::String(com::formatPercent(com::percentOf(number.successful, number.total))));
}

// Continued, new, total, successful, unsuccessful and continuing; for a module the enrolments,
// the completions and their rate, which stands only where there were enrolments.
void countCells(rtf::RtfPrinter& printer, const CompetencyCompletionNumber& number, bool modules)
{
    if (modules) {
        countCell(printer, number.total);
        countCell(printer, number.successful);
        rateCell(printer, number);
        return;
    }
    // The order must match the second header line: the first three cells lie under Enrolments, the
    // last three under Completions. A change here needs the same change in writeHeader.
    countCell(printer, number.continued);
    countCell(printer, number.fresh());
    countCell(printer, number.total);
    countCell(printer, number.successful);
    countCell(printer, number.unsuccessful);
    countCell(printer, number.continuing());
}

void beginFramedHeader(rtf::RtfPrinter& printer, std::initializer_list<int> widths)
{
    // Columns of an earlier header line are dropped first, so that two lines of one header can
    // have different widths.
    printer.resetColumns();
    printer.setTopBorder(Single);
    printer.setLeftBorder(Single);
    for (int width : widths)
        printer.addColumn(width, Shaded, Single);
    printer.beginHeaderRow(Double, false);
    // Turns on bold for the heading cells that the caller writes next.
    printer.writeRawText("\\b");
}

void writeHeader(rtf::RtfPrinter& printer, bool modules)
{
    if (modules) {
        // The widths add up to 160 mm, one column for each of the four headings.
        beginFramedHeader(printer, {90, 25, 25, 20});
        for (const char* heading : {"Student", "Enrolments", "Completions", "Rate"})
            printer.cell(com::String(heading));
        printer.endRow();
    } else {
        // 192 mm: 2 mm wider than the room between the margins, as the report has always been.
        beginFramedHeader(printer, {90, 51, 51});
        // Nothing stands over the student column in the upper line.
        printer.cell(com::String());
        printer.cell(com::String("Enrolments"));
        printer.cell(com::String("Completions"));
        printer.endRow();
        // Three columns of 17 mm make 51 mm, so each group of three sits exactly under its heading
        // in the line above.
        beginFramedHeader(printer, {90, 17, 17, 17, 17, 17, 17});
        for (const char* heading : {"Student", "Cont.", "New", "Total", "Succ", "Unsucc", "Cont."})
            printer.cell(com::String(heading));
        printer.endRow();
    }
    // The student rows go on using the columns of the last header line. Their widths are wanted,
    // but the shading has to be taken off or it would run down the whole table.
    printer.setColumnsShading(0);
}

// A centred line with a bold part before the rest.
void boldLine(rtf::RtfPrinter& printer, const com::String& bold, const com::String& text)
{
    // The braces make an RTF group, so bold ends with the closing brace and the text after it is
    // plain. The space after \b only ends the control word, while the one after the brace is
    // printed and parts the two texts.
    printer.writeRawText("{\\b ");
    printer.writeData(bold);
    printer.writeRawText("} ");
    printer.writeData(text);
    printer.endParagraph();
}

}  // namespace competencycompletionstudentpages

namespace ccst = competencycompletionstudentpages;

// ---- The grid -----------------------------------------------------------------------------------

CompetencyCompletionViewStudentsPage::StudentGrid::StudentGrid(CompetencyCompletionViewStudentsPage& page)
    : GridEntry(page, com::String("{Enrolment}"), 1), _page(page)
{}

void CompetencyCompletionViewStudentsPage::StudentGrid::writeGridMenu(fabrication::MenuWriter& writer, bool)
{
    writer.option(com::String("Sort by"), sortOption);
    writer.optionAction().bind(this, &StudentGrid::sortChanged);
}

void CompetencyCompletionViewStudentsPage::StudentGrid::sortChanged(qv::OptionMenu*)
{
    if (qv::Page* host = page())
        host->refresh();
}

void CompetencyCompletionViewStudentsPage::StudentGrid::writeGrid(fabrication::GridWriter& writer)
{
    const bool modules = _page._modules;
    // A new query for each writing: after a refresh the rows start from the first again and the
    // totals from a new number.
    std::unique_ptr<ccst::StudentRows> rows = ccst::rowsOf(_page);
    CompetencyCompletionNumber number;
    CompetencyCompletionNumber totals;
    // Given the menu's own option, so the order the user picked there is the one select will use.
    rows->chooseSort(sortOption);
    writer.addHeaderRow();
    if (modules) {
        writer.writeTextCell(com::String("{Student}"));
        writeModuleColumnHeadings(writer);
    } else {
        writer.newCell();
        writeCourseGroupHeadings(writer);
        writer.writeTextCell(com::String("{Student}"));
        writeCourseColumnHeadings(writer);
    }
    rows->select();
    // number holds this student's counts, totals the sum so far; after the last row totals is
    // ready for the Total line.
    while (rows->next(number, totals)) {
        StudentRefer& student = rows->student();
        // The enrolment becomes the row's identity, which activate reads back from the selection.
        writer.addRowForIdentity(rows->enrolment(), 0);
        writer.newCell();
        writer.writeValue(student.identifier);
        writer.writeText(com::String(" "));
        writer.writeValue(student.person.name);
        writer.setNoWrap(40);
        if (modules)
            writeModuleNumberCells(writer, &number);
        else
            writeCourseNumberCells(writer, &number);
    }
    rows->close();
    writer.addHeaderRow();
    // Written even when no student was found; the totals are then as they were constructed.
    writer.writeRightTextCell(com::String("Total:"));
    if (modules)
        writeModuleNumberCells(writer, &totals);
    else
        writeCourseNumberCells(writer, &totals);
}

void CompetencyCompletionViewStudentsPage::StudentGrid::activate()
{
    int enrolment = 0;
    // Falls back to the grid's single row, and does nothing when the choice is not clear.
    if (!selectedIdentityNumber(enrolment) && !onlyGridRow(*this, enrolment))
        return;
    try {
        // No link opens it: Enter asks the right of the enrolment's view, withdrawn perhaps since the
        // page was drawn.
        refuseRight(entryRight(CHOICE(Entry, enrolment), fabrication::Right::View), "View {Enrolment}");
        // The page is asked for by name from the factory, with the enrolment's identity as its
        // number. Should that or the check of the right fail, the message is shown and this page
        // stays.
        PageArguments arguments;
        arguments.number = enrolment;
        startPage(PageFactories::makePage("ViewEnrolmentPage", arguments));
    } catch (com::Exception& failure) {
        showException(failure);
    }
}

// ---- The page -----------------------------------------------------------------------------------

CompetencyCompletionViewStudentsPage::CompetencyCompletionViewStudentsPage(CompetencyCompletionDetail* detail,
                                                                           const com::State& state, std::int32_t row,
                                                                           bool modules)
    : EntryPage(com::String(ccst::title(modules))), grid(*this), _detail(detail), _state(state), _row(row),
      _modules(modules)
{}

CompetencyCompletionViewCourseStudentsPage*
CompetencyCompletionViewCourseStudentsPage::create(CompetencyCompletionDetail* detail, const com::State& state,
                                                   std::int32_t course)
{
    com::Object::assertValid(detail, "detail", __FILE__, __LINE__);
    // The last argument is the identity of the course, kept as the page's row. It is used both to
    // load the course's name and to select its students.
    auto* page = com::autorelease(new CompetencyCompletionViewCourseStudentsPage(detail, state, course));
    page->prepareEntries();
    return page;
}

CompetencyCompletionViewModuleStudentsPage*
CompetencyCompletionViewModuleStudentsPage::create(CompetencyCompletionDetail* detail, const com::State& state,
                                                   std::int32_t module)
{
    com::Object::assertValid(detail, "detail", __FILE__, __LINE__);
    // Here the row is the identity of a module, so it must never be mixed with a course's: the
    // class chosen decides which table it is looked up in.
    auto* page = com::autorelease(new CompetencyCompletionViewModuleStudentsPage(detail, state, module));
    page->prepareEntries();
    return page;
}

void CompetencyCompletionViewStudentsPage::dealloc()
{
    _detail.clear();
    EntryPage::dealloc();
}

void CompetencyCompletionViewStudentsPage::writeBody(fabrication::SectWriter& writer)
{
    CompetencyCompletionCodes codes(_modules);
    // Reads the single course or module that the page is about, for its identifier and name in the
    // form.
    codes.load(_row);
    {
        fabrication::FormWriter rows(writer, false);
        // The state goes after its source here for courses and modules alike, and the course or
        // module is added as the last field.
        writeCompetencyCompletionForm(rows, *_detail, _state, false);
        rows.writeFieldLabel(com::String(_modules ? "{Module}" : "{Course}"), true);
        rows.writeInlineValue(codes.identifier);
        rows.writeValue(codes.name);
    }
    writer.heading(com::String(ccst::title(_modules)));
    writer.writeGridEntry(grid);
}

void CompetencyCompletionViewStudentsPage::writeActionMenu(fabrication::MenuWriter& writer)
{
    writer.link(fabrication::noRight(), com::String("Print"));
    writer.linkAction().bind(this, &CompetencyCompletionViewStudentsPage::printReport);
}

void CompetencyCompletionViewStudentsPage::printReport(qv::Link*)
{
    // The report is written when Print is chosen, from a new query, so it can differ from a grid
    // that was drawn earlier.
    shared::openWritten(*this, [this](file::Path& path) { writeReport(path); });
}

void CompetencyCompletionViewStudentsPage::writeReport(file::Path& path)
{
    // Objects autoreleased while the report is written are let go when it is done, instead of
    // piling up in an outer scope.
    com::AutoreleaseScope scope;
    const CompetencyCompletionDetail& detail = *_detail;
    CompetencyCompletionCodes codes(_modules);
    codes.load(_row);
    // The report keeps the names order, whatever the page's grid shows.
    qv::OptionValue namesOrder(0);
    std::unique_ptr<ccst::StudentRows> rows = ccst::rowsOf(*this);
    rows->chooseSort(namesOrder);

    // Plain words, where the page's title uses patterns such as {Module} and {Student}.
    const char* heading =
        _modules ? "Module Enrolments and Completions by Student" : "Course Enrolments and Completions by Student";
    // The style asks for upright A4, 210 mm wide, which the column widths in writeHeader are made
    // for. The file name depends on the kind of page.
    shared::LandscapeRtf document(com::String(_modules ? CompetencyCompletionViewModuleStudentsPage::ReportFile
                                                       : CompetencyCompletionViewCourseStudentsPage::ReportFile),
                                  rtf::RtfStyle::A4Portrait);
    rtf::RtfPrinter& printer = *document.printer;
    // Sizes are in half points, so 40 is a title of 20 points.
    printer.beginParagraphWithSize(40);
    printer.writeRawText("\\qc\\b ");
    printer.writeCText(heading);
    printer.endParagraph();

    printer.beginDefaultParagraph();
    // Centring is set once. The lines below end their paragraphs without beginning new ones with
    // other settings, so they stay centred up to the next begin call.
    printer.writeRawText("\\qc ");
    ccst::boldLine(printer, detail.organisationIdentifier(), detail.organisationName());
    printer.writeFormat("%d", int(detail.year()));
    printer.endParagraph();
    // Without a state source the bold label is printed alone.
    ccst::boldLine(printer, schema::column::Search_competencyCompletionState->title(),
                   detail.stateSource() != nullptr ? detail.stateSource()->title() : com::String());
    printer.writeData(com::String(_state.name()));
    printer.endParagraph();
    ccst::boldLine(printer, codes.identifier.storage().toString(), codes.name.storage().toString());
    com::Calendar today;
    today.setToday();
    printer.writeFormat("Printed on %s", today.relativeDateText(false));
    printer.endParagraph();
    // Empty, at 9 points: the size the table's text keeps.
    printer.beginParagraphWithSize(18);
    printer.endParagraph();

    ccst::writeHeader(printer, _modules);
    CompetencyCompletionNumber number;
    CompetencyCompletionNumber totals;
    rows->select();
    while (rows->next(number, totals)) {
        StudentRefer& student = rows->student();
        printer.beginRow(ccst::Single, false);
        // The identifier in bold and the name in plain share one cell, which is why the pieces are
        // written separately and endCell comes after both.
        printer.writeRawString(com::String("{\\b "));
        printer.writeData(student.identifier.storage().toString());
        printer.writeRawString(com::String("} "));
        printer.writeData(student.person.name.text());
        printer.endCell();
        ccst::countCells(printer, number, _modules);
        printer.endRow();
    }
    rows->close();
    printer.beginRow(ccst::Single, false);
    // Bold is set outside a group here, so it covers the counts as well as the label.
    printer.writeRawText("\\b");
    printer.cell(com::String("Total: "));
    ccst::countCells(printer, totals, _modules);
    printer.endRow();
    // Comes last, as the document must hold all rows and the totals before it is finished.
    document.end(path);
}
