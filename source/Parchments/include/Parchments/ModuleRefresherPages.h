// The pages of the module refreshers: the list, the picker, the editor with the grid of the
// refreshers it includes, the view and the delete page: a family of `Shared/RowFamily.h` over the
// table `ModuleRefresher` (`moduleRefresherFamily`). A refresher has no rights of its own: the
// signed-in user's rights on the "module" entry grey the links, and each add, edit and delete asks
// them again when it runs (e::AccessDenied, nothing written).
//
// Each page is a counted object made by its create function (autoreleased); its records and
// entries are members. GUI thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "Shared/RowFamily.h"
#include "entries/ChoiceEntries.h"
#include "entries/EntryRecord.h"
#include "entries/GridEntry.h"
#include "entries/NumberEntries.h"
#include "entries/SimpleGridEntry.h"
#include "entries/TextEntries.h"
#include "pickers/Pickers.h"
#include "recordclasses/Records.h"
#include "records/ChoiceValues.h"
#include "records/Query.h"
#include "records/ScalarValues.h"
#include "values/varVariable.h"

namespace qv {
class Link;
}

// The refreshers as a family: the "module" entry's rights and the pages below.
const RowFamily& moduleRefresherFamily();

// The refreshers with their modules' codes and names, the sorts of both grids.
class ModuleRefresherRows : public fabrication::Query {
public:
    ModuleRefresherRows();
    ~ModuleRefresherRows() override;

    fabrication::StringValue shortName;
    ModuleRefer module;
    ModuleRefresherRefer supersededBy;
    fabrication::Sort byIdentifier;
    fabrication::SortBy byIdentifierTerm;
    fabrication::Sort byName;
    fabrication::SortBy byNameTerm;
    fabrication::SortBy byNameThenIdentifier;
};

// The grid of either list: the family's pages, each asking the module rights again. Its add does
// not start the family's editor at once: a refresher starts from its module, chosen first.
class ModuleRefresherGridBase : public FamilyActions<fabrication::SimpleGridEntry> {
public:
    ModuleRefresherGridBase(fabrication::EntryPage& page, int selection);

    void addRecord(var::Identity* identity) override;

    ModuleRefresherRows query;

private:
    void moduleChosen(qv::Page* page, com::Object* answer, bool& accepted);
};

// The family's list, with no headings: the search field, then the grid.
class ManageModuleRefreshersPage : public ManageRowsPage {
public:
    class ModuleRefresherGrid : public ModuleRefresherGridBase {
    public:
        explicit ModuleRefresherGrid(ManageModuleRefreshersPage& page);
        fabrication::Sort byShortName;
        fabrication::SortBy byShortNameTerm;
        fabrication::SortBy byShortNameThenIdentifier;
    };

    static ManageModuleRefreshersPage* create();

    void writeBody(fabrication::SectWriter& writer) override;

    ModuleRefresherEntry& searchEntry() { return _searchEntry; }
    ModuleRefresherEntry& picker() override { return _searchEntry; }
    ModuleRefresherGrid& grid() override { return _grid; }

private:
    ManageModuleRefreshersPage();

    SearchAlter _search;
    ModuleRefresherEntry _searchEntry;
    ModuleRefresherGrid _grid;
};

// The family's picker, searching as the family's pickers do; not a `PickRowPage`, which requires
// an identity holder, while this page may be opened with no answer and answers nothing.
class SelectModuleRefresherPage : public fabrication::EntryPage, public RowSearch {
public:
    class ModuleRefresherGrid : public ModuleRefresherGridBase {
    public:
        explicit ModuleRefresherGrid(SelectModuleRefresherPage& page);
        void recordReturned(var::Identity* identity) override { selectRecord(identity); }
        void openRecord(var::Identity* identity) override { selectRecord(identity); }
        // Assertion "identity" without one.
        void selectRecord(var::Identity* identity) override;
        void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                        int selectionState) override;

    private:
        SelectModuleRefresherPage& _page;
    };

    // The answer may be null (nothing is answered); the search text goes into the search field.
    static SelectModuleRefresherPage* create(var::Identity* answer, const com::String& searchText,
                                             const com::String& titlePattern, bool keepTitle);

    void dealloc() override;
    void advanceFrom(fabrication::Entry* entry) override;
    void writeBody(fabrication::SectWriter& writer) override;
    void writeActionMenu(fabrication::MenuWriter& writer) override;
    void title(com::String& out) override;
    // The answer takes the refresher and the step completes.
    void choose(std::int32_t refresher);

    const com::String& titlePattern() const { return _titlePattern; }
    ModuleRefresherEntry& searchEntry() { return _searchEntry; }
    ModuleRefresherEntry& picker() override { return _searchEntry; }
    ModuleRefresherGrid& grid() override { return _grid; }

private:
    SelectModuleRefresherPage(var::Identity* answer, const com::String& titlePattern, bool keepTitle);
    void searchClicked(qv::Link*) { refresh(); }
    void cancelClicked(qv::Link*) { previousStep(); }

    com::String _titlePattern;
    bool _keepTitle;
    com::Retained<var::Identity> _answer;
    SearchAlter _search;
    ModuleRefresherEntry _searchEntry;
    ModuleRefresherGrid _grid;
};

