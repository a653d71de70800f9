#include "Import/ImportPellamRubric.h"

void ImportPellamRubric::dealloc()
{
    Criteria::removeAll();
    com::Object::dealloc();
}

bool ImportPellamRubric::criteriaById(ImportPellamRubricCriteria*& answer, std::int32_t criterionId) const
{
    for (ImportPellamRubricCriteria* each = Criteria::first(); each != nullptr; each = each->Criteria::Item::next())
        if (each->criterionId == criterionId) {
            answer = each;
            return true;
        }
    answer = nullptr;
    return false;
}

void ImportPellamRubricCriteria::dealloc()
{
    Levels::removeAll();
    com::Object::dealloc();
}

bool ImportPellamRubricCriteria::levelById(ImportPellamRubricLevel*& answer, std::int32_t levelId) const
{
    for (ImportPellamRubricLevel* each = Levels::first(); each != nullptr; each = each->Levels::Item::next())
        if (each->levelId == levelId) {
            answer = each;
            return true;
        }
    answer = nullptr;
    return false;
}

void ImportPellamRubricRemark::dealloc()
{
    level = nullptr;
    com::Object::dealloc();
}
