/*
 * Runs the form for adding or editing a student and checks the student's USI with an outside
 * service. The record's values pass through the entries, while verify, locate and create each send
 * a request object to another page or process and take the answer back in a completion method. Two
 * held answers, _verification and _located, together with the stored verified time, decide what
 * the markers under the fields say. Editing the surname, given name, date of birth or USI drops
 * those answers and the verified time, so a changed identity does not keep an old result.
 */
#include "People/EditStudentPage.h"

#include "Application/Application.h"
#include "Application/LinkRights.h"
#include "Application/PageFactories.h"
#include "Application/Policy.h"
#include "People/StudentAge.h"
#include "People/UsiReports.h"
#include "ViewPage/ReportContext.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/LinkRule.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "toolkit/qvElect.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvProcess.h"

namespace {

// Null becomes the empty string, so callers can test or send the text without a separate null
// case.
com::String studentText(const fabrication::Value& value)
{
    return value.isNull() ? com::String("") : value.displayText();
}

// Null and a stored empty string both count as no text here; afterStore relies on this to decide
// which subordinate records exist.
bool holdsText(const fabrication::Value& value) { return !studentText(value).isEmpty(); }

bool policy(Policy::Switch value) { return Policy::global().get(value); }

std::int32_t signedInUser() { return Application::singleton()->loginIdentity(); }

// User 0 means no user: the reference is set to null rather than loaded with an identity of zero.
void setUser(UserRefer& refer, std::int32_t user)
{
    if (user == 0)
        refer.setNull();
    else
        refer.loadReferred(user);
}

}  // namespace

// ---- Making and opening ------------------------------------------------------------------------

EditStudentPage::EditStudentPage(var::Identity* identity)
    : EditPersonBasePage(row, persons, com::String("{Add} {Student}"), Student),
      persons(*this, row.person.superRecord(), row.person), identifierEntry(*this, row.identifier),
      usiEntry(*this, row.uniqueStudentIdentifier.usi), employerEntry(*this, row.currentEmployer),
      tfnEntry(*this, row.taxFileNumber.tfn), chessnEntry(*this, row.chessn.chessn),
      citizenshipEntry(*this, row.citizenship), employeeNumberEntry(*this, row.employee.number),
      employeeStartEntry(*this, row.employee.startDate), commentEntry(*this, row.comment)
{
    // The three person markers belong to the shared person entries, but their text depends on the
    // USI answer held by this page, so their writers are bound here.
    persons.surnameMarker.writer().bind(this, &EditStudentPage::writeSurnameMarker);
    persons.givenNameMarker.writer().bind(this, &EditStudentPage::writeGivenNameMarker);
    persons.dobMarker.writer().bind(this, &EditStudentPage::writeDobMarker);
    usiVerificationMarker.writer().bind(this, &EditStudentPage::writeVerification);
    usiSearchMarker.writer().bind(this, &EditStudentPage::writeSearch);
    setIdentity(identity);
}

EditStudentPage* EditStudentPage::create(var::Identity* identity)
{
    return com::autorelease(new EditStudentPage(identity));
}

void EditStudentPage::open(qv::Page* page, var::Identity* identity)
{
    if (page == nullptr)
        throw e::Assertion("page", __FILE__, __LINE__);
    page->pushPage(create(identity));
}

void EditStudentPage::openFromGrid(fabrication::Entry& grid, var::Identity* identity)
{
    grid.startPage(create(identity));
}

void EditStudentPage::openFromEntry(fabrication::Entry& entry, var::Identity* identity)
{
    entry.startPage(create(identity));
}

// Lets go of both held answers before the base class tears down the rest of the page.
void EditStudentPage::dealloc()
{
    _located.clear();
    _verification.clear();
    EditPersonBasePage::dealloc();
}

// ---- Load, store and the form ------------------------------------------------------------------

void EditStudentPage::afterLoad()
{
    EditPersonBasePage::afterLoad();
    // The modifying user is set on loading, not on saving, and the creating user only while
    // adding, so an existing student keeps its original creator.
    setUser(row.modifiedBy, signedInUser());
    if (isAdding())
        setUser(row.createdBy, signedInUser());
}

