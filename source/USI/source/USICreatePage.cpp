/*
 * The form gathers what a request for a new identifier still lacks, namely the country and town of
 * birth and one form of ID, and shows the personal and contact details already in the request. The
 * chosen form of ID and, for a birth certificate, the registration state decide which entries
 * exist; drawing, the empty-entry rule and the filling of the request all consult the same
 * helpers, so they must change together. Typed values live in the record objects that the entries
 * are bound to and reach the request only in createUSI, after the checks pass. The request then
 * goes through a process, and created reads the outcome from that same request object to move on
 * or to show the failure.
 */
#include "USI/USIPages.h"

#include <utility>
#include <vector>

#include "USIText.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "records/ClassificationValue.h"
#include "toolkit/qvLink.h"
#include "values/comCalendar.h"

namespace {

// Lets the constructor give the threshold dates as year-month-day text, such as "1996-07-02", in
// its initialiser list.
com::Clock dateOf(const char* iso)
{
    com::Clock clock;
    clock.setIsoDate(iso);
    return clock;
}

// "2nd of July 1996".
com::String longDate(const com::Clock& clock)
{
    com::Calendar calendar;
    calendar.setClock(clock);
    return com::String::formatted("%s of %s %04d", calendar.ordinalDayText(), com::monthName(calendar.month),
                                  int(calendar.year));
}

// An empty value becomes "", so the request's text fields can be filled without a null test at
// each place.
com::String stringOf(const fabrication::StringValue& value)
{
    return value.isNull() ? com::String("") : value.storage().toString();
}

// An empty value becomes a default Clock, which onOrAfter recognises through isNull before it
// compares.
com::Clock clockOf(const fabrication::DateValue& value)
{
    return value.isNull() ? com::Clock() : value.storage().clock();
}

}  // namespace

// The page is autoreleased, so a caller that wants to keep it must retain it.
USICreatePage* USICreatePage::create(USICreate* request) { return com::autorelease(new USICreatePage(request)); }

// Each entry is bound to one value of the record objects. Those objects are declared before the
// entries in the class and so are constructed first; that order has to stay. Tasmania and South
// Australia hold equal dates but are separate thresholds: the first is compared with the
// registration date, the second with the printed date.
USICreatePage::USICreatePage(USICreate* request)
    : EntryPage(com::String("Create {UniqueStudentIdentifier}")), countryEntry(*this, contact.countryOfBirth),
      townEntry(*this, contact.townOrCityOfBirth), documentEntry(*this, document.documentType),
      registrationStateEntry(*this, birth.registrationState), registrationDateEntry(*this, birth.registrationDate),
      registrationNumberEntry(*this, birth.registrationNumber), registrationYearEntry(*this, birth.registrationYear),
      printedDateEntry(*this, birth.printedDate), certificateNumberEntry(*this, birth.certificateNumber),
      licenceStateEntry(*this, licence.state), licenceNumberEntry(*this, licence.number),
      cardNumberEntry(*this, medicare.cardNumber), individualNumberEntry(*this, medicare.individualNumber),
      expiryDateEntry(*this, medicare.expiryDate), cardColourEntry(*this, medicare.cardColour),
      nameOneLineEntry(*this, medicare.nameOneLine), nameLine1Entry(*this, medicare.nameLine1),
      nameLine2Entry(*this, medicare.nameLine2), nameLine3Entry(*this, medicare.nameLine3),
      nameLine4Entry(*this, medicare.nameLine4), passportNumberEntry(*this, passport.number),
      visaPassportNumberEntry(*this, visa.passportNumber), _request(request), _queensland(dateOf("1996-07-02")),
      _tasmania(dateOf("1999-11-01")), _southAustralia(dateOf("1999-11-01")), _northernTerritory(dateOf("1999-07-12")),
      _capitalTerritory(dateOf("2002-05-01"))
{
    // The other methods dereference the request without a test of their own, so a page without one
    // must not come into being.
    if (!_request)
        throw e::Assertion("request", __FILE__, __LINE__);
    medicare.individualNumber.storage().set(1);
    medicare.cardColour.setItem(schema::item::UniqueStudentIdentifierMedicareColour_green);
    medicare.nameOneLine.storage().setBoolean(true);
}

