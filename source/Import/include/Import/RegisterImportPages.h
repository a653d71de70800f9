// The national training register's import pages: a course from a qualification, a skill set or
// an accredited course, and modules from units or from an accredited module.
//
// Each page searches the register's records of its kind by code prefix and name fragment (both
// ignoring case; within one training package for the kinds that belong to packages), superseded
// records left out until the user asks for them, and lists the hits by code. Choosing a record
// whose code is already the code of one of our rows (Course.identifier or Module.identifier, the
// whole code compared byte for byte) takes that row; otherwise the editor of a new row over the
// record starts by name in a process of its own ("EditCoursePage.createForQualification" and the
// others, "EditModulePage.createFromRegister") and the row it saves is taken. A code that cannot
// be one of our codes (empty, or longer than the column) is refused on the page: a register
// record is outside data, and cutting it could name another row.
//
// The course pages and the accredited module page answer into a var::Identity and complete their
// step with it; an editor cancelled leaves the page open and the identity as it was. The units
// page lets the user tick several units and takes them in the grid's order, one editor after the
// other; a unit whose editor is cancelled is left out, and when every ticked unit is done the page
// completes with the identities taken, in that order, in its adt::Set. "Cancel" completes nothing.
//
// Pages are counted, created autoreleased, and retain their answer until they deallocate; the
// hits, ticks and search texts are members. The register is read on the GUI thread, one search
// cursor at a time (entries/Tga.h). GUI thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "containers/adtSet.h"
#include "core/comObject.h"
#include "core/comString.h"
#include "entries/TgaTrainingPackageField.h"
#include "toolkit/qvPage.h"
#include "toolkit/qvTick.h"
#include "values/comEditText.h"
#include "values/varVariable.h"

namespace fabrication {
class MenuWriter;
}
namespace qv {
class Edit;
class Grid;
class Lay;
class Link;
class Tick;
class Write;
}  // namespace qv

// The kinds of register record the pages import, with what differs between them.
struct RegisterKind {
    enum Kind { Qualification, SkillSet, AccreditedCourse, Unit, AccreditedModule };
    Kind kind;
    // The page's title and the heading of its hits.
    const char* title;
    const char* items;
    // The editor opened by name for a new row, and the number it is opened with.
    const char* editor;
    int editorNumber;
    // Searched within a training package; has a superseded flag; answers modules (else courses).
    bool inPackages;
    bool canBeSuperseded;
    bool answersModules;

    static const RegisterKind& of(Kind kind);
};

// One record found in the register.
struct RegisterHit {
    com::String identifier;
    com::String name;
    bool superseded = false;
};

// The records of the kind whose code starts with the prefix and whose name holds the fragment
// (both ignoring case), by code; within the package when one is given (kinds in packages only);
// superseded ones only when asked for, then marked.
std::vector<RegisterHit> searchRegister(const RegisterKind& kind, const com::String& package,
                                        const com::String& identifierPrefix, const com::String& nameFragment,
                                        bool withSuperseded);

// Our row of the code: 0 when none has exactly this code. A code that cannot be one of ours
// (empty, or longer than the identifier column) answers -1.
std::int32_t existingRowOfCode(const RegisterKind& kind, const com::String& code);
// "The code %s does not fit {Course.identifier}" (or {Module.identifier}), localized.
com::String codeDoesNotFit(const RegisterKind& kind, const com::String& code);

// The search form and the grid of hits that every import page shows; the derived pages say what
// choosing does.
class RegisterImportPage : public qv::Page {
public:
    void dealloc() override;
    qv::Document* makeDocument(qv::Glyph*& focus) override;
    qv::Menu* makeActionMenu() override;
    // Back from an editor that did not complete: it was cancelled.
    void didBecomeFore() override;

    // Runs the search with the form's texts and shows its hits.
    void search();
    void cancel() { cancelProcess(); }

    const RegisterKind& kind() const { return _kind; }
    com::EditText& codeText() { return _code; }
    com::EditText& nameText() { return _name; }
    qv::TickValue& supersededTick() { return _superseded; }
    fabrication::TgaTrainingPackageField* packageField() { return _package.get(); }
    const std::vector<RegisterHit>& hits() const { return _hits; }
    qv::Grid* grid() const { return _grid; }
    bool editing() const { return _editing; }

protected:
    explicit RegisterImportPage(const RegisterKind& kind);
    ~RegisterImportPage() override;

