// The read-only page of one unit of study: its code and name, and one of four views chosen by a
// row of alternatives, each greyed while it would list nothing: the detail with the unit's
// modules, the courses that hold it, its current enrolments (enrolled, invoiced or charged) and
// the course templates that hold it; archived courses and templates, and templates of archived
// courses, neither count nor show. Opened from a course's view it remembers that course, whose
// modules the module grid's Add then offers; otherwise Add offers every module.
//
// The unit's modules are added on a worker thread (AddUnitOfStudyModulesPage) and removed one link
// at a time (DeleteUnitOfStudyModulePage). GUI thread only, but for the thread's run.
#pragma once

#include <cstdint>

#include "Courses/CourseFolderPages.h"
#include "Shared/ThreadStepPage.h"
#include "ViewPage/ViewPage.h"
#include "containers/adtSet.h"
#include "entries/DeletePage.h"
#include "entries/SimpleGridEntry.h"
#include "recordclasses/References.h"
#include "recordclasses/alter/UnitOfStudyHasModuleAlter.h"
#include "records/ChoiceValues.h"
#include "records/ClassificationValue.h"
#include "records/FixedPointValues.h"
#include "records/IdentifierValue.h"
#include "records/NamesValue.h"
#include "records/Query.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"
#include "records/SubQueryValue.h"
#include "system/comProgress.h"
#include "toolkit/qvLightbox.h"
#include "toolkit/qvPage.h"
#include "values/varVariable.h"

namespace qv {
class Link;
}

class ViewUnitOfStudyPage : public ViewPage {
public:
    fabrication::Right pageRight() override;
    // By name: the number is the unit; ".openWithContext" takes the course as the object.
    static constexpr const char* FactoryName = "ViewUnitOfStudyPage";
    enum View { Detail = 0, Courses = 1, Enrolments = 2, CourseTemplates = 3 };

    class CourseHolders : public fabrication::SubQuery {
    public:
        explicit CourseHolders(fabrication::ValueContainer& units);
        fabrication::ReferValue course;
        fabrication::ArchivedValue courseArchived;
    };
    class Enrolled : public fabrication::SubQuery {
    public:
        explicit Enrolled(fabrication::ValueContainer& units);
        fabrication::ReferValue unitOfStudy;
        fabrication::ChoiceValue status;
    };
    class TemplateHolders : public fabrication::SubQuery {
    public:
        explicit TemplateHolders(fabrication::ValueContainer& units);
        fabrication::ReferValue courseTemplate;
        fabrication::ArchivedValue templateArchived;
        fabrication::ReferValue course;
        fabrication::ArchivedValue courseArchived;
    };

    class UnitOfStudyQuery : public ViewPage::ArchivedQuery {
    public:
        UnitOfStudyQuery();
        fabrication::EFTSLValue eftsl;
        fabrication::ClassificationValue fieldOfEducation;
        fabrication::IdentifierValue identifier;
        CourseHolders courses;
        fabrication::CountOf courseCount;
        Enrolled enrolments;
        fabrication::CountOf enrolmentCount;
        TemplateHolders templates;
        fabrication::CountOf templateCount;
        fabrication::StringValue name;
        fabrication::MoneyValue tuitionFee;
        fabrication::MoneyValue tuitionFeeSubsidised;
    };

    class CourseGrid : public fabrication::SimpleGridEntry {
    public:
        class Holding : public fabrication::SubQuery {
        public:
            explicit Holding(fabrication::ValueContainer& courses);
            fabrication::ReferValue unitOfStudy;
        };
        class CourseQuery : public fabrication::Query {
        public:
            CourseQuery();
            fabrication::IdentifierValue identifier;
            fabrication::StringValue name;
            Holding holding;
            fabrication::Sort byIdentifier, byName;

