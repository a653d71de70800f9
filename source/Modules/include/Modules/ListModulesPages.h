// The two lists of the modules: the everyday list searched by module and training package
// (ManageModulesPage), and the audit list of the modules still in use (ActiveModulesPage), with
// their courses, module enrolments and course templates counted, the register's superseded units
// and versioned codes marked, archiving of several modules at once and an Excel export.
//
// Both share the grid's links: add (the new module's view opens once it is saved), the two
// register imports (the first module they bring is selected), view, edit and delete. The pages
// own their records, entries, queries and grids (members); the active page keeps each module's
// register state for its life, so the register is asked once a module, for the grid and the
// workbook alike, whose drawn columns are one table. Made autoreleased by their create
// functions. GUI thread only.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "Modules/ModulePages.h"
#include "entries/EntryPage.h"
#include "entries/SimpleGridEntry.h"
#include "entries/Tga.h"
#include "io/filePath.h"
#include "pickers/Pickers.h"
#include "recordclasses/References.h"
#include "recordclasses/alter/SearchAlter.h"
#include "records/IdentifierValue.h"
#include "records/Query.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"
#include "records/SubQueryValue.h"
#include "records/SystemValues.h"
#include "toolkit/qvTick.h"

namespace fabrication {
class TableWriter;
}

class ListModulesPage : public fabrication::EntryPage {
public:
    // The code and name both lists show, sorted by code (the first sort) or by name.
    class ModuleQuery : public fabrication::Query {
    public:
        ModuleQuery();
        fabrication::IdentifierValue identifier;
        fabrication::StringValue name;
        fabrication::Sort byIdentifier;
        fabrication::Sort byName;

    private:
        fabrication::SortBy _identifierTerm, _nameTerm, _nameIdentifier;
    };

    // The columns and links both lists have. The query is the subclass's member, made after this
    // base: the subclass adds the shared columns (addSharedColumns) once it is.
    class Grid : public fabrication::SimpleGridEntry {
    public:
        Grid(ListModulesPage& page, ModuleQuery& query, bool several);
        void addSharedColumns();

        void addRecord(var::Identity* identity) override;
        // A module added is viewed at once.
        void recordReturned(var::Identity* identity) override;
        void deleteRecord(var::Identity* identity) override;
        void editRecord(var::Identity* identity) override;
        void viewRecord(var::Identity* identity) override;
        void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                        int selectionState) override;
        const fabrication::GridLinkRights& linkRights() override;

        // The import pages (by name) in a process of their own; the first module they bring back
        // is selected. Each asks the add right that greys its link first.
        void importUnits();
        void importAccreditedModule();
        void unitsImported(qv::Page* parent, com::Object* answer, bool& accepted);
        void accreditedModuleImported(qv::Page* parent, com::Object* answer, bool& accepted);

    private:
        void importUnitsClicked(qv::Link*) { importUnits(); }
        void importAccreditedModuleClicked(qv::Link*) { importAccreditedModule(); }

        ModuleQuery& _modules;
        fabrication::GridLinkRights _rights;
    };

    explicit ListModulesPage(const com::String& title) : EntryPage(title) {}
};

class ManageModulesPage : public ListModulesPage {
public:
    static constexpr const char* FactoryName = "ManageModulesPage";

    class ModuleQuery : public ListModulesPage::ModuleQuery {
    public:
        ModuleQuery();
        fabrication::NumberValue nominalHours;
        fabrication::ReferValue package;
        AssessmentMethodRefer defaultAssessmentMethod;
        DeliveryMethodRefer defaultDeliveryMethod;
    };

    class ModuleGrid : public ListModulesPage::Grid {
    public:
        explicit ModuleGrid(ManageModulesPage& page);
        // The shared links, then "Show {TrainingPlanMethod|s}" while the policy is on.
        void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                        int selectionState) override;
        // The method columns shown as the tick says (never without the policy).
        void showMethods();

        ModuleQuery query;
        qv::TickValue methodsTick;

    private:
        void methodsTicked(qv::Tick*);