// Decides which subordinate records exist from what their fields hold once the base class has
// stored its part. It runs for readyToRequest as well as for a save, so it must stay free of
// effects that belong to saving alone.
void EditStudentPage::afterStore()
{
    EditPersonBasePage::afterStore();
    StudentAlter::UniqueStudentIdentifier& usi = row.uniqueStudentIdentifier;
    // Clearing the USI text marks its record as not present; typing one marks it present even
    // before any verification.
    usi.setPresent(holdsText(usi.usi));
    // A USI typed and not verified yet has no verified names, and their columns take no null.
    if (usi.isPresent()) {
        for (fabrication::StringValue* name : {&usi.verifiedGivenName, &usi.verifiedSurname})
            if (name->isNull())
                name->set(com::String(""));
    }
    row.taxFileNumber.setPresent(holdsText(row.taxFileNumber.tfn));
    row.chessn.setPresent(holdsText(row.chessn.chessn));
    // Either value is enough: a start date with no number still keeps the employee record.
    row.employee.setPresent(holdsText(row.employee.number) || !row.employee.startDate.isNull());
}

void EditStudentPage::writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form)
{
    // Search mode shows the shared person fields alone; the identifier and everything specific to
    // a student wait until the user goes on adding or picks someone.
    if (!searchMode())
        form.writeEntry(identifierEntry);
    EditPersonBasePage::writeForm(section, form);
    if (searchMode())
        return;
    form.writeEntryAs(usiEntry, true);
    form.writeMarkerWithLabel(usiVerificationMarker);
    // The search marker has a place on the form only while a locate answer is held, so a new
    // answer needs the form written again and not just the marker.
    if (_located)
        form.writeMarkerWithLabel(usiSearchMarker);
    if (policy(Policy::currentEmployer))
        form.writeEntry(employerEntry);
    // The VET FEE-HELP section already contains the tax file number, so the separate tfn policy is
    // consulted only when that section is off; the entry is never written twice.
    if (policy(Policy::vetFeeHelp)) {
        form.writeSubheading(com::String("{Title.vetFeeHelp}"));
        form.writeEntryAs(tfnEntry, true);
        form.writeEntryAs(chessnEntry, true);
        form.writeEntry(citizenshipEntry);
    } else if (policy(Policy::tfn)) {
        form.writeEntryAs(tfnEntry, true);
    }
    if (policy(Policy::employee)) {
        form.writeSubheading(com::String("{Employee}"));
        form.writeEntry(employeeNumberEntry);
        form.writeEntry(employeeStartEntry);
    }
    form.writeSubheading(com::String("{Student.comment}"));
    // Below the heading, across the page: in the heading's cell the memo began beside its text.
    form.newWideCell();
    form.makeDocument(commentEntry);
}

// Answers whether an entry may be left blank, with the student rules tested before the person
// rules of the base class. The order of the tests matters, because the employee number appears in
// two of them.
bool EditStudentPage::allowsNull(fabrication::Entry* entry)
{
    if (entry == &chessnEntry || entry == &tfnEntry || entry == &usiEntry)
        return true;
    // With the employee policy off the number is not on the form, so it must not be demanded. With
    // it on, control falls to the next test, which requires a number outside search mode.
    if (entry == &employeeNumberEntry && !policy(Policy::employee))
        return true;
    if (entry == &employeeNumberEntry || entry == &identifierEntry)
        return searchMode();
    // Under this policy the first line of both addresses is required, except in search mode, where
    // a partly filled form is enough.
    if (policy(Policy::studentAddressesAreMandatory) &&
        (entry == &persons.residential.line1 || entry == &persons.postal.line1))
        return searchMode();
    return EditPersonBasePage::allowsNull(entry);
}