    // The cells of a hit's row after the code and name (none here), and the row's heading cells.
    virtual void writeRowStart(qv::Write* write, qv::Lay* lay, int row) {}
    virtual int leadingColumns() const { return 0; }
    // The links of the action menu between "Search" and "Cancel".
    virtual void writeChoiceLinks(fabrication::MenuWriter& menu) = 0;
    // Enter or a double click on a row.
    virtual void rowActivated(int row) = 0;
    // A new row is made only with the right to add it: refused (e::AccessDenied, "Add {Course}" or
    // "Add {Module}" and the right the roles do not give) before any editor opens.
    void refuseNewRow() const;
    // The editor of a new row for the code, in a process of its own; the completion gets the
    // holder. False (nothing started) when the code does not fit, which the page then says.
    bool startEditor(const com::String& code, var::Identity* holder, const Completion& completion);
    // The editor ended without completing.
    virtual void editorCancelled() {}
    // The first highlighted row, -1 when none.
    int highlightedRow() const;

    bool _editing = false;

private:
    void searchClicked(qv::Link*) { search(); }
    void cancelClicked(qv::Link*) { cancel(); }
    void enterPressed(qv::Edit*) { search(); }
    void supersededChanged(qv::Tick*);
    void packageChanged(com::Object*) { search(); }
    void activated(qv::Grid* grid);
    void selectionChanged(qv::Grid* grid);

    const RegisterKind& _kind;
    com::EditText _code;
    com::EditText _name;
    qv::TickValue _superseded;
    std::unique_ptr<fabrication::TgaTrainingPackageField> _package;
    std::vector<RegisterHit> _hits;
    com::Retained<qv::Grid> _grid;
};

// A page that imports one record into an identity: the course pages and the accredited module.
class RegisterImportOnePage : public RegisterImportPage {
public:
    // Autoreleased; retains the answer (a new one without).
    static RegisterImportOnePage* create(RegisterKind::Kind kind, var::Identity* answer);
    void dealloc() override;

    // The hit's row, or its editor; the step completes once a row is taken.
    void choose(int row);
    void chooseHighlighted() { choose(highlightedRow()); }
    var::Identity* answer() const { return _answer; }

protected:
    RegisterImportOnePage(RegisterKind::Kind kind, var::Identity* answer);
    void writeChoiceLinks(fabrication::MenuWriter& menu) override;
    void rowActivated(int row) override { choose(row); }

private:
    void selectClicked(qv::Link*) { chooseHighlighted(); }
    void edited(qv::Page*, com::Object* answer, bool&);

    com::Retained<var::Identity> _answer;
};

// The factories of the one-record pages by kind: ImportQualificationPage::create(answer) and the
// others.
template <RegisterKind::Kind Kind>
struct RegisterImportOf {
    static RegisterImportOnePage* create(var::Identity* answer) { return RegisterImportOnePage::create(Kind, answer); }
};
using ImportQualificationPage = RegisterImportOf<RegisterKind::Qualification>;
using ImportSkillSetPage = RegisterImportOf<RegisterKind::SkillSet>;
using ImportAccreditedCoursePage = RegisterImportOf<RegisterKind::AccreditedCourse>;
using ImportAccreditedModulePage = RegisterImportOf<RegisterKind::AccreditedModule>;

// The units page: a tick a hit, "Import {Module|s}" over the ticked ones in the grid's order.
class ImportUnitsPage : public RegisterImportPage {
public:
    // Autoreleased; retains the set (a new one without), which it empties first.
    static ImportUnitsPage* create(adt::Set<unsigned int>* answer);
    void dealloc() override;

    // Ticks or unticks the hit of the code; false when no hit has it.
    bool tick(const com::String& code, bool ticked);
    // The codes ticked among the hits, in the grid's order.
    std::vector<com::String> tickedCodes() const;
    // Takes the ticked units one after the other; refused on the page when one does not fit.
    void importTicked();
    adt::Set<unsigned int>* answer() const { return _answer; }

protected:
    void writeRowStart(qv::Write* write, qv::Lay* lay, int row) override;
    int leadingColumns() const override { return 1; }
    void writeChoiceLinks(fabrication::MenuWriter& menu) override;
    void rowActivated(int row) override;
    void editorCancelled() override { takeNext(); }

private:
    explicit ImportUnitsPage(adt::Set<unsigned int>* answer);
    qv::TickValue& tickOf(const com::String& code);
    void importClicked(qv::Link*) { importTicked(); }
    void tickChanged(qv::Tick*) { refreshActionMenu(); }
    // The next unit waiting: an existing module is taken at once, a new one opens its editor;
    // with none left the step completes.
    void takeNext();
    void edited(qv::Page*, com::Object* answer, bool&);

    com::Retained<adt::Set<unsigned int>> _answer;
    // The ticks by code, kept across searches.
    std::map<std::string, std::unique_ptr<qv::TickValue>> _ticks;
    std::vector<com::String> _waiting;
    com::Retained<var::Identity> _holder;
};
