// The students of an AVETMISS data set: each client with its postal details, disabilities and
// prior educational achievements, or each RAPT student line, becomes a Student with its person,
// unique student identifier, AVETMISS details and (Victoria) its Victorian student number, and
// joins the students map under its collection row number for the enrolment steps.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "Avetmiss/AvetmissCollection.h"
#include "Avetmiss/AvetmissRecord.h"
#include "Avetmiss/NatField.h"
#include "Import/ImportAvetmissThread.h"
#include "Import/ImportMaps.h"
#include "Import/ImportOptions.h"
#include "Import/ImportWhole.h"
#include "ImportFieldWarnings.h"
#include "ImportStreetLines.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcTransaction.h"
#include "recordclasses/alter/StudentAlter.h"
#include "recordclasses/raw/RawStudentAvetmiss.h"
#include "recordclasses/raw/RawVictorianStudentNumber.h"
#include "records/NamesValue.h"
#include "records/Numbering.h"
#include "records/ReferValue.h"
#include "schema/ModelOfTableIdentifier.h"
#include "system/comProgress.h"
#include "values/AvetmissSystem.h"

// Its own namespace: the unity batch of the module holds the other steps' files too.
namespace avetmissstudents {
namespace {

using importstreets::NotSpecified;
using importstreets::setStreetLines;

constexpr int SystemVictoria = 2;
constexpr int SystemQueensland = 3;
constexpr int ReleaseSixPointOne = 1;
// Releases 6.1 and 7.0 have no survey contact status of their own.
constexpr int ReleaseEightPointZero = 3;
constexpr const char* Australia = "1101";
constexpr const char* Overseas = "0001";
// The titles of the states of addresses: the client's (residential) and its postal details', and
// a RAPT student line's.
constexpr int ClientState = 17, ClientPostcode = 6;
// A client's gender and its flags of disabilities and prior educational achievements.
constexpr int ClientGender = 4;
constexpr int ClientBirthDate = 5;
constexpr int ClientProficiency = 14;
constexpr int ClientDisabilityFlag = 11;
constexpr int ClientPriorEducationFlag = 12;
constexpr int PostalState = 13;
constexpr int RaptResidentialState = 9;
constexpr int RaptPostalState = 14;
// The titles of the street parts of the client's and the postal details' lines.
constexpr importstreets::PartTitles ClientStreetTitles{18, 19, 20, 21, -1};
constexpr importstreets::PartTitles PostalStreetTitles{6, 7, 8, 9, 10};

// The country by the state: overseas for 99, else Australia.
void setCountryByState(fabrication::AddressValue& address)
{
    address.country.set(com::String(address.state.get().value() == com::State::Overseas ? Overseas : Australia));
}

// The state the files give is kept. Where they give none, a postcode of another form than four
// digits says overseas and four the reporting system's state: the words of where that state came
// from, empty where the files gave it.
com::String finishPostalForm(fabrication::AddressValue& address, const com::State& state, int systemState)
{
    com::String from;
    if (state.value() != com::State::None) {
        address.state.set(state);
    } else if (address.postcode.isNull() || address.postcode.string().isEmpty()) {
        address.state.set(com::State(com::State::Overseas));
        from = com::String("as the files state no state and no postcode");
    } else if (!ImportBaseThread::isFourDigits(address.postcode.string())) {
        address.state.set(com::State(com::State::Overseas));
        from = com::String::formatted("as the files state none and its postcode \"%s\" is no Australian one",
                                      address.postcode.string().text());
    } else {
        address.state.set(com::State(systemState));
        from = com::String("the reporting system's state, as the files state none");
    }
    setCountryByState(address);
    return from;
}

com::String trimmed(const com::String& text)
{
    com::String copy(text);
    copy.trimLeft();
    copy.trimRight();
    return copy;
}

bool beginsIgnoringCase(const std::string& text, const std::string& prefix)
{
    return com::String(text.c_str()).hasPrefixIgnoringCase(com::String(prefix.c_str()));
}

// The given and middle names from the name for encryption, which must begin with the family
// name and the first given name ("NONE": the family name alone).
// `postalFile` is the file of the postal details, whose line gives the surname and given name.
void setNamesFromEncryption(fabrication::NamesValue& name, const AvetmissStudent& client, const AvetmissPostal& postal,
                            const com::String& postalFile)
{
    const std::string encrypted = client.name().text();
    const std::string family = postal.surname.text();
    auto refuse = [&](const char* message) {
        e::Failure failure(message);
        failure.add(" - Name for Encryption: %s", client.name().text());
        failure.add(" - Surname: %s", postal.surname.text());
        failure.add(" - Given Name: %s", postal.givenNames.text());
        if (postal.lineRead > 0)
            failure.add(" - Surname and Given Name: %s line %d", postalFile.text(), int(postal.lineRead));
        throw failure;
    };
    if (postal.givenNames.equalsText("NONE")) {
        if (!beginsIgnoringCase(encrypted, family + ","))
            refuse("Name for Encryption does not start with Surname,");
        name.given.set(com::String(""));
        name.middle.set(com::String(""));
        return;
    }
    const std::string start = family + ", " + postal.givenNames.text();
    if (!beginsIgnoringCase(encrypted, start) || (encrypted.size() > start.size() && encrypted[start.size()] != ' '))
        refuse("Name for Encryption does not start with Surname, Given Name");
    whole(name.middle).set(trimmed(com::String(encrypted.substr(start.size()).c_str())));
}

void setBirth(fabrication::DateValue& dob, const com::Clock& birth)
{
    if (birth.isNull())
        dob.setNull();
    else
        dob.storage().setClock(birth);
}

void setGender(fabrication::ChoiceValue& gender, const com::String& code)
{
    // A code the list lacks leaves the gender the person had.
    gender.setByIdentifier(code.isEmpty() ? com::String("@") : code);
}

// The row of the student through its reference, when there is one. A student inserted in this
// transaction has none yet and is not asked for it: the record takes the reference as a look-up
// that finds none leaves it.
bool loadRowOf(fabrication::Record& row, fabrication::ReferValue& refer, odbc::Command* command, int32_t student,
               bool inserted)
{
    if (!inserted)
        return row.loadThroughReferUsing(command, refer, student);
    refer.identityBuffer().set(student);
    return false;
}

// The AVETMISS row of the student: loaded with its rows unticked, or new with every row preloaded.
void loadAvetmissOf(RawStudentAvetmiss& avetmiss, odbc::Command* command, int32_t student, bool inserted)
{
    if (loadRowOf(avetmiss, avetmiss.student, command, student, inserted)) {
        clearDisabilities(avetmiss);
        clearPriorEducations(avetmiss);
    } else {
        avetmiss.preloadChildren();
    }
}

// The student of the identifier, loaded when the database has it.
void loadStudent(StudentAlter& student, const com::String& identifier, odbc::Command* command, bool knownNew = false)
{
    whole(student.identifier).set(identifier);
    if (!knownNew)
        student.loadByValueUsing(command, student.identifier);
}

// Which clients no student of the database has, so that their import need not look them up: the
// server is asked for the identifiers of a hundred clients at a time, just before they are
// imported, rather than once a client. The server compares as its collation does (MariaDB's
// ignores case and trailing spaces, and may take other characters for plain letters), so a client
// is new only where its identifier is plain printable ASCII, none of the identifiers the server
// gave back for its hundred is it ignoring case and trailing spaces, and no client of the step
// before it could be it either (a client of the step whose identifier is not plain ASCII could be
// any later one). Every other client is looked up as before.
class NewClients {
public:
    static constexpr size_t Together = 100;

