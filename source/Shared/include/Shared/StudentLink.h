// "View {Student}" on a grid whose row object is its row's student (a var::Identity, 0 for none):
// the grids of enrolments and pre-enrolments that the searches and the analyses list. GUI thread
// only.
#pragma once

#include "entries/MenuWriter.h"

namespace fabrication {
class SimpleGridEntry;
}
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

// The student of the grid's one selected row, for the link's handler: e::AccessDenied ("View
// Student") without the right to view students, which a greyed link does not keep from being
// reached; null without one selected row or when the row has no student.
var::Identity* selectedStudent(fabrication::SimpleGridEntry& grid);

}  // namespace shared
