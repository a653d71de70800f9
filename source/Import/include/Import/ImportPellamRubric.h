// The rubric of an assignment of the e-learning site, as the import keeps it for a run: the rubric
// owns its criteria in the site's sort order, a criterion its levels in score order (com::Contains
// holds one reference to each child), and a grading's outcome is a remark a criterion, naming the
// level filled. Every text is HTML made by moodleTextToHtml (Import/ImportPellamJob.h).
//
// The core's map of rubrics keeps them for the whole run; the log entry points at the rubric of
// the item being imported without retaining it.
#pragma once

#include <cstdint>

#include "containers/comContains.h"
#include "core/comObject.h"
#include "core/comString.h"

class ImportPellamRubricCriteria;
class ImportPellamRubricLevel;

class ImportPellamRubric : public com::Object, public com::Contains<ImportPellamRubric, ImportPellamRubricCriteria> {
public:
    using Criteria = com::Contains<ImportPellamRubric, ImportPellamRubricCriteria>;

    static ImportPellamRubric* create() { return com::autorelease(new ImportPellamRubric()); }
    void dealloc() override;

    // The first criterion of that site id; false and null when none.
    bool criteriaById(ImportPellamRubricCriteria*& answer, std::int32_t criterionId) const;

    std::int32_t assignId = 0;
    std::int32_t definitionId = 0;
    com::String description;
};

class ImportPellamRubricCriteria : public com::Object,
                                   public com::Contains<ImportPellamRubric, ImportPellamRubricCriteria>::Item,
                                   public com::Contains<ImportPellamRubricCriteria, ImportPellamRubricLevel> {
public:
    using Levels = com::Contains<ImportPellamRubricCriteria, ImportPellamRubricLevel>;

    static ImportPellamRubricCriteria* create() { return com::autorelease(new ImportPellamRubricCriteria()); }
    void dealloc() override;

    // The first level of that site id; false and null when none.
    bool levelById(ImportPellamRubricLevel*& answer, std::int32_t levelId) const;

    std::int32_t criterionId = 0;
    com::String description;
};

class ImportPellamRubricLevel : public com::Object,
                                public com::Contains<ImportPellamRubricCriteria, ImportPellamRubricLevel>::Item {
public:
    static ImportPellamRubricLevel* create() { return com::autorelease(new ImportPellamRubricLevel()); }

    std::int32_t levelId = 0;
    com::String definition;
};

// The level a grading filled for one criterion, with the grader's remark. The level is the
// rubric's (not retained): the remark lives no longer than the rubric it was read for.
class ImportPellamRubricRemark : public com::Object {
public:
    static ImportPellamRubricRemark* create() { return com::autorelease(new ImportPellamRubricRemark()); }
    void dealloc() override;

    ImportPellamRubricLevel* level = nullptr;
    com::String remark;
};