    void ask(odbc::Command* command, const std::vector<com::String>& identifiers)
    {
        _stored.clear();
        _storedOther = false;
        try {
            askServer(*command, identifiers);
        } catch (e::ThreadTerminated&) {
            throw;
        } catch (com::Exception&) {
            // Each client of the hundred is then looked up alone, whose failure is its own.
            command->resetQuietly();
            command->resetParametersQuietly();
            _storedOther = true;
        }
    }

    // Asked in the order of the import, once for each client.
    bool isNew(const com::String& identifier)
    {
        bool plain = false;
        const std::string fold = folded(bound(identifier)->toString(), plain);
        const bool fresh =
            plain && !fold.empty() && !_seenOther && !_storedOther && !_stored.contains(fold) && !_seen.contains(fold);
        if (plain)
            _seen.insert(fold);
        else
            _seenOther = true;
        return fresh;
    }

private:
    // The identifier as the student's value binds it.
    static std::unique_ptr<odbc::CharN> bound(const com::String& identifier)
    {
        auto text = std::make_unique<odbc::CharN>(schema::column::Student_identifier->length() + 1);
        text->setString(identifier);
        return text;
    }

    // Upper case without trailing spaces; plain false for any byte outside printable ASCII.
    static std::string folded(const com::String& text, bool& plain)
    {
        std::string fold = text.isNull() ? std::string() : std::string(text.text());
        while (!fold.empty() && fold.back() == ' ')
            fold.pop_back();
        plain = true;
        for (char& each : fold) {
            const auto byte = static_cast<unsigned char>(each);
            if (byte < 0x20 || byte > 0x7e)
                plain = false;
            each = static_cast<char>(std::toupper(byte));
        }
        return fold;
    }

    void askServer(odbc::Command& command, const std::vector<com::String>& identifiers)
    {
        if (identifiers.empty())
            return;
        // The identifiers come from the files: bound, never written into the text.
        std::vector<std::unique_ptr<odbc::CharN>> values;
        com::String sql("select [identifier] from [Student] where [identifier] in (");
        std::uint16_t parameter = 0;
        for (const com::String& identifier : identifiers) {
            sql.appendText(values.empty() ? "?" : ", ?");
            values.push_back(bound(identifier));
            command.bindCharParameter(fabrication::nextNumber(parameter), fabrication::InputParameter, *values.back());
        }
        sql.appendText(")");
        command.execute(sql);
        odbc::CharN stored(schema::column::Student_identifier->length() + 1);
        while (command.fetch()) {
            command.getChar(1, stored);
            bool plain = false;
            _stored.insert(folded(stored.toString(), plain));
            _storedOther = _storedOther || !plain;
        }
        command.reset();
        command.resetParameters();
    }

