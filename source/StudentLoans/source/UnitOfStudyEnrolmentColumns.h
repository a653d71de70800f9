// The columns of the student loan lists of unit-of-study enrolments, each described once for the
// grid and the workbook: the search and the due-for-assessment list lay them out, the latter with
// its due date among them.
#pragma once

#include "Application/PageFactories.h"
#include "StudentLoans/UnitOfStudyEnrolmentRows.h"
#include "StudentLoansSchema.h"
#include "entries/ListGrid.h"
#include "pickers/Pickers.h"
#include "records/TableWriter.h"

namespace unitofstudycolumns {

using Rows = UnitOfStudyEnrolmentRows;
using Column = fabrication::TableColumn<Rows>;
using fabrication::TableWriter;

// The places are bit flags, so a column may be shown in one of them or, joined like this, in both.
constexpr unsigned Both = TableWriter::Screen | TableWriter::Workbook;

// A null date skips its cell, so storage() is read only when there is a date to read.
inline void dateCell(TableWriter& out, fabrication::DateValue& date)
{
    if (date.isNull())
        out.skip();
    else
        out.date(date.storage().clock());
}

// Takes the stored string, where writeCoded() below asks for displayText().
inline com::String text(fabrication::StringValue& value) { return value.storage().toString(); }

// The mark's title for an assessed row, else the status's abbreviation.
inline void statusCell(Rows& q, TableWriter& out)
{
    // An assessed row without a mark gets an empty text and does not fall back to the
    // abbreviation. The status decides first: a row that has a mark but is not yet assessed still
    // shows its status.
    if (q.status.is(CHOICE(UnitOfStudyEnrolmentStatus, assessed)))
        out.text(q.mark.isNull() ? com::String() : q.mark.itemTitle());
    else
        out.text(q.status.abbreviation());
}

// A column names either a value of the row, through .value, or a function that writes the cell
// itself, through .cell. The lambdas capture nothing and reach the row only through their
// parameter, which lets the columns be constexpr constants. C++ requires designated initialisers
// to follow the order in which the members are declared, so keep caption, value or cell, format,
// shown and wrap in this order.
inline constexpr Column Identifier{
    .caption = "Identifier",
    .value = [](Rows& q) -> fabrication::Value& { return q.enrolment.student.identifier; },
    .format = {10, 0},
    .shown = Both};
// The screen has the whole name in one column; the workbook has the family and given names apart
// in the next two. The shown flags keep the two forms from appearing together.
inline constexpr Column Names{.caption = "{Person.name}",
                              .value = [](Rows& q) -> fabrication::Value& { return q.enrolment.student.person.name; },
                              .shown = TableWriter::Screen,
                              .wrap = 20};
inline constexpr Column LastName{
    .caption = "Last Name",
    .cell = [](Rows& q, TableWriter& out) { out.text(text(q.enrolment.student.person.name.family)); },
    .format = {20, 0},
    .shown = TableWriter::Workbook};
inline constexpr Column GivenNames{
    .caption = "Given Names",
    .cell = [](Rows& q, TableWriter& out) { out.text(q.enrolment.student.person.name.givenNames()); },
    .format = {25, 0},
    .shown = TableWriter::Workbook};
// Goes through statusCell, so an assessed row carries its mark in the workbook, while the screen's
// Status column shows the status value itself.
inline constexpr Column WorkbookStatus{
    .caption = "Status", .cell = statusCell, .format = {12, 0}, .shown = TableWriter::Workbook};
// The only date column shared by both outputs; it holds the proposed start and is skipped when
// that is null.
inline constexpr Column StartDate{.caption = "Start Date",
                                  .cell = [](Rows& q, TableWriter& out) { dateCell(out, q.proposedStartDate); },
                                  .format = {10, 0},
                                  .shown = Both};
// Shown on the screen alone: the workbook columns here include no census date.
inline constexpr Column Census{.caption = "{UnitOfStudyEnrolment.censusDate}",
                               .value = [](Rows& q) -> fabrication::Value& { return q.censusDate; },
                               .shown = TableWriter::Screen};
// The actual end, else the proposed one, which the screen greys.
inline constexpr Column ScreenEnd{.caption = "End Date",
                                  .cell =
                                      [](Rows& q, TableWriter& out) {
                                          // The actual end wins whenever it is set. With a
                                          // proposed end of 30 June and an actual one of 12 June
                                          // the cell shows 12 June ungreyed; without the actual
                                          // one it shows 30 June greyed.
                                          if (!q.actualEndDate.isNull())
                                              out.date(q.actualEndDate.storage().clock());
                                          else if (!q.proposedEndDate.isNull())
                                              out.greyedDate(q.proposedEndDate.storage().clock());
                                          else
                                              out.skip();
                                      },
                                  .shown = TableWriter::Screen};
// The same choice as on the screen, but a proposed date is written just like an actual one. Both
// operands are values of one type, so the conditional yields the chosen value itself and dateCell
// can take it by reference; if both are null the cell is skipped.
inline constexpr Column WorkbookEnd{
    .caption = "End Date",
    .cell = [](Rows& q,
               TableWriter& out) { dateCell(out, q.actualEndDate.isNull() ? q.proposedEndDate : q.actualEndDate); },
    .format = {10, 0},
    .shown = TableWriter::Workbook};
inline constexpr Column Status{.caption = "{UnitOfStudyEnrolment.status}",
                               .value = [](Rows& q) -> fabrication::Value& { return q.status; },
                               .shown = TableWriter::Screen,
                               .wrap = 10};
// One cell on the screen for the unit, as for the course below; the workbook splits each into a
// code and a name.
inline constexpr Column Unit{.caption = "{UnitOfStudy}",
                             .value = [](Rows& q) -> fabrication::Value& { return q.unitOfStudy; },
                             .shown = TableWriter::Screen,
                             .wrap = 30};
inline constexpr Column Course{.caption = "{Course}",
                               .value = [](Rows& q) -> fabrication::Value& { return q.enrolment.course; },
                               .shown = TableWriter::Screen,
                               .wrap = 30};
// This and the three columns after it are the workbook's side of Course and Unit, written as plain
// stored text.
inline constexpr Column CourseCode{
    .caption = "Course Code",
    .cell = [](Rows& q, TableWriter& out) { out.text(text(q.enrolment.course.identifier)); },
    .format = {10, 0},
    .shown = TableWriter::Workbook};
inline constexpr Column CourseName{.caption = "Course Name",
                                   .cell = [](Rows& q, TableWriter& out) { out.text(text(q.enrolment.course.name)); },
                                   .format = {40, 0},
                                   .shown = TableWriter::Workbook};
inline constexpr Column UnitCode{.caption = "Unit of Study Code",
                                 .cell = [](Rows& q, TableWriter& out) { out.text(text(q.unitOfStudy.identifier)); },
                                 .format = {10, 0},
                                 .shown = TableWriter::Workbook};
inline constexpr Column UnitName{.caption = "Unit of Study Name",
                                 .cell = [](Rows& q, TableWriter& out) { out.text(text(q.unitOfStudy.name)); },
                                 .format = {40, 0},
                                 .shown = TableWriter::Workbook};

// The search's: the grid's columns, then, apart, the workbook's in the sheet's order and words.
inline constexpr Column SearchColumns[] = {Identifier, Names,      LastName,    GivenNames, WorkbookStatus, StartDate,
                                           Census,     ScreenEnd,  WorkbookEnd, Status,     Unit,           Course,
                                           CourseCode, CourseName, UnitCode,    UnitName};

// The course picker of a list's course entry ("Select {}"); none when it is not registered.
inline qv::Page* coursePicker(CourseEntry& entry, const CourseRefer& course)
{
    // A caller must be ready for null, which means that there is no picker to open.
    if (!PageFactories::has("SelectCoursePage"))
        return nullptr;
    PageArguments arguments;
    // The entry's answer object goes with the request, along with the current course as the
    // number; 0 stands for no course yet.
    arguments.object = entry.selectionAnswer();
    arguments.number = course.isNull() ? 0 : course.identity();
    arguments.text = "Select {}";
    return PageFactories::makePage("SelectCoursePage", arguments);
}

// A criterion naming a course or a unit: its code in bold, then its name.
inline void writeCoded(TableWriter& writer, const char* label, fabrication::IdentifierValue& code,
                       fabrication::StringValue& name)
{
    // The array's order is the order of the parts: the code comes first.
    const TableWriter::Part parts[] = {{TableWriter::Part::Bold, code.displayText()},
                                       {TableWriter::Part::Plain, name.displayText()}};
    writer.criterionParts(com::String(label), parts);
}

// The grid's rows in its order as the writer's output shows its columns, then how many there were.
inline void writeRows(TableWriter& writer, fabrication::ListGrid<Rows>& grid)
{
    // The table has to be written before the note, since writing it is what yields the count.
    // Three rows give "3 Unit of Study Enrolments"; a count of 0 still gets its note.
    const int count = grid.writeTable(writer);
    writer.note(com::String::formatted("%d Unit of Study Enrolments", count));
}

}  // namespace unitofstudycolumns