bool EditStudentPage::accepts(fabrication::Entry* entry)
{
    if (entry == &persons.dob && !persons.alter.dob.isNull()) {
        // Both limits are accepted: ages 8 and 100 pass, 7 and 101 are refused. A null date skips
        // the test and is left to the base class.
        const std::int32_t age = studentAge(persons.alter.dob);
        if (age < 8 || age > 100)
            return showAttention(com::String("Age must between 8 and 100!"));
    }
    return EditPersonBasePage::accepts(entry);
}

void EditStudentPage::useExisting(ExistingPerson* answer)
{
    // An existing student record takes precedence: the page switches to it. A person who is not
    // yet a student is used as the source to copy from instead. With neither, just the focus
    // moves.
    if (answer->student != 0)
        setIdentityValue(answer->student);
    else if (answer->identity != 0)
        setCopySource(row.person, answer->identity);
    // An automatic identifier needs no typing, so the focus goes to the title; otherwise it goes
    // to the identifier.
    setFocusEntry(row.identifier.isAutomatic() ? static_cast<fabrication::Entry*>(&persons.title) : &identifierEntry,
                  false);
}

qv::Page* EditStudentPage::pageFor(fabrication::Entry* entry, int action, int argument)
{
    // The employer picker is another module's; until one is registered the entry searches as the
    // user types.
    if (entry != &employerEntry || !PageFactories::has("SelectEmployerPage"))
        return EditPersonBasePage::pageFor(entry, action, argument);
    PageArguments arguments;
    // The picker gets the entry's own answer object and the current employer's identity, with 0
    // standing for none chosen.
    arguments.object = employerEntry.selectionAnswer();
    arguments.number = row.currentEmployer.isNull() ? 0 : row.currentEmployer.identity();
    return PageFactories::makePage("SelectEmployerPage", arguments);
}

// ---- Resetting on a change ---------------------------------------------------------------------

void EditStudentPage::entryChanged(fabrication::Entry* entry, bool empty, bool valid)
{
    EditPersonBasePage::entryChanged(entry, empty, valid);
    // These four fields are what a verification is asked about, so a change to any other field
    // leaves the USI results alone.
    if (entry != &persons.dob && entry != &persons.givenName && entry != &persons.surname && entry != &usiEntry)
        return;
    bool changed = false;
    // Clear the answer before rewriting the marker: writeSearch reads _located and writes nothing
    // once it is empty.
    if (_located) {
        _located.clear();
        usiSearchMarker.rewrite(this);
        changed = true;
    }
    if (_verification) {
        _verification.clear();
        rewritePersonMarkers();
        changed = true;
    }
    fabrication::TimeValue& verified = row.uniqueStudentIdentifier.verified;
    // The stored verified time goes too, or writeVerification would still show the old summary for
    // the changed details.
    if (!verified.isNull()) {
        verified.setNull();
        changed = true;
    }
    // The links differ between an empty and a filled USI, so the marker is also rewritten when
    // that state flips. Typing the first character turns empty into filled and rewrites it; the
    // second character, with nothing else changed, does not.
    if (changed || usiEntry.text().isEmpty() != _usiWasEmpty)
        usiVerificationMarker.rewrite(this);
}

void EditStudentPage::rewritePersonMarkers()
{
    persons.surnameMarker.rewrite(this);
    persons.givenNameMarker.rewrite(this);
    persons.dobMarker.rewrite(this);
}

// ---- The markers -------------------------------------------------------------------------------

void EditStudentPage::writeMatch(fabrication::MarkerWriter& writer, bool matched)
{
    writer.breakLine();
    writer.text(com::String(matched ? "Verified against USI" : "Does not match USI"));
}

void EditStudentPage::writeSurnameMarker(fabrication::Marker*, fabrication::MarkerWriter& writer)
{
    if (_verification)
        writeMatch(writer, _verification->surnameMatch);
}

void EditStudentPage::writeGivenNameMarker(fabrication::Marker*, fabrication::MarkerWriter& writer)
{
    if (!_verification)
        return;
    const USIVerify& answer = *_verification;
    writeMatch(writer, answer.givenNameMatch);
    // Another given name is offered only when it is the sole mismatch; with the surname or date
    // also wrong, changing it could not make the match complete.
    if (!answer.givenNameMatch && answer.surnameMatch && answer.dateOfBirthMatch) {
        writer.text(com::String(", try "));
        writeTryLink(writer);
    }
}