void USICreatePage::dealloc()
{
    // The page's hold on the request is given up before the base class tears down the page.
    _request.clear();
    EntryPage::dealloc();
}

// ---- What the choices show ---------------------------------------------------------------------

int USICreatePage::shownFor(int state)
{
    // The result is a sum of Shown bits. State 1 gives 1 + 4 = 5, state 3 gives 1 + 2 + 4 = 7 and
    // state 4 gives 1 + 8 + 16 = 25. Any other value, including the 0 that registrationState
    // returns for no choice, shows none of these entries.
    switch (state) {
    case 1:  // New South Wales
    case 2:  // Victoria
    case 5:  // Western Australia
        return RegistrationNumber | RegistrationYear;
    case 3:  // Queensland
    case 6:  // Tasmania
        return RegistrationNumber | RegistrationDate | RegistrationYear;
    case 4:  // South Australia
    case 7:  // Northern Territory
    case 8:  // Australian Capital Territory
        return RegistrationNumber | PrintedDate | CertificateNumber;
    default: return 0;
    }
}

com::String USICreatePage::documentKind() const
{
    using namespace schema::item;
    // The names are keys compared as text in shownOfDocument, writeBody and createUSI. A new form
    // of ID needs a row here and a matching branch in each of those, or it would be chosen without
    // entries or a document.
    const std::pair<framework::ModelOfChoiceItem*, const char*> kinds[] = {
        {UniqueStudentIdentifierDocument_birthCertificate, "birthCertificate"},
        {UniqueStudentIdentifierDocument_driversLicence, "driversLicence"},
        {UniqueStudentIdentifierDocument_medicare, "medicare"},
        {UniqueStudentIdentifierDocument_passport, "passport"},
        {UniqueStudentIdentifierDocument_visa, "visa"}};
    for (const auto& [item, name] : kinds)
        if (document.documentType.is(item))
            return com::String(name);
    // No row matched. The empty name equals none of the keys, so no entry of a form of ID counts
    // as shown.
    return com::String("");
}

// Turns an empty choice into 0, which shownFor answers with no entries.
int USICreatePage::registrationState() const
{
    return birth.registrationState.isNull() ? 0 : birth.registrationState.get().value();
}

bool USICreatePage::onOrAfter(const fabrication::DateEntry& entry, const com::Clock& threshold)
{
    // An empty date counts as earlier than the threshold.
    const com::Clock entered = clockOf(dynamic_cast<const fabrication::DateValue&>(entry.value()));
    // The threshold day itself counts: against 2 July 1996, an entered 2 July gives true and 1
    // July gives false. The null test comes first so that an empty date is never compared by
    // value.
    return !entered.isNull() && entered.value() >= threshold.value();
}

