// The workbook of a Queensland BERT export: "Applicants", one row per student and course with
// the student's postal details, and "Units", one row per training activity, both from the
// export's collection.
//
// Data the collection may hold degrades instead of stopping the build: a student without postal
// details gets empty personal cells; a name that does not continue "family name, first given
// name" gets empty middle names; activities without a course are grouped after the student's
// courses, with empty course cells. An activity without client or subject (which the NAT reader
// never makes) fails with an e::Failure naming it.
#pragma once

#include "io/filePath.h"

class AvetmissCollection;
class AvetmissPostal;
class AvetmissStudent;

namespace bertworkbook {

// Writes the workbook into the file at the path (ExcelWriter::saveAs, its failures passed on).
void write(const AvetmissCollection& collection, const file::Path& path);
// The middle names of a student's name after "family, given" of the postal record (compared
// without regard to case, the rest trimmed); empty when the name does not continue the prefix.
com::String middleNames(const com::String& name, const com::String& family, const com::String& given);

}  // namespace bertworkbook
