// The submission job: the assessments students submitted on the site, with their online text,
// their comments and their files.
#pragma once

#include "Import/ImportPellamMarking.h"

class ImportPellamSubmissionJob : public ImportPellamMarkingJob {
public:
    ImportPellamSubmissionJob(ImportPellamCore* core, ImportPellamEvent* event, ImportPellamLog* log);

protected:
    bool fetchNext(bool& skip) override;
    bool namesSkippedRows() const override { return true; }
    void writeDocument(com::Progress* progress) override;
    void writeQueue(com::Progress* progress) override;
};
