/*
 * Edits a course, or adds one: blank, based on another course, imported from a register record, or
 * made directly from a single module. When an add page loads, afterLoad fills the record from its
 * source; otherwise the page compares its fields with the register record found for the course's
 * code. That record is shared through _registerMatch, whose address the matching entries hold, so
 * each change of the code must move the pointer first and then update the entries. An import keeps
 * its own source record, creates no lookup cursors and writes many fields read-only. The
 * superseded courses are child records, which the grid only flags as deleted or present. Checking
 * reads the choices as they stand on the form, and saving an added course also gives it two
 * folders.
 */
#include "Courses/EditCoursePage.h"

#include <algorithm>

#include "Application/Application.h"
#include "Application/LinkRights.h"
#include "Application/PageFactories.h"
#include "Application/Policy.h"
#include "Courses/CoursesPages.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/GridWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "odbc/odbcException.h"
#include "odbc/odbcTransaction.h"
#include "recordclasses/alter/CourseFolderAlter.h"
#include "recordclasses/alter/CourseFolderHasModuleAlter.h"
#include "recordclasses/alter/ModuleAlter.h"
#include "recordclasses/alter/PackageAlter.h"
#include "schema/Localize.h"
#include "schema/ModelOfChoiceItem.h"
#include "schema/ModelOfTableField.h"
#include "schema/ModelOfTableIdentifier.h"
#include "schema/ModelOfTableRefer.h"
#include "toolkit/qvOptionValue.h"
#include "values/AvetmissState.h"

namespace {

// Why a link of the page cannot be followed now, beside its right.
const char* const Importing =
    "A course being imported from the register keeps the courses it supersedes as the register gives them.";

}  // namespace

namespace {

// A choice as the user has it now: the entry's selection while its field is shown, else the
// record's value (import mode writes the reporting choices read-only).
bool chosen(fabrication::ChoiceEntry& entry, const fabrication::ChoiceValue& value, framework::ModelOfChoiceItem* item)
{
    // A choice item that does not exist is never the chosen one, so callers need not test the
    // result of CHOICE.
    if (item == nullptr)
        return false;
    if (entry.field() == nullptr)
        return value.is(item);
    // With the field shown, the record may lag behind the form. If the record says self but the
    // user has just picked another option, the test for self must give false. Nothing selected
    // gives false as well.
    qv::OptionItem* selected = entry.options().selectedItem();
    return selected != nullptr && selected->value() == static_cast<int>(item->identity());
}

// Writes go through this command: the transactions that save a new package or a course made from a
// module are opened on it. Lookups by code use queryCommand instead.
odbc::Command* alterCommand() { return Application::singleton()->alterCommand(); }

odbc::Command* queryCommand() { return Application::singleton()->queryCommand(); }

}  // namespace

// ---- The rows -----------------------------------------------------------------------------------

EditCoursePage::Supersede::Supersede(EditCoursePage& page, CourseAlter::Supersede& child)
    : EntryRecord(page, child), _child(child)
{}

// The flag lives on the child record, not on the row. A row flagged as absent is still in the list
// and is drawn greyed, which is what lets the user bring it back.
bool EditCoursePage::Supersede::present() const { return _child.record().isPresent(); }

// A narrow record of the course table, used to find a course by its code without loading the whole
// of it. The supersede walk and the module shortcut both need little more than the identity it
// finds.
EditCoursePage::SupersedeRefer::SupersedeRefer()
    : Record(schema::table::Course), identifier(*this, schema::column::Course_identifier),
      name(*this, schema::column::Course_name), vetFeeHelp(*this, schema::column::Course_vetFeeHelp)
{}

EditCoursePage::SupersedeRefer::~SupersedeRefer() = default;

// ---- The grid -----------------------------------------------------------------------------------

EditCoursePage::SupersedeGrid::SupersedeGrid(EditCoursePage& page)
    : GridEntry(page, com::String("Superseded {Course}"), 1), _page(page)
{}