// Three answers are possible: true or false for an entry that belongs to a form of ID, and no
// value for one that belongs to none. Callers treat the last case differently: isShown takes it as
// shown, while allowsNull passes it to the base class.
std::optional<bool> USICreatePage::shownOfDocument(fabrication::Entry* entry)
{
    const com::String kind = documentKind();
    // The state entry is settled apart from the bits, because it has to be visible before a state
    // is chosen, when shownFor still gives 0.
    if (entry == &registrationStateEntry)
        return kind == com::String("birthCertificate");
    // With another form of ID chosen the bits are 0, so a state left over from an earlier birth
    // certificate choice does not bring its entries back.
    const int shown = kind == com::String("birthCertificate") ? shownFor(registrationState()) : 0;
    const std::pair<fabrication::Entry*, int> certificate[] = {{&registrationNumberEntry, RegistrationNumber},
                                                               {&registrationDateEntry, RegistrationDate},
                                                               {&registrationYearEntry, RegistrationYear},
                                                               {&printedDateEntry, PrintedDate},
                                                               {&certificateNumberEntry, CertificateNumber}};
    // For state 1 the bits are 5, so the registration year (4) is shown and the printed date (8)
    // is not, as 5 & 8 is 0.
    for (const auto& [field, bit] : certificate)
        if (entry == field)
            return (shown & bit) != 0;
    // These entries depend on the form of ID alone. An entry added to one of these forms must be
    // listed here too; otherwise it counts as shown under every choice and its empty-entry rule
    // comes from the base class.
    const std::pair<std::vector<fabrication::Entry*>, const char*> others[] = {
        {{&licenceStateEntry, &licenceNumberEntry}, "driversLicence"},
        {{&cardNumberEntry, &individualNumberEntry, &expiryDateEntry, &cardColourEntry, &nameOneLineEntry,
          &nameLine1Entry, &nameLine2Entry, &nameLine3Entry, &nameLine4Entry},
         "medicare"},
        {{&passportNumberEntry}, "passport"},
        {{&visaPassportNumberEntry}, "visa"}};
    for (const auto& [fields, of] : others)
        for (fabrication::Entry* field : fields)
            if (entry == field)
                return kind == com::String(of);
    return std::nullopt;
}

// Entries outside the forms of ID, such as the country and the town, give no value above and are
// on the form whatever is chosen.
bool USICreatePage::isShown(fabrication::Entry* entry) { return shownOfDocument(entry).value_or(true); }

// The order of the tests matters: entries that are mandatory under every choice first, then those
// left to the base class, then hidden ones, and last the rules for visible ones. The hidden test
// must precede the state rules, or an entry the user cannot see could be demanded.
bool USICreatePage::allowsNull(fabrication::Entry* entry)
{
    if (entry == &countryEntry || entry == &townEntry || entry == &documentEntry)
        return false;
    const std::optional<bool> shown = shownOfDocument(entry);
    if (!shown)
        return EntryPage::allowsNull(entry);
    // What is not shown is not sent, so it may stay empty.
    if (!*shown)
        return true;
    if (entry == &nameLine2Entry || entry == &nameLine3Entry || entry == &nameLine4Entry)
        return true;
    const int state = registrationState();
    // In states 3 and 6 the number becomes mandatory from a threshold. In state 3 a registration
    // date of 1 July 1996 lets it stay empty and 2 July 1996 does not. An empty date also lets it
    // stay empty, but the date is itself mandatory by the last line of the method. The other
    // states always need the number.
    if (entry == &registrationNumberEntry) {
        if (state == 3)
            return !onOrAfter(registrationDateEntry, _queensland);
        if (state == 6)
            return !onOrAfter(registrationDateEntry, _tasmania);
        return false;
    }
    if (entry == &registrationYearEntry) {
        // The year is never demanded in state 3, in step with the OPTIONAL label that
        // writeBirthCertificate gives it.
        if (state == 3)
            return true;
        // In state 6 the year follows the same date and threshold as the registration number, so
        // both become mandatory together.
        if (state == 6)
            return !onOrAfter(registrationDateEntry, _tasmania);
        return false;
    }
    // This rule looks at the printed date, not the registration date, and each of the three states
    // that show the entry has its own threshold. In state 8, a certificate printed on 30 April
    // 2002 may lack the number, and one printed on 1 May 2002 may not.
    if (entry == &certificateNumberEntry) {
        if (state == 4)
            return !onOrAfter(printedDateEntry, _southAustralia);
        if (state == 7)
            return !onOrAfter(printedDateEntry, _northernTerritory);
        if (state == 8)
            return !onOrAfter(printedDateEntry, _capitalTerritory);
        return false;
    }
    // Whatever is shown and not excused above must be filled in, for example the registration
    // date, the printed date, the licence number and the passport number.
    return false;
}

