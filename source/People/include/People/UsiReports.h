// The choice list of the user reports that print a student's unique student identifier: the
// reports asking for a UniqueStudentIdentifier that the signed-in user may run and that are not
// for bulk runs only, by name, each running the action with its version; "No reports found!",
// greyed, when there are none. The student editors offer it from their print links.
#pragma once

#include "toolkit/qvElect.h"

// A new list, autoreleased.
qv::Elect* usiReportsElect(const qv::Elect::Action& action);
