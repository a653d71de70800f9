// The columns the pages of module enrolments by sheet share, for their grids and their sheets,
// and the cells of their dates: a date the module enrolment has in the date style, else the first
// of the dates it stands in for, greyed. Each page's table is these around its own dates.
#pragma once

#include <initializer_list>

#include "Modules/ModuleEnrolmentsBySheetPages.h"
#include "entries/ListGrid.h"
#include "records/ScalarValues.h"

namespace bysheet {

using Rows = ModuleEnrolmentsBySheetPage::Rows;
using Column = fabrication::TableColumn<Rows>;
using fabrication::TableWriter;

// The columns the sheets have only when asked (ModuleEnrolmentsBySheetPage::sheetOptions).
inline constexpr unsigned EmailOption = 1, IntakeOption = 2, FundingTypeOption = 4;

// The first date, else the first of the others set, greyed; else an empty cell.
void dateCell(TableWriter& out, fabrication::DateValue& first, std::initializer_list<fabrication::DateValue*> greyed);
// "Unknown" for none, else the days from today to the date: the proposed end's, the proposed
// start's.
void daysToEndCell(Rows& row, TableWriter& out);
void daysToStartCell(Rows& row, TableWriter& out);

// The start the grid shows: the actual start, else the proposed start, else the enrolment date.
void gridStartCell(Rows& row, TableWriter& out);
// The start the sheets show: the enrolment's proposed commencement before its date too.
void startCell(Rows& row, TableWriter& out);
// The actual end, else the proposed end.
void endCell(Rows& row, TableWriter& out);
// The proposed end alone.
void dueCell(Rows& row, TableWriter& out);
// The expected start: the proposed start, else the enrolment's proposed commencement, else its
// enrolment date.
void proposedStartCell(Rows& row, TableWriter& out);

// The values the grid shows.
fabrication::Value& identifierOf(Rows& row);
fabrication::Value& personOf(Rows& row);
fabrication::Value& emailOf(Rows& row);
fabrication::Value& moduleOf(Rows& row);
fabrication::Value& hoursOf(Rows& row);
fabrication::Value& fundingTypeOf(Rows& row);
fabrication::Value& trainerOf(Rows& row);
void studentCell(Rows& row, TableWriter& out);
// The code in bold, then the name: the module's, the intake's.
void moduleCell(Rows& row, TableWriter& out);
void intakeCell(Rows& row, TableWriter& out);
void hoursCell(Rows& row, TableWriter& out);

inline constexpr Column Identifier{.caption = "Identifier", .value = identifierOf, .format = {10}};
inline constexpr Column Student{
    .caption = "Student", .value = personOf, .cell = studentCell, .format = {20}, .wrap = 20};
inline constexpr Column Email{
    .caption = "Email", .value = emailOf, .format = {20}, .shown = TableWriter::Workbook, .option = EmailOption};
inline constexpr Column Module{.caption = "Module", .value = moduleOf, .cell = moduleCell, .format = {60}, .wrap = 30};
// The frame's dates, "Start Date" and "End Date" on the screen, "Start" and "End" in the sheets.
inline constexpr Column StartShown{.caption = "Start Date", .cell = gridStartCell, .shown = TableWriter::Screen};
inline constexpr Column StartWritten{
    .caption = "Start", .cell = startCell, .format = {10}, .shown = TableWriter::Workbook};
inline constexpr Column EndShown{.caption = "End Date", .cell = endCell, .shown = TableWriter::Screen};
inline constexpr Column EndWritten{.caption = "End", .cell = endCell, .format = {10}, .shown = TableWriter::Workbook};
// The days to a due date, in the sheets alone.
inline constexpr Column DaysToEnd{
    .caption = "Days", .cell = daysToEndCell, .format = {16}, .shown = TableWriter::Workbook};
inline constexpr Column DaysToStart{
    .caption = "Days", .cell = daysToStartCell, .format = {16}, .shown = TableWriter::Workbook};
// The grid heads the scheduled hours by the field's own name, the sheets "SCH".
inline constexpr Column Hours{.caption = "SCH", .value = hoursOf, .cell = hoursCell, .format = {6}};
inline constexpr Column Intake{
    .caption = "Intake", .cell = intakeCell, .format = {20}, .shown = TableWriter::Workbook, .option = IntakeOption};
inline constexpr Column FundingType{.caption = "Funding Type",
                                    .value = fundingTypeOf,
                                    .format = {20},
                                    .shown = TableWriter::Workbook,
                                    .option = FundingTypeOption};
inline constexpr Column Trainer{.value = trainerOf, .shown = TableWriter::Screen, .wrap = 20};

// The frame's table, for a page without dates of its own.
inline constexpr Column Columns[] = {Identifier, Student,    Email, Module, StartShown,  StartWritten,
                                     EndShown,   EndWritten, Hours, Intake, FundingType, Trainer};

}  // namespace bysheet