    std::unordered_set<std::string> _stored;
    bool _storedOther = false;
    std::unordered_set<std::string> _seen;
    bool _seenOther = false;
};

// A unique student identifier from the files, which nobody has verified.
void setUnverifiedUsi(StudentAlter& student, const com::String& usi)
{
    StudentAlter::UniqueStudentIdentifier& part = student.uniqueStudentIdentifier;
    part.setPresent(true);
    whole(part.usi).set(usi);
    part.verifiedGivenName.set(com::String(""));
    part.verifiedSurname.set(com::String(""));
}

// The student under the row number of its line, named for the enrolments' lines.
void enterStudent(ImportStudents& students, int32_t rowNumber, const StudentAlter& student,
                  const com::String& identifier, const com::String& name)
{
    ImportStudent* entry =
        students.add(static_cast<unsigned int>(rowNumber), static_cast<unsigned int>(student.identity()));
    entry->studentIdentifier = identifier;
    entry->studentName = name;
}

// The flag "Y" when a row was ticked; a "Y" the rows do not bear out becomes "N".
void settleFlag(fabrication::ClassificationValue& flag, bool ticked)
{
    if (ticked)
        flag.set(com::String("Y"));
    else if (flag.code().equalsText("Y"))
        flag.set(com::String("N"));
}

// What the client's line and the file of its records of one kind (disabilities, prior
// educational achievements) say of each other.
struct ClientRecords {
    const AvetmissStudent& client;
    const AvetmissCollection& collection;
    int file;
    // The title of the client's flag of the kind.
    int flagTitle;
    const char* kind;
    const char* kinds;
    std::vector<e::Failure>& warnings;
    importfieldwarnings::FieldWarnings<AvetmissStudent>& fields;

    // The client's records of the kind whose code no row of the list has, each not imported, then
    // the flag against the records ticked: a "Y" that no imported record bears out is imported as
    // "N", and records beside another flag as "Y", each standing in for the flag the line gives.
    void settle(const com::String& stated, int ticked,
                const std::vector<std::pair<const AvetmissRecord*, com::String>>& refused) const
    {
        for (const auto& [record, code] : refused)
            refuse(*record, code);
        const bool says = stated.equalsText("Y");
        if (says == (ticked > 0))
            return;
        const com::String records = collection.fileName(file);
        const com::String stored = !says ? com::String::formatted("Y, as %s holds %d %s of the client", records.text(),
                                                                  ticked, ticked == 1 ? kind : kinds)
            : refused.empty()
            ? com::String::formatted("N, as %s holds no %s of the client", records.text(), kind)
            : com::String::formatted("N, as no %s of the client in %s is imported", kind, records.text());
        fields.putInPlace(flagTitle, com::String(says ? "N" : "Y"), stored,
                          stated.isEmpty() ? com::String("blank")
                                           : com::String::formatted("\"%s\"", avetmissVisibleBytes(stated).text()));
    }

private:
    void refuse(const AvetmissRecord& record, const com::String& code) const
    {
        e::Failure failure(
            com::String::formatted("Warning: A %s of the client was not imported: its code is none of the list", kind));
        failure.add(" - Identifier: %s", client.identifier().text());
        failure.add(" - Name: %s", client.name().text());
        failure.add(" - File: %s", collection.fileName(file).text());
        failure.add(" - Line: %d", record.lineRead);
        failure.add(" - Code: '%s'", code.text());
        warnings.push_back(failure);
    }
};

}  // namespace
}  // namespace avetmissstudents

// ---- Disabilities and prior education -----------------------------------------------------------

namespace avetmissstudents {
namespace {

// The first row of the code ticked, with what else the row takes; false when none has it.
template <class Row, class Also>
bool tickRow(fabrication::RecordChildren<RawStudentAvetmiss, Row>& rows, fabrication::ClassificationValue Row::*code,
             const com::String& wanted, Also&& also)
{
    for (typename fabrication::RecordChildren<RawStudentAvetmiss, Row>::Iterate each(rows); Row* row = each.next();)
        if ((row->*code).code().equals(wanted)) {
            row->record().setPresent(true);
            also(*row);
            return true;
        }
    return false;
}

template <class Row>
void untickRows(fabrication::RecordChildren<RawStudentAvetmiss, Row>& rows, fabrication::ClassificationValue& flag)
{
    flag.set(com::String("@"));
    for (typename fabrication::RecordChildren<RawStudentAvetmiss, Row>::Iterate each(rows); Row* row = each.next();)
        row->record().setPresent(false);
}

}  // namespace
}  // namespace avetmissstudents

bool studentDisabilityAdd(RawStudentAvetmiss& student, const com::String& code)
{
    return avetmissstudents::tickRow(student.disability, &RawStudentAvetmiss::Disability::disability, code,
                                     [](RawStudentAvetmiss::Disability&) {});
}

void clearDisabilities(RawStudentAvetmiss& student)
{
    avetmissstudents::untickRows(student.disability, student.hasDisability);
}

bool studentPriorEducationAdd(RawStudentAvetmiss& student, const com::String& code, const com::String& recognition)
{
    return avetmissstudents::tickRow(
        student.priorEducation, &RawStudentAvetmiss::PriorEducation::priorEducation, code,
        [&](RawStudentAvetmiss::PriorEducation& row) { row.recognition.set(recognition); });
}

void clearPriorEducations(RawStudentAvetmiss& student)
{
    avetmissstudents::untickRows(student.priorEducation, student.hasPriorEducation);
}

// ---- Addresses --------------------------------------------------------------------------------

void ImportAvetmissThread::setListing(com::Locadex::Store* listing) { _listing.assign(listing); }

namespace avetmissstudents {
namespace {

// The stand-in of the state of an address that the files state none of.
ImportStandIn stateInPlace(const ImportAvetmissThread& thread, const AvetmissRecord& record, int file, int title,
                           const com::String& fieldLine, const com::State& state, const com::String& from)
{
    com::String written("");
    NatField::writeState(written, state);
    return ImportStandIn(file, AvetmissCollection::field(file, title), written,
                         com::String::formatted("%s (%s), %s", written.text(), state.name(), from.text()),
                         thread.readOf(file, record.lineRead, title, fieldLine, com::String("blank")));
}

// A RAPT student line's field as a failure names it: its fields stand in title order.
com::String raptFieldLine(int title)
{
    return com::String::formatted(" - Field: %s (field %d)",
                                  AvetmissCollection::field(AvetmissRAPTStudent::File, title), title + 1);
}

}  // namespace
}  // namespace avetmissstudents

