/*
 * Searches the register and turns chosen records into identities of course or module rows. A
 * RegisterKind steers it all: which cursor runs, which table is looked in and which editor makes a
 * new row. The base page lists the hits, and the grid's row numbers are indexes into them, which
 * is how a choice leads back to a code. A code that already has a row is answered at once; for one
 * without, startEditor opens an editor and the page's edited method takes up the saved identity.
 * The units page does this for its ticked codes, one after another.
 */
#include "Import/RegisterImportPages.h"

#include <set>
#include <string>

#include "Application/LinkRights.h"
#include "Application/PageFactories.h"
#include "definition/schemaHandles.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "entries/Tga.h"
#include "records/IdentifierValue.h"
#include "records/Record.h"
#include "schema/Localize.h"
#include "toolkit/qvEdit.h"
#include "toolkit/qvGrid.h"
#include "toolkit/qvLay.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvProcess.h"
#include "toolkit/qvWrite.h"

namespace {

// RegisterKind::of uses the enum value as the index into this table, so the entries must stand in
// the order of the enum. A kind put in the wrong place would search one list and open the editor
// of another.
constexpr RegisterKind registerKinds[] = {
    {RegisterKind::Qualification, "Import Qualification", "Qualifications", "EditCoursePage.createForQualification", 0,
     true, true, false},
    {RegisterKind::SkillSet, "Import Skill Set", "Skill Sets", "EditCoursePage.createForSkillSet", 0, true, true,
     false},
    {RegisterKind::AccreditedCourse, "Import Accredited Course", "Accredited Courses",
     "EditCoursePage.createForAccreditedCourse", 0, false, false, false},
    {RegisterKind::Unit, "Import Units of Competency", "Units of Competency", "EditModulePage.createFromRegister", 0,
     true, true, true},
    {RegisterKind::AccreditedModule, "Import Accredited Module", "Accredited Modules",
     "EditModulePage.createFromRegister", 1, false, false, true},
};

// Our row of a code: the course or module with that identifier.
class RegisterCodeRow : public fabrication::Record {
public:
    // One flag picks both the table and the column, so the identifier can't be bound to a column
    // of the other table.
    explicit RegisterCodeRow(bool module)
        : Record(module ? schema::table::Module : schema::table::Course),
          identifier(*this, module ? schema::column::Module_identifier : schema::column::Course_identifier)
    {}
    fabrication::IdentifierValue identifier;
};

// The hits of one cursor, in its order.
template <class Cursor>
void collectHits(Cursor& cursor, std::vector<RegisterHit>& hits)
{
    // Each pass fills a fresh hit, and it is added only after the cursor has answered true. The
    // hit of the last, failing call is dropped, so an empty cursor adds nothing.
    while (true) {
        RegisterHit hit;
        if (!cursor.next(hit.identifier, hit.name))
            return;
        hits.push_back(hit);
    }
}

// The cursor of the kind; order 0 walks by code.
void searchKind(const RegisterKind& kind, const com::String& package, const com::String& prefix,
                const com::String& fragment, bool withSuperseded, std::vector<RegisterHit>& hits)
{
    // The cursors take the opposite of the page's tick: 1 leaves superseded records out, 0 lets
    // them in. The two accredited kinds take neither this nor the package, so for them both
    // arguments have no effect.
    const int exclude = withSuperseded ? 0 : 1;
    switch (kind.kind) {
    case RegisterKind::Qualification: {
        fabrication::TgaQualification::Iterate cursor(package, prefix, fragment, 0, exclude);
        collectHits(cursor, hits);
        return;
    }
    case RegisterKind::SkillSet: {
        fabrication::TgaSkillSet::Iterate cursor(package, prefix, fragment, 0, exclude);
        collectHits(cursor, hits);
        return;
    }
    case RegisterKind::Unit: {
        fabrication::TgaUnit::Iterate cursor(package, prefix, fragment, 0, exclude);
        collectHits(cursor, hits);
        return;
    }
    case RegisterKind::AccreditedCourse: {
        fabrication::TgaAccreditedCourse::Iterate cursor(prefix, fragment, 0);
        collectHits(cursor, hits);
        return;
    }
    case RegisterKind::AccreditedModule: {
        fabrication::TgaAccreditedModule::Iterate cursor(prefix, fragment, 0);
        collectHits(cursor, hits);
        return;
    }
    }
}

}  // namespace

// There is no range check: the kind must be one that has an entry in the table.
const RegisterKind& RegisterKind::of(Kind kind) { return registerKinds[kind]; }

