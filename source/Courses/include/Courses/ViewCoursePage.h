// The view of one course, the way the whole program opens a course ("ViewCoursePage" by name,
// the course as the number; "ViewCoursePage.openOnTemplates" on its templates tab). A header of
// the code, with a link to the national training register's page of the code when the register
// data knows it as an accredited course, a qualification or a skill set, and the name; then five
// tabs, of which only the chosen one is written (and its grids queried): the detail with the
// superseded courses, the common modules (with the units of study of a loan course), the
// templates, the pricings and the study modes.
//
// The common-module grid: the folders in their order, each followed by the modules placed in it.
// From the grid folders are added, renamed, moved up and down and deleted, and common modules
// added to a folder (the master-list picker, then the add page in one process), moved between
// folders, viewed and deleted.
//
// Moving common modules to another folder is all or nothing: every selected row is updated in one
// transaction, so a module the target folder already holds (a duplicate) or a row another user
// changed moves none of them, and the failure shows on an error page. Folder moves run in a
// transaction of their own inside the sequence value, which names the table and the sequence in
// the failure.
//
// The page's own links follow the course entry's rights; the grids of the course's own rows
// (folders and common modules, units of study, pricings, study modes) its rights for the rows of
// a course: all denied when viewing courses is denied, view only when adding and editing courses
// are both denied. The superseded courses follow the course rights, the templates the course
// template rights. The page retains the course's identity; the grids, tabs and queries are
// members. GUI thread only.
#pragma once

#include <cstdint>

#include "Courses/CourseModulePages.h"
#include "ViewPage/ViewPage.h"
#include "containers/adtSet.h"
#include "entries/FolderGridEntry.h"
#include "entries/SimpleGridEntry.h"
#include "recordclasses/References.h"
#include "records/ChoiceValues.h"
#include "records/ClassificationValue.h"
#include "records/IdentifierValue.h"
#include "records/LongValues.h"
#include "records/Query.h"
#include "records/ScalarValues.h"
#include "records/SequenceValue.h"
#include "records/StringValue.h"
#include "records/SubQueryValue.h"
#include "values/varVariable.h"

namespace framework {
class ModelOfTable;
class ModelOfTableRefer;
class ModelOfTableString;
}  // namespace framework
namespace qv {
class Link;
}

class ViewCoursePage : public ViewPage {
public:
    fabrication::Right pageRight() override;
    static constexpr const char* FactoryName = "ViewCoursePage";

    class ModuleGrid : public fabrication::FolderGridEntry {
    public:
        using FolderQuery = CourseFolderQuery;
        class ItemQuery : public fabrication::Query {
        public:
            ItemQuery();
            ~ItemQuery() override;
            fabrication::ReferValue courseFolder;
            ModuleRefer module;
            fabrication::NumberValue nominalHours;
            fabrication::Sort byIdentifier;
            fabrication::Sort byName;

        private:
            fabrication::SortBy _identifierTerm, _nameTerm, _nameIdentifier;
        };

        explicit ModuleGrid(ViewCoursePage& page);

        void writeGridMenu(fabrication::MenuWriter& writer, bool focused) override;
        // Several modules at once: the master-list picker, then the add page.
        void addItem(var::Identity* folder) override;
        void addItemsTo(var::Identity* folder, adt::Set<unsigned int>* identities) override;
        void deleteItem(var::Identity* identity) override;
        void deleteItems(adt::Set<unsigned int>* identities) override;
        void viewItem(var::Identity* identity) override;
        bool itemRowObject(com::Object*& out) override;
        // The folder editor adding into the course; the folder saved is selected on return.
        void addFolderRecord(var::Identity* identity) override;
        void editFolder(var::Identity* identity) override;
        void deleteFolder(var::Identity* identity) override;

        // The one selected folder row one place up or down, refused first without the right to edit
        // courses (the links' right, asked at the click); a failure shows on an error page.
        void moveFolder(bool up);
        // The folders of the course, that of the whole selection disabled, under the link.
        void showMoveToMenu(qv::Link* link);
        // Every selected module row into the folder, in one transaction; nothing happens while a
        // folder row is selected.
        void moveToFolder(int folder, com::Object* object);

        FolderQuery folders;
        ItemQuery items;

    private:
        // Each asks the course's rights that grey its link, at the click.
        void newFolderClicked(qv::Link*);
        void folderEditClicked(qv::Link*);
        void moveUpClicked(qv::Link*) { moveFolder(true); }
        void moveDownClicked(qv::Link*) { moveFolder(false); }
        void moveToClicked(qv::Link* link);
        void folderDeleteClicked(qv::Link*);
        void modulesAdded(qv::Page* parent, com::Object* answer, bool& accepted);
        // The one selected folder row, 0 unless exactly one folder row is selected.
        std::int32_t oneFolder() const;

        ViewCoursePage& _page;
    };

    // The course's units of study (loan courses), several added at once.
    class UnitOfStudyGrid : public fabrication::SimpleGridEntry {
    public:
        class UnitQuery : public fabrication::Query {
        public:
            UnitQuery();
            ~UnitQuery() override;
            fabrication::ReferValue course;
            UnitOfStudyRefer unitOfStudy;
            fabrication::Sort byIdentifier;
            fabrication::Sort byName;

