// The grade job: the grades changed in the site's gradebook. A row is imported when its
// assignment is marked by a rubric or when the gradebook's grade differs from the assignment's;
// that is decided before any look-up, so an unknown user on a row left out fails nothing.
#pragma once

#include "Import/ImportPellamMarking.h"

class ImportPellamGradeJob : public ImportPellamMarkingJob {
public:
    ImportPellamGradeJob(ImportPellamCore* core, ImportPellamEvent* event, ImportPellamLog* log);

protected:
    bool fetchNext(bool& skip) override;
    bool namesSkippedRows() const override { return true; }
    void writeDocument(com::Progress* progress) override;
    void writeQueue(com::Progress* progress) override;
};
