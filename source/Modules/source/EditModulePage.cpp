/*
 * Adds or edits one module, typed by hand or prefilled from an object of the register. After
 * loading, the record is filled from the register or its stored code is looked up there, and one
 * variation is gathered for each reporting body shown; the form and the two grids are then written
 * from that state. The entries checked against the register share the pointer _match, so a change
 * of it has to be followed by recomputeMatches. Superseded modules live as children of the record
 * with a row each on the page, and both have to be kept in step. Before the base class finishes
 * storing, the variations without nominal hours are marked absent.
 */
#include "Modules/EditModulePage.h"

#include <algorithm>

#include "Application/Application.h"
#include "Application/LinkRights.h"
#include "Application/PageFactories.h"
#include "Application/Policy.h"
#include "Modules/SelectModulePage.h"
#include "containers/adtSet.h"
#include "definition/schemaHandles.h"
#include "entries/FabricationApplication.h"
#include "entries/FormWriter.h"
#include "entries/GridWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "odbc/odbcTransaction.h"
#include "recordclasses/alter/PackageAlter.h"
#include "toolkit/qvLink.h"

// ---- The rows -----------------------------------------------------------------------------------

EditModulePage::Variation::Variation(EditModulePage& page, ModuleAlter::Variation& of)
    : EntryRecord(page, of), child(of), nominalHours(*this, of.nominalHours), scheduledHours(*this, of.scheduledHours)
{}

// Reads the entry's buffer, not the record's value, so that the scheduled hours open or close with
// what stands in the nominal hours now.
void EditModulePage::Variation::enableScheduledHours() { scheduledHours.setEnabled(!nominalHours.buffer().isEmpty()); }

EditModulePage::Supersede::Supersede(EditModulePage& page, ModuleAlter::Supersede& of)
    : EntryRecord(page, of), child(of), equivalent(*this, of.equivalent)
{}

// A small record of a module, its code and name alone, with which addRegisterSupersedes turns a
// register code into a module's identity.
EditModulePage::SupersedeRefer::SupersedeRefer()
    : Record(schema::table::Module), identifier(*this, schema::column::Module_identifier),
      name(*this, schema::column::Module_name)
{}

// ---- The variations grid ------------------------------------------------------------------------

EditModulePage::VariationsGrid::VariationsGrid(EditModulePage& page)
    : GridEntry(page, com::String("{ModuleVariation|s}"), 0), _page(page)
{}

// The order is that of _shownVariations, which afterLoad fills in the order of the reporting
// bodies. Variations of bodies not shown have no place here, so neither the grid nor afterStore
// touches them.
std::vector<EditModulePage::Variation*> EditModulePage::VariationsGrid::rowsInOrder() const
{
    std::vector<Variation*> rows;
    for (ModuleAlter::Variation* child : _page._shownVariations) {
        fabrication::EntryRecord_* row = nullptr;
        // Each shown variation must have its row by now; a missing one means that the record's
        // children and the page's rows have come apart, which is an error of the program and not
        // of the user.
        if (!_page.variations.findRecord(row, child))
            throw e::Assertion("_page.variations.findRecord(row, child)", __FILE__, __LINE__);
        rows.push_back(static_cast<Variation*>(row));
    }
    return rows;
}

void EditModulePage::VariationsGrid::writeGrid(fabrication::GridWriter& writer)
{
    writer.addHeaderRow();
    writer.writeTextCell(com::String("{ReportTo}"));
    writer.writeRightTextCell(com::String("{ModuleVariation.nominalHours}"));
    writer.writeRightTextCell(com::String("{ModuleVariation.scheduledHours}"));
    for (Variation* row : rowsInOrder()) {
        writer.addRowForObject(row, 0);
        writer.writeValueCell(row->child.reportTo.state);
        writer.newRightCell();
        writer.writeField(row->nominalHours);
        writer.newRightCell();
        writer.writeField(row->scheduledHours);
        // Sets the entry's first state when the grid is written; later changes reach it through
        // entryChangedOwn.
        row->enableScheduledHours();
    }
}

