// "View {Student}" on a grid whose row object is its row's student (a var::Identity, 0 for none):
// the grids of enrolments and pre-enrolments that the searches and the analyses list; and, for a
// grid or page of any area, a student's view opened by name in a new page process. GUI thread only.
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

// The link, written by the right to view students: greyed without it, and refused when followed
// while it is withheld.
void writeStudentLink(fabrication::MenuWriter& writer);

// The link bound to the grid's handler, enabled while its need is met (the grid focused, and for
// some one row selected).
template <class Grid>
void writeStudentLink(fabrication::MenuWriter& writer, Grid& grid, void (Grid::*clicked)(qv::Link*),
                      fabrication::LinkNeed need)
{
    writeStudentLink(writer);
    writer.linkAction().bind(&grid, clicked);
    writer.setLinkEnabled({need});
}

// The student of the grid's one selected row, for the link's handler; null without one selected
// row or when the row has no student.
var::Identity* selectedStudent(fabrication::SimpleGridEntry& grid);

// The student's view ("ViewStudentPage", by name) for the student's row in a new page process from
// the starter, which refuses its own build without the right to view students; nothing for no
// student (0).
void openStudent(fabrication::EntryStart& start, std::int32_t student);

}  // namespace shared
