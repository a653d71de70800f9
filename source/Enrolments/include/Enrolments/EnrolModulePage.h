// The last step of adding module enrolments to an enrolment from its modules tab: "Add
// {Module|s} to {Enrolment}" (modules picked folder by folder) and "Add from {} " (every module
// of a course template). The page has no form: when it becomes the fore step it runs an
// EnrolModuleThread, which writes the module enrolments in one transaction on an alter command of
// its own and puts the new identities into the caller's set; a clean end moves the process on, a
// failure ("Could not enrol modules") leaves no row of the run and shows on an error page.
//
// A module the enrolment already has is skipped in both modes, so a run never enrols a module
// twice. GUI thread only, apart from the thread's run.
#pragma once

#include <cstdint>

#include "containers/adtSet.h"
#include "core/comObject.h"
#include "toolkit/qvLightbox.h"
#include "toolkit/qvPage.h"
#include "values/varVariable.h"

class CourseModules;

namespace com {
class Progress;
}
namespace qv {
class Link;
}

// The chosen modules: one CourseModules (a folder with its modules) a folder, in set order.
using ChosenCourseModules = adt::Set<CourseModules>;

class EnrolModuleThread : public qv::Thread {
public:
    // Autoreleased, bound to the page.
    static EnrolModuleThread* createForModules(qv::Page* page, com::Progress* progress, adt::Set<unsigned int>* results,
                                               var::Identity* enrolment, ChosenCourseModules* chosen);
    static EnrolModuleThread* createForTemplate(qv::Page* page, com::Progress* progress,
                                                adt::Set<unsigned int>* results, var::Identity* enrolment,
                                                var::Identity* courseTemplate);
    void dealloc() override;

    int32_t run(com::Progress* progress) override;
    // The work of run, on any thread with a database (the benchmark calls it directly).
    void enrolModules();

private:
    EnrolModuleThread(qv::Page* page, adt::Set<unsigned int>* results, var::Identity* enrolment,
                      ChosenCourseModules* chosen, var::Identity* courseTemplate);
    void enrolChosen();
    void enrolTemplate();

    com::Retained<adt::Set<unsigned int>> _results;
    com::Retained<var::Identity> _enrolment;
    com::Retained<ChosenCourseModules> _chosen;
    com::Retained<var::Identity> _courseTemplate;
};

class EnrolModulePage : public qv::Page {
public:
    static EnrolModulePage* createForModules(adt::Set<unsigned int>* results, var::Identity* enrolment,
                                             ChosenCourseModules* chosen);
    static EnrolModulePage* createForTemplate(adt::Set<unsigned int>* results, var::Identity* enrolment,
                                              var::Identity* courseTemplate);
    void dealloc() override;

    qv::Document* makeDocument(qv::Glyph*& focus) override;
    qv::Menu* makeActionMenu() override;
    qv::Thread* makeThread() override;
    void threadDidFinish(e::Trace* trace) override;
    // Going back from this step lets the next coming forward run the thread again.
    void stepUndone() override;

private:
    EnrolModulePage(adt::Set<unsigned int>* results, var::Identity* enrolment, ChosenCourseModules* chosen,
                    var::Identity* courseTemplate);
    void cancelClicked(qv::Link*) { previousStep(); }

    com::Retained<adt::Set<unsigned int>> _results;
    com::Retained<var::Identity> _enrolment;
    com::Retained<ChosenCourseModules> _chosen;
    com::Retained<var::Identity> _courseTemplate;
    com::Retained<com::Progress> _progress;
    bool _pending = true;
};