// ---- The superseded grid ------------------------------------------------------------------------

EditModulePage::SupersedeGrid::SupersedeGrid(EditModulePage& page)
    : GridEntry(page, com::String("Superseded {Module}"), 0), _page(page)
{}

// Rows marked deleted are included, since the grid shows them greyed and can bring them back.
std::vector<EditModulePage::Supersede*> EditModulePage::SupersedeGrid::rowsInOrder() const
{
    std::vector<Supersede*> rows;
    fabrication::EntryRecords_::Rows::Iterate walk(&_page.supersedes);
    while (fabrication::EntryRecord_* row = walk.next())
        rows.push_back(static_cast<Supersede*>(row));
    auto before = [](Supersede* a, Supersede* b) {
        return a->child.supersedes.identifier.compare(b->child.supersedes.identifier) < 0;
    };
    // Sorted by the code of the superseded module; rows with equal codes keep the order of the
    // walk.
    std::stable_sort(rows.begin(), rows.end(), before);
    return rows;
}

// Finds a row marked deleted too, which is what keeps supersedeReturned from listing a module
// twice. Null when no row has the module.
EditModulePage::Supersede* EditModulePage::SupersedeGrid::rowOf(std::int32_t module) const
{
    fabrication::EntryRecords_::Rows::Iterate walk(&_page.supersedes);
    while (fabrication::EntryRecord_* row = walk.next())
        if (static_cast<Supersede*>(row)->child.supersedes.identity() == module)
            return static_cast<Supersede*>(row);
    return nullptr;
}

// The key is the identity of the superseded module, as writeGrid gave it to the row, not an
// identity of the supersede record. Null when the grid gives no selected identity or no row has
// it.
EditModulePage::Supersede* EditModulePage::SupersedeGrid::selectedRow() const
{
    int key = 0;
    return selectedIdentityNumber(key) ? rowOf(key) : nullptr;
}

void EditModulePage::SupersedeGrid::writeGrid(fabrication::GridWriter& writer)
{
    const std::vector<Supersede*> rows = rowsInOrder();
    if (rows.empty()) {
        writer.addRow();
        writer.writeTextCell(com::String("No supersedes"));
        return;
    }
    writer.addHeaderRow();
    writer.writeTextCell(com::String("{Module}"));
    writer.writeTextCell(com::String("{ModuleSupersede.equivalent}"));
    const bool fixed = _page.fromRegister();
    for (Supersede* row : rows) {
        ModuleRefer& module = row->child.supersedes;
        // The module's identity becomes the key of the row; selectedRow and select both count on
        // it.
        writer.addRowForIdentityAndObject(module.identity(), row, 0);
        const bool deleted = !row->present();
        writer.newCell();
        writer.writeValueMaybeGreyed(deleted, module.identifier);
        writer.writeTextMaybeGreyed(deleted, com::String(" "));
        writer.writeValueMaybeGreyed(deleted, module.name);
        // The equivalence can be edited only in a present row of a module that is not the
        // register's; otherwise it is written as a plain value.
        if (deleted || fixed)
            writer.writeValueCellMaybeGreyed(deleted, row->child.equivalent);
        else
            writer.writeFieldCell(row->equivalent);
    }
}

void EditModulePage::SupersedeGrid::writeGridMenu(fabrication::MenuWriter& writer, bool focused)
{
    // A unit of the register has the register's superseded units, which the page does not change.
    const fabrication::LinkRule fixed = fabrication::LinkRule().greyedIf(
        _page.fromRegister(),
        com::String("The {Module} is the register's: its superseded {Module|s} are the register's too."));
    writer.link(fixed, com::String("Add superseded {Module}"));
    writer.linkAction().bind(this, &SupersedeGrid::addClicked);
    Supersede* selected = selectedRow();
    // One place in the menu serves both ways: a selected row that is marked deleted gets the
    // un-delete link, and in any other case, no selection included, the delete link stands there.
    if (selected == nullptr || selected->present()) {
        // The hint to highlight a row is added only when the register's rule does not grey the
        // link already, so the user reads the reason that really holds.
        writer.link(fixed.greyedIf(!fixed.greys() && (!focused || selected == nullptr),
                                   com::String("Highlight a superseded {Module} first.")),
                    com::String("Delete superseded {Module}"));
        writer.linkAction().bind(this, &SupersedeGrid::deleteClicked);
    } else {
        writer.link(fixed.greyedIf(!fixed.greys() && !focused, com::String("Highlight a superseded {Module} first.")),
                    com::String("Un-delete superseded {Module}"));
        writer.linkAction().bind(this, &SupersedeGrid::undeleteClicked);
    }
}