void ImportAvetmissThread::readPostalAddress(StudentAlter& student, const AvetmissPostal& postal,
                                             std::vector<ImportStandIn>& standIns) const
{
    using namespace avetmissstudents;
    fabrication::AddressValue& address = student.person.superRecord().postalAddress;
    if (_option->avetmissRelease.identity() == ReleaseSixPointOne) {
        whole(address.street1).set(postal.address1);
        whole(address.street2).setOrNull(postal.address2);
    } else {
        setStreetLines(address, postal.building, postal.flat, postal.streetNumber, postal.streetName,
                       &postal.deliveryBox);
    }
    whole(address.suburb).set(postal.suburb);
    whole(address.postcode).set(postal.postcode);
    const com::String from = finishPostalForm(address, postal.state, _option->avetmissSystem.stateValue());
    if (!from.isEmpty())
        standIns.push_back(
            stateInPlace(*this, postal, AvetmissPostal::File, PostalState,
                         postal.fieldLine(_option->avetmissRelease, _option->avetmissSystem, PostalState),
                         address.state.get(), from));
}

void ImportAvetmissThread::readResidentialAddress(StudentAlter& student, const AvetmissStudent& client,
                                                  std::vector<ImportStandIn>& standIns) const
{
    using namespace avetmissstudents;
    PersonAlter& person = student.person.superRecord();
    fabrication::AddressValue& address = person.residentialAddress;
    const bool release61 = _option->avetmissRelease.identity() == ReleaseSixPointOne;
    if (release61) {
        // Release 6.1 gives no residential street: the postal one where the suburb is the same.
        const bool samePlace = address.suburb.sameAs(person.postalAddress.suburb);
        address.street1.set(com::String(NotSpecified));
        address.street2.setNull();
        if (samePlace) {
            address.street1.assign(person.postalAddress.street1);
            address.street2.assign(person.postalAddress.street2);
        }
    } else {
        setStreetLines(address, client.building, client.flat, client.streetNumber, client.streetName, nullptr);
    }
    whole(address.suburb).set(client.suburb);
    whole(address.postcode).set(client.postcode);
    // The state the files give is kept; release 6.1 gives none.
    if (!release61 && client.state.value() != com::State::None) {
        address.state.set(client.state);
        setCountryByState(address);
        return;
    }
    address.country.set(com::String(Australia));
    com::String from;
    try {
        com::Locadex* cursor = com::autorelease(new com::Locadex(_listing.get()));
        address.suburb.completeFromPostcode(*cursor);
        from = client.postcode.equalsText("OSPC")
            ? com::String("as the files state none and its postcode \"OSPC\" is no Australian one")
            : com::String::formatted("the state of %s in the postcode listing, as the files state none",
                                     client.postcode.text());
    } catch (e::ThreadTerminated&) {
        throw;
    } catch (com::Exception&) {
        // A postcode the listing lacks, or of another form than four digits.
        if (isFourDigits(client.postcode)) {
            address.state.set(com::State(_option->avetmissSystem.stateValue()));
            from = com::String::formatted(
                "the reporting system's state, as the files state none and the postcode listing lacks %s",
                client.postcode.text());
        } else {
            address.state.set(com::State(com::State::Overseas));
            from = com::String::formatted("as the files state none and its postcode \"%s\" is no Australian one",
                                          client.postcode.text());
        }
    }
    // A blank postcode gives no state.
    if (address.state.isNull())
        return;
    setCountryByState(address);
    if (!release61)
        standIns.push_back(
            stateInPlace(*this, client, AvetmissStudent::File, ClientState,
                         client.fieldLine(_option->avetmissRelease, _option->avetmissSystem, ClientState),
                         address.state.get(), from));
    // Release 6.1 gives no state to keep: the export writes an address overseas by its postcode
    // "OSPC", which then stands in for the postcode the files give.
    else if (address.state.get().value() == com::State::Overseas && !client.postcode.equalsText("OSPC"))
        standIns.emplace_back(
            AvetmissStudent::File, AvetmissCollection::field(AvetmissStudent::File, ClientPostcode),
            com::String("OSPC"), com::String::formatted("OSPC (overseas), %s", from.text()),
            readOf(AvetmissStudent::File, client.lineRead, ClientPostcode,
                   client.fieldLine(_option->avetmissRelease, _option->avetmissSystem, ClientPostcode),
                   client.postcode.isEmpty()
                       ? com::String("blank")
                       : com::String::formatted("\"%s\"", avetmissVisibleBytes(client.postcode).text())));
}

void ImportAvetmissThread::readRaptPostalAddress(StudentAlter& student, const AvetmissRAPTStudent& line,
                                                 std::vector<ImportStandIn>& standIns) const
{
    using namespace avetmissstudents;
    fabrication::AddressValue& address = student.person.superRecord().postalAddress;
    whole(address.street1).set(line.postalLine1);
    whole(address.street2).setOrNull(line.postalLine2);
    whole(address.suburb).set(line.postalSuburb);
    whole(address.postcode).set(line.postalPostcode);
    const com::String from = finishPostalForm(address, line.postalState, _option->avetmissSystem.stateValue());
    if (!from.isEmpty())
        standIns.push_back(stateInPlace(*this, line, AvetmissRAPTStudent::File, RaptPostalState,
                                        raptFieldLine(RaptPostalState), address.state.get(), from));
}