// The family's editor: "Save Changes" greyed while the user may not add (or edit) modules, and the
// save refused when the user may not now.
class EditModuleRefresherPage : public EditRowPage {
public:
    // One row of the include grid: the child it stands for, with its optional tick.
    class Include : public fabrication::EntryRecord<EditModuleRefresherPage> {
    public:
        Include(EditModuleRefresherPage& page, ModuleRefresherAlter::Include& child);
        ModuleRefresherAlter::Include& child() const { return _child; }
        bool present() const;

        fabrication::BooleanEntry isOptional;

    private:
        ModuleRefresherAlter::Include& _child;
    };

    class IncludeGrid : public fabrication::GridEntry {
    public:
        explicit IncludeGrid(EditModuleRefresherPage& page);

        void writeGridMenu(fabrication::MenuWriter& writer, bool focused) override;
        void writeGrid(fabrication::GridWriter& writer) override;

        void addInclude();
        // The chosen refresher: nothing for the edited one, its row selected when listed, else a
        // new present child and row.
        void refresherChosen(std::int32_t refresher);
        void deleteSelected() { marked(false); }
        void undeleteSelected() { marked(true); }
        // By the included module's code, byte by byte, a null code first.
        std::vector<Include*> rowsInOrder() const;
        Include* selectedRow() const;

    private:
        void addClicked(qv::Link*) { addInclude(); }
        void deleteClicked(qv::Link*) { deleteSelected(); }
        void undeleteClicked(qv::Link*) { undeleteSelected(); }
        void chosenReturned(qv::Page* page, com::Object* answer, bool& accepted);
        Include* rowOf(std::int32_t refresher) const;
        void marked(bool present);

        EditModuleRefresherPage& _page;
    };

    using Includes = fabrication::EntryRecords<EditModuleRefresherPage, Include, ModuleRefresherAlter,
                                               ModuleRefresherAlter::Include>;

    // The refresher of the identity, or a new one when it holds none (or is null); autoreleased.
    static EditModuleRefresherPage* create(var::Identity* identity);
    // A new refresher of the module: 12 months, the module preset (assertion "module").
    static EditModuleRefresherPage* addWithModule(var::Identity* module);

    void dealloc() override;
    void afterLoad() override;
    void writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
    qv::Page* pageFor(fabrication::Entry* entry, int action, int argument) override;
    bool allowsNull(fabrication::Entry* entry) override;
    // A null short name becomes the empty text.
    void afterStore() override;
    // Not while a present include names the refresher itself (the save is greyed and the form
    // names the include), nor without the right.
    fabrication::LinkRule saveRule() override;
    ModuleRefresherAlter::Include* presentSelfInclude();

    ModuleRefresherAlter& refresher() { return _refresher; }
    fabrication::StringEntry& shortNameEntry() { return _shortName; }
    Includes& includes() { return _includes; }
    IncludeGrid& grid() { return _grid; }

private:
    explicit EditModuleRefresherPage(var::Identity* identity);

    ModuleRefresherAlter _refresher;
    com::Retained<var::Identity> _presetModule;
    ModuleEntry _module;
    fabrication::StringEntry _shortName;
    ModuleRefresherEntry _supersededBy;
    fabrication::NumberEntry _refreshCount;
    fabrication::ChoiceEntry _refreshType;
    Includes _includes;
    IncludeGrid _grid;
};

class ViewModuleRefresherPage : public ViewRowPage {
public:
    class ModuleRefresherQuery : public ViewPage::ArchivedQuery {
    public:
        ModuleRefresherQuery();
        ~ModuleRefresherQuery() override;
        ModuleRefer module;
        fabrication::NumberValue refreshCount;
        fabrication::ChoiceValue refreshType;
        fabrication::StringValue shortName;
        ModuleRefresherRefer supersededBy;
    };

    // The include rows of the viewed refresher; a row opens the included refresher.
    class IncludedGrid : public fabrication::SimpleGridEntry {
    public:
        class Rows : public fabrication::Query {
        public:
            Rows();
            ~Rows() override;
            ModuleRefresherRefer include;
            fabrication::BooleanValue isOptional;
            fabrication::ReferValue refresher;
            fabrication::Sort byIdentifier;
            fabrication::SortBy byIdentifierTerm;
            fabrication::Sort byName;
            fabrication::SortBy byNameTerm;
            fabrication::SortBy byNameThenIdentifier;
        };
        explicit IncludedGrid(ViewModuleRefresherPage& page);
        void viewRecord(var::Identity* identity) override;
        // The view link alone, by the module rights.
        const fabrication::GridLinkRights& linkRights() override;

        Rows query;

    private:
        fabrication::GridLinkRights _rights;
    };

    static ViewModuleRefresherPage* create(std::int32_t refresher);

    void writeBody(fabrication::SectWriter& section) override;

    IncludedGrid& grid() { return _grid; }

private:
    explicit ViewModuleRefresherPage(std::int32_t refresher);

    IncludedGrid _grid;
};

// The family's delete page: "Confirm Delete" greyed while the user may not delete modules, and the
// delete refused when the user may not now.
class DeleteModuleRefresherPage : public DeleteRowPage {
public:
    static DeleteModuleRefresherPage* create(var::Identity* identity);

    void writeQuestion(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
    // The three counts of the rows that still name the refresher, each written even when 0.
    void writeInUse(fabrication::SectWriter& section, fabrication::FormWriter& form,
                    const com::String& constraint) override;

    ModuleRefresherAlter& refresher() { return _refresher; }

private:
    explicit DeleteModuleRefresherPage(var::Identity* identity);

    ModuleRefresherAlter _refresher;
};

// The refresher pages under their names in PageFactories.
void registerModuleRefresherPages();