// Deleting only clears the child's present flag and un-deleting sets it again, so the row stays in
// the grid and nothing is lost before the module is stored.
void EditModulePage::SupersedeGrid::mark(bool present)
{
    Supersede* row = selectedRow();
    // The register's rule is kept here as well as in the menu, so no other call can change the
    // register's rows.
    if (row == nullptr || _page.fromRegister())
        return;
    row->child.record().setPresent(present);
    // The rows are written again from their flags; the selection and the focus stay.
    _page.setFocusGrid(this, false);
    _page.refresh();
    // The menu has to follow the flag, as the link changes between delete and un-delete.
    refreshMenu();
}

// Selects the row by the identity of its superseded module, passed as a set of one key, then
// writes the page again so that a row just added appears.
void EditModulePage::SupersedeGrid::select(std::int32_t module)
{
    com::Retained<adt::Set<unsigned int>> keys;
    keys.adopt(new adt::Set<unsigned int>);
    keys->insert(static_cast<unsigned int>(module));
    selectSet(keys, 0);
    _page.setFocusGrid(this, false);
    _page.refresh();
}

void EditModulePage::SupersedeGrid::addSuperseded()
{
    if (_page.fromRegister())
        return;
    // The holder starts at 0, and supersedeReturned takes a 0 that comes back as no choice made.
    var::Identity* answer = var::Identity::create(0);
    SelectModulePage* picker = SelectModulePage::create(answer, com::String(), com::String("Supersede {}"), false);
    startPageWithReturn(picker, qv::Page::Completion(this, &SupersedeGrid::pickerReturned), answer);
}

// An answer that is null or not an identity is ignored, since the cast then gives null.
void EditModulePage::SupersedeGrid::pickerReturned(qv::Page*, com::Object* answer, bool&)
{
    if (auto* identity = dynamic_cast<var::Identity*>(answer))
        supersedeReturned(identity->identity());
}

void EditModulePage::SupersedeGrid::supersedeReturned(std::int32_t module)
{
    // A module never supersedes itself.
    if (module == 0 || (!_page.isAdding() && module == _page.record.identity()))
        return;
    // A module already listed gets no second row, even when its row is marked deleted; it is only
    // selected below.
    if (rowOf(module) == nullptr) {
        // Without a row there must be no child either. A child found here would be doubled by the
        // addNew that follows.
        if (_page.supersedeOf(module) != nullptr)
            throw e::Assertion("_page.supersedeOf(module)", __FILE__, __LINE__);
        ModuleAlter::Supersede* child = nullptr;
        _page.record.supersedes.addNew(child);
        child->record().setPresent(true);
        child->supersedes.loadReferred(module);
        // The child is completed in the record first and the page's row is then made around it;
        // without this step the grid, which walks the rows, would not show it.
        _page.supersedes.add(*child);
    }
    select(module);
}

// ---- The page -----------------------------------------------------------------------------------

