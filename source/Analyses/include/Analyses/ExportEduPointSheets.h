// The EduPoint workbook's sheets of modules, students, enrolments, courses and module enrolments, each every
// row of its table in the order the database gives them, archived ones included, with the
// columns of EduPoint's import layout (their spellings are that layout's: "VETFLag" and all). A
// sheet is added to the writer's book; each record counts an item on a step of the progress.
//
// The export's worker thread alone.
#pragma once

namespace com {
class Progress;
}

namespace excel {
class ExcelWriter;
}

namespace edupoint {

void writeModuleSheet(excel::ExcelWriter& book, com::Progress* progress);
// Every student with the person's names, contacts and addresses and the AVETMISS details, up to
// five disability and five prior education codes.
void writeStudentSheet(excel::ExcelWriter& book, com::Progress* progress);
void writeEnrolmentSheet(excel::ExcelWriter& book, com::Progress* progress);
void writeCourseSheet(excel::ExcelWriter& book, com::Progress* progress);
void writeModuleEnrolmentSheet(excel::ExcelWriter& book, com::Progress* progress);

}  // namespace edupoint