        private:
            fabrication::SortBy _identifierTerm, _nameTerm, _nameIdentifier;
        };
        explicit CourseGrid(ViewUnitOfStudyPage& page);
        void viewRecord(var::Identity* identity) override;
        void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                        int selectionState) override;
        CourseQuery query;
    };

    class ModuleGrid : public fabrication::SimpleGridEntry {
    public:
        class ModuleQuery : public fabrication::Query {
        public:
            ModuleQuery();
            ModuleRefer module;
            fabrication::ReferValue unitOfStudy;
            fabrication::Sort byIdentifier, byName;

        private:
            fabrication::SortBy _identifierTerm, _nameTerm, _nameIdentifier;
        };
        explicit ModuleGrid(ViewUnitOfStudyPage& page);

        // The Add link adds several.
        void addRecord(var::Identity*) override { addRecords(); }
        void addRecordsTo(adt::Set<unsigned int>* identities) override;
        void deleteRecord(var::Identity* identity) override;
        void viewRecord(var::Identity* identity) override;
        bool rowObject(com::Object*& out) override;
        void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                        int selectionState) override;
        const fabrication::GridLinkRights& linkRights() override;
        ModuleQuery query;

    private:
        ViewUnitOfStudyPage& _page;
        fabrication::GridLinkRights _rights;
    };

    // The unit's current enrolments, newest census first.
    class EnrolmentGrid : public fabrication::SimpleGridEntry {
    public:
        class EnrolmentQuery : public fabrication::Query {
        public:
            EnrolmentQuery();
            // The rows reached by plain references: an enrolment's other references (its trainer,
            // its reporting body) must not hide it.
            fabrication::ReferValue enrolment;
            fabrication::ReferValue student;
            fabrication::IdentifierValue studentIdentifier;
            fabrication::ReferValue person;
            fabrication::NamesValue names;
            fabrication::ReferValue course;
            fabrication::IdentifierValue courseIdentifier;
            fabrication::DateValue censusDate;
            fabrication::ChoiceValue status;
            fabrication::ChoiceValue mark;
            fabrication::ReferValue unitOfStudy;
            fabrication::Sort byCensus;

        private:
            fabrication::SortBy _censusTerm, _studentTerm;
        };
        explicit EnrolmentGrid(ViewUnitOfStudyPage& page);
        void viewRecord(var::Identity* identity) override;
        void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                        int selectionState) override;
        const fabrication::GridLinkRights& linkRights() override;
        EnrolmentQuery query;

    private:
        fabrication::GridLinkRights _rights;
    };

    class TemplateGrid : public fabrication::SimpleGridEntry {
    public:
        class Using : public fabrication::SubQuery {
        public:
            explicit Using(fabrication::ValueContainer& templates);
            fabrication::ReferValue unitOfStudy;
        };
        class TemplateQuery : public fabrication::Query {
        public:
            TemplateQuery();
            CourseRefer course;
            fabrication::ArchivedValue courseArchived;
            fabrication::StringValue name;
            Using using_;
            fabrication::Sort byCourseIdentifier, byCourseName;

        private:
            fabrication::SortBy _identifierTerm, _identifierName, _nameTerm, _nameIdentifier, _nameName;
        };
        explicit TemplateGrid(ViewUnitOfStudyPage& page);
        void viewRecord(var::Identity* identity) override;
        void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                        int selectionState) override;
        TemplateQuery query;
    };

    // The context is the course the unit is seen from, or none.
    static ViewUnitOfStudyPage* create(var::Identity* identity, var::Identity* context);
    static void open(qv::Page& page, var::Identity* identity);
    static void startFromGrid(fabrication::SimpleGridEntry& grid, var::Identity* identity);
    static void startFromGridInContext(fabrication::SimpleGridEntry& grid, var::Identity* identity,
                                       var::Identity* context);

    void dealloc() override;
    com::Object* pageIdentity() override { return _identity; }
    void detail(com::String& out) override { out = _detail; }
    void writeBody(fabrication::SectWriter& section) override;
    void writeActionMenu(fabrication::MenuWriter& menu) override;

    // Another view becomes current and the page refreshes.
    void selectView(int view);
    void editUnit();
    void deleteUnit();

    std::int32_t unit() const { return _identity->identity(); }
    var::Identity* context() const { return _context; }
    int currentView() const { return _view; }

    CourseGrid courseGrid;
    ModuleGrid moduleGrid;
    EnrolmentGrid enrolmentGrid;
    TemplateGrid templateGrid;