EditModulePage::EditModulePage()
    : EditPage(record, com::String("{Add} {Module}")), code(*this, record.identifier, &_match),
      name(*this, record.name, &_match), package(*this, record.package), basedOn(*this, record.basedOn),
      reportAs(*this, record.reportAs), countAs(*this, record.countAs),
      type(*this, record.type, &_match, &fabrication::TgaObject::type), nominalHours(*this, record.nominalHours),
      scheduledHours(*this, record.scheduledHours),
      fieldOfEducation(*this, record.fieldOfEducation, &_match, &fabrication::TgaObject::fieldOfEducation),
      isVet(*this, record.isVet, &_match),
      defaultDeliveryMethod(*this, record.defaultDeliveryMethod, record.defaultDeliveryMethod.name),
      defaultAssessmentMethod(*this, record.defaultAssessmentMethod, record.defaultAssessmentMethod.name),
      variations(*this, record.variations), supersedes(*this, record.supersedes), variationsGrid(*this),
      supersedeGrid(*this)
{}

EditModulePage::~EditModulePage() = default;

// A null identity is replaced by a holder of 0, a module still to be added. Only pages made here
// get the two register lookups; a page from createFromRegister has none, and lookUpCode then finds
// no match.
EditModulePage* EditModulePage::create(var::Identity* identity)
{
    EditModulePage* page = com::autorelease(new EditModulePage());
    page->setIdentity(identity != nullptr ? identity : var::Identity::create(0));
    page->_accreditedLookup = fabrication::TgaAccreditedModule::create();
    page->_unitLookup = fabrication::TgaUnit::create();
    return page;
}

EditModulePage* EditModulePage::createFromRegister(var::Identity* identity, fabrication::TgaObject* tga)
{
    // Only these two kinds are taken, because loadFromRegister treats whatever is not a unit as an
    // accredited module.
    if (dynamic_cast<fabrication::TgaUnit*>(tga) == nullptr &&
        dynamic_cast<fabrication::TgaAccreditedModule*>(tga) == nullptr)
        throw e::Assertion("tga", __FILE__, __LINE__);
    com::Retained<var::Identity> holder = identity != nullptr ? identity : var::Identity::create(0);
    // The page always adds, so an identity the caller's holder carried is overwritten with 0.
    holder->setIdentity(0);
    EditModulePage* page = com::autorelease(new EditModulePage());
    page->setIdentity(holder);
    page->_register = tga;
    return page;
}

void EditModulePage::dealloc()
{
    // _match points at one of the lookups, so it is dropped before they are released.
    _match = nullptr;
    _register.clear();
    _accreditedLookup.clear();
    _unitLookup.clear();
    EditPage::dealloc();
}

// Searches the record's children, where rowOf searches the page's rows. While the record is being
// filled from the register, this is the one to ask.
ModuleAlter::Supersede* EditModulePage::supersedeOf(std::int32_t module) const
{
    fabrication::RecordChildren<ModuleAlter, ModuleAlter::Supersede>::Iterate walk(record.supersedes);
    while (ModuleAlter::Supersede* child = walk.next())
        if (child->supersedes.identity() == module)
            return child;
    return nullptr;
}

void EditModulePage::afterLoad()
{
    _match = nullptr;
    // There are three cases: a new module from the register is filled from it, a stored one has
    // its code looked up, and a new one typed by hand has nothing to look up yet.
    if (isAdding() && fromRegister()) {
        loadFromRegister();
    } else if (!isAdding()) {
        lookUpCode(record.identifier.string());
        // A stored code the register knows stays as it is until the user asks to edit it.
        if (_match != nullptr)
            code.clearMatch();
    }
    // A row for each reporting system the organisation reports to; the variations of the others
    // are left as they are stored.
    _shownVariations.clear();
    Application* application = Application::singleton();
    const ReportToTable& bodies = application->reportToBodies();
    const bool reportToNcver = Policy::global().get(Policy::reportToNCVER);
    for (int index = 0; index < bodies.count(); ++index) {
        if (bodies.restrictByIndex(index, reportToNcver))
            continue;
        const std::int32_t reportTo = bodies.identityByIndex(index);
        ModuleAlter::Variation* found = nullptr;
        fabrication::RecordChildren<ModuleAlter, ModuleAlter::Variation>::Iterate walk(record.variations);
        // The walk runs to its end, so if two variations had the same body the last would be
        // shown.
        while (ModuleAlter::Variation* child = walk.next())
            if (child->reportTo.identity() == reportTo)
                found = child;
        // A body without a variation gets a new one, so that its row can be filled in. It is
        // marked present for now; afterStore clears the mark if the nominal hours stay empty.
        if (found == nullptr) {
            record.variations.addNew(found);
            found->record().setPresent(true);
            found->reportTo.loadReferred(reportTo);
        }
        _shownVariations.push_back(found);
    }
}