std::vector<RegisterHit> searchRegister(const RegisterKind& kind, const com::String& package,
                                        const com::String& identifierPrefix, const com::String& nameFragment,
                                        bool withSuperseded)
{
    std::vector<RegisterHit> hits;
    // For a kind that isn't kept in packages the caller's package is ignored. The text then stays
    // empty, which also skips the lookup below.
    const com::String within = kind.inPackages ? package : com::String();
    // A package the register no longer has (another catalogue opened since it was chosen) holds
    // nothing.
    if (!within.isEmpty() && !fabrication::TgaTrainingPackage::find(within))
        return hits;
    // Asking for superseded records counts only where the kind can have them. Elsewhere one search
    // is enough and the hits keep the flag they were made with.
    const bool superseded = withSuperseded && kind.canBeSuperseded;
    searchKind(kind, within, identifierPrefix, nameFragment, superseded, hits);
    if (!superseded)
        return hits;
    // The cursors say only whether a record is left out: the current ones are the hits of the
    // search that leaves the superseded out.
    std::vector<RegisterHit> current;
    searchKind(kind, within, identifierPrefix, nameFragment, false, current);
    std::set<std::string> currentCodes;
    for (const RegisterHit& hit : current)
        currentCodes.insert(hit.identifier.text());
    // What the wide search found and the narrow one didn't is superseded. If the first gives A, B
    // and C and the second A and C, only B is marked; the order of the hits stays that of the
    // first search.
    for (RegisterHit& hit : hits)
        hit.superseded = currentCodes.count(hit.identifier.text()) == 0;
    return hits;
}

// Answers in three ways, which callers must keep apart: above 0 is the identity of the row with
// this code, 0 means there is no such row yet, and -1 means the code is empty or too long for the
// column and can't be used at all.
std::int32_t existingRowOfCode(const RegisterKind& kind, const com::String& code)
{
    if (code.isEmpty())
        return -1;
    RegisterCodeRow row(kind.answersModules);
    // Set answers whether the code was longer than the column: cut, it could name another row.
    if (row.identifier.set(code))
        return -1;
    // Compared as codes are, on every server: the stored code in another case is this one.
    if (!row.loadByValue(row.identifier))
        return 0;
    return row.identity();
}

com::String codeDoesNotFit(const RegisterKind& kind, const com::String& code)
{
    // The code is outside data: it goes in as an argument, never through the localizer.
    const com::String column =
        framework::localize(com::String(kind.answersModules ? "{Module.identifier}" : "{Course.identifier}"));
    return com::String::formatted("The code %s does not fit %s", code.text(), column.text());
}

// ---- The search page ----------------------------------------------------------------------------

RegisterImportPage::RegisterImportPage(const RegisterKind& kind)
    : qv::Page(com::String(kind.title)), _kind(kind), _code(16), _name(100)
{
    // Only kinds kept in packages get the field. The other methods test the pointer, not the kind,
    // so null stands for "no package to ask for".
    if (kind.inPackages) {
        _package = std::make_unique<fabrication::TgaTrainingPackageField>(this, true);
        _package->onChange.bind(this, &RegisterImportPage::packageChanged);
    }
}

RegisterImportPage::~RegisterImportPage() = default;

void RegisterImportPage::dealloc()
{
    // The page lets go of its grid and of the field that was built on it before the base class
    // takes the rest down.
    _grid.clear();
    _package.reset();
    qv::Page::dealloc();
}

void RegisterImportPage::search()
{
    // A package that fails validation stops the search here, and the hits already listed stay as
    // they are.
    if (_package && !_package->validate(true))
        return;
    _hits = searchRegister(_kind, _package ? _package->identifier() : com::String(), _code.text(), _name.text(),
                           _superseded.isTicked());
    // The rows on the page are numbered by their place in the hits, so the page must be built anew
    // whenever the hits are replaced; an old row number could otherwise lead to another record.
    refresh();
}

// The tick decides both what the cursors return and whether the extra column is drawn, so
// redrawing alone wouldn't do.
void RegisterImportPage::supersededChanged(qv::Tick*) { search(); }

