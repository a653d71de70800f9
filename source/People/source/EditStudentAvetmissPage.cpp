/*
 * Edits a student's AVETMISS details, the disabilities and prior educations ticked under them, and
 * the Victorian student number kept in a row of its own. The states that the student's enrolments
 * report to decide which entries are written and which may stay empty; they are read once and
 * cached. Loading derives two flags from the stored codes, a change in one entry clears or presets
 * those that depend on it, and applyEnabling then settles what can be typed. On saving,
 * beforeStore and afterStore remove details that the answers rule out, and afterSave writes the
 * separate row within the same transaction.
 */
#include "People/EditStudentAvetmissPage.h"

#include <vector>

#include "Application/LinkRights.h"
#include "Application/PageFactories.h"
#include "Application/Policy.h"
#include "People/StudentAge.h"
#include "People/UsiReports.h"
#include "ViewPage/ReportContext.h"
#include "core/comException.h"
#include "core/comInteger.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "odbc/odbcTransaction.h"
#include "recordclasses/raw/RawPerson.h"
#include "schema/ModelOfTableField.h"
#include "toolkit/qvProcess.h"
#include "values/comCalendar.h"

// The module compiles in batches: these names differ from its other files' helpers.
namespace {

bool switchedOn(Policy::Switch value) { return Policy::global().get(value); }

// Languages spoken at home that need no proficiency in English: English itself, sign languages
// and the not-stated codes.
bool needsNoProficiency(const com::String& language)
{
    // The whole code must match. An empty language is not in the list, so the proficiency stays
    // open until a language is chosen.
    for (const char* code : {"1201", "9700", "9701", "9702", "9799", "@@@@"})
        if (language == com::String(code))
            return true;
    return false;
}

// The statuses of a student without work: unemployed, not in the labour force, not stated.
bool withoutWork(const com::String& status)
{
    // An empty status is not in the list either, so a student whose status is still blank is
    // treated like one with work.
    for (const char* code : {"06", "07", "08", "@@"})
        if (status == com::String(code))
            return true;
    return false;
}

// Null reads as an empty code, which lets callers compare codes without asking for null first.
com::String classificationCode(const fabrication::ClassificationValue& value)
{
    return value.isNull() ? com::String("") : value.code();
}

// Separates an explicit no from a question not answered. Null gives false here, so occupation and
// industry stay open and required in Victoria until the answer is really no.
bool heldFalse(const fabrication::BooleanValue& value) { return !value.isNull() && !value.storage().isTrue(); }

// The row of UniqueStudentIdentifier of one student.
class UsiRowOfStudent : public fabrication::Query {
public:
    explicit UsiRowOfStudent(std::int32_t identity)
        : Query(schema::table::UniqueStudentIdentifier), student(*this, schema::column::UniqueStudentIdentifier_student)
    {
        // The condition is added on construction, so a caller only has to select and fetch.
        addReferEquals(student, identity);
    }

    fabrication::ReferValue student;
};

// Marks the page's own settings of entries while it lives.
class QuietEntries {
public:
    explicit QuietEntries(bool& flag) : _flag(flag), _was(flag) { flag = true; }
    ~QuietEntries() { _flag = _was; }
    // A copy would put the flag back when it is destroyed, while the original scope is still
    // running, so copying is ruled out.
    QuietEntries(const QuietEntries&) = delete;
    QuietEntries& operator=(const QuietEntries&) = delete;

private:
    bool& _flag;
    // Keeping the earlier value instead of writing false lets scopes nest: an inner one that found
    // the flag true leaves it true for the outer one.
    bool _was;
};

}  // namespace

// ---- The rows and the state query --------------------------------------------------------------

EditStudentAvetmissPage::Disability::Disability(EditStudentAvetmissPage& page, StudentAvetmissAlter::Disability& of)
    : EntryRecord(page, of), child(of), exists(*this, of.record())
{}

// Unlike a disability, each line carries a second entry, the recognition, which the form writes
// only for Victoria.
EditStudentAvetmissPage::PriorEducation::PriorEducation(EditStudentAvetmissPage& page,
                                                        StudentAvetmissAlter::PriorEducation& of)
    : EntryRecord(page, of), child(of), exists(*this, of.record()), recognition(*this, of.recognition)
{}