// Builds a fresh, sorted list of borrowed pointers on each call. The rows stay owned by the page's
// _supersedes, so the result should be used at once and not kept across a change to the list.
std::vector<EditCoursePage::Supersede*> EditCoursePage::SupersedeGrid::rowsInOrder() const
{
    std::vector<Supersede*> rows;
    fabrication::EntryRecords_::Rows::Iterate walk(&_page._supersedes);
    while (fabrication::EntryRecord_* row = walk.next())
        rows.push_back(static_cast<Supersede*>(row));
    // Codes compare byte by byte as stored; a course without a code comes first.
    auto before = [](Supersede* a, Supersede* b) {
        const fabrication::IdentifierValue& x = a->child().supersedes.identifier;
        const fabrication::IdentifierValue& y = b->child().supersedes.identifier;
        // Keeps the ordering strict, as the sort requires: two courses without a code compare as
        // equal, and one without a code goes before one with a code.
        if (x.isNull() || y.isNull())
            return x.isNull() && !y.isNull();
        // The comparison is of text, not of numbers: "AB10" comes before "AB9" because '1' is less
        // than '9', and capitals come before small letters.
        return std::string(x.displayText().text()) < std::string(y.displayText().text());
    };
    // Rows that compare equal, such as two courses without a code, keep the order in which the
    // page holds them.
    std::stable_sort(rows.begin(), rows.end(), before);
    return rows;
}

// Turns the grid's selection back into a row. The number selected is the identity of the
// superseded course, as writeRow gives it to the grid, and not that of the child record. Gives
// null when nothing is selected or no row has that course.
EditCoursePage::Supersede* EditCoursePage::SupersedeGrid::selectedRow() const
{
    int selected = 0;
    if (!selectedIdentityNumber(selected))
        return nullptr;
    for (Supersede* row : rowsInOrder())
        if (row->child().supersedes.identity() == selected)
            return row;
    return nullptr;
}

void EditCoursePage::SupersedeGrid::writeRow(fabrication::GridWriter& writer, Supersede& row)
{
    // The superseded course's identity is the row's key. selectedRow and the select call in
    // courseChosen use the same number, so the three must change together.
    writer.addRowForIdentityAndObject(row.child().supersedes.identity(), &row, 0);
    writer.writeValueCellMaybeGreyed(!row.present(), row.child().supersedes);
}

void EditCoursePage::SupersedeGrid::writeGrid(fabrication::GridWriter& writer)
{
    const std::vector<Supersede*> rows = rowsInOrder();
    // An empty list gets a plain row of text with no identity and no header, so there is nothing
    // in it for selectedRow to find.
    if (rows.empty()) {
        writer.addRow();
        writer.writeTextCell(com::String("No supersedes"));
        return;
    }
    writer.addHeaderRow();
    writer.newCell();
    writer.writeText(com::String("{Course}"));
    for (Supersede* row : rows)
        writeRow(writer, *row);
}

void EditCoursePage::SupersedeGrid::writeGridMenu(fabrication::MenuWriter& writer, bool focused)
{
    const bool importing = _page.importMode();
    writer.link(fabrication::noRight(), com::String("Add superseded {Course}"));
    writer.linkAction().bind(this, &SupersedeGrid::addClicked);
    // The link is still written during an import, but disabled with the reason beside it.
    writer.setLinkEnabled({{!importing, Importing}});
    Supersede* row = selectedRow();
    // One place in the menu serves both actions: an absent row offers the un-delete link, and a
    // present row, or no row at all, offers the delete link.
    if (row != nullptr && !row->present()) {
        writer.link(fabrication::noRight(), com::String("Un-delete superseded {Course}"));
        writer.linkAction().bind(this, &SupersedeGrid::undeleteClicked);
        // The row is known to exist in this branch, so the focus alone decides. The other branch
        // is also taken with no row selected, so it has to test for that too.
        writer.setLinkEnabled({{!importing, Importing}, fabrication::aRowHighlighted(focused)});
    } else {
        writer.link(fabrication::noRight(), com::String("Delete superseded {Course}"));
        writer.linkAction().bind(this, &SupersedeGrid::deleteClicked);
        writer.setLinkEnabled({{!importing, Importing}, fabrication::aRowHighlighted(focused && row != nullptr)});
    }
}

void EditCoursePage::SupersedeGrid::addSupersede()
{
    // The picker answers through this object. It starts at 0, which courseChosen ignores, so an
    // answer left as it was adds nothing.
    var::Identity* answer = var::Identity::create(0);
    qv::Page* picker = selectCoursePage(answer, com::String(), com::String("Supersede {}"), false);
    startPageWithReturn(picker, qv::Page::Completion(this, &SupersedeGrid::chosenReturned), answer);
}

void EditCoursePage::SupersedeGrid::chosenReturned(qv::Page*, com::Object* answer, bool&)
{
    // The answer arrives as a general object. The cast gives null for a missing answer or one of
    // another type, and then nothing is added.
    if (auto* identity = dynamic_cast<var::Identity*>(answer))
        courseChosen(identity->identity());
}

