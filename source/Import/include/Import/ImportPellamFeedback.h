// The feedback job: the trainers' feedback on assignment gradings of the site (the grade, its
// comment, a rubric's remarks and the feedback files). Rows of the site's course 225 are left out.
#pragma once

#include "Import/ImportPellamMarking.h"

class ImportPellamFeedbackJob : public ImportPellamMarkingJob {
public:
    ImportPellamFeedbackJob(ImportPellamCore* core, ImportPellamEvent* event, ImportPellamLog* log);

protected:
    bool fetchNext(bool& skip) override;
    void writeDocument(com::Progress* progress) override;
    void writeQueue(com::Progress* progress) override;
};