// Accredited modules are tried first and units only when that fails, so a code found in both
// counts as an accredited module. Empty text, or a page without lookups, matches nothing.
void EditModulePage::lookUpCode(const com::String& text)
{
    _match = nullptr;
    // create sets both lookups together, so testing the first covers the second.
    if (_accreditedLookup && !text.isEmpty()) {
        if (_accreditedLookup->find(text))
            _match = _accreditedLookup.get();
        else if (_unitLookup->find(text))
            _match = _unitLookup.get();
    }
    // Needed without a match too, since otherwise the entries would keep the marks of the previous
    // code.
    recomputeMatches();
}

void EditModulePage::recomputeMatches()
{
    if (_match != nullptr) {
        name.updateMatch();
        isVet.updateMatch();
        type.updateMatch();
        fieldOfEducation.updateMatch();
    } else {
        code.resetMatch();
        name.resetMatch();
        isVet.resetMatch();
        type.resetMatch();
        fieldOfEducation.resetMatch();
    }
}

// Fills the new record from the register object and notes in the _fixed flags which values the
// register settles; writeForm shows those as text and leaves the others as entries.
void EditModulePage::loadFromRegister()
{
    fabrication::TgaObject& from = *_register;
    const bool isUnit = dynamic_cast<fabrication::TgaUnit*>(&from) != nullptr;
    record.countAs.setItem(CHOICE(ModuleCountAs, self));
    // Fixed only when the register gives a code; without one the user fills in the field of
    // education.
    _fieldOfEducationFixed = !from.fieldOfEducation.code.isEmpty();
    if (_fieldOfEducationFixed)
        record.fieldOfEducation.set(from.fieldOfEducation.code);
    record.identifier.set(from.identifier);
    record.isVet.storage().set(1);
    // isVet starts as 1 for both kinds, but only for a unit is it fixed; for an accredited module
    // the user may change it.
    _isVetFixed = isUnit;
    record.name.set(from.name);
    record.reportAs.setItem(CHOICE(ModuleReportAs, self));
    record.type.set(com::String(isUnit ? "C" : "M"));
    if (!from.trainingPackage.code.isEmpty())
        findOrInsertPackage();
    if (!isUnit)
        return;
    // The walk starts on the unit being added, wherever the register was left.
    auto* unit = static_cast<fabrication::TgaUnit*>(&from);
    // The position in the register's superseded units is shared, as the static currentRecord and
    // moveTo show, so the lock is held until the whole recursion is done.
    fabrication::TgaLock lock;
    if (!unit->find(from.identifier))
        return;
    // The path starts with the unit's own code, so a chain that leads back to it stops there.
    std::vector<std::string> path{std::string(from.identifier.text())};
    addRegisterSupersedes(true, path);
}

// Finds the package by its code, or makes it when the user may add packages, and refers the module
// to it. On the early return _packageFixed is left unset, and writeForm then offers the package as
// an entry.
void EditModulePage::findOrInsertPackage()
{
    const fabrication::TgaTrainingPackage& given = _register->trainingPackage;
    PackageAlter found;
    found.identifier.set(given.code);
    if (!found.loadByValue(found.identifier)) {
        // Making the register's package is adding a package: without that right the module is
        // made without it, the package left for the user to choose.
        if (Application::singleton()->entryRights("package").add != 0)
            return;
        // The package is the register's whatever becomes of this module: it is kept even when the
        // module is discarded.
        found.name.set(given.name);
        odbc::Transaction transaction(fabrication::FabricationApplication::instance()->alterCommand());
        // Saved before the module refers to it, because loadReferred below needs the package's
        // identity.
        found.save(transaction);
        transaction.commit();
    }
    record.package.loadReferred(found.identity());
    _packageFixed = true;
}