// The base class's rules go first; the state rule is added only for an entry that passed them.
bool USICreatePage::accepts(fabrication::Entry* entry)
{
    if (!EntryPage::accepts(entry))
        return false;
    if (entry == &registrationStateEntry || entry == &licenceStateEntry) {
        const fabrication::StateValue& value =
            entry == &registrationStateEntry ? birth.registrationState : licence.state;
        // An empty state passes here, since whether it may be empty is the business of allowsNull.
        if (!value.isNull() && !value.get().isAustralian())
            return showAttention(com::String(entry == &registrationStateEntry
                                                 ? "{UniqueStudentIdentifierBirthCertificate.registrationState} "
                                                   "cannot be Other or Overseas"
                                                 : "{UniqueStudentIdentifierDriversLicence.state} cannot be Other "
                                                   "or Overseas"));
    }
    return true;
}

bool USICreatePage::numberRange(fabrication::Entry* entry, std::int32_t& minimum, std::int32_t& maximum)
{
    // Limits the person's number on the card to 1 to 9; the constructor's starting value of 1 lies
    // within it.
    if (entry == &individualNumberEntry) {
        minimum = 1;
        maximum = 9;
        return true;
    }
    return EntryPage::numberRange(entry, minimum, maximum);
}

void USICreatePage::entryChangedOwn(fabrication::Entry* entry, bool, bool)
{
    // A state entry accepts its choice at once, so the state rule is told when it is chosen.
    if (entry == &registrationStateEntry || entry == &licenceStateEntry)
        accepts(entry);
    // These two choices change which entries the form holds, so the whole page is written again.
    // The answer of accepts is not used here: createUSI asks again before anything is sent.
    if (entry == &registrationStateEntry || entry == &documentEntry) {
        refresh();
        return;
    }
    if (entry == &nameOneLineEntry)
        enableNameLines();
}

void USICreatePage::enableNameLines()
{
    // More lines are open only after an explicit no; an empty answer counts as one line. createUSI
    // repeats this test when it fills the card, and the two must agree.
    const bool moreLines = !medicare.nameOneLine.isNull() && !medicare.nameOneLine.storage().isTrue();
    for (fabrication::StringEntry* line : {&nameLine2Entry, &nameLine3Entry, &nameLine4Entry})
        line->setEnabled(moreLines);
}

// ---- The body ----------------------------------------------------------------------------------

void USICreatePage::writeConditional(fabrication::FormWriter& form, fabrication::ValueEntry& entry, const char* caption,
                                     const char* after, const com::Clock& threshold)
{
    // The threshold is spelled out in the label, giving for instance "... if Registration Date on
    // or after 2nd of July 1996". Callers pass the same member that allowsNull compares with, so
    // label and rule stay in step.
    form.writeFieldLabel(com::String::formatted("%s%s%s", caption, after, longDate(threshold).cString()), true);
    form.writeField(entry);
}

