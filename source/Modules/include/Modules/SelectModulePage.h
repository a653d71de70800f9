// The module picker: the page with which other pages let the user choose one module, or several,
// from the master list. It searches modules by code (prefix) or name (part), by package, and can
// restrict the list to the modules enrolled in one intake or in the intakes of one intake group.
// Modules are added, imported, viewed, edited and deleted from its grid without leaving it; a
// module added or imported there counts as chosen.
//
// The opener gives the answer object, which the page retains until it deallocates: an identity
// holder (one module), a set that receives one module, or a set for several; the choice replaces
// what the holder or set held and completes the page's step. "Cancel" steps back and leaves the
// answer untouched. The wording comes from the opener's title pattern ("Select {}", "Supersede
// {}"...), "{}" standing for the module item name. Its search record, entries and grid are members.
// GUI thread only.
#pragma once

#include <cstdint>

#include "containers/adtSet.h"
#include "entries/EntryPage.h"
#include "entries/SimpleGridEntry.h"
#include "pickers/Pickers.h"
#include "recordclasses/alter/SearchAlter.h"
#include "records/IdentifierValue.h"
#include "records/Query.h"
#include "records/ReferValue.h"
#include "records/StringValue.h"
#include "records/SubQueryValue.h"
#include "values/varVariable.h"

class SelectModulePage : public fabrication::EntryPage {
public:
    // By name: the object is the answer (a var::Identity for one module, an
    // adt::Set<unsigned int> for several), the text the title pattern and a nonzero number keeps
    // the title "Select {a Module}". The ".intoSet" form answers one module into the set; the
    // ".forIntake" and ".forIntakeGroup" forms take the restricting identity as their number.
    static constexpr const char* FactoryName = "SelectModulePage";

    class ModuleGrid : public fabrication::SimpleGridEntry {
    public:
        // The module enrolments of a listed module, with the intake and intake group of their
        // enrolment: what the restrictions test.
        class Enrolled : public fabrication::SubQuery {
        public:
            explicit Enrolled(fabrication::ValueContainer& modules);
            fabrication::ReferValue enrolment;
            fabrication::ReferValue intake;
            fabrication::ReferValue group;
        };

        class ModuleQuery : public fabrication::Query {
        public:
            ModuleQuery();
            fabrication::IdentifierValue identifier;
            fabrication::StringValue name;
            fabrication::ReferValue package;
            Enrolled enrolled;
            fabrication::Sort byIdentifier;
            fabrication::Sort byName;

        private:
            fabrication::SortBy _identifierTerm, _nameTerm, _nameIdentifier;
        };

        ModuleGrid(SelectModulePage& page, bool several);

        void addRecord(var::Identity* identity) override;
        // The module the add link added is chosen.
        void recordReturned(var::Identity* identity) override;
        void deleteRecord(var::Identity* identity) override;
        void editRecord(var::Identity* identity) override;
        void viewRecord(var::Identity* identity) override;
        // Enter or a double click chooses the row.
        void openRecord(var::Identity* identity) override { selectRecord(identity); }
        // Assertions "identity" and "identities" without one.
        void selectRecord(var::Identity* identity) override;
        void selectRecords(adt::Set<unsigned int>* identities) override;
        void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                        int selectionState) override;
        const fabrication::GridLinkRights& linkRights() override;

        // The import pages (other modules', by name) in a process of their own; what they bring
        // back is the answer. Each asks the add right that greys its link first.
        void importUnits();
        void importAccreditedModule();
        void unitsImported(qv::Page* parent, com::Object* answer, bool& accepted);
        void accreditedModuleImported(qv::Page* parent, com::Object* answer, bool& accepted);

        ModuleQuery query;

    private:
        void importUnitsClicked(qv::Link*) { importUnits(); }
        void importAccreditedModuleClicked(qv::Link*) { importAccreditedModule(); }

        SelectModulePage& _page;
        fabrication::GridLinkRights _rights;
    };

    // One module into the holder; a search text is put into the module entry as typed.
    static SelectModulePage* create(var::Identity* answer, const com::String& searchText, const com::String& pattern,
                                    bool keepTitle);
    // One module among those enrolled in the intake, or in an intake of the group.
    static SelectModulePage* createForIntake(var::Identity* answer, std::int32_t intake, const com::String& pattern,
                                             bool keepTitle);
    static SelectModulePage* createForIntakeGroup(var::Identity* answer, std::int32_t intakeGroup,
                                                  const com::String& pattern, bool keepTitle);
    // One module, into the set (emptied first).
    static SelectModulePage* createIntoSet(adt::Set<unsigned int>* answer, const com::String& pattern, bool keepTitle);
    // Several modules, replacing the set's contents.
    static SelectModulePage* createMany(adt::Set<unsigned int>* answer, const com::String& pattern, bool keepTitle);
    // createMany in a process of its own whose completion is the grid's: the grid receives the set
    // with the chosen modules (they come back highlighted).
    static void startMultiple(fabrication::SimpleGridEntry& grid, adt::Set<unsigned int>* answer,
                              const com::String& pattern, bool keepTitle);

    ~SelectModulePage() override;
    void dealloc() override;
    // Enter in the module entry: a module chosen there is the answer at once, typed text searches;
    // the package entry searches.
    void advanceFrom(fabrication::Entry* entry) override;
    void detail(com::String& out) override { out = com::String("from Master list"); }
    void writeBody(fabrication::SectWriter& writer) override;
    void writeActionMenu(fabrication::MenuWriter& writer) override;
    void title(com::String& out) override;
    // The package entry's picker is the package selection page (by name).
    qv::Page* pageFor(fabrication::Entry* entry, int action, int argument) override;

    // The answer becomes the identities (a page for one module takes the first) and the page
    // completes its step; nothing happens for none.
    void choose(const adt::Set<unsigned int>& identities);
    void chooseOne(std::int32_t identity);
    void cancel() { previousStep(); }

    bool several() const { return _severalSet != nullptr; }
    const com::String& pattern() const { return _pattern; }
    ModuleEntry& moduleEntry() { return _moduleEntry; }
    PackageEntry& packageEntry() { return _packageEntry; }
    ModuleGrid& grid() { return _grid; }

private:
    SelectModulePage(var::Identity* answer, adt::Set<unsigned int>* oneSet, adt::Set<unsigned int>* severalSet,
                     const com::String& pattern, bool keepTitle);
    void searchClicked(qv::Link*) { refresh(); }
    void cancelClicked(qv::Link*) { cancel(); }

    com::String _pattern;
    bool _keepTitle;
    com::Retained<var::Identity> _answer;
    com::Retained<adt::Set<unsigned int>> _oneSet;
    com::Retained<adt::Set<unsigned int>> _severalSet;
    std::int32_t _intake = 0;
    std::int32_t _intakeGroup = 0;
    SearchAlter _search;
    ModuleEntry _moduleEntry;
    PackageEntry _packageEntry;
    ModuleGrid _grid;
};
