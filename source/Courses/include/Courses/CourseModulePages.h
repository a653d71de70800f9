// The common modules of a course: the rows of CourseFolderHasModule that place one module in one
// folder of the course. The pages that add such rows (a progress page over a worker thread), that
// delete one row or several rows of one course, and the picker with which other pages choose
// modules from a course's folders.
//
// Adding runs in one transaction on a write command of the thread's own. A module already in the
// folder is skipped: its insert runs under a savepoint that is rolled back on the duplicate, since
// PostgreSQL would otherwise abort the whole transaction at the first failed statement. Any other
// failure (a module or folder deleted meanwhile, a lost connection) rolls back the whole run, so
// no row of it remains, and reaches the page as the thread's error with "Could not add common
// modules". The identities of the rows inserted go into the result set, which the page's caller
// reads only once the process has completed; a new run empties it first.
//
// The picker answers with CourseModules: in its multiple form one per folder holding chosen
// modules, in grid order; in its single form one module and its folder. From the master list it
// answers modules that need not be common modules of the course yet, with a folder chosen after.
//
// The pages retain their identities, sets and answers; records, grids and queries are members.
// GUI thread only, apart from the add thread's run.
#pragma once

#include <cstdint>

#include "Courses/CourseFolderPages.h"
#include "containers/adtSet.h"
#include "entries/DeletePage.h"
#include "entries/EntryPage.h"
#include "entries/FolderGridEntry.h"
#include "recordclasses/References.h"
#include "recordclasses/alter/CourseFolderHasModuleAlter.h"
#include "records/IdentifierValue.h"
#include "records/Query.h"
#include "records/RecordChildren.h"
#include "records/ReverseValue.h"
#include "records/SequenceValue.h"
#include "records/StringValue.h"
#include "system/comProgress.h"
#include "toolkit/qvLightbox.h"
#include "toolkit/qvPage.h"
#include "values/varVariable.h"

namespace fabrication {
class Entry;
}
namespace qv {
class Link;
}

// The folders of the folder grids of common modules, in sequence order (one sort, so no "Sort by"
// for them).
class CourseFolderQuery : public fabrication::Query {
public:
    CourseFolderQuery();
    ~CourseFolderQuery() override;
    fabrication::ReferValue course;
    fabrication::StringValue name;
    fabrication::SequenceValue sequence;
    fabrication::Sort bySequence;

private:
    fabrication::SortBy _sequenceTerm;
};

// Inserts one CourseFolderHasModule row for each module of the set into the folder, in the set's
// order, skipping the modules the folder already holds. Retains the identities and both sets.
class AddCourseModulesThread : public qv::Thread {
public:
    // Autoreleased, bound to the page.
    static AddCourseModulesThread* create(qv::Page* page, com::Progress* progress, adt::Set<unsigned int>* results,
                                          var::Identity* course, var::Identity* folder,
                                          adt::Set<unsigned int>* modules);
    void dealloc() override;

    int32_t run(com::Progress* progress) override;
    // The work of run, on any thread with a database (the benchmark calls it directly).
    void addModules();

private:
    AddCourseModulesThread(qv::Page* page, adt::Set<unsigned int>* results, var::Identity* course,
                           var::Identity* folder, adt::Set<unsigned int>* modules);

    com::Retained<var::Identity> _course;
    com::Retained<var::Identity> _folder;
    com::Retained<adt::Set<unsigned int>> _results;
    com::Retained<adt::Set<unsigned int>> _modules;
};

// The last step of "Add {Module|s} to {Course}": runs the thread each time it becomes the fore
// step; a clean end moves the process on, a failure shows on an error page and the page stays.
class AddCourseModulesPage : public qv::Page {
public:
    static constexpr const char* FactoryName = "AddCourseModulesPage";

    // Autoreleased; meant as the step after a module picker that fills the module set.
    static AddCourseModulesPage* create(adt::Set<unsigned int>* results, var::Identity* course, var::Identity* folder,
                                        adt::Set<unsigned int>* modules);
    void dealloc() override;

    qv::Document* makeDocument(qv::Glyph*& focus) override;
    qv::Menu* makeActionMenu() override;
    qv::Thread* makeThread() override;
    void threadDidFinish(e::Trace* trace) override;
    // Going back from this step lets the next coming forward run the thread again.
    void stepUndone() override;

    void cancel() { previousStep(); }
    // The identities of the rows the last run inserted.
    adt::Set<unsigned int>* results() const { return _results; }

private:
    AddCourseModulesPage(adt::Set<unsigned int>* results, var::Identity* course, var::Identity* folder,
                         adt::Set<unsigned int>* modules);
    void cancelClicked(qv::Link*) { cancel(); }

    com::Retained<var::Identity> _course;
    com::Retained<var::Identity> _folder;
    com::Retained<adt::Set<unsigned int>> _results;
    com::Retained<adt::Set<unsigned int>> _modules;
    com::Retained<com::Progress> _progress;
    bool _pending = true;
};

// Deletes one common-module row; the module itself stays.
class DeleteCourseModulePage : public fabrication::DeletePage {
public:
    static constexpr const char* FactoryName = "DeleteCourseModulePage";

    // Autoreleased.
    static DeleteCourseModulePage* create(var::Identity* identity);
    static void open(fabrication::Entry& grid, var::Identity* identity);
    // Pushed on the page, whose process steps back once the row is deleted.
    static void pushThenBack(qv::Page& page, var::Identity* identity);