// Walks the superseded units depth first from the register's current position, and lists those
// found among the modules as superseded directly by this one. The path holds the codes from the
// unit being added down to the current one, so at the first level its size is 1.
void EditModulePage::addRegisterSupersedes(bool equivalentSoFar, std::vector<std::string>& path)
{
    // Register data may loop, or run deeper than any real chain: either ends the walk here.
    if (static_cast<int>(path.size()) > SupersedeDepth)
        return;
    fabrication::TgaUnit::Supersedes walk;
    com::String superseded;
    bool linkEquivalent = false;
    while (walk.next(superseded, linkEquivalent)) {
        const std::string key(superseded.text());
        if (std::find(path.begin(), path.end(), key) != path.end())
            continue;
        // A unit counts as equivalent only if each link down to it is. With A to B equivalent, B
        // to C not and C to D equivalent, B gets 1 while C and D get 0.
        const bool equivalent = equivalentSoFar && linkEquivalent;
        SupersedeRefer found;
        found.identifier.set(superseded);
        // A code without a module gets no child, but the walk still goes on below it, so older
        // units behind it are found.
        if (found.loadByValue(found.identifier) && found.identity() != record.identity()) {
            // A module met again by another path reuses its child and so is listed once.
            ModuleAlter::Supersede* child = supersedeOf(found.identity());
            if (child == nullptr) {
                record.supersedes.addNew(child);
                child->record().setPresent(true);
                child->supersedes.loadReferred(found.identity());
            }
            child->equivalent.storage().set(equivalent ? 1 : 0);
        }
        // The recursion moves the shared position, so it is remembered here and put back
        // afterwards; without that, next would go on from wherever the deeper walk ended.
        cat::Record* at = fabrication::TgaUnit::Supersedes::currentRecord();
        path.push_back(key);
        addRegisterSupersedes(equivalent, path);
        // Taken off again so that only loops within one chain are stopped; a unit reached by two
        // branches is followed in both.
        path.pop_back();
        fabrication::TgaUnit::Supersedes::moveTo(at);
    }
}

fabrication::LinkRule EditModulePage::saveRule()
{
    return entryRight(schema::item::Entry_module, isAdding() ? fabrication::Right::Add : fabrication::Right::Edit);
}

// A shown variation is kept only if its nominal hours are filled in. This drops the blank ones
// afterLoad added, and clearing the hours of a stored one marks it absent. It has to come before
// the base class's part.
void EditModulePage::afterStore()
{
    for (Variation* row : variationsGrid.rowsInOrder())
        row->child.record().setPresent(!row->nominalHours.buffer().isEmpty());
    EditPage::afterStore();
}

// Does nothing unless the page has a register object that gives nominal hours.
void EditModulePage::applyAgreedHours()
{
    if (_register && _register->hasNominalHours)
        nominalHours.setNumber(_register->nominalHours);
}