// Puts an empty choice "---" with value 0 in front of the options when the status may be left
// blank. If the first option already has value 0 nothing is done, so preparing again does not add
// a second one.
void EditStudentAvetmissPage::VsnStatusEntry::prepare(bool adding)
{
    ChoiceEntry::prepare(adding);
    qv::OptionItem* first = nullptr;
    if (!mayBeEmpty() || (options().firstItem(first) && first->value() == 0))
        return;
    struct Listed {
        int value;
        com::String text, code;
        // The retained reference keeps each option's object alive while removeAll clears the list
        // it came from.
        com::Retained<com::Object> object;
    };
    std::vector<Listed> items;
    for (qv::OptionItem* each = first; each != nullptr;) {
        items.push_back({each->value(), each->text(), each->code(), each->object()});
        qv::OptionItem* next = nullptr;
        // next() tells by its result whether another item follows and hands it over through the
        // argument, so the walk ends on a false result.
        each = each->next(next) ? next : nullptr;
    }
    {
        // The block ends the life of this Filling before refresh() is called, so the entry is
        // redrawn once the list is complete.
        Filling filling(*this);
        options().removeAll();
        options().addItem(0, com::String("---"));
        for (const Listed& each : items) {
            qv::OptionItem* item = options().addItem(each.value, each.text);
            item->setCode(each.code);
            item->setObject(each.object.get());
        }
    }
    refresh();
}

// Yields one row for each enrolment of the student, so the same state can come up several times;
// loadReportToStates only sets flags and is not disturbed by that.
EditStudentAvetmissPage::ReportToStates::ReportToStates(std::int32_t identity)
    : Query(schema::table::Enrolment), student(*this, schema::column::Enrolment_student),
      reportTo(*this, schema::column::Enrolment_reportTo)
{
    addReferEquals(student, identity);
}

// ---- Making and opening ------------------------------------------------------------------------

EditStudentAvetmissPage::EditStudentAvetmissPage(var::Identity* identity, var::Identity* student,
                                                 AddEnrolmentDetail* detail)
    : EditPage(row, com::String("{Add} {StudentAvetmiss}")), surveyContactStatusEntry(*this, row.surveyContactStatus),
      englishSpeakingAustralianEntry(*this, row.englishSpeakingAustralian), countryEntry(*this, row.country),
      languageEntry(*this, row.language), proficiencyEntry(*this, row.proficiencyInEnglish),
      indigenousStatusEntry(*this, row.indigenousStatus), hasDisabilityEntry(*this, row.hasDisability),
      disabilityAdviceEntry(*this, row.disabilityAdvice), disabilityRows(*this, row.disabilities),
      highestSchoolLevelEntry(*this, row.highestSchoolLevel), yearEntry(*this, row.yearOfHighestSchoolLevel),
      atSchoolEntry(*this, row.atSchool), hasPriorEducationEntry(*this, row.hasPriorEducation),
      priorEducationRows(*this, row.priorEducations), employmentStatusEntry(*this, row.employmentStatus),
      employedEntry(*this, row.employed), occupationEntry(*this, row.occupation),
      industryEntry(*this, row.industryOfEmployment), luiEntry(*this, row.queenslandStudentNumber),
      vsnStatusEntry(*this, vsnRow.is), vsnEntry(*this, vsnRow.vsn), waEntry(*this, row.waStudentNumber),
      _enrolmentDetail(detail), _student(student)
{
    // The details are reached through the student reference: identity is that of the details row,
    // student that of the student it belongs to.
    setRefer(identity, row.student, student);
}

EditStudentAvetmissPage* EditStudentAvetmissPage::create(var::Identity* identity, var::Identity* student)
{
    return com::autorelease(new EditStudentAvetmissPage(identity, student));
}

void EditStudentAvetmissPage::open(qv::Page* page, var::Identity* identity, var::Identity* student)
{
    if (page == nullptr)
        throw e::Assertion("page", __FILE__, __LINE__);
    page->pushPage(create(identity, student));
}

EditStudentAvetmissPage* EditStudentAvetmissPage::createForEnrolment(AddEnrolmentDetail* detail)
{
    if (detail == nullptr)
        throw e::Assertion("detail", __FILE__, __LINE__);
    // The enrolment detail supplies both identities and is also kept, because the enrolment being
    // added counts among the states reported to.
    return com::autorelease(new EditStudentAvetmissPage(detail->studentAvetmiss(), detail->student(), detail));
}

void EditStudentAvetmissPage::dealloc()
{
    _enrolmentDetail.clear();
    _student.clear();
    EditPage::dealloc();
}