qv::Document* RegisterImportPage::makeDocument(qv::Glyph*& focus)
{
    // The grid belongs to the document that is being replaced. It is dropped first, so that
    // highlightedRow finds none until the new one is in place.
    _grid.clear();
    qv::Document* document = qv::Page::makeDocument(focus);
    fabrication::PageWriter writer(document);
    writer.heading(com::String("Search for"));
    writer.openParagraph();
    writer.writeText(com::String("Code: "));
    qv::Edit* code = writer.write()->editText(_code, com::String("SIR30212"), 16);
    code->onReturn.bind(this, &RegisterImportPage::enterPressed);
    focus = code;
    writer.openParagraph();
    writer.writeText(com::String("Name: "));
    writer.write()
        ->editText(_name, com::String("Certificate III in Retail"), 30)
        ->onReturn.bind(this, &RegisterImportPage::enterPressed);
    if (_package) {
        writer.openParagraph();
        writer.writeText(com::String("Training Package: "));
        _package->write(writer.write());
    }
    if (_kind.canBeSuperseded) {
        writer.openParagraph();
        writer.write()->tickForValue(_superseded)->changed().bind(this, &RegisterImportPage::supersededChanged);
        writer.writeText(com::String(" Show superseded"));
    }
    writer.heading(com::String(_kind.items));
    _grid = writer.beginParagraph(qv::Para::Justified, 1);
    _grid->activation().bind(this, &RegisterImportPage::activated);
    _grid->selectionChanged().bind(this, &RegisterImportPage::selectionChanged);
    com::Retained<qv::Write> cells = qv::Write::create();
    com::Retained<qv::Lay> lay = qv::Lay::create();
    lay->addBlock(_grid, qv::Block::Band);
    // Empty cells keep the headings over their columns. Their number must match the cells
    // writeRowStart puts before the code, such as the one tick cell of the units page.
    for (int column = 0; column < leadingColumns(); ++column)
        cells->newPara(lay->cell(), false);
    for (const char* heading : {"Code", "Name"}) {
        cells->newPara(lay->cell(), false);
        cells->boldFont(1000);
        cells->text(heading);
    }
    if (_superseded.isTicked()) {
        cells->newPara(lay->cell(), false);
        cells->boldFont(1000);
        cells->text("Superseded?");
    }
    // The line for an empty list is a band and not a row, so highlightedRow answers -1 for it and
    // it can't be chosen.
    if (_hits.empty()) {
        lay->addBlock(_grid, qv::Block::Band);
        cells->newPara(lay->cell(), false);
        cells->plainFont(1000);
        cells->text("None");
    }
    for (size_t row = 0; row < _hits.size(); ++row) {
        const RegisterHit& hit = _hits[row];
        // The row carries its index in the hits as its identity, and highlightedRow hands that
        // number back.
        lay->addBlock(_grid, qv::Block::Row, static_cast<int>(row), 0);
        writeRowStart(cells, lay, static_cast<int>(row));
        for (const com::String* text : {&hit.identifier, &hit.name}) {
            cells->newPara(lay->cell(), false);
            cells->plainFont(1000);
            cells->textString(*text);
        }
        if (_superseded.isTicked()) {
            cells->newPara(lay->cell(), false);
            cells->plainFont(1000);
            cells->text(hit.superseded ? "Yes" : "");
        }
    }
    lay->releaseBlock();
    cells->close();
    writer.endParagraph();
    return document;
}

qv::Menu* RegisterImportPage::makeActionMenu()
{
    fabrication::MenuWriter menu;
    menu.link(fabrication::noRight(), com::String("Search"));
    // An action is bound to the link written just before it, so each pair of calls must stay
    // together. The links of the derived page come between Search and Cancel.
    menu.linkAction().bind(this, &RegisterImportPage::searchClicked);
    writeChoiceLinks(menu);
    menu.link(fabrication::noRight(), com::String("Cancel"));
    menu.linkAction().bind(this, &RegisterImportPage::cancelClicked);
    return menu.finish();
}

void RegisterImportPage::didBecomeFore()
{
    qv::Page::didBecomeFore();
    // An editor that saves completes its process before this page is shown again; one that is
    // still waited for here was cancelled.
    if (!_editing)
        return;
    _editing = false;
    editorCancelled();
}

// The answer is an index into the hits, or -1 when there is no grid, nothing is selected or the
// selected block is a band such as the heading.
int RegisterImportPage::highlightedRow() const
{
    qv::Block* selected = nullptr;
    if (!_grid || !_grid->findFirstSelectedBlock(selected) || selected == nullptr || !selected->isRow())
        return -1;
    return selected->identity();
}

void RegisterImportPage::activated(qv::Grid*)
{
    const int row = highlightedRow();
    if (row >= 0)
        rowActivated(row);
}

void RegisterImportPage::selectionChanged(qv::Grid*)
{
    // Whether a link is greyed depends on the highlighted row, so the menu is made again when the
    // selection moves, though only while this page is in front.
    if (isFore())
        refreshActionMenu();
}