void EditStudentPage::writeDobMarker(fabrication::Marker*, fabrication::MarkerWriter& writer)
{
    if (_verification)
        writeMatch(writer, _verification->dateOfBirthMatch);
}

// Offers the given names found by an earlier locate as a link that fills them in and verifies
// again. Without such names the link starts a locate, which may supply them.
void EditStudentPage::writeTryLink(fabrication::MarkerWriter& writer)
{
    if (_located && !_located->messageGivenNames.isEmpty()) {
        // The service's text, not a template of ours: written as it came.
        qv::Link* link =
            fabrication::openLink(*writer.currentWrite(), fabrication::noRight(), _located->messageGivenNames);
        writer.currentWrite()->textString(_located->messageGivenNames);
        writer.currentWrite()->endLink();
        link->action().bind(this, &EditStudentPage::useFoundGivenNames);
        return;
    }
    writer.link(fabrication::noRight(), com::String("Searching for existing USI"));
    writer.lastLink()->action().bind(this, &EditStudentPage::locate);
}

void EditStudentPage::writeVerification(fabrication::Marker*, fabrication::MarkerWriter& writer)
{
    // Remembers which state the links were drawn for; entryChanged compares against it to tell
    // when they are out of date.
    _usiWasEmpty = usiEntry.text().isEmpty();
    // With no answer held, the record decides: a stored verified time gives the summary, otherwise
    // the links are offered.
    if (!_verification) {
        if (row.uniqueStudentIdentifier.verified.isNull())
            writeActions(writer);
        else
            writeSummary(writer);
        return;
    }
    const USIVerify& answer = *_verification;
    switch (answer.status) {
    case USIVerify::Deactivated:
        writer.text(com::String("Deactivated, "));
        writeActions(writer);
        return;
    case USIVerify::Invalid:
        writer.text(com::String("Invalid, "));
        writeActions(writer);
        return;
    case USIVerify::Valid: writeSummary(writer); return;
    case USIVerify::PartlyValid: break;
    default: throw e::ShouldNotGetHere(__FILE__, __LINE__);
    }
    writer.text(com::String("Partially verified, "));
    const bool s = answer.surnameMatch, g = answer.givenNameMatch, d = answer.dateOfBirthMatch;
    // This case must come before the texts below: once it is gone, a given name mismatch with a
    // matching surname implies that the date does not match either, which is what the sixth text
    // assumes.
    if (s && !g && d) {
        writer.text(com::String("try "));
        writeTryLink(writer);
        return;
    }
    // Which parts to check, by the parts that did not match; none is an answer the service does
    // not give, and offers the links alone.
    const char* check = !s && !g && !d ? "check {Person.surname}, {Person.givenName} & {Person.dob}"
        : !s && !g                     ? "check {Person.surname} & {Person.givenName}"
        : !s && !d                     ? "check {Person.surname} & {Person.dob}"
        : !s                           ? "check {Person.surname}"
        : !g                           ? "check {Person.givenName} & {Person.dob}"
        : !d                           ? "check {Person.dob}"
                                       : nullptr;
    // For example, a wrong surname and given name with a matching date give "check surname & given
    // name then" followed by the link to verify again.
    if (check != nullptr) {
        writer.text(com::String(check));
        writer.text(com::String(" then "));
    }
    writeActions(writer);
}

// Reads the record and not the held answer, so the summary is the same right after a verification
// and when the student is opened later. The record must therefore be stamped before the marker is
// written.
void EditStudentPage::writeSummary(fabrication::MarkerWriter& writer)
{
    const StudentAlter::UniqueStudentIdentifier& usi = row.uniqueStudentIdentifier;
    writer.breakLine();
    writer.text(com::String(" Verified "));
    // A blank after the word, so that it does not run into the time.
    if (!usi.verifiedManually.isNull() && usi.verifiedManually.storage().value() != 0)
        writer.text(com::String("MANUALLY "));
    writer.currentWrite()->textString(usi.verified.displayText());
    writer.text(com::String(" by "));
    writer.currentWrite()->textString(usi.verifiedBy.displayText());
}