void USICreatePage::writeBirthCertificate(fabrication::FormWriter& form)
{
    form.writeHeading(com::String("{UniqueStudentIdentifierDocument.birthCertificate}"));
    form.writeEntryAs(registrationStateEntry, false);
    const int state = registrationState();
    // Before a state is chosen this is 0 and only the state entry is written; choosing one
    // refreshes the page, which brings in the rest.
    const int shown = shownFor(state);
    const char* const afterRegistration = " if Registration Date on or after ";
    const char* const afterPrinted = " if Printed Date on or after ";
    if ((shown & RegistrationDate) != 0)
        form.writeEntryAs(registrationDateEntry, false);
    // States 3 and 6 need the number only from a date on, so their labels state the condition;
    // elsewhere it is plainly mandatory and keeps its usual label.
    if ((shown & RegistrationNumber) != 0) {
        if (state == 3)
            writeConditional(form, registrationNumberEntry,
                             "{UniqueStudentIdentifierBirthCertificate.registrationNumber}", afterRegistration,
                             _queensland);
        else if (state == 6)
            writeConditional(form, registrationNumberEntry,
                             "{UniqueStudentIdentifierBirthCertificate.registrationNumber}", afterRegistration,
                             _tasmania);
        else
            form.writeEntryAs(registrationNumberEntry, false);
    }
    // Three cases, matching allowsNull: optional in state 3, conditional in state 6 and mandatory
    // in the others that show it.
    if ((shown & RegistrationYear) != 0) {
        if (state == 3) {
            form.writeFieldLabel(com::String("{UniqueStudentIdentifierBirthCertificate.registrationYear} OPTIONAL"),
                                 true);
            form.writeField(registrationYearEntry);
        } else if (state == 6) {
            writeConditional(form, registrationYearEntry, "{UniqueStudentIdentifierBirthCertificate.registrationYear}",
                             afterRegistration, _tasmania);
        } else {
            form.writeEntryAs(registrationYearEntry, false);
        }
    }
    if ((shown & PrintedDate) != 0)
        form.writeEntryAs(printedDateEntry, false);
    // Only states 4, 7 and 8 have this bit, so the last arm of the choice below stands for state
    // 8.
    if ((shown & CertificateNumber) != 0)
        writeConditional(form, certificateNumberEntry, "{UniqueStudentIdentifierBirthCertificate.certificateNumber}",
                         afterPrinted,
                         state == 4       ? _southAustralia
                             : state == 7 ? _northernTerritory
                                          : _capitalTerritory);
}

