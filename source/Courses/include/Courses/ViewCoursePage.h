// The view of one course, the way the whole program opens a course ("ViewCoursePage" by name,
// the course as the number). Its body is the grid of the course's common modules: the folders in
// their order, each followed by the modules placed in it. From the grid folders are added,
// renamed, moved up and down and deleted, and common modules added to a folder (the master-list
// picker, then the add page in one process), moved between folders, viewed and deleted.
//
// Moving common modules to another folder is all or nothing: every selected row is updated in one
// transaction, so a module the target folder already holds (a duplicate) or a row another user
// changed moves none of them, and the failure shows on an error page. Folder moves run in a
// transaction of their own inside the sequence value, which names the table and the sequence in
// the failure.
//
// The grid's rights are the course entry's rights for the rows of a course: all denied when
// viewing courses is, view only when adding and editing courses are both denied. The page retains
// the course's identity; the grid and its queries are members. GUI thread only.
#pragma once

#include <cstdint>

#include "Courses/CourseModulePages.h"
#include "ViewPage/ViewPage.h"
#include "containers/adtSet.h"
#include "entries/FolderGridEntry.h"
#include "recordclasses/References.h"
#include "records/IdentifierValue.h"
#include "records/Query.h"
#include "records/ScalarValues.h"
#include "records/SequenceValue.h"
#include "records/StringValue.h"
#include "values/varVariable.h"

namespace qv {
class Link;
}

class ViewCoursePage : public ViewPage {
public:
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
        void openItem(var::Identity* identity) override { viewItem(identity); }
        bool itemRowObject(com::Object*& out) override;
        // The folder editor adding into the course; the folder saved is selected on return.
        void addFolderRecord(var::Identity* identity) override;
        void editFolder(var::Identity* identity) override;
        void deleteFolder(var::Identity* identity) override;

        // The one selected folder row one place up or down; a failure shows on an error page.
        void moveFolder(bool up);
        // The folders of the course, that of the whole selection disabled, under the link.
        void showMoveToMenu(qv::Link* link);
        // Every selected module row into the folder, in one transaction; nothing happens while a
        // folder row is selected.
        void moveToFolder(int folder, com::Object* object);

        FolderQuery folders;
        ItemQuery items;

    private:
        void newFolderClicked(qv::Link*) { addFolder(); }
        void folderEditClicked(qv::Link*);
        void moveUpClicked(qv::Link*) { moveFolder(true); }
        void moveDownClicked(qv::Link*) { moveFolder(false); }
        void moveToClicked(qv::Link* link) { showMoveToMenu(link); }
        void folderDeleteClicked(qv::Link*);
        void modulesAdded(qv::Page* parent, com::Object* answer, bool& accepted);
        // The one selected folder row, 0 unless exactly one folder row is selected.
        std::int32_t oneFolder() const;

        ViewCoursePage& _page;
    };

    // Autoreleased.
    static ViewCoursePage* create(var::Identity* course);
    // Started in a new page process from a grid or an entry of the opening page.
    static void open(fabrication::EntryStart& start, var::Identity* course);

    void dealloc() override;
    void writeBody(fabrication::SectWriter& writer) override;
    com::Object* pageIdentity() override { return _course; }

    var::Identity* course() const { return _course; }
    ModuleGrid& moduleGrid() { return _moduleGrid; }

protected:
    explicit ViewCoursePage(var::Identity* course);

private:
    com::Retained<var::Identity> _course;
    ModuleGrid _moduleGrid;
};