void ImportAvetmissThread::readRaptResidentialAddress(StudentAlter& student, const AvetmissRAPTStudent& line,
                                                      std::vector<ImportStandIn>& standIns) const
{
    using namespace avetmissstudents;
    fabrication::AddressValue& address = student.person.superRecord().residentialAddress;
    whole(address.street1).set(line.residentialLine1);
    whole(address.street2).setOrNull(line.residentialLine2);
    whole(address.suburb).set(line.residentialSuburb);
    whole(address.postcode).set(line.residentialPostcode);
    const com::String from = finishPostalForm(address, line.residentialState, _option->avetmissSystem.stateValue());
    if (!from.isEmpty())
        standIns.push_back(stateInPlace(*this, line, AvetmissRAPTStudent::File, RaptResidentialState,
                                        raptFieldLine(RaptResidentialState), address.state.get(), from));
}

// ---- Students ---------------------------------------------------------------------------------

namespace avetmissstudents {
namespace {

template <class Kind, class Parent>
int childCount(const Parent& parent)
{
    int count = 0;
    for (typename com::Contains<Parent, Kind>::Iterate each(&parent); each.next() != nullptr;)
        ++count;
    return count;
}

// What the files must hold before any client is written: clients of a system whose NAT clients
// stand for none are refused, and every client has exactly one line of postal details, which
// belongs to it.
void checkClients(const AvetmissCollection& collection, int system)
{
    int clients = 0;
    for (com::Contains<AvetmissCollection, AvetmissStudent>::Iterate each(&collection);
         AvetmissStudent* client = each.next();)
        if (!client->placeholder)
            ++clients;
    // Western Australia reports its clients in the RAPT files.
    if (clients > 0 && system == 5) {
        e::Failure failure("Clients of Western Australia AVETMISS files are not imported");
        failure.add(" - Use: the RAPT files");
        throw failure;
    }
    const int postals = childCount<AvetmissPostal>(collection);
    if (postals != clients)
        throw e::Failure(com::String::formatted("The AVETMISS files hold %d client postal details for %d clients",
                                                postals, clients));
    for (com::Contains<AvetmissCollection, AvetmissPostal>::Iterate each(&collection);
         AvetmissPostal* postal = each.next();) {
        const AvetmissStudent* client = postal->student();
        const bool orphan = client == nullptr || client->placeholder;
        // The first line of a client's is its own; a later one is refused where it stands.
        if (!orphan && client->children<AvetmissPostal>().first() == postal)
            continue;
        e::Failure failure(orphan ? "Client postal details without their client"
                                  : "Client postal details given more than once for one client");
        failure.add(" - File: %s", collection.fileName(AvetmissPostal::File).text());
        failure.add(" - Line: %d", postal->lineRead);
        failure.add(" - Client: %s", client != nullptr ? client->identifier().text() : "");
        throw failure;
    }
}

}  // namespace
}  // namespace avetmissstudents

void ImportAvetmissThread::importStudents(com::Progress* progress)
{
    using namespace avetmissstudents;
    inStep("Unable to import Students", false, [&] {
        _students.assign(ImportStudents::create());
        if (!_listing)
            _listing.assign(com::Locadex::Store::shared());
        try {
            checkClients(*_collection, _option->avetmissSystem.identity());
        } catch (com::Exception&) {
            // No client is imported: the enrolment steps find each one failed, not missing.
            for (com::Contains<AvetmissCollection, AvetmissStudent>::Iterate each(_collection);
                 AvetmissStudent* client = each.next();) {
                _students->addUnavailable(static_cast<unsigned int>(client->sequence));
                count(importkind::Students, false);
            }
            throw;
        }
        std::vector<const AvetmissPostal*> postals;
        for (com::Contains<AvetmissCollection, AvetmissPostal>::Iterate each(_collection);
             AvetmissPostal* postal = each.next();)
            postals.push_back(postal);
        if (!postals.empty())
            progress->setItems(com::String("Student"), static_cast<int>(postals.size()));
        NewClients newClients;
        for (size_t at = 0; at < postals.size(); ++at) {
            if (at % NewClients::Together == 0) {
                std::vector<com::String> identifiers;
                for (size_t next = at; next < std::min(postals.size(), at + NewClients::Together); ++next)
                    identifiers.push_back(postals[next]->student()->identifier());
                newClients.ask(command(), identifiers);
            }
            const AvetmissPostal* postal = postals[at];
            const AvetmissStudent& client = *postal->student();
            const bool knownNew = newClients.isNew(client.identifier());
            progress->nextItemNamed(client.identifier());
            count(importkind::Students,
                  carryOn([&] { importStudent(client, *postal, knownNew); },
                          [&](com::Exception& failure) {
                              _students->addUnavailable(static_cast<unsigned int>(client.sequence));
                              failure.add("Unable to import Student");
                              addRecordLines(failure, AvetmissStudent::File, client);
                          }));
        }
    });
}