void EditStudentAvetmissPage::mayRevokeFore(bool& allow, qv::PageToBecomeFore* target)
{
    // Dropping the cache makes the next reportToState query the enrolments again, so changes made
    // to them in the meantime are seen.
    _reportsToStateLoaded = false;
    // Typed details would be lost without a word: with changes the page asks, as every editor
    // does; untouched it lets go quietly.
    if (_changed)
        EditPage::mayRevokeFore(allow, target);
}

// ---- The states reported to --------------------------------------------------------------------

bool EditStudentAvetmissPage::reportToState(int state)
{
    // The states are digits from 0 to 9 and index a fixed array. A number outside that range is an
    // error of the caller and throws instead of answering false.
    if (state < 0 || state > 9)
        throw e::OutOfBounds(com::String("EditStudentAvetmissPage::reportToState"));
    if (!_reportsToStateLoaded)
        loadReportToStates();
    // The first question loads all ten flags; later ones read the array until mayRevokeFore drops
    // the cache.
    return _reportsToState[size_t(state)];
}

void EditStudentAvetmissPage::loadReportToStates()
{
    _reportsToState.fill(false);
    // Without a student, or with one that has no identity yet, there is nothing to query, and only
    // the enrolment being added can set a flag.
    const std::int32_t student = _student ? _student->identity() : 0;
    if (student != 0) {
        com::AutoreleaseScope scope;
        ReportToStates states(student);
        states.select();
        while (states.fetch()) {
            // An enrolment without a state sets flag 0.
            const int state = states.reportTo.state.isNull() ? 0 : states.reportTo.state.get().value();
            _reportsToState[size_t(state)] = true;
        }
    }
    // The enrolment being added reports to its report-to although it is not stored yet.
    if (_enrolmentDetail) {
        const int state = _enrolmentDetail->reportToState().value();
        if (state >= 0 && state <= 9)
            _reportsToState[size_t(state)] = true;
    }
    _reportsToStateLoaded = true;
}

// ---- Load and store ----------------------------------------------------------------------------

void EditStudentAvetmissPage::load()
{
    // A fresh load has no edits of the user, so mayRevokeFore lets the page go without asking.
    _changed = false;
    EditPage::load();
    if (row.isNew()) {
        // A row that does not exist yet starts with a child for every code, none ticked.
        row.disabilities.preload();
        row.priorEducations.preload();
        // A new details row starts with a blank number row, so that nothing from an earlier load
        // is carried into it.
        vsnRow.reset();
    } else {
        // The number row is found by its student and not by an identity of its own, since the
        // details row holds no reference to it.
        vsnRow.loadThroughRefer(vsnRow.student, row.student.identity());
    }
}

void EditStudentAvetmissPage::afterLoad()
{
    // The tick is worked out from the codes at each load: country 1101 with language 1201 sets it,
    // and any other pair, blanks included, clears it.
    const bool english = classificationCode(row.country) == com::String("1101") &&
        classificationCode(row.language) == com::String("1201");
    row.englishSpeakingAustralian.storage().setBoolean(english);
    // Not isAdding(): until the entries are prepared it answers by the student's identity given.
    if (row.isNew()) {
        row.proficiencyInEnglish.setEmpty();
        row.surveyContactStatus.set(com::String("A"));
        // With this policy on, a new student starts with the not-stated codes, so the form can be
        // saved without each question being answered. The disability advice is left null.
        if (switchedOn(Policy::studentAvetmissNotSpecified)) {
            row.country.set(com::String("@@@@"));
            row.language.set(com::String("@@@@"));
            row.indigenousStatus.set(com::String("@"));
            row.hasDisability.set(com::String("@"));
            row.disabilityAdvice.setNull();
            row.highestSchoolLevel.set(com::String("@@"));
            row.yearOfHighestSchoolLevel.set(com::String("@@@@"));
            row.atSchool.set(com::String("@"));
            row.hasPriorEducation.set(com::String("@"));
            row.employmentStatus.set(com::String("@@"));
        }
    }
    // Whether employment details were given is not stored: it is what the codes tell.
    if (reportsToVictoria() && withoutWork(classificationCode(row.employmentStatus)))
        row.employed.storage().setBoolean(!classificationCode(row.occupation).isEmpty() ||
                                          !classificationCode(row.industryOfEmployment).isEmpty());
}

