// The export thread of the Western Australian RAPT system: every module enrolment funded under a
// purchasing contract of the export's report-to body becomes a RAPT enrolment, each student one
// RAPT student, and the enrolments are grouped by contracted program of study and intake.
//
// The module enrolments are read in the order of their identity and each student is read and
// checked once a run, on its first unit, so that the files and the error rows are the same on
// every server.
//
// Ownership. The student map retains its entries; the records they point to belong to the
// collection. The map is made new at the start of each run and let go in dealloc.
#pragma once

#include <cstdint>
#include <map>

#include "AvetmissExport/AvetmissExportBaseThread.h"

namespace qv {
class Page;
}

class AvetmissExportRAPTThread : public AvetmissExportBaseThread {
public:
    // The RAPT student of a student identity, with what its enrolments copy from the student.
    class Student : public com::Object {
    public:
        void dealloc() override;

        com::Retained<AvetmissRAPTStudent> _student;
        com::String _uniqueStudentNumber;
        com::String _surveyContactStatus;
        bool _surveyContactStatusKnown = false;
    };

    // The thread for the export page, with its progress and detail, autoreleased.
    static AvetmissExportRAPTThread* create(qv::Page* page, com::Progress* progress, AvetmissExportDetail* detail);

    explicit AvetmissExportRAPTThread(qv::Page* page);
    ~AvetmissExportRAPTThread() override;
    void dealloc() override;
    int32_t run(com::Progress* progress) override;

    // The RAPT student of the student, read and checked on first use.
    Student* collectStudent(int32_t identity);
    const std::map<int32_t, com::Retained<Student>>& students() const { return _students; }

protected:
    void collectEnrolments(com::Progress* step);
    bool isRelease8() const;

private:
    std::map<int32_t, com::Retained<Student>> _students;
};