void ImportAvetmissThread::importStudent(const AvetmissStudent& client, const AvetmissPostal& postal, bool knownNew)
{
    using namespace avetmissstudents;
    com::AutoreleaseScope scope;
    odbc::Transaction transaction(command());
    StudentAlter student;
    loadStudent(student, client.identifier(), command(), knownNew);
    const bool inserted = student.isNew();
    PersonAlter& person = student.person.superRecord();
    whole(person.title).set(postal.title);
    whole(person.name.family).set(postal.surname);
    whole(person.name.given).set(postal.givenNames);
    setNamesFromEncryption(person.name, client, postal, _collection->fileName(AvetmissPostal::File));
    setBirth(person.dob, client.dateOfBirth);
    setGender(person.gender, client.gender);
    // What the client's lines give that the export refuses or that the import puts a value in the
    // place of, warned of once the student is in.
    importfieldwarnings::FieldWarnings<AvetmissStudent> codes(*this, client, _option->avetmissRelease,
                                                              _option->avetmissSystem);
    importfieldwarnings::FieldWarnings<AvetmissPostal> postalTexts(*this, postal, _option->avetmissRelease,
                                                                   _option->avetmissSystem, &client);
    readPostalAddress(student, postal, postalTexts.standIns());
    readResidentialAddress(student, client, codes.standIns());
    if (_option->avetmissRelease.identity() != ReleaseSixPointOne) {
        const fabrication::AddressValue& residential = person.residentialAddress;
        importstreets::partsCutAgain(
            residential, AvetmissStreetParts{client.building, client.flat, client.streetNumber, client.streetName},
            importstreets::partsWritten(residential, false), ClientStreetTitles,
            [&](int title, const com::String& written, const com::String& stored, const com::String& held) {
                codes.putInPlace(title, written, stored, held);
            });
        // Postal details of no street of their own are written with the residential address's.
        const fabrication::AddressValue& postalAddress = person.postalAddress;
        const bool ownStreet = !postalAddress.street1.isNull() && !postalAddress.street1.displayText().isEmpty();
        if (postal.lineRead > 0)
            importstreets::partsCutAgain(
                ownStreet ? postalAddress : residential,
                AvetmissStreetParts{postal.building, postal.flat, postal.streetNumber, postal.streetName,
                                    postal.deliveryBox},
                importstreets::partsWritten(postalAddress, true, &residential), PostalStreetTitles,
                [&](int title, const com::String& written, const com::String& stored, const com::String& held) {
                    postalTexts.putInPlace(title, written, stored, held);
                });
    }
    // A gender or a date of birth the files leave blank is not stated.
    if (client.gender.isEmpty())
        codes.putInPlace(ClientGender, com::String("@"), com::String("@ (not stated), as the files give none"),
                         com::String("blank"));
    if (client.dateOfBirth.isNull())
        codes.putInPlace(ClientBirthDate, com::String("@@@@@@@@"),
                         com::String("@@@@@@@@ (not stated), as the files give none"), com::String("blank"));
    whole(person.homePhone).set(trimmed(postal.phoneHome));
    whole(person.workPhone).set(trimmed(postal.phoneWork));
    whole(person.mobile).set(trimmed(postal.mobile));
    whole(person.email).set(postal.email);
    // Release 8.0 gives an alternative e-mail address, which the person keeps as its own.
    if (_option->avetmissRelease.identity() == ReleaseEightPointZero)
        whole(person.emailAlternative).set(postal.emailAlternative);
    if (!client.uniqueStudentIdentifier.isEmpty())
        setUnverifiedUsi(student, client.uniqueStudentIdentifier);
    student.save(transaction);

    RawStudentAvetmiss avetmiss;
    loadAvetmissOf(avetmiss, command(), student.identity(), inserted);
    whole(avetmiss.highestSchoolLevel).set(client.highestSchoolLevel);
    whole(avetmiss.yearOfHighestSchoolLevel).set(client.yearHighestSchoolLevel);
    whole(avetmiss.indigenousStatus).set(client.indigenousStatus);
    whole(avetmiss.proficiencyInEnglish).set(client.proficiencyInSpokenEnglish);
    // The export writes the proficiency its language allows.
    const com::String proficiency =
        AvetmissStudent::proficiencyBeside(client.language, client.proficiencyInSpokenEnglish);
    if (_option->avetmissRelease.identity() < ReleaseEightPointZero &&
        !proficiency.equals(client.proficiencyInSpokenEnglish))
        codes.putInPlace(
            ClientProficiency, proficiency,
            proficiency.isEmpty() ? com::String::formatted("blank, as none is written beside the language \"%s\"",
                                                           avetmissVisibleBytes(client.language).text())
                                  : com::String::formatted("@ (not stated), as the files give none beside the language "
                                                           "\"%s\"",
                                                           avetmissVisibleBytes(client.language).text()),
            client.proficiencyInSpokenEnglish.isEmpty()
                ? com::String("blank")
                : com::String::formatted("\"%s\"", avetmissVisibleBytes(client.proficiencyInSpokenEnglish).text()));
    whole(avetmiss.language).set(client.language);
    whole(avetmiss.employmentStatus).set(client.employmentStatus);
    whole(avetmiss.country).set(client.countryIdentifier);
    whole(avetmiss.hasDisability).set(client.disabilityFlag);
    whole(avetmiss.hasPriorEducation).set(client.priorEducationFlag);
    whole(avetmiss.atSchool).set(client.atSchoolFlag);
    RawVictorianStudentNumber number;
    bool numbered = false;
    switch (_option->avetmissSystem.identity()) {
    case SystemQueensland: whole(avetmiss.queenslandStudentNumber).set(client.learnerUniqueIdentifier); break;
    case SystemVictoria:
        if (!client.victorianStudentNumber.isEmpty()) {
            loadRowOf(number, number.student, command(), student.identity(), inserted);
            number.is.setItem(CHOICE(VictorianStudentNumberIs, supplied));
            whole(number.vsn).set(client.victorianStudentNumber);
            // A number the register supplied is unique as it stands, as the register's download
            // stores it: the column takes no null.
            number.unique.storage().set(0);
            numbered = true;
        }
        whole(avetmiss.industryOfEmployment).set(client.industryOfEmployment);
        whole(avetmiss.occupation).set(client.occupation);
        break;
    default: break;
    }
    // Warned of once the student is in: a client that fails is one error, whatever its records.
    std::vector<e::Failure> warnings;
    const ClientRecords disabilities{
        client,   *_collection, AvetmissDisability::File, ClientDisabilityFlag, "disability", "disabilities",
        warnings, codes};
    int ticked = 0;
    std::vector<std::pair<const AvetmissRecord*, com::String>> refused;
    for (com::Contains<AvetmissStudent, AvetmissDisability>::Iterate each(&client);
         AvetmissDisability* disability = each.next();) {
        if (studentDisabilityAdd(avetmiss, disability->disabilityType))
            ++ticked;
        else
            refused.emplace_back(disability, disability->disabilityType);
    }
    disabilities.settle(client.disabilityFlag, ticked, refused);
    settleFlag(avetmiss.hasDisability, ticked > 0);
    const ClientRecords priors{client,
                               *_collection,
                               AvetmissPriorEducation::File,
                               ClientPriorEducationFlag,
                               "prior educational achievement",
                               "prior educational achievements",
                               warnings,
                               codes};
    ticked = 0;
    refused.clear();
    // An achievement's recognition read with "?" stands in for the file's as the client's own fields do.
    std::vector<importfieldwarnings::FieldWarnings<AvetmissPriorEducation>> priorTexts;
    for (com::Contains<AvetmissStudent, AvetmissPriorEducation>::Iterate each(&client);
         AvetmissPriorEducation* prior = each.next();) {
        if (studentPriorEducationAdd(avetmiss, prior->priorEducation, prior->recognition)) {
            ++ticked;
            priorTexts.emplace_back(*this, *prior, _option->avetmissRelease, _option->avetmissSystem, &client);
            priorTexts.back().unreadValues();
        } else {
            refused.emplace_back(prior, prior->priorEducation);
        }
    }
    priors.settle(client.priorEducationFlag, ticked, refused);
    settleFlag(avetmiss.hasPriorEducation, ticked > 0);
    // The codes the export checks against their lists, as they are kept.
    const std::pair<const fabrication::ClassificationValue*, int> coded[] = {
        {&avetmiss.highestSchoolLevel, 2},    {&avetmiss.indigenousStatus, 7}, {&avetmiss.language, 8},
        {&avetmiss.employmentStatus, 9},      {&avetmiss.country, 10},         {&avetmiss.hasDisability, 11},
        {&avetmiss.hasPriorEducation, 12},    {&avetmiss.atSchool, 13},        {&avetmiss.proficiencyInEnglish, 14},
        {&avetmiss.industryOfEmployment, 26}, {&avetmiss.occupation, 27}};
    for (const auto& [value, title] : coded)
        codes.code(*value, title);
    codes.usi(client.uniqueStudentIdentifier, 16);
    // The texts of the client's and postal lines read with "?" for a character no reader could
    // give (a name, an address): each stands in for what the file holds.
    codes.unreadValues();
    codes.notKept();
    if (postal.lineRead > 0)
        postalTexts.unreadValues();
    codes.write(transaction, CHOICE(AvetmissErrorType, student), student.identity());
    postalTexts.write(transaction, CHOICE(AvetmissErrorType, student), student.identity());
    for (const auto& texts : priorTexts)
        texts.write(transaction, CHOICE(AvetmissErrorType, student), student.identity());
    whole(avetmiss.surveyContactStatus)
        .set(_option->avetmissRelease.identity() < ReleaseEightPointZero ? com::String("A")
                                                                         : client.surveyContactStatus);
    avetmiss.save(transaction);
    if (numbered)
        number.save(transaction);
    transaction.commit();
    if (!inserted)
        noteFoundAgain();
    enterStudent(*_students, client.sequence, student, client.identifier(), client.name());
    for (const e::Failure& warning : warnings)
        addError(warning);
    codes.list();
    postalTexts.list();
    for (const auto& texts : priorTexts)
        texts.list();
}

