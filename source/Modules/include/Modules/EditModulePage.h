// The edit page of one module (a unit of competency or an accredited module), with its nominal
// and scheduled hours per reporting system and the modules it supersedes.
//
// The page is made autoreleased by its create functions; record, entries, rows and grids are
// members, register records retained until the page deallocates. GUI thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "entries/ChoiceEntries.h"
#include "entries/EditPage.h"
#include "entries/EntryRecord.h"
#include "entries/GridEntry.h"
#include "entries/NumberEntries.h"
#include "entries/ReferOptionEntries.h"
#include "entries/Tga.h"
#include "entries/TgaEntries.h"
#include "pickers/Pickers.h"
#include "recordclasses/alter/ModuleAlter.h"
#include "records/IdentifierValue.h"
#include "records/Record.h"
#include "records/StringValue.h"
#include "values/varVariable.h"

namespace qv {
class Link;
}

// Adds or edits one module. Without a register record, the code typed is looked up among the
// register's accredited modules, then its units; while one is found, the name, type, field of
// education and "Is VET?" entries are locked where they equal the register's and offer its value
// where they differ. With a register record (the import pages), most fields are fixed from it, its
// training package is found or inserted at once (it stays even when the module is discarded), the
// superseded list follows the register's supersession chain and its agreed nominal hours can be
// applied. A variation exists only while it has nominal hours; clearing them deletes it on save.
class EditModulePage : public fabrication::EditPage {
public:
    // By name: the object is the identity holder (empty: adding); without one the number is the
    // module's identity.
    static constexpr const char* FactoryName = "EditModulePage";
    // How many links of the register's supersession chain are followed at most.
    static constexpr int SupersedeDepth = 32;

    // One reporting system's nominal and scheduled hours; the scheduled hours wait for nominal
    // ones.
    class Variation : public fabrication::EntryRecord<EditModulePage> {
    public:
        Variation(EditModulePage& page, ModuleAlter::Variation& child);
        // Either entry may stay empty.
        bool allowsNull(fabrication::Entry*) override { return true; }
        // The scheduled hours field is enabled while the nominal hours are not empty.
        void enableScheduledHours();
        ModuleAlter::Variation& child;
        fabrication::NumberEntry nominalHours;
        fabrication::NumberEntry scheduledHours;
    };

    // One superseded module and whether it is equivalent.
    class Supersede : public fabrication::EntryRecord<EditModulePage> {
    public:
        Supersede(EditModulePage& page, ModuleAlter::Supersede& child);
        bool present() const { return child.record().isPresent(); }
        ModuleAlter::Supersede& child;
        fabrication::BooleanEntry equivalent;
    };

    using Variations = fabrication::EntryRecords<EditModulePage, Variation, ModuleAlter, ModuleAlter::Variation>;
    using Supersedes = fabrication::EntryRecords<EditModulePage, Supersede, ModuleAlter, ModuleAlter::Supersede>;

    class VariationsGrid : public fabrication::GridEntry {
    public:
        explicit VariationsGrid(EditModulePage& page);
        void writeGrid(fabrication::GridWriter& writer) override;
        // The rows in the order of the reporting systems, one for each not restricted.
        std::vector<Variation*> rowsInOrder() const;

    private:
        EditModulePage& _page;
    };

    class SupersedeGrid : public fabrication::GridEntry {
    public:
        explicit SupersedeGrid(EditModulePage& page);
        void writeGridMenu(fabrication::MenuWriter& writer, bool focused) override;
        void writeGrid(fabrication::GridWriter& writer) override;
        // The picker titled "Supersede {}"; its answer comes to supersedeReturned.
        void addSuperseded();
        // Nothing for no module or the module edited; a listed one's row is selected; otherwise a
        // new row, selected.
        void supersedeReturned(std::int32_t module);
        void deleteSelected() { mark(false); }
        void undeleteSelected() { mark(true); }
        // The rows by the superseded module's code, null first, then byte by byte.
        std::vector<Supersede*> rowsInOrder() const;
        Supersede* selectedRow() const;
        Supersede* rowOf(std::int32_t module) const;

    private:
        void addClicked(qv::Link*) { addSuperseded(); }
        void deleteClicked(qv::Link*) { deleteSelected(); }
        void undeleteClicked(qv::Link*) { undeleteSelected(); }
        void pickerReturned(qv::Page* page, com::Object* answer, bool& accepted);
        void mark(bool present);
        void select(std::int32_t module);

        EditModulePage& _page;
    };

    // A module found by its code.
    class SupersedeRefer : public fabrication::Record {
    public:
        SupersedeRefer();
        fabrication::IdentifierValue identifier;
        fabrication::StringValue name;
    };

    // The page of the identity's module, or of a new one when the holder is empty (it then
    // receives the new identity).
    static EditModulePage* create(var::Identity* identity);
    // Adding from a register record: a TgaUnit or a TgaAccreditedModule (assertion "tga").
    static EditModulePage* createFromRegister(var::Identity* identity, fabrication::TgaObject* tga);

    EditModulePage();
    ~EditModulePage() override;
    void dealloc() override;

    void afterLoad() override;
    void afterStore() override;
    // The save asks the right to add modules, or to edit them.
    fabrication::LinkRule saveRule() override;
    void writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
    void entryChangedOwn(fabrication::Entry* entry, bool empty, bool valid) override;
    qv::Page* pageFor(fabrication::Entry* entry, int action, int argument) override;

    // The register's agreed hours into the nominal hours, as a change of that entry.
    void applyAgreedHours();
    // The current match of the code, null when none.
    fabrication::TgaObject* match() const { return _match; }
    fabrication::TgaObject* registerRecord() const { return _register.get(); }
    bool fromRegister() const { return _register.get() != nullptr; }
    bool packageFixed() const { return _packageFixed; }
    ModuleAlter::Supersede* supersedeOf(std::int32_t module) const;

    ModuleAlter record;
    fabrication::TgaIdentifierEntry code;
    fabrication::TgaNameEntry name;
    PackageEntry package;
    ModuleEntry basedOn;
    fabrication::ChoiceEntry reportAs;
    fabrication::ChoiceEntry countAs;
    fabrication::TgaCodeEntry type;
    fabrication::NumberEntry nominalHours;
    fabrication::NumberEntry scheduledHours;
    fabrication::TgaCodeEntry fieldOfEducation;
    fabrication::TgaIsVetEntry isVet;
    fabrication::ReferEntryAsOption defaultDeliveryMethod;
    fabrication::ReferEntryAsOption defaultAssessmentMethod;
    Variations variations;
    Supersedes supersedes;
    VariationsGrid variationsGrid;
    SupersedeGrid supersedeGrid;

private:
    void loadFromRegister();
    void findOrInsertPackage();
    // Every module reachable through the register's supersessions of the unit the register is on
    // now; `path` holds the codes of the units on the way to it, so that a loop ends.
    void addRegisterSupersedes(bool equivalentSoFar, std::vector<std::string>& path);
    void lookUpCode(const com::String& text);
    void recomputeMatches();
    void applyClicked(qv::Link*) { applyAgreedHours(); }

    com::Retained<fabrication::TgaObject> _register;
    com::Retained<fabrication::TgaAccreditedModule> _accreditedLookup;
    com::Retained<fabrication::TgaUnit> _unitLookup;
    fabrication::TgaObject* _match = nullptr;
    // The variations shown, in the order of the reporting systems.
    std::vector<ModuleAlter::Variation*> _shownVariations;
    bool _packageFixed = false;
    bool _fieldOfEducationFixed = false;
    bool _isVetFixed = false;
};