    ~DeleteCourseModulePage() override;
    void writeQuestion(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
    // The course's delete right, inside the transaction before anything is deleted.
    fabrication::LinkRule deleteRule() override;

    CourseFolderHasModuleAlter& row() { return _row; }

private:
    DeleteCourseModulePage();

    CourseFolderHasModuleAlter _row;
};

// Deletes the chosen common-module rows of one course in one transaction: one refusal deletes
// none. Identities that are not rows of this course are left alone; a chosen row that no longer
// exists shows as not found, with only "Cancel" to go on.
class DeleteMultipleCourseModulesPage : public fabrication::DeleteMultiplePage {
public:
    fabrication::LinkRule deleteRule() override;
    static constexpr const char* FactoryName = "DeleteMultipleCourseModulesPage";

    // One CourseFolderHasModule row under the course.
    class Module : public fabrication::RecordChild<fabrication::Record> {
    public:
        explicit Module(fabrication::Record& course);
        ModuleRefer module;
    };

    // The set is copied.
    static DeleteMultipleCourseModulesPage* create(var::Identity* course, adt::Set<unsigned int>* identities);
    static void open(fabrication::EntryStart& start, var::Identity* course, adt::Set<unsigned int>* identities);

    ~DeleteMultipleCourseModulesPage() override;
    void dealloc() override;
    void writeBody(fabrication::SectWriter& writer) override;
    void writeActionMenu(fabrication::MenuWriter& writer) override;
    void writeQuestion(fabrication::SectWriter& section, fabrication::FormWriter& form) override;

    // The first chosen row that was not found, 0 when all were.
    std::int32_t missing() const { return _missing; }

    fabrication::Record course;
    fabrication::IdentifierValue identifier;
    fabrication::StringValue name;
    fabrication::RecordChildren<fabrication::Record, Module> modules;

protected:
    void loadChildren(std::int32_t parentIdentity) override;

private:
    DeleteMultipleCourseModulesPage();
    void cancelClicked(qv::Link*) { cancel(); }

    com::Retained<var::Identity> _course;
    com::Retained<adt::Set<unsigned int>> _chosen;
    std::int32_t _missing = 0;
};

// The common modules of a course under their folders, for choosing; or modules of the master list
// with a folder of the course. A step of the caller's process.
class SelectCourseModulesPage : public fabrication::EntryPage {
public:
    // The course's folders in sequence order, each followed by the modules placed in it. Folder
    // rows cannot be chosen; module rows are keyed by the module.
    class ModuleGrid : public fabrication::FolderGridEntry {
    public:
        using FolderQuery = CourseFolderQuery;
        // The course's common-module row of the module.
        class Placed : public fabrication::ReverseValue {
        public:
            explicit Placed(fabrication::ValueContainer& modules);
            fabrication::ReferValue courseFolder;
        };
        class ItemQuery : public fabrication::Query {
        public:
            ItemQuery();
            ~ItemQuery() override;
            fabrication::IdentifierValue identifier;
            Placed placed;
            fabrication::StringValue name;
            fabrication::Sort byIdentifier;
            fabrication::Sort byName;

        private:
            fabrication::SortBy _identifierTerm, _nameTerm, _nameIdentifier;
        };

        ModuleGrid(SelectCourseModulesPage& page, bool single);

        void writeGridMenu(fabrication::MenuWriter& writer, bool focused) override;
        bool folderRowsSelectable() override { return false; }
        // The page's choice from the selected rows.
        void selectItems(adt::Set<unsigned int>* identities) override;

        FolderQuery folders;
        ItemQuery items;

    private:
        SelectCourseModulesPage& _page;
    };

    // Several modules, one CourseModules a folder into the results (assertions "course",
    // "results").
    static SelectCourseModulesPage* create(var::Identity* course, adt::Set<CourseModules>* results,
                                           const com::String& pattern, bool fixedTitle);
    // One module and its folder into the answer (assertions "course", "answer").
    static SelectCourseModulesPage* createSingle(var::Identity* course, CourseModules* answer,
                                                 const com::String& pattern, bool fixedTitle);

    ~SelectCourseModulesPage() override;
    void dealloc() override;
    void detail(com::String& out) override { out = com::String("from Common {Module|s}"); }
    void title(com::String& out) override;
    void writeBody(fabrication::SectWriter& writer) override;
    void writeActionMenu(fabrication::MenuWriter& writer) override;

    // The selected module rows become the answer and the step completes.
    void chooseSelected();
    // The master-list picker and then the folder picker of this course, in a process of their own.
    void masterList();
    void masterListReturned(qv::Page* parent, com::Object* answer, bool& accepted);
    void cancel() { previousStep(); }

    bool single() const { return _single; }
    const com::String& pattern() const { return _pattern; }
    ModuleGrid& grid() { return _grid; }

private:
    SelectCourseModulesPage(var::Identity* course, CourseModules* answer, adt::Set<CourseModules>* results,
                            const com::String& pattern, bool fixedTitle);
    void masterListClicked(qv::Link*) { masterList(); }
    void cancelClicked(qv::Link*) { cancel(); }

    com::String _pattern;
    bool _fixedTitle;
    com::Retained<var::Identity> _course;
    SelectCourseModulesPage::ModuleGrid _grid;
    com::Retained<CourseModules> _answer;
    com::Retained<adt::Set<CourseModules>> _results;
    bool _single;
};

// The course pages of this file under their names in PageFactories.
void registerCourseModulePages();