        ManageModulesPage& _page;
    };

    static ManageModulesPage* create();

    // A module chosen in the module entry opens its view; typed text and the package search.
    void advanceFrom(fabrication::Entry* entry) override;
    void writeBody(fabrication::SectWriter& writer) override;
    void writeActionMenu(fabrication::MenuWriter& writer) override;
    // The package entry's picker is the package selection page (by name).
    qv::Page* pageFor(fabrication::Entry* entry, int action, int argument) override;

    SearchAlter search;
    ModuleEntry moduleEntry;
    PackageEntry packageEntry;
    ModuleGrid grid;

private:
    ManageModulesPage();
    void searchClicked(qv::Link*) { refresh(); }
};

class ActiveModulesPage : public ListModulesPage {
public:
    static constexpr const char* FactoryName = "ActiveModulesPage";
    static constexpr const char* Title = "Active {Module|s}";
    // What the register says of a module's code.
    enum RegisterState { NotInRegister = 1, CurrentUnit = 2, SupersededUnit = 3 };

    class ModuleQuery : public ListModulesPage::ModuleQuery {
    public:
        ModuleQuery();
        fabrication::ArchivedValue archived;
        ViewModulePage::CourseHolders courses;
        fabrication::CountOf courseCount;
        ViewModulePage::Enrolled enrolments;
        fabrication::CountOf enrolmentCount;
        ViewModulePage::TemplateHolders templates;
        fabrication::CountOf templateCount;
    };

    class ModuleGrid : public ListModulesPage::Grid {
    public:
        explicit ModuleGrid(ActiveModulesPage& page);
        // The record actions: "Unarchive {}" and "Archive {}".
        // Greyed by the edit right, asked again at the click.
        void recordsAction(adt::Set<unsigned int>* identities) override
        {
            refuseDenied(fabrication::GridLinkRights::Edit, "Unarchive {Module|s}");
            unarchiveRecords(identities);
        }
        void otherRecordsAction(adt::Set<unsigned int>* identities) override
        {
            refuseDenied(fabrication::GridLinkRights::Edit, "Archive {Module|s}");
            archiveRecords(identities);
        }
        void unarchiveRecords(adt::Set<unsigned int>* identities);
        void archiveRecords(adt::Set<unsigned int>* identities);
        void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                        int selectionState) override;
        // The drawn columns are the list's columns of the screen, in their order.
        void writeCustomCell(fabrication::GridWriter& writer, const CustomColumn& key) override;
        void writeCustomHeader(fabrication::GridWriter& writer, const CustomColumn& key) override;

        static constexpr int DrawnColumns = 6;
        ModuleQuery query;
        CustomColumn drawnColumns[DrawnColumns];

    private:
        ActiveModulesPage& _page;
    };

    static ActiveModulesPage* create();

    void dealloc() override;
    void writeBody(fabrication::SectWriter& writer) override;
    void writeActionMenu(fabrication::MenuWriter& writer) override;

    // The conditions of the list, then the versioned codes of what it lists.
    void prepare();
    void applyConditions();
    void collectVersionedCodes();
    // Whether the register has the code as a superseded unit; asked once a module for the page's
    // life.
    bool isSuperseded(std::int32_t identity, const com::String& code);
    // Archives (or un-archives) each module that needs it in a transaction of its own; a failure
    // stops the run there, naming the module, the modules done staying done.
    void setArchived(adt::Set<unsigned int>& identities, bool archive);

    void exportToExcel();
    // The workbook written to a new temporary file.
    void writeWorkbook(file::Path& written);
    // The list in the grid's order: the code, the name and the drawn columns.
    void writeTo(fabrication::TableWriter& writer);

    const std::set<std::string>& versionedCodes() const { return _versioned; }
    int registerLookups() const { return _lookups; }

    ModuleGrid grid;

private:
    ActiveModulesPage();
    void searchClicked(qv::Link*) { refresh(); }
    void exportClicked(qv::Link*) { exportToExcel(); }

    std::map<std::int32_t, int> _states;
    com::Retained<fabrication::TgaUnit> _units;
    std::set<std::string> _versioned;
    int _lookups = 0;
};