        private:
            fabrication::SortBy _identifierTerm, _nameTerm, _nameIdentifier;
        };
        explicit UnitOfStudyGrid(ViewCoursePage& page);
        // The master-list picker, then the add page, in one process.
        void addRecordsTo(adt::Set<unsigned int>* identities) override;
        void deleteRecord(var::Identity* identity) override;
        // The unit of study's own view.
        void viewRecord(var::Identity* identity) override;
        bool rowObject(com::Object*& out) override;
        void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                        int selectionState) override;
        const fabrication::GridLinkRights& linkRights() override;

        UnitQuery query;

    private:
        ViewCoursePage& _page;
        fabrication::GridLinkRights _rights;
    };

    // The courses this one supersedes, each opening its own view.
    class SupersedeGrid : public fabrication::SimpleGridEntry {
    public:
        class SupersedeQuery : public fabrication::Query {
        public:
            SupersedeQuery();
            ~SupersedeQuery() override;
            fabrication::ReferValue course;
            CourseRefer supersedes;
            fabrication::Sort byIdentifier;
            fabrication::Sort byName;

        private:
            fabrication::SortBy _identifierTerm, _nameTerm, _nameIdentifier;
        };
        explicit SupersedeGrid(ViewCoursePage& page);
        void viewRecord(var::Identity* identity) override;
        std::int32_t rowIdentity() override { return query.supersedes.identity(); }
        void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                        int selectionState) override;
        const fabrication::GridLinkRights& linkRights() override;

        SupersedeQuery query;

    private:
        fabrication::GridLinkRights _rights;
    };

    // The course's rows of one table by name, with the standard links: a new row belongs to the
    // course.
    class NamedQuery : public fabrication::Query {
    public:
        NamedQuery(framework::ModelOfTable* table, framework::ModelOfTableRefer* courseColumn,
                   framework::ModelOfTableString* nameColumn, const char* sortTitle);
        ~NamedQuery() override;
        fabrication::ReferValue course;
        fabrication::StringValue name;
        fabrication::Sort byName;

    private:
        fabrication::SortBy _nameTerm;
    };

    // The course's templates, with the clone of one and the copies of another course's.
    class TemplateGrid : public fabrication::SimpleGridEntry {
    public:
        explicit TemplateGrid(ViewCoursePage& page);
        void addRecord(var::Identity* identity) override;
        void deleteRecord(var::Identity* identity) override;
        void editRecord(var::Identity* identity) override;
        void viewRecord(var::Identity* identity) override;
        // Add, the two clone links, then View, Edit, Delete and the sort menu.
        void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                        int selectionState) override;
        const fabrication::GridLinkRights& linkRights() override;

        // The editor on a new template copied from the one selected row; nothing otherwise.
        void cloneSelected();
        // The picker of the courses to copy templates from; its answer goes to cloneFrom.
        void chooseCourseToCloneFrom();
        // Every template of the source course with exactly one module row, copied one transaction
        // each onto this course with its common module's folder and module; the unit rows whose
        // unit of study belongs to this course go with it, the others are left out and counted.
        // A failure ends the loop with the copies made so far kept. The number of copies.
        int cloneFrom(std::int32_t sourceCourse, int& unitsLeftOut);

        NamedQuery query;
        // Whether the course has exactly one common-module row, as the last build read it.
        bool cloneFromCourseAvailable = false;

    private:
        void cloneClicked(qv::Link*)
        {
            refuseDenied(fabrication::GridLinkRights::Add, "Clone {CourseTemplate-}");
            cloneSelected();
        }
        void cloneFromCourseClicked(qv::Link*)
        {
            refuseDenied(fabrication::GridLinkRights::Add, "Clone {CourseTemplate-|s} from another {Course}");
            chooseCourseToCloneFrom();
        }
        void courseChosen(qv::Page*, com::Object* answer, bool&);

        ViewCoursePage& _page;
        fabrication::GridLinkRights _rights;
    };

    class PricingGrid : public fabrication::SimpleGridEntry {
    public:
        explicit PricingGrid(ViewCoursePage& page);
        void addRecord(var::Identity* identity) override;
        void deleteRecord(var::Identity* identity) override;
        void editRecord(var::Identity* identity) override;
        void viewRecord(var::Identity* identity) override;
        const fabrication::GridLinkRights& linkRights() override;

        NamedQuery query;

    private:
        ViewCoursePage& _page;
        fabrication::GridLinkRights _rights;
    };

    class StudyModeGrid : public fabrication::SimpleGridEntry {
    public:
        class StudyModeQuery : public fabrication::Query {
        public:
            StudyModeQuery();
            ~StudyModeQuery() override;
            fabrication::ReferValue course;
            StudyModeRefer studyMode;
            fabrication::StringValue load;
            fabrication::StringValue duration;
            fabrication::Sort byName;

        private:
            fabrication::SortBy _nameTerm;
        };
        explicit StudyModeGrid(ViewCoursePage& page);
        void addRecord(var::Identity* identity) override;
        void deleteRecord(var::Identity* identity) override;
        void editRecord(var::Identity* identity) override;
        void viewRecord(var::Identity* identity) override;
        const fabrication::GridLinkRights& linkRights() override;

        StudyModeQuery query;

    private:
        ViewCoursePage& _page;
        fabrication::GridLinkRights _rights;
    };

    // The course with the number of its common-module rows and of its templates.
    class CourseQuery : public ViewPage::ArchivedQuery {
    public:
        class Modules : public fabrication::SubQuery {
        public:
            explicit Modules(fabrication::ValueContainer& courses);
            fabrication::ReferValue module;
        };
        class Templates : public fabrication::SubQuery {
        public:
            explicit Templates(fabrication::ValueContainer& courses);
            fabrication::StringValue name;
        };
        CourseQuery();
        ~CourseQuery() override;

        fabrication::ClassificationValue anzsco;
        CourseRefer basedOn;
        fabrication::ChoiceValue countAs;
        fabrication::NumberValue defaultUniqueSupervisedHours;
        fabrication::ClassificationValue fieldOfEducation;
        fabrication::IdentifierValue identifier;
        fabrication::BooleanValue isVet;
        fabrication::ClassificationValue levelOfEducation;
        fabrication::StringValue name;
        fabrication::NumberValue nominalHours;
        PackageRefer package;
        fabrication::ClassificationValue recognition;
        fabrication::ChoiceValue reportAs;
        fabrication::MemoValue suggestedWords;
        fabrication::BooleanValue vetFeeHelp;
        Modules modules;
        fabrication::CountOf moduleCount;
        Templates templates;
        fabrication::CountOf templateCount;
    };

    // One tab of the five, written by the page.
    class Tab : public ViewPageTab {
    public:
        Tab(ViewCoursePage& page, const char* text, int number) : ViewPageTab(page, text), index(number) {}
        void write(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
        const int index;
    };

    static constexpr int DetailTab = 0;
    static constexpr int ModulesTab = 1;
    static constexpr int TemplatesTab = 2;
    static constexpr int PricingsTab = 3;
    static constexpr int StudyModesTab = 4;

    // Autoreleased, on the common modules.
    static ViewCoursePage* create(var::Identity* course);
    // Started in a new page process from a grid or an entry of the opening page.
    static void open(fabrication::EntryStart& start, var::Identity* course);
    // The same on the templates tab.
    static ViewCoursePage* createOnTemplates(var::Identity* course);
    static void openOnTemplates(fabrication::EntryStart& start, var::Identity* course);

    // The register's public page of a code ("<site>/Training/Details/<code>").
    static com::String registerAddress(const com::String& code);

    void dealloc() override;
    void writeBody(fabrication::SectWriter& writer) override;
    void writeActionMenu(fabrication::MenuWriter& menu) override;
    com::Object* pageIdentity() override { return _course; }
    // The code and the name.
    void detail(com::String& out) override { out = _detail; }

    // The text shown on the Attention panel once the page is built again (a page that returns to
    // it builds its menus afresh, which would drop a panel shown before).
    void showAfterBuild(const com::String& text);
    void didBecomeFore() override;
    // The tab's content (DetailTab to StudyModesTab).
    void writeTab(int index, fabrication::SectWriter& section, fabrication::FormWriter& form);
    // Opens the register's page of the course's code with the system's web browser.
    void openRegister();
    void chooseTab(int index);
    int currentTabIndex() const;
    // Whether a build is still to offer the copies of another course's templates.
    bool cloneOnOpen() const { return _cloneOnOpen; }
    // Whether the last build found the code in the register data.
    bool registerLinked() const { return _registerLinked; }

    var::Identity* course() const { return _course; }
    ModuleGrid& moduleGrid() { return _moduleGrid; }
    PricingGrid& pricingGrid() { return _pricingGrid; }
    TemplateGrid& templateGrid() { return _templateGrid; }
    StudyModeGrid& studyModeGrid() { return _studyModeGrid; }
    SupersedeGrid& supersedeGrid() { return _supersedeGrid; }
    UnitOfStudyGrid& unitOfStudyGrid() { return _unitOfStudyGrid; }

protected:
    explicit ViewCoursePage(var::Identity* course, int tab = ModulesTab);

private:
    void registerClicked(qv::Link*) { openRegister(); }
    void editClicked(qv::Link*);
    void deleteClicked(qv::Link*);
    void writeDetail(fabrication::SectWriter& section, fabrication::FormWriter& form);
    void writeModules(fabrication::SectWriter& section, fabrication::FormWriter& form);

    com::Retained<var::Identity> _course;
    com::String _detail;
    com::String _code;
    bool _loanCourse = false;
    bool _registerLinked = false;
    bool _cloneOnOpen = false;
    com::String _notice;
    ModuleGrid _moduleGrid;
    PricingGrid _pricingGrid;
    TemplateGrid _templateGrid;
    StudyModeGrid _studyModeGrid;
    SupersedeGrid _supersedeGrid;
    UnitOfStudyGrid _unitOfStudyGrid;
    Tab* _tabs[5] = {};
};