void EditStudentAvetmissPage::beforeStore()
{
    // Ticks and advice under anything but "Yes" are not stored, whatever the entries show.
    disabilityChanged();
    priorEducationChanged();
    // School level 02 goes with the year code "@@@@". It is set here once more so that the stored
    // pair agrees even if the year entry was changed after the level.
    if (highestSchoolLevelEntry.textEquals(com::String("02")))
        yearEntry.buffer().setString(com::String("@@@@"));
}

void EditStudentAvetmissPage::afterStore()
{
    // The same on the records, which keep their flags also where a row's tick is gone with its
    // document.
    if (classificationCode(row.hasDisability) != com::String("Y")) {
        row.disabilityAdvice.setNull();
        fabrication::RecordChildren<StudentAvetmissAlter, StudentAvetmissAlter::Disability>::Iterate walk(
            row.disabilities);
        while (StudentAvetmissAlter::Disability* child = walk.next())
            child->record().setPresent(false);
    }
    if (classificationCode(row.hasPriorEducation) != com::String("Y")) {
        fabrication::RecordChildren<StudentAvetmissAlter, StudentAvetmissAlter::PriorEducation>::Iterate walk(
            row.priorEducations);
        while (StudentAvetmissAlter::PriorEducation* child = walk.next())
            child->record().setPresent(false);
    }
    // An explicit no to employment empties both codes. afterLoad depends on this: it reads the
    // answer back as yes as soon as either code is filled.
    if (heldFalse(row.employed)) {
        row.occupation.setEmpty();
        row.industryOfEmployment.setEmpty();
    }
    // The number is kept only under the status "supplied"; under any other status a number typed
    // earlier is replaced by empty text.
    if (!vsnRow.is.is(schema::item::VictorianStudentNumberIs_supplied))
        vsnRow.vsn.set(com::String(""));
    // Neither column takes null: a proficiency left blank, and a year the page did not ask for,
    // are stored as empty texts.
    if (row.proficiencyInEnglish.isNull())
        row.proficiencyInEnglish.setEmpty();
    if (row.yearOfHighestSchoolLevel.isNull())
        row.yearOfHighestSchoolLevel.set(com::String(""));
}

void EditStudentAvetmissPage::afterSave(odbc::Transaction& transaction)
{
    if (vsnRow.is.isNull()) {
        // A blank status means that no row should exist: a stored one is removed, and one that was
        // never stored needs nothing.
        if (!vsnRow.isNew())
            vsnRow.remove(transaction);
        return;
    }
    // The reference is filled only while it is null, after the details are saved, so a row that
    // was loaded keeps its student.
    if (vsnRow.student.isNull())
        vsnRow.student.storeIdentity(row.student.identity());
    // Only a supplied number must be unique: every other status is unique by the student.
    const bool supplied = vsnRow.is.is(schema::item::VictorianStudentNumberIs_supplied);
    // Students 41 and 42 without a supplied number both have an empty number but hold 41 and 42
    // here, so their rows differ. Two supplied numbers both hold 0, which leaves the numbers alone
    // to tell them apart.
    vsnRow.unique.storage().set(supplied ? 0 : row.student.identity());
    vsnRow.save(transaction);
}

// ---- The form ----------------------------------------------------------------------------------

