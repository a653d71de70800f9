// Deletes one course, in one transaction with its folders and the rows of the courses it
// supersedes. The database refuses while other rows refer to the course or to one of its folders
// (enrolments, a folder's modules, templates, pricing, study modes, a course that supersedes it):
// refused because of enrolments, the page says how many; refused for any other reference it names
// the constraint, as a count of 0 enrolments would explain nothing.
//
// The page retains its identity; the course and folder records are members. GUI thread only.
#pragma once

#include "entries/DeletePage.h"
#include "recordclasses/alter/CourseAlter.h"
#include "recordclasses/alter/CourseFolderAlter.h"
#include "records/RecordExtend.h"
#include "values/varVariable.h"

namespace fabrication {
class Entry;
}

class DeleteCoursePage : public fabrication::DeletePage {
public:
    fabrication::LinkRule deleteRule() override;
    // By name: the number is the course's identity.
    static constexpr const char* FactoryName = "DeleteCoursePage";

    static DeleteCoursePage* create(var::Identity* identity);
    // Started from a course grid.
    static void open(fabrication::Entry& grid, var::Identity* identity);
    // Pushed on the page (the course's view), whose process steps back once the page completes.
    static void pushThenBack(qv::Page& page, var::Identity* identity);

    ~DeleteCoursePage() override;
    void dealloc() override;
    void writeQuestion(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
    void writeInUse(fabrication::SectWriter& section, fabrication::FormWriter& form,
                    const com::String& constraint) override;

    CourseAlter course;

private:
    DeleteCoursePage();

    CourseFolderAlter _folder;
    fabrication::RecordDependant _folders;
    com::Retained<var::Identity> _kept;
};