// Nothing is returned and callers go straight on to the editor, so a refusal can stop them only by
// an exception.
void RegisterImportPage::refuseNewRow() const
{
    const bool modules = _kind.answersModules;
    refuseRight(entryRight(modules ? "module" : "course", fabrication::Right::Add),
                modules ? "Add {Module}" : "Add {Course}");
}

bool RegisterImportPage::startEditor(const com::String& code, var::Identity* holder, const Completion& completion)
{
    PageArguments arguments;
    arguments.text = code.text();
    arguments.number = _kind.editorNumber;
    arguments.object = holder;
    arguments.caption = _kind.title;
    qv::Process* process = PageFactories::makeProcess(_kind.editor, arguments);
    // The same holder goes to the editor as its object and to the completion as its answer. That
    // is how the saved identity gets back to the page.
    process->setCompletion(completion, holder);
    // Set before the process starts, because didBecomeFore reads it to tell a cancelled editor
    // from an ordinary return. If the start fails it is taken back, or the next showing of this
    // page would count as a cancel.
    _editing = true;
    if (startProcess(process))
        return true;
    _editing = false;
    return false;
}

// ---- One record into an identity ----------------------------------------------------------------

RegisterImportOnePage::RegisterImportOnePage(RegisterKind::Kind kind, var::Identity* answer)
    : RegisterImportPage(RegisterKind::of(kind)), _answer(answer != nullptr ? answer : var::Identity::create(0))
{}

// The page comes back autoreleased, so a caller that wants to hold on to it must retain it. A null
// answer is replaced by an identity of the page's own, which lets the other methods write to it
// without a test.
RegisterImportOnePage* RegisterImportOnePage::create(RegisterKind::Kind kind, var::Identity* answer)
{
    return com::autorelease(new RegisterImportOnePage(kind, answer));
}

void RegisterImportOnePage::dealloc()
{
    _answer.clear();
    RegisterImportPage::dealloc();
}

void RegisterImportOnePage::writeChoiceLinks(fabrication::MenuWriter& menu)
{
    menu.link(
        fabrication::LinkRule().greyedIf(highlightedRow() < 0, com::String("Highlight an item in the list first.")),
        com::String("Select highlighted item"));
    menu.linkAction().bind(this, &RegisterImportOnePage::selectClicked);
}

// An index outside the hits, such as the -1 of highlightedRow, does nothing. A row that exists
// answers at once; only a code without one needs the right to add and an editor.
void RegisterImportOnePage::choose(int row)
{
    if (row < 0 || row >= static_cast<int>(hits().size()))
        return;
    const com::String code = hits()[static_cast<size_t>(row)].identifier;
    const std::int32_t existing = existingRowOfCode(kind(), code);
    if (existing < 0) {
        showAttention(codeDoesNotFit(kind(), code));
        return;
    }
    if (existing > 0) {
        _answer->setIdentity(existing);
        nextStep();
        return;
    }
    refuseNewRow();
    startEditor(code, var::Identity::create(0), Completion(this, &RegisterImportOnePage::edited));
}

void RegisterImportOnePage::edited(qv::Page*, com::Object* answer, bool&)
{
    // Cleared before anything else, so that the page coming to the front again isn't taken for a
    // cancel.
    _editing = false;
    auto* saved = dynamic_cast<var::Identity*>(answer);
    // An identity still at 0 means no row was saved: the answer is left alone and the page stays
    // on its list.
    if (saved == nullptr || saved->identity() == 0)
        return;
    _answer->setIdentity(saved->identity());
    // The next step may let go of this page, so a reference is held until the method is done.
    com::Retained<RegisterImportOnePage> keep = this;
    nextStep();
}

// ---- Units --------------------------------------------------------------------------------------

ImportUnitsPage::ImportUnitsPage(adt::Set<unsigned int>* answer)
    : RegisterImportPage(RegisterKind::of(RegisterKind::Unit)), _answer(answer)
{
    // Without a set from the caller the page collects into one of its own, so the answer is never
    // null later on.
    if (!_answer)
        _answer.adopt(new adt::Set<unsigned int>);
}

ImportUnitsPage* ImportUnitsPage::create(adt::Set<unsigned int>* answer)
{
    return com::autorelease(new ImportUnitsPage(answer));
}

void ImportUnitsPage::dealloc()
{
    _ticks.clear();
    _holder.clear();
    _answer.clear();
    RegisterImportPage::dealloc();
}