// The service's links ask no right: each asks the national service of the student on the form, and
// what it answers fills the form, whose save asks the right.
void EditStudentPage::writeActions(fabrication::MarkerWriter& writer)
{
    // With no USI there is nothing to verify, so the choices are to search for one or create one.
    if (usiEntry.text().isEmpty()) {
        writer.link(fabrication::noRight(), com::String("Search for existing USI"));
        writer.lastLink()->action().bind(this, &EditStudentPage::locate);
        writer.text(com::String(", "));
        writer.link(fabrication::noRight(), com::String("Create USI"));
        writer.lastLink()->action().bind(this, &EditStudentPage::createUsi);
        return;
    }
    // A held answer means the register has already been asked about these details, hence the
    // different wording.
    writer.link(fabrication::noRight(), com::String(_verification ? "Verify USI Again" : "Verify USI"));
    writer.lastLink()->action().bind(this, &EditStudentPage::verify);
}

void EditStudentPage::writeSearch(fabrication::Marker*, fabrication::MarkerWriter& writer)
{
    if (!_located)
        return;
    const USILocate& answer = *_located;
    qv::Write* write = writer.currentWrite();
    // The service's texts are written as they came, not as templates of ours.
    if (answer.messageGivenNames.isEmpty() || answer.messageGivenNames == answer.givenName) {
        write->textString(answer.message);
    } else {
        write->textString(answer.messageLeadIn);
        qv::Link* link = fabrication::openLink(*write, fabrication::noRight(), answer.messageGivenNames);
        write->textString(answer.messageGivenNames);
        write->endLink();
        link->action().bind(this, &EditStudentPage::useFoundGivenNames);
        write->textString(answer.messageTrailer);
    }
    for (const USIError& error : answer.errors) {
        writer.breakLine();
        write->textString(com::String::formatted("%s %s", error.code.text(), error.message.text()));
    }
}

// ---- Verify, locate, create --------------------------------------------------------------------

void EditStudentPage::verify(qv::Link*)
{
    if (!persons.surname.check() || !persons.givenName.check() || !persons.dob.check())
        return;
    if (persons.alter.dob.isNull()) {
        persons.dob.focus();
        showAttention(com::String("{Person.dob} is required to verify a USI"));
        return;
    }
    if (!usiEntry.check())
        return;
    // A stored USI that the USI rules refuse stands for saving, not for asking the register.
    try {
        usiEntry.text().validateUSI();
    } catch (const com::Exception& refused) {
        usiEntry.focus();
        showAttentionForException(refused);
        return;
    }
    // Earlier answers are dropped before asking, so that an abandoned verification does not leave
    // an old result held.
    _located.clear();
    _verification.clear();
    USIVerify* request = USIVerify::create();
    request->surname = persons.surname.text();
    request->givenName = persons.givenName.text();
    request->dateOfBirth = persons.alter.dob.storage().clock();
    request->usi = usiEntry.text();
    startVerification(request);
}

void EditStudentPage::startVerification(USIVerify* request)
{
    PageArguments arguments;
    arguments.object = request;
    qv::Process* process = PageFactories::makeProcess("USIVerifingPage", arguments);
    // The request travels with the completion and comes back as the answer, which verifyAnswered
    // casts to the same type.
    process->setCompletion(qv::Page::Completion(this, &EditStudentPage::verifyAnswered), request);
    startProcess(process);
}