void USICreatePage::writeBody(fabrication::SectWriter& writer)
{
    fabrication::FormWriter form(writer, false);
    USICreate& request = *_request;
    // This part appears once created has seen an unsuccessful answer. It stands above the form,
    // which stays filled in for another attempt.
    if (_showFailure) {
        form.writeHeading(com::String("Failure"));
        form.writeFieldLabel(com::String("Document Verified"), true);
        // The verification result has more than two values: anything other than True or False is
        // written as "Not verified".
        form.writeFormat("%s",
                         request.verified == USICreate::True        ? "Valid"
                             : request.verified == USICreate::False ? "Invalid"
                                                                    : "Not verified");
        for (const USIError& error : request.errors) {
            form.writeFieldLabel(com::String("Error"), true);
            form.writeBoldText(error.code);
            form.writeFormat(" %s", usiText::of(error.message));
        }
    }
    form.writeHeading(com::String("Personal Details"));
    // These rows are read from the request and cannot be edited here; only the country and town of
    // birth below them are entries.
    const std::pair<const char*, com::String> personal[] = {
        {"{Person.surname}", request.surname},
        {"{Person.givenName}", request.givenName},
        {"{Person.middleNames}", request.middleNames},
        {"{Person.gender}", request.gender},
        {"{Person.dob}", usiText::dayMonthYear(request.dateOfBirth)}};
    for (const auto& [label, text] : personal) {
        form.writeFieldLabel(com::String(label), true);
        form.writeFormat("%s", usiText::of(text));
    }
    form.writeEntryAs(countryEntry, false);
    form.writeEntryAs(townEntry, false);

    form.writeHeading(com::String("Contact Details"));
    form.writeFieldLabel(com::String("{Person.residentialCountry}"), true);
    form.writeBoldText(request.residentialCountryCode);
    form.writeFormat(" %s", usiText::of(request.residentialCountryName));
    const std::pair<const char*, com::String> contactRows[] = {{"{Person.email}", request.email},
                                                               {"{Person.homePhone}", request.phone},
                                                               {"{Person.mobile}", request.mobile},
                                                               {"{Person.postalAddress1}", request.nationalAddress1},
                                                               {"{Person.postalAddress2}", request.nationalAddress2}};
    for (const auto& [label, text] : contactRows) {
        form.writeFieldLabel(com::String(label), true);
        form.writeFormat("%s", usiText::of(text));
    }
    form.writeFieldLabel(com::String("{Person.postalSuburb}"), true);
    // A state value of 0 is written as an empty text in place of a code, leaving the suburb and
    // postcode.
    form.writeFormat("%s %s %s", usiText::of(request.nationalSuburb),
                     request.nationalState.value() == 0 ? "" : request.nationalState.code(),
                     usiText::of(request.nationalPostcode));

    form.writeHeading(com::String("Form of ID"));
    form.writeEntryAs(documentEntry, false);
    // Read once for the chain below, which writes the entries of one form of ID at most. The
    // conditions must match shownOfDocument: an entry demanded there but not written here could
    // not be filled in.
    const com::String kind = documentKind();
    if (kind == com::String("birthCertificate")) {
        writeBirthCertificate(form);
    } else if (kind == com::String("driversLicence")) {
        form.writeHeading(com::String("{UniqueStudentIdentifierDocument.driversLicence}"));
        form.writeEntryAs(licenceStateEntry, false);
        form.writeEntryAs(licenceNumberEntry, false);
    } else if (kind == com::String("medicare")) {
        form.writeHeading(com::String("{UniqueStudentIdentifierDocument.medicare}"));
        form.writeEntryAs(cardNumberEntry, false);
        form.writeEntryAs(individualNumberEntry, false);
        form.writeEntryAs(expiryDateEntry, false);
        // The entry takes a full date while the hint's card shows month and year only, so the
        // first of the month is entered. The hint is written whichever card colour is chosen.
        form.writeText(com::String(" for {UniqueStudentIdentifierMedicareColour.green} cards enter 09/2015 as "
                                   "01/09/2015"));
        form.writeEntryAs(cardColourEntry, false);
        form.writeFieldLabel(com::String("Does the name appear on one line?"), true);
        form.writeField(nameOneLineEntry);
        form.writeEntryAs(nameLine1Entry, false);
        form.writeEntryAs(nameLine2Entry, true);
        form.writeEntryAs(nameLine3Entry, true);
        form.writeEntryAs(nameLine4Entry, true);
        enableNameLines();
    } else if (kind == com::String("passport")) {
        form.writeHeading(com::String("{UniqueStudentIdentifierDocument.passport}"));
        form.writeEntryAs(passportNumberEntry, false);
    } else if (kind == com::String("visa")) {
        form.writeHeading(com::String("{UniqueStudentIdentifierDocument.visa}"));
        form.writeEntryAs(visaPassportNumberEntry, false);
    }
}

void USICreatePage::writeActionMenu(fabrication::MenuWriter& writer)
{
    writer.link(fabrication::noRight(), com::String("Create USI"));
    writer.linkAction().bind(this, &USICreatePage::createClicked);
    writer.link(fabrication::noRight(), com::String("Cancel"));
    writer.linkAction().bind(this, &USICreatePage::cancelClicked);
}

// Typed values are copied to the request only by createUSI, so leaving here copies nothing into
// it.
void USICreatePage::cancelClicked(qv::Link*) { previousStep(); }

// ---- Creating ----------------------------------------------------------------------------------