qv::TickValue& ImportUnitsPage::tickOf(const com::String& code)
{
    // Ticks are kept by code and not by row, so one comes back when a later search lists the code
    // again. The map holds pointers, which keeps the returned reference good while other ticks are
    // added.
    std::unique_ptr<qv::TickValue>& value = _ticks[code.text()];
    if (!value)
        value = std::make_unique<qv::TickValue>();
    return *value;
}

// Only a code among the present hits can be ticked; for another the answer is false and no tick is
// made.
bool ImportUnitsPage::tick(const com::String& code, bool ticked)
{
    for (const RegisterHit& hit : hits())
        if (hit.identifier.equals(code)) {
            tickOf(code).setTicked(ticked);
            if (isFore())
                refreshActionMenu();
            return true;
        }
    return false;
}

std::vector<com::String> ImportUnitsPage::tickedCodes() const
{
    std::vector<com::String> codes;
    // The hits are walked, not the ticks: a code ticked in an earlier search but not listed now is
    // left out, and the result follows the order on the page.
    for (const RegisterHit& hit : hits()) {
        auto found = _ticks.find(hit.identifier.text());
        if (found != _ticks.end() && found->second->isTicked())
            codes.push_back(hit.identifier);
    }
    return codes;
}

void ImportUnitsPage::writeRowStart(qv::Write* write, qv::Lay* lay, int row)
{
    write->newPara(lay->cell(), false);
    write->tickForValue(tickOf(hits()[static_cast<size_t>(row)].identifier))
        ->changed()
        .bind(this, &ImportUnitsPage::tickChanged);
}

void ImportUnitsPage::writeChoiceLinks(fabrication::MenuWriter& menu)
{
    menu.link(
        fabrication::LinkRule().greyedIf(tickedCodes().empty(), com::String("Tick the {Module|s} to import first.")),
        com::String("Import {Module|s}"));
    menu.linkAction().bind(this, &ImportUnitsPage::importClicked);
}

void ImportUnitsPage::rowActivated(int row)
{
    qv::TickValue& value = tickOf(hits()[static_cast<size_t>(row)].identifier);
    value.setTicked(!value.isTicked());
    refreshActionMenu();
}

void ImportUnitsPage::importTicked()
{
    std::vector<com::String> codes = tickedCodes();
    if (codes.empty())
        return;
    // Every code is checked before the first editor opens, so that a refusal leaves nothing half
    // imported.
    bool makesRows = false;
    for (const com::String& code : codes) {
        const std::int32_t existing = code.isEmpty() ? -1 : existingRowOfCode(kind(), code);
        if (existing < 0) {
            showAttention(codeDoesNotFit(kind(), code));
            return;
        }
        makesRows = makesRows || existing == 0;
    }
    // The right to add is asked for once, and only if at least one code has no row. Ticking units
    // that all exist needs no such right.
    if (makesRows)
        refuseNewRow();
    // The old answer is emptied only after the checks have passed, so a refused import leaves it
    // as it was.
    _answer->removeAll();
    _waiting = std::move(codes);
    takeNext();
}

void ImportUnitsPage::takeNext()
{
    com::Retained<ImportUnitsPage> keep = this;
    while (!_waiting.empty()) {
        const com::String code = _waiting.front();
        // The code leaves the queue before its editor opens, because edited calls this method
        // again and must go on with the one after it.
        _waiting.erase(_waiting.begin());
        // Looked up again and not remembered from importTicked, since an editor earlier in the run
        // may have made this row. With rows 12, none and 7, the first pass adds 12 and opens an
        // editor; the pass after it adds 7 and goes to the next step.
        const std::int32_t existing = existingRowOfCode(kind(), code);
        if (existing > 0) {
            _answer->insert(static_cast<unsigned int>(existing));
            continue;
        }
        if (existing < 0)
            continue;
        // Each code gets a new holder that starts at 0, so the identity saved for the code before
        // can't be taken for this one.
        _holder = var::Identity::create(0);
        // Once an editor has started the loop ends here, and edited resumes it. When it doesn't
        // start, the loop goes on with the next code.
        if (startEditor(code, _holder, Completion(this, &ImportUnitsPage::edited)))
            return;
    }
    nextStep();
}

void ImportUnitsPage::edited(qv::Page*, com::Object* answer, bool&)
{
    _editing = false;
    if (auto* saved = dynamic_cast<var::Identity*>(answer); saved != nullptr && saved->identity() != 0)
        _answer->insert(static_cast<unsigned int>(saved->identity()));
    // An editor that ends without a saved row adds nothing, but the remaining codes still get
    // their turn.
    takeNext();
}