void EditCoursePage::SupersedeGrid::courseChosen(std::int32_t course)
{
    // A course cannot supersede itself.
    if (course == 0 || course == _page._course.identity())
        return;
    // Looks through the record's children first, so that one course has one row. The grid depends
    // on this, because its rows are keyed by the superseded course: two rows with the same key
    // could not be told apart by selectedRow.
    CourseAlter::Supersede* existing = nullptr;
    fabrication::RecordChildren<CourseAlter, CourseAlter::Supersede>::Iterate children(_page._course.supersedes);
    while (CourseAlter::Supersede* child = children.next())
        if (child->supersedes.identity() == course)
            existing = child;
    if (existing != nullptr) {
        // The child record was found, so the page must hold a row for it. A missing row means that
        // the two lists have drifted apart, and the page stops with an assertion rather than carry
        // on.
        fabrication::EntryRecord_* row = nullptr;
        if (!_page._supersedes.findRecord(row, existing))
            throw e::Assertion("_supersedes.find(entry, alter)", __FILE__, __LINE__);
    } else {
        CourseAlter::Supersede* child = nullptr;
        if (!_page._course.supersedes.addNew(child))
            throw e::Assertion(
                "_page._record.supersedes.appendByRefer(alter, &CourseAlter::Supersede::supersedes, identity->value())",
                __FILE__, __LINE__);
        child->record().setPresent(true);
        // Loads the referred course into the child, so that its code is there for rowsInOrder to
        // sort on when the grid is next written.
        child->supersedes.loadReferred(course);
        // The grid walks the page's rows and not the record's children, so a new child needs its
        // row here to appear.
        _page._supersedes.add(*child);
    }
    select(course, 0);
    _page.setFocusGrid(this, false);
    _page.refresh();
}

// Deleting and un-deleting are the same step with a different flag. The child stays in the record,
// and its row can be found and flagged again afterwards.
void EditCoursePage::SupersedeGrid::mark(bool present)
{
    Supersede* row = selectedRow();
    if (row == nullptr)
        return;
    row->child().record().setPresent(present);
    // The row is written again from its flag; the selection and the focus stay.
    _page.setFocusGrid(this, false);
    _page.refresh();
    // The menu has to be written again because the flag decides which of the two links it offers
    // for this row.
    refreshMenu();
}

void EditCoursePage::SupersedeGrid::deleteSelected() { mark(false); }

void EditCoursePage::SupersedeGrid::undeleteSelected() { mark(true); }

// ---- Factories ----------------------------------------------------------------------------------

EditCoursePage* EditCoursePage::create(var::Identity* identity)
{
    return com::autorelease(new EditCoursePage(identity, nullptr, 0));
}

// Does exactly what open does. Nothing passed here tells the page whether it is adding.
void EditCoursePage::openAdd(fabrication::Entry& grid, var::Identity* identity) { grid.startPage(create(identity)); }

void EditCoursePage::open(fabrication::Entry& grid, var::Identity* identity) { grid.startPage(create(identity)); }

void EditCoursePage::push(qv::Page& page, var::Identity* identity) { page.pushPage(create(identity)); }

EditCoursePage* EditCoursePage::createBasedOn(var::Identity* identity, std::int32_t source)
{
    return com::autorelease(new EditCoursePage(identity, nullptr, source));
}

void EditCoursePage::openBasedOn(fabrication::Entry& grid, var::Identity* identity, std::int32_t source)
{
    grid.startPage(createBasedOn(identity, source));
}

EditCoursePage* EditCoursePage::createForAccreditedCourse(var::Identity* identity,
                                                          fabrication::TgaAccreditedCourse* course)
{
    // A null record would reach the constructor as no source at all and quietly give an ordinary
    // page instead of an import, so it is refused here. The two factories below do the same.
    if (course == nullptr)
        throw e::Assertion("course", __FILE__, __LINE__);
    return com::autorelease(new EditCoursePage(identity, course, 0));
}

EditCoursePage* EditCoursePage::createForQualification(var::Identity* identity,
                                                       fabrication::TgaQualification* qualification)
{
    if (qualification == nullptr)
        throw e::Assertion("qualification", __FILE__, __LINE__);
    return com::autorelease(new EditCoursePage(identity, qualification, 0));
}

EditCoursePage* EditCoursePage::createForSkillSet(var::Identity* identity, fabrication::TgaSkillSet* skillSet)
{
    if (skillSet == nullptr)
        throw e::Assertion("skillSet", __FILE__, __LINE__);
    return com::autorelease(new EditCoursePage(identity, skillSet, 0));
}

