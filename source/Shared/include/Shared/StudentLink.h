// "View {Student}" on a grid whose row object is its row's student (a var::Identity, 0 for none):
// the grids of enrolments and pre-enrolments that the searches and the analyses list; and, for a
// grid or page of any area, the refusal of a student's view at a click and its opening by name in
// a new page process. GUI thread only.
#pragma once

#include <cstdint>

#include "entries/MenuWriter.h"

namespace fabrication {
class EntryStart;
class SimpleGridEntry;
}  // namespace fabrication
namespace qv {
class Link;
}
namespace var {
class Identity;
}

namespace shared {

// The link, greyed without the right to view students.
void writeStudentLink(fabrication::MenuWriter& writer);

// The link bound to the grid's handler, enabled as given (the grid focused, and for some one row
// selected).
template <class Grid>
void writeStudentLink(fabrication::MenuWriter& writer, Grid& grid, void (Grid::*clicked)(qv::Link*), bool enabled)
{
    writeStudentLink(writer);
    writer.linkAction().bind(&grid, clicked);
    writer.setLinkEnabled(enabled);
}

// e::AccessDenied ("View Student", with the right the roles do not give) without the right to
// view students, asked now: a link drawn while the user had it can still be clicked.
void refuseStudentView();

// The student of the grid's one selected row, for the link's handler: e::AccessDenied ("View
// Student", with the right the roles do not give) without the right to view students, which a
// greyed link does not keep from being reached; null without one selected row or when the row has
// no student.
var::Identity* selectedStudent(fabrication::SimpleGridEntry& grid);

// The student's view ("ViewStudentPage", by name) for the student's row in a new page process from
// the starter: e::AccessDenied ("View Student", with the right the roles do not give) first
// without the right to view students, since a link drawn while the user had it can still be
// clicked; nothing for no student (0).
void openStudent(fabrication::EntryStart& start, std::int32_t student);

}  // namespace shared
