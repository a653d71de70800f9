// The pages of the courses module under their class names in PageFactories, and the pages of
// courses that other modules build and the course pages open by name.
//
// Names registered: "EditCoursePage" (the identity in the object, or the course's identity as the
// number; a new course without either), "EditCoursePage.createBasedOn" (the source course as the
// number), "EditCoursePage.createForQualification", ".createForSkillSet" and
// ".createForAccreditedCourse" (the register code as the text, the identity to receive the course
// in the object) and the steps "EditCoursePage.addCourseFromModule" (the module as the number, the
// identity to receive the course in the object), whose one step is the course's view on its
// templates tab.
//
// The course lists: "ManageCoursesPage"; "DeleteCoursePage" (the course as the number); the picker
// "SelectCoursePage" (a SelectCourseRequest as the object, or the answer alone with the text typed
// so far as the text and a nonzero number for the fixed title) and its forms
// "SelectCoursePage.createQualificationStep", ".createWithinQualificationStep" (the request with
// its step holder) and ".createWithRecognitionFilter" (the request with its filter flag); and
// "SelectSingleCoursePage" (the request, the asking course as the number).
//
// A course's rows: "EditCourseFolderPage", "EditCourseStudyModePage" and "EditCoursePricingPage"
// (the row's identity in the object, or its number), each with ".createIntoCourse" (the course as
// the number, the identity to receive the new row in the object); "DeleteCourseFolderPage",
// "ViewCourseStudyModePage", "DeleteCourseStudyModePage", "ViewCoursePricingPage" and
// "DeleteCoursePricingPage" (the row as the number); the folder picker
// "SelectCourseFolderPage.createForIdentity" (the course as the number, the answer identity as the
// object) and ".createForModules" (the answer CourseModules as the object).
//
// Common modules (Courses/CourseModulePages.h): "ViewCoursePage" (the course as the number);
// "AddCourseModulesPage" (the course as the number, the folder and the modules to add as a
// CourseModules object); "DeleteCourseModulePage" (the row as the number);
// "DeleteMultipleCourseModulesPage" (the course as the number, the set of rows as the object); the
// common-module pickers "SelectCourseModulesPage" (the course as the number, the results set of
// CourseModules as the object, the title pattern as the text) and ".createSingle" (the answer
// CourseModules as the object).
//
// Units of study (Courses/CourseUnitOfStudyPages.h): "AddCourseUnitsOfStudyPage" (the course as
// the number, the set of units as the object); "DeleteCourseUnitOfStudyPage" (the link as the
// number); the pickers "SelectCourseUnitsOfStudyPage" (the course as the number, the results set as
// the object, the title pattern as the text) and ".createSingle" (the answer identity as the
// object).
//
// Course templates (Courses/EditCourseTemplatePage.h, Courses/CourseTemplatePages.h): the editor's
// names, the picker "SelectCourseTemplatePage" with ".createForEnrolment", and
// "ViewCourseTemplatePage" and "DeleteCourseTemplatePage". GUI thread only.
#pragma once

#include <cstdint>

#include "core/comObject.h"
#include "core/comString.h"
#include "values/varVariable.h"

namespace qv {
class Page;
}
class CourseModules;

// What the course picker is asked with by name ("SelectCoursePage"): the answer into which the
// chosen course goes, the text typed so far, the title pattern whose "{}" stands for the course,
// and whether the title stays fixed; for the qualification steps the holder they share, and for
// the recognition form whether it lists only courses recognised as "14". Retains the answer and
// the holder.
class SelectCourseRequest : public com::Object {
public:
    // Autoreleased.
    static SelectCourseRequest* create(var::Identity* answer, const com::String& searchText,
                                       const com::String& titlePattern, bool fixedTitle);

    com::Retained<var::Identity> answer;
    com::String searchText;
    com::String titlePattern;
    bool fixedTitle = false;
    com::Retained<var::Identity> stepHolder;
    bool recognitionFilter = false;
};

// The course picker, found by name; autoreleased.
qv::Page* selectCoursePage(var::Identity* answer, const com::String& searchText, const com::String& titlePattern,
                           bool fixedTitle);
// The common-module picker of one module of the course ("SelectCourseModulesPage.createSingle",
// the course as the number, the answer as the object); autoreleased.
qv::Page* selectSingleCourseModule(std::int32_t course, CourseModules* modules);
// The course's view page on its templates tab ("ViewCoursePage.openOnTemplates", the course as
// the number); autoreleased.
qv::Page* viewCourseOnTemplates(std::int32_t course);

void registerCoursesPages();