// ---- RAPT students ----------------------------------------------------------------------------

void ImportAvetmissThread::importRaptStudents(com::Progress* progress)
{
    using namespace avetmissstudents;
    inStep("Unable to import RAPT Students", true, [&] {
        _students.assign(ImportStudents::create());
        const int lines = childCount<AvetmissRAPTStudent>(*_collection);
        if (lines > 0)
            progress->setItems(com::String("Student"), lines);
        for (com::Contains<AvetmissCollection, AvetmissRAPTStudent>::Iterate each(_collection);
             AvetmissRAPTStudent* line = each.next();) {
            progress->nextItemNamed(line->identifier());
            // A line that fails is its own loss, as a client's is: its enrolments then find it
            // failed, and the lines after it are imported.
            count(importkind::Students,
                  carryOn([&] { importRaptStudent(*line); },
                          [&](com::Exception& failure) {
                              _students->addUnavailable(static_cast<unsigned int>(line->sequence));
                              failure.add("Unable to import RAPT Student");
                              failure.add(" - Identifier: %s", line->identifier().text());
                              failure.add(" - Surname: %s", line->surname.text());
                              failure.add(" - Given Names: %s", line->givenNames.text());
                              addPlaceLines(failure, AvetmissRAPTStudent::File, line->lineRead, com::String());
                          }));
        }
    });
}