void USICreatePage::createUSI()
{
    // A failed check ends the attempt before the request is touched, and no process is started.
    if (!check())
        return;
    // The state rule is asked again because a refused choice may still stand in the entry. Hidden
    // entries are skipped: an overseas licence state left from an earlier choice must not block a
    // birth certificate. Focus goes to the first entry that fails.
    for (fabrication::StateEntry* state : {&registrationStateEntry, &licenceStateEntry})
        if (isShown(state) && !accepts(state)) {
            state->focus();
            return;
        }
    // The lines below read the record objects, not the entries, so storing comes first.
    storeAll();
    USICreate& request = *_request;
    request.countryOfBirthCode = contact.countryOfBirth.isNull() ? com::String("") : contact.countryOfBirth.code();
    request.townOrCityOfBirth = stringOf(contact.townOrCityOfBirth);
    const com::String kind = documentKind();
    if (kind == com::String("birthCertificate")) {
        // A new document object is made on each attempt and replaces the one in the request, so
        // nothing from an earlier form of ID is carried along.
        USIBirthCertificate* certificate = USIBirthCertificate::create();
        // The state is read without a null test. This relies on allowsNull, which makes the state
        // mandatory whenever a birth certificate is chosen.
        certificate->registrationState = birth.registrationState.get();
        // Only the entries that the state shows are copied. A printed date typed under state 4
        // stays in the record object after a change to state 1, whose bits of 5 leave it out of
        // the document.
        const int shown = shownFor(registrationState());
        if ((shown & RegistrationNumber) != 0)
            certificate->registrationNumber = stringOf(birth.registrationNumber);
        if ((shown & RegistrationDate) != 0)
            certificate->registrationDate = clockOf(birth.registrationDate);
        if ((shown & RegistrationYear) != 0)
            certificate->registrationYear = stringOf(birth.registrationYear);
        if ((shown & PrintedDate) != 0)
            certificate->printedDate = clockOf(birth.printedDate);
        if ((shown & CertificateNumber) != 0)
            certificate->certificateNumber = stringOf(birth.certificateNumber);
        request.document = certificate;
    } else if (kind == com::String("driversLicence")) {
        USIDriversLicence* driversLicence = USIDriversLicence::create();
        // As with the certificate, the state is taken without a null test because it is mandatory
        // for this form of ID.
        driversLicence->state = licence.state.get();
        driversLicence->number = stringOf(licence.number);
        request.document = driversLicence;
    } else if (kind == com::String("medicare")) {
        USIMedicare* card = USIMedicare::create();
        card->cardNumber = stringOf(medicare.cardNumber);
        // An empty number is passed on as 0, which lies outside the range of 1 to 9 that the entry
        // takes.
        card->individualNumber = medicare.individualNumber.isNull() ? 0 : medicare.individualNumber.storage().value();
        card->expiryDate = clockOf(medicare.expiryDate);
        card->cardColour = medicare.cardColour.item();
        card->nameLine1 = stringOf(medicare.nameLine1);
        // A disabled line may still hold text typed before the answer changed: it is not sent.
        const bool moreLines = !medicare.nameOneLine.isNull() && !medicare.nameOneLine.storage().isTrue();
        card->nameLine2 = moreLines ? stringOf(medicare.nameLine2) : com::String("");
        card->nameLine3 = moreLines ? stringOf(medicare.nameLine3) : com::String("");
        card->nameLine4 = moreLines ? stringOf(medicare.nameLine4) : com::String("");
        request.document = card;
    } else if (kind == com::String("passport")) {
        USIPassport* passportDocument = USIPassport::create();
        passportDocument->number = stringOf(passport.number);
        request.document = passportDocument;
    } else if (kind == com::String("visa")) {
        USIVisa* visaDocument = USIVisa::create();
        // The visa is identified by a passport number of its own entry, kept apart from the one of
        // the passport form, so text typed in one does not appear in the other.
        visaDocument->passportNumber = stringOf(visa.passportNumber);
        request.document = visaDocument;
    }
    qv::Process* process = USICreatingPage::createProcess(_request);
    // The completion is bound to the same request object that the process works on, so created can
    // read the answer from the page's own request.
    process->setCompletion(qv::Page::Completion(this, &USICreatePage::created), _request);
    startProcess(process);
}

// The arguments are not used, as the answer is already in the page's request. An identifier that
// was created and a match that was found both count as success and lead to the next step; any
// other result keeps the user on this form with the failure part switched on.
void USICreatePage::created(qv::Page*, com::Object*, bool&)
{
    if (_request->result == USICreate::Success || _request->result == USICreate::MatchFound) {
        nextStep();
        return;
    }
    // The page is written again when it is fore once more.
    _showFailure = true;
}