// The matching entries are given the address of _registerMatch and not its value, so they see each
// record that is found later. The member must therefore live as long as they do.
EditCoursePage::EditCoursePage(var::Identity* identity, fabrication::TgaObject* source, std::int32_t basedOn)
    : EditPage(_course, com::String("{Add} {Course}")), _registerSource(source), _basedOnSource(basedOn),
      _code(*this, _course.identifier, &_registerMatch), _name(*this, _course.name, &_registerMatch),
      _industry(*this, _course.industry), _package(*this, _course.package), _basedOn(*this, _course.basedOn),
      _reportAs(*this, _course.reportAs), _countAs(*this, _course.countAs),
      _suggestedWords(*this, _course.suggestedWords), _nominalHours(*this, _course.nominalHours),
      _recognition(*this, _course.recognition, &_registerMatch, &fabrication::TgaObject::recognition),
      _levelOfEducation(*this, _course.levelOfEducation, &_registerMatch, &fabrication::TgaObject::levelOfEducation),
      _fieldOfEducation(*this, _course.fieldOfEducation, &_registerMatch, &fabrication::TgaObject::fieldOfEducation),
      _anzsco(*this, _course.anzsco, &_registerMatch, &fabrication::TgaObject::anzsco),
      _isVet(*this, _course.isVet, &_registerMatch),
      _uniqueSupervisedHours(*this, _course.defaultUniqueSupervisedHours), _vetFeeHelp(*this, _course.vetFeeHelp),
      _supersedes(*this, _course.supersedes), _grid(*this)
{
    // The cursors match a typed code; an import shows its own record and matches nothing.
    if (!source) {
        _accreditedLookup = fabrication::TgaAccreditedCourse::create();
        _qualificationLookup = fabrication::TgaQualification::create();
        _skillSetLookup = fabrication::TgaSkillSet::create();
    }
    // A missing identity is replaced by a new one holding 0, so that the page has an identity
    // object in either case.
    setIdentity(identity != nullptr ? identity : var::Identity::create(0));
}

EditCoursePage::~EditCoursePage() = default;

void EditCoursePage::dealloc()
{
    // The pointer is borrowed from one of the cursors cleared below, so it is dropped before they
    // are.
    _registerMatch = nullptr;
    _accreditedLookup.clear();
    _qualificationLookup.clear();
    _skillSetLookup.clear();
    _registerSource.clear();
    EditPage::dealloc();
}

// ---- Preparing ----------------------------------------------------------------------------------

fabrication::TgaObject* EditCoursePage::lookUp(const com::String& code)
{
    // The three cursors are created together or not at all, so testing one answers for all three.
    // Without them, as in an import, nothing ever matches.
    if (!_accreditedLookup || code.isEmpty())
        return nullptr;
    // The order is the precedence: a code known as both an accredited course and a qualification
    // gives the accredited course. The pointer returned belongs to the cursor, and the next search
    // with that cursor can change what it shows.
    if (_accreditedLookup->find(code))
        return _accreditedLookup.get();
    if (_qualificationLookup->find(code))
        return _qualificationLookup.get();
    if (_skillSetLookup->find(code))
        return _skillSetLookup.get();
    return nullptr;
}

void EditCoursePage::afterLoad()
{
    // Four cases are told apart here: an import, an add based on a course, a blank add, which is
    // left as it is, and an existing course, which goes on to be matched with the register.
    if (isAdding() && _registerSource) {
        prepareImport();
        return;
    }
    if (isAdding()) {
        if (_basedOnSource != 0)
            prepareBasedOn();
        return;
    }
    _registerMatch = _course.identifier.isNull() ? nullptr : lookUp(_course.identifier.displayText());
    if (_registerMatch == nullptr)
        return;
    _code.clearMatch();
    // Opening an existing course calls updateMatch, not the converting form that matchTyped uses
    // to fill the fields once a code has been typed.
    _name.updateMatch();
    _recognition.updateMatch();
    _levelOfEducation.updateMatch();
    _fieldOfEducation.updateMatch();
    _anzsco.updateMatch();
    _isVet.updateMatch();
}