// Prepares the record for a locate or create request. Both build on the stored values and need a
// gender and a date of birth, so this must succeed before fillContact is called.
bool EditStudentPage::readyToRequest()
{
    if (!check())
        return false;
    // The request is built from the record's values, so the entries are stored first; nothing
    // is saved.
    beforeStore();
    storeAll();
    afterStore();
    PersonAlter& person = persons.alter;
    // A gender of "not specified" counts as missing here, although the record can hold it.
    if (person.gender.isNull() || person.gender.is(schema::item::Gender_notSpecified)) {
        persons.gender.focus();
        return showAttention(com::String("{Person.gender} is required to create a USI"));
    }
    if (person.dob.isNull()) {
        persons.dob.focus();
        return showAttention(com::String("{Person.dob} is required to create a USI"));
    }
    _located.clear();
    _verification.clear();
    return true;
}

// Copies the contact details from the record, sending null texts as empty strings. The date is
// read without a null test, which relies on readyToRequest having refused a null one.
void EditStudentPage::fillContact(USIContact& contact)
{
    PersonAlter& person = persons.alter;
    contact.dateOfBirth = person.dob.storage().clock();
    contact.email = studentText(person.email);
    contact.gender = person.gender.identifier();
    contact.givenName = studentText(person.name.given);
    contact.middleNames = studentText(person.name.middle);
    contact.mobile = studentText(person.mobile);
    contact.phone = studentText(person.homePhone);
    // The national address comes from the postal address, while the country code comes from the
    // residential one.
    contact.nationalAddress1 = studentText(person.postalAddress.street1);
    contact.nationalAddress2 = studentText(person.postalAddress.street2);
    contact.nationalSuburb = studentText(person.postalAddress.suburb);
    contact.nationalState = person.postalAddress.state.get();
    contact.nationalPostcode = studentText(person.postalAddress.postcode);
    contact.residentialCountryCode = person.residentialAddress.country.code();
    contact.surname = studentText(person.name.family);
}

void EditStudentPage::locate(qv::Link*)
{
    if (!readyToRequest())
        return;
    USILocate* request = USILocate::create();
    fillContact(*request);
    PageArguments arguments;
    arguments.object = request;
    pushPageForAnswer(PageFactories::makePage("USILocatePage", arguments),
                      qv::Page::Completion(this, &EditStudentPage::locateAnswered), request);
}

void EditStudentPage::createUsi(qv::Link*)
{
    if (!readyToRequest())
        return;
    USICreate* request = USICreate::create();
    fillContact(*request);
    request->residentialCountryName = persons.alter.residentialAddress.country.lookupTitle();
    PageArguments arguments;
    arguments.object = request;
    pushPageForAnswer(PageFactories::makePage("USICreatePage", arguments),
                      qv::Page::Completion(this, &EditStudentPage::createAnswered), request);
}

// Puts the USI in the field before testing it, so a refused one stays visible with the focus on
// it. The false result tells the caller not to start a verification.
bool EditStudentPage::takeUsi(const com::String& usi)
{
    usiEntry.buffer().setString(usi);
    usiEntry.textChanged(nullptr);
    try {
        usi.validateUSI();
    } catch (const com::Exception& failure) {
        usiEntry.focus();
        return showAttentionForException(failure);
    }
    return true;
}

void EditStudentPage::verifyAnswered(qv::Page*, com::Object* answer, bool&)
{
    // An answer that is null or of another type leaves the page as it was.
    auto* answered = dynamic_cast<USIVerify*>(answer);
    if (answered == nullptr)
        return;
    _verification = answered;
    if (answered->status == USIVerify::Valid) {
        // The values the request carried: the fields may have held text not yet stored, and the
        // record must claim only what the register was asked.
        StudentAlter::UniqueStudentIdentifier& usi = row.uniqueStudentIdentifier;
        // Only a fully valid answer writes to the record; this time is what later makes the
        // summary appear in place of the links.
        usi.verified.stampNow();
        setUser(usi.verifiedBy, signedInUser());
        if (answered->dateOfBirth.isNull())
            usi.verifiedDob.setNull();
        else
            usi.verifiedDob.storage().setClock(answered->dateOfBirth);
        usi.verifiedGivenName.set(answered->givenName);
        usi.verifiedSurname.set(answered->surname);
        // Clears an earlier manual mark, so the summary no longer says MANUALLY.
        usi.verifiedManually.storage().setBoolean(false);
    } else if (answered->status == USIVerify::PartlyValid) {
        // The focus goes to the first mismatch in the order surname, given name, date of birth.
        if (!answered->surnameMatch)
            setFocusEntry(&persons.surname, false);
        else if (!answered->givenNameMatch)
            setFocusEntry(&persons.givenName, false);
        else if (!answered->dateOfBirthMatch)
            setFocusEntry(&persons.dob, false);
    }
    refresh();
}