void EditModulePage::writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form)
{
    const com::String ifDifferent(" if different than the {Module.nominalHours}.");
    // By hand, the entries with a register match write themselves; from the register, the settled
    // values are plain text, and what it leaves open, such as the hours, stays an entry.
    if (!fromRegister()) {
        code.write(form);
        name.write(form);
        form.writeHeading(com::String("Behaviour"));
        form.writeEntry(package);
        form.writeEntry(basedOn);
        form.writeEntry(reportAs);
        form.writeEntry(countAs);
        form.writeHeading(com::String("Classification"));
        type.write(form);
        form.writeEntry(nominalHours);
        form.writeEntry(scheduledHours);
        form.writeText(ifDifferent);
        fieldOfEducation.write(form);
        isVet.write(form);
    } else {
        form.writeValueWithLabel(record.identifier);
        form.writeValueWithLabel(record.name);
        form.writeHeading(com::String("Behaviour"));
        if (_packageFixed)
            form.writeReferValueWithLabel(record.package);
        else
            form.writeEntry(package);
        form.writeReferValueWithLabel(record.basedOn);
        form.writeValueWithLabel(record.reportAs);
        form.writeValueWithLabel(record.countAs);
        form.writeHeading(com::String("Classification"));
        form.writeValueWithLabel(record.type);
        form.writeEntry(nominalHours);
        if (_register->hasNominalHours) {
            form.writeText(com::String(" Nationally agreed nominal hours of "));
            form.writeFormat("%d", static_cast<int>(_register->nominalHours));
            form.writeText(com::String(", "));
            form.writeTextLink(fabrication::noRight(), com::String("Apply"));
            qv::Link* link = nullptr;
            // The link is fetched back as the form's last one, so nothing may be written between
            // it and this binding.
            if (form.lastLink() != nullptr && form.lastLink()->asLink(link))
                link->action().bind(this, &EditModulePage::applyClicked);
        }
        form.writeEntry(scheduledHours);
        form.writeText(ifDifferent);
        fieldOfEducation.writeEither(form, _fieldOfEducationFixed);
        isVet.writeEither(form, _isVetFixed);
    }
    if (Policy::global().get(Policy::trainingPlanMethod)) {
        form.writeHeading(com::String("{TrainingPlan}"));
        form.writeEntry(defaultDeliveryMethod);
        form.writeEntry(defaultAssessmentMethod);
    }
    form.closeBlock();
    section.heading(com::String("Variations"));
    section.writeGridEntry(variationsGrid);
    section.subheading(com::String("Superseded {Module|s}"));
    section.writeGridEntry(supersedeGrid);
}

void EditModulePage::entryChangedOwn(fabrication::Entry* entry, bool, bool)
{
    // The rows hear of their entries' changes only through the page.
    for (Variation* row : variationsGrid.rowsInOrder())
        if (entry == &row->nominalHours)
            row->enableScheduledHours();
    // A page from the register has no lookups and its code is not an entry, so the matching below
    // does not concern it.
    if (fromRegister())
        return;
    if (code.isEntry(entry)) {
        // A new code can change the match of every entry compared with it, so they are all
        // refreshed and not only the code.
        lookUpCode(com::String(code.entry().text()));
        code.refreshMarker();
        name.refresh();
        isVet.refresh();
        type.refresh();
        fieldOfEducation.refresh();
    }
    name.entryDidChange(entry);
    isVet.entryDidChange(entry);
    type.entryDidChange(entry);
    fieldOfEducation.entryDidChange(entry);
}

qv::Page* EditModulePage::pageFor(fabrication::Entry* entry, int action, int argument)
{
    if (entry == &basedOn)
        return SelectModulePage::create(basedOn.selectionAnswer(), basedOn.text(), com::String("Select {}"), false);
    const char* picker = entry == &defaultDeliveryMethod ? "SelectDeliveryMethodPage"
        : entry == &defaultAssessmentMethod              ? "SelectAssessmentMethodPage"
                                                         : nullptr;
    // The other entries, and a method whose picker no factory provides, are left to the base
    // class.
    if (picker == nullptr || !PageFactories::has(picker))
        return EditPage::pageFor(entry, action, argument);
    // The picker opens on the method the entry holds, and answers into the entry's own holder
    // where the entry searches, so that the choice reaches the module.
    PageArguments arguments;
    arguments.caption = "Select {}";
    if (auto* searching = dynamic_cast<fabrication::ReferEntry*>(entry)) {
        arguments.object = searching->selectionAnswer();
        // A null text becomes an empty string, since a std::string must not be built from a null
        // pointer.
        arguments.text = searching->text().isNull() ? std::string() : searching->text().cString();
    } else {
        // Only the two method entries get this far, which is what the cast relies on; this kind
        // gets a fresh holder with its present identity.
        arguments.object = var::Identity::create(static_cast<fabrication::ReferEntryAsOption*>(entry)->identity());
    }
    return PageFactories::makePage(picker, arguments);
}