// Fills a new course from the one it is based on. The package, the field of education, the
// occupation code and the VET flag come from the source, while the recognition and the level of
// education get fixed codes. The code and the name are not copied and are left for the user.
void EditCoursePage::prepareBasedOn()
{
    CourseAlter source;
    source.load(_basedOnSource);
    _course.package.loadReferred(source.package.identity());
    _course.basedOn.loadReferred(_basedOnSource);
    // Both choices point at the source course, so check requires a based-on course for them. The
    // line above has already filled it.
    _course.reportAs.setItem(CHOICE(CourseReportAs, basedOnNoCompletion));
    _course.countAs.setItem(CHOICE(CourseCountAs, basedOn));
    _course.recognition.set(com::String("14"));
    _course.levelOfEducation.set(com::String("991"));
    _course.fieldOfEducation.setCodeOf(source.fieldOfEducation);
    _course.anzsco.setCodeOf(source.anzsco);
    _course.isVet.assign(source.isVet);
}

void EditCoursePage::prepareImport()
{
    fabrication::TgaObject& from = *_registerSource;
    // Each of these three calls also sets a flag, which writeForm hands to writeEither when it
    // writes the same field. They have to run before the form is written.
    _anzsco.storeFromReporting(from, _anzscoFromRegister);
    _fieldOfEducation.storeFromReporting(from, _fieldFromRegister);
    _levelOfEducation.storeFromReporting(from, _levelFromRegister);
    _course.countAs.setItem(CHOICE(CourseCountAs, self));
    _course.reportAs.setItem(CHOICE(CourseReportAs, self));
    _code.storeFrom(from);
    _name.storeFrom(from);
    _course.isVet.storage().setBoolean(true);
    // The value stored is true in either case. What the register says is kept apart, only to
    // decide how writeForm writes the field.
    _isVetFromRegister = from.isVet();
    _recognition.storeFrom(from);
    // A record without a training package leaves _packageFromRegister alone, so the form offers
    // the package as an entry to fill in.
    if (!from.trainingPackage.code.isEmpty())
        takePackage(from.trainingPackage);
    // Only qualifications and skill sets bring superseded courses with them. An import of another
    // kind of record starts with none.
    if (auto* qualification = dynamic_cast<fabrication::TgaQualification*>(&from))
        addSupersedesOf(*qualification);
    else if (auto* skillSet = dynamic_cast<fabrication::TgaSkillSet*>(&from))
        addSupersedesOf(*skillSet);
}

void EditCoursePage::takePackage(const fabrication::TgaTrainingPackage& package)
{
    PackageAlter row;
    // The row first serves as the search key: the code is set on it, and the load looks for a
    // package with that code. Only when none is found is the same row made into a new package.
    row.identifier.set(package.code);
    if (!row.loadByValueUsing(queryCommand(), row.identifier)) {
        // Making the register's package is adding a package: without that right the course is
        // imported without it, the package left for the user to choose.
        if (Application::singleton()->entryRights("package").add != 0)
            return;
        // Committed at once: the package stays even when the course is then discarded.
        row.makeNew(true);
        row.identifier.set(package.code);
        row.name.set(package.name);
        // A separate transaction, opened and committed before the course refers to the package, so
        // that the identity read below is that of a saved row.
        odbc::Transaction transaction(alterCommand());
        row.save(transaction);
        transaction.commit();
    }
    _course.package.loadReferred(row.identity());
    // Reached only when the package was found or made. writeForm then shows it read-only, while
    // the early return above leaves it as an entry.
    _packageFromRegister = true;
}

template <class Kind>
void EditCoursePage::addSupersedesOf(Kind& record)
{
    // The walk starts from the register's current record of the kind: put it on this one.
    com::Retained<Kind> cursor = Kind::create();
    if (!cursor->find(record.identifier))
        return;
    SupersedeRefer refer;
    // The record's own code counts as visited from the start, so a chain that leads back to it
    // does not make the course supersede itself.
    std::set<std::string> visited{record.identifier.text()};
    walkSupersedes<Kind>(refer, visited, 1);
}

// Depth first in the register's order, as a course superseding a qualification supersedes what that
// qualification superseded. The register can hold a chain that leads back to a code already
// followed: every code is followed once, and never deeper than the limit, so the walk ends.
template <class Kind>
void EditCoursePage::walkSupersedes(SupersedeRefer& refer, std::set<std::string>& visited, int depth)
{
    typename Kind::Supersedes walk;
    com::String code;
    while (walk.next(code)) {
        // The insert both tests and marks. If A supersedes B and C, and B also supersedes C, then
        // C is met first under B and is skipped when the walk comes back to A's list.
        if (!visited.insert(code.text()).second)
            continue;
        // The result of this step does not steer the walk. A code that has no course here is not
        // added, but the codes it superseded are still followed.
        addSupersedeOfCode(refer, code);
        // The walk starts at depth 1. Codes met at the maximum depth are added, but what they
        // superseded is not looked at.
        if (depth >= MaximumSupersedeDepth)
            continue;
        // The nested walk moves the position that this loop reads from. The current row is
        // therefore held across the call and put back afterwards; without that, the next step
        // would go on from wherever the nested walk ended.
        com::Retained<cat::Record> row = Kind::Supersedes::currentRecord();
        walkSupersedes<Kind>(refer, visited, depth + 1);
        if (row)
            Kind::Supersedes::moveTo(row);
    }
}