private:
    ViewUnitOfStudyPage(var::Identity* identity, var::Identity* context);
    void viewClicked(qv::Link* link);
    void editClicked(qv::Link*) { editUnit(); }
    void deleteClicked(qv::Link*) { deleteUnit(); }

    com::Retained<var::Identity> _identity;
    com::Retained<var::Identity> _context;
    com::String _detail;
    com::String _code;
    int _view = Detail;
};

// Links modules to one unit in one transaction, each insert under a savepoint: a module linked
// already is skipped (rolled back to its savepoint, the transaction still good on every server);
// any other failure rolls the whole run back under "Could not add common Unit of Studies". The
// results receive the identities of the links made.
class AddUnitOfStudyModulesThread : public qv::Thread {
public:
    // Autoreleased, bound to the page; the modules as one set, or as the course's folder sets.
    static AddUnitOfStudyModulesThread* create(qv::Page* page, com::Progress* progress, adt::Set<unsigned int>* results,
                                               var::Identity* unit, adt::Set<unsigned int>* modules);
    static AddUnitOfStudyModulesThread* createForCourseModules(qv::Page* page, com::Progress* progress,
                                                               adt::Set<unsigned int>* results, var::Identity* unit,
                                                               adt::Set<CourseModules>* courseModules);
    void dealloc() override;
    int32_t run(com::Progress* progress) override;
    // The work of run, on any thread with a database.
    void addModules();

private:
    AddUnitOfStudyModulesThread(qv::Page* page, adt::Set<unsigned int>* results, var::Identity* unit,
                                adt::Set<unsigned int>* modules, adt::Set<CourseModules>* courseModules);

    com::Retained<adt::Set<unsigned int>> _results;
    com::Retained<var::Identity> _unit;
    com::Retained<adt::Set<unsigned int>> _modules;
    com::Retained<adt::Set<CourseModules>> _courseModules;
};

// The last step of "Add {Module|s} to {UnitOfStudy}": runs the thread each time it becomes the
// fore step; a clean end completes the process, a failure shows on an error page and the page stays.
class AddUnitOfStudyModulesPage : public ThreadStepPage {
public:
    static AddUnitOfStudyModulesPage* create(adt::Set<unsigned int>* results, var::Identity* unit,
                                             adt::Set<unsigned int>* modules);
    static AddUnitOfStudyModulesPage* createForCourseModules(adt::Set<unsigned int>* results, var::Identity* unit,
                                                             adt::Set<CourseModules>* courseModules);
    void dealloc() override;

protected:
    qv::Thread* newThread(com::Progress* progress) override;

private:
    AddUnitOfStudyModulesPage(adt::Set<unsigned int>* results, var::Identity* unit, adt::Set<unsigned int>* modules,
                              adt::Set<CourseModules>* courseModules);

    com::Retained<adt::Set<unsigned int>> _results;
    com::Retained<var::Identity> _unit;
    com::Retained<adt::Set<unsigned int>> _modules;
    com::Retained<adt::Set<CourseModules>> _courseModules;
};

// The delete asks the right of the unit's module grid. Without it "Confirm Delete" is greyed and
// the delete refused (e::AccessDenied "Delete Unit Of Study"), since the page may be drawn after the
// right went.
class DeleteUnitOfStudyModulePage : public fabrication::DeletePage {
public:
    static DeleteUnitOfStudyModulePage* create(var::Identity* identity);
    static void open(fabrication::Entry& grid, var::Identity* identity);

    fabrication::LinkRule deleteRule() override;

    void writeQuestion(fabrication::SectWriter& section, fabrication::FormWriter& form) override;

    UnitOfStudyHasModuleAlter row;

private:
    DeleteUnitOfStudyModulePage();
};

namespace unitofstudypages {
void registerViewPages();
}