void EditStudentPage::locateAnswered(qv::Page*, com::Object* answer, bool&)
{
    // Held by a retaining pointer because takeUsi can release the page's own reference while this
    // method is still using the answer.
    com::Retained<USILocate> answered = dynamic_cast<USILocate*>(answer);
    if (!answered)
        return;
    // Taking the USI is a change of the field, which releases the answer held: the new one is
    // kept after it.
    if (answered->result == USILocate::Exact) {
        if (!takeUsi(answered->usi)) {
            // The answer is kept even when its USI is refused, so its message can still be read,
            // but no verification follows.
            _located = answered;
            refresh();
            return;
        }
        startVerification(USIVerify::createFromContact(answered));
    }
    _located = answered;
    refresh();
}

void EditStudentPage::createAnswered(qv::Page*, com::Object* answer, bool&)
{
    auto* answered = dynamic_cast<USICreate*>(answer);
    if (answered == nullptr)
        return;
    // The creation time is stamped before the USI is tested, so it stands even if takeUsi refuses
    // the text.
    row.uniqueStudentIdentifier.created.stampNow();
    if (!takeUsi(answered->usi))
        return;
    startVerification(USIVerify::createFromContact(answered));
}

void EditStudentPage::useFoundGivenNames(qv::Link*)
{
    if (!_located || _located->messageGivenNames.isEmpty())
        return;
    // The names are copied into the field first, because the change notice on the next line
    // releases _located; it must not be read after that.
    persons.givenName.buffer().setString(_located->messageGivenNames);
    persons.givenName.textChanged(nullptr);
    verify();
}

// ---- Save and Print ----------------------------------------------------------------------------

void EditStudentPage::writeActionMenu(fabrication::MenuWriter& writer)
{
    EditPersonBasePage::writeActionMenu(writer);
    // In search mode a save only asks for an existing person.
    writer.link(
        saveRule().greyedIf(
            searchMode(),
            com::String("The page is searching for an existing {Person}: choose one, or continue adding first.")),
        com::String("Save and Print {UniqueStudentIdentifier}"));
    writer.linkAction().bind(this, &EditStudentPage::saveAndPrint);
}

void EditStudentPage::saveAndPrint(qv::Link* link)
{
    // The report is chosen first; the save happens in printChosen, so backing out of the choice
    // saves nothing.
    showElect(usiReportsElect(qv::Elect::Action(this, &EditStudentPage::printChosen)), link);
}

void EditStudentPage::printChosen(int version, com::Object*)
{
    // A failed save stops here and leaves the page open, with no report started.
    if (!save())
        return;
    StudentAlter::UniqueStudentIdentifier& usi = row.uniqueStudentIdentifier;
    // A USI record that is still new after the save has no stored identity to report on, as when
    // the field was left empty, so the page simply finishes.
    if (usi.isNew()) {
        finish();
        return;
    }
    PageArguments arguments;
    arguments.number = version;
    arguments.object = ReportContext::createFor(com::String("UniqueStudentIdentifier"), usi.identity());
    qv::Process* process = PageFactories::makeProcess("ExecuteReportPage", arguments);
    // The editor finishes once the report has run; left without running, it stays, saved.
    process->setCompletion(qv::Page::Completion(this, &EditStudentPage::printed), nullptr);
    startProcess(process);
}

void EditStudentPage::printed(qv::Page*, com::Object*, bool&) { finish(); }

fabrication::LinkRule EditStudentPage::saveRule()
{
    // Adding and editing are separate rights, so the rule follows the page's present state.
    return entryRight("student", isAdding() ? fabrication::Right::Add : fabrication::Right::Edit);
}