void EditCoursePage::addSupersedeOfCode(SupersedeRefer& refer, const com::String& code)
{
    // One record serves the whole walk, so it is reset before each search and carries nothing over
    // from the code before.
    refer.makeNew(true);
    refer.identifier.set(code);
    // Only courses already kept here can be superseded. A register code without a course is passed
    // over, and no course is made for it.
    if (!refer.loadByValueUsing(queryCommand(), refer.identifier))
        return;
    // Unlike courseChosen, which quietly ignores the course itself, this treats it as a broken
    // assumption and stops.
    if (refer.identity() == _course.identity())
        throw e::Assertion("refer.identity()!=_record.identity()", __FILE__, __LINE__);
    // The visited set compares codes, while this compares courses, so a course that is already a
    // child is not added twice.
    fabrication::RecordChildren<CourseAlter, CourseAlter::Supersede>::Iterate children(_course.supersedes);
    while (CourseAlter::Supersede* child = children.next())
        if (child->supersedes.identity() == refer.identity())
            return;
    CourseAlter::Supersede* child = nullptr;
    _course.supersedes.addNew(child);
    child->record().setPresent(true);
    child->supersedes.loadReferred(refer.identity());
}

// ---- Matching as the code is typed --------------------------------------------------------------

void EditCoursePage::rewriteMarkers()
{
    // Covers the same seven fields that afterLoad and matchTyped update. A new matching field has
    // to be added in all of these places.
    _code.refresh();
    _name.refresh();
    _recognition.refresh();
    _levelOfEducation.refresh();
    _fieldOfEducation.refresh();
    _anzsco.refresh();
    _isVet.refresh();
}

void EditCoursePage::storeTyped()
{
    // The entries compare the record's values with the register: what is typed counts.
    for (fabrication::ValueEntry* entry : std::initializer_list<fabrication::ValueEntry*>{
             &_name.entry(), &_recognition.entry(), &_levelOfEducation.entry(), &_fieldOfEducation.entry(),
             &_anzsco.entry(), &_isVet.entry()})
        if (entry->field() != nullptr)
            entry->storeField();
}

void EditCoursePage::matchTyped()
{
    // Must come before the matching below, which compares the record and not the screen. Otherwise
    // text the user has typed but not stored would be missed.
    storeTyped();
    // An empty code, or one in none of the three registers, gives null here and takes the branch
    // that resets the fields.
    _registerMatch = lookUp(_code.entry().text());
    _code.resetMatch();
    if (_registerMatch != nullptr) {
        // A record other than the one found before fills the form; the same one keeps what the
        // user changed.
        _name.updateMatchConverted();
        _recognition.updateMatchConverted();
        _levelOfEducation.updateMatchConverted();
        _fieldOfEducation.updateMatchConverted();
        _anzsco.updateMatchConverted();
        _isVet.updateMatchConverted();
    } else {
        _name.resetMatch();
        _recognition.resetMatch();
        _levelOfEducation.resetMatch();
        _fieldOfEducation.resetMatch();
        _anzsco.resetMatch();
        _isVet.resetMatch();
    }
    rewriteMarkers();
}

void EditCoursePage::entryChangedOwn(fabrication::Entry* entry, bool empty, bool valid)
{
    // An import has no cursors, and its source record does not change while the page is open, so
    // there is nothing to match again.
    if (importMode())
        return;
    // The code is the key to the match, so a change of it looks the record up again and updates
    // all the fields. A change in another field is passed to the matching entries, and the record
    // found stays the same.
    if (_code.isEntry(entry)) {
        // Text still being typed is unchecked: looking each part of it up would make every
        // cursor forget the record it found, and typing the same code again would then refill
        // the form.
        if (empty || valid)
            matchTyped();
        return;
    }
    _name.entryDidChange(entry);
    _recognition.entryDidChange(entry);
    _levelOfEducation.entryDidChange(entry);
    _fieldOfEducation.entryDidChange(entry);
    _anzsco.entryDidChange(entry);
    _isVet.entryDidChange(entry);
}