void ImportAvetmissThread::importRaptStudent(AvetmissRAPTStudent& line)
{
    using namespace avetmissstudents;
    com::AutoreleaseScope scope;
    odbc::Transaction transaction(command());
    StudentAlter student;
    loadStudent(student, line.identifier(), command());
    const bool inserted = student.isNew();
    PersonAlter& person = student.person.superRecord();
    // The values put in place of ones the line does not give, warned of once the student is in.
    std::vector<ImportStandIn> standIns;
    const AvetmissRAPTEnrolment* first = line.children<AvetmissRAPTEnrolment>().first();
    if (line.surname.isEmpty() && line.givenNames.isEmpty() && line.dateOfBirth.isNull()) {
        // A line that names no one: the person stays as the database has it, and the enrolments
        // name the student for the lines below.
        if (first != nullptr) {
            line.surname = first->surname;
            line.givenNames = first->givenNames;
            line.dateOfBirth = first->dateOfBirth;
        }
        // A student the database lacks cannot be saved without a name and a gender: it takes
        // those its enrolments give.
        if (student.isNew()) {
            whole(person.name.family).set(line.surname);
            whole(person.name.given).set(line.givenNames);
            person.name.middle.set(com::String(""));
            setBirth(person.dob, line.dateOfBirth);
            setGender(person.gender, com::String(""));
        }
    } else {
        whole(person.name.family).set(line.surname);
        whole(person.name.given).set(line.givenNames);
        if (person.name.middle.isNull())
            person.name.middle.set(com::String(""));
        setBirth(person.dob, line.dateOfBirth);
        setGender(person.gender, line.gender);
        readRaptPostalAddress(student, line, standIns);
        readRaptResidentialAddress(student, line, standIns);
        whole(person.homePhone).set(line.homePhone);
        whole(person.workPhone).set(line.workPhone);
        whole(person.mobile).set(line.mobile);
        whole(person.email).set(line.email);
    }
    // A student with an identifier keeps it; one without takes the first its enrolments give.
    if (!student.uniqueStudentIdentifier.isPresent())
        for (com::Contains<AvetmissRAPTStudent, AvetmissRAPTEnrolment>::Iterate each(&line);
             AvetmissRAPTEnrolment* enrolment = each.next();)
            if (!enrolment->uniqueStudentNumber.isEmpty()) {
                setUnverifiedUsi(student, enrolment->uniqueStudentNumber);
                break;
            }
    student.save(transaction);

    if (!line.surname.isEmpty() || !line.givenNames.isEmpty() || !line.dateOfBirth.isNull()) {
        RawStudentAvetmiss avetmiss;
        loadAvetmissOf(avetmiss, command(), student.identity(), inserted);
        whole(avetmiss.highestSchoolLevel).set(line.highestSchoolLevel);
        whole(avetmiss.yearOfHighestSchoolLevel).set(line.yearHighestSchoolLevel);
        whole(avetmiss.indigenousStatus).set(line.indigenousStatus);
        whole(avetmiss.proficiencyInEnglish).set(line.proficiencyInSpokenEnglish);
        whole(avetmiss.language).set(line.language);
        whole(avetmiss.employmentStatus).set(line.employmentStatus);
        whole(avetmiss.country).set(line.country);
        whole(avetmiss.atSchool).set(line.atSchool);
        // The line has no survey contact status and the row needs one: a new row takes the one
        // of the releases that had none.
        if (avetmiss.surveyContactStatus.isNull())
            avetmiss.surveyContactStatus.set(com::String("A"));
        if (line.disability.equalsText("0")) {
            avetmiss.hasDisability.set(com::String("N"));
        } else if (line.disability.equalsText("@")) {
            avetmiss.hasDisability.set(com::String("@"));
        } else {
            avetmiss.hasDisability.set(com::String("Y"));
            // A code the list lacks counts as another disability.
            if (!studentDisabilityAdd(avetmiss, line.disability) && !studentDisabilityAdd(avetmiss, com::String("19")))
                throw e::Assertion("studentDisabilityAdd(avetmiss, \"19\")", __FILE__, __LINE__);
        }
        if (line.priorEducation.equalsText("000")) {
            avetmiss.hasPriorEducation.set(com::String("N"));
        } else if (line.priorEducation.equalsText("@@@")) {
            avetmiss.hasPriorEducation.set(com::String("@"));
        } else {
            avetmiss.hasPriorEducation.set(com::String("Y"));
            const com::String none("");
            if (!studentPriorEducationAdd(avetmiss, line.priorEducation, none) &&
                !studentPriorEducationAdd(avetmiss, com::String("990"), none))
                throw e::Assertion("studentPriorEducationAdd(avetmiss, \"990\", \"\")", __FILE__, __LINE__);
        }
        avetmiss.save(transaction);
    }
    // The texts read with "?" for a character no reader could give, and the values the line could
    // not give at all.
    unreadValues(AvetmissRAPTStudent::File, line.lineRead,
                 importfieldwarnings::writtenOf(line, _option->avetmissRelease, _option->avetmissSystem), standIns);
    const std::vector<const ImportStandIn*> settled = ImportStandIn::settled(standIns);
    for (const ImportStandIn* standIn : settled)
        standIn->write(transaction, CHOICE(AvetmissErrorType, student), student.identity());
    transaction.commit();
    enterStudent(*_students, line.sequence, student, line.identifier(), line.name());
    for (const ImportStandIn* standIn : settled) {
        e::Failure warning = standIn->warning();
        warning.add(" - Identifier: %s", line.identifier().text());
        warning.add(" - Surname: %s", line.surname.text());
        warning.add(" - Given Names: %s", line.givenNames.text());
        addError(warning);
    }
}