void EditStudentAvetmissPage::writeForm(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    // Writing the form sets entries by itself. While this object lives, entryChanged does not
    // count such settings as edits of the user.
    QuietEntries quiet(_quiet);
    if (!_reportsToStateLoaded)
        loadReportToStates();
    const bool victoria = reportToState(2), queensland = reportToState(3), wa = reportToState(5);
    const bool release7 = showRelease7Fields.isTicked();

    form.writeLabelOf(row.student);
    form.writeInlineValue(row.student.identifier);
    form.writeValue(row.student.person.name);

    form.writeEntry(surveyContactStatusEntry);
    form.writeEntryAutoLabel(englishSpeakingAustralianEntry);
    form.writeEntry(countryEntry);
    form.writeEntry(languageEntry);
    if (proficiencyEntry.usesOptions())
        proficiencyEntry.setOptionText(com::String(""),
                                       com::String(needsNoProficiency(languageEntry.text()) ? "English only" : ""));
    // The proficiency appears if a code is held, if the release 7.0 fields are ticked, or for
    // state 5. A held code therefore stays visible whatever the tick says.
    if (!classificationCode(row.proficiencyInEnglish).isEmpty() || release7 || wa) {
        form.writeEntryAs(proficiencyEntry, true);
        form.writeText(com::String(" removed from AVETMISS release 8.0"));
    }

    form.writeEntry(indigenousStatusEntry);
    form.writeEntry(hasDisabilityEntry);
    if (switchedOn(Policy::vetFeeHelp))
        form.writeEntryAutoLabel(disabilityAdviceEntry);
    {
        fabrication::EntryRecords_::Rows::Iterate walk(&disabilityRows);
        while (fabrication::EntryRecord_* each = walk.next()) {
            // The cast relies on disabilityRows holding nothing but Disability rows; the walk over
            // priorEducationRows relies on the same for its own type.
            auto* disability = static_cast<Disability*>(each);
            form.newFieldOnlyCell();
            form.writeField(disability->exists);
            form.writeText(com::String(" "));
            form.write()->textString(disability->child.disability.displayText());
        }
    }

    form.writeEntry(highestSchoolLevelEntry);
    if (highestSchoolLevelEntry.textEquals(com::String("02")))
        yearEntry.buffer().setString(com::String("@@@@"));
    // The note about release 8.0 stands beside the year for the same reason as beside the
    // proficiency: both are shown only on demand or when already held.
    if (yearShown()) {
        form.writeEntryAs(yearEntry, true);
        form.writeText(com::String(" removed from AVETMISS release 8.0"));
    }
    form.writeEntry(atSchoolEntry);
    form.writeEntry(hasPriorEducationEntry);
    {
        fabrication::EntryRecords_::Rows::Iterate walk(&priorEducationRows);
        while (fabrication::EntryRecord_* each = walk.next()) {
            auto* prior = static_cast<PriorEducation*>(each);
            form.newFieldOnlyCell();
            form.writeField(prior->exists);
            if (victoria) {
                form.writeText(com::String(" "));
                form.writeField(prior->recognition);
            }
            form.writeText(com::String(" "));
            form.write()->textString(prior->child.priorEducation.displayText());
        }
    }

    form.writeEntry(employmentStatusEntry);
    if (victoria) {
        // Employment details are asked for Victoria only; for other states allowsNull lets all
        // three entries stay empty.
        form.writeEntryAutoLabel(employedEntry);
        form.writeEntry(occupationEntry);
        form.writeEntry(industryEntry);
        // The rules of a change, so that what may be changed matches what is held.
        employmentStatusChanged();
        employedChanged();
    }
    if (queensland) {
        form.writeEntry(luiEntry);
        form.writeText(com::String(" Learner Unique Identifier (LUI)"));
    }
    // The Victorian number is asked for state 2, and for state 9 only where the policy is switched
    // on.
    if (victoria || (reportToState(9) && switchedOn(Policy::victorianStudentNumber))) {
        form.writeFieldLabel(com::String("{VictorianStudentNumber}"), true);
        form.writeField(vsnStatusEntry);
        form.writeText(com::String(" "));
        form.writeField(vsnEntry);
        // The person is loaded here because the age shown beside the number needs the date of
        // birth.
        RawPerson person;
        if (!row.student.person.isNull())
            person.load(row.student.person.identity());
        // Without a date of birth there is no age to work out, and the text says so instead of
        // showing a number.
        if (person.dob.isNull()) {
            form.writeText(com::String(", unknown age."));
        } else {
            com::Calendar born;
            born.setClock(person.dob.storage().clock());
            form.write()->textString(com::String::formatted(", %d years of age (%02d/%02d/%04d).",
                                                            studentAge(person.dob), int(born.day), int(born.month),
                                                            int(born.year)));
        }
    }
    if (wa)
        form.writeEntry(waEntry);
    // Runs last, when the entries are written and their values settled, and so has the final word
    // on what is enabled.
    applyEnabling();
}