// ---- The form -----------------------------------------------------------------------------------

void EditCoursePage::writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form)
{
    const bool importing = importMode();
    // An import writes the code and the name as plain values. check relies on this when it leaves
    // out the length rule for imports.
    if (importing) {
        _code.writeValue(form);
        _name.writeValue(form);
    } else {
        _code.write(form);
        _name.write(form);
    }
    form.writeHeading(com::String("Behaviour"));
    if (Policy::global().get(Policy::industry))
        form.writeEntry(_industry);
    if (importing) {
        // An import whose package was neither found nor made still needs one from the user, so
        // only then is the entry written.
        if (_packageFromRegister)
            form.writeReferValueWithLabel(_course.package);
        else
            form.writeEntry(_package);
        form.writeReferValueWithLabel(_course.basedOn);
        // Written as values, these two choices have no field on the form. That is the case in
        // which chosen falls back to the record.
        form.writeValueWithLabel(_course.reportAs);
        form.writeValueWithLabel(_course.countAs);
    } else {
        form.writeEntry(_package);
        form.writeEntry(_basedOn);
        form.writeEntry(_reportAs);
        form.writeEntry(_countAs);
    }
    form.writeHeading(com::String("Classification"));
    form.writeEntry(_nominalHours);
    if (importing) {
        _recognition.writeValue(form);
        // The flags were set by prepareImport, one for each field, so a single import can have
        // some of these fields written one way and some the other.
        _levelOfEducation.writeEither(form, _levelFromRegister);
        _fieldOfEducation.writeEither(form, _fieldFromRegister);
        _anzsco.writeEither(form, _anzscoFromRegister);
        _isVet.writeEither(form, _isVetFromRegister);
    } else {
        _recognition.write(form);
        _levelOfEducation.write(form);
        _fieldOfEducation.write(form);
        _anzsco.write(form);
        _isVet.write(form);
    }
    if (Application::singleton()->reportToBodies().reportTo(avetmiss::AvetmissState(2))) {
        form.writeHeading(com::String("Victoria"));
        form.writeEntry(_uniqueSupervisedHours);
        form.writeText(com::String(" (PUSH)"));
    }
    if (Policy::global().get(Policy::vetFeeHelp)) {
        form.writeHeading(com::String("{Title.vetFeeHelp}"));
        form.writeEntryAutoLabel(_vetFeeHelp);
    }
    form.writeHeading(com::String("{StatementOfAttainment}"));
    form.writeEntry(_suggestedWords);
    form.closeBlock();
    section.subheading(com::String("Superseded {Course|s}"));
    section.writeGridEntry(_grid);
}

qv::Page* EditCoursePage::pageFor(fabrication::Entry* entry, int action, int argument)
{
    if (entry == &_basedOn)
        return selectCoursePage(_basedOn.selectionAnswer(), _basedOn.text(), com::String("Select {} to Edit"), false);
    // Only these two entries have pickers made by name. The based-on course is dealt with above,
    // and the rest is left to the base page.
    const char* name = entry == &_industry ? "SelectSimpleTypePage.Industry"
        : entry == &_package               ? "SelectPackagePage"
                                           : nullptr;
    if (name == nullptr)
        return EditPage::pageFor(entry, action, argument);
    // The cast holds because only the industry and the package entries get past the return above,
    // and both refer to another record. An entry added to the names above must be of that kind
    // too.
    auto& refer = static_cast<fabrication::ReferEntry&>(*entry);
    PageArguments arguments;
    arguments.object = refer.selectionAnswer();
    arguments.text = refer.text().text();
    arguments.caption = entry == &_industry ? "Select Industry" : "Select Package";
    return PageFactories::makePage(name, arguments);
}

// ---- Checking and saving ------------------------------------------------------------------------