// Works out every enabled state afresh from the current values, not from what has just changed. It
// can therefore be called after any change and repeated without harm.
void EditStudentAvetmissPage::applyEnabling()
{
    const bool english = englishSpeakingAustralianEntry.booleanValue();
    countryEntry.setEnabled(!english);
    languageEntry.setEnabled(!english);
    const bool englishOnly = needsNoProficiency(languageEntry.text());
    // The blank option reads "English only" when the language needs no proficiency and is empty
    // otherwise, so the same empty code is explained on screen.
    if (proficiencyEntry.usesOptions())
        proficiencyEntry.setOptionText(com::String(""), com::String(englishOnly ? "English only" : ""));
    proficiencyEntry.setEnabled(!englishOnly);

    const bool disability = hasDisabilityEntry.textEquals(com::String("Y"));
    disabilityAdviceEntry.setEnabled(disability);
    fabrication::EntryRecords_::Rows::Iterate disabilities(&disabilityRows);
    while (fabrication::EntryRecord_* each = disabilities.next())
        static_cast<Disability*>(each)->exists.setEnabled(disability);

    yearEntry.setEnabled(!highestSchoolLevelEntry.textEquals(com::String("02")));

    const bool prior = hasPriorEducationEntry.textEquals(com::String("Y"));
    fabrication::EntryRecords_::Rows::Iterate priors(&priorEducationRows);
    while (fabrication::EntryRecord_* each = priors.next()) {
        auto* line = static_cast<PriorEducation*>(each);
        line->exists.setEnabled(prior);
        // The recognition needs two things: the question answered with Y and its own line ticked.
        line->recognition.setEnabled(prior && line->exists.isTicked());
    }

    // The question about employment can be answered only for a status without work; with any other
    // status the entry is cleared and locked.
    employedEntry.setEnabled(notEmployed());
    // Null counts as details wanted. Only an explicit no locks occupation and industry.
    const bool details = !heldFalse(row.employed);
    occupationEntry.setEnabled(details);
    industryEntry.setEnabled(details);

    vsnEntry.setEnabled(vsnRow.is.is(schema::item::VictorianStudentNumberIs_supplied));
}

// A year that is already stored stays visible even without the release 7.0 tick. allowsNull uses
// the same answer, so a year that is not shown is not demanded.
bool EditStudentAvetmissPage::yearShown()
{
    const bool stored = !row.yearOfHighestSchoolLevel.isNull() && !row.yearOfHighestSchoolLevel.displayText().isEmpty();
    return stored || showRelease7Fields.isTicked() || reportToState(5);
}

bool EditStudentAvetmissPage::notEmployed() const { return withoutWork(employmentStatusEntry.text()); }

// ---- Changes -----------------------------------------------------------------------------------

void EditStudentAvetmissPage::entryChanged(fabrication::Entry* entry, bool empty, bool valid)
{
    EditPage::entryChanged(entry, empty, valid);
    // Settings made while writeForm runs leave _changed alone; otherwise merely opening the page
    // would make it ask before closing.
    if (!_quiet)
        _changed = true;
    if (entry == &employmentStatusEntry) {
        if (reportsToVictoria())
            employmentStatusChanged();
    } else if (entry == &employedEntry) {
        employedChanged();
    } else if (entry == &englishSpeakingAustralianEntry) {
        // Ticking presets country and language. Unticking leaves both codes as they are, and
        // applyEnabling opens the two entries for another choice.
        if (englishSpeakingAustralianEntry.booleanValue()) {
            countryEntry.setCode(com::String("1101"));
            languageEntry.setCode(com::String("1201"));
            // Language 1201 needs no proficiency, so a proficiency chosen earlier is blanked along
            // with it.
            languageChanged();
        }
    } else if (entry == &hasDisabilityEntry) {
        disabilityChanged();
    } else if (entry == &hasPriorEducationEntry) {
        priorEducationChanged();
    } else if (entry == &highestSchoolLevelEntry) {
        // Keeps the year in step as soon as the level is chosen; applyEnabling below then locks
        // the year entry for this level.
        if (highestSchoolLevelEntry.textEquals(com::String("02")))
            yearEntry.buffer().setString(com::String("@@@@"));
    } else if (entry == &languageEntry) {
        languageChanged();
    }
    // Runs after the branch above has cleared or preset the dependent entries, so it judges their
    // new values.
    applyEnabling();
}

void EditStudentAvetmissPage::employmentStatusChanged()
{
    // The entry's items follow whether it may be empty, which the status decides.
    employedEntry.prepare(isAdding());
    if (notEmployed()) {
        // An unanswered question starts as yes. Changing the status to 06 thus keeps occupation
        // and industry open and required until the user says no; an answer already given is left
        // alone.
        if (row.employed.isNull())
            employedEntry.setValueQuietly(true);
    } else {
        // With work the question does not arise. Clearing it leaves no explicit no behind that
        // would lock occupation and industry.
        employedEntry.clearQuietly();
    }
    employedChanged();
}

void EditStudentAvetmissPage::employedChanged()
{
    // Whether these two may be empty depends on the answer just changed, so both entries are
    // loaded anew.
    occupationEntry.load();
    industryEntry.load();
}

void EditStudentAvetmissPage::languageChanged()
{
    if (needsNoProficiency(languageEntry.text()))
        proficiencyEntry.setCode(com::String(""));
}

void EditStudentAvetmissPage::disabilityChanged()
{
    // Only an answer other than Y clears anything, so beforeStore can call this again without
    // touching valid ticks.
    if (hasDisabilityEntry.textEquals(com::String("Y")))
        return;
    // Advice and ticks go together: neither has a meaning unless a disability is stated.
    disabilityAdviceEntry.clearQuietly();
    fabrication::EntryRecords_::Rows::Iterate walk(&disabilityRows);
    while (fabrication::EntryRecord_* each = walk.next())
        static_cast<Disability*>(each)->exists.setTicked(false);
}

void EditStudentAvetmissPage::priorEducationChanged()
{
    if (hasPriorEducationEntry.textEquals(com::String("Y")))
        return;
    fabrication::EntryRecords_::Rows::Iterate walk(&priorEducationRows);
    // Only the tick is taken away; the recognition is left as it is and is locked by
    // applyEnabling.
    while (fabrication::EntryRecord_* each = walk.next())
        static_cast<PriorEducation*>(each)->exists.setTicked(false);
}

// ---- What may stay empty, and the checks -------------------------------------------------------

bool EditStudentAvetmissPage::allowsNull(fabrication::Entry* entry)
{
    // An answer is required in one case: the student reports to Victoria and the status is one
    // without work.
    if (entry == &employedEntry)
        return !(reportsToVictoria() && notEmployed());
    // In Victoria both codes are required unless employment was explicitly denied. A null answer
    // still requires them.
    if (entry == &occupationEntry || entry == &industryEntry)
        return !reportsToVictoria() || heldFalse(row.employed);
    // Once a number has been allocated or printed, its status can no longer be blanked, which also
    // keeps afterSave from removing the row.
    if (entry == &vsnStatusEntry)
        return vsnRow.allocated.isNull() && vsnRow.printed.isNull();
    if (entry == &vsnEntry)
        return !vsnRow.is.is(schema::item::VictorianStudentNumberIs_supplied);
    // A blank proficiency is the empty code ("English only"), no longer asked since release 8.0;
    // so is a year of the school level that the form does not show.
    if (entry == &proficiencyEntry)
        return true;
    if (entry == &yearEntry && !yearShown())
        return true;
    // There is one recognition entry for each line, so it can't be compared with a single member;
    // the parent row tells whether the entry belongs to a prior education.
    if (auto* prior = dynamic_cast<PriorEducation*>(entry->parent()); prior != nullptr && entry == &prior->recognition)
        return !reportsToVictoria();
    return EditPage::allowsNull(entry);
}

// Returns the text of the first fault found, or null for a number that passes. An empty number
// passes, since the entry may be left blank.
const char* EditStudentAvetmissPage::waStudentNumberFault(const com::String& number)
{
    if (number.isEmpty())
        return nullptr;
    if (number.length() != 10)
        return "{StudentAvetmiss.waStudentNumber} must be 10 digits long!";
    int sum = 0;
    for (int at = 0; at < 10; ++at) {
        const char c = number.cString()[at];
        if (c < '0' || c > '9')
            return "{StudentAvetmiss.waStudentNumber} can only contain digits!";
        int digit = c - '0';
        // The first, third, fifth, seventh and ninth digits are doubled, and 9 is taken off a
        // result above 9, so 7 becomes 14 and then 5. For 1234567897 the doubled digits give
        // 2+6+1+5+9 = 23 and the others 2+4+6+8+7 = 27; the sum of 50 divides by 10 and the number
        // passes.
        if (at % 2 == 0) {
            digit *= 2;
            if (digit > 9)
                digit -= 9;
        }
        sum += digit;
    }
    if (sum % 10 != 0)
        return "{StudentAvetmiss.waStudentNumber} can not be verified, please check it and try again!";
    return nullptr;
}

bool EditStudentAvetmissPage::checkWaStudentNumber()
{
    const char* fault = waStudentNumberFault(waEntry.text());
    // The result of showAttention is handed on as the refusal, as accepts and check do too.
    if (fault != nullptr)
        return showAttention(com::String(fault));
    return true;
}