bool EditCoursePage::check()
{
    // The general checks come first, and a failure there ends the check, so the user sees one
    // message at a time.
    if (!EditPage::check())
        return false;
    const bool reportedAsSelf = chosen(_reportAs, _course.reportAs, CHOICE(CourseReportAs, self));
    const bool countedAsSelf = chosen(_countAs, _course.countAs, CHOICE(CourseCountAs, self));
    // An import shows the register's code read-only: nobody typed it, so its length is not refused.
    if (!importMode() && _code.entry().text().length() > 10 && (reportedAsSelf || countedAsSelf)) {
        showAttentionFormat("%s cannot be more than 10 characters if reported or counted!",
                            framework::localize(schema::column::Course_identifier->title()).text());
        _code.entry().focus();
        return false;
    }
    // Three choices lean on the based-on course, and any one of them makes it necessary.
    const bool throughBasedOn = chosen(_reportAs, _course.reportAs, CHOICE(CourseReportAs, basedOn)) ||
        chosen(_reportAs, _course.reportAs, CHOICE(CourseReportAs, basedOnNoCompletion)) ||
        chosen(_countAs, _course.countAs, CHOICE(CourseCountAs, basedOn));
    if (throughBasedOn && _basedOn.identityChosen() == 0 && _course.basedOn.identity() == 0) {
        showAttentionFormat("%s cannot be left blank if reported or counted!",
                            framework::localize(schema::column::Course_basedOn->title()).text());
        _basedOn.focus();
        return false;
    }
    return true;
}

fabrication::LinkRule EditCoursePage::saveRule()
{
    // The right asked for follows the state of the page: adding needs the add right, and changing
    // an existing course needs the edit right.
    return entryRight("course", isAdding() ? fabrication::Right::Add : fabrication::Right::Edit);
}

void EditCoursePage::afterSave(odbc::Transaction& transaction)
{
    if (!isAdding())
        return;
    // Only a new course gets the two folders, since a second save would otherwise add them again.
    // They are saved in the transaction passed in, which is not committed here, so they stand or
    // fall with the course.
    for (const char* name : {"Core", "Electives"}) {
        CourseFolderAlter folder;
        folder.course.set(_course);
        folder.name.set(com::String(name));
        folder.save(transaction);
    }
}

// ---- A course of a single module ----------------------------------------------------------------

bool EditCoursePage::makeCourseFromModule(var::Identity* identity, std::int32_t module)
{
    if (identity == nullptr)
        throw e::Assertion("identity", __FILE__, __LINE__);
    // Reached from the module picker, past the link that asked it.
    refuseRight(entryRight("course", fabrication::Right::Add), "Add {Course} from single {Module}");
    ModuleAlter source;
    source.load(module);
    SupersedeRefer existing;
    // The module's code becomes the course's code, so a course that already has it is taken as the
    // answer. Asking for the same module twice gives the same course.
    existing.identifier.set(source.identifier.displayText());
    if (existing.loadByValueUsing(queryCommand(), existing.identifier)) {
        identity->setIdentity(existing.identity());
        return false;
    }
    CourseAlter course;
    course.makeNew(true);
    course.identifier.set(source.identifier.displayText());
    course.name.assign(source.name);
    course.nominalHours.assign(source.nominalHours);
    course.package.set(source.package);
    // Neither choice is self or based on another course, so the course meets both rules in check
    // when it is edited later: a module code of 12 characters is accepted, and no based-on course
    // is asked for.
    course.reportAs.setItem(CHOICE(CourseReportAs, blank));
    course.countAs.setItem(CHOICE(CourseCountAs, nothing));
    course.recognition.set(com::String("14"));
    course.levelOfEducation.set(com::String("991"));
    course.fieldOfEducation.set(com::String("1201"));
    course.anzsco.set(com::String("GEN19"));
    course.isVet.storage().setBoolean(true);
    course.vetFeeHelp.storage().setBoolean(false);
    CourseFolderAlter folder;
    CourseFolderHasModuleAlter row;
    {
        // One transaction covers the course, its folder and the row that puts the module in the
        // folder, and a single commit ends it. The order matters, as each row refers to the ones
        // saved before it.
        odbc::Transaction transaction(alterCommand());
        course.save(transaction);
        folder.course.set(course);
        folder.name.set(com::String("Core"));
        folder.save(transaction);
        row.course.set(course);
        row.courseFolder.set(folder);
        row.module.set(source);
        row.save(transaction);
        transaction.commit();
    }
    // Set only after the commit, so a save that throws leaves the caller's identity as it was.
    identity->setIdentity(course.identity());
    return true;
}

void EditCoursePage::addCourseFromModule(fabrication::Entry& grid, var::Identity* identity, var::Identity* module)
{
    if (identity == nullptr)
        throw e::Assertion("identity", __FILE__, __LINE__);
    if (module == nullptr)
        throw e::Assertion("moduleIdentity", __FILE__, __LINE__);
    // The result is not needed: whether the course was made now or existed before, its identity is
    // set and the same view is opened.
    makeCourseFromModule(identity, module->identity());
    grid.startPage(viewCourseOnTemplates(identity->identity()));
}