bool EditStudentAvetmissPage::accepts(fabrication::Entry* entry)
{
    if (entry == &yearEntry) {
        const com::String text = yearEntry.text();
        // Only a text made wholly of digits is compared as a year. Codes such as "@@@@" and an
        // empty entry skip the test for the future.
        bool digits = !text.isEmpty();
        for (int at = 0; at < text.length(); ++at)
            digits = digits && text.cString()[at] >= '0' && text.cString()[at] <= '9';
        com::Calendar today;
        today.setToday();
        // The current year itself is accepted: during 2024 the text 2024 passes and 2025 is
        // refused.
        if (digits && com::integerOf(text.cString()) > int(today.year))
            return showAttention(com::String::formatted("%s cannot be in the future!",
                                                        row.yearOfHighestSchoolLevel.model()->title().text()));
    }
    if (entry == &waEntry && !checkWaStudentNumber())
        return false;
    return EditPage::accepts(entry);
}

bool EditStudentAvetmissPage::check()
{
    if (!EditPage::check())
        return false;
    // The kind argument carries only the row type for the cast. Its pointer is null and is never
    // dereferenced.
    auto anyTicked = [](fabrication::EntryRecords_& rows, auto* kind) {
        fabrication::EntryRecords_::Rows::Iterate walk(&rows);
        while (fabrication::EntryRecord_* each = walk.next())
            if (static_cast<decltype(kind)>(each)->exists.isTicked())
                return true;
        return false;
    };
    if (hasDisabilityEntry.textEquals(com::String("Y")) &&
        !anyTicked(disabilityRows, static_cast<Disability*>(nullptr))) {
        // The focus goes to the question and not to the ticks, because either ticking a line or
        // changing the answer settles the message.
        hasDisabilityEntry.focus();
        return showAttention(com::String("At least one {StudentDisability} must be selected!"));
    }
    if (hasPriorEducationEntry.textEquals(com::String("Y")) &&
        !anyTicked(priorEducationRows, static_cast<PriorEducation*>(nullptr))) {
        hasPriorEducationEntry.focus();
        return showAttention(com::String("At least one {StudentPriorEducation} must be selected!"));
    }
    return true;
}

// ---- Actions -----------------------------------------------------------------------------------

void EditStudentAvetmissPage::writeActionMenu(fabrication::MenuWriter& writer)
{
    EditPage::writeActionMenu(writer);
    // The lookup runs whenever the menu is written, so the link opens up once a row for the
    // student exists.
    writer.link(fabrication::LinkRule().greyedIf(
                    usiRow() == 0, com::String("The {Student} has no {UniqueStudentIdentifier} to print yet.")),
                com::String("Print {UniqueStudentIdentifier}"));
    writer.linkAction().bind(this, &EditStudentAvetmissPage::printClicked);
    writer.tick(com::String("Show AVETMISS release 7.0 fields"), showRelease7Fields);
    writer.tickAction().bind(this, &EditStudentAvetmissPage::release7Ticked);
}

// The whole form is written again, because the tick decides in writeForm and yearShown which
// entries appear.
void EditStudentAvetmissPage::release7Ticked(qv::Tick*) { refresh(); }

// Answers the identity of the student's row, or 0 when there is no student or no row. At most one
// row is asked for.
std::int32_t EditStudentAvetmissPage::usiRow() const
{
    const std::int32_t student = _student ? _student->identity() : 0;
    if (student == 0)
        return 0;
    com::AutoreleaseScope scope;
    UsiRowOfStudent usi(student);
    usi.select(1);
    std::int32_t found = 0;
    if (usi.fetch())
        found = usi.identity();
    usi.close();
    return found;
}

// Only offers the choice of report versions at the link; printing begins in printChosen once one
// is picked.
void EditStudentAvetmissPage::printClicked(qv::Link* link)
{
    showElect(usiReportsElect(qv::Elect::Action(this, &EditStudentAvetmissPage::printChosen)), link);
}

void EditStudentAvetmissPage::printChosen(int version, com::Object*)
{
    // The row is looked up again, since time may pass between opening the choice and picking a
    // version. If it is gone, nothing is printed.
    const std::int32_t usi = usiRow();
    if (usi == 0)
        return;
    // The report runs at once; the page stays as it is, saved or not.
    PageArguments arguments;
    arguments.number = version;
    arguments.object = ReportContext::createFor(com::String("UniqueStudentIdentifier"), usi);
    startProcess(PageFactories::makeProcess("ExecuteReportPage", arguments));
}

// Saving takes the right to edit the student entry, so these details follow the rights on the
// student they belong to.
fabrication::LinkRule EditStudentAvetmissPage::saveRule() { return entryRight("student", fabrication::Right::Edit); }
